#pragma once

#include "kit/pools/object_pooler.h"

namespace lf {

// The scene's pool of monsters, which the SpawnerSystem finds by this type and fills as stages need their models.
class MonsterMulitplePooller : public MultipleObjectPooler {
public:
    using MultipleObjectPooler::MultipleObjectPooler;
};

}  // namespace lf
