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
        requires(sizeof...(Args) > 0 && sizeof...(Args) <= LthEntry::MaxArguments)
    void SetFormat(const Args&... args) {
        _argLength = sizeof...(Args);
        _arguments = {ToText(args)...};
        Localize();
    }
    // Replaces the key, the arguments and the text of an earlier entry.
    void Apply(const LthEntry& entry);
    // No key: shows the string as it is.
    void Apply(const LthEntryString& entry);
    // Keeps the key, whose text comes back at the next rendering.
    void SetText(std::string_view text) { TMPText().SetText(text); }
    // No text and no key.
    void Clear();
    // The target shows this label's text, takes its key and arguments, then renders.
    void CopyTo(LocalizationTextHelper& target) const;

    void Localize();

private:
    void OnEnable() override;

    int _key = LthEntry::NoKey;
    mutable Label* _localizationTMPText = nullptr;
    // How many of the argument texts are in use; a count above the most a label holds is a format failure.
    int _argLength = 0;
    std::vector<std::string> _arguments;
};

}  // namespace lf
