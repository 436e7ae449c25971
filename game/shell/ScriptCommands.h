#pragma once
// Commands the game adds to the automation scripts, by name (for example "tap-region",
// which the colouring screen provides while it is open).
//
// A handler gets the command's argument words and either fails with a reason, or succeeds,
// optionally naming a screen point (pixels, origin bottom-left) that the runner then taps.
// Registration lasts as long as the returned Connection, so a screen that registers a
// command when it opens takes it away when it closes. Main-thread use only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/core/Signal.h"
#include "game/shell/Script.h"

namespace nb {

// What a handler did: a point to tap (screen pixels, origin bottom-left), none when there is
// nothing to tap, or the reason it failed.
using CommandOutcome = eng::Result<std::optional<eng::Vec2>>;

class ScriptCommands {
  public:
    using Handler = std::function<CommandOutcome(const std::vector<std::string>& args)>;

    ScriptCommands() = default;
    ScriptCommands(const ScriptCommands&) = delete;
    ScriptCommands& operator=(const ScriptCommands&) = delete;

    // Adds (or replaces) the handler of name until the Connection ends.
    [[nodiscard]] eng::Connection Register(std::string name, Handler handler);
    // The handler of name, or nullptr.
    const Handler* Find(const std::string& name) const;
    // The names registered now (for the script parser).
    ExtraCommandNames Names() const;

  private:
    struct Entry {
        Handler handler;
        std::uint64_t id = 0;
    };
    // Shared with the Connections, which may outlive this registry.
    std::shared_ptr<std::map<std::string, Entry>> entries_ =
        std::make_shared<std::map<std::string, Entry>>();
    std::uint64_t nextId_ = 1;
};

}  // namespace nb
