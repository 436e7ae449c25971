/*
 * Keeps each on/off switch inverted in the settings store, so a missing key, like a stored 0,
 * means on.
 */
#include "game/storage/SwitchSettings.h"

#include "engine/platform/SettingsStore.h"

namespace nb::switches {

bool IsOn(const eng::SettingsStore* store, std::string_view key) {
    return !store || !store->HasKey(key) || store->GetInt(key, 0) == 0;
}

void Store(eng::SettingsStore& store, std::string_view key, bool on) {
    store.SetInt(key, on ? 0 : 1);
}

}  // namespace nb::switches
