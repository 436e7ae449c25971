#pragma once
// PictureCreation: turning an image the player chose into a picture of their own. The
// picture compiler runs on a worker thread while the screen goes on drawing; the main thread
// polls for the progress and, once, for the result.
//
//   ReadPlayerImage(path)          the image, checked and brought down (PlayerImage.h)
//   Start(image, detail, name)     compile on a worker, then store the picture file, a
//                                  thumbnail of the source and the index entry
//   Progress() / Cancel()          while it runs
//   Poll()                         the stored picture (now listed by the store) or a sentence
//                                  for the player, exactly once
//
// Nothing is listed unless the whole picture was stored; a cancelled or failed creation
// leaves the store as it was.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "content/Compiler.h"
#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "game/create/PictureDetail.h"
#include "game/create/PlayerImage.h"
#include "game/storage/OwnPictures.h"

namespace nb {

// The long side of the thumbnail stored beside a new picture.
inline constexpr int kOwnThumbnailLongSide = 256;

// The player's sentence for a compiled picture the store could not write, by the kind of the
// store's error: a full disk asks for space, anything else blames the data folder.
std::string_view NotStoredSentence(eng::ErrorKind kind);

class PictureCreation {
  public:
    // threads: the compile's worker threads; 0 keeps the level's default (every core but
    // one, CompileOptionsFor).
    explicit PictureCreation(OwnPictures& store, int threads = 0);
    // Cancels a running creation and waits for its thread.
    ~PictureCreation();
    PictureCreation(const PictureCreation&) = delete;
    PictureCreation& operator=(const PictureCreation&) = delete;

    // Starts compiling source on a worker thread and storing the result in the store (named
    // name, created now); false when a creation is already running. The store must not be
    // loaded again until Poll has given the result.
    bool Start(eng::Image source, PictureDetail detail, std::string name);
    // True from Start until Poll has given the result.
    bool Running() const;
    // How far the running creation is, 0..1 (never going back); 1 once it has finished.
    float Progress() const;
    // Asks the running creation to stop; Poll then gives an error of kind cancelled, unless the
    // picture was already being stored (it is then kept and given).
    void Cancel();
    // Main thread, once a frame: the finished creation's result exactly once (the stored
    // picture, already in the store's list, or an error that is a sentence for the player),
    // else nothing.
    std::optional<eng::Result<OwnPicture>> Poll();

  private:
    struct Job;
    static void Create(Job& job, OwnPictures& store, eng::Image source, PictureDetail detail,
                       std::string name, int threads);

    OwnPictures& store_;
    int threads_;
    std::shared_ptr<Job> job_;
    std::thread thread_;
};

}  // namespace nb
