#pragma once

#include <map>

#include "contracts/system_message.h"
#include "engine/canvas/canvas_group.h"
#include "ui/framework/screens/presenter.h"

namespace lf {

// One toast: it fades in, stays a second and fades out.
class SystemMessageSlot : public Widget {
public:
    // A message that is still showing gives way at once.
    void Play(int textKey);

private:
    Task<> FadeInAndOut();

    CanvasGroup& _group = Require<CanvasGroup>(*this);
    LocalizationTextHelper& _messageText = FindText("Text");
};

// The toasts, one for each type of message.
class SystemMessageView : public BaseView {
public:
    const std::map<ESystemMessageType, SystemMessageSlot*> Slots{
        {ESystemMessageType::DefaultNormal, &Find<SystemMessageSlot>("DefaultNormal")},
        {ESystemMessageType::DefaultImportant, &Find<SystemMessageSlot>("DefaultImportant")},
        {ESystemMessageType::ErrorNormal, &Find<SystemMessageSlot>("ErrorNormal")},
        {ESystemMessageType::ErrorImportant, &Find<SystemMessageSlot>("ErrorImportant")},
    };
};

// Shows rows of the system message table as toasts.
class SystemMessagePresenter : public Presenter<SystemMessageView> {
private:
    void OnInitialize() override;
    void Show(const OnRequestShowMessage& request);
};

}  // namespace lf
