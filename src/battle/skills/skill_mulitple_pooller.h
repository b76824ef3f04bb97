#pragma once

#include "kit/pools/object_pooler.h"

namespace lf {

// The scene's pool of skill effects. It is a class of its own so that the hero can find it.
class SkillMulitplePooller : public MultipleObjectPooler {
public:
    using MultipleObjectPooler::MultipleObjectPooler;
};

}  // namespace lf
