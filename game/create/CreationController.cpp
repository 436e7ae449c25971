/*
 * Runs the sheet that turns an image of the player's into a colouring picture, as a state machine:
 * Hidden, Reading, Ready, Creating and Failed. Open starts a background read, Create hands the
 * image to the maker, and Update polls whichever is running, so results reach the interface on the
 * frame loop. Show applies a state to the widgets and is called again after a change of message or
 * detail. While a picture is being created, opening, choosing and closing are refused; cancelling
 * is a request whose outcome arrives through the same poll.
 */
#include "game/create/CreationController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>

#include "content/Compiler.h"
#include "content/Downscale.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/library/AppContext.h"
#include "game/library/LibraryController.h"

namespace nb {

namespace {

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

}  // namespace

const char* DetailName(PictureDetail detail) {
    switch (detail) {
        case PictureDetail::Easy:
            return "Easy";
        case PictureDetail::Medium:
            return "Medium";
        case PictureDetail::Detailed:
            return "Detailed";
    }
    // Reached only by a value outside the enumeration.
    return "Medium";
}

const char* DetailHint(PictureDetail detail) {
    switch (detail) {
        case PictureDetail::Easy:
            return "Fewer colours and larger regions: quick to colour.";
        case PictureDetail::Medium:
            return "A balance of detail and ease.";
        case PictureDetail::Detailed:
            return "More colours and smaller regions: keeps the most of the image.";
    }
    return "";
}

// Returns true when a sheet on the current screen took the path. Otherwise the path waits in the
// app context for the next sheet's Start, and a later import replaces one still waiting.
bool CreationController::Import(eng::Engine& engine, AppContext& app, std::string path) {
    if (CreationController* sheet = engine.FindObjectOfType<CreationController>()) {
        sheet->Open(std::move(path));
        return true;
    }
    app.pendingImport = std::move(path);
    return false;
}

void CreationController::Awake() {
    // A reader or maker assigned before waking is kept; the defaults fill the empty ones.
    if (!readImage) {
        // The read runs in a job; its downscale shares the job's pool.
        eng::JobPool* jobs = engine().HasServices() ? engine().services().jobs.get() : nullptr;
        readImage = [jobs](const std::string& path) {
            return ReadPlayerImage(path, content::Workers(content::WorkerCount(0), jobs));
        };
    }
    if (!makeMaker) {
        // The library handle is copied here, so it must be set before waking for this default to
        // find the store. A null result makes Create report that pictures cannot be kept.
        makeMaker = [this, library = library]() -> std::unique_ptr<PictureMaker> {
            if (!library || !library->OwnStore()) return nullptr;
            if (!engine().HasServices() || !engine().services().jobs) return nullptr;
            return MakerOnWorker(library->OwnStore(), *engine().services().jobs);
        };
    }
}

void CreationController::Start() {
    // The library may call this after the sheet is gone, so the watch is tested before the sheet
    // is touched.
    if (library)
        library->NewPictureRequested = [this, ref = Watch()] {
            if (!ref.Expired()) ChooseImage();
        };
    Show(State::Hidden);
    // The pending path is taken out as it is read, so it opens once. Opening comes after
    // Show(Hidden), which would otherwise overwrite the Reading state.
    std::string pending = app ? std::exchange(app->pendingImport, std::string()) : std::string();
    if (!pending.empty()) Open(std::move(pending));
}

void CreationController::OnDestroy() {
    // A creation still running is cancelled and waited for by its maker.
    if (maker_) maker_->Cancel();
    maker_.reset();
    // No read is left running once the sheet is destroyed.
    if (reading_.Valid()) reading_.Wait();
}

// Derives the visibility of the widgets from the state alone, so calling it again with the same
// state is harmless. Each widget is optional.
void CreationController::Show(State state) {
    state_ = state;
    const bool shown = state != State::Hidden;
    const bool creating = state == State::Creating;
    if (sheet) sheet->SetActive(shown);
    if (levelRow) levelRow->SetActive(state == State::Ready);
    if (progress) progress->SetActive(creating);
    if (cancelButton) cancelButton->SetActive(creating);
    if (closeButton) closeButton->SetActive(!creating);
    if (mainButton) mainButton->SetActive(state == State::Ready || state == State::Failed);
    if (mainLabel) mainLabel->SetText(state == State::Failed ? "Choose another image" : "Create");
    if (preview) preview->gameObject().SetActive(previewTexture_ != nullptr);
    // A Ready sheet with nothing to say shows the hint of the chosen level; in other states the
    // message appears as it is, even when empty.
    if (message)
        message->SetText(state == State::Ready && message_.empty() ? DetailHint(detail_)
                                                                   : message_);
    for (std::size_t k = 0; k < kLevels; ++k) {
        // The level's enumeration value is the index, so the buttons and labels must be stored in
        // the order of PictureDetail.
        const bool chosen = static_cast<std::size_t>(detail_) == k;
        if (levelButtons[k])
            levelButtons[k]->SetColor(chosen ? chosenLevelColour : otherLevelColour);
        if (levelLabels[k]) levelLabels[k]->SetColor(chosen ? chosenLevelInk : otherLevelInk);
    }
}

void CreationController::Open(std::string path) {
    if (state_ == State::Creating) {
        eng::Log::Info("create: busy; " + path + " is not opened");
        return;
    }
    // An earlier read may still be running, for instance after Close; it is waited for here and
    // its result is dropped when the handle is replaced below.
    if (reading_.Valid()) reading_.Wait();
    path_ = std::move(path);
    // The stem drops only the last extension: "my.cat.png" names the picture "my.cat", while the
    // sheet shows the full file name.
    name_ = std::filesystem::path(path_).stem().string();
    source_.reset();
    previewTexture_.reset();
    if (preview) preview->SetTexture(nullptr);
    if (fileName) fileName->SetText(std::filesystem::path(path_).filename().string());
    message_ = "Reading the image...";
    eng::Log::Info("create: reading " + path_);
    eng::JobPool& jobs = *engine().services().jobs;
    // The job works on copies of the reader and the path, so it touches no member of the sheet.
    // The preview is scaled here too, which spares the frame loop that work.
    reading_ = jobs.Start([read = readImage, path = path_, &jobs](eng::JobContext&) {
        ReadImage result;
        // Memory can run out on a huge image: that is a failed read, not the game's end.
        try {
            result.image = read(path);
            if (result.image)
                result.preview =
                    content::DownscaleToFit(*result.image, kPreviewLongSide,
                                            content::Workers(content::WorkerCount(0), &jobs));
        } catch (const std::exception& e) {
            eng::Log::Warning(std::string("create: reading failed: ") + e.what());
            // The exception's own text goes to the log; the player gets this sentence when
            // PollReading passes it to Fail.
            result.image = eng::Error("The image could not be read.");
            result.preview = eng::Image();
        }
        return result;
    });
    Show(State::Reading);
}

void CreationController::ChooseImage() {
    if (state_ == State::Creating) return;
    if (!engine().HasServices() || !engine().services().filePicker) {
        eng::Log::Warning("create: no file chooser");
        return;
    }
    engine().services().filePicker->PickImage(
        [this, ref = Watch()](std::optional<std::string> path) {
            // The chooser may answer after the sheet is gone. Choosing nothing leaves the sheet in
            // the state it had.
            if (ref.Expired()) return;
            if (!path) {
                eng::Log::Info("create: no image chosen");
                return;
            }
            Open(std::move(*path));
        });
}

void CreationController::SetDetail(PictureDetail detail) {
    detail_ = detail;
    // An old message would hide the new level's hint. In other states the message is kept.
    if (state_ == State::Ready) message_.clear();
    Show(state_);
}

void CreationController::MainAction() {
    if (state_ == State::Ready)
        Create();
    else if (state_ == State::Failed)
        ChooseImage();
}

void CreationController::Create() {
    if (state_ != State::Ready || !source_) return;
    // The maker is built at the first creation and kept for later ones. A failed attempt to build
    // it is tried again next time.
    if (!maker_) maker_ = makeMaker ? makeMaker() : nullptr;
    if (!maker_) {
        Fail("Your pictures cannot be kept here: the game has no data folder.");
        return;
    }
    if (!maker_->Start(*source_, detail_, name_)) {
        Fail("A picture cannot be made right now. Please try again.");
        return;
    }
    started_ = std::chrono::steady_clock::now();
    message_.clear();
    // Clears the bar of an earlier creation before the sheet shows it.
    ShowProgress(0);
    Show(State::Creating);
    eng::Log::Info(std::string("create: started ") + DetailName(detail_) + " from " +
                   std::filesystem::path(path_).filename().string());
}

// The state stays Creating until the maker reports back, which keeps a second creation from
// starting meanwhile. If the maker delivers a finished picture anyway, PollCreation accepts it as
// usual.
void CreationController::CancelCreation() {
    if (state_ != State::Creating || !maker_) return;
    maker_->Cancel();
    message_ = "Stopping...";
    if (message) message->SetText(message_);
}

// Closing during a read does not stop it: a hidden sheet no longer polls, so the result is never
// shown.
void CreationController::Close() {
    if (state_ == State::Creating) return;
    message_.clear();
    Show(State::Hidden);
}

void CreationController::Fail(const std::string& sentence) {
    eng::Log::Info("create: " + sentence);
    message_ = sentence;
    Show(State::Failed);
}

void CreationController::Update() {
    if (state_ == State::Reading) PollReading();
    if (state_ == State::Creating) PollCreation();
    // Tested after the polls because a finished creation hides the sheet, and a hidden sheet must
    // not react to the back key.
    if (state_ == State::Hidden) return;
    const auto* input = engine().GetSystem<eng::Input>();
    if (input && input->BackKeyPressed()) {
        if (state_ == State::Creating)
            CancelCreation();
        else
            Close();
    }
}

void CreationController::PollReading() {
    std::optional<ReadImage> polled = reading_.Poll();
    if (!polled) return;
    ReadImage& read = *polled;
    if (!read.image) {
        Fail(read.image.error());
        return;
    }
    // The full-size image is kept for the maker, while the small one becomes the preview.
    source_ = std::move(*read.image);
    eng::Log::Info("create: read " + std::filesystem::path(path_).filename().string() + " (" +
                   std::to_string(source_->width) + " x " + std::to_string(source_->height) + ")");
    ShowPreview(std::move(read.preview));
    message_.clear();
    Show(State::Ready);
}

void CreationController::ShowPreview(eng::Image image) {
    if (image.Empty()) return;
    const float aspect = static_cast<float>(image.width) / static_cast<float>(image.height);
    previewTexture_ = std::make_shared<eng::Texture>(std::move(image));
    if (!preview) return;
    // The widget receives a plain pointer, so previewTexture_ has to own the texture for as long
    // as it is shown.
    preview->SetTexture(previewTexture_.get());
    auto* rect = preview->gameObject().GetComponent<eng::RectTransform>();
    if (!rect || !previewBox) return;
    const eng::Vec2 box = previewBox->Size();
    eng::Vec2 size{box.x, box.x / aspect};
    // Fits by width first, then by height if that is too tall: a 1200 x 800 image in a 600 x 300
    // box gives 600 x 400, so it becomes 450 x 300.
    if (size.y > box.y) size = {box.y * aspect, box.y};
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({std::round(size.x), std::round(size.y)});
}

void CreationController::ShowProgress(float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // The bar's width comes from its right anchor: 0.37 covers 37% of the parent and reads "37%".
    if (progressFill) progressFill->SetAnchors({0, 0}, {fraction, 1});
    if (progressText)
        progressText->SetText("Making your picture... " +
                              std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%");
}

// Needs maker_, which holds because Create enters the Creating state only after the maker has
// started.
void CreationController::PollCreation() {
    ShowProgress(maker_->Progress());
    std::optional<eng::Result<OwnPicture>> result = maker_->Poll();
    if (!result) return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    if (!*result) {
        // Cancelling is no failure: the source image is still held, so the player can pick another
        // level and create again.
        if (result->kind() == eng::ErrorKind::kCancelled) {
            eng::Log::Info("create: cancelled");
            message_.clear();
            Show(State::Ready);
            return;
        }
        Fail(result->error());
        return;
    }
    const OwnPicture& picture = **result;
    eng::Log::Info("create: picture " + std::to_string(picture.id) + " from " +
                   std::filesystem::path(path_).filename().string() + " (" + DetailName(detail_) +
                   ") in " + Seconds(seconds) + " s");
    message_.clear();
    Show(State::Hidden);
    if (!library) return;
    // The picture joins the library before its ids are selected and opened, so that they refer to
    // an entry that exists.
    library->AddOwnPicture(picture);
    const std::int32_t c = library->OwnCategoryId();
    library->Choice().categoryId = c;
    library->Choice().imageId = picture.id;
    library->StartColoring(c, picture.id);
}

}  // namespace nb
