#pragma once

#include "battle/dungeon/dungeon_controller.h"

namespace lf {

// The monsters never run out, and each leaves a coin. The run lasts its whole time, and pays by how far the kills have
// passed the goal.
class DungeonSystemController_Gold : public DungeonController {
public:
    explicit DungeonSystemController_Gold(const Props& props);

private:
    int ClearCountOf(const DungeonDataField& dungeon) const override;
    void Begin() override;
    void OnKill(const OnMonsterDead& monster) override;
    Task<> WindDown() override;
    float RewardMultiplier() const override;
    void DispatchWave();

    // With no more than this alive, the next wave comes.
    int _minMonsterCount;
};

// One horde, to be killed to the last. Each monster leaves a stone.
class DungeonSystemController_Enchant : public DungeonController {
public:
    explicit DungeonSystemController_Enchant(const Props& props) : DungeonController(props) {}

private:
    int ClearCountOf(const DungeonDataField& dungeon) const override;
    void Begin() override;
    void OnKill(const OnMonsterDead& monster) override;
    Task<> WindDown() override { return GatherDrops(); }
};

// A boss and its escort, all at once.
class DungeonSystemController_Holy : public DungeonController {
public:
    explicit DungeonSystemController_Holy(const Props& props) : DungeonController(props) {}

private:
    int ClearCountOf(const DungeonDataField& dungeon) const override;
    void Begin() override;
    void OnKill(const OnMonsterDead& monster) override;
};

// The pet dungeon plays by the same rules.
class DungeonSystemController_Pet : public DungeonSystemController_Holy {
public:
    using DungeonSystemController_Holy::DungeonSystemController_Holy;
};

// Three waves in turn: one kind of monster from the front, the other from the back, and then the boss.
class DungeonSystemController_Magic : public DungeonController {
public:
    explicit DungeonSystemController_Magic(const Props& props) : DungeonController(props) {}

    const WaveSpawnInspector* CurrentWaveSpawnInspector() const override;

private:
    int ClearCountOf(const DungeonDataField&) const override { return WaveCount; }
    void Begin() override;
    void OnKill(const OnMonsterDead& monster) override;
    void DispatchWave();

    static constexpr int WaveCount = 3;
    DungeonWaveData _currentDungeonData;
};

// A duel with one boss.
class DungeonSystemController_Advancement : public DungeonController {
public:
    explicit DungeonSystemController_Advancement(const Props& props)
        : DungeonController(props, AdvancementDungeonKeyBase + 1) {}

    // Asks for a duel of this controller's key, so that the scene can be started on its own. Does nothing when some
    // run has been asked for already.
    void StartDungeon() const;

private:
    int ClearCountOf(const DungeonDataField&) const override { return 1; }
    void Begin() override;
    void OnKill(const OnMonsterDead& monster) override;
};

}  // namespace lf
