#include "ui/hud/settings/language_select_popup.h"

#include "app/localization/localization_manager.h"

namespace lf {

LanguageSelectPopupView::LanguageSelectPopupView() {
    for (const LanguageInfo& info : LanguageInfos) {
        auto& toggle = Find<Toggle>("Toggle_" + std::string(info.Code));
        Element<Label>(toggle, "Text").SetText(info.Name);
        Element<Image>(toggle, "Icon").SetPicture(info.Image());
        LanguageToggles[info.Language] = &toggle;
    }
}

void LanguageSelectPopupPresenter::OnInitialize() {
    const auto markCurrent = [this] {
        View().LanguageToggles.at(LocalizationManager::Language())->SetIsOnWithoutNotify(true);
    };
    markCurrent();
    OnShown(markCurrent);
    for (const auto& [language, toggle] : View().LanguageToggles) {
        Observe(toggle->ValueChanged, [language](bool isOn) {
            if (isOn) LocalizationManager::SetLanguage(language);
        });
    }
}

}  // namespace lf
