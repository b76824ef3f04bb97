#pragma once

#include <vector>

#include "ui/framework/screen.h"

namespace lf {

// The tabs of the main menu, by their place in it.
enum class EMainTab { Growth = 1, Inventory, Pets, Summon, Sanctuary, Shop };

class MainMenuView : public BaseView {
public:
    BetterToggleGroup& Group = Find<BetterToggleGroup>("Tabs");
    const std::vector<Toggle*> Toggles = FindAll<Toggle>("Tabs");
};

// The tab bar. The layout ties each toggle to its tab; this opens one on request and closes them before a dungeon.
class MainMenuPresenter : public Presenter<MainMenuView> {
public:
    struct OnRequestOpenToggle {
        int ToggleIndex;  // from 1

        explicit OnRequestOpenToggle(int toggleIndex) : ToggleIndex(toggleIndex) {}
        explicit OnRequestOpenToggle(EMainTab tab) : ToggleIndex(static_cast<int>(tab)) {}
    };

    // Whether this is the stage scene and the run that failed last was an advancement. The growth tab then opens by
    // itself.
    static bool IsBackFromFailedAdvancement();

private:
    void OnInitialize() override;
    void Open(const OnRequestOpenToggle& request);
};

}  // namespace lf
