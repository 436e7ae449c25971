/*
 * Adapts PictureCreation to the PictureMaker interface: calls are forwarded unchanged, and the
 * wrapper adds shared ownership of the store that the creation holds by reference.
 */
#include "game/create/PictureMaker.h"

namespace nb {
namespace {

class WorkerMaker final : public PictureMaker {
  public:
    // The creation is built from the member store_, as the parameter has been moved from by then;
    // this needs store_ declared before creation_.
    WorkerMaker(std::shared_ptr<OwnPictures> store, eng::JobPool& jobs, int threads)
        : store_(std::move(store)), creation_(*store_, jobs, threads) {}

    bool Start(eng::Image source, PictureDetail detail, std::string name) override {
        return creation_.Start(std::move(source), detail, std::move(name));
    }
    float Progress() const override { return creation_.Progress(); }
    void Cancel() override { creation_.Cancel(); }
    std::optional<eng::Result<OwnPicture>> Poll() override { return creation_.Poll(); }

  private:
    std::shared_ptr<OwnPictures> store_;  // outlives the creation, which writes into it
    PictureCreation creation_;            // goes first: it waits for its job
};

}  // namespace

std::unique_ptr<PictureMaker> MakerOnWorker(std::shared_ptr<OwnPictures> store, eng::JobPool& jobs,
                                            int threads) {
    return std::make_unique<WorkerMaker>(std::move(store), jobs, threads);
}

}  // namespace nb
