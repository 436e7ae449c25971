/*
 * Keeps handlers in a map by command name and gives each registration a fresh id, by which an
 * ending Connection tells its own entry from a later one.
 */
#include "game/shell/ScriptCommands.h"

namespace nb {

eng::Connection ScriptCommands::Register(std::string name, Handler handler) {
    const std::uint64_t id = nextId_++;
    (*entries_)[name] = Entry{std::move(handler), id};
    // Weak, so a Connection that ends after the registry is gone does nothing.
    std::weak_ptr<std::map<std::string, Entry>> weak = entries_;
    return eng::Connection([weak, name, id] {
        auto entries = weak.lock();
        if (!entries) return;
        // A later registration of the same name stays.
        if (auto it = entries->find(name); it != entries->end() && it->second.id == id)
            entries->erase(it);
    });
}

// The pointer leads into the map and is valid only while the entry stays registered.
const ScriptCommands::Handler* ScriptCommands::Find(const std::string& name) const {
    const auto it = entries_->find(name);
    return it == entries_->end() ? nullptr : &it->second.handler;
}

ExtraCommandNames ScriptCommands::Names() const {
    ExtraCommandNames names;
    for (const auto& [name, entry] : *entries_) names.insert(name);
    return names;
}

}  // namespace nb
