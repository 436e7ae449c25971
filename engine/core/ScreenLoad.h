#pragma once
// A screen load in progress (Engine::LoadScreenAsync), shared between the engine and the
// code that asked for it.
//
// Progress rises over a few frames while the screen's tree is built in the inactive staging
// area, then stops at exactly kHeldProgress (0.9) while activation is held back. Once activation is
// allowed (it is by default) the screen replaces the open one at the end of a frame; Progress() is
// then 1 and IsDone() true. A load of an unknown screen fails: IsDone() true, Failed() true,
// Progress() 0, and it never activates.

#include <functional>
#include <string>

namespace eng {

class GameObject;

// Builds a screen's tree under root by code.
using ScreenBuilder = std::function<void(GameObject& root)>;

class ScreenLoad {
  public:
    // The progress of a built screen whose activation is held back: code that waits for a
    // held load divides by it to count up to 1.
    static constexpr float kHeldProgress = 0.9f;

    ScreenLoad(const ScreenLoad&) = delete;
    ScreenLoad& operator=(const ScreenLoad&) = delete;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    // Kept beside its setter: reads the setting back.
    bool AllowActivation() const { return allowActivation_; }
    // false holds the screen back at kHeldProgress once it is built; true lets it activate.
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

  private:
    friend class Screens;
    explicit ScreenLoad(std::string name) : name_(std::move(name)) {}

    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    int steps_ = 0;  // frames of loading so far
};

}  // namespace eng
