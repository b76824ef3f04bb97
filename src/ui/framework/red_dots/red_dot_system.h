#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/singleton.h"
#include "ui/framework/red_dots/red_dot_element.h"

namespace lf {

// Knows the scene's red dots by name, in any letter case. Screens set flags here and never hold a dot. What is asked
// before the screens are bound waits until they are; a flag without a dot is kept for a dot that comes later.
class RedDotSystem : public Singleton<RedDotSystem> {
public:
    void SetRedDot(std::string_view uniqueName, bool isDisplay);
    // A name without a dot throws std::out_of_range, here and in IsDisplay.
    void SetParent(std::string_view child, std::string_view parent);
    // For a dot that is made after the screens are bound.
    void Add(RedDotElement& redDot);

    // Whether a dot is known under the name, in any letter case.
    bool HasRedDot(std::string_view uniqueName) const { return TryGet(ToRedDotName(uniqueName)) != nullptr; }
    bool IsDisplay(std::string_view uniqueName) const { return Get(uniqueName).IsDisplay(); }

private:
    void OnEnable() override;
    void Initialize();
    void AddInternal(RedDotElement& redDot);
    void LinkAsLaidOut(RedDotElement& redDot) const;
    void Remember(const std::string& name, bool isLit);
    RedDotElement* TryGet(const std::string& name) const;
    RedDotElement& Get(std::string_view uniqueName) const;

    std::unordered_set<std::string> _redDots;
    std::unordered_map<std::string, Ref<RedDotElement>> _allRedDots;
    std::vector<std::pair<std::string, bool>> _queue;
    std::vector<std::pair<std::string, std::string>> _dynamicParentQueues;
    bool _isInitialized = false;
};

// Puts a dot on a control, or names the one that it has.
void CreateRedDot(Component& carrier, std::string_view uniqueName, std::string_view parentUniqueName = {});

inline void SetRedDot(std::string_view uniqueName, bool isDisplay) {
    RedDotSystem::Instance().SetRedDot(uniqueName, isDisplay);
}

}  // namespace lf
