#include "ui/hud/settings/language_select_popup.h"

#include "app/localization/localization_manager.h"
#include "foundation/enumerable_utils.h"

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
    View().LanguageToggles.at(LocalizationManager::Language())->SetIsOnWithoutNotify(true);
    // A toggle that was off announces the change, so the language in use is stored and shown once more.
    OnShown([this] { View().LanguageToggles.at(LocalizationManager::Language())->SetIsOn(true); });
    EnumerableUtils::ForEach(View().LanguageToggles, [this](int language, Toggle* toggle) {
        Observe(toggle->ValueChanged, [language](bool isOn) {
            if (isOn) LocalizationManager::SetLanguage(language);
        });
    });
}

}  // namespace lf
