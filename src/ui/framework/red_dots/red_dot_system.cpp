/*
 * Maps names to the scene's dots and carries flags and parent links to them. Until Initialize
 * runs, requests collect in two queues; it then registers the dots, links them and replays the
 * queues. Afterwards requests act at once. _redDots remembers lit names apart from the dots
 * themselves, so a flag can precede its dot.
 */
#include "ui/framework/red_dots/red_dot_system.h"

#include <fmt/format.h>

#include "app/presenters/presenter_manager.h"
#include "contracts/red_dot_events.h"
#include "engine/core/log.h"

namespace lf {
namespace {

bool IsBlank(std::string_view name) { return name.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

void RedDotSystem::OnEnable() {
    WhileEnabled().Listen<PresenterManager::OnAfterPresenterInitialized>([this] { Initialize(); });
    WhileEnabled().Listen<red_dot_events::OnRequestSetRedDot>(
        [this](const auto& request) { SetRedDot(request.UniqueName, request.IsDisplay); });
}

// Links come before flags, so that the flags climb the tree.
void RedDotSystem::Initialize() {
    auto redDots = Scenes::FindAll<RedDotElement>();
    std::erase_if(redDots, [](const RedDotElement* redDot) { return redDot->Object().IsDestroyed(); });
    for (RedDotElement* redDot : redDots) AddInternal(*redDot);
    // A second pass, because a parent may come later in the list than its child.
    for (RedDotElement* redDot : redDots) LinkAsLaidOut(*redDot);

    // Set before the replay, or SetParent and SetRedDot would queue the entries again.
    _isInitialized = true;
    for (const auto& [child, parent] : std::exchange(_dynamicParentQueues, {})) {
        // Get throws for an unknown name; the guard confines that to one pair.
        Log::Guard("Linking red dots", [&] { SetParent(child, parent); });
    }
    for (const auto& [name, isDisplay] : std::exchange(_queue, {})) SetRedDot(name, isDisplay);
}

void RedDotSystem::SetRedDot(std::string_view uniqueName, bool isDisplay) {
    const std::string name = ToRedDotName(uniqueName);
    if (!_isInitialized) {
        // Order is kept, so of two requests for one name the later wins.
        _queue.emplace_back(name, isDisplay);
    } else if (RedDotElement* redDot = TryGet(name)) {
        redDot->SetRedDot(isDisplay);
    } else {
        Remember(name, isDisplay);
    }
}

void RedDotSystem::SetParent(std::string_view child, std::string_view parent) {
    if (_isInitialized) {
        Get(child).SetParent(&Get(parent));
    } else {
        _dynamicParentQueues.emplace_back(child, parent);
    }
}

void RedDotSystem::Add(RedDotElement& redDot) {
    // Dots made this early are found by Initialize.
    if (!_isInitialized) return;
    AddInternal(redDot);
    LinkAsLaidOut(redDot);
}

void RedDotSystem::AddInternal(RedDotElement& redDot) {
    redDot.Initialize();
    const std::string& name = redDot.UniqueName();
    // A dot with a blank or taken name still has its picture and can be linked to a parent, but is
    // not reachable by name.
    if (IsBlank(name) || TryGet(name)) return;

    _allRedDots[name] = redDot;
    Life().Observe(redDot.OnRedDotChanged, [this, name](bool isLit) { Remember(name, isLit); });
    // The dot may not be linked yet; SetParent adds a shown dot to its parent's count later.
    if (_redDots.contains(name)) redDot.SetRedDot(true);
}

// The parent may belong to a screen that this scene does not have.
void RedDotSystem::LinkAsLaidOut(RedDotElement& redDot) const {
    if (RedDotElement* parent = TryGet(redDot.LayoutParentName())) redDot.SetParent(parent);
}

void RedDotSystem::Remember(const std::string& name, bool isLit) {
    if (isLit) {
        _redDots.insert(name);
    } else {
        _redDots.erase(name);
    }
}

RedDotElement* RedDotSystem::TryGet(const std::string& name) const {
    const auto found = _allRedDots.find(name);
    return found == _allRedDots.end() ? nullptr : found->second.Get();
}

RedDotElement& RedDotSystem::Get(std::string_view uniqueName) const {
    if (RedDotElement* redDot = TryGet(ToRedDotName(uniqueName))) return *redDot;
    throw std::out_of_range(fmt::format("There is no red dot called {}", uniqueName));
}

void CreateRedDot(Component& carrier, std::string_view uniqueName, std::string_view parentUniqueName) {
    auto& redDot = carrier.Object().GetOrAddComponent<RedDotElement>();
    // The name must be set before Add, which registers the dot under it.
    redDot.SetUniqueName(uniqueName);
    RedDotSystem::Instance().Add(redDot);
    // Once the system is initialized, a parent name without a dot throws here.
    if (!IsBlank(parentUniqueName)) RedDotSystem::Instance().SetParent(uniqueName, parentUniqueName);
}

}  // namespace lf
