#pragma once
// PictureCreation: turning an image the player chose into a picture of their own. The
// picture compiler runs as a job on the game's pool (whose other threads help its parallel
// steps) while the screen goes on drawing; the main thread polls for the progress and, once,
// for the result.
//
//   ReadPlayerImage(path)          the image, checked and brought down (PlayerImage.h)
//   Start(image, detail, name)     compile in a job, then store the picture file, a
//                                  thumbnail of the source and the index entry
//   Progress() / Cancel()          while it runs
//   Poll()                         the stored picture (now listed by the store) or a sentence
//                                  for the player, exactly once
//
// Nothing is listed unless the whole picture was stored; a cancelled or failed creation
// leaves the store as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/Compiler.h"
#include "engine/core/JobPool.h"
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
    // jobs: the pool the creation runs on, which must outlive it. threads: the compile's
    // threads (its own and helpers from jobs); 0 keeps the level's default (every core but
    // one, CompileOptionsFor).
    PictureCreation(OwnPictures& store, eng::JobPool& jobs, int threads = 0);
    // Cancels a running creation and waits for it.
    ~PictureCreation();
    PictureCreation(const PictureCreation&) = delete;
    PictureCreation& operator=(const PictureCreation&) = delete;

    // Starts compiling source in a job and storing the result in the store (named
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
    // The job's body: compile, then store.
    static eng::Result<OwnPicture> Create(eng::JobContext& context, OwnPictures& store,
                                          eng::JobPool& jobs, eng::Image source,
                                          PictureDetail detail, std::string name, int threads);

    OwnPictures& store_;
    eng::JobPool& jobs_;
    int threads_;
    eng::Job<eng::Result<OwnPicture>> job_;
};

}  // namespace nb
