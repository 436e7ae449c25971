// A player's own picture from a photo, timed the way the game makes it: ReadPlayerImage
// (header, scaled JPEG decode, downscale to the compile size) and a PictureCreation (the
// compile on its worker, then the picture file, thumbnail and index written), polled the way
// the frame loop polls it. Prints wall and CPU time of each step; run it under
// `/usr/bin/time -v` for the peak memory.
//
//   bench_own_picture [IMAGE] [--detail easy|medium|detailed] [--keep]
//
// --keep leaves the data folder with the stored picture (its path is printed) for a look
// with `numbloom-picture preview`.
//
// Without IMAGE it writes a generated 4000 x 3000 photo-like JPEG (sky, sun, hills, fields,
// soft blobs, a face and grain: bench/PhotoSource.h) to own-picture-photo.jpg in the current folder
// and uses that.

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/PhotoSource.h"
#include "engine/platform/Files.h"
#include "engine/platform/ImageCodec.h"
#include "game/create/PictureCreation.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    nb::PictureDetail detail = nb::PictureDetail::Medium;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep") {
            keep = true;
        } else if (arg == "--detail" && i + 1 < argc) {
            const std::string level = argv[++i];
            detail = level == "easy"       ? nb::PictureDetail::Easy
                     : level == "detailed" ? nb::PictureDetail::Detailed
                                           : nb::PictureDetail::Medium;
        } else {
            path = arg;
        }
    }
    if (path.empty()) {
        path = "own-picture-photo.jpg";
        if (!eng::Exists(path)) {
            auto jpeg = eng::EncodeJpeg(nb::bench::PhotoLike(4000, 3000), 90);
            if (!jpeg || !eng::WriteFileAtomic(path, *jpeg)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }

    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("nb-own-picture-" + std::to_string(::getpid()));
    nb::OwnPictures store(data.string());
    (void)store.Load();

    const auto start = std::chrono::steady_clock::now();
    const double cpu0 = CpuSeconds();
    eng::Result<eng::Image> image = nb::ReadPlayerImage(path);
    if (!image) {
        std::fprintf(stderr, "%s\n", image.error().c_str());
        return 1;
    }
    const double readSeconds = Since(start), readCpu = CpuSeconds() - cpu0;
    const int width = image->width, height = image->height;

    eng::JobPool jobs;
    nb::PictureCreation creation(store, jobs);
    const auto created = std::chrono::steady_clock::now();
    const double cpu1 = CpuSeconds();
    creation.Start(std::move(image).value(), detail, "photo");
    std::optional<eng::Result<nb::OwnPicture>> result;
    while (!(result = creation.Poll())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double createSeconds = Since(created), createCpu = CpuSeconds() - cpu1;
    if (!*result) {
        std::fprintf(stderr, "%s\n", result->error().c_str());
        return 1;
    }
    auto bytes = eng::ReadFile(store.PicturePath((*result)->id));
    std::printf("image %s -> %d x %d\n", path.c_str(), width, height);
    std::printf("read:   %.3f s wall, %.3f s CPU\n", readSeconds, readCpu);
    std::printf("create: %.3f s wall, %.3f s CPU (compile, thumbnail, files)\n", createSeconds,
                createCpu);
    std::printf("total:  %.3f s wall, %.3f s CPU; picture file %zu bytes\n", Since(start),
                CpuSeconds() - cpu0, bytes ? bytes->size() : 0);
    if (keep) {
        std::printf("kept: %s\n", store.PicturePath((*result)->id).c_str());
    } else {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    return 0;
}
