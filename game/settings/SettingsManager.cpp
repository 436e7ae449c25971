#include "game/settings/SettingsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/settings/MailLink.h"

namespace nb {

SettingsManager::SettingsManager(eng::SettingsStore& store, eng::Links& links,
                                 SettingsConfig config, Hooks hooks, std::int32_t& starts)
    : store_(store),
      links_(links),
      config_(std::move(config)),
      hooks_(std::move(hooks)),
      starts_(starts) {}

bool SettingsManager::SwitchOn(const eng::SettingsStore& store, std::string_view key) {
    return !store.HasKey(key) || store.GetInt(key, 0) == 0;
}

void SettingsManager::Start() {
    highLight_ = SwitchOn(store_, kHighLightKey);
    vibration_ = SwitchOn(store_, kVibrationKey);
    sound_ = SwitchOn(store_, kSoundKey);
    if (hooks_.setSound) hooks_.setSound(sound_);
    if (store_.HasKey(kRateUsKey)) return;
    if (starts_ >= 6) {
        starts_ = 0;
        if (hooks_.showRate) hooks_.showRate(true);
    }
    ++starts_;
}

void SettingsManager::SoundState(bool state) {
    sound_ = state;
    store_.SetInt(kSoundKey, state ? 0 : 1);
    if (hooks_.setSound) hooks_.setSound(state);
}

void SettingsManager::VibrationState(bool state) {
    vibration_ = state;
    store_.SetInt(kVibrationKey, state ? 0 : 1);
}

void SettingsManager::HighLightState(bool state) {
    highLight_ = state;
    store_.SetInt(kHighLightKey, state ? 0 : 1);
}

void SettingsManager::ClearAll() {
    if (hooks_.deleteAll) hooks_.deleteAll();
}

void SettingsManager::RateUs() {
    Open(config_.storeLinkScheme + "://details?id=" + EscapeForLink(config_.appId));
    store_.SetInt(kRateUsKey, 0);
    if (hooks_.showRate) hooks_.showRate(false);
}

void SettingsManager::ContactUs() {
    Open(MailLink(config_.supportEmail, "Subject", "Message"));
}

void SettingsManager::PrivacyPolicyPanel() {
    Open(config_.privacyUrl);
}

void SettingsManager::Open(const std::string& url) {
    if (auto status = links_.Open(url); !status) {
        eng::Log::Warning("settings: could not open a link: " + status.error());
    }
}

}  // namespace nb
