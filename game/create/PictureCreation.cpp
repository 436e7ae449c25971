#include "game/create/PictureCreation.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/Downscale.h"
#include "engine/core/Log.h"

namespace nb {

namespace {

constexpr std::string_view kNotMade = "A picture could not be made from this image.";
constexpr std::string_view kDiskFull =
    "There is no room left to save the picture: free some space and try again.";
constexpr std::string_view kNotSaved =
    "The picture could not be saved: the game's data folder cannot be written.";

// Where each of the compiler's stages starts on the whole creation's 0..1, and its share.
// Storing the files takes the last part.
struct Stage {
    std::string_view name;
    float start;
    float share;
};
constexpr Stage kStages[] = {
    {"quantising", 0.00f, 0.35f},
    {"finding regions", 0.35f, 0.10f},
    {"tracing", 0.45f, 0.10f},
    {"building shapes", 0.55f, 0.40f},
};
constexpr float kStoringStart = 0.95f;

std::int64_t SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string_view NotStoredSentence(eng::ErrorKind kind) {
    return kind == eng::ErrorKind::kNoSpace ? kDiskFull : kNotSaved;
}

struct PictureCreation::Job {
    std::atomic<bool> cancel{false};
    std::atomic<float> progress{0};
    std::atomic<bool> done{false};
    std::optional<eng::Result<OwnPicture>> result;  // set before done, read after it

    // Moves the progress forward (a stage may report again from its start).
    void Advance(float to) {
        float now = progress.load(std::memory_order_relaxed);
        while (to > now && !progress.compare_exchange_weak(now, to, std::memory_order_relaxed)) {
        }
    }

    void Finish(eng::Result<OwnPicture> outcome) {
        result.emplace(std::move(outcome));
        progress.store(1, std::memory_order_relaxed);
        done.store(true, std::memory_order_release);
    }
};

// The worker: compile, then store.
void PictureCreation::Create(Job& job, OwnPictures& store, eng::Image source, PictureDetail detail,
                             std::string name, int threads) {
    content::CompileOptions options = CompileOptionsFor(detail, source.width, source.height);
    if (threads > 0) options.threads = threads;
    options.cancel = &job.cancel;
    const content::CompileProgress progress = [&job](std::string_view stage, double fraction) {
        for (const Stage& s : kStages) {
            if (s.name == stage)
                job.Advance(s.start + s.share * static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
        }
    };
    const auto started = std::chrono::steady_clock::now();
    eng::Result<ShapesData> compiled = content::CompilePicture(source, options, progress);
    if (!compiled) {
        if (compiled.kind() == eng::ErrorKind::kCancelled) {
            eng::Log::Info("own picture: creation cancelled");
            job.Finish(compiled.failure());
        } else {
            eng::Log::Warning("own picture: the compile failed: " + compiled.error());
            job.Finish(eng::Error(compiled.kind(), std::string(kNotMade)));
        }
        return;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    eng::Log::Info("own picture: compiled " + std::to_string(source.width) + "x" +
                   std::to_string(source.height) + " to " +
                   std::to_string(compiled->shapes.size()) + " regions and " +
                   std::to_string(compiled->colors.size()) + " colours in " +
                   std::to_string(static_cast<int>(seconds * 1000)) + " ms");

    if (job.cancel.load()) {
        eng::Log::Info("own picture: creation cancelled");
        job.Finish(content::CompileCancelled());
        return;
    }
    job.Advance(kStoringStart);

    const eng::Image thumbnail = content::DownscaleToFit(source, kOwnThumbnailLongSide);
    source = eng::Image();
    eng::Result<OwnPicture> stored =
        store.WriteNew(*compiled, thumbnail, std::move(name), SecondsNow());
    if (!stored) {
        eng::Log::Warning("own picture: cannot store the picture: " + stored.error());
        job.Finish(eng::Error(stored.kind(), std::string(NotStoredSentence(stored.kind()))));
        return;
    }
    eng::Log::Info("own picture: stored as " + std::to_string(stored->id));
    job.Finish(std::move(stored));
}

PictureCreation::PictureCreation(OwnPictures& store, int threads)
    : store_(store), threads_(threads) {}

PictureCreation::~PictureCreation() {
    Cancel();
    if (thread_.joinable()) thread_.join();
}

bool PictureCreation::Start(eng::Image source, PictureDetail detail, std::string name) {
    if (job_) return false;
    job_ = std::make_shared<Job>();
    try {
        thread_ = std::thread([job = job_, &store = store_, source = std::move(source), detail,
                               name = std::move(name), threads = threads_]() mutable {
            // A compile that runs out of memory (or fails otherwise) ends this creation, not
            // the game.
            try {
                Create(*job, store, std::move(source), detail, std::move(name), threads);
            } catch (const std::exception& e) {
                eng::Log::Warning(std::string("own picture: the creation failed: ") + e.what());
                job->Finish(eng::Error(std::string(kNotMade)));
            }
        });
    } catch (const std::system_error& e) {
        eng::Log::Warning(std::string("own picture: no thread to create on: ") + e.what());
        job_.reset();
        return false;
    }
    return true;
}

bool PictureCreation::Running() const {
    return job_ != nullptr;
}

float PictureCreation::Progress() const {
    return job_ ? job_->progress.load(std::memory_order_relaxed) : 0.0f;
}

void PictureCreation::Cancel() {
    if (job_) job_->cancel.store(true);
}

std::optional<eng::Result<OwnPicture>> PictureCreation::Poll() {
    if (!job_ || !job_->done.load(std::memory_order_acquire)) return std::nullopt;
    if (thread_.joinable()) thread_.join();
    std::optional<eng::Result<OwnPicture>> result = std::move(job_->result);
    job_.reset();
    if (result && *result) store_.Publish(**result);
    return result;
}

}  // namespace nb
