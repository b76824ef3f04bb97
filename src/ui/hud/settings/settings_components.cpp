/*
 * Makes the settings row known to the registry, and with it the presenters of the settings windows
 * and of the status and coupon popups.
 */
#include "ui/hud/settings/settings_components.h"

#include "ui/content/coupon/coupone_popup.h"
#include "ui/growth/status/character_status_detail_popup.h"
#include "ui/hud/settings/language_select_popup.h"
#include "ui/hud/settings/save_mode_popup.h"
#include "ui/hud/settings/setting_popup.h"

namespace lf {

void RegisterSettingsScreens(ComponentRegistry& registry) {
    // SettingPopupView looks its rows up as SettingListCard, so the type is registered along with
    // the screens.
    registry.Add<SettingListCard, StatusCard>();
    RegisterScreens<SettingPopupPresenter, LanguageSelectPopupPresenter, SaveModePopupPresenter>(registry);
    RegisterScreens<CharacterStatusDetailPopupPresenter, CouponePopupPresenter>(registry);
}

}  // namespace lf
