// Software rendering throughput: a 300,000-triangle mesh (a picture-like grid of coloured
// cells) drawn into a 1080 x 1920 headless frame, reported as triangles per second.
//
//   build/default/bench/bench_render

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/render/Renderer.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kColumns = 300;  // 300 x 500 cells, two triangles each: 300,000 triangles
constexpr int kRows = 500;

// A grid covering the whole frame; every cell its own colour, UVs across the grid.
eng::MeshBuilder GridMesh() {
    eng::MeshBuilder mesh;
    mesh.Reserve(static_cast<size_t>(kColumns + 1) * (kRows + 1),
                 static_cast<size_t>(kColumns) * kRows * 6);
    const float cw = static_cast<float>(kWidth) / kColumns;
    const float ch = static_cast<float>(kHeight) / kRows;
    for (int row = 0; row <= kRows; ++row)
        for (int col = 0; col <= kColumns; ++col) {
            const auto r = static_cast<std::uint8_t>((col * 37) % 256);
            const auto g = static_cast<std::uint8_t>((row * 53) % 256);
            mesh.AddVert({col * cw, row * ch, 0}, {r, g, 160, 255},
                         {static_cast<float>(col) / kColumns, static_cast<float>(row) / kRows});
        }
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const int a = row * (kColumns + 1) + col;
            const int b = a + 1;
            const int c = a + kColumns + 1;
            const int d = c + 1;
            mesh.AddTriangle(a, b, d);
            mesh.AddTriangle(d, c, a);
        }
    return mesh;
}

void Draw(benchmark::State& state, const eng::Texture* texture) {
    auto created = eng::Renderer::CreateHeadless(kWidth, kHeight);
    if (!created) {
        state.SkipWithError(created.error().c_str());
        return;
    }
    eng::Renderer& renderer = *created.value();
    const eng::MeshBuilder mesh = GridMesh();
    const std::int64_t triangles = mesh.currentIndexCount() / 3;
    for (auto _ : state) {
        renderer.Clear(eng::Color::Black());
        renderer.DrawMesh(mesh, eng::Affine{}, {.texture = texture});
        // Reading one pixel back makes SDL finish the queued draw inside the timing.
        benchmark::DoNotOptimize(renderer.ReadPixels(eng::PixelRect{0, 0, 1, 1}));
        renderer.Present();
    }
    state.SetItemsProcessed(state.iterations() * triangles);
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_SoftwareColouredMesh(benchmark::State& state) {
    Draw(state, nullptr);
}

void BM_SoftwareTexturedMesh(benchmark::State& state) {
    eng::Image pattern(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pattern.Set(x, y,
                        ((x / 8 + y / 8) % 2) ? eng::Color32{255, 255, 255, 255}
                                              : eng::Color32{90, 90, 90, 255});
    const eng::Texture texture(pattern);
    Draw(state, &texture);
}

}  // namespace

BENCHMARK(BM_SoftwareColouredMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareTexturedMesh)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
