/*
 * Starts SDL, opens the window or the headless frame, and turns SDL's event queue into engine
 * state once per frame. Open builds the Window, Pump drains the queue, and RefreshSize brings the
 * stored sizes up to date when Pump saw a size change. RequestSize and PushPlatformEvent do not
 * touch that state themselves: they make SDL deliver events, so their effect shows only after a
 * later Pump.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/LowMemory.h"

namespace eng {

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    if (settings.width < 1 || settings.height < 1) return Error("window size must be at least 1x1");
    // SDL's own state serves as the one-per-process check. The destructor's SDL_Quit resets it, so
    // a new window can be opened once the old one is destroyed.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0)
        return Error("a window is open already (one per process)");

    // A touch is a touch and a click is a click: Input makes its own mouse from the first
    // finger, so SDL should not turn the mouse into touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // On Android the back key arrives as SDLK_AC_BACK instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL picks its drivers while it initialises, so these hints have to be set before SDL_Init.
    if (settings.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }

    std::unique_ptr<Window> w(new Window());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        // The message is copied before SDL_Quit, which may discard SDL's error text. sdlStarted_
        // is still false here, so the destructor does not quit a second time.
        Error failure(std::string("SDL could not start: ") + SDL_GetError());
        SDL_Quit();
        return failure;
    }
    // From here on, an early return destroys w, and that shuts SDL down.
    w->sdlStarted_ = true;

    if (settings.headless) {
        w->width_ = w->windowWidth_ = settings.width;
        w->height_ = w->windowHeight_ = settings.height;
    } else {
        w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!w->window_) return Error(std::string("no window: ") + SDL_GetError());
        w->RefreshSize();
    }
    return w;
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// Windowed, both sizes are read because they differ on high-density displays: a 540 x 960 window
// at scale 2 has 1080 x 1920 pixels. Headless, the requested size is taken; while it is still 0 x
// 0, the size set by Open stays.
void Window::RefreshSize() {
    if (!window_) {
        if (requestedWidth_ > 0 && requestedHeight_ > 0) {
            width_ = windowWidth_ = requestedWidth_;
            height_ = windowHeight_ = requestedHeight_;
        }
        return;
    }
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    SDL_GetWindowSizeInPixels(window_, &width_, &height_);
}

void Window::Pump(Input& input, LowMemory& lowMemory) {
    bool sizeChanged = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quitRequested_ = true;
                break;
            case SDL_APP_LOWMEMORY:
                lowMemory.Notify();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                input.Push(event);  // the touches down are cancelled
                enteringBackground.Emit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Only noted here and handled after the loop, so a burst of size events emits
                    // resized at most once, with the final size.
                    sizeChanged = true;
                    // Without a window the event itself carries the frame's new size.
                    if (!window_) {
                        requestedWidth_ = event.window.data1;
                        requestedHeight_ = event.window.data2;
                    }
                }
                // SDL turns closing the last window into SDL_QUIT too, unless told not to.
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
                input.Push(event);
                break;
            default:
                input.Push(event);
                break;
        }
    }
    if (sizeChanged) {
        const int oldWidth = width_;
        const int oldHeight = height_;
        RefreshSize();
        // Compares pixels, not window units: a size event that leaves the frame's pixels as they
        // were emits nothing.
        if (width_ != oldWidth || height_ != oldHeight) resized.Emit(width_, height_);
    }
    // Done on every call, so the Input has a valid size from the first Pump even if no size event
    // ever arrives.
    input.SetScreenSize(width_, height_, windowWidth_, windowHeight_);
}

void Window::RequestSize(int width, int height) {
    // A request for 0 x -5 becomes 1 x 1. Headless, this also keeps the size above zero, without
    // which RefreshSize would ignore it.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        return;
    }
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
}

void Window::PushPlatformEvent(PlatformEvent e) {
    SDL_Event event{};
    switch (e) {
        case PlatformEvent::Close:
            event.type = SDL_WINDOWEVENT;
            event.window.event = SDL_WINDOWEVENT_CLOSE;
            // Pump does not look at the window ID, so 0 serves when there is no window.
            event.window.windowID = window_ ? SDL_GetWindowID(window_) : 0;
            break;
        case PlatformEvent::Background:
            event.type = SDL_APP_WILLENTERBACKGROUND;
            break;
        case PlatformEvent::Terminate:
            event.type = SDL_APP_TERMINATING;
            break;
    }
    SDL_PushEvent(&event);
}

}  // namespace eng
