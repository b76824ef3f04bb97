/*
 * Polls the label on its own object every half second and logs each reported text except the
 * first, which isFirst swallows.
 */
#include "ui/framework/effects/test_text_logger.h"

#include "engine/canvas/elements.h"
#include "engine/core/log.h"
#include "ui/framework/screens/reactive_utils.h"

namespace lf {

void TestTextLogger::Awake() {
    constexpr double PollSeconds = 0.5;
    Life().Run(OnTextChanged(Require<Label>(*this), PollSeconds, [isFirst = true](const std::string& text) mutable {
        if (!std::exchange(isFirst, false)) Log::Info(text);
    }));
}

}  // namespace lf
