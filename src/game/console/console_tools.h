#pragma once

#include <set>
#include <string>

#include "engine/core/tween.h"
#include "ui/framework/screen.h"

namespace lf {

// The developer's panel of cheats. Its commands act on the systems directly, past prices and rules.
class ConsoleTools : public Widget {
private:
    void Awake() override;
    void OnEnable() override;

    void ShowOrHide();
    void Bind(std::string_view button, std::function<void()> command);
    void BindCurrencies();
    void BindProgress();
    void BindItems();
    void BindCosmetics();
    void BindMonsters();
    void BindDiagnostics();

    void GrantItem();
    void GrantAllItems();
    Task<> SpawnMonsters();

    std::string TextOf(std::string_view field) const;
    // Empty when the field holds no such number.
    template <class Number>
    std::optional<Number> NumberIn(std::string_view field) const;

    CanvasGroup& _root = Find<CanvasGroup>("Panel");
    Tween _motion;
    // The monsters spawned here that have not been announced dead.
    std::set<int> _monsterStack;
};

// Puts the console into every gameplay scene of this run.
void InstallConsole(ComponentRegistry& registry);

}  // namespace lf
