/*
 * Compiles an image into a picture inside one pool job and writes it to the store, while the
 * owning thread starts, watches, cancels and polls. Start moves the image and name into the job,
 * whose body, Create, compiles, makes the thumbnail and calls WriteNew in that order. Progress and
 * cancel requests cross between the threads through the job and its context. The picture joins the
 * store's list only when Poll sees a success and calls Publish, so a finished job must be polled
 * before another Start is accepted.
 */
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
// The names must match the stage strings the compiler reports: ReportStage ignores a name it does
// not find here. Each start is the sum of the shares before it, and the last stage ends at 0.55 +
// 0.40 = 0.95, where kStoringStart takes over. Half of "building shapes" thus shows as 0.75.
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

// Where a compile stage has got to, on the whole creation's 0..1.
void ReportStage(eng::JobContext& context, std::string_view stage, double fraction) {
    for (const Stage& s : kStages) {
        if (s.name == stage)
            context.ReportProgress(s.start +
                                   s.share * static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
    }
}

}  // namespace

std::string_view NotStoredSentence(eng::ErrorKind kind) {
    return kind == eng::ErrorKind::kNoSpace ? kDiskFull : kNotSaved;
}

eng::Result<OwnPicture> PictureCreation::Create(eng::JobContext& context, OwnPictures& store,
                                                eng::JobPool& jobs, eng::Image source,
                                                PictureDetail detail, std::string name,
                                                int threads) {
    content::CompileOptions options = CompileOptionsFor(detail, source.width, source.height);
    if (threads > 0) options.threads = threads;
    // Points at the job's own flag, so a Cancel on the job reaches the compile; the pointer stays
    // good because CompilePicture returns before the job ends.
    options.cancel = &context.CancelFlag();
    options.pool = &jobs;
    const content::CompileProgress progress = [&context](std::string_view stage, double fraction) {
        ReportStage(context, stage, fraction);
    };
    const auto started = std::chrono::steady_clock::now();
    eng::Result<ShapesData> compiled = content::CompilePicture(source, options, progress);
    if (!compiled) {
        // A cancel is passed on untouched; another failure keeps just its kind, its text going to
        // the log and kNotMade to the player.
        if (compiled.kind() == eng::ErrorKind::kCancelled) {
            eng::Log::Info("own picture: creation cancelled");
            return compiled.failure();
        }
        eng::Log::Warning("own picture: the compile failed: " + compiled.error());
        return eng::Error(compiled.kind(), std::string(kNotMade));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    eng::Log::Info("own picture: compiled " + std::to_string(source.width) + "x" +
                   std::to_string(source.height) + " to " +
                   std::to_string(compiled->shapes.size()) + " regions and " +
                   std::to_string(compiled->colors.size()) + " colours in " +
                   std::to_string(static_cast<int>(seconds * 1000)) + " ms");

    // The last point at which a cancel counts, for one that came too late for the compile to
    // notice. Beyond it the picture is stored and given as a success.
    if (context.Cancelled()) {
        eng::Log::Info("own picture: creation cancelled");
        return content::CompileCancelled();
    }
    context.ReportProgress(kStoringStart);

    const eng::Image thumbnail = content::DownscaleToFit(source, kOwnThumbnailLongSide,
                                                         content::Workers(options.threads, &jobs));
    // The thumbnail was the last use of the full pixels, so their memory goes before the files are
    // written.
    source = eng::Image();
    eng::Result<OwnPicture> stored =
        store.WriteNew(*compiled, thumbnail, std::move(name), SecondsNow());
    if (!stored) {
        eng::Log::Warning("own picture: cannot store the picture: " + stored.error());
        return eng::Error(stored.kind(), std::string(NotStoredSentence(stored.kind())));
    }
    eng::Log::Info("own picture: stored as " + std::to_string(stored->id));
    return stored;
}

PictureCreation::PictureCreation(OwnPictures& store, eng::JobPool& jobs, int threads)
    : store_(store), jobs_(jobs), threads_(threads) {}

PictureCreation::~PictureCreation() {
    if (!job_.Valid()) return;
    // The job writes into the store: it ends before the store can go.
    job_.Cancel();
    static_cast<void>(job_.Wait());
}

bool PictureCreation::Start(eng::Image source, PictureDetail detail, std::string name) {
    // A job that has finished but was not polled still counts as running, so its result cannot be
    // overwritten.
    if (job_.Valid()) return false;
    try {
        // The job captures the store and the pool by reference, not this object; mutable lets it
        // move the image on instead of copying its pixels.
        job_ = jobs_.Start([&store = store_, &jobs = jobs_, source = std::move(source), detail,
                            name = std::move(name),
                            threads = threads_](eng::JobContext& context) mutable {
            // What the player gets if Create throws, since the assignment below then never
            // happens.
            eng::Result<OwnPicture> outcome = eng::Error(std::string(kNotMade));
            // A compile that runs out of memory (or fails otherwise) ends this creation, not
            // the game.
            try {
                outcome = Create(context, store, jobs, std::move(source), detail, std::move(name),
                                 threads);
            } catch (const std::exception& e) {
                eng::Log::Warning(std::string("own picture: the creation failed: ") + e.what());
            }
            context.ReportProgress(1);
            return outcome;
        });
    } catch (const std::system_error& e) {
        eng::Log::Warning(std::string("own picture: no thread to create on: ") + e.what());
        return false;
    }
    return true;
}

bool PictureCreation::Running() const {
    return job_.Valid();
}

float PictureCreation::Progress() const {
    return job_.Progress();
}

void PictureCreation::Cancel() {
    job_.Cancel();
}

std::optional<eng::Result<OwnPicture>> PictureCreation::Poll() {
    std::optional<eng::Result<OwnPicture>> result = job_.Poll();
    // The first test asks whether the job has finished, the second whether it succeeded.
    // Publishing here keeps this change to the store on the polling thread.
    if (result && *result) store_.Publish(**result);
    return result;
}

}  // namespace nb
