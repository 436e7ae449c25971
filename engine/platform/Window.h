#pragma once
// Window: SDL for the process, the place the game draws into, and the platform's events.
//
// Two modes:
//   windowed  a resizable window (portrait 540 x 960 unless told otherwise); the frame
//             follows the window's drawable size. Draw into it with
//             Renderer::CreateForWindow(SdlWindow()) (SDL's accelerated renderer).
//   headless  no window and no display: SDL's dummy video driver; the frame is a fixed
//             size for Renderer::CreateHeadless (the software renderer on a memory surface).
//
// The renderer is made and owned by the caller, which must delete it before the Window
// (the Window shuts SDL down). Keeping it out of here keeps the platform layer below the
// renderer.
//
// Pump() reads every pending SDL event once per frame: input events are queued on the
// Input (which turns them into the frame's state in the engine's input phase), SDL's
// low-memory event notifies the LowMemory, a size change updates the frame size, the
// Input's screen size and emits `resized`, the program going to the background (where the
// platform may end it without another word) emits `enteringBackground`, and the quit event
// (Ctrl-C), the window's close event and the platform ending the program set
// QuitRequested.
//
// One Window per process (it owns SDL's initialisation). Main-thread use only.

#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/core/Signal.h"

struct SDL_Window;

namespace eng {

class Input;
class LowMemory;

struct WindowSettings {
    int width = 540;  // frame size in pixels (windowed: the window's initial size)
    int height = 960;
    bool headless = false;  // no window: dummy video driver
    std::string title = "Numbloom";
};

class Window {
  public:
    // Initialises SDL and opens the window (headless: only the events); an error names the
    // reason there is none (SDL's, a bad size, a second window).
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);

    // Closes the window and shuts SDL down.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* SdlWindow() const { return window_; }  // nullptr when headless

    // The frame's size in pixels (windowed: the drawable size, following resizes).
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Reads every pending SDL event (see the header comment). The Input's screen size is
    // set to the frame's on every call.
    void Pump(Input& input, LowMemory& lowMemory);

    // The platform asked the program to end.
    bool QuitRequested() const { return quitRequested_; }

    // The platform events the program answers, for PushPlatformEvent.
    enum class PlatformEvent {
        Close,       // the player closes the window
        Background,  // the program goes to the background
        Terminate,   // the platform ends the program
    };
    // Queues the SDL event the platform sends for e (the next Pump reads it as it would
    // read the platform's own), so that automation goes the real way.
    void PushPlatformEvent(PlatformEvent e);

    // Asks for a frame of width x height (at least 1 x 1) the way the platform changes it:
    // windowed, the window is resized to that many window units (the next Pump reads the size
    // change the window system sends); headless, the size-change event is queued for the next Pump,
    // which takes the new size from it. Either way `resized` follows from Pump.
    void RequestSize(int width, int height);

    // Emitted with the new frame size (pixels) after the window was resized.
    Signal<int, int> resized;
    // Emitted from Pump when the program is about to go to the background.
    Signal<> enteringBackground;

  private:
    Window() = default;
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    bool sdlStarted_ = false;
    bool quitRequested_ = false;
    int width_ = 0;
    int height_ = 0;
    int windowWidth_ = 0;  // SDL window units (points)
    int windowHeight_ = 0;
    int requestedWidth_ = 0;  // headless: the size the last size-change event named
    int requestedHeight_ = 0;
};

}  // namespace eng
