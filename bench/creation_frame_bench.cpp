// The library screen with the creation sheet open, stepped frame by frame at 540 x 960 on the
// headless renderer, paced at 60 frames a second as a phone's display paces the game:
//   BM_LibraryIdle    the library alone (the sheet closed again), for the drawing's share
//   BM_SheetIdle      the sheet showing a read photo, nothing running
//   BM_SheetCreating  while a real creation turns a 4000 x 3000 photo-like JPEG into a
//                     picture at Medium (read and brought down as the game does, compiled
//                     on the worker, stored), until its result arrives
// Arguments: the creation's compile threads (0: the game's default, every usable core but
// one) and the cores the whole process may run on (0: all; 2 stands for a two-core phone).
//
// Counters per frame, in milliseconds: update_* (the frame without its drawing: input,
// updates, tweens, layout, mesh rebuilds) and frame_* (the whole frame, drawing and present
// included), each as median, p99 and max; *_per_20ms is that figure over 20 ms (under 1: the
// frame is in time); gap_max_ms is the longest time from one frame's start to the next
// (1/60 s when none starts late). compile_s is the creation's wall time, from Create to its
// result.
//
//   build/default/bench/bench_creation_frame

#include <benchmark/benchmark.h>
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/PhotoSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/create/CreationController.h"
#include "game/create/PictureMaker.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/PictureCatalogue.h"
#include "game/screens/ColoringScreen.h"
#include "game/screens/LibraryScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kBudgetMs = 20.0;
constexpr int kIdleFrames = 240;

const char* const kCatalogue = R"({"CategoriesList": [
  {"CategoryName": "Animals", "coloringImage": [{"FilePath": "cat"}, {"FilePath": "fox"},
   {"FilePath": "fish"}, {"FilePath": "turtle"}, {"FilePath": "butterfly"}]}]})";

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The photo, written once per run as the JPEG a player would choose.
const std::string& PhotoFile() {
    static const std::string path = [] {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("nb-creation-frame-" + std::to_string(::getpid()) + ".jpg");
        auto jpeg = eng::EncodeJpeg(nb::bench::PhotoLike(4000, 3000), 90);
        if (!jpeg || !eng::WriteFileAtomic(file.string(), *jpeg)) return std::string();
        return file.string();
    }();
    return path;
}

// Restricts the process to its first `cores` allowed CPUs (0: leaves it as it is); the
// previous set comes back when it goes.
class CoreLimit {
  public:
    explicit CoreLimit(int cores) {
        sched_getaffinity(0, sizeof saved_, &saved_);
        if (cores <= 0) return;
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
            if (!CPU_ISSET(cpu, &saved_)) continue;
            CPU_SET(cpu, &set);
            ++taken;
        }
        limited_ = sched_setaffinity(0, sizeof set, &set) == 0;
    }
    ~CoreLimit() {
        if (limited_) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    CoreLimit(const CoreLimit&) = delete;
    CoreLimit& operator=(const CoreLimit&) = delete;

  private:
    cpu_set_t saved_{};
    bool limited_ = false;
};

// The library screen as the game runs it headless, with the drawing timed apart.
struct World {
    World() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nb-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir = pattern;
        services = eng::Services::ForTests(std::filesystem::path(NB_SOURCE_DIR) / "assets", dir);
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(540, 960).value();
        input.SetScreenSize(540, 960);
        inputHook = engine.AddFrameHook(eng::FramePhase::Input, [this] { input.Update(); });
        engine.RegisterSystem<eng::Input>(&input);
        tweens = std::make_unique<eng::TweenSystem>(engine);
        // Hooks of a phase run in the order they were added: these two bracket the
        // interface's drawing.
        drawStart =
            engine.AddFrameHook(eng::FramePhase::Draw, [this] { drawBegan = Clock::now(); });
        ui = std::make_unique<eng::UISystem>(engine, renderer.get(), &input);
        drawEnd = engine.AddFrameHook(eng::FramePhase::Draw, [this] { drawEnded = Clock::now(); });
        (void)screen.LoadFonts();
        engine.RegisterScreen(std::string(nb::LibraryScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
        // The new picture's screen only needs to exist: its frames are not measured.
        engine.RegisterScreen(std::string(nb::ColoringScreen::kName), [](eng::GameObject&) {});
        auto& images = engine.CreateObject("Catalogue").AddComponent<nb::PictureCatalogue>();
        (void)images.Parse(kCatalogue);
        app.catalogue = images;
        engine.LoadScreen(std::string(nb::LibraryScreen::kName));
        engine.StepFrames(40);
    }
    ~World() {
        ui.reset();
        tweens.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // One frame as the game's loop runs it, paced to the display; its times are kept.
    void Frame() {
        std::this_thread::sleep_until(next);
        next = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(kFrameSeconds));
        drawBegan = drawEnded = {};
        const auto start = Clock::now();
        if (lastStart != Clock::time_point{}) intervals.push_back(Ms(start - lastStart));
        lastStart = start;
        engine.Step();
        renderer->Present();
        const auto end = Clock::now();
        const Clock::duration drawing =
            drawEnded > drawBegan ? drawEnded - drawBegan : Clock::duration::zero();
        frames.push_back(Ms(end - start));
        updates.push_back(Ms(end - start - drawing));
    }

    // The library's creation sheet, or none once the library has gone.
    nb::CreationController* Sheet() const {
        return engine.FindObjectOfType<nb::CreationController>();
    }
    // The sheet open on the photo, read: true once it is ready.
    bool OpenSheet() {
        nb::CreationController* sheet = Sheet();
        if (!sheet || PhotoFile().empty()) return false;
        sheet->Open(PhotoFile());
        while (sheet->state() == nb::CreationController::State::Reading) Frame();
        frames.clear();
        updates.clear();
        intervals.clear();
        return sheet->state() == nb::CreationController::State::Ready;
    }

    std::filesystem::path dir;
    std::unique_ptr<eng::Services> services;
    nb::AppContext app;  // outlives the engine's objects, which point into it
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Input input;
    eng::Connection inputHook, drawStart, drawEnd;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    eng::FontLibrary fonts;
    nb::LibraryScreen screen{fonts};

    Clock::time_point drawBegan, drawEnded, lastStart, next = Clock::now();
    std::vector<double> frames, updates, intervals;
};

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void Report(benchmark::State& state, const World& world) {
    for (const auto& [name, values] :
         {std::pair{"update", &world.updates}, std::pair{"frame", &world.frames}}) {
        const std::string n = name;
        const double median = Quantile(*values, 0.5), p99 = Quantile(*values, 0.99);
        const double max = Quantile(*values, 1.0);
        state.counters[n + "_median_ms"] = median;
        state.counters[n + "_p99_ms"] = p99;
        state.counters[n + "_max_ms"] = max;
        state.counters[n + "_p99_per_20ms"] = p99 / kBudgetMs;
        state.counters[n + "_max_per_20ms"] = max / kBudgetMs;
    }
    // A frame that starts late (the main thread kept off its core) shows in the gap between
    // frame starts, which is 1/60 s when every frame is in time.
    state.counters["gap_max_ms"] = Quantile(world.intervals, 1.0);
    state.counters["frames"] = static_cast<double>(world.frames.size());
}

void IdleFrames(benchmark::State& state, bool sheetShown) {
    const CoreLimit limit(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world;
        if (!world.OpenSheet()) {
            state.SkipWithError("the sheet did not open on the photo");
            return;
        }
        if (!sheetShown) world.Sheet()->Close();
        for (int i = 0; i < kIdleFrames; ++i) world.Frame();
        Report(state, world);
    }
}

void BM_LibraryIdle(benchmark::State& state) {
    IdleFrames(state, false);
}
BENCHMARK(BM_LibraryIdle)
    ->Args({0, 0})
    ->ArgNames({"threads", "cores"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_SheetIdle(benchmark::State& state) {
    IdleFrames(state, true);
}
BENCHMARK(BM_SheetIdle)
    ->Args({0, 0})
    ->Args({0, 2})
    ->ArgNames({"threads", "cores"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_SheetCreating(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    const CoreLimit limit(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        World world;
        if (!world.OpenSheet()) {
            state.SkipWithError("the sheet did not open on the photo");
            return;
        }
        nb::CreationController& sheet = *world.Sheet();
        sheet.makeMaker = [threads, &world,
                           library = sheet.library]() -> std::unique_ptr<nb::PictureMaker> {
            return nb::MakerOnWorker(library->OwnStore(), *world.services->jobs, threads);
        };
        sheet.SetDetail(nb::PictureDetail::Medium);
        const auto started = Clock::now();
        sheet.Create();
        if (sheet.state() != nb::CreationController::State::Creating) {
            state.SkipWithError("the creation did not start");
            return;
        }
        // The frame that takes the result opens the colouring screen: it is not one of the
        // frames while the creation runs.
        while (world.Sheet() == &sheet && sheet.state() == nb::CreationController::State::Creating)
            world.Frame();
        const double compile = std::chrono::duration<double>(Clock::now() - started).count();
        if (world.frames.size() > 1) {
            world.frames.pop_back();
            world.updates.pop_back();
        }
        if (!world.intervals.empty()) world.intervals.pop_back();
        Report(state, world);
        state.counters["compile_s"] = compile;
    }
}
BENCHMARK(BM_SheetCreating)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 2})
    ->Args({1, 2})
    ->ArgNames({"threads", "cores"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
