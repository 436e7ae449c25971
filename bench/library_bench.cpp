// The library screen with a generated catalogue:
//   BM_LibraryStart   200 pictures and 50 artwork files (768 x 1024 JPEGs): from loading the
//                     screen to its first frame drawn (540 x 960, software), artwork decode
//                     included; the process's peak memory afterwards as peak_MB
//   BM_LibraryScroll  one page of 500 pictures scrolled a step per frame: the frame's work
//                     without drawing (lists, tiles, thumbnails, layout), with the number of
//                     item objects the pool ever made as live_items
//
//   build/default/bench/bench_library

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"
#include "game/library/PictureCatalogue.h"
#include "game/screens/LibraryScreen.h"
#include "game/storage/ArtworkFiles.h"

namespace {

const char* const kAnimals[] = {"cat", "fox", "fish", "turtle", "butterfly", "penguin", "snail"};

// A catalogue of categories x perCategory pictures of the pack's animals.
std::string Catalogue(int categories, int perCategory) {
    std::string json = R"({"CategoriesList": [)";
    for (int c = 0; c < categories; ++c) {
        json += std::string(c ? "," : "") + R"({"CategoryName": "Animals", "coloringImage": [)";
        for (int i = 0; i < perCategory; ++i)
            json += std::string(i ? "," : "") + R"({"FilePath": ")" + kAnimals[i % 7] + "\"}";
        json += "]}";
    }
    return json + "]}";
}

struct World {
    explicit World(const std::string& catalogue, int artworks) {
        std::string pattern = (std::filesystem::temp_directory_path() / "nb-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) dir = pattern;
        services = eng::Services::ForTests(std::filesystem::path(NB_SOURCE_DIR) / "assets", dir);
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(540, 960).value();
        input.SetScreenSize(540, 960);
        engine.RegisterSystem<eng::Input>(&input);
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get(), &input);
        (void)screen.LoadFonts();
        engine.RegisterScreen("Main", [this](eng::GameObject& root) { screen.Build(root, app); });
        auto& images = engine.CreateObject("Catalogue").AddComponent<nb::PictureCatalogue>();
        (void)images.Parse(catalogue);
        app.catalogue = images;
        const nb::ArtworkFiles files(services->dataFolder->Path());
        (void)files.EnsureFolder();
        const eng::Image artwork(768, 1024, {230, 180, 120, 255});
        for (int k = 0; k < artworks; ++k) (void)files.WriteUnfinished(k / 50, k % 50, artwork);
    }
    ~World() {
        ui.reset();
        tweens.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
    std::unique_ptr<eng::Services> services;
    nb::AppContext app;  // outlives the engine's objects, which point into it
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    eng::Input input;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    eng::FontLibrary fonts;
    nb::LibraryScreen screen{fonts};
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_LibraryStart(benchmark::State& state) {
    const std::string catalogue = Catalogue(4, 50);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>(catalogue, 50);
        state.ResumeTiming();
        world->engine.LoadScreen("Main");
        while (!world->engine.FindObjectOfType<nb::LibraryController>()) world->engine.Step();
        world->engine.Step();  // the first frame with the library drawn
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LibraryStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LibraryScroll(benchmark::State& state) {
    World world(Catalogue(1, 500), 0);
    world.engine.LoadScreen("Main");
    world.engine.StepFrames(40);
    nb::LibraryController& manager = *world.engine.FindObjectOfType<nb::LibraryController>();
    world.ui->SetRenderer(nullptr);  // the game's work only
    eng::RectTransform& content = *manager.pagesScroll->Content();
    const float end = content.Size().y - manager.pagesScroll->Viewport()->Size().y;
    float y = 0;
    for (auto _ : state) {
        y += 37;
        if (y > end) y = 0;
        content.SetAnchoredPosition({0, y});
        world.engine.Step();
    }
    state.counters["live_items"] =
        static_cast<double>(manager.HandlerOf(0)->Pool().Objects().size());
}
BENCHMARK(BM_LibraryScroll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
