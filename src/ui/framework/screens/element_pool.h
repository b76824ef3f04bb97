#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/canvas/elements.h"
#include "engine/core/spare_time.h"

namespace lf {

// The cards or slots of a list whose length changes, which are kept and used again. The laid-out element is either the
// hidden template of all the places (`EOriginal::Template`), or itself the first place and the template of the others
// (`EOriginal::FirstPlace`). Wire a card's buttons once, in OnCreated, which each element hears once in its life.
//
// A place in the pool is counted as soon as it is reserved, but its clone is made only when it is first taken or looked
// up, or earlier in the spare time of drawn frames where the owner asks for it. Every scene builds its screens anew,
// and most of a long list's reserved places are never shown in it, so making them all while the scene loads would cost
// each load the items of every one of them, and their destruction at the next.
template <class T>
class ElementPool {
public:
    // The laid-out element is only the template of the others, or is itself the first place.
    enum class EOriginal { Template, FirstPlace };

    // A full pool makes room for `growBy` more at once.
    explicit ElementPool(T& original, int growBy = 1, EOriginal role = EOriginal::Template)
        : _original(original), _growBy(std::max(1, growBy)), _isOriginalFirst(role == EOriginal::FirstPlace) {
        original.Object().Hide();
    }
    ElementPool(T& original, EOriginal role) : ElementPool(original, 1, role) {}
    // The work of the spare time holds on to the pool.
    ElementPool(const ElementPool&) = delete;
    ElementPool& operator=(const ElementPool&) = delete;

    // A new clone, or the original when it first becomes the first place, and its place in the list.
    Signal<T*, int> OnCreated;

    // Shows one more, as it was last left.
    T& Take() {
        if (_count == Capacity()) Reserve(_count + _growBy);
        T& element = GetOrMake(_count++);
        element.Object().Show();
        return element;
    }
    void Resize(int count) {
        while (_count < count) Take();
        while (_count > count) _made[--_count]->Object().Hide();
    }
    void Clear() { Resize(0); }
    // Destroys every clone, at the end of the frame, and starts again from the original with no place reserved and
    // none prepared. An original that is the first place is only hidden, and keeps its wiring.
    void DestroyAll() {
        _preparing.Dispose();
        for (T* element : _made) {
            if (element == &_original) {
                element->Object().Hide();
            } else {
                element->Object().Destroy();
            }
        }
        _made.clear();
        _capacity = 0;
        _count = 0;
    }
    // Makes room for at least `count`, hidden until they are taken.
    void Reserve(int count) { _capacity = std::max(_capacity, count); }
    // Makes the places reserved so far a few at a time in the spare time of drawn frames, so that the list is not the
    // slower the first time it is filled. In a run that draws no frame they are made as they are first used.
    void PrepareInSpareTime() {
        _preparing = SpareTime::Add([this] {
            if (_original.Object().IsDestroyed()) return false;
            if (MadeCount() < Capacity()) Make();
            return MadeCount() < Capacity();
        });
    }

    // Destroys every clone, as DestroyAll, and starts again with `count` places, prepared in spare time.
    void DestroyAllAndReserveInSpareTime(int count) {
        DestroyAll();
        Reserve(count);
        PrepareInSpareTime();
    }

    int Count() const { return _count; }
    // The places reserved so far, shown or not.
    int Capacity() const { return _capacity; }
    // The clones made so far, shown or not: always the first places.
    int MadeCount() const { return static_cast<int>(std::ssize(_made)); }
    // The clone at `index`, which is made now if it was only reserved, together with the places before it.
    T& GetOrMake(int index) {
        if (index < 0 || index >= Capacity()) throw std::out_of_range("the pool has no such place");
        while (MadeCount() <= index) Make();
        return *_made[index];
    }
    // A clone that has been made.
    T& operator[](int index) const { return *_made.at(index); }
    std::span<T* const> Shown() const { return std::span(_made).first(_count); }
    std::span<T* const> Made() const { return _made; }

private:
    // The next place's clone, or the original for the first. The clones stand in the order of their places, right
    // after the original, whatever came under their parent since.
    void Make() {
        if (_made.empty() && _isOriginalFirst) {
            _made.push_back(&_original);
            if (!std::exchange(_isOriginalAnnounced, true)) OnCreated.Emit(&_original, 0);
            return;
        }
        T& clone = Clone(_original);
        const SceneObject& previous = _made.empty() ? _original.Object() : _made.back()->Object();
        if (const int after = previous.SiblingIndex() + 1; clone.Object().SiblingIndex() != after)
            clone.Object().SetSiblingIndex(after);
        clone.Object().Hide();
        _made.push_back(&clone);
        OnCreated.Emit(&clone, MadeCount() - 1);
    }

    T& _original;
    const int _growBy;
    const bool _isOriginalFirst;
    // The original is announced once, however often the pool starts again.
    bool _isOriginalAnnounced = false;
    std::vector<T*> _made;
    int _capacity = 0;
    int _count = 0;
    Subscription _preparing;
};

}  // namespace lf
