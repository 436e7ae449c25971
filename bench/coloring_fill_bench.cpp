// The cost of one fill on the colouring screen: a region is marked filled, then the canvas,
// the highlight overlay and the number labels rebuild their whole meshes and both soft-edge
// layers bring their colours up to date (their geometry stays), as the screen does before
// the next frame. Measured on the biggest picture of assets/ and on a generated
// picture of 5,000 regions and 500,000 vertices, each beside a memcpy of the same output
// bytes; the run ends with one line per picture giving ms per fill and the ratio.
//
//   build/default/bench/bench_coloring_fill [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BiggestAsset.h"
#include "bench/GeneratedPicture.h"
#include "engine/platform/Files.h"
#include "game/graphics/CanvasMesh.h"
#include "game/graphics/EdgeLayer.h"
#include "game/graphics/NumberLabels.h"
#include "game/graphics/PictureFrame.h"
#include "game/graphics/RegionOutline.h"
#include "picture/LoadWorker.h"

namespace {

using nb::bench::BiggestAsset;

const nb::ShapesData& Generated() {
    static const nb::ShapesData picture = nb::bench::GeneratedPicture(5000, 100);
    return picture;
}

// A glyph stream of "0123456789" as a text graphic lays it out: one quad per digit.
std::vector<eng::UIVertex> DigitGlyphs() {
    std::vector<eng::UIVertex> glyphs;
    for (int d = 0; d < 10; ++d) {
        const float l = 12.0f * static_cast<float>(d), r = l + 11, t = 30, b = 2;
        const eng::Vec2 corners[6] = {{l, t}, {r, t}, {r, b}, {r, b}, {l, b}, {l, t}};
        for (const eng::Vec2& c : corners) {
            eng::UIVertex v;
            v.position = {c.x, c.y, 0};
            v.color = {50, 50, 50, 255};
            v.uv0 = {c.x / 128, c.y / 32};
            glyphs.push_back(v);
        }
    }
    return glyphs;
}

// The three graphics of the screen, their meshes kept between fills as the graphics keep
// theirs.
struct FillScene {
    explicit FillScene(nb::ShapesData picture_) : picture(std::move(picture_)) {
        frame = {600,
                 800,
                 {0.5f, 0.5f},
                 static_cast<float>(picture.imageWidth),
                 static_cast<float>(picture.imageHeight)};
        canvasLook.addBackground = true;
        highlightLook.isHighlight = true;
        highlightLook.zoneEffect = true;
        highlightLook.hasTexture = true;
        highlightLook.tint = {1, 1, 1, 0.5f};
        labelStyle.lineSpacing = 1;
        labelStyle.minSize = 4;
        labelStyle.maxSize = 60;  // labels of every size show: the most work per fill
        // The edge layers' geometry is built when the picture is first drawn, not per fill.
        const nb::RegionOutline outline(picture);
        nb::FringeLook look;
        look.pixelsPerUnit = {0.9f, 0.9f};
        highlightEdgeColours.layer = nb::EdgeColouring::Layer::Highlight;
        highlightEdgeColours.pattern = true;
        canvasEdgeLayer.Build(canvasEdges, picture, outline, frame, look, canvasEdgeColours);
        highlightEdgeLayer.Build(highlightEdges, picture, outline, frame, look,
                                 highlightEdgeColours);
    }

    // One fill: the next region flips its fill state, then every mesh is rebuilt whole.
    void Fill() {
        nb::Shape& s = picture.shapes[next];
        s.Colored = !s.Colored;
        next = (next + 1) % picture.shapes.size();
        nb::BuildCanvasMesh(canvas, picture, selected, frame, canvasLook);
        nb::BuildCanvasMesh(highlight, picture, selected, frame, highlightLook);
        nb::BuildLabelMesh(picture, glyphs, frame, labelStyle, labels);
        canvasEdgeLayer.Recolour(canvasEdges, picture, canvasEdgeColours);
        highlightEdgeLayer.Recolour(highlightEdges, picture, highlightEdgeColours);
    }

    // Bytes the rebuilt meshes hold: every vertex and index written.
    std::size_t OutputBytes() const {
        std::size_t bytes = 0;
        for (const eng::MeshBuilder* m : {&canvas, &highlight, &labels})
            bytes +=
                m->Vertices().size() * sizeof(eng::MeshVertex) + m->Indices().size() * sizeof(int);
        return bytes;
    }

    nb::ShapesData picture;
    nb::PictureFrame frame;
    nb::CanvasLook canvasLook, highlightLook;
    nb::LabelStyle labelStyle;
    std::vector<eng::UIVertex> glyphs = DigitGlyphs();
    eng::MeshBuilder canvas, highlight, labels, canvasEdges, highlightEdges;
    nb::EdgeLayerMesh canvasEdgeLayer, highlightEdgeLayer;
    nb::EdgeColouring canvasEdgeColours, highlightEdgeColours;
    int selected = 0;
    std::size_t next = 0;
};

void Fill(benchmark::State& state, const nb::ShapesData* picture) {
    if (!picture || picture->shapes.empty()) {
        state.SkipWithError("no picture");
        return;
    }
    FillScene scene(*picture);
    scene.Fill();  // first rebuild sizes the meshes, as the screen's first frame does
    for (auto _ : state) {
        scene.Fill();
        benchmark::DoNotOptimize(scene.canvas.Vertices().data());
        benchmark::DoNotOptimize(scene.labels.Vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(scene.canvas.currentVertCount());
    state.counters["labelVerts"] = static_cast<double>(scene.labels.currentVertCount());
    state.counters["edgeVerts"] = static_cast<double>(scene.canvasEdges.currentVertCount());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(scene.OutputBytes()));
}

void Memcpy(benchmark::State& state, const nb::ShapesData* picture) {
    if (!picture || picture->shapes.empty()) {
        state.SkipWithError("no picture");
        return;
    }
    FillScene scene(*picture);
    scene.Fill();
    const std::size_t bytes = scene.OutputBytes();
    std::vector<char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}

void BM_FillGenerated(benchmark::State& state) {
    Fill(state, &Generated());
}
void BM_MemcpyGenerated(benchmark::State& state) {
    Memcpy(state, &Generated());
}
void BM_FillBiggestAsset(benchmark::State& state) {
    state.SetLabel(BiggestAsset().path);
    Fill(state, BiggestAsset().picture.get());
}
void BM_MemcpyBiggestAsset(benchmark::State& state) {
    Memcpy(state, BiggestAsset().picture.get());
}
BENCHMARK(BM_FillGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillBiggestAsset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBiggestAsset)->Unit(benchmark::kMillisecond);

// The console output plus a closing line per picture: ms per fill and the ratio to memcpy.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                ms_[run.benchmark_name()] = run.GetAdjustedRealTime() /
                                            benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* picture : {"Generated", "BiggestAsset"}) {
            const auto fill = ms_.find(std::string("BM_Fill") + picture);
            const auto copy = ms_.find(std::string("BM_Memcpy") + picture);
            if (fill == ms_.end() || copy == ms_.end() || copy->second <= 0) continue;
            std::printf("fill %s: %.3f ms per fill, memcpy of the same bytes %.3f ms, ratio %.2f\n",
                        picture, fill->second, copy->second, fill->second / copy->second);
        }
    }

  private:
    std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
