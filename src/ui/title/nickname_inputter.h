#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace lf {

class Button;
class CanvasGroup;
class TextField;

// The box in which a player types a nickname, at the first start and for a rename. It holds the rules for names, and
// leaves storing one to its caller.
class NicknameInputter final : public Component {
public:
    NicknameInputter();

    // Shows the box until it has a valid name. Empty when the box is hidden before that.
    Task<std::optional<std::string>> WaitForInput();

    // Two to twelve ASCII letters, digits or Hangul syllables, without a banned word.
    static bool IsValid(std::string_view name);

private:
    void Awake() override;
    void OnDisable() override;
    void OnEdited(const std::string& text);
    Task<> FlashWarning();

    TextField& _inputField;
    Button& _submitButton;
    CanvasGroup& _messageForBadNickname;
    Task<> _warning;
};

}  // namespace lf
