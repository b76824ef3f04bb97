#pragma once

namespace lf::skill_events {

// The hero's skill animation has begun.
struct OnSkillStart {};
// It has ended, or a skill's effect has; so one cast usually raises this twice.
struct OnSkillEnd {};

}  // namespace lf::skill_events
