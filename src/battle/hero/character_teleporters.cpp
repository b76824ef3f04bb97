/*
 * Moves characters to their initial position through SpawnerSystem on a stage change, listening
 * only while enabled. The companion version also resets the brain, if there is one, after the move
 * and again at the last wave.
 */
#include "battle/hero/character_teleporters.h"

#include "battle/spawning/spawner_system.h"
#include "contracts/stage_events.h"
#include "contracts/wave_events.h"
#include "kit/brains/ai_brain.h"

namespace lf {

void CharacterPlayerTeleporter::OnEnable() {
    WhileEnabled().Listen<stage_events::OnStageChanged>(
        [this] { SpawnerSystem::Instance().MoveToInitialPosition(Owner()); });
}

void CharacterTeleporter::OnEnable() {
    WhileEnabled().Listen<stage_events::OnStageChanged>([this] {
        SpawnerSystem::Instance().MoveToInitialPosition(Owner());
        ResetBrain();
    });
    WhileEnabled().Listen<wave_events::OnWaveChanged>([this](const wave_events::OnWaveChanged& wave) {
        if (wave.IsLastWave) ResetBrain();
    });
}

void CharacterTeleporter::ResetBrain() const {
    if (Owner().Brain()) Owner().Brain()->ResetBrain();
}

}  // namespace lf
