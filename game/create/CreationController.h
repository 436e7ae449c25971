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
// keeps it in the app context for the next library screen's sheet. Main-thread use only.

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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

struct AppContext;
class LibraryController;

class CreationController : public eng::Component {
  public:
    enum class State { Hidden, Reading, Ready, Creating, Failed };

    static constexpr int kPreviewLongSide = 512;  // pixels of the preview image
    static constexpr int kLevels = 3;

    // Hands path to the sheet on show in engine and returns true; else keeps it in app for
    // the next sheet to open and returns false.
    static bool Import(eng::Engine& engine, AppContext& app, std::string path);

    // The run's services (the image kept for the next sheet), given by the screen builder;
    // it outlives the screen.
    AppContext* app = nullptr;
    eng::Handle<LibraryController> library;  // the screen's controller, where new pictures go

    // Parts of the sheet, set when it is built.
    eng::Handle<eng::GameObject> sheet;          // the overlay; active while shown
    eng::Handle<eng::RawImage> preview;          // the image, fitted into previewBox
    eng::Handle<eng::RectTransform> previewBox;  // the largest the preview may be
    eng::Handle<eng::Text> fileName;
    eng::Handle<eng::Text> message;                               // status or failure sentence
    eng::Handle<eng::GameObject> levelRow;                        // the three level buttons
    std::array<eng::Handle<eng::UIImage>, kLevels> levelButtons;  // Easy, Medium, Detailed
    std::array<eng::Handle<eng::Text>, kLevels> levelLabels;
    eng::Color chosenLevelColour = eng::Color::White();  // the chosen level's button
    eng::Color otherLevelColour = eng::Color::White();
    eng::Color chosenLevelInk = eng::Color::Black();  // its caption
    eng::Color otherLevelInk = eng::Color::Black();
    eng::Handle<eng::GameObject> mainButton;  // Create, or choose another image
    eng::Handle<eng::Text> mainLabel;
    eng::Handle<eng::GameObject> progress;         // track, fill and percentage
    eng::Handle<eng::RectTransform> progressFill;  // anchored from 0 to the progress
    eng::Handle<eng::Text> progressText;
    eng::Handle<eng::GameObject> cancelButton;
    eng::Handle<eng::GameObject> closeButton;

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
