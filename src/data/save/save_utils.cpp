/*
 * Merges a burst of changes into one delayed write, and carries it out early when the container
 * goes or the save is about to be written.
 */
#include "data/save/save_utils.h"

#include "data/save/save_state.h"
#include "engine/core/waits.h"
#include "foundation/debug_utils.h"

namespace lf::SaveUtils {

void detail::LogTempCopy(std::size_t count, const DebugUtils::Caller& caller) {
    LF_DEBUG(StopStopwatchAndLog(fmt::format("세이브를 위한 Temp 생성: {}개", count), caller));
}

Subscription detail::WriteWhenQuiet(const Signal<>& changed, const Signal<>& destroying, std::function<void()> write) {
    auto debouncer = std::make_unique<Debouncer>(NextFrame, std::move(write));
    // This pointer stays valid after the move below, since moving a unique_ptr leaves its object
    // in place.
    Debouncer* waiting = debouncer.get();
    const auto flush = [waiting] { waiting->Flush(); };
    return Subscription::Holding(std::move(debouncer), changed.Subscribe([waiting] { waiting->Poke(); }),
                                 destroying.Subscribe(flush), SaveState::Get().OnFlush.Subscribe(flush));
}

}  // namespace lf::SaveUtils
