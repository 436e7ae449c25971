// The picture compiler on generated sources:
// - 1024 x 1024 flat art with about 300 regions (anti-aliased shapes in a few exact
//   colours) and a photo-like image (smooth gradients, soft blobs and grain), 16 colours;
// - a 12-megapixel photograph-like JPEG (4000 x 3000) made into a picture the way the game
//   imports one: decoded, downscaled to the import size and compiled, on every core and on
//   one;
// - the quantiser alone on that downscaled photo;
// - 4000 x 3000 and 4096 x 4096 photos compiled at full size, as `numbloom-picture
//   compile` does;
// - how soon a cancelled compile returns.
// Wall time is the real time; CPU time is the whole process's, every thread included.
//
// Besides the time per compile, each case reports the peak of live heap bytes during one
// compile (counted by the replaced operator new below, which GEOS's allocations go through
// too) and the process's maximum resident size so far.
//
//   build/default/bench/bench_compile
//   build/default/bench/bench_compile --write-sources DIR   (the photos as JPEG files)

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <numbers>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/PhotoSource.h"
#include "content/Compiler.h"
#include "content/Downscale.h"
#include "content/ParallelFor.h"
#include "content/Quantize.h"
#include "content/SourceImage.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"

namespace {

std::atomic<std::int64_t> gLive{0};
std::atomic<std::int64_t> gPeak{0};

void Track(std::int64_t delta) {
    const std::int64_t now = gLive.fetch_add(delta) + delta;
    std::int64_t peak = gPeak.load();
    while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace

// Every allocation carries its size in front of it so that deletes can be counted.
void* operator new(std::size_t size) {
    auto* p = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!p) throw std::bad_alloc();
    *p = size;
    Track(static_cast<std::int64_t>(size));
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}
void operator delete(void* ptr) noexcept {
    if (!ptr) return;
    char* base = static_cast<char*>(ptr) - sizeof(std::max_align_t);
    Track(-static_cast<std::int64_t>(*reinterpret_cast<std::size_t*>(base)));
    std::free(base);
}
void operator delete(void* ptr, std::size_t) noexcept {
    operator delete(ptr);
}

namespace {

constexpr int kSide = 1024;

using nb::bench::photo::Hash;
using nb::bench::photo::Unit;

// A sky-blue field with 306 discs and rings in 15 colours on an 18 x 17 grid, each pixel
// sampled 4 x 4 times so that the edges are anti-aliased as a renderer would draw them.
eng::Image FlatArt() {
    const eng::Color32 palette[] = {{231, 76, 60, 255},  {46, 204, 113, 255},  {52, 152, 219, 255},
                                    {241, 196, 15, 255}, {155, 89, 182, 255},  {230, 126, 34, 255},
                                    {26, 188, 156, 255}, {236, 240, 241, 255}, {52, 73, 94, 255},
                                    {192, 57, 43, 255},  {39, 174, 96, 255},   {41, 128, 185, 255},
                                    {243, 156, 18, 255}, {142, 68, 173, 255},  {211, 84, 0, 255}};
    const eng::Color32 background{135, 206, 235, 255};
    struct Disc {
        double x, y, r, hole;
        int colour;
    };
    std::vector<Disc> discs;
    const int columns = 18, rows = 17;
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const auto seed = static_cast<std::uint32_t>(j * columns + i);
            const double cell = double(kSide) / columns;
            const double r = cell * (0.25 + 0.2 * Unit(seed * 3 + 1));
            discs.push_back({(i + 0.5) * cell + (Unit(seed * 3 + 2) - 0.5) * 6,
                             (j + 0.5) * (double(kSide) / rows), r,
                             Unit(seed * 7) < 0.3 ? r * 0.45 : 0, int(Hash(seed) % 15)});
        }
    }
    eng::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            double acc[3] = {0, 0, 0};
            for (int s = 0; s < 16; ++s) {
                const double px = x + (s % 4 + 0.5) / 4, py = y + (s / 4 + 0.5) / 4;
                const int ci = std::min(columns - 1, int(px / (double(kSide) / columns)));
                const int cj = std::min(rows - 1, int(py / (double(kSide) / rows)));
                const Disc& d = discs[size_t(cj * columns + ci)];
                const double dist = std::hypot(px - d.x, py - d.y);
                const eng::Color32 c =
                    dist <= d.r && dist >= d.hole ? palette[d.colour] : background;
                acc[0] += c.r;
                acc[1] += c.g;
                acc[2] += c.b;
            }
            image.Set(
                x, y,
                {std::uint8_t(std::lround(acc[0] / 16)), std::uint8_t(std::lround(acc[1] / 16)),
                 std::uint8_t(std::lround(acc[2] / 16)), 255});
        }
    }
    return image;
}

// A landscape-like photo: a sky gradient, rolling hills, soft sunlit blobs and per-pixel
// grain, so that nearly every pixel has a colour of its own.
eng::Image PhotoLike() {
    eng::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const double u = double(x) / kSide, v = double(y) / kSide;
            const double hill = 0.55 + 0.08 * std::sin(u * 7.0) + 0.05 * std::sin(u * 17.0 + 1.3);
            double r, g, b;
            if (v < hill) {  // sky, top-down
                r = 90 + 120 * v;
                g = 150 + 80 * v;
                b = 235 - 30 * v;
                const double sun = std::exp(-(std::pow(u - 0.75, 2) + std::pow(v - 0.2, 2)) * 60);
                r += 140 * sun;
                g += 110 * sun;
                b -= 60 * sun;
            } else {  // fields with stripes and shade
                const double shade = 0.6 + 0.4 * std::sin(u * 30 + v * 12) * std::sin(v * 25);
                r = 60 + 70 * shade + 40 * std::sin(u * 5);
                g = 110 + 80 * shade;
                b = 40 + 30 * shade;
            }
            for (int k = 0; k < 6; ++k) {  // soft blobs: trees, rocks
                const double bx = Unit(100 + k), by = 0.6 + 0.35 * Unit(200 + k);
                const double w = std::exp(-(std::pow(u - bx, 2) + std::pow(v - by, 2)) * 900);
                r = r * (1 - w) + (40 + 20 * k) * w;
                g = g * (1 - w) + 70 * w;
                b = b * (1 - w) + (30 + 10 * k) * w;
            }
            const double grain = (Unit(std::uint32_t(y * kSide + x)) - 0.5) * 24;
            auto q = [&](double c) { return std::uint8_t(std::clamp(c + grain, 0.0, 255.0)); };
            image.Set(x, y, {q(r), q(g), q(b), 255});
        }
    }
    return image;
}

// The wall time spent in each stage, summed over iterations: a stage lasts from its first
// report to the next stage's.
struct StageTimes {
    std::map<std::string, double> total;
    std::string current;
    std::chrono::steady_clock::time_point since;

    void Enter(std::string_view stage, std::chrono::steady_clock::time_point now) {
        if (stage == current) return;
        if (!current.empty()) {
            std::string name = current;
            for (char& c : name) c = c == ' ' ? '_' : c;
            total[name] += std::chrono::duration<double>(now - since).count();
        }
        current = std::string(stage);
        since = now;
    }
    // The mean wall time of each stage per iteration, as counters ms_<stage>.
    void Report(benchmark::State& state) const {
        for (const auto& [stage, seconds] : total) {
            state.counters["ms_" + stage] =
                1000.0 * seconds / static_cast<double>(state.iterations());
        }
    }
};

// One compile of image, its stages timed into stages; a failure skips the benchmark.
void CompileTimed(benchmark::State& state, const eng::Image& image,
                  const content::CompileOptions& options, StageTimes& stages,
                  content::CompileStats& stats) {
    auto picture = content::CompilePicture(
        image, options,
        [&stages](std::string_view stage, double) {
            stages.Enter(stage, std::chrono::steady_clock::now());
        },
        &stats);
    stages.Enter("", std::chrono::steady_clock::now());
    if (!picture) state.SkipWithError(picture.error().c_str());
    benchmark::DoNotOptimize(picture);
}

// The counters of a run of compiles: peak heap, peak resident size, regions, stage times.
void ReportCompile(benchmark::State& state, std::int64_t peak, const content::CompileStats& stats,
                   const StageTimes& stages) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_heap_MB"] = double(peak) / (1024.0 * 1024.0);
    state.counters["max_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["regions"] = stats.shapes;
    stages.Report(state);
}

void RunCompile(benchmark::State& state, const eng::Image& image, int colours) {
    content::CompileOptions options;
    options.colors = colours;
    std::int64_t peak = 0;
    content::CompileStats stats;
    StageTimes stages;
    for (auto _ : state) {
        const std::int64_t before = gLive.load();
        gPeak.store(before);
        CompileTimed(state, image, options, stages, stats);
        peak = std::max(peak, gPeak.load() - before);
    }
    ReportCompile(state, peak, stats, stages);
    state.counters["flat"] = stats.flat ? 1 : 0;
}

void BM_CompileFlatArt(benchmark::State& state) {
    static const eng::Image image = FlatArt();
    RunCompile(state, image, 16);
}
BENCHMARK(BM_CompileFlatArt)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CompilePhoto(benchmark::State& state) {
    static const eng::Image image = PhotoLike();
    RunCompile(state, image, 16);
}
BENCHMARK(BM_CompilePhoto)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int kJpegQuality = 90;

std::vector<std::uint8_t> PhotoJpeg(int width, int height) {
    auto jpeg = eng::EncodeJpeg(nb::bench::PhotoLike(width, height), kJpegQuality);
    return jpeg ? std::move(jpeg).value() : std::vector<std::uint8_t>{};
}

const std::vector<std::uint8_t>& Photo12MP() {
    static const std::vector<std::uint8_t> jpeg = PhotoJpeg(4000, 3000);
    return jpeg;
}

// A player's photo to a picture: decode, downscale to the import size, compile. With
// scaled_decode, the JPEG is decoded at a smaller scale first (DecodeSourceImageToFit).
void BM_ImportPhoto12MP(benchmark::State& state) {
    content::CompileOptions options;
    options.threads = static_cast<int>(state.range(0));
    const bool scaledDecode = state.range(1) != 0;
    std::int64_t peak = 0;
    content::CompileStats stats;
    StageTimes stages;
    Photo12MP();
    for (auto _ : state) {
        const std::int64_t before = gLive.load();
        gPeak.store(before);
        stages.Enter("decoding", std::chrono::steady_clock::now());
        eng::Image fitted;
        std::chrono::steady_clock::time_point decoded;
        if (scaledDecode) {
            auto image =
                content::DecodeSourceImageToFit(Photo12MP(), "photo.jpg", content::kImportLongSide);
            if (!image) {
                state.SkipWithError(image.error().c_str());
                break;
            }
            decoded = std::chrono::steady_clock::now();
            fitted = std::move(image).value();
        } else {
            auto image = content::DecodeSourceImage(Photo12MP(), "photo.jpg");
            if (!image) {
                state.SkipWithError(image.error().c_str());
                break;
            }
            decoded = std::chrono::steady_clock::now();
            fitted = content::DownscaleToFit(*image, content::kImportLongSide);
        }
        stages.Enter("downscaling", decoded);
        CompileTimed(state, fitted, options, stages, stats);
        peak = std::max(peak, gPeak.load() - before);
    }
    ReportCompile(state, peak, stats, stages);
}
BENCHMARK(BM_ImportPhoto12MP)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"threads", "scaled_decode"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The quantiser alone, on the 12-megapixel photo downscaled to the import size.
void BM_QuantizePhoto(benchmark::State& state) {
    static const eng::Image fitted = [] {
        auto image = content::DecodeSourceImage(Photo12MP(), "photo.jpg");
        return image ? content::DownscaleToFit(*image, content::kImportLongSide) : eng::Image{};
    }();
    const content::QuantizeOptions options{
        24, content::WorkerCount(static_cast<int>(state.range(0))), nullptr};
    for (auto _ : state) {
        content::QuantizeResult q = content::Quantize(fitted, options);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_QuantizePhoto)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// How long a compile of the downscaled photo goes on after its cancel flag is set from
// another thread, a little after the step named by the argument has begun (0 quantising,
// 1 finding regions, 2 tracing, 3 building shapes).
void BM_CancelLatency(benchmark::State& state) {
    static const eng::Image fitted = [] {
        auto image =
            content::DecodeSourceImageToFit(Photo12MP(), "photo.jpg", content::kImportLongSide);
        return image ? std::move(image).value() : eng::Image{};
    }();
    static constexpr const char* kStages[] = {"quantising", "finding regions", "tracing",
                                              "building shapes"};
    const std::string_view target = kStages[state.range(0)];
    double worst = 0, total = 0;
    for (auto _ : state) {
        std::atomic<bool> cancel{false}, reached{false};
        content::CompileOptions options;
        options.cancel = &cancel;
        std::chrono::steady_clock::time_point setAt;
        std::thread canceller([&] {
            while (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            setAt = std::chrono::steady_clock::now();
            cancel = true;
        });
        auto picture =
            content::CompilePicture(fitted, options, [&](std::string_view stage, double) {
                if (stage == target) reached = true;
            });
        const auto returnedAt = std::chrono::steady_clock::now();
        reached = true;
        canceller.join();
        if (picture) state.SkipWithError("finished before the cancel");
        const double ms = std::chrono::duration<double, std::milli>(returnedAt - setAt).count();
        worst = std::max(worst, ms);
        total += ms;
    }
    state.counters["latency_ms"] = total / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_CancelLatency)
    ->DenseRange(0, 3)
    ->ArgName("stage")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// A photo compiled at full size, one picture pixel per image pixel, as the command-line
// tool compiles it.
void BM_CompileFullSizePhoto(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const eng::Image image = [&] {
        auto decoded = content::DecodeSourceImage(PhotoJpeg(w, h), "photo.jpg");
        return decoded ? std::move(decoded).value() : eng::Image{};
    }();
    RunCompile(state, image, 24);
}
BENCHMARK(BM_CompileFullSizePhoto)
    ->Args({4000, 3000})
    ->Args({4096, 4096})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Writes the generated photos as JPEG files, to time the command-line tool on them.
int WriteSources(const std::string& dir) {
    for (const auto& [w, h] :
         {std::pair{4000, 3000}, std::pair{4096, 4096}, std::pair{2048, 1536}}) {
        const std::string path =
            dir + "/photo_" + std::to_string(w) + "x" + std::to_string(h) + ".jpg";
        const std::vector<std::uint8_t> jpeg = PhotoJpeg(w, h);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(jpeg.data(), 1, jpeg.size(), f) != jpeg.size()) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            if (f) std::fclose(f);
            return 1;
        }
        std::fclose(f);
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-sources") == 0) return WriteSources(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
