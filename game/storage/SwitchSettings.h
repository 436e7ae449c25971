#pragma once
// The player's on/off switches as the settings store keeps them: "Sound", "Vibration" and
// "HightLight" (the highlight of the selected colour's regions). Each key holds the inverse
// of its switch: absent or 0 is on, any other value off, so a fresh install has every switch
// on. The settings page writes them; the colouring screen and the sound player read them.

#include <string_view>

namespace eng {
class SettingsStore;
}

namespace nb::switches {

inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kVibration = "Vibration";
inline constexpr std::string_view kHighlight = "HightLight";

// Whether the switch of key is on; without a store every switch is on.
bool IsOn(const eng::SettingsStore* store, std::string_view key);

// Stores the switch of key as on (0) or off (1).
void Store(eng::SettingsStore& store, std::string_view key, bool on);

}  // namespace nb::switches
