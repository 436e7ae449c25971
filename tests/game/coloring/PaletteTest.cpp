// The palette: counts from the restore pass, Calc_Rest, selection, the next colour, the
// scroll and the tools.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/coloring/PaletteButton.h"
#include "game/coloring/PaletteScroll.h"
#include "game/graphics/CanvasGraphic.h"
#include "tests/game/coloring/PaletteFixture.h"

namespace nb::testing {
namespace {

using eng::Material;

// Reads the level from the entry's own material. Both a missing material and a missing value give
// -1, which no real level from 0 to 1 can match, so comparisons fail instead of crashing.
float Level(const PaletteEntry& e) {
    return e.LevelMaterial() ? e.LevelMaterial()->GetFloat(Material::kBaseHeight, -1) : -1;
}

// Colour 0: four regions, one filled before; colour 1: two regions, both filled before;
// colour 2: one unfilled region.
std::shared_ptr<ShapesData> MixedPicture() {
    // Region ids follow the list's order: colour 0 has ids 0, 2, 4 and 6, colour 1 has 1 and 5,
    // colour 2 has 3.
    return Picture({0, 1, 0, 2, 0, 1, 0});
}
// Id 2 belongs to colour 0, ids 1 and 5 to colour 1. The order is deliberately not ascending, so
// the counts can't depend on sorted ids.
const std::vector<std::int32_t> kMixedFilled{2, 1, 5};

TEST_F(PaletteTest, RestorePassCountsEveryColourAndRetiresFinishedOnes) {
    Open(MixedPicture(), kMixedFilled);

    ASSERT_EQ(test->paletteEntries.size(), 3u);
    struct Want {
        std::int32_t count, rest;
        bool complete;
        float level;
    };
    // The level is the share still to fill: 3 of 4 is 0.75, 0 of 2 is 0, 1 of 1 is 1.
    const Want want[] = {{4, 3, false, 0.75f}, {2, 0, true, 0.0f}, {1, 1, false, 1.0f}};
    std::set<const Material*> materials;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const PaletteEntry& e = Entry(k);
        EXPECT_EQ(e.index, static_cast<std::int32_t>(k));
        EXPECT_EQ(e.color, app.choice.picture->colors[k]);
        EXPECT_EQ(e.regionCount, want[k].count);
        EXPECT_EQ(e.remaining, want[k].rest);
        EXPECT_EQ(e.complete, want[k].complete);
        EXPECT_FLOAT_EQ(Level(e), want[k].level);
        // Gathered by address: two entries sharing a material would leave fewer than three in the
        // set.
        materials.insert(e.LevelMaterial());
        // Names run 0, 1, 2 and numbers 1, 2, 3, in the row's child order.
        EXPECT_EQ(Button(k).Name(), std::to_string(k));
        EXPECT_EQ(Button(k).SiblingIndex(), k);
        ASSERT_NE(FindButtonText(Button(k)), nullptr);
        EXPECT_EQ(FindButtonText(Button(k))->GetText(), std::to_string(k + 1));
        EXPECT_EQ(Button(k).GetComponent<eng::UIImage>()->GetColor(), e.color);
    }
    // Every button has a material of its own; the template's is untouched.
    EXPECT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials.count(test->buttonMat.get()), 0u);
    EXPECT_FLOAT_EQ(test->buttonMat->GetFloat(Material::kBaseHeight), 1.0f);

    // The colour finished in an earlier visit shows no button.
    EXPECT_FALSE(Button(1).ActiveSelf());
    // The parts are found by child position, so reordering a button's children breaks these
    // checks. Child 1 is the level's track, hidden once the colour is finished; child 2 is an
    // image that is then completely filled.
    EXPECT_FALSE(Button(1).GetChild(1).ActiveSelf());
    EXPECT_FLOAT_EQ(Button(1).GetChild(2).GetComponent<eng::UIImage>()->FillAmount(), 1.0f);
    EXPECT_TRUE(Button(0).ActiveSelf());
    EXPECT_TRUE(Button(0).GetChild(1).ActiveSelf());

    // Seven regions less the three filled: 3 + 0 + 1 over the colours.
    EXPECT_EQ(test->uncoloredShape, 4);
    EXPECT_EQ(test->selectedIndex, 0);
}

TEST_F(PaletteTest, NumbersAreDarkOnLightColoursAndLightOnDarkOnes) {
    Open(MixedPicture(), {});
    const eng::Color light = FindButtonText(Button(0))->GetColor();  // pale yellow
    const eng::Color dark = FindButtonText(Button(1))->GetColor();   // navy
    // A bound on the channel sum accepts any dark ink here, while the navy button must get exactly
    // white.
    EXPECT_LT(light.r + light.g + light.b, 1.0f);
    EXPECT_EQ(dark, eng::Color::White());
}

TEST_F(PaletteTest, CalcRestAnimatesTheLevelAndFinishesAtZero) {
    Open(MixedPicture(), kMixedFilled);
    PaletteEntry& e = Entry(0);  // 4 regions, 3 left

    // Passing true takes one region off the remaining count and leaves the total alone. The count
    // changes at once; only the drawn level lags behind.
    e.Calc_Rest(true);
    EXPECT_EQ(e.remaining, 2);
    EXPECT_EQ(e.regionCount, 4);
    EXPECT_FLOAT_EQ(Level(e), 0.75f);  // animates, not set at once
    engine.StepFrames(12);             // 0.2 s of 0.4 s
    // Halfway through the move from 0.75 to 0.5 the level must lie strictly between the two,
    // whatever the easing.
    EXPECT_LT(Level(e), 0.75f);
    EXPECT_GT(Level(e), 0.5f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Level(e), 0.5f);
    EXPECT_FALSE(e.complete);

    // Two calls with no frame between them: the count goes from 2 to 0 at once, and the level must
    // still end at 0 although the first animation had no time to run.
    e.Calc_Rest(true);
    e.Calc_Rest(true);
    EXPECT_EQ(e.remaining, 0);
    EXPECT_TRUE(e.complete);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Level(e), 0.0f);

    // No count goes below zero, and a finished colour counts no more regions.
    e.Calc_Rest(true);
    e.Calc_Rest(false);
    EXPECT_EQ(e.remaining, 0);
    EXPECT_EQ(e.regionCount, 4);
    EXPECT_TRUE(e.complete);
}

TEST(PaletteEntryTest, CountsWorkWithoutAButton) {
    PaletteEntry e(2, {1, 0, 0, 1}, 1, 1, {});
    // Passing false counts a further unfilled region, raising both total and remaining: from 1 and
    // 1 to 3 and 3 after two calls, so the share stays 1.
    e.Calc_Rest(false);
    e.Calc_Rest(false);
    EXPECT_EQ(e.regionCount, 3);
    EXPECT_EQ(e.remaining, 3);
    EXPECT_FLOAT_EQ(e.Share(), 1.0f);
    for (int i = 0; i < 3; ++i) e.Calc_Rest(true);
    EXPECT_TRUE(e.complete);
    EXPECT_EQ(e.LevelMaterial(), nullptr);
    e.Init();  // nothing to show; must not fail
    EXPECT_EQ(e.remaining, 0);
}

TEST_F(PaletteTest, TappingAButtonSelectsItsColourAndScalesTheRow) {
    Open(MixedPicture(), {});
    // Lets the animations begun by opening settle, so that the scales below are final values.
    Run(0.5f);
    ASSERT_EQ(test->selectedIndex, 0);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    EXPECT_FLOAT_EQ(Scale(2), 0.8f);

    // Invokes the click handler directly, so this covers the button's wiring but not pointer
    // input.
    Entry(2).button->onClick.Invoke();
    EXPECT_EQ(test->selectedIndex, 2);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Scale(0), 0.8f);
    EXPECT_FLOAT_EQ(Scale(1), 0.8f);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f);
    // The selection ring moves with the selection.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Ring(k).ActiveSelf(), k == 2) << "button " << k;

    // Selecting the selected colour again keeps it large.
    test->FindColor(2);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Scale(2), 1.0f);
}

TEST_F(PaletteTest, FindColorRedrawsTheHighlight) {
    eng::GameObject& overlay = canvas->CreateChild("Highlight");
    overlay.ReplaceTransform<eng::RectTransform>().SetSizeDelta({100, 100});
    auto& highlight = overlay.AddComponent<CanvasGraphic>();
    // Set before opening, so that the controller already has the overlay when it restores the
    // picture.
    test->highlightImage = eng::Handle<CanvasGraphic>(&highlight);
    Open(MixedPicture(), {});
    engine.StepFrames(2);
    // The graphic must be clean first; otherwise the check after FindColor would pass without any
    // redraw being asked for.
    ASSERT_FALSE(highlight.IsVerticesDirty());

    test->FindColor(1);
    EXPECT_TRUE(highlight.IsVerticesDirty());
}

TEST_F(PaletteTest, FindColorRefusesFinishedAndUnknownColours) {
    Open(MixedPicture(), kMixedFilled);
    Run(0.5f);
    eng::MemoryLog log;
    test->FindColor(1);
    EXPECT_TRUE(log.Contains("Index : 1 Completed"));
    // The palette has indices 0 to 2, so 7 and -1 lie beyond either end; both must leave the
    // selection at 0.
    test->FindColor(7);
    test->FindColor(-1);
    EXPECT_EQ(test->selectedIndex, 0);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);  // nothing was animated
}

TEST_F(PaletteTest, MoveToTheNextNumberPicksTheFirstUnfinishedColour) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> filled;  // of Picture({0, 1, 2, 0})
        std::int32_t selectedBefore;
        std::int32_t expected;
    };
    // Regions 0 and 3 are colour 0, region 1 is colour 1, region 2 is colour 2. The search starts
    // from the palette's beginning, not from the selection: with 0 and 3 filled and colour 2
    // selected, it picks 1 although 2 is unfinished too.
    const Case cases[] = {
        {"first open", {}, 2, 0},
        {"skips a finished colour", {0, 3}, 0, 1},
        {"wraps back before the selection", {0, 3}, 2, 1},
        {"half-filled colours stay open", {3}, 2, 0},
        {"colours 0 and 1 done", {0, 3, 1}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Builds a new canvas, controller and row in the same engine and points the fixture's
        // members at them, so no case inherits another's counts or selection.
        SetUp();
        Open(Picture({0, 1, 2, 0}), c.filled);
        // Written directly, after opening has made its own selection, so that the case's starting
        // point holds without starting FindColor's animations.
        test->selectedIndex = c.selectedBefore;
        test->MoveToTheNextNumber();
        EXPECT_EQ(test->selectedIndex, c.expected);
    }
}

TEST_F(PaletteTest, MoveToTheNextNumberChangesNothingWhenEverythingIsDone) {
    Open(Picture({0, 1, 2}), {0, 1, 2});
    Run(0.5f);
    // Not 0, so that a fall back to the first colour would be noticed.
    test->selectedIndex = 1;
    const std::size_t tweensBefore = tweens.tweener().Count();
    test->MoveToTheNextNumber();
    EXPECT_EQ(test->selectedIndex, 1);
    EXPECT_EQ(tweens.tweener().Count(), tweensBefore);
}

TEST_F(PaletteTest, MoveToTheNextNumberScrollsBackClampedThenElastic) {
    // Twelve colours make a row wider than the 600-unit screen.
    std::vector<std::int32_t> colours;
    for (std::int32_t k = 0; k < 12; ++k) colours.push_back(k);
    auto picture = Picture(colours);
    // Picture supplies only three colours; the palette must reach twelve before opening, so that
    // indices 3 to 11 have an entry.
    picture->colors.resize(12, {0.5f, 0.5f, 0.5f, 1});
    Open(picture, {0, 1});
    Run(0.6f);
    // Without overflow there would be nothing to scroll and the test would prove nothing.
    ASSERT_GT(test->numbersParent->SizeDelta().x, row->Size().x);

    test->numbersParent->SetAnchoredPosition({-300, 0});
    test->MoveToTheNextNumber();
    EXPECT_EQ(test->selectedIndex, 2);
    // Movement is clamped while the scroll animation runs and becomes elastic again once it has
    // ended.
    EXPECT_EQ(test->paletteView->GetMovementType(), eng::ScrollRect::MovementType::Clamped);
    Run(0.5f);
    // The target is the row's start, not two places along: finished colours 0 and 1 show no
    // button, so colour 2's comes first.
    EXPECT_FLOAT_EQ(test->numbersParent->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(test->paletteView->GetMovementType(), eng::ScrollRect::MovementType::Elastic);
}

TEST(PaletteScrollTargetTest, KeepsTheButtonWithinTheScrollableRange) {
    struct Case {
        std::int32_t place;
        float content, view, expected;
    };
    // The offset is -place x 106, held between view - content and 0: place 10 gives -1060, held at
    // -400, and place -2 gives 212, held at 0.
    const Case cases[] = {
        {0, 1000, 600, 0},      // the first button: the row's start
        {3, 1000, 600, -318},   // 3 x (92 + 14)
        {10, 1000, 600, -400},  // no further than the row's end
        {3, 500, 600, 0},       // a row that fits does not scroll
        {-2, 1000, 600, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PaletteScrollTarget(c.place, 92, 14, c.content, c.view), c.expected)
            << c.place << " in " << c.content << " / " << c.view;
}

TEST_F(PaletteTest, ShowToolsBringsInTheToolsAndThePalette) {
    eng::GameObject& back = canvas->CreateChild("Back");
    // Starts at zero scale, so reaching 1 shows that the tool was really brought in.
    back.transform().SetLocalScale({0, 0, 0});
    // Must be set before Open, because ShowTools runs within it.
    test->backButton = eng::Handle<eng::GameObject>(&back);
    EXPECT_LT(row->AnchoredPosition().y, 0.0f);  // the row starts out of sight

    Open(MixedPicture(), {});  // the restore pass ends with ShowTools
    Run(0.3f);
    EXPECT_FLOAT_EQ(back.transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(row->AnchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace nb::testing
