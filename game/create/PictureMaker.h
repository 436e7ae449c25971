#pragma once
// PictureMaker: what the creation sheet asks of whatever turns an image into a stored
// picture: start it, watch its progress, cancel it, and collect its result once. The game
// uses the compiler in a job on its pool (MakerOnWorker); tests put a scripted one in its
// place. Main-thread use.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "game/create/PictureCreation.h"
#include "game/storage/OwnPictures.h"

namespace nb {

class PictureMaker {
  public:
    virtual ~PictureMaker() = default;
    // Starts making a picture of source; false when one is being made already.
    virtual bool Start(eng::Image source, PictureDetail detail, std::string name) = 0;
    // How far the running creation is, 0..1.
    virtual float Progress() const = 0;
    // Asks the running creation to stop; its result is then an error of kind cancelled.
    virtual void Cancel() = 0;
    // Once a frame: the result of the finished creation exactly once (the stored picture,
    // or a sentence for the player), else nothing.
    virtual std::optional<eng::Result<OwnPicture>> Poll() = 0;
};

// The compiler in a job on jobs (which must outlive the maker), storing into store (which it
// keeps alive while it runs); threads as PictureCreation takes it (0: every core but one).
std::unique_ptr<PictureMaker> MakerOnWorker(std::shared_ptr<OwnPictures> store, eng::JobPool& jobs,
                                            int threads = 0);

}  // namespace nb
