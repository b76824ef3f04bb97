#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lf {

class CharacterSkill;

// Three hand-made lists of skills. The decks that the hero fights with are the SkillSystem's, and only those are
// saved: these lists have no saved form.
class UserSkillSlotList {
public:
    using SkillList = std::vector<const CharacterSkill*>;
    static constexpr size_t MostSkills = 5;

    SkillList FirstSkillSlotList;
    SkillList SecondSkillSlotList;
    SkillList ThirdSkillSlotList;

    // After a skill was added or removed.
    std::function<void()> OnUserSkillSlotListChange;

    const SkillList& GetFirstSkillList() const { return FirstSkillSlotList; }
    const SkillList& GetSecondSkillList() const { return SecondSkillSlotList; }
    const SkillList& GetThirdSkillList() const { return ThirdSkillSlotList; }

    // Replace a list, without a change notice.
    void SetFirstSkillList(const SkillList& skills) { FirstSkillSlotList = skills; }
    void SetSecondSkillList(const SkillList& skills) { SecondSkillSlotList = skills; }
    void SetThirdSkillList(const SkillList& skills) { ThirdSkillSlotList = skills; }

    // Add one skill.
    bool SetFirstSkillList(const CharacterSkill& skill) { return AddSkill(1, skill); }
    bool SetSecondSkillList(const CharacterSkill& skill) { return AddSkill(2, skill); }
    bool SetThirdSkillList(const CharacterSkill& skill) { return AddSkill(3, skill); }

    bool RemoveFirstSkillList(const CharacterSkill& skill) { return RemoveSkill(1, skill); }
    bool RemoveSecondSkillList(const CharacterSkill& skill) { return RemoveSkill(2, skill); }
    bool RemoveThirdSkillList(const CharacterSkill& skill) { return RemoveSkill(3, skill); }

    // Always none.
    std::optional<SkillList> GetFirstSkillListSaveData() const { return std::nullopt; }
    std::optional<SkillList> GetSecondSkillListSaveData() const { return std::nullopt; }
    std::optional<SkillList> GetThirdSkillListSaveData() const { return std::nullopt; }

    // The lists are numbered from 1. Refuses a skill that the list holds already, and any once it is full.
    bool AddSkill(int number, const CharacterSkill& skill) {
        SkillList& list = List(number);
        if (list.size() >= MostSkills || std::ranges::count(list, &skill) > 0) return false;
        list.push_back(&skill);
        NotifyChange();
        return true;
    }
    bool RemoveSkill(int number, const CharacterSkill& skill) {
        if (std::erase(List(number), &skill) == 0) return false;
        NotifyChange();
        return true;
    }

private:
    SkillList& List(int number) {
        switch (number) {
            case 1:
                return FirstSkillSlotList;
            case 2:
                return SecondSkillSlotList;
            case 3:
                return ThirdSkillSlotList;
            default:
                throw std::out_of_range("There are three skill lists, numbered from 1");
        }
    }
    void NotifyChange() const {
        if (OnUserSkillSlotListChange) OnUserSkillSlotListChange();
    }
};

}  // namespace lf
