// A tweener tied to an engine advances by the frame time in the tween phase.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {

TEST(TweenSystem, AdvancesWithTheEngineFramesAndUnregisters) {
    Engine engine;  // fixed 1/60 s frames
    float value = 0;
    Lifetime life;
    {
        TweenSystem tweens(engine);
        ASSERT_EQ(TweenSystem::Of(engine), &tweens.tweener());
        tweens.tweener()
            .To(
                life.Watch(), &value, "value", [&] { return value; }, [&](float v) { value = v; },
                1.0f, 0.5f)
            .SetEase(Ease::Linear);
        engine.StepFrames(15);
        EXPECT_NEAR(value, 0.5f, 1e-4);
        engine.StepFrames(15);
        EXPECT_EQ(value, 1.0f);
    }
    EXPECT_EQ(TweenSystem::Of(engine), nullptr);
    engine.Step();  // the hook went with the system
}

}  // namespace
}  // namespace eng
