#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace lf {

// A body as the floor sees it.
struct Disc {
    glm::vec2 Center;
    float Radius;
    float Mass;
    uint32_t Layer;      // one bit
    uint32_t BlockedBy;  // the layers it gives way to
    glm::vec2 Push{0};   // the result: how far it should move
};

// Finds the discs that overlap and how far each must move to make room, the lighter one more. Small discs are sorted
// into a grid and meet only their neighbours, so the cost grows with their number, not with its square.
class PushApart {
public:
    void Solve(std::span<Disc> discs);

private:
    void MeetNeighbours(std::span<Disc> discs, int index);

    // Kept between steps so that a step allocates nothing.
    std::vector<int> _firstInCell;
    std::vector<int> _nextInCell;
    std::vector<int> _large;
};

}  // namespace lf
