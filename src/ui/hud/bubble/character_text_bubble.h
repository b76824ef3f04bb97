#pragma once

#include "contracts/hero_events.h"
#include "engine/canvas/canvas_group.h"
#include "ui/framework/screen.h"

namespace lf {

class CharacterTextBubbleView : public BaseView {
public:
    CanvasGroup& Group = Require<CanvasGroup>(*this);
    LocalizationTextHelper& Text = FindText("Text");
};

// What the hero says, in a bubble that fades in and out. A request that comes while he speaks is dropped.
class CharacterTextBubblePresenter : public Presenter<CharacterTextBubbleView> {
public:
    using OnRequestShowBubble = hero_events::OnRequestShowBubble;

private:
    void OnInitialize() override;
    Task<> ShowBubble(OnRequestShowBubble request);
};

}  // namespace lf
