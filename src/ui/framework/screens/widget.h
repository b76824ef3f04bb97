#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "app/localization/localization_text_helper.h"
#include "engine/canvas/elements.h"

namespace lf {

// The localized side of a label element, added if the layout gave the label no text key.
LocalizationTextHelper& TextOf(ElementRoot label);

// The base of views and of their cards and slots: a component whose fields are the named elements below it.
//
//     Button& Claim = Find<Button>("Button_Claim");
//     LocalizationTextHelper& Title = FindText("Title");
//
// A path may skip levels. A missing element is an error that names the layout and the element.
class Widget : public Component {
public:
    virtual void Show() { Object().Show(); }
    virtual void Hide() { Object().Hide(); }
    void SetShow(bool show) { show ? Show() : Hide(); }
    // Its own active flag.
    bool IsShow() const { return Object().IsActive(); }

    SceneObject& Find(std::string_view path) const { return Element(*this, path); }
    template <class T>
    T& Find(std::string_view path) const {
        return Element<T>(*this, path);
    }
    LocalizationTextHelper& FindText(std::string_view path) const { return TextOf(Find(path)); }

    // Null for an element that this layout leaves out.
    template <class T>
    T* FindOptional(std::string_view path) const {
        return FindElement<T>(*this, path);
    }
    LocalizationTextHelper* FindOptionalText(std::string_view path) const;

    // Every T at or below an element (without a path, in the whole widget), in the order of the layout.
    template <class T>
    std::vector<T*> FindAll(std::string_view path = {}) const {
        return (path.empty() ? Object() : Find(path)).GetComponentsInChildren<T>();
    }
};

}  // namespace lf
