/*
 * Names the web addresses by the place that opens them, as compile-time constants over the build
 * settings.
 */
#pragma once

#include "build_settings.h"

// The web addresses that screens open. They are build settings: see cmake/settings.cmake.
namespace lf::Urls {

inline constexpr const char* PrivacyPolicy = build::PrivacyUrl;
inline constexpr const char* TermsOfService = build::TermsUrl;
inline constexpr const char* ServiceCenter = build::SupportUrl;
// This name and the five after it, down to OptionRate, share one setting, so a change of
// DrawRatesUrl moves all six together.
inline constexpr const char* WeaponSummonRate = build::DrawRatesUrl;
inline constexpr const char* EquipmentSummonRate = build::DrawRatesUrl;
inline constexpr const char* ArtifactSummonRate = build::DrawRatesUrl;
inline constexpr const char* AccessorySummonRate = build::DrawRatesUrl;
inline constexpr const char* PetSummonRate = build::DrawRatesUrl;
inline constexpr const char* OptionRate = build::DrawRatesUrl;
inline constexpr const char* Cafe = build::CommunityUrl;

}  // namespace lf::Urls
