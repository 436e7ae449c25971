/*
 * Plays a parsed script frame by frame, pushing input and watching the engine's clock, screen and
 * log. BeforeFrame works through the commands: Advance says whether the current one is done, has
 * failed or needs another frame, and step_ counts the frames it has used. AfterDraw must follow
 * the drawing of the same frame, since a screenshot asked for in BeforeFrame is taken there. Once
 * the state is no longer Running, both calls do nothing. Points are held with the origin
 * bottom-left and flipped when read from or shown to the script.
 */
#include "game/shell/ScriptRunner.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"

namespace nb {
namespace {

// Game-time comparisons allow for the sum of many frame times in doubles.
constexpr double kTimeEpsilon = 1e-9;

// Whole values drop their decimals, so 10 is shown as 10 and 2.5 as 2.50. snprintf cuts a huge
// value to the buffer instead of writing past it.
std::string Number(double v) {
    char buffer[32];
    if (std::floor(v) == v && std::fabs(v) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

eng::Vec2 Lerp(eng::Vec2 a, eng::Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, ScriptHost host)
    : script_(std::move(script)), host_(std::move(host)) {
    if (host_.engine) {
        eng::Engine* engine = host_.engine;
        // The frame of creation stands in for the change of a screen that was already open, which
        // this connection comes too late to hear. The slot captures this, so the runner must not
        // move in memory while connected.
        screenFrame_ = engine->clock().FrameCount();
        screenChanged_ = engine->screenChanged.Connect(
            [this, engine](const std::string&) { screenFrame_ = engine->clock().FrameCount(); });
    }
}

int ScriptRunner::CurrentLine() const {
    return index_ < script_.commands.size() ? script_.commands[index_].line : 0;
}

// Finished commands run on within the same call, so several expect-log lines in a row use no
// frame. A tap yields at steps 0 and 1; at step 2 it is done and the next command starts at once.
void ScriptRunner::BeforeFrame() {
    while (state_ == State::Running) {
        if (index_ >= script_.commands.size()) {
            state_ = State::Passed;
            return;
        }
        const ScriptCommand& c = script_.commands[index_];
        if (step_ == 0) startTime_ = Now();
        switch (Advance(c)) {
            case Progress::Fail:
                state_ = State::Failed;
                return;
            case Progress::Done:
                ++index_;
                step_ = 0;
                continue;
            case Progress::Yield:
                ++step_;
                return;
        }
    }
}

void ScriptRunner::AfterDraw() {
    if (!pendingScreenshot_ || state_ != State::Running) return;
    // exchange empties the request before the host is called, so one command gives one picture.
    // index_ still points at the screenshot command, because only BeforeFrame moves it on.
    const std::string file = *std::exchange(pendingScreenshot_, std::nullopt);
    const eng::Status written =
        host_.screenshot ? host_.screenshot(file) : eng::Error("no frame to read");
    if (!written) {
        // Fail only records the message. Its result does not go back to BeforeFrame here, so the
        // state is set by hand.
        Fail(script_.commands[index_], written.error());
        state_ = State::Failed;
    }
}

ScriptRunner::Progress ScriptRunner::Fail(const ScriptCommand& c, const std::string& reason) {
    failure_ = Script::Where(script_.file, c.line, c.name + ": " + reason);
    return Progress::Fail;
}

double ScriptRunner::Now() const {
    return host_.engine ? host_.engine->clock().Time() : 0.0;
}

// On a screen 960 high, script y 100 becomes 860. ScriptPoint turns it back, so messages show
// coordinates as the script writes them.
eng::Vec2 ScriptRunner::FromScript(double x, double y) const {
    return {static_cast<float>(x),
            static_cast<float>(host_.input->ScreenHeight()) - static_cast<float>(y)};
}

std::string ScriptRunner::ScriptPoint(eng::Vec2 screen) const {
    const double y = static_cast<double>(host_.input->ScreenHeight()) - screen.y;
    return "(" + Number(screen.x) + ", " + Number(y) + ")";
}

// The far edges count as inside: script y 0 becomes the full screen height, and a strict test
// would refuse it.
bool ScriptRunner::OnScreen(eng::Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(host_.input->ScreenWidth()) &&
           p.y <= static_cast<float>(host_.input->ScreenHeight());
}

ScriptRunner::Progress ScriptRunner::Advance(const ScriptCommand& c) {
    switch (c.kind) {
        case CommandKind::WaitFrames:
            return step_ < static_cast<int>(c.numbers[0]) ? Progress::Yield : Progress::Done;

        case CommandKind::Wait:
            // Ten frame times of 0.1 add up to slightly less than 1 in doubles, so without the
            // margin "wait 1" could take an eleventh frame.
            return Now() + kTimeEpsilon >= startTime_ + c.numbers[0] ? Progress::Done
                                                                     : Progress::Yield;

        case CommandKind::Tap:
            if (step_ == 0) {
                tapPoint_ = FromScript(c.numbers[0], c.numbers[1]);
                if (!OnScreen(tapPoint_))
                    return Fail(c, ScriptPoint(tapPoint_) + " is outside the " +
                                       std::to_string(host_.input->ScreenWidth()) + "x" +
                                       std::to_string(host_.input->ScreenHeight()) + " screen");
            }
            return Tap(c, tapPoint_);

        case CommandKind::Drag:
            return Drag(c);
        case CommandKind::Pinch:
            return Pinch(c);
        case CommandKind::Wheel:
            return Wheel(c);

        case CommandKind::Key:
            // Down and up go out in separate frames, so the key is held for one frame. The parser
            // lets through "back" or a single character, so text[0] is the whole key.
            if (step_ == 0 || step_ == 1) {
                const bool down = step_ == 0;
                if (c.text == "back")
                    host_.input->PushBackKey(down);
                else
                    host_.input->PushKey(c.text[0], down);
                return Progress::Yield;
            }
            return Progress::Done;

        case CommandKind::TapObject:
            if (step_ == 0) {
                if (!host_.locate) return Fail(c, "objects cannot be located in this program");
                const eng::Result<eng::Vec2> found = host_.locate(c.text);
                if (!found) return Fail(c, found.error());
                tapPoint_ = *found;
                if (!OnScreen(tapPoint_))
                    return Fail(c, "the centre of '" + c.text + "' " + ScriptPoint(tapPoint_) +
                                       " is off the screen");
            }
            return Tap(c, tapPoint_);

        case CommandKind::TapRegion:
            return RunExtra(c, "tap-region");
        case CommandKind::Extra:
            return RunExtra(c, c.name);

        case CommandKind::WaitScene: {
            const std::string& active = host_.engine->ActiveScreenName();
            // The frame count must have passed the one at which the screen changed, so a screen
            // opened just now does not count yet. Success is tested before the time limit, so a
            // screen that is ready exactly at the limit still passes.
            if (active == c.text && host_.engine->clock().FrameCount() > screenFrame_)
                return Progress::Done;
            if (Now() + kTimeEpsilon >= startTime_ + c.numbers[0])
                return Fail(c, "screen '" + c.text + "' is not active after " +
                                   Number(c.numbers[0]) + " s (the open screen is '" + active +
                                   "')");
            return Progress::Yield;
        }

        case CommandKind::Screenshot:
            // The yield lets AfterDraw take the picture of this frame. A failure there ends the
            // run, so the next call can simply report the command done.
            if (step_ == 0) {
                pendingScreenshot_ = c.text;
                return Progress::Yield;
            }
            return Progress::Done;

        case CommandKind::ExpectLog:
            if (host_.log && host_.log->Contains(c.text)) return Progress::Done;
            return Fail(c, "no log line contains '" + c.text + "'");

        case CommandKind::WaitLog:
            if (host_.log && host_.log->Contains(c.text)) return Progress::Done;
            if (Now() + kTimeEpsilon >= startTime_ + kDefaultLogWait)
                return Fail(c, "no log line contains '" + c.text + "' after " +
                                   Number(kDefaultLogWait) + " s");
            return Progress::Yield;

        case CommandKind::Quit:
            // Yield makes BeforeFrame return; with the state already Passed, commands after quit
            // are not reached.
            state_ = State::Passed;
            return Progress::Yield;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Tap(const ScriptCommand&, eng::Vec2 at) {
    if (step_ == 0) {
        host_.input->PushFingerDown(kFirstFinger, at);
        return Progress::Yield;
    }
    if (step_ == 1) {
        host_.input->PushFingerUp(kFirstFinger, at);
        return Progress::Yield;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Drag(const ScriptCommand& c) {
    const eng::Vec2 from = FromScript(c.numbers[0], c.numbers[1]);
    const eng::Vec2 to = FromScript(c.numbers[2], c.numbers[3]);
    const int frames = static_cast<int>(c.numbers[4]);
    if (step_ == 0) {
        // Checking the two ends is enough, as the points between them lie on a straight line
        // inside the rectangle.
        for (eng::Vec2 p : {from, to})
            if (!OnScreen(p)) return Fail(c, ScriptPoint(p) + " is outside the screen");
        host_.input->PushFingerDown(kFirstFinger, from);
        return Progress::Yield;
    }
    // A drag from x 100 to 200 in 2 frames goes down at 100, moves to 150 and then 200, and is
    // released in a fourth frame. The parser's minimum of 1 keeps the divisor from being zero.
    if (step_ <= frames) {
        const auto at = [&](int s) { return Lerp(from, to, static_cast<float>(s) / frames); };
        host_.input->PushFingerMove(kFirstFinger, at(step_), at(step_ - 1));
        return Progress::Yield;
    }
    if (step_ == frames + 1) {
        host_.input->PushFingerUp(kFirstFinger, to);
        return Progress::Yield;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Pinch(const ScriptCommand& c) {
    const eng::Vec2 centre = FromScript(c.numbers[0], c.numbers[1]);
    const float fromDistance = static_cast<float>(c.numbers[2]);
    const float toDistance = static_cast<float>(c.numbers[3]);
    const int frames = static_cast<int>(c.numbers[4]);
    // The two fingers lie on a horizontal line through the centre.
    const auto fingers = [&](int s) {
        // "pinch 270 480 100 200 2" puts the fingers at x 220 and 320, then 195 and 345, then 170
        // and 370.
        const float d = Lerp(eng::Vec2{fromDistance, 0}, eng::Vec2{toDistance, 0},
                             static_cast<float>(std::min(s, frames)) / frames)
                            .x;
        return std::pair{centre - eng::Vec2{d / 2, 0}, centre + eng::Vec2{d / 2, 0}};
    };
    if (step_ == 0) {
        // The distance changes steadily from first to last, so the widest spread is at one of
        // these two ends.
        for (int s : {0, frames}) {
            const auto [a, b] = fingers(s);
            for (eng::Vec2 p : {a, b})
                if (!OnScreen(p))
                    return Fail(c, "a finger at " + ScriptPoint(p) + " would leave the screen");
        }
        const auto [a, b] = fingers(0);
        host_.input->PushFingerDown(kFirstFinger, a);
        host_.input->PushFingerDown(kSecondFinger, b);
        return Progress::Yield;
    }
    if (step_ <= frames) {
        const auto [a, b] = fingers(step_);
        const auto [a0, b0] = fingers(step_ - 1);
        host_.input->PushFingerMove(kFirstFinger, a, a0);
        host_.input->PushFingerMove(kSecondFinger, b, b0);
        return Progress::Yield;
    }
    if (step_ == frames + 1) {
        const auto [a, b] = fingers(frames);
        host_.input->PushFingerUp(kFirstFinger, a);
        host_.input->PushFingerUp(kSecondFinger, b);
        return Progress::Yield;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::Wheel(const ScriptCommand& c) {
    const eng::Vec2 at = FromScript(c.numbers[0], c.numbers[1]);
    const int steps = static_cast<int>(c.numbers[2]);
    if (step_ == 0 && !OnScreen(at)) return Fail(c, ScriptPoint(at) + " is outside the screen");
    // In 64 bits: the magnitude of the lowest int does not fit in an int.
    if (step_ < std::abs(static_cast<std::int64_t>(steps))) {
        // A count of -3 sends -1 in three successive frames; step_ has then reached 3, which ends
        // the command.
        host_.input->PushMouseWheel(at, steps > 0 ? 1 : -1);
        return Progress::Yield;
    }
    return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::RunExtra(const ScriptCommand& c,
                                              const std::string& handlerName) {
    // The handler runs once, at step 0, as it may have effects of its own. Later steps only finish
    // the tap at the stored point, so the command may be unregistered in between.
    if (step_ == 0) {
        const ScriptCommands::Handler* handler =
            host_.commands ? host_.commands->Find(handlerName) : nullptr;
        if (!handler) {
            if (c.kind == CommandKind::TapRegion)
                return Fail(c, "needs the colouring screen, which is not available");
            return Fail(c, "the command is not available any more");
        }
        const CommandOutcome outcome = (*handler)(c.words);
        if (!outcome) return Fail(c, outcome.error());
        if (!*outcome) return Progress::Done;
        // A handler's point already has its origin at the bottom-left, so it does not go through
        // FromScript.
        tapPoint_ = **outcome;
        if (!OnScreen(tapPoint_)) return Fail(c, ScriptPoint(tapPoint_) + " is off the screen");
    }
    return Tap(c, tapPoint_);
}

}  // namespace nb
