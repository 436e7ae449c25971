// The cost of one rebuild of the number labels, as a frame that changes the camera's size
// pays it: the text graphic lays out its ten digits (DejaVu Sans at the screen's glyph
// size, through the glyph atlas) and copies their quads to the label of each of 5,000
// regions, every label shown (the most work a rebuild does).
//
//   build/default/bench/bench_label_rebuild

#include <benchmark/benchmark.h>

#include "bench/GeneratedPicture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/graphics/OpenPicture.h"
#include "game/graphics/RegionNumbers.h"

namespace {

const nb::ShapesData& Picture() {
    // The labels read only the regions' colours and label positions and sizes.
    static const nb::ShapesData picture = nb::bench::GeneratedPicture(5000, 3);
    return picture;
}

nb::OpenPicture OpenGenerated() {
    nb::OpenPicture open;
    open.picture = &Picture();
    return open;
}

void BM_LabelRebuild5000(benchmark::State& state) {
    eng::FontLibrary fonts;
    auto font = fonts.LoadSystemFont(eng::system_fonts::kDejaVuSans);
    if (!font) {
        state.SkipWithError(font.error().c_str());
        return;
    }
    eng::Engine engine;
    eng::UISystem ui(engine);
    ui.SetScreenSize(600, 800);
    eng::GameObject& canvasObject = engine.CreateObject("Canvas");
    eng::EnsureRectTransform(canvasObject);
    canvasObject.AddComponent<eng::Canvas>();
    ui.ForceUpdateCanvases();
    eng::GameObject& numbers = canvasObject.CreateChild("Numbers");
    eng::RectTransform& rect = eng::EnsureRectTransform(numbers);
    rect.SetSizeDelta({600, 800});
    auto& labels = numbers.AddComponent<nb::RegionNumbers>();
    labels.SetFont(font.value());
    labels.SetText("0123456789");
    labels.SetHorizontalOverflow(eng::HorizontalOverflow::Overflow);
    labels.SetVerticalOverflow(eng::VerticalOverflow::Overflow);
    labels.SetFontSize(40);
    labels.SetBestFitSizes(4, 60);
    labels.SetLineSpacing(1);
    labels.openPicture = &OpenGenerated;
    engine.Step();  // the first rebuild sizes the mesh and fills the glyph atlas

    float perUnit = 0;
    for (auto _ : state) {
        labels.pixelsPerUnit = perUnit;  // as the camera writes it; every label still shows
        perUnit = perUnit == 0 ? 50.0f : 0;
        labels.SetVerticesDirty();
        labels.Rebuild();
        benchmark::DoNotOptimize(labels.Mesh().Vertices().data());
    }
    state.counters["digitQuads"] = static_cast<double>(labels.Mesh().currentVertCount()) / 6;
}
BENCHMARK(BM_LabelRebuild5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
