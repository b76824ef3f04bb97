#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/canvas/elements.h"

namespace lf {

// The cards or slots of a list whose length changes: clones of a `Template` element, which are kept and used again.
// The original stays hidden. Wire a card's buttons once, in OnCreated.
template <class T>
class ElementPool {
public:
    // A full pool makes `growBy` clones at once.
    explicit ElementPool(T& original, int growBy = 1) : _original(original), _growBy(std::max(1, growBy)) {
        original.Object().Hide();
    }

    // A new clone, and its place in the list.
    Signal<T*, int> OnCreated;

    // Shows one more, as it was last left.
    T& Take() {
        if (_count == std::ssize(_all)) {
            for (int made = 0; made < _growBy; ++made) Grow();
        }
        T& element = *_all[_count++];
        element.Object().Show();
        return element;
    }
    void Resize(int count) {
        while (_count < count) Take();
        while (_count > count) _all[--_count]->Object().Hide();
    }
    void Clear() { Resize(0); }
    // Destroys every clone, at the end of the frame, and starts again from the original.
    void DestroyAll() {
        for (T* element : _all) element->Object().Destroy();
        _all.clear();
        _count = 0;
    }
    // Makes clones until there are at least `count`, hidden until they are taken.
    void Reserve(int count) {
        while (std::ssize(_all) < count) Grow();
    }

    int Count() const { return _count; }
    // The clones made so far, shown or not.
    int Capacity() const { return std::ssize(_all); }
    T& operator[](int index) const { return *_all.at(index); }
    std::span<T* const> Shown() const { return std::span(_all).first(_count); }

private:
    void Grow() {
        _all.push_back(&Clone(_original));
        _all.back()->Object().Hide();
        OnCreated.Emit(_all.back(), static_cast<int>(std::ssize(_all)) - 1);
    }

    T& _original;
    const int _growBy;
    std::vector<T*> _all;
    int _count = 0;
};

}  // namespace lf
