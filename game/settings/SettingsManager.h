#pragma once
// The settings page's logic: three switches kept in the settings store, clearing all
// progress, the rating prompt and the contact / privacy links.
//
// The switches are stored as game/storage/SwitchSettings.h says (the inverse of their state);
// "RateUs" is present once the player rated the
// game, after which the prompt never shows again. ClearAll leaves every key as it is.
//
// Start() runs once per page: it reads the switches (and hands the sound state to the
// mute hook) and counts the page's starts in the run's counter it is given; with "RateUs"
// absent the prompt shows at the 7th start of a run and every 6th after that.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Links.h"
#include "engine/platform/SettingsStore.h"

#include "game/storage/SwitchSettings.h"

namespace nb {

// The page's configuration values, from the catalogue's configuration.
struct SettingsConfig {
    std::string privacyUrl;
    std::string supportEmail;
    std::string storeLinkScheme;  // e.g. "market": the rating link is market://details?id=...
    std::string appId;
};

class SettingsManager {
  public:
    static constexpr std::string_view kSoundKey = switches::kSound;
    static constexpr std::string_view kVibrationKey = switches::kVibration;
    static constexpr std::string_view kHighLightKey = switches::kHighlight;
    static constexpr std::string_view kRateUsKey = "RateUs";

    struct Hooks {
        std::function<void(bool on)> setSound;       // SoundManager's soundOn (true = on)
        std::function<void(bool visible)> showRate;  // the rating prompt
        std::function<void()> deleteAll;             // the library's DeleteAllImage
    };

    // starts: the run's count of page starts, which outlives the manager (pages come and go
    // within a run).
    SettingsManager(eng::SettingsStore& store, eng::Links& links, SettingsConfig config,
                    Hooks hooks, std::int32_t& starts);

    void Start();

    bool Sound() const { return sound_; }
    bool Vibration() const { return vibration_; }
    bool HighLight() const { return highLight_; }

    void SoundState(bool state);
    void VibrationState(bool state);
    void HighLightState(bool state);
    void ClearAll();
    void RateUs();
    void ContactUs();
    void PrivacyPolicyPanel();

  private:
    void Open(const std::string& url);

    eng::SettingsStore& store_;
    eng::Links& links_;
    SettingsConfig config_;
    Hooks hooks_;
    std::int32_t& starts_;
    bool sound_ = true;
    bool vibration_ = true;
    bool highLight_ = true;
};

}  // namespace nb
