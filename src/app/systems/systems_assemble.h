#pragma once

#include <concepts>
#include <string>

#include "app/systems/preloadable_system.h"
#include "engine/scene/singleton.h"

namespace lf {

// The systems of one gameplay scene. A subclass lists them; this class makes them in that order and preloads what they
// ask for. The set holds those assets until it is destroyed.
class SystemsAssemble {
public:
    virtual ~SystemsAssemble() = default;

    virtual void Assemble() = 0;
    Task<> Assembling();
    void MovePersistentAssets(SystemsAssemble& target);

protected:
    template <class T>
    void Create() {
        static_assert(!std::derived_from<T, PersistentSingleton<T>>, "Use CreatePersistent");
        Reserve(TypeName<T>(), {&Make<T>, false});
    }
    template <class T>
    void CreatePersistent() {
        static_assert(std::derived_from<T, PersistentSingleton<T>>, "Use Create");
        Reserve(TypeName<T>(), {&Make<T>, true});
    }

private:
    struct Reservation {
        Component& (*make)();
        bool isPersistent;
    };

    // A persistent system that exists already discards the new copy, so this gives the registered one.
    template <class T>
    static Component& Make() {
        CreateSystem<T>();
        return T::Instance();
    }

    void Reserve(const std::string& name, Reservation reservation);
    Task<> Preload(std::string address, bool isPersistent);

    OrderedMap<std::string, Reservation> _reservedSystems;
    PreloadedAssets _preloadedAssets;
};

}  // namespace lf
