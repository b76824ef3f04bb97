#include "playtest/bot/bot.h"

namespace lf::playtest {

std::vector<Routine> AllRoutines() {
    std::vector<Routine> routines;
    return routines;
}

}  // namespace lf::playtest
