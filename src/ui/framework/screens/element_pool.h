#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/canvas/elements.h"

namespace lf {

// The cards or slots of a list whose length changes: clones of a `Template` element, which are kept and used again.
// The original stays hidden. Wire a card's buttons once, in OnCreated.
//
// A place in the pool is counted as soon as it is reserved, but its clone is made only when it is first taken or looked
// up. Every scene builds its screens anew, and most of a long list's reserved places are never shown in it, so making
// them all up front would cost each scene load the items of every one of them, and their destruction at the next.
template <class T>
class ElementPool {
public:
    // A full pool makes room for `growBy` more at once.
    explicit ElementPool(T& original, int growBy = 1) : _original(original), _growBy(std::max(1, growBy)) {
        original.Object().Hide();
    }

    // A new clone, and its place in the list.
    Signal<T*, int> OnCreated;

    // Shows one more, as it was last left.
    T& Take() {
        if (_count == Capacity()) Reserve(_count + _growBy);
        T& element = (*this)[_count++];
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
        for (T* element : _all) {
            if (element) element->Object().Destroy();
        }
        _all.clear();
        _count = 0;
    }
    // Makes room for at least `count`, hidden until they are taken.
    void Reserve(int count) {
        if (std::ssize(_all) < count) _all.resize(count, nullptr);
    }

    int Count() const { return _count; }
    // The places reserved so far, shown or not.
    int Capacity() const { return static_cast<int>(std::ssize(_all)); }
    // The clone at `index`, which is made now if it was only reserved, together with the clones before it.
    T& operator[](int index) const {
        if (!_all.at(index)) {
            for (int place = 0; place <= index; ++place) {
                if (!_all[place]) Make(place);
            }
        }
        return *_all[index];
    }
    std::span<T* const> Shown() const { return std::span(_all).first(_count); }

private:
    // The clones stand in the order of their places, right after the original, whatever came under their parent since.
    void Make(int place) const {
        T& clone = Clone(_original);
        const SceneObject& previous = place == 0 ? _original.Object() : _all[place - 1]->Object();
        if (const int after = previous.SiblingIndex() + 1; clone.Object().SiblingIndex() != after)
            clone.Object().SetSiblingIndex(after);
        clone.Object().Hide();
        _all[place] = &clone;
        OnCreated.Emit(&clone, place);
    }

    T& _original;
    const int _growBy;
    // A place that is only reserved holds null until its clone is made, which a look-up may do.
    mutable std::vector<T*> _all;
    int _count = 0;
};

}  // namespace lf
