// The colouring screen as it is built and run: start-up with the restore pass, taps through
// the real layout (screen point -> picture pixel -> region), colours and the picture
// finishing, leaving, and a picture that cannot be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/PaletteEntry.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionEdges.h"
#include "game/graphics/RegionNumbers.h"
#include "game/library/AppContext.h"
#include "game/screens/ColoringScreen.h"
#include "game/storage/ProgressFile.h"
#include "game/storage/ProgressRecord.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/game/coloring/SquarePictures.h"

namespace nb {
namespace {

// A 400 x 300 picture of up to twelve 100 x 100 squares in three colours, row by row from
// (0, 0). colours[i] is square i's colour index.
std::shared_ptr<ShapesData> Squares(const std::vector<std::int32_t>& colours) {
    // Four columns and three rows, so square 4 starts the second row at (0, 100). A colour index
    // of -1 makes a region that takes no colour; a list shorter than twelve leaves the remaining
    // cells without a square.
    return std::make_shared<ShapesData>(testing::SquareGrid(
        4, 3, {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.2f, 0.4f, 0.9f, 1}}, colours));
}

// Builds the real screen on a headless renderer with services rooted in a temporary folder. A test
// opens a picture, acts on the controller directly and steps frames by hand, so tweens and screen
// changes advance just as far as the test asks.
class ColoringScreenTest : public ::testing::Test {
  protected:
    ColoringScreenTest() {
        EXPECT_TRUE(eng::CreateFolder(dir / "assets"));
        services = eng::Services::ForTests(dir / "assets", dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(270, 480).value();
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get());
        EXPECT_TRUE(screen.LoadFonts());
        engine.RegisterScreen(std::string(ColoringScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
        // These ids name the picture in the progress file, so records the tests expect for it
        // start with 1, 2.
        app.choice.categoryId = 1;
        app.choice.imageId = 2;
    }

    std::filesystem::path ProgressPath() const {
        return ProgressFile::PathIn(services->dataFolder->Path());
    }
    // Opens the screen on picture (handed over, as the library does) and lets it start.
    nb::ColoringController& Open(std::shared_ptr<ShapesData> picture,
                                 std::vector<std::int32_t> filled = {}) {
        // The file has to exist before the screen loads, because the restore pass runs during
        // start-up. The extra record for picture 0, 0 belongs to another picture and shows that
        // foreign progress is kept apart. With an empty list no file is written, so the picture
        // opens as never played.
        if (!filled.empty()) {
            EXPECT_TRUE(ProgressFile::Write(ProgressPath(), {{0, 0, {3}}, {1, 2, filled}}));
        }
        // The screen clears this pointer when it ends, so every opening hands a picture over
        // again. A test that wants to inspect the shapes afterwards keeps its own shared pointer.
        app.choice.picture = std::move(picture);
        EXPECT_TRUE(engine.LoadScreen(std::string(ColoringScreen::kName)));
        engine.StepFrames(2);
        nb::ColoringController* test = engine.FindObjectOfType<nb::ColoringController>();
        EXPECT_NE(test, nullptr);
        return *test;
    }
    nb::ColoringController* Controller() const {
        return engine.FindObjectOfType<nb::ColoringController>();
    }
    // Releases a pointer over region id's label (moved by drag pixels since it went down).
    void Tap(nb::ColoringController& test, std::int32_t id, float drag = 0) {
        // Just the click handler is called, so the state a press and a drag would have left behind
        // is set by hand first. A drag of 25 exceeds 20 and counts as dragged; the default 0 does
        // not. The assertion below leaves this helper alone, not the calling test.
        eng::Vec2 at;
        ASSERT_TRUE(test.RegionScreenPoint(id, at));
        test.FirstPos = at;
        test.dragged = drag > 20;
        eng::PointerEventData data;
        data.position = {at.x + drag, at.y};
        test.OnPointerClick(data);
        engine.Step();
    }
    static std::vector<std::int32_t> Rests(const nb::ColoringController& test) {
        std::vector<std::int32_t> rests;
        for (const auto& e : test.paletteEntries) rests.push_back(e.remaining);
        return rests;
    }

    // Members are destroyed in reverse order, so the order here matters: the folder outlasts the
    // services, the services outlast the engine that holds a plain pointer to them, and the tween
    // and UI systems go before the engine they were built on. The fonts come before the screen
    // that refers to them.
    eng::testing::TempDir dir;
    std::unique_ptr<eng::Services> services;
    AppContext app;  // outlives the engine's objects, which point into it
    eng::Engine engine;
    std::unique_ptr<eng::Renderer> renderer;
    std::unique_ptr<eng::TweenSystem> tweens;
    std::unique_ptr<eng::UISystem> ui;
    eng::FontLibrary fonts;
    ColoringScreen screen{fonts};
};

TEST_F(ColoringScreenTest, TheRestorePassMarksFilledRegionsAndCountsEachColour) {
    // Colour 0: four regions, one filled; colour 1: two, both filled; colour 2: one; one
    // region takes no colour. Id 99 matches no region.
    auto picture = Squares({0, 1, 0, -1, 0, 1, 2, 0});
    nb::ColoringController& test = Open(picture, {5, 2, 99, 1, 3});
    EXPECT_EQ(test.selectedCategory, 1);
    EXPECT_EQ(test.selectedImage, 2);
    // Seven regions take a colour, and of the stored ids only 5, 2 and 1 match one of those: 7 - 3
    // = 4. Id 99 has no region and region 3 has no colour, so neither lowers the count.
    EXPECT_EQ(test.uncoloredShape, 4);
    ASSERT_EQ(test.paletteEntries.size(), 3u);
    std::vector<std::int32_t> counts;
    for (const auto& e : test.paletteEntries) counts.push_back(e.regionCount);
    EXPECT_EQ(counts, (std::vector<std::int32_t>{4, 2, 1}));
    EXPECT_EQ(Rests(test), (std::vector<std::int32_t>{3, 0, 1}));
    EXPECT_TRUE(test.paletteEntries[1].complete);
    EXPECT_FALSE(test.paletteEntries[1].button->gameObject().ActiveSelf());
    std::vector<bool> colored;
    for (const Shape& s : picture->shapes) colored.push_back(s.Colored);
    EXPECT_EQ(colored, (std::vector<bool>{false, true, true, false, false, true, false, false}));
    // The stored list is kept as it was read, in its order and with the ids that filled nothing.
    EXPECT_EQ(test.currentHistory, (ProgressRecord{1, 2, {5, 2, 99, 1, 3}}));
    EXPECT_EQ(test.otherRecords, (std::vector<ProgressRecord>{{0, 0, {3}}}));
    EXPECT_EQ(test.selectedIndex, 0);
    EXPECT_FALSE(test.modified);
}

TEST_F(ColoringScreenTest, EveryPictureLayerReadsTheControllersPictureAndColour) {
    nb::ColoringController& test = Open(Squares({0, 1, 1}));
    // Changed after the screen was built and away from the starting colour 0, so a layer that had
    // copied the index at start-up would fail below.
    test.selectedIndex = 1;
    const struct {
        const char* layer;
        const OpenPictureSource& source;
    } layers[] = {{"canvas", test.canvasImage->openPicture},
                  {"highlight", test.highlightImage->openPicture},
                  {"special", test.specialImage->openPicture},
                  {"canvas edges", test.canvasEdges->openPicture},
                  {"highlight edges", test.highlightEdges->openPicture},
                  {"numbers", test.numbersText->openPicture}};
    for (const auto& l : layers) {
        SCOPED_TRACE(l.layer);
        const OpenPicture open = ReadOpenPicture(l.source);
        EXPECT_EQ(open.picture, test.shapesData.get());
        EXPECT_EQ(open.selectedIndex, 1);
    }
}

TEST_F(ColoringScreenTest, APictureFinishedEarlierOpensRetiredWithoutFinishing) {
    nb::ColoringController& test = Open(Squares({0, 1, 2, 1}), {0, 1, 2, 3});
    EXPECT_EQ(test.uncoloredShape, 0);
    for (const auto& e : test.paletteEntries) {
        EXPECT_TRUE(e.complete);
        EXPECT_FALSE(e.button->gameObject().ActiveSelf());
    }
    EXPECT_EQ(test.sharedTexture, nullptr);  // the finishing steps did not run
    // The highlight stays on here, whereas finishing the picture by tapping switches it off.
    EXPECT_TRUE(test.highlightImage->gameObject().ActiveSelf());
}

TEST_F(ColoringScreenTest, TapsFillOnlyUnfilledRegionsOfTheSelectedColour) {
    auto picture = Squares({0, 1, 0, 1, 0});
    nb::ColoringController& test = Open(picture);
    ASSERT_EQ(test.selectedIndex, 0);

    Tap(test, 2, 25);  // dragged: nothing
    EXPECT_FALSE(picture->shapes[2].Colored);
    EXPECT_FALSE(test.dragged);
    Tap(test, 1);  // another colour: nothing
    EXPECT_FALSE(picture->shapes[1].Colored);
    EXPECT_FALSE(test.modified);

    Tap(test, 2);
    EXPECT_TRUE(picture->shapes[2].Colored);
    EXPECT_TRUE(test.modified);
    EXPECT_EQ(test.uncoloredShape, 4);
    // Colour 0 went from three to two. There are two entries although the picture lists three
    // colours, since no region uses the third.
    EXPECT_EQ(Rests(test), (std::vector<std::int32_t>{2, 2}));
    Tap(test, 2);  // already filled: nothing
    EXPECT_EQ(test.uncoloredShape, 4);
    EXPECT_EQ(test.currentHistory.shapesID, (std::vector<std::int32_t>{2}));

    // The last region of colour 0 retires it and, once its button has closed, selects
    // colour 1.
    Tap(test, 0);
    Tap(test, 4);
    // 42 frames are 0.7 s at 60 frames a second, enough for the button to finish closing; the next
    // colour is selected after that, not at the fill itself.
    engine.StepFrames(42);
    EXPECT_TRUE(test.paletteEntries[0].complete);
    EXPECT_FALSE(test.paletteEntries[0].button->gameObject().ActiveSelf());
    EXPECT_EQ(test.selectedIndex, 1);
    EXPECT_EQ(test.sharedTexture, nullptr);

    // The picture's last region: the share image is made and the overlays go.
    Tap(test, 1);
    Tap(test, 3);
    EXPECT_EQ(test.uncoloredShape, 0);
    // Ids are recorded in the order of filling, and the ignored taps left no trace.
    EXPECT_EQ(test.currentHistory.shapesID, (std::vector<std::int32_t>{2, 0, 4, 1, 3}));
    ASSERT_NE(test.sharedTexture, nullptr);
    EXPECT_FALSE(test.highlightImage->gameObject().ActiveSelf());
}

TEST_F(ColoringScreenTest, LeavingSavesOnlyAfterAFillAndOnlyOnce) {
    int mainBuilt = 0;
    // Back needs a registered screen to go to; the counter shows how many times it was really
    // built.
    engine.RegisterScreen("Main", [&](eng::GameObject&) { ++mainBuilt; });
    {
        nb::ColoringController& test = Open(Squares({0, 0}));
        test.Back();
        // A second press before the screen has changed must not load the library twice.
        test.Back();
        engine.StepFrames(10);
        EXPECT_EQ(engine.ActiveScreenName(), "Main");
        EXPECT_EQ(mainBuilt, 1);
        EXPECT_FALSE(eng::Exists(ProgressPath()));  // nothing was filled
    }
    // The earlier controller went with its screen, so a new one is opened and its reference taken
    // afresh.
    nb::ColoringController& test = Open(Squares({0, 0}));
    Tap(test, 1);
    test.Back();
    test.Back();
    engine.StepFrames(10);
    EXPECT_EQ(mainBuilt, 2);
    EXPECT_EQ(ProgressFile::Read(ProgressPath()).records,
              (std::vector<ProgressRecord>{{1, 2, {1}}}));
    EXPECT_EQ(app.choice.picture, nullptr);  // cleared when the screen ended
}

TEST_F(ColoringScreenTest, WithoutALibraryScreenBackSavesAndStaysPlayable) {
    nb::ColoringController& test = Open(Squares({0, 0}));
    Tap(test, 0);
    eng::MemoryLog log;
    test.Back();
    engine.StepFrames(3);
    EXPECT_EQ(log.Count("\"Main\" is not there"), 1);
    EXPECT_TRUE(eng::Exists(ProgressPath()));
    EXPECT_EQ(engine.ActiveScreenName(), std::string(ColoringScreen::kName));
    // The loading panel must be gone again after the failed change, or it would stay over the
    // picture.
    EXPECT_FALSE(test.loadingPanel->ActiveSelf());
    Tap(test, 1);
    EXPECT_EQ(test.uncoloredShape, 0);
}

TEST_F(ColoringScreenTest, ThePatternSettingChoosesTheHighlightMode) {
    struct Case {
        // The case without a key has to come first: the settings persist between cases, so a
        // stored value would still be there.
        int stored;  // -1: no key
        bool zone;
    } cases[] = {{-1, true}, {0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored >= 0) services->settings->SetInt("HightLight", c.stored);
        // Each case loads the screen anew, which is when the stored value takes effect.
        nb::ColoringController& test = Open(Squares({0}));
        EXPECT_EQ(test.highlightImage->zoneEffect, c.zone);
        EXPECT_EQ(test.highlightImage->GetTexture() != nullptr, c.zone);
    }
}

TEST_F(ColoringScreenTest, APictureThatCannotBeReadShowsTheWayBack) {
    // No picture is handed over, so the screen has to read this path itself, and it fails.
    app.choice.path = "Animals/missing";
    eng::MemoryLog log;
    ASSERT_TRUE(engine.LoadScreen(std::string(ColoringScreen::kName)));
    // Loading takes a number of frames that is not fixed, so the loop steps until the error panel
    // shows and gives up after 200. The controller is looked up each time because it may not exist
    // yet.
    for (int i = 0; i < 200 && !(Controller() && Controller()->errorPanel->ActiveSelf()); ++i)
        engine.Step();
    ASSERT_NE(Controller(), nullptr);
    nb::ColoringController& test = *Controller();
    EXPECT_TRUE(test.errorPanel->ActiveSelf());
    EXPECT_FALSE(test.loadingPanel->ActiveSelf());
    // No stray glyph text where the numbers would be.
    EXPECT_FALSE(test.numbersText->gameObject().ActiveInHierarchy());
    EXPECT_EQ(test.shapesData, nullptr);
    EXPECT_TRUE(log.Contains("Loading New Data"));
    EXPECT_TRUE(log.Contains("cannot open the picture \"Animals/missing\""));
}

}  // namespace
}  // namespace nb
