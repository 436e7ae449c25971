// The game's own work in a frame of a two-finger pinch on the colouring screen, on the
// biggest picture of assets/ (by vertex count): the input, the pointer events, the updates
// (the camera controller's pinch and the bounds step, which hands the new size to the
// number labels), the layout and the rebuild of the dirty graphics -- everything of a frame
// before it is drawn. The screen is the game's own, headless at 540 x 960; the fingers move
// apart and together so that every frame changes the size.
//
//   build/default/bench/bench_camera_pinch

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BiggestAsset.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/library/AppContext.h"
#include "game/screens/ColoringScreen.h"
#include "picture/LoadWorker.h"

namespace {

using Clock = std::chrono::steady_clock;

// The colouring screen as the game runs it, headless.
struct Screen {
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    Screen() {
        services = eng::Services::ForTests(std::filesystem::path(NB_SOURCE_DIR) / "assets",
                                           std::filesystem::temp_directory_path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(kWidth, kHeight).value();
        input.SetScreenSize(kWidth, kHeight);
        inputHook = engine.AddFrameHook(eng::FramePhase::Input, [this] {
            frameStart = Clock::now();
            input.Update();
        });
        drawHook = engine.AddFrameHook(eng::FramePhase::Draw,
                                       [this] { gameWork = Clock::now() - frameStart; });
        engine.RegisterSystem<eng::Input>(&input);
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get(), &input);
        if (!screen.LoadFonts().ok()) std::fprintf(stderr, "fonts missing\n");
        engine.RegisterScreen(std::string(nb::ColoringScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
    }

    bool Open(const std::string& path) {
        app.choice = {};
        app.choice.path = path;
        if (!engine.LoadScreen(std::string(nb::ColoringScreen::kName))) return false;
        for (int i = 0; i < 600 && !Opened(); ++i) engine.Step();
        engine.StepFrames(30);
        return Opened();
    }
    // The colouring screen is up with its picture.
    bool Opened() const {
        const nb::ColoringController* test = engine.FindObjectOfType<nb::ColoringController>();
        return test && test->shapesData;
    }

    std::unique_ptr<eng::Services> services;
    nb::AppContext app;  // outlives the engine's objects, which point into it
    eng::Input input;
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Connection inputHook;
    eng::Connection drawHook;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    eng::FontLibrary fonts;
    nb::ColoringScreen screen{fonts};
    Clock::time_point frameStart;
    Clock::duration gameWork{};
};

void BM_PinchFrameBiggestAsset(benchmark::State& state) {
    static const std::string path = nb::bench::BiggestAsset().path;
    Screen s;
    if (path.empty() || !s.Open(path)) {
        state.SkipWithError("no picture");
        return;
    }
    const eng::Vec2 centre{270, 480};
    auto fingers = [&](int k) {
        // Between 120 and 360 pixels apart: sizes from 6 down to 2 and back.
        const float d = 240 + 120 * std::sin(static_cast<float>(k) * 0.15f);
        return std::pair{centre - eng::Vec2{d / 2, 0}, centre + eng::Vec2{d / 2, 0}};
    };
    int k = 0;
    auto [a, b] = fingers(k);
    s.input.PushFingerDown(1, a);
    s.input.PushFingerDown(2, b);
    s.engine.Step();
    double worst = 0;
    for (auto _ : state) {
        ++k;
        const auto [na, nb] = fingers(k);
        s.input.PushFingerMove(1, na, a);
        s.input.PushFingerMove(2, nb, b);
        a = na;
        b = nb;
        s.engine.Step();
        const double seconds = std::chrono::duration<double>(s.gameWork).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    std::printf("pinch frame on %s: game work up to %.3f ms (worst frame)\n", path.c_str(),
                worst * 1000);
}

}  // namespace

BENCHMARK(BM_PinchFrameBiggestAsset)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
