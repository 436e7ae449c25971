// Input on its own: touch phases, the simulated mouse and the back key, frame by frame,
// from platform events and from its synthetic ones.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace eng {
namespace {

// Positions travel normalised to 0..1 and back, as SDL's finger events carry them.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class InputPhases : public ::testing::Test {
  protected:
    InputPhases() { input.SetScreenSize(100, 200); }
    Input input;
};

TEST_F(InputPhases, StationaryWhileStillAndGoneAfterEnded) {
    input.PushFingerDown(7, {10, 10});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.PushFingerMove(7, {10, 10}, {10, 10});  // reported but not moved
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.PushFingerMove(7, {15, 10}, {10, 10});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    ExpectNear(input.GetTouch(0).deltaPosition, {5, 0});
    input.PushFingerUp(7, {15, 10});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.Update();
    EXPECT_EQ(input.TouchCount(), 0);
}

// A finger that goes down and up before one frame still shows a Began frame.
TEST_F(InputPhases, FastTapIsSpreadOverTwoFrames) {
    input.PushFingerDown(1, {10, 10});
    input.PushFingerUp(1, {10, 10});
    input.Update();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.MouseButtonPressed(MouseButton::Left));
    EXPECT_EQ(input.PendingEvents(), 1u);
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.MouseButtonReleased(MouseButton::Left));
    EXPECT_FALSE(input.MouseButtonHeld(MouseButton::Left));
}

TEST_F(InputPhases, FingerIdsAreTheLowestFreeOnes) {
    input.PushFingerDown(100, {1, 1});
    input.PushFingerDown(200, {2, 2});
    input.Update();
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    input.PushFingerUp(100, {1, 1});
    input.Update();
    input.Update();  // the ended touch is gone
    input.PushFingerDown(300, {3, 3});
    input.Update();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
}

TEST_F(InputPhases, FocusLossCancelsTouches) {
    input.PushFingerDown(1, {1, 1});
    input.Update();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Push(lost);
    input.Update();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.MouseButtonReleased(MouseButton::Left));
    input.Update();
    EXPECT_EQ(input.TouchCount(), 0);
}

// SDL's own translations between mouse and touch are dropped: each device drives its path.
TEST_F(InputPhases, SyntheticSdlEventsAreIgnored) {
    SDL_Event fromTouch{};
    fromTouch.button.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    input.Push(fromTouch);
    SDL_Event fromMouse{};
    fromMouse.tfinger.type = SDL_FINGERDOWN;
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    fromMouse.tfinger.fingerId = 1;
    fromMouse.tfinger.x = 0.05f;
    fromMouse.tfinger.y = 0.5f;
    input.Push(fromMouse);
    input.Update();
    EXPECT_FALSE(input.MouseButtonHeld(MouseButton::Left));
    EXPECT_EQ(input.TouchCount(), 0);

    SDL_Event click{};
    click.button.type = SDL_MOUSEBUTTONDOWN;
    click.button.which = 0;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 20;
    click.button.y = 50;
    input.Push(click);
    input.Update();
    EXPECT_TRUE(input.MouseButtonPressed(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), (Vec2{20, 150}));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.MouseInUse());
}

// The synthetic wheel moves the mouse to its point first; the back key takes a frame each way.
TEST_F(InputPhases, SyntheticWheelAndBackKey) {
    input.PushMouseWheel({30, 40}, -1);
    input.PushBackKey(true);
    input.Update();
    ExpectNear(input.MousePosition(), {30, 40});
    EXPECT_EQ(input.MouseScrollDelta(), (Vec2{0, -1}));
    EXPECT_TRUE(input.BackKeyPressed());
    input.PushBackKey(false);
    input.Update();
    EXPECT_EQ(input.MouseScrollDelta(), (Vec2{0, 0}));
    EXPECT_TRUE(input.BackKeyReleased());
    EXPECT_FALSE(input.BackKeyHeld());
}

TEST_F(InputPhases, CharacterKeysArePressedForTheFrameTheyGoDownIn) {
    input.PushKey('+', true);
    SDL_Event keypad{};
    keypad.key.type = SDL_KEYDOWN;
    keypad.key.keysym.sym = SDLK_KP_MINUS;
    input.Push(keypad);
    input.Update();
    EXPECT_TRUE(input.KeyPressed('+'));
    EXPECT_TRUE(input.KeyPressed('-'));  // the keypad's minus counts as '-'
    EXPECT_FALSE(input.KeyPressed('0'));
    EXPECT_FALSE(input.BackKeyHeld());
    input.PushKey('+', false);
    input.Update();
    EXPECT_FALSE(input.KeyPressed('+'));
    EXPECT_FALSE(input.KeyPressed('-'));
}

TEST_F(InputPhases, DroppedFilesAreListedForOneFrameInOrder) {
    input.PushDroppedFile("/tmp/cat.jpg");
    SDL_Event drop{};  // as the platform sends it: the path in SDL's memory
    drop.drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/tmp/dog.png");
    input.Push(drop);
    EXPECT_TRUE(input.DroppedFiles().empty());  // not before the frame starts
    input.Update();
    EXPECT_EQ(input.DroppedFiles(), (std::vector<std::string>{"/tmp/cat.jpg", "/tmp/dog.png"}));
    input.Update();
    EXPECT_TRUE(input.DroppedFiles().empty());
}

}  // namespace
}  // namespace eng
