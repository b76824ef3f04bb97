#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/pointer_area.h"

namespace lf {

// One line that the player types, with input methods. A tap starts editing; a tap elsewhere, or hiding, ends it.
// Text that the game put in, such as a default or a suggestion, is selected whole when editing begins, so that typing
// replaces it; a tap while editing, or into text that the player typed, places the caret.
class TextField : public Selectable {
public:
    TextField();

    Signal<std::string> ValueChanged;
    // The Enter key.
    Signal<std::string> Submitted;
    Signal<std::string> EditEnded;

    std::string Text() const;
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    void SetCharacterLimit(int limit);

    // The label shown while the field is empty. It is localized when the layout gives a placeholderKey.
    SceneObject& Placeholder() const;

    bool IsEditing() const;
    // Whether the text is still the game's, not yet edited by the player.
    bool HoldsSuggestion() const { return _holdsSuggestion; }
    void BeginEditing();
    void EndEditing();

protected:
    void OnPointerDown(Vec2 point) override;
    void Update() override;
    void OnDisable() override;

private:
    enum class EBy { Game, Player };

    void AnnounceChange(EBy by);
    void Suggest(std::string_view text);

    std::string _announced;
    bool _holdsSuggestion = false;
};

}  // namespace lf
