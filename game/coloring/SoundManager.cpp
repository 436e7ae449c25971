/*
 * Answers game events with one of two clips and gives the chosen clip a fresh object with its own
 * source and timer, after clearing away the object of the effect before it. The stored switch is
 * read on waking and tested in PlaySound, so a direct call to PlaySFX plays whatever soundOn says.
 * Loading turns a failure into a silent clip, which leaves the playing steps without an error
 * branch.
 */
#include "game/coloring/SoundManager.h"
#include "game/storage/SwitchSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Services.h"

namespace nb {

void SoundManager::Awake() {
    engine().MarkSurvivesScreenChange(gameObject());
    // Until a settings page says otherwise, the stored switch holds.
    const eng::Engine& e = engine();
    const eng::SettingsStore* settings = e.HasServices() ? e.services().settings.get() : nullptr;
    soundOn = switches::IsOn(settings, switches::kSound);
}

void SoundManager::PlaySound(Type type) {
    if (!soundOn) return;
    PlaySFX(type == Type::OnFinishShape ? onFinishShape : onFinishDrawing);
}

void SoundManager::PlaySFX(const eng::AudioClip& clip) {
    eng::Engine& e = engine();
    // Both the name and the active state must match, so sources on other objects keep playing.
    for (eng::AudioSource* source : e.FindObjectsOfType<eng::AudioSource>()) {
        eng::GameObject& object = source->gameObject();
        if (object.Name() != kEffectObject || !object.ActiveInHierarchy()) continue;
        source->Stop();  // silent now, even where freeing has to wait for the frame's end
        e.DestroyImmediate(object);
    }

    eng::GameObject& object = e.CreateObject(std::string(kEffectObject));
    auto& source = object.AddComponent<eng::AudioSource>();
    // The timer callback finds the object through a handle, so it does nothing when a newer effect
    // has already destroyed it.
    const eng::Handle<eng::GameObject> effect(&object);
    source.Invoke("end", clip.seconds, [effect] {
        if (eng::GameObject* o = effect.Get()) o->engine().Destroy(*o);
    });
    source.SetClip(clip);
    source.Play();
    eng::Log::Info("sound: " + clip.name);
}

eng::AudioClip SoundManager::LoadClip(eng::Engine& engine, std::string name,
                                      std::string_view path) {
    // The name is copied rather than moved because the messages and the load below still use it.
    eng::AudioClip silent{0, name, 0};
    if (!engine.HasServices()) return silent;
    eng::Services& services = engine.services();
    if (!services.audio || !services.resources) return silent;
    const eng::LoadedAsset asset = services.resources->Load(path);
    if (!asset) {
        eng::Log::Error("sound: " + name + " cannot be read: " + asset.error());
        return silent;
    }
    eng::Result<eng::AudioClip> clip = services.audio->Load(name, (*asset)->bytes);
    if (!clip) {
        eng::Log::Error("sound: " + clip.error());
        return silent;
    }
    return std::move(*clip);
}

}  // namespace nb
