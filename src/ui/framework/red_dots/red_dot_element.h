#pragma once

#include <string>
#include <string_view>

#include "ui/framework/red_dots/red_dot_displayer.h"

namespace lf {

// When a dot's own flag clears by itself: never, when its element is shown, or when its control is clicked.
enum class ERedDotDisappearType { None, Show, Click };
BOOST_DESCRIBE_ENUM(ERedDotDisappearType, None, Show, Click)

// Names of dots are compared in this form.
std::string ToRedDotName(std::string_view name);

// A node of the tree of red dots. It is shown while its own flag is set or any of its children is shown.
class RedDotElement : public RedDotDisplayer {
public:
    RedDotElement() = default;
    explicit RedDotElement(const Props& props);

    // After every change of its visibility; carries the own flag.
    Signal<bool> OnRedDotChanged;

    const std::string& UniqueName() const { return _uniqueName; }
    void SetUniqueName(std::string_view uniqueName) { _uniqueName = ToRedDotName(uniqueName); }
    // The parent that the layout names; empty for none.
    const std::string& LayoutParentName() const { return _layoutParentName; }
    RedDotElement* Parent() const { return _parent.Get(); }
    // A dot that is shown moves its count from the old parent to the new.
    void SetParent(RedDotElement* parent);

    // Makes the picture and installs the disappear rule.
    void Initialize();
    void SetRedDot(bool isDisplay);
    void Dispose();

private:
    // The rule by which the own flag clears by itself.
    void InitializeWithObserver();
    void CountInParent(int change);
    void UpdateRedDot();

    std::string _uniqueName;
    std::string _layoutParentName;
    Ref<RedDotElement> _parent;
    ERedDotDisappearType _disappearType = ERedDotDisappearType::None;
    bool _shouldDisplayRedDot = false;
    int _redDotCount = 0;
    bool _isInitialized = false;
};

}  // namespace lf
