// Reading a picture file of 5,000 regions and 500,000 vertices (its validation included, and
// also measured on its own), beside a memcpy of the same bytes: the reader should stay within
// a small factor of copying its input.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "bench/GeneratedPicture.h"
#include "picture/LoadWorker.h"
#include "picture/PictureFile.h"
#include "picture/PictureValidation.h"

namespace {

const std::vector<std::uint8_t>& Bytes() {
    static const std::vector<std::uint8_t> bytes =
        nb::WritePictureFile(nb::bench::GeneratedPicture());
    return bytes;
}

void BM_ReadPicture(benchmark::State& state) {
    const auto& bytes = Bytes();
    std::unique_ptr<nb::LoadWorker> reader;
    for (auto _ : state) {
        // The loader hands every reader its own copy of the bytes, and the previous picture
        // is freed when nobody uses it any more: neither is part of the read.
        state.PauseTiming();
        reader = std::make_unique<nb::LoadWorker>(bytes);
        state.ResumeTiming();
        reader->Begin();
        reader->DoWork();
        benchmark::DoNotOptimize(reader->data);
    }
    if (!reader || !reader->error.empty() || reader->data->shapes.size() != 5000)
        state.SkipWithError("bad read");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_ReadPicture)->Unit(benchmark::kMillisecond);

// The validation the read ends with, on its own: part of BM_ReadPicture's time.
void BM_ValidatePicture(benchmark::State& state) {
    static const nb::ShapesData picture = nb::bench::GeneratedPicture();
    for (auto _ : state) {
        const eng::Status valid = nb::ValidatePicture(picture);
        benchmark::DoNotOptimize(valid.ok());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Bytes().size()));
}
BENCHMARK(BM_ValidatePicture)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state) {
    const auto& bytes = Bytes();
    std::vector<std::uint8_t> dst(bytes.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
