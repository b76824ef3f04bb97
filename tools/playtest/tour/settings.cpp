/*
 * Visits the settings, language, character, rename, coupon and power-saving screens in one chain,
 * returning by "back" commands with a half-second pause between two in a row.
 */
#include "playtest/tour/tour.h"

namespace lf::playtest {

void TourSettings(Tour& tour) {
    tour.Run("start\ntap Button_Menu\ntap Button_Settings");
    tour.Visit("SettingPopupView");
    tour.Tap("Button_Language");
    tour.Visit("LanguageSelectPopupView");
    tour.Run("back\nwait 0.5\nback\ntap Button_Portrait");
    tour.Visit("CharacterStatusDetailPopupView");
    tour.Tap("Button_Rename");
    tour.Visit("CharacterStatusDetailPopupView", "rename");
    tour.Run("back\nwait 0.5\nback\ntap Button_Menu\ntap Button_Coupon");
    tour.Visit("CouponePopupView");
    // The minute's wait falls before the picture, not after the view's check.
    tour.Run("back\ntap Button_Menu\ntap Button_PowerSave\nwait 60");
    tour.Visit("SaveModePopupView");
}

}  // namespace lf::playtest
