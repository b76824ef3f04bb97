#include "engine/core/spare_time.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace lf {
namespace {

struct Work {
    int id = 0;
    std::function<bool()> piece;
};

struct SpareTimeState {
    std::vector<Work> waiting;
    int lastId = 0;
    std::int64_t piecesDone = 0;
    double stepStart = 0;
    double stepSeconds = 0;
};

SpareTimeState& State() { return PerRun<SpareTimeState>(); }

void Remove(int id) {
    std::erase_if(State().waiting, [id](const Work& work) { return work.id == id; });
}

}  // namespace

Subscription SpareTime::Add(std::function<bool()> piece) {
    const int id = ++State().lastId;
    State().waiting.push_back({id, std::move(piece)});
    return Subscription([id] { Remove(id); });
}

bool SpareTime::HasWork() { return !State().waiting.empty(); }

std::int64_t SpareTime::PiecesDone() { return State().piecesDone; }

void SpareTime::BeginStep() { State().stepStart = Time::WorkSeconds(); }

void SpareTime::EndStep() { State().stepSeconds = Time::WorkSeconds() - State().stepStart; }

void SpareTime::Spend(double drawingSeconds) {
    SpareTimeState& state = State();
    const double end = Time::WorkSeconds() + FrameBudgetSeconds - state.stepSeconds - drawingSeconds;
    // The first piece is done whatever the frame cost, so that the work ends on a slow machine too.
    for (bool isFirst = true; !state.waiting.empty() && (isFirst || Time::WorkSeconds() < end); isFirst = false) {
        // A piece may add or end work, its own too, so the work is found again by its id after each.
        const Work first = state.waiting.front();
        bool isLeft = false;
        ++state.piecesDone;
        Log::Guard("Work in spare time", [&] { isLeft = first.piece(); });
        if (!isLeft) Remove(first.id);
    }
}

}  // namespace lf
