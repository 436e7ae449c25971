// My Pictures and the creation sheet on the library screen: the "+" tile, the sheet's states
// with a scripted reader and maker, and what a made picture leaves behind.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/Compiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/FilePicker.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/create/CreationController.h"
#include "game/library/PictureTile.h"
#include "tests/game/library/LibraryWorld.h"

namespace nb {
namespace {

// Drives the creation sheet of an opened library screen while its two slow parts answer on
// command. The fixture replaces the sheet's image reader with a function that decides from the
// path alone, and its maker with one that reads a MakerScript shared with the test. A test writes
// progress or a result into that script and steps a frame; the sheet collects it through Progress
// and Poll, and the test then checks the sheet, the log, the manager's lists and GlobaleInfo. The
// catalogue's two categories take pages 0 and 1, which is why the player's own page is 2
// throughout.
constexpr const char* kCatalogue = R"({
  "CategoriesList": [
    { "CategoryName": "Animals", "coloringImage": [ { "FilePath": "cat" } ] },
    { "CategoryName": "Flowers", "coloringImage": [ { "FilePath": "rose" } ] }
  ]
})";

// What the scripted maker was asked and will answer.
struct MakerScript {
    int starts = 0;
    PictureDetail detail = PictureDetail::Medium;
    std::string name;
    int sourceWidth = 0;
    float progress = 0;
    bool cancelled = false;
    std::optional<eng::Result<OwnPicture>> result;  // handed out by the next Poll
};

class ScriptedMaker final : public PictureMaker {
  public:
    explicit ScriptedMaker(std::shared_ptr<MakerScript> script) : s_(std::move(script)) {}
    bool Start(eng::Image source, PictureDetail detail, std::string name) override {
        ++s_->starts;
        s_->detail = detail;
        s_->name = std::move(name);
        s_->sourceWidth = source.width;
        return true;
    }
    float Progress() const override { return s_->progress; }
    void Cancel() override {
        s_->cancelled = true;
        s_->result = eng::Result<OwnPicture>(content::CompileCancelled());
    }
    std::optional<eng::Result<OwnPicture>> Poll() override {
        return std::exchange(s_->result, std::nullopt);
    }

  private:
    std::shared_ptr<MakerScript> s_;
};

class CreationSheet : public ::testing::Test {
  protected:
    CreationSheet()
        : manager(world.Open()), sheet(*world.engine.FindObjectOfType<CreationController>()) {
        sheet.readImage = [](const std::string& path) -> eng::Result<eng::Image> {
            if (path.find("bad") != std::string::npos)
                return eng::Error("This file is not an image we can read.");
            return eng::Image(300, 200, {90, 140, 200, 255});
        };
        sheet.makeMaker = [s = script] { return std::make_unique<ScriptedMaker>(s); };
    }

    // Steps until the image has been read (it is read on a thread of its own).
    void WaitWhileReading() {
        // Each round sleeps for the reading thread and then steps a frame, so the sheet can take
        // the finished image. The limit of 500 rounds, at least a second of sleep, turns a stuck
        // read into a failure instead of a hang.
        for (int i = 0; i < 500 && sheet.state() == CreationController::State::Reading; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.engine.StepFrames(1);
        }
        ASSERT_NE(sheet.state(), CreationController::State::Reading);
    }

    // After a failure the sheet's main button is on show, and a tap on it asks the chooser
    // for another image.
    void ExpectAnotherImageOffered() {
        SCOPED_TRACE("another image");
        auto& picker = static_cast<eng::RecordingFilePicker&>(*world.services->filePicker);
        const int asked = picker.Requests();
        ASSERT_TRUE(world.Shown("Canvas/Creation/Card/Create"));
        world.Tap("Canvas/Creation/Card/Create");
        EXPECT_EQ(picker.Requests(), asked + 1);
        picker.Poll();  // closed without a file: the failure stays on show
        EXPECT_EQ(sheet.state(), CreationController::State::Failed);
    }

    PictureTile* TileAt(std::int32_t c, std::size_t position) {
        eng::GameObject& page =
            manager.pagesParent->gameObject().GetChild(static_cast<std::size_t>(c));
        if (page.ChildCount() <= position + 1) return nullptr;
        eng::GameObject& placeholder = page.GetChild(position + 1);
        return placeholder.ChildCount() ? placeholder.GetChild(0).GetComponent<PictureTile>()
                                        : nullptr;
    }

    eng::MemoryLog log;
    testing::LibraryWorld world{kCatalogue};
    LibraryController& manager;
    CreationController& sheet;
    std::shared_ptr<MakerScript> script = std::make_shared<MakerScript>();
};

TEST_F(CreationSheet, MyPicturesIsTheLastTabAndItsPlusTileAsksForAnImage) {
    // A fixed id, whatever the catalogue's size; its page comes after the catalogue's two.
    const std::int32_t own = manager.OwnCategoryId();
    EXPECT_EQ(own, PictureCatalogue::kOwnCategoryId);
    EXPECT_EQ(manager.PageOf(own), 2);
    ASSERT_EQ(manager.levelDatas.size(), 3u);
    EXPECT_TRUE(manager.levelDatas[2].at(0)->newPicture);
    auto& tabs = manager.categoryScroll->Content()->gameObject();
    ASSERT_EQ(tabs.ChildCount(), 3u);
    EXPECT_NE(tabs.GetChild(2).GetComponentInChildren<eng::Text>(), nullptr);
    EXPECT_EQ(tabs.GetChild(2).GetComponentInChildren<eng::Text>()->GetText(), "My Pictures");

    manager.LoadCategory(manager.PageOf(own));
    world.engine.StepFrames(40);
    PictureTile* plus = TileAt(manager.PageOf(own), 0);
    ASSERT_NE(plus, nullptr);
    EXPECT_TRUE(plus->newPictureIndicator->ActiveSelf());
    EXPECT_FALSE(plus->isLoading);  // no picture file behind it

    auto& picker = static_cast<eng::RecordingFilePicker&>(*world.services->filePicker);
    picker.QueueAnswer(std::string("/photos/cat.jpg"));
    plus->Act();
    EXPECT_EQ(picker.Requests(), 1);
    EXPECT_EQ(sheet.state(), CreationController::State::Hidden);
    world.engine.StepFrames(1);
    picker.Poll();  // the app polls the chooser once a frame
    EXPECT_TRUE(log.Contains("create: reading /photos/cat.jpg"));
    WaitWhileReading();
    EXPECT_EQ(sheet.state(), CreationController::State::Ready);
    EXPECT_TRUE(sheet.sheet->ActiveSelf());
    EXPECT_TRUE(sheet.preview->gameObject().ActiveSelf());

    // Closing the chooser without a file leaves things as they are.
    sheet.Close();
    picker.QueueAnswer(std::nullopt);
    plus->Act();
    picker.Poll();
    EXPECT_EQ(sheet.state(), CreationController::State::Hidden);
}

TEST_F(CreationSheet, ACreatedPictureIsListedAndOpensOnTheColouringScreen) {
    manager.LoadCategory(manager.PageOf(manager.OwnCategoryId()));
    world.engine.StepFrames(40);
    sheet.Open("/photos/my cat.png");
    WaitWhileReading();
    sheet.SetDetail(PictureDetail::Easy);
    sheet.MainAction();
    ASSERT_EQ(sheet.state(), CreationController::State::Creating);
    EXPECT_EQ(script->starts, 1);
    EXPECT_EQ(script->detail, PictureDetail::Easy);
    EXPECT_EQ(script->name, "my cat");
    EXPECT_EQ(script->sourceWidth, 300);  // the image read, not its preview
    EXPECT_TRUE(sheet.progress->ActiveSelf());
    EXPECT_TRUE(sheet.cancelButton->ActiveSelf());
    EXPECT_FALSE(sheet.closeButton->ActiveSelf());

    script->progress = 0.4f;
    world.engine.StepFrames(1);
    EXPECT_EQ(sheet.progressText->GetText(), "Making your picture... 40%");

    script->result = eng::Result<OwnPicture>(OwnPicture{7, "my cat", 1700000000});
    world.engine.StepFrames(1);
    EXPECT_EQ(sheet.state(), CreationController::State::Hidden);
    EXPECT_TRUE(log.Contains("create: picture 7 from my cat.png (Easy) in "));
    // Listed first after the "+" tile, and handed to the colouring screen from the data
    // folder.
    const auto& own = manager.levelDatas.at(2);
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]->imageID, 7);
    EXPECT_EQ(manager.PositionOf(2, 7), 1);
    PictureTile* tile = TileAt(2, 1);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->imageID, 7);
    EXPECT_TRUE(TileAt(2, 0)->isNewPicture);
    EXPECT_EQ(world.app.choice.categoryId, PictureCatalogue::kOwnCategoryId);
    EXPECT_EQ(world.app.choice.imageId, 7);
    const auto expected = std::filesystem::absolute(manager.OwnStore()->PicturePath(7));
    EXPECT_EQ(world.app.choice.path, expected.string());
}

TEST_F(CreationSheet, EachFailureShowsItsSentenceAndStoresNothing) {
    // An image that cannot be used.
    sheet.Open("/photos/bad.png");
    WaitWhileReading();
    EXPECT_EQ(sheet.state(), CreationController::State::Failed);
    EXPECT_EQ(sheet.message->GetText(), "This file is not an image we can read.");
    EXPECT_EQ(sheet.mainLabel->GetText(), "Choose another image");
    EXPECT_FALSE(sheet.levelRow->ActiveSelf());
    EXPECT_TRUE(log.Contains("create: This file is not an image we can read."));
    ExpectAnotherImageOffered();

    // A creation that fails.
    sheet.Open("/photos/dog.png");
    WaitWhileReading();
    sheet.Create();
    script->result = eng::Result<OwnPicture>(eng::Error("The data folder is full."));
    world.engine.StepFrames(1);
    EXPECT_EQ(sheet.state(), CreationController::State::Failed);
    EXPECT_EQ(sheet.message->GetText(), "The data folder is full.");
    EXPECT_EQ(manager.levelDatas.at(2).size(), 1u);  // only the "+" tile
    ExpectAnotherImageOffered();

    // A cancel is told by its kind: a failure whose text reads "cancelled" is still one.
    sheet.Open("/photos/dog.png");
    WaitWhileReading();
    sheet.Create();
    script->result = eng::Result<OwnPicture>(eng::Error("cancelled"));
    world.engine.StepFrames(1);
    EXPECT_EQ(sheet.state(), CreationController::State::Failed);
    EXPECT_EQ(sheet.message->GetText(), "cancelled");

    // A cancelled one goes back to the choice of level, and may start again.
    sheet.Open("/photos/dog.png");
    WaitWhileReading();
    sheet.Create();
    sheet.CancelCreation();
    EXPECT_TRUE(script->cancelled);
    world.engine.StepFrames(1);
    EXPECT_EQ(sheet.state(), CreationController::State::Ready);
    EXPECT_TRUE(log.Contains("create: cancelled"));
    EXPECT_EQ(manager.levelDatas.at(2).size(), 1u);
    sheet.Create();
    EXPECT_EQ(script->starts, 4);
}

TEST(CreationImport, AnImageImportedBeforeTheLibraryOpensWaitsForItsSheet) {
    eng::MemoryLog log;
    testing::LibraryWorld world(kCatalogue);
    // --import, or a drop on another screen: no sheet takes it yet.
    EXPECT_FALSE(CreationController::Import(world.engine, world.app, "/photos/later.png"));
    world.Open();
    const auto* sheet = world.engine.FindObjectOfType<CreationController>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet->state(), CreationController::State::Hidden);
    EXPECT_TRUE(log.Contains("create: reading /photos/later.png"));
    EXPECT_TRUE(world.app.pendingImport.empty());
    // Once it is on show, the sheet takes the next image at once.
    EXPECT_TRUE(CreationController::Import(world.engine, world.app, "/photos/next.png"));
    EXPECT_TRUE(log.Contains("create: reading /photos/next.png"));
    EXPECT_TRUE(world.app.pendingImport.empty());
}

}  // namespace
}  // namespace nb
