#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// A marker whose children are places for monsters, handed out in turn. All markers share one cursor.
class MonsterSpawnPoint : public Component {
public:
    explicit MonsterSpawnPoint(const Props& props) : Priority(props.value("priority", 0)) {}

    std::vector<SceneObject*> GetPoints() const;
    // The local position of the next child.
    Vec3 SetMonsterPosition() const;
    // Starts every marker over at its first child.
    static void ResetIndex();

    int Priority;
};

}  // namespace lf
