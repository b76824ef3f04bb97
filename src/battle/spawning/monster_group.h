#pragma once

namespace lf {

// So many monsters of one row.
struct MonsterGroup {
    int MobID = 0;
    int Count = 0;
};

}  // namespace lf
