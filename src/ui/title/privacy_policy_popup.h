#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"

namespace lf {

// Asks a new player to accept the privacy policy and the terms, and whether they want advertising notifications. It
// does not hide itself; whoever hears OnConfirm does.
class PrivacyPolicyPopup final : public Component {
public:
    PrivacyPolicyPopup();

    Signal<> OnConfirm;

    bool IsAllOn() const { return CanConfirm() && IsAdsAlarmOn(); }
    bool IsPrivacyAndTermsOn() const { return IsPrivacyOn() && IsTermsOn(); }
    bool IsPrivacyOn() const { return _privacyToggle.IsOn(); }
    bool IsTermsOn() const { return _termsToggle.IsOn(); }
    bool IsAllAlarmOn() const { return IsAdsAlarmOn() && IsNightAdsAlarmOn(); }
    bool IsAdsAlarmOn() const { return _adsAlarmGroupToggle.IsOn(); }
    bool IsNightAdsAlarmOn() const { return _nightAdsAlarmToggle.IsOn(); }
    bool CanConfirm() const { return _privacyGroupToggle.IsOn(); }

private:
    void Awake() override;
    // When the player changes `source`, the followers take its value.
    void Couple(Toggle& source, std::vector<Toggle*> followers);
    void RefreshSummaries();

    Toggle& _allToggle;
    Toggle& _privacyGroupToggle;
    Toggle& _privacyToggle;
    Toggle& _termsToggle;
    Toggle& _adsAlarmGroupToggle;
    Toggle& _nightAdsAlarmToggle;
    Button& _confirmButton;
};

}  // namespace lf
