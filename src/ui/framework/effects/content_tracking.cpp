/*
 * Sends a content entry event carrying the name of the component's own object, so renaming that
 * object changes what is reported. The toggle and the button are subscribed to in Start.
 */
#include "ui/framework/effects/content_tracking.h"

#include "engine/canvas/button.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/toggle.h"
#include "online/client_manager.h"
#include "online/reporting/analytics_events.h"

namespace lf {
namespace {

void ReportEntry(const Component& tracker) {
    ClientManager::Instance().UgsService().SendEvent(EventContentEntryEvent(tracker.Object().Name()));
}

}  // namespace

void TrackToggleEvent::Start() {
    Life().Observe(Require<Toggle>(*this).ValueChanged, [this](bool isOn) {
        // Switching off also raises ValueChanged and is not an entry.
        if (isOn) ReportEntry(*this);
    });
}

void TrackButtonEvent::Start() {
    Life().Observe(Require<Button>(*this).Clicked, [this] { ReportEntry(*this); });
}

void TrackContentsEvent::OnEnable() { ReportEntry(*this); }

}  // namespace lf
