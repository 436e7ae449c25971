/*
 * Keeps the settings switches in step with the store, decides when to ask for a rating and opens
 * the page's links. Effects outside the store and the links go through hooks, and an unset hook is
 * skipped. Start must run before the getters are read, as until then they return their defaults.
 */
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

void SettingsManager::Start() {
    highLight_ = switches::IsOn(&store_, kHighLightKey);
    vibration_ = switches::IsOn(&store_, kVibrationKey);
    sound_ = switches::IsOn(&store_, kSoundKey);
    if (hooks_.setSound) hooks_.setSound(sound_);
    if (store_.HasKey(kRateUsKey)) return;
    // The count rises from 0 to 6 over six starts; the seventh finds 6, resets it, prompts and
    // leaves 1, so the thirteenth prompts next.
    if (starts_ >= 6) {
        starts_ = 0;
        if (hooks_.showRate) hooks_.showRate(true);
    }
    ++starts_;
}

void SettingsManager::SoundState(bool state) {
    sound_ = state;
    switches::Store(store_, kSoundKey, state);
    if (hooks_.setSound) hooks_.setSound(state);
}

void SettingsManager::VibrationState(bool state) {
    vibration_ = state;
    switches::Store(store_, kVibrationKey, state);
}

void SettingsManager::HighLightState(bool state) {
    highLight_ = state;
    switches::Store(store_, kHighLightKey, state);
}

void SettingsManager::ClearAll() {
    if (hooks_.deleteAll) hooks_.deleteAll();
}

void SettingsManager::RateUs() {
    Open(config_.storeLinkScheme + "://details?id=" + EscapeForLink(config_.appId));
    // Start tests only whether the key exists, so the 0 has no meaning. It is stored even when the
    // link could not be opened.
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
