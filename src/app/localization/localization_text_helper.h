#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/scene/props.h"
#include "foundation/lth_entry.h"

namespace lf {

// Makes the label of its object show a text key with arguments, and show it again when it is enabled and when the
// language changes. Arguments become text when they are set. A pattern that does not fit its arguments shows
// "BadFormat: key"; a missing text shows "BadKey: key" and throws std::invalid_argument.
class LocalizationTextHelper : public Component {
public:
    LocalizationTextHelper() = default;
    explicit LocalizationTextHelper(const Props& props);

    int Key() const { return _key; }
    std::string Text() const { return TMPText().Text(); }
    // For what this class does not cover, such as the colour.
    Label& TMPText() const;

    template <class... Args>
    void SetLocalizeID(int key, const Args&... args) {
        Apply(LthEntry::New(key, args...));
    }
    // New arguments for the present key, which is usually the layout's.
    template <class... Args>
        requires(sizeof...(Args) > 0)
    void SetFormat(const Args&... args) {
        _arguments = {ToText(args)...};
        Localize();
    }
    void Apply(const LthEntry& entry);
    // Keeps the key, whose text comes back at the next rendering.
    void SetText(std::string_view text) { TMPText().SetText(text); }
    // No text and no key.
    void Clear();
    void CopyTo(LocalizationTextHelper& target) const;

    void Localize();

private:
    void OnEnable() override;

    int _key = LthEntry::NoKey;
    std::vector<std::string> _arguments;
    mutable Label* _label = nullptr;
};

}  // namespace lf
