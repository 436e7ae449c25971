/*
 * Drives LoadWorker's parser directly instead of through DoWork, so ValidatePicture does not run,
 * and turns a PictureFileError into a kDamaged error.
 */
#include "picture/PictureAsStored.h"

#include "picture/LoadWorker.h"

namespace nb {

eng::Result<std::shared_ptr<ShapesData>> ReadPictureAsStored(std::vector<std::uint8_t> bytes) {
    LoadWorker reader(std::move(bytes));
    auto picture = std::make_shared<ShapesData>();
    try {
        reader.Begin();
        reader.ParseLevelFileContents(*picture);
    } catch (const PictureFileError& e) {
        return eng::Error(eng::ErrorKind::kDamaged, e.what());
    }
    return picture;
}

}  // namespace nb
