#pragma once

#include <array>
#include <map>
#include <string_view>

#include "data/tables/localization_table.h"
#include "ui/framework/screen.h"

namespace lf {

// How a language presents itself: under its own name, whatever the current one is.
struct LanguageInfo {
    int Language;
    std::string_view Code;
    std::string_view Name;

    std::string Image() const { return "flags/" + std::string(Code); }
};

inline constexpr std::array<LanguageInfo, 6> LanguageInfos{{
    {languages::English, "en", "English"},
    {languages::Spanish, "es", "Español"},
    {languages::Korean, "ko", "한국어"},
    {languages::Japanese, "ja", "日本語"},
    {languages::Chinese, "zh-Hans", "简体中文"},
    {languages::ChineseTraditional, "zh-Hant", "繁體中文"},
}};

// The six languages, of which one is on.
class LanguageSelectPopupView : public BasePopupView {
public:
    LanguageSelectPopupView();

    std::map<int, Toggle*> LanguageToggles;
};

// Switches the language as soon as another is picked.
class LanguageSelectPopupPresenter : public Presenter<LanguageSelectPopupView> {
    void OnInitialize() override;
};

}  // namespace lf
