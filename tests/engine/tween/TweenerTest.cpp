#include "engine/tween/Tweener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"

namespace eng {
namespace {

// An object with two float properties whose reads and writes are recorded, tagged with the
// name of the tween that made them, in one event list shared by the test.
struct Target {
    Lifetime life;
    float value = 0;
    float other = 0;
    int reads = 0;
};

class TweenerTest : public ::testing::Test {
  protected:
    // Tweens target.value ("value") or target.other ("other") to `end`; every write and the
    // completion are recorded as "<tag>=<value>" and "<tag> done".
    TweenHandle Start(const std::string& tag, Target& t, float end, float duration,
                      const std::string& property = "value") {
        float* field = property == "value" ? &t.value : &t.other;
        return tweener
            .To<float>(
                t.life.Watch(), &t, property,
                [&t, field] {
                    ++t.reads;
                    return *field;
                },
                [this, tag, field](float v) {
                    *field = v;
                    events.push_back(tag + "=" + Format(v));
                },
                end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, tag] { events.push_back(tag + " done"); });
    }

    static std::string Format(float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
        return buffer;
    }

    // The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    using Events = std::vector<std::string>;
    Tweener tweener;
    Target a, b;
    Events events;
};

TEST_F(TweenerTest, DefaultEaseIsOutQuadAndTheLastWriteIsTheEndValue) {
    a.value = 2;
    int completions = 0;
    TweenHandle h = tweener.To<float>(
        a.life.Watch(), &a, "value", [this] { return a.value; }, [this](float v) { a.value = v; },
        10.0f, 1.0f);
    h.OnComplete([&] { ++completions; });

    tweener.Update(0.5f);
    EXPECT_FLOAT_EQ(a.value, 2 + 8 * 0.75f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completions, 0);

    tweener.Update(0.5f);
    EXPECT_EQ(a.value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweener.Count(), 0u);

    a.value = 3;
    tweener.Update(0.5f);
    EXPECT_EQ(a.value, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenerTest, DelayHoldsTheTweenAndTheStartIsReadWhenItBegins) {
    Start("A", a, 8, 1).SetDelay(1);
    tweener.Update(0.5f);
    EXPECT_EQ(a.reads, 0);
    EXPECT_TRUE(Take().empty());

    a.value = 4;            // changed while the tween waits
    tweener.Update(0.75f);  // begins at 1.0; the 0.25 s past the delay count as played
    EXPECT_EQ(a.reads, 1);
    EXPECT_EQ(Take(), Events{"A=5"});
    tweener.Update(0.75f);
    EXPECT_EQ(Take(), (Events{"A=8", "A done"}));
}

TEST_F(TweenerTest, ZeroDurationAndLongFramesEndExactlyOnTheEndValue) {
    struct Case {
        const char* name;
        float duration, delay;
        Ease ease;
        std::vector<float> frames;
        Events expected;
    };
    const Case cases[] = {
        {"zero duration, first update", 0, 0, Ease::Linear, {0.0f}, {"A=7", "A done"}},
        {"zero duration after delay", 0, 0.5f, Ease::Linear, {0.25f, 0.25f}, {"A=7", "A done"}},
        {"frame longer than tween", 0.3f, 0, Ease::OutBack, {100.0f}, {"A=7", "A done"}},
        {"frame past delay and end", 0.3f, 2, Ease::InBack, {0.5f, 100.0f}, {"A=7", "A done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target t;
        t.value = 1;
        Start("A", t, 7, c.duration).SetDelay(c.delay).SetEase(c.ease);
        for (float dt : c.frames) tweener.Update(dt);
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(tweener.Count(), 0u);
    }
}

TEST_F(TweenerTest, CompletionRunsAfterTheFinalWriteInCreationOrder) {
    Start("A", a, 1, 0.5f).OnComplete([this] { events.push_back("A done at " + Format(a.value)); });
    Start("B", b, 2, 0.5f);
    Start("C", a, 3, 0.25f, "other");
    tweener.Update(0.25f);
    EXPECT_EQ(Take(), (Events{"A=0.5", "B=1", "C=3", "C done"}));
    tweener.Update(0.25f);
    EXPECT_EQ(Take(), (Events{"A=1", "A done at 1", "B=2", "B done"}));
}

TEST_F(TweenerTest, LaterTweenPrevailsAndTheSupersededOneStillCompletes) {
    a.value = 0;
    TweenHandle first = Start("A", a, 100, 1);
    tweener.Update(0.5f);
    EXPECT_EQ(Take(), Events{"A=50"});

    Start("B", a, 0, 1);
    tweener.Update(0.25f);  // B starts from A's value; A no longer writes
    EXPECT_EQ(Take(), Events{"B=37.5"});
    EXPECT_TRUE(first.IsActive());  // waits to run its completion
    tweener.Update(0.25f);          // A's own time ends: its completion runs, without a write
    EXPECT_EQ(Take(), (Events{"A done", "B=25"}));
    EXPECT_FALSE(first.IsActive());
    tweener.Update(0.5f);
    EXPECT_EQ(Take(), (Events{"B=0", "B done"}));
}

TEST_F(TweenerTest, DelayedTweenPrevailsOnlyFromWhenItBegins) {
    Start("A", a, 100, 1);
    Start("B", a, 0, 1).SetDelay(0.5f);
    tweener.Update(0.25f);
    EXPECT_EQ(Take(), Events{"A=25"});
    tweener.Update(0.25f);  // B begins from the value A wrote last; A writes no more
    EXPECT_EQ(Take(), Events{"B=25"});
    tweener.Update(0.25f);
    EXPECT_EQ(Take(), Events{"B=18.75"});
    tweener.Update(0.25f);
    EXPECT_EQ(Take(), (Events{"A done", "B=12.5"}));
}

TEST_F(TweenerTest, OnlyTheSamePropertyOfTheSameObjectIsSuperseded) {
    Start("A", a, 4, 1);
    Start("other", a, 4, 1, "other");
    Start("B", b, 4, 1);
    Start("A2", a, 8, 1);  // same object and property as A; begins with it and prevails
    tweener.Update(0.5f);
    EXPECT_EQ(Take(), (Events{"other=2", "B=2", "A2=4"}));
}

TEST_F(TweenerTest, TweenOfADeadTargetIsDroppedWithoutTouchingIt) {
    enum class DiesWhile { Waiting, Playing, Superseded };
    for (DiesWhile phase : {DiesWhile::Waiting, DiesWhile::Playing, DiesWhile::Superseded}) {
        SCOPED_TRACE(static_cast<int>(phase));
        auto t = std::make_unique<Target>();
        TweenHandle h = Start("A", *t, 10, 1).SetDelay(phase == DiesWhile::Waiting ? 1 : 0);
        if (phase == DiesWhile::Superseded) Start("B", *t, 0, 0.25f);
        tweener.Update(0.5f);
        Take();
        const int reads = t->reads;
        t.reset();  // the Lifetime ends with the object
        tweener.Update(0.5f);
        tweener.Update(1);
        EXPECT_TRUE(Take().empty());
        EXPECT_EQ(reads, static_cast<int>(phase));  // start values read before it died
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(tweener.Count(), 0u);
    }

    // Dying in the middle of an update, in the completion action of an earlier tween.
    auto t = std::make_unique<Target>();
    Start("C", b, 1, 0.5f).OnComplete([&] { t.reset(); });
    Start("A", *t, 10, 1);
    tweener.Update(0.5f);
    EXPECT_EQ(Take(), Events{"C=1"});
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(TweenerTest, CompletionMayStartAndKillTweensMidUpdate) {
    TweenHandle chained;
    Start("A", a, 10, 0.5f).OnComplete([&] {
        events.push_back("A done");
        // Same property as the tween that just ended; and a kill of a later tween that
        // ends in this very update.
        chained = Start("A2", a, 20, 0.5f);
        chained.OnComplete([&] {
            events.push_back("A2 done");
            Start("A3", a, 30, 0.5f);
        });
        tweener.KillAll(&b);
    });
    Start("B", b, 5, 0.5f);

    tweener.Update(0.5f);
    EXPECT_EQ(Take(), (Events{"A=10", "A done"}));
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(b.value, 0.0f);

    tweener.Update(0.25f);  // the chained tween advances from the next update on
    EXPECT_EQ(Take(), Events{"A2=15"});
    tweener.Update(0.25f);
    tweener.Update(0.5f);
    EXPECT_EQ(Take(), (Events{"A2=20", "A2 done", "A3=30", "A3 done"}));
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(TweenerTest, KillStopsWithoutAFinalWriteOrCompletion) {
    enum class How { Handle, Property, Object };
    struct Case {
        How how;
        Events survivors;
    };
    const Case cases[] = {
        {How::Handle, {"other=4", "B=4", "late=2"}},  // late begins from where A stopped
        {How::Property, {"other=4", "B=4"}},
        {How::Object, {"B=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        Target x, y;
        TweenHandle h = Start("A", x, 8, 1);
        Start("other", x, 8, 1, "other");
        Start("B", y, 8, 1);
        Start("late", x, 8, 1).SetDelay(0.5f);  // same property as A, not begun yet
        tweener.Update(0.25f);
        Take();
        if (c.how == How::Handle) h.Kill();
        if (c.how == How::Property) tweener.Kill(&x, "value");
        if (c.how == How::Object) tweener.KillAll(&x);
        EXPECT_FALSE(h.IsActive());
        tweener.Update(0.25f);
        EXPECT_EQ(Take(), c.survivors);
        tweener.Update(10);
        for (const std::string& e : Take()) EXPECT_FALSE(e.starts_with("A")) << e;
    }
}

TEST_F(TweenerTest, SnappingRoundsValuesInFlightButEndsOnTheEndValue) {
    Vec2 pos;
    std::vector<Vec2> writes;
    tweener
        .To<Vec2>(
            a.life.Watch(), &a, "anchoredPosition", [&] { return pos; },
            [&](Vec2 v) {
                pos = v;
                writes.push_back(v);
            },
            Vec2{10.4f, -3}, 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    for (float dt : {0.25f, 0.5f, 0.25f}) tweener.Update(dt);
    EXPECT_EQ(writes, (std::vector<Vec2>{{3, -1}, {8, -2}, {10.4f, -3}}));
}

TEST_F(TweenerTest, EveryComponentOfVectorsAndColoursIsBlended) {
    Vec3 v{0, 0, 0};
    Color c{0, 0.2f, 0.4f, 1};
    tweener
        .To<Vec3>(
            a.life.Watch(), &a, "localScale", [&] { return v; }, [&](Vec3 x) { v = x; },
            Vec3{2, 4, -6}, 1)
        .SetEase(Ease::Linear);
    tweener
        .To<Color>(
            a.life.Watch(), &a, "color", [&] { return c; }, [&](Color x) { c = x; },
            Color{1, 0.6f, 0, 0}, 1)
        .SetEase(Ease::Linear);
    tweener.Update(0.5f);
    EXPECT_EQ(v, (Vec3{1, 2, -3}));
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(TweenerTest, MisuseIsReportedAndHarmless) {
    MemoryLog log;
    TweenHandle none = tweener.To<float>(
        a.life.Watch(), &a, "value", nullptr, [](float) {}, 1.0f, 1);
    EXPECT_FALSE(none.IsActive());
    none.SetDelay(1).SetEase(Ease::Flash).OnComplete([] {}).Kill();  // does nothing
    EXPECT_EQ(log.Count("[Tweener]"), 1);
    EXPECT_EQ(tweener.Count(), 0u);

    // A negative duration counts as zero; Update from a callback and a late delay are ignored.
    TweenHandle h = Start("A", a, 5, -1);
    h.OnComplete([&] {
        events.push_back("A done");
        tweener.Update(100);
    });
    TweenHandle slow = Start("B", b, 4, 1);
    tweener.Update(0.5f);
    slow.SetDelay(10);
    tweener.Update(0.5f);
    EXPECT_EQ(Take(), (Events{"A=5", "A done", "B=2", "B=4", "B done"}));
    EXPECT_EQ(log.Count("[Tweener]"), 4);
}

}  // namespace
}  // namespace eng
