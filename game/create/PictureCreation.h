#pragma once
// PictureCreation: turning an image the player chose into a picture of their own. The
// picture compiler runs on a worker thread while the screen goes on drawing; the main thread
// polls for the progress and, once, for the result.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "content/Compiler.h"
#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "game/storage/OwnPictures.h"

namespace nb {

// How much detail the new picture keeps: fewer colours and larger regions make it quicker to
// colour.
enum class PictureDetail { Easy, Medium, Detailed };

// The compile options of a level for a source of width x height pixels.
content::CompileOptions CompileOptionsFor(PictureDetail detail, int width, int height);

// Reads the image file the player chose and makes it ready to compile (brought down to
// content::kImportLongSide). Bad input (not an image, damaged, under 64 pixels a side, fully
// transparent, gone while read) is an error whose text is a sentence for the player.
eng::Result<eng::Image> ReadPlayerImage(const std::string& path);

class PictureCreation {
  public:
    explicit PictureCreation(OwnPictures& store);
    // Cancels a running creation and waits for its thread.
    ~PictureCreation();
    PictureCreation(const PictureCreation&) = delete;
    PictureCreation& operator=(const PictureCreation&) = delete;

    // Starts compiling source on a worker thread and storing the result in the store; false
    // when a creation is already running.
    bool Start(eng::Image source, PictureDetail detail, std::string name);
    bool Running() const;
    // How far the running creation is, 0..1.
    float Progress() const;
    // Asks the running creation to stop; Poll then gives kCompileCancelled.
    void Cancel();
    // Main thread, once a frame: the finished creation's result exactly once (the stored
    // picture, or an error that is a sentence for the player), else nothing.
    std::optional<eng::Result<OwnPicture>> Poll();

  private:
    struct Job;
    OwnPictures& store_;
    std::shared_ptr<Job> job_;
    std::thread thread_;
};

}  // namespace nb
