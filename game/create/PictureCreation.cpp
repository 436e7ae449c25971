#include "game/create/PictureCreation.h"

// Placeholder until creation is written: every start fails at once.

namespace nb {

struct PictureCreation::Job {
    std::atomic<bool> cancel{false};
};

content::CompileOptions CompileOptionsFor(PictureDetail, int, int) {
    return {};
}

eng::Result<eng::Image> ReadPlayerImage(const std::string&) {
    return eng::Error("Making your own pictures is not ready yet.");
}

PictureCreation::PictureCreation(OwnPictures& store) : store_(store) {}

PictureCreation::~PictureCreation() {
    if (thread_.joinable()) thread_.join();
}

bool PictureCreation::Start(eng::Image, PictureDetail, std::string) {
    return false;
}

bool PictureCreation::Running() const {
    return false;
}

float PictureCreation::Progress() const {
    return 0;
}

void PictureCreation::Cancel() {}

std::optional<eng::Result<OwnPicture>> PictureCreation::Poll() {
    return std::nullopt;
}

}  // namespace nb
