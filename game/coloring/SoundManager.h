#pragma once
// SoundManager: the game's one sound-effect player, living across screens.
//
// One is made for the run (by the program, or by the first colouring screen when the program
// has not) and handed to the screens through the app context. When it wakes it survives
// screen changes and takes the "Sound" preference of the settings store into soundOn (absent or
// 0: on); it keeps its clips and its soundOn for the rest of the run.
//
// At most one effect sounds at a time: PlaySFX cuts off the effect still playing (the
// object "Sound1" that carries it is destroyed at once) and plays the new clip on a new
// "Sound1", a child of the open screen, destroyed when the clip's length has passed. Every
// effect started is one log line, "sound: <clip name>"; without an audio service (or a clip
// that could not be loaded) the steps still run, silently.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/Audio.h"

namespace eng {
class Engine;
}

namespace nb {

class SoundManager : public eng::Component {
  public:
    enum class Type { OnFinishShape = 0, OnFinishDrawing = 1 };

    // The name of the object an effect plays on.
    static constexpr std::string_view kEffectObject = "Sound1";

    eng::AudioClip onFinishShape;    // a colour is finished
    eng::AudioClip onFinishDrawing;  // the picture is finished
    bool soundOn = true;             // true: sound effects are ON

    // Plays the clip of type when soundOn is true; nothing otherwise.
    void PlaySound(Type type);
    // Cuts off the effect playing and plays clip on a new effect object.
    void PlaySFX(const eng::AudioClip& clip);

    // Reads the built-in resource at path and loads it as a clip called name through the
    // engine's audio service. A clip that cannot be loaded is logged and comes back with
    // its name but no sound (PlaySFX then runs its steps silently).
    static eng::AudioClip LoadClip(eng::Engine& engine, std::string name, std::string_view path);

  protected:
    void Awake() override;
};

}  // namespace nb
