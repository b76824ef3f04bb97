#pragma once

// What the game asks of the C library's allocator. Both do nothing where that is not glibc.
namespace lf::Heap {

// Suits it to changes of scene, each of which frees and makes about a million small blocks.
void Tune();
// Gives the system back the holes that bitmaps and old scenes have left.
void Trim();

}  // namespace lf::Heap
