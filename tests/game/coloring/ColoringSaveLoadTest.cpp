// The colouring screen's progress and artwork operations on ColoringController: LoadData, SaveData,
// RenderToTexture and CreateShareTexture, over a real data folder and a headless renderer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Image.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/ProgressFile.h"
#include "game/storage/ProgressJson.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

using Records = std::vector<ProgressRecord>;

// A ColoringController on an engine with services in a temporary folder, a headless renderer and a
// capture camera that clears its 8 x 6 target to red (no canvas: the capture is the clear colour).
class TestStorage : public ::testing::Test {
  protected:
    // Order matters here: the services exist before the engine is given them, and the engine and
    // renderer before the interface system built on both.
    TestStorage() {
        EXPECT_TRUE(eng::CreateFolder(dir / "assets"));
        services = eng::Services::ForTests(dir / "assets", dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(32, 32).value();
        ui = std::make_unique<eng::UISystem>(engine, renderer.get());
        data = services->dataFolder->Path();

        test = &engine.CreateObject("Coloring").AddComponent<nb::ColoringController>();
        eng::GameObject& cameraObject = engine.CreateObject("RenderCamera");
        eng::Camera& camera = cameraObject.AddComponent<eng::Camera>();
        camera.SetBackgroundColor({1, 0, 0, 1});
        // The 8 x 6 target differs from the 32 x 32 renderer, so a test that sees an 8 x 6 image
        // knows it came from this texture. The controller owns the texture and the camera only
        // points to it.
        test->captureTexture = std::make_unique<eng::RenderTexture>(8, 6);
        camera.SetTargetTexture(test->captureTexture.get());
        // The capture camera rests switched off. RenderToTexture has to draw with it all the same
        // and leave it off, which later tests check.
        cameraObject.SetActive(false);
        test->renderCamera = &camera;

        // The highlight starts active, so a test can tell that a capture which hides it has put it
        // back.
        eng::GameObject& highlight = engine.CreateObject("Highlight");
        highlight.ReplaceTransform<eng::RectTransform>();
        test->highlightImage = &highlight.AddComponent<CanvasGraphic>();
    }

    // Sets the picture that LoadData looks up, so it has to run before LoadData.
    void Select(int category, int image) {
        test->selectedCategory = category;
        test->selectedImage = image;
    }
    std::filesystem::path ProgressPath() const { return ProgressFile::PathIn(data); }
    // Reads the file afresh, so a test compares what reached the disk and not what the controller
    // holds in memory.
    Records Saved() const { return ProgressFile::Read(ProgressPath()).records; }

    // Members are destroyed from the last to the first: the interface goes before the renderer and
    // engine it was given, the engine before the services it points to, and the temporary folder
    // last.
    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::UISystem> ui;
    std::string data;
    // Not owned: the component belongs to an object of the engine and is valid only while the
    // engine lives.
    nb::ColoringController* test = nullptr;
};

TEST_F(TestStorage, LoadDataTakesTheFirstRecordOfThePicture) {
    // Picture (1, 2) has two records. The first, {5, 3}, becomes currentHistory; the later one,
    // {9}, stays among the others, which keep the order of the file.
    ASSERT_TRUE(ProgressFile::Write(ProgressPath(),
                                    {{0, 0, {1}}, {1, 2, {5, 3}}, {3, 1, {2}}, {1, 2, {9}}}));
    Select(1, 2);
    test->LoadData();
    EXPECT_EQ(test->currentHistory, (ProgressRecord{1, 2, {5, 3}}));
    EXPECT_EQ(test->otherRecords, (Records{{0, 0, {1}}, {3, 1, {2}}, {1, 2, {9}}}));

    Select(4, 4);  // no record: a fresh one for this picture, the others kept
    test->LoadData();
    EXPECT_EQ(test->currentHistory, (ProgressRecord{4, 4, {}}));
    // Four, not three or seven: the first load left the file as it was, and a second load replaces
    // otherRecords instead of adding to it.
    EXPECT_EQ(test->otherRecords.size(), 4u);

    // With no file, a load must also clear the four records left from the load before.
    ASSERT_TRUE(eng::RemoveFile(ProgressPath()));
    Select(0, 7);
    test->LoadData();
    EXPECT_EQ(test->currentHistory, (ProgressRecord{0, 7, {}}));
    EXPECT_TRUE(test->otherRecords.empty());
}

TEST_F(TestStorage, AnUnreadableProgressFileIsKeptAsideAndTheScreenStartsAfresh) {
    // The first text breaks off inside its only record; the second is well-formed but has no Items
    // list. Neither leaves a record to salvage.
    for (const std::string text : {"{\"Items\": [ {\"CategoryID\": 1", "{\"Other\": []}"}) {
        SCOPED_TRACE(text);
        // Clears the copy set aside by the pass before, so the one read below is from this pass.
        // On the first pass there is nothing to remove, and that counts as success too.
        ASSERT_TRUE(eng::RemoveFile(dir.Path() / "data/Data.sav.unreadable"));
        ASSERT_TRUE(eng::WriteFileAtomic(ProgressPath(), text));
        Select(1, 2);
        eng::MemoryLog log;
        test->LoadData();
        EXPECT_EQ(test->currentHistory, (ProgressRecord{1, 2, {}}));
        EXPECT_TRUE(test->otherRecords.empty());
        // The two counts together say that the only error logged is the one about progress.
        EXPECT_EQ(log.Count("error: "), 1);
        EXPECT_EQ(log.Count("error: progress:"), 1);
        EXPECT_EQ(eng::ReadTextFile(data + "/Data.sav.unreadable").value_or(""), text);

        test->currentHistory.shapesID.push_back(4);
        // A count above zero makes SaveData treat the picture as unfinished.
        test->uncoloredShape = 2;
        test->SaveData();
        EXPECT_EQ(Saved(), (Records{{1, 2, {4}}}));
        EXPECT_EQ(eng::ReadTextFile(data + "/Data.sav.unreadable").value_or(""), text);
    }
}

TEST_F(TestStorage, ADamagedProgressFileKeepsTheProgressOfEveryWholeRecord) {
    const std::string whole =
        ProgressJson::ToJson({{0, 0, {1}}, {1, 2, {5, 3}}, {3, 1, {2}}}, true);
    // The last "2" that ends a line is the region id of record {3, 1, {2}}. The text stops just
    // before it, so two records are whole and the third has lost its end.
    const std::string cut = whole.substr(0, whole.rfind("2\n"));  // inside the last record
    ASSERT_TRUE(eng::WriteFileAtomic(ProgressPath(), cut));
    Select(1, 2);
    eng::MemoryLog log;
    test->LoadData();
    EXPECT_EQ(test->currentHistory, (ProgressRecord{1, 2, {5, 3}}));
    EXPECT_EQ(test->otherRecords, (Records{{0, 0, {1}}}));
    EXPECT_EQ(log.Count("error: "), 1);
    EXPECT_EQ(log.Count("2 records kept, 1 dropped"), 1);
    // The salvaged records replace the file at once; the damaged text is kept beside it.
    EXPECT_EQ(Saved(), (Records{{0, 0, {1}}, {1, 2, {5, 3}}}));
    EXPECT_EQ(eng::ReadTextFile(data + "/Data.sav.unreadable").value_or(""), cut);

    test->currentHistory.shapesID.push_back(4);
    test->uncoloredShape = 2;
    test->SaveData();
    EXPECT_EQ(Saved(), (Records{{0, 0, {1}}, {1, 2, {5, 3, 4}}}));
}

TEST_F(TestStorage, SavingAnUnfinishedPictureMovesItsRecordLastAndWritesItsCapture) {
    // The record of (1, 2) starts in the middle, so its move to the end shows in the file.
    ASSERT_TRUE(ProgressFile::Write(ProgressPath(), {{0, 0, {1}}, {1, 2, {5}}, {3, 1, {2}}}));
    Select(1, 2);
    test->LoadData();
    test->currentHistory.shapesID.insert(test->currentHistory.shapesID.end(), {8, 6});
    test->uncoloredShape = 3;
    test->SaveData();

    // Compares the text itself, which fixes the layout as well as the order of the records.
    EXPECT_EQ(eng::ReadTextFile(ProgressPath()).value_or(""),
              ProgressJson::ToJson({{0, 0, {1}}, {3, 1, {2}}, {1, 2, {5, 8, 6}}}, true));
    const ArtworkFiles artwork(data);
    EXPECT_EQ(artwork.State(1, 2), ArtworkState::Unfinished);
    const auto image = artwork.Load(1, 2, false);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 6);
    // Bounds instead of exact values leave room for an encoding that does not give back pure red.
    EXPECT_GT(image->At(4, 3).r, 230);
    EXPECT_LT(image->At(4, 3).g, 25);

    EXPECT_EQ(test->sharedTexture, nullptr);  // released after writing
    EXPECT_FALSE(test->renderCamera->gameObject().ActiveSelf());
    EXPECT_TRUE(test->highlightImage->gameObject().ActiveSelf());  // shown again as it was

    // Staying on the screen (no library to go back to) and saving again writes it once.
    test->currentHistory.shapesID.push_back(4);
    test->SaveData();
    EXPECT_EQ(Saved(), (Records{{0, 0, {1}}, {3, 1, {2}}, {1, 2, {5, 8, 6, 4}}}));
}

TEST_F(TestStorage, SavingAFinishedPictureReplacesItsArtworkWithTheFinishedFile) {
    struct Case {
        const char* name;
        bool special;
        bool shareImageMade;  // the picture-finished sequence already made sharedTexture
        int width, height;    // of the finished JPEG
    };
    // The sizes tell the sources apart: 8 x 6 is a fresh capture, 3 x 5 the image made beforehand.
    // The special case stores text, so its zeros are not read.
    const Case cases[] = {
        {"capture at save", false, false, 8, 6},
        {"share image of completion", false, true, 3, 5},
        {"special marker", true, true, 0, 0},
    };
    const ArtworkFiles artwork(data);
    int image = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(0, ++image);
        ASSERT_TRUE(artwork.EnsureFolder());
        // Leaves unfinished artwork in place, so that its absence after the save proves SaveData
        // removed it.
        ASSERT_TRUE(artwork.WriteUnfinished(0, image, eng::Image(2, 2, {0, 0, 255, 255})));
        // Must come before currentHistory is filled, since loading replaces it. It also takes in
        // the records of earlier passes, which the save writes back, so the file ends with three.
        test->LoadData();
        test->currentHistory.shapesID = {1, 2, 3, 4, 5};
        test->uncoloredShape = 0;
        test->isSpecial = c.special;
        if (c.shareImageMade)
            test->sharedTexture = std::make_unique<eng::Image>(3, 5, eng::Color32{0, 255, 0, 255});
        test->SaveData();

        EXPECT_FALSE(eng::Exists(artwork.UnfinishedPath(0, image)));
        EXPECT_EQ(artwork.State(0, image), ArtworkState::Finished);
        EXPECT_EQ(Saved().back(), (ProgressRecord{0, image, {1, 2, 3, 4, 5}}));
        EXPECT_EQ(test->sharedTexture, nullptr);
        if (c.special) {
            EXPECT_EQ(eng::ReadTextFile(artwork.FinishedPath(0, image)).value_or(""),
                      "Image Complete");
        } else {
            const auto finished = artwork.Load(0, image, true);
            ASSERT_TRUE(finished);
            EXPECT_EQ(finished->width, c.width);
            EXPECT_EQ(finished->height, c.height);
        }
    }
    EXPECT_EQ(Saved().size(), 3u);
}

TEST_F(TestStorage, ShareTextureOfASpecialPictureIsItsPaintedImage) {
    eng::Image painted(5, 7, {10, 20, 30, 255});
    // One odd pixel away from the centre: an image flipped either way would put it elsewhere, at
    // row 4 or column 3, and the comparison would fail.
    painted.Set(1, 2, {200, 100, 50, 255});
    test->specialTexture = std::make_unique<eng::Texture>(painted);

    test->isSpecial = true;
    test->CreateShareTexture();
    ASSERT_NE(test->sharedTexture, nullptr);
    EXPECT_EQ(test->sharedTexture->rgba, painted.rgba);
    EXPECT_EQ(test->sharedTexture->width, 5);

    // The painted texture is still set, so the flag alone picks the source. The new capture also
    // has to replace the 5 x 7 image already held.
    test->isSpecial = false;
    test->CreateShareTexture();
    ASSERT_NE(test->sharedTexture, nullptr);
    EXPECT_EQ(test->sharedTexture->width, 8);  // the canvas capture, captureTexture's size
    EXPECT_EQ(test->sharedTexture->height, 6);
    EXPECT_EQ(test->sharedTexture->At(0, 0), (eng::Color32{255, 0, 0, 255}));
}

TEST_F(TestStorage, TheCaptureLeavesOutTheHighlightAndShowsItAgainAfter) {
    // A world-space canvas in front of the capture camera whose highlight layer holds a
    // green cover over the whole view: the capture is red only when the layer is hidden.
    eng::GameObject& world = engine.CreateObject("World");
    world.ReplaceTransform<eng::RectTransform>().SetSizeDelta({40, 40});
    world.AddComponent<eng::Canvas>().SetRenderMode(eng::RenderMode::WorldSpace);
    eng::GameObject& highlight = world.CreateChild("Highlight");
    highlight.ReplaceTransform<eng::RectTransform>().SetAnchors({0, 0}, {1, 1});
    // Takes the place of the fixture's highlight, so the capture hides this layer and the cover
    // beneath it.
    test->highlightImage = &highlight.AddComponent<CanvasGraphic>();
    eng::GameObject& cover = highlight.CreateChild("Cover");
    auto& coverRect = cover.ReplaceTransform<eng::RectTransform>();
    coverRect.SetAnchors({0, 0}, {1, 1});
    // With anchors at opposite corners the size delta is added to the parent's size, so zero makes
    // the cover exactly fill the layer.
    coverRect.SetSizeDelta({0, 0});
    cover.AddComponent<eng::UIImage>().SetColor({0, 1, 0, 1});
    test->renderCamera->SetOrthographicSize(10);

    const auto without = test->RenderToTexture();
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->At(4, 3), (eng::Color32{255, 0, 0, 255}));
    EXPECT_TRUE(highlight.ActiveSelf());
    EXPECT_FALSE(test->renderCamera->gameObject().ActiveSelf());

    // Only the reference is dropped; the layer stays active in the scene. Green here proves that
    // the cover does reach the camera, without which the red above would show nothing. The capture
    // must also work with no highlight set.
    test->highlightImage.Reset();  // the same scene with the layer left in: green
    const auto with = test->RenderToTexture();
    ASSERT_NE(with, nullptr);
    EXPECT_EQ(with->At(4, 3), (eng::Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace nb
