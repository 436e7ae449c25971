/*
 * Logs a vibration request, then passes it to the running engine's vibrator service if there is
 * one.
 */
#include "game/coloring/FinishVibration.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace nb {

void FinishVibration::Vibrate(std::int64_t milliseconds) {
    eng::Log::Info("vibrate: " + std::to_string(milliseconds) + " ms");
    const eng::Engine* engine = eng::Engine::Current();
    // Services are reached only after HasServices confirms them.
    if (!engine || !engine->HasServices()) return;
    if (eng::Vibrator* vibrator = engine->services().vibrator.get())
        vibrator->Vibrate(milliseconds);
}

}  // namespace nb
