#pragma once
// The generic base of a component of which one instance is registered and looked up.
//
// T is the derived component type. `instance` is one static field per T and holds a weak
// handle, so a destroyed instance reads as none and the next one to wake can register.
// Instance() looks the component up in the loaded screens when nothing is registered yet.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace nb {

// The unqualified name of T ("LoadManager"), for messages.
template <class T>
std::string ComponentTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : typeid(T).name();
    const auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

template <class T>
class SingletonComponent : public eng::Component {
  public:
    // The registered instance, looked up in the loaded screens first if none is registered;
    // warns and returns none when there is none.
    static T* Instance() {
        if (!instance) {
            if (eng::Engine* engine = eng::Engine::Current()) {
                if (T* found = engine->template FindObjectOfType<T>())
                    instance = eng::Handle<T>(*found);
            }
        }
        if (!instance) {
            eng::Log::Warning(
                "[SingletonComponent] Returning null instance for component of type " +
                ComponentTypeName<T>() + ".");
        }
        return instance.Get();
    }

    // True when an instance is registered; no lookup.
    static bool Exists() { return static_cast<bool>(instance); }

    // Registers this component as the instance, or refuses with a warning when another one is
    // registered already.
    bool SetInstance() {
        T* self = gameObject().template GetComponent<T>();
        if (instance && instance.Get() != self) {
            eng::Log::Warning("[SingletonComponent] Instance already set for type " +
                              ComponentTypeName<T>());
            return false;
        }
        instance = self ? eng::Handle<T>(*self) : eng::Handle<T>();
        return true;
    }

    void Awake() override { SetInstance(); }

  protected:
    static inline eng::Handle<T> instance;
};

}  // namespace nb
