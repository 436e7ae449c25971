#pragma once
// SettingsPanel: the settings page's component, which binds the page's controls to a
// SettingsManager.
//
// When it starts (the first time the page is active after the library screen loads) it
// makes its SettingsManager from the engine's settings store and links and the catalogue's
// configuration, allows the catalogue's store link scheme in the links, and runs the
// manager's Start: the three toggles are switched to the stored states (a change runs
// their actions, which store the same value again), the sound state goes to the run's sound
// player's soundOn, and the rating prompt (rateUsPanel) may show.
//
// Clearing everything asks first: AskClearAll shows confirmPanel, and only ConfirmClearAll
// clears (the library's DeleteAllImage through the manager). Main-thread use only.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/settings/SettingsManager.h"

namespace eng {
class GameObject;
class Toggle;
}  // namespace eng

namespace nb {

struct AppContext;
class LibraryController;

class SettingsPanel : public eng::Component {
  public:
    // The run's services (catalogue, sound player, the rating count), given by the screen
    // builder; it outlives the screen. Without one the page counts its own starts.
    AppContext* app = nullptr;
    eng::Handle<LibraryController> library;  // the screen's controller, which clears everything

    // Parts of the page, set when it is authored.
    eng::Handle<eng::Toggle> soundSwitch;
    eng::Handle<eng::Toggle> highLight;
    eng::Handle<eng::Toggle> vibration;
    eng::Handle<eng::GameObject> rateUsPanel;   // the rating prompt, hidden until shown
    eng::Handle<eng::GameObject> confirmPanel;  // asks before everything is cleared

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
    std::int32_t ownStarts_ = 0;  // the page's starts without an app context
};

}  // namespace nb
