#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lf {

class Button;
class LocalizationTextHelper;

// The fader that covers the title scene.
inline constexpr int TitleCurtainId = 1000000;

// The story told at the first start: the children of "Slides", each with a caption from the children of "Captions" that
// types itself out on the first of them.
class IntroView final : public Component {
public:
    IntroView();

    // Ends when the last slide has been dismissed, and leaves the curtain covering.
    Task<> StartIntro();

private:
    Task<> TextAnimation(std::size_t index);

    std::vector<SceneObject*> _slides;
    std::vector<LocalizationTextHelper*> _captions;
    Button& _startButton;
    SceneObject& _prompt;
};

}  // namespace lf
