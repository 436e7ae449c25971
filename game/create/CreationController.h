#pragma once
// CreationController: the creation sheet over the library screen, where the player turns an
// image of their own into a picture.
//
//   hidden -> reading (the image is read in a job on the engine's pool)
//          -> ready (preview, level of detail, Create) -> creating (progress bar, Cancel)
//          -> the new picture's colouring screen
//
// A failure (an image that cannot be used, a creation that fails) shows its sentence on the
// sheet, and the main button offers another image; a cancelled creation goes back to ready.
// The screen keeps drawing throughout: the work happens off the main thread, polled once a
// frame. One log line per outcome ("create: picture 3 from cat.jpg (Medium) in 0.84 s",
// "create: cancelled", "create: <the sentence>").
//
// Images arrive from the "+ New picture" tile (the platform's file chooser), from a file
// dropped onto the window, or from --import: Import hands a path to the sheet on show, or
// keeps it for the next library screen. Main-thread use only.

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/JobPool.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/platform/Image.h"
#include "game/create/PictureCreation.h"
#include "game/create/PictureMaker.h"

namespace eng {
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Texture;
class UIImage;
}  // namespace eng

namespace nb {

class CreationController : public eng::Component {
  public:
    enum class State { Hidden, Reading, Ready, Creating, Failed };

    static constexpr int kPreviewLongSide = 512;  // pixels of the preview image
    static constexpr int kLevels = 3;

    static CreationController* instance;

    // Hands path to the sheet on show, else keeps it for the next library screen to open.
    static void Import(std::string path);
    // The path kept for the next sheet (empty when none); taking it clears it.
    static std::string TakePendingImport();

    // Parts of the sheet, set when it is built.
    eng::GameObject* sheet = nullptr;          // the overlay; active while shown
    eng::RawImage* preview = nullptr;          // the image, fitted into previewBox
    eng::RectTransform* previewBox = nullptr;  // the largest the preview may be
    eng::Text* fileName = nullptr;
    eng::Text* message = nullptr;                       // status or failure sentence
    eng::GameObject* levelRow = nullptr;                // the three level buttons
    std::array<eng::UIImage*, kLevels> levelButtons{};  // Easy, Medium, Detailed
    std::array<eng::Text*, kLevels> levelLabels{};
    eng::Color chosenLevelColour = eng::Color::White();  // the chosen level's button
    eng::Color otherLevelColour = eng::Color::White();
    eng::Color chosenLevelInk = eng::Color::Black();  // its caption
    eng::Color otherLevelInk = eng::Color::Black();
    eng::GameObject* mainButton = nullptr;  // Create, or choose another image
    eng::Text* mainLabel = nullptr;
    eng::GameObject* progress = nullptr;         // track, fill and percentage
    eng::RectTransform* progressFill = nullptr;  // anchored from 0 to the progress
    eng::Text* progressText = nullptr;
    eng::GameObject* cancelButton = nullptr;
    eng::GameObject* closeButton = nullptr;

    // Reads a chosen image (ReadPlayerImage) and makes the picture maker (MakerOnWorker over
    // the library's store and the services' pool); tests put their own in place.
    std::function<eng::Result<eng::Image>(const std::string& path)> readImage;
    std::function<std::unique_ptr<PictureMaker>()> makeMaker;

    State state() const { return state_; }
    PictureDetail Detail() const { return detail_; }
    const std::string& Message() const { return message_; }

    // Shows the sheet for the image at path and starts reading it.
    void Open(std::string path);
    // Asks the platform's file chooser for an image; a chosen one opens the sheet.
    void ChooseImage();
    void SetDetail(PictureDetail detail);
    // The main button: Create when ready, else choose another image.
    void MainAction();
    void Create();
    void CancelCreation();
    // Hides the sheet (not while creating).
    void Close();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct ReadImage {
        eng::Result<eng::Image> image = eng::Error("not read");
        eng::Image preview;
    };

    void Show(State state);
    void Fail(const std::string& sentence);
    void PollReading();
    void PollCreation();
    void ShowPreview(eng::Image image);
    void ShowProgress(float fraction);

    inline static std::string pendingImport_;
    State state_ = State::Hidden;
    PictureDetail detail_ = PictureDetail::Medium;
    std::string path_;
    std::string name_;     // the file's name without its extension
    std::string message_;  // the sentence on show
    eng::Job<ReadImage> reading_;
    std::optional<eng::Image> source_;  // the image read, ready to compile again
    std::shared_ptr<eng::Texture> previewTexture_;
    std::unique_ptr<PictureMaker> maker_;
    std::chrono::steady_clock::time_point started_;
};

const char* DetailName(PictureDetail detail);
// One line on what a level of detail gives.
const char* DetailHint(PictureDetail detail);

}  // namespace nb
