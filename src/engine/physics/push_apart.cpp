#include "engine/physics/push_apart.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace lf {
namespace {

constexpr float CellSize = 1.6f;
// The grid repeats, so it has no edge; far discs that share a cell only cost a distance test.
constexpr int GridSide = 32;
constexpr int None = -1;
// Resolving only a part of each overlap per step keeps a crowd from trembling.
constexpr float Stiffness = 0.5f;
constexpr float GoldenAngle = 2.39996f;

bool IsLarge(const Disc& disc) { return disc.Radius * 2 > CellSize; }
int Coordinate(float position) { return static_cast<int>(std::floor(position / CellSize)); }
int Cell(int x, int y) { return (y & (GridSide - 1)) * GridSide + (x & (GridSide - 1)); }

void Meet(Disc& a, Disc& b, int pairNumber) {
    const glm::vec2 between = b.Center - a.Center;
    const float reach = a.Radius + b.Radius;
    const float squared = glm::dot(between, between);
    if (squared >= reach * reach) return;

    const float yieldA = (a.BlockedBy & b.Layer) ? b.Mass : 0;
    const float yieldB = (b.BlockedBy & a.Layer) ? a.Mass : 0;
    if (yieldA + yieldB == 0) return;

    const float distance = std::sqrt(squared);
    const float fan = GoldenAngle * static_cast<float>(pairNumber);  // discs on one spot leave in all directions
    const glm::vec2 direction = distance > 1e-5f ? between / distance : glm::vec2(std::cos(fan), std::sin(fan));
    const glm::vec2 push = direction * ((reach - distance) * Stiffness / (yieldA + yieldB));
    a.Push -= push * yieldA;
    b.Push += push * yieldB;
}

}  // namespace

void PushApart::Solve(std::span<Disc> discs) {
    const int count = static_cast<int>(discs.size());
    _firstInCell.assign(GridSide * GridSide, None);
    _nextInCell.resize(count);
    _large.clear();

    for (int index = 0; index < count; ++index) {
        if (IsLarge(discs[index])) {
            _large.push_back(index);
        } else {
            MeetNeighbours(discs, index);
        }
    }
    for (const int large : _large) {
        for (int other = 0; other < count; ++other) {
            if (other < large || !IsLarge(discs[other])) Meet(discs[large], discs[other], large + other);
        }
    }
}

// Meets the discs entered so far, then enters this one: each pair meets once.
void PushApart::MeetNeighbours(std::span<Disc> discs, int index) {
    const int x = Coordinate(discs[index].Center.x);
    const int y = Coordinate(discs[index].Center.y);
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            for (int other = _firstInCell[Cell(column, row)]; other != None; other = _nextInCell[other]) {
                Meet(discs[index], discs[other], index + other);
            }
        }
    }
    _nextInCell[index] = _firstInCell[Cell(x, y)];
    _firstInCell[Cell(x, y)] = index;
}

}  // namespace lf
