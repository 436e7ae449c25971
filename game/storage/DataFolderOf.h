#pragma once
// The data folder of an engine's platform services, for the colouring screen's saves.

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Services.h"

namespace nb {

// The data folder's path (no trailing slash), or nullptr when the engine has no services or
// no data folder.
inline const std::string* DataFolderOf(const eng::Engine& engine) {
    if (!engine.HasServices() || !engine.services().dataFolder) return nullptr;
    return &engine.services().dataFolder->Path();
}

}  // namespace nb
