// The colouring screen's answers, as the screen is built and run: the colour-finished
// feedback, the picture-finished sequence and its replay, the message banner, the one sound
// at a time, and the save when the program is taken away.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/Files.h"
#include "engine/platform/RecordingAudio.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "game/coloring/ColoringController.h"
#include "game/coloring/FinishSequence.h"
#include "game/coloring/PaletteButton.h"
#include "game/coloring/PaletteEntry.h"
#include "game/coloring/SoundManager.h"
#include "game/graphics/CanvasGraphic.h"
#include "game/graphics/RegionNumbers.h"
#include "game/library/AppContext.h"
#include "game/screens/ColoringScreen.h"
#include "game/storage/ArtworkFiles.h"
#include "game/storage/ProgressFile.h"
#include "tests/engine/platform/TempDir.h"

namespace nb {
namespace {

// A row of 100 x 100 squares, square i of colour colours[i] (negative: no colour), each two
// triangles with its label at its centre.
std::shared_ptr<ShapesData> Strip(const std::vector<std::int32_t>& colours) {
    auto p = std::make_shared<ShapesData>();
    p->imageWidth = static_cast<std::int32_t>(colours.size()) * 100;
    p->imageHeight = 100;
    p->colors = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.3f, 0.9f, 1}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Shape s;
        s.id = static_cast<std::int32_t>(i);
        s.colorIndex = colours[i];
        const auto x = static_cast<std::int32_t>(i) * 100;
        s.bounds = Shape::ShapeBounds(x, 0, x + 99, 99);
        s.vertices = {{0, 0}, {99, 0}, {99, 99}, {0, 99}};
        s.triangles = {0, 1, 2, 0, 2, 3};
        s.numberX = x + 50;
        s.numberY = 50;
        s.numberSize = 40;
        p->shapes.push_back(s);
    }
    return p;
}

class FeedbackTest : public ::testing::Test {
  protected:
    FeedbackTest() {
        // The pack's two effects, where the screen looks for them.
        EXPECT_TRUE(eng::CreateFolder(dir / "assets/Sounds"));
        for (const char* name : {"colour-finished.wav", "picture-finished.wav"})
            std::filesystem::copy_file(
                std::filesystem::path(NB_SOURCE_DIR) / "assets/Sounds" / name,
                dir / "assets/Sounds" / name);
        services = eng::Services::ForTests(dir / "assets", dir.Path());
        engine.SetServices(services.get());
        renderer = eng::Renderer::CreateHeadless(270, 480).value();
        tweens = std::make_unique<eng::TweenSystem>(engine);
        ui = std::make_unique<eng::UISystem>(engine, renderer.get());
        EXPECT_TRUE(screen.LoadFonts());
        engine.RegisterScreen(std::string(ColoringScreen::kName),
                              [this](eng::GameObject& root) { screen.Build(root, app); });
        app.choice.categoryId = 1;
        app.choice.imageId = 2;
    }

    eng::RecordingAudio& Audio() { return dynamic_cast<eng::RecordingAudio&>(*services->audio); }
    eng::RecordingVibrator& Vibrator() {
        return dynamic_cast<eng::RecordingVibrator&>(*services->vibrator);
    }
    std::filesystem::path ProgressPath() const {
        return ProgressFile::PathIn(services->dataFolder->Path());
    }

    nb::ColoringController& Open(std::shared_ptr<ShapesData> picture) {
        app.choice.picture = std::move(picture);
        EXPECT_TRUE(engine.LoadScreen(std::string(ColoringScreen::kName)));
        engine.StepFrames(2);
        nb::ColoringController* test = engine.FindObjectOfType<nb::ColoringController>();
        EXPECT_NE(test, nullptr);
        return *test;
    }
    // Releases the pointer over region id's label, then runs a frame.
    void Tap(nb::ColoringController& test, std::int32_t id) {
        eng::Vec2 at;
        ASSERT_TRUE(test.RegionScreenPoint(id, at));
        eng::PointerEventData data;
        data.position = at;
        test.OnPointerClick(data);
        engine.Step();
    }
    // Runs frames until the game clock is at least `seconds` later.
    void Run(float seconds) { engine.StepFrames(static_cast<int>(std::lround(seconds * 60))); }
    static std::vector<bool> Colored(const nb::ColoringController& test) {
        std::vector<bool> flags;
        for (const Shape& s : test.shapesData->shapes) flags.push_back(s.Colored);
        return flags;
    }
    std::size_t EffectObjects() const {
        std::size_t n = 0;
        for (const eng::AudioSource* s : engine.FindObjectsOfType<eng::AudioSource>())
            if (s->gameObject().Name() == SoundManager::kEffectObject) ++n;
        return n;
    }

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

TEST_F(FeedbackTest, AFinishedColourVibratesSoundsClosesItsButtonAndMovesOn) {
    nb::ColoringController& test = Open(Strip({0, 1, 0, 1}));
    Tap(test, 0);
    EXPECT_TRUE(Vibrator().Calls().empty());
    EXPECT_EQ(Audio().SoundingCount(), 0u);  // a fill that finishes nothing plays nothing

    Tap(test, 2);  // colour 0's last region
    EXPECT_EQ(Vibrator().Calls(), (std::vector<std::int64_t>{50}));
    EXPECT_EQ(Audio().Calls().back(), "play OnFinishShape #1");
    eng::GameObject& button = test.paletteEntries[0].button->gameObject();
    const auto& done = *button.GetChild(2).GetComponent<eng::UIImage>();
    auto scale = [&] { return button.transform().LocalScale().x; };
    EXPECT_FALSE(button.GetChild(1).ActiveSelf());  // at once
    Run(0.1f);
    EXPECT_GT(done.FillAmount(), 0.0f);
    EXPECT_LT(done.FillAmount(), 1.0f);
    Run(0.2f);  // 0.3 s
    EXPECT_FLOAT_EQ(done.FillAmount(), 1.0f);
    EXPECT_GT(scale(), 0.5f);  // not shrinking before 0.35 s
    Run(0.2f);                 // 0.5 s
    EXPECT_GT(scale(), 0.0f);
    EXPECT_LT(scale(), 0.8f);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(test.selectedIndex, 0);
    // While it closes, the button shows its tick instead of its number.
    ASSERT_NE(nb::ButtonPart(button, nb::kTickName), nullptr);
    EXPECT_TRUE(nb::ButtonPart(button, nb::kTickName)->ActiveSelf());
    EXPECT_FALSE(nb::FindButtonText(button)->gameObject().ActiveSelf());
    Run(0.17f);  // 0.67 s: shrunk, hidden, and the next colour is selected
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_EQ(test.selectedIndex, 1);
}

TEST_F(FeedbackTest, ThePreferencesDecideVibrationAndSoundEachOnItsOwn) {
    struct Case {
        int vibrationKey;  // -1: absent
        int soundKey;      // -1: absent
        bool vibrates;
        bool sounds;
    } cases[] = {{-1, -1, true, true}, {0, 0, true, true},   {1, -1, false, true},
                 {2, -1, false, true}, {-1, 1, true, false}, {1, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "Vibration " << c.vibrationKey << ", Sound " << c.soundKey);
        services->settings->DeleteAll();
        if (c.vibrationKey >= 0) services->settings->SetInt("Vibration", c.vibrationKey);
        if (c.soundKey >= 0) services->settings->SetInt("Sound", c.soundKey);
        // The sound player takes the stored switch when it first wakes.
        if (app.sound) engine.DestroyImmediate(app.sound->gameObject());
        Vibrator().Clear();
        Audio().Clear();
        nb::ColoringController& test = Open(Strip({0, 1}));
        Tap(test, 0);
        EXPECT_EQ(Vibrator().Calls().size(), c.vibrates ? 1u : 0u);
        bool played = false;
        for (const std::string& call : Audio().Calls()) played |= call.rfind("play", 0) == 0;
        EXPECT_EQ(played, c.sounds);
    }
}

TEST_F(FeedbackTest, TheLastFillFinishesThePictureInOrderAndOnlyItsSoundIsHeard) {
    eng::MemoryLog log;
    nb::ColoringController& test = Open(Strip({0, 1, 1}));
    Tap(test, 0);
    Run(1);  // the colour's effect has ended
    Tap(test, 1);
    Audio().Clear();
    const std::size_t linesBefore = log.Lines().size();
    Tap(test, 2);  // the last region of colour 1 and of the picture

    // The share image was taken first, with every region filled, although the replay has
    // cleared the display since.
    ASSERT_NE(test.sharedTexture, nullptr);
    const eng::Image& shot = *test.sharedTexture;
    const eng::Color32 last = shot.At(shot.width * 5 / 6, shot.height / 2);
    EXPECT_GT(last.g, 150);
    EXPECT_LT(last.r, 100);
    EXPECT_EQ(Colored(test), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(test.highlightImage->gameObject().ActiveSelf());
    EXPECT_FALSE(test.numbersText->gameObject().ActiveSelf());
    EXPECT_TRUE(test.finishCover->gameObject().ActiveSelf());
    EXPECT_LT(test.finishCover->GetColor().a, 0.5f);

    // Vibration, then onFinishShape, cut off at once by onFinishDrawing.
    std::vector<std::string> feedback;
    const std::vector<std::string> lines = log.Lines();
    for (std::size_t i = linesBefore; i < lines.size(); ++i)
        if (lines[i].rfind("vibrate:", 0) == 0 || lines[i].rfind("sound:", 0) == 0)
            feedback.push_back(lines[i]);
    EXPECT_EQ(feedback, (std::vector<std::string>{"vibrate: 50 ms", "sound: OnFinishShape",
                                                  "sound: OnFinishDrawing"}));
    EXPECT_EQ(Audio().Calls(), (std::vector<std::string>{"play OnFinishShape #2", "stop #2",
                                                         "play OnFinishDrawing #3"}));
    EXPECT_EQ(Audio().SoundingCount(), 1u);
    EXPECT_EQ(EffectObjects(), 1u);

    // The bars: tools away, the bottom bar out, then the share bar in; the cover is white.
    FinishSequence& manager = *test.finisher;
    Run(0.35f);
    EXPECT_FLOAT_EQ(test.finishCover->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(manager.helper->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(manager.bottomBanner->AnchoredPosition().y,
                    -manager.bottomBanner->ParentSize().y);
    EXPECT_TRUE(manager.shareBanner->gameObject().ActiveSelf());
    Run(0.35f);
    EXPECT_FLOAT_EQ(manager.shareBanner->AnchoredPosition().y, FinishSequence::kShareBannerY);
    EXPECT_TRUE(test.backButton->ActiveSelf());

    // A finished picture takes no more taps, though the replay shows regions unfilled.
    Tap(test, 2);
    EXPECT_EQ(test.currentHistory.shapesID, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(test.uncoloredShape, 0);
}

TEST_F(FeedbackTest, AutomaticColouringFinishesWithoutAnySound) {
    nb::ColoringController& test = Open(Strip({0, 0}));
    Audio().Clear();
    test.FillRegion(test.shapesData->shapes[0], false);
    test.FillRegion(test.shapesData->shapes[1], false);  // the colour and the picture
    engine.Step();
    EXPECT_EQ(Vibrator().Calls(), (std::vector<std::int64_t>{50}));
    EXPECT_TRUE(Audio().Calls().empty());
    EXPECT_EQ(test.currentHistory.shapesID, (std::vector<std::int32_t>{0, 1}));
    EXPECT_NE(test.sharedTexture, nullptr);
    EXPECT_TRUE(test.finishCover->gameObject().ActiveSelf());
}

TEST_F(FeedbackTest, TheReplayFillsRegionByRegionAndRestartsFromTheStart) {
    eng::MemoryLog log;
    nb::ColoringController& test =
        Open(Strip({0, -1, 0, 0}));  // the region without a colour is replayed too
    for (std::int32_t id : {0, 2, 3}) Tap(test, id);
    // The last tap's frame ran 1/60 s of the replay.
    const std::vector<bool> none(4, false);
    EXPECT_EQ(Colored(test), none);
    Run(0.95f);
    EXPECT_EQ(Colored(test), none);
    Run(0.05f);  // 1 s
    EXPECT_EQ(Colored(test), (std::vector<bool>{true, false, false, false}));
    Run(0.2f);  // 1.2 s
    EXPECT_EQ(Colored(test), (std::vector<bool>{true, true, true, false}));

    test.finisher->PlayAnimation();  // half-way: cleared at once, again from the first
    EXPECT_EQ(Colored(test), none);
    Run(0.95f);
    EXPECT_EQ(Colored(test), none);
    Run(0.1f);
    EXPECT_EQ(Colored(test), (std::vector<bool>{true, false, false, false}));
    Run(0.5f);
    EXPECT_EQ(Colored(test), (std::vector<bool>(4, true)));
    EXPECT_EQ(log.Count("replay: 4 regions shown"), 1);
}

TEST_F(FeedbackTest, AMessageThatComesWhileTheBannerIsOutIsDropped) {
    nb::ColoringController& test = Open(Strip({0, 1}));
    FinishSequence& manager = *test.finisher;
    const eng::RectTransform& banner = *manager.notifficationBanner;
    EXPECT_FLOAT_EQ(banner.AnchoredPosition().y, FinishSequence::kBannerOutY);

    manager.ShowNotiffication("first");
    EXPECT_TRUE(manager.isNottification);
    Run(0.45f);
    EXPECT_FLOAT_EQ(banner.AnchoredPosition().y, FinishSequence::kBannerInY);
    Run(0.6f);
    manager.ShowNotiffication("second");  // 1 s in: dropped
    EXPECT_EQ(manager.nottificationText->GetText(), "first");
    Run(1.6f);  // 2.65 s: on its way out
    EXPECT_TRUE(manager.isNottification);
    Run(0.1f);  // 2.75 s: gone
    EXPECT_FALSE(manager.isNottification);
    EXPECT_FLOAT_EQ(banner.AnchoredPosition().y, FinishSequence::kBannerOutY);
    manager.ShowNotiffication("third");
    EXPECT_EQ(manager.nottificationText->GetText(), "third");
    EXPECT_TRUE(manager.isNottification);
}

TEST_F(FeedbackTest, OneEffectAtATimeAndTheRunKeepsOnePlayer) {
    Open(Strip({0, 1}));
    SoundManager* player = app.sound.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_GT(player->onFinishShape.seconds, 0.1f);
    Audio().Clear();
    player->PlaySFX(player->onFinishShape);
    player->PlaySFX(player->onFinishShape);
    EXPECT_EQ(Audio().Calls(), (std::vector<std::string>{"play OnFinishShape #1", "stop #1",
                                                         "play OnFinishShape #2"}));
    EXPECT_EQ(EffectObjects(), 1u);
    Run(player->onFinishShape.seconds + 0.05f);  // its object goes when the clip has ended
    EXPECT_EQ(EffectObjects(), 0u);
    EXPECT_EQ(Audio().SoundingCount(), 0u);

    // The screen built again plays on the same player, which kept its switch.
    player->soundOn = false;
    Open(Strip({0, 1}));
    engine.Step();
    EXPECT_EQ(app.sound.Get(), player);
    EXPECT_EQ(engine.FindObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_FALSE(player->soundOn);
    Audio().Clear();
    player->PlaySound(SoundManager::Type::OnFinishDrawing);
    EXPECT_TRUE(Audio().Calls().empty());
}

TEST_F(FeedbackTest, WorkIsSavedOnceWhenTheProgramIsTakenAway) {
    nb::ColoringController& test = Open(Strip({0, 0, 1}));
    engine.applicationPausing.Emit();  // nothing filled: nothing written
    EXPECT_FALSE(eng::Exists(ProgressPath()));

    Tap(test, 0);
    engine.applicationPausing.Emit();
    EXPECT_EQ(ProgressFile::Read(ProgressPath()).records,
              (std::vector<ProgressRecord>{{1, 2, {0}}}));
    const ArtworkFiles artwork(services->dataFolder->Path());
    EXPECT_TRUE(eng::Exists(artwork.Folder() / ArtworkFiles::UnfinishedName(1, 2)));
    ASSERT_TRUE(eng::RemoveFile(ProgressPath()));
    engine.applicationQuitting.Emit();  // saved already: not again
    EXPECT_FALSE(eng::Exists(ProgressPath()));
    EXPECT_TRUE(test.highlightImage->gameObject().ActiveSelf());  // play goes on

    // Finished, saved on the way to the background, then left during the replay: the
    // finished artwork is the share image of the finished picture, kept for that.
    Tap(test, 1);
    Run(0.7f);
    Tap(test, 2);
    engine.applicationPausing.Emit();
    EXPECT_EQ(ProgressFile::Read(ProgressPath()).records,
              (std::vector<ProgressRecord>{{1, 2, {0, 1, 2}}}));
    EXPECT_TRUE(eng::Exists(artwork.Folder() / ArtworkFiles::FinishedName(1, 2)));
    EXPECT_FALSE(eng::Exists(artwork.Folder() / ArtworkFiles::UnfinishedName(1, 2)));
    EXPECT_NE(test.sharedTexture, nullptr);
}

}  // namespace
}  // namespace nb
