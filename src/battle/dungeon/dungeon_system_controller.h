#pragma once

#include "contracts/dungeon_types.h"

namespace lf {

class WaveSpawnInspector;

// The rules of one kind of dungeon. The DungeonSystem finds them on the scene's object with this tag.
class IDungeonSystemController {
public:
    static constexpr char Tag[] = "DungeonController";

    virtual ~IDungeonSystemController() = default;

    virtual EDungeonType CurrentDungeonType() const = 0;
    // Null unless the monsters come in waves from two sides.
    virtual const WaveSpawnInspector* CurrentWaveSpawnInspector() const = 0;
    // Kills, or cleared waves.
    virtual int CurrentWaveCount() const = 0;

    virtual void DungeonStart(int dungeonKey) = 0;
    // Decides whether the run was cleared, shows the result, and then raises the end event.
    virtual void DungeonEnd(bool showContinuePopup) = 0;
    // Raises the end event at once, without a popup.
    virtual void ForceDungeonEnd(bool cleared) = 0;
};

}  // namespace lf
