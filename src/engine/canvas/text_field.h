#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/pointer_area.h"

namespace lf {

// One line that the player types, with input methods. A tap starts editing; a tap elsewhere, or hiding, ends it.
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
    void BeginEditing();
    void EndEditing();

protected:
    void OnPointerDown(Vec2 point) override;
    void Update() override;
    void OnDisable() override;

private:
    void AnnounceChange();

    std::string _announced;
};

}  // namespace lf
