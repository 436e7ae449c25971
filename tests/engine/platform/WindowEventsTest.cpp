// The window's answers to the platform: closing, the background and being ended, each
// through SDL's own event queue as the platform sends them.

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/platform/LowMemory.h"
#include "engine/platform/Window.h"

namespace eng {
namespace {

TEST(WindowEvents, ClosingOrEndingAsksToQuitAndTheBackgroundIsAnnounced) {
    using E = Window::PlatformEvent;
    struct Case {
        E event;
        bool quits;
        int backgrounds;
    } cases[] = {{E::Close, true, 0}, {E::Terminate, true, 0}, {E::Background, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        auto window = Window::Open({64, 64, true}).value();
        Input input;
        LowMemory lowMemory;
        int backgrounds = 0;
        Connection heard = window->enteringBackground.Connect([&] { ++backgrounds; });
        window->Pump(input, lowMemory);
        EXPECT_FALSE(window->QuitRequested());
        window->PushPlatformEvent(c.event);
        window->Pump(input, lowMemory);
        EXPECT_EQ(window->QuitRequested(), c.quits);
        EXPECT_EQ(backgrounds, c.backgrounds);
    }
}

}  // namespace
}  // namespace eng
