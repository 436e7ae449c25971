/*
 * Connects the settings page's controls to a SettingsManager and carries out what the manager asks
 * for. Start gathers the store, links and configuration, wraps the sound player, rating prompt and
 * library in hooks, starts the manager and only then binds the toggles to the states it read. The
 * button methods pass through to the manager, and those that need it do nothing before Start has
 * made it.
 */
#include "game/settings/SettingsPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/ui/Toggle.h"
#include "game/coloring/SoundManager.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/PictureCatalogue.h"

namespace nb {

void SettingsPanel::Start() {
    eng::Engine& e = engine();
    eng::SettingsStore* store = e.HasServices() ? e.services().settings.get() : nullptr;
    eng::Links* links = e.HasServices() ? e.services().links.get() : nullptr;
    if (!store) store = (fallbackStore_ = std::make_unique<eng::SettingsStore>()).get();
    if (!links) links = (fallbackLinks_ = eng::Links::ForHeadless()).get();

    SettingsConfig config;
    if (const PictureCatalogue* catalogue = app ? app->catalogue.Get() : nullptr) {
        const PictureCatalogue::Configuration& c = catalogue->config;
        config = {c.privacyUrl, c.supportEmail, c.storeLinkScheme, c.applicationId};
    }
    if (!config.storeLinkScheme.empty())
        if (const eng::Status allowed = links->AllowScheme(config.storeLinkScheme); !allowed)
            eng::Log::Warning("settings: " + allowed.error());

    SettingsManager::Hooks hooks;
    // The sound player is looked up at each call, so one that is absent is simply passed over.
    hooks.setSound = [context = app](bool on) {
        if (SoundManager* sound = context ? context->sound.Get() : nullptr) sound->soundOn = on;
    };
    hooks.showRate = [this](bool visible) {
        if (rateUsPanel) rateUsPanel->SetActive(visible);
        if (visible) eng::Log::Info("settings: rating prompt shown");
    };
    hooks.deleteAll = [library = library] {
        if (library) library->DeleteAllImage();
    };
    // Both branches are the counters themselves, not copies, so the manager's counting lands in
    // the app context when there is one and carries over to the next page.
    manager_ = std::make_unique<SettingsManager>(*store, *links, config, std::move(hooks),
                                                 app ? app->ratingStarts : ownStarts_);
    manager_->Start();

    struct Binding {
        eng::Handle<eng::Toggle> toggle;
        bool on;
        void (SettingsManager::*set)(bool);
        const char* name;
    };
    const Binding bindings[] = {
        {soundSwitch, manager_->Sound(), &SettingsManager::SoundState, "sound"},
        {vibration, manager_->Vibration(), &SettingsManager::VibrationState, "vibration"},
        {highLight, manager_->HighLight(), &SettingsManager::HighLightState, "highlight"}};
    for (const Binding& b : bindings) {
        if (!b.toggle) continue;
        // The binding is captured by value because the array is gone once Start returns, while the
        // listener runs at later taps.
        b.toggle->onValueChanged.AddListener(Watch(), [this, b](bool on) {
            (manager_.get()->*b.set)(on);
            eng::Log::Info(std::string("settings: ") + b.name + (on ? " on" : " off"));
        });
        b.toggle->SetIsOn(b.on);
    }
}

void SettingsPanel::AskClearAll() {
    if (confirmPanel) {
        confirmPanel->SetActive(true);
        eng::Log::Info("settings: asked to delete everything");
    } else {
        // With no dialog to show, the request counts as confirmed.
        ConfirmClearAll();
    }
}

void SettingsPanel::CancelClearAll() {
    if (confirmPanel) confirmPanel->SetActive(false);
    eng::Log::Info("settings: nothing deleted");
}

void SettingsPanel::ConfirmClearAll() {
    if (confirmPanel) confirmPanel->SetActive(false);
    if (manager_) manager_->ClearAll();
}

void SettingsPanel::CloseRatePrompt() {
    // This only hides the prompt. The "RateUs" key is not stored, so the prompt can come back
    // after further starts.
    if (rateUsPanel) rateUsPanel->SetActive(false);
}

void SettingsPanel::RateUs() {
    if (manager_) manager_->RateUs();
}

void SettingsPanel::ContactUs() {
    if (manager_) manager_->ContactUs();
}

void SettingsPanel::PrivacyPolicyPanel() {
    if (manager_) manager_->PrivacyPolicyPanel();
}

}  // namespace nb
