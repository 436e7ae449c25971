#pragma once
// SettingsPanel: the settings page's component, which binds the page's controls to a
// SettingsManager.
//
// When it starts (the first time the page is active after the library screen loads) it
// makes its SettingsManager from the engine's settings store and links and the catalogue's
// configuration, allows the catalogue's store link scheme in the links, and runs the
// manager's Start: the three toggles are switched to the stored states (a change runs
// their actions, which store the same value again), the sound state goes to
// SoundManager::instance->Muet, and the rating prompt (RateUsPanel) may show.
//
// Clearing everything asks first: AskClearAll shows ConfirmPanel, and only ConfirmClearAll
// clears (GameManager::instance->DeleteAllImage through the manager). Main-thread use only.

#include <memory>

#include "engine/core/Component.h"
#include "game/settings/SettingsManager.h"

namespace eng {
class GameObject;
class Toggle;
}  // namespace eng

namespace nb {

class SettingsPanel : public eng::Component {
  public:
    // Parts of the page, set when it is authored.
    eng::Toggle* Sound = nullptr;
    eng::Toggle* HighLight = nullptr;
    eng::Toggle* Vibration = nullptr;
    eng::GameObject* RateUsPanel = nullptr;   // the rating prompt, hidden until shown
    eng::GameObject* ConfirmPanel = nullptr;  // asks before everything is cleared

    void AskClearAll();
    void CancelClearAll();
    void ConfirmClearAll();
    void CloseRatePrompt();
    void RateUs();
    void ContactUs();
    void PrivacyPolicyPanel();

    // The manager, made when the page starts; nullptr before.
    SettingsManager* Manager() const { return manager_.get(); }

  protected:
    void Start() override;

  private:
    std::unique_ptr<eng::SettingsStore> fallbackStore_;  // without services: this run only
    std::unique_ptr<eng::Links> fallbackLinks_;
    std::unique_ptr<SettingsManager> manager_;
};

}  // namespace nb
