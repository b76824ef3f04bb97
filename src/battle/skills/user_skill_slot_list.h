#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace lf {

class CharacterSkill;

// Three hand-made lists of skills, numbered from 1. The decks that the hero fights with are the SkillSystem's, and
// only those are saved.
class UserSkillSlotList {
public:
    using SkillList = std::vector<const CharacterSkill*>;
    static constexpr size_t MostSkills = 5;

    // Refuses a skill that the list holds already, and any once it is full.
    bool AddSkill(int number, const CharacterSkill& skill) {
        SkillList& list = _lists.at(number - 1);
        if (list.size() >= MostSkills || std::ranges::count(list, &skill) > 0) return false;
        list.push_back(&skill);
        NotifyChange();
        return true;
    }
    bool RemoveSkill(int number, const CharacterSkill& skill) {
        if (std::erase(_lists.at(number - 1), &skill) == 0) return false;
        NotifyChange();
        return true;
    }

    // After a skill was added or removed.
    std::function<void()> OnUserSkillSlotListChange;

private:
    void NotifyChange() const {
        if (OnUserSkillSlotListChange) OnUserSkillSlotListChange();
    }

    std::array<SkillList, 3> _lists;
};

}  // namespace lf
