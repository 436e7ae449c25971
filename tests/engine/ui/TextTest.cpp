// The text graphic: glyph quads through engine/text, six triangle-list vertices per
// character, preferred size for layouts, rebuild when the glyph atlas moved.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiWorld.h"

namespace eng {
namespace {

using testing::UiWorld;

// Shared setup for the text tests: a system font is loaded before each one, and the test is
// skipped with the loader's error when the font can't be had. Skipping in SetUp also keeps the
// test body from running, so the bodies use font without a null check. Each body makes its own
// UiWorld as a local, so the texts in it are destroyed before the fixture's font library.
class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = fonts.LoadSystemFont(system_fonts::kDejaVuSans);
        if (!loaded) GTEST_SKIP() << loaded.error();
        font = loaded.value();
    }
    FontLibrary fonts;
    Font* font = nullptr;
};

TEST_F(TextTest, CharactersBecomeQuadsInsideTheRectangle) {
    UiWorld w;
    RectTransform& box = w.AddBox("Label", 300, 400, 200, 60);
    Text& text = box.gameObject().AddComponent<Text>();
    text.SetFont(font);
    text.SetFontSize(24);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetText("0 12");
    w.engine.Step();
    std::vector<UIVertex> stream;
    text.Mesh().GetUIVertexStream(stream);
    // The string has four characters, but the space yields no quad: 3 x 6 = 18 vertices.
    ASSERT_EQ(stream.size(), 18u) << "three characters with ink, six vertices each";
    const Rect r = box.LocalRect();
    for (const UIVertex& v : stream) {
        EXPECT_TRUE(r.Contains(v.position.xy()));
        EXPECT_EQ(v.color, Color32::From(text.GetColor()));
    }
    // Top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.
    EXPECT_LT(stream[0].position.x, stream[1].position.x);
    EXPECT_GT(stream[1].position.y, stream[2].position.y);
    // The quad's two triangles share a diagonal, so vertices 2 and 3 coincide, as do 5 and 0.
    EXPECT_EQ(stream[2].position, stream[3].position);
    EXPECT_EQ(stream[5].position, stream[0].position);
    EXPECT_NE(text.MainTexture(), nullptr);

    // More text grows a fitted rectangle.
    auto& fitter = box.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    w.engine.Step();
    const float narrow = box.Size().x;
    EXPECT_GT(narrow, 20);
    text.SetText("0 12 345 6789");
    w.engine.Step();
    // Ten digits and three spaces against three digits and one space come to roughly three times
    // the width, so a factor of two leaves a margin.
    EXPECT_GT(box.Size().x, 2 * narrow);
}

TEST_F(TextTest, TheLayoutGetsEverySettingAndTheGraphicsColour) {
    UiWorld w;
    Text& text = w.AddBox("Label", 300, 400, 200, 60).gameObject().AddComponent<Text>();
    const TextSettings defaults;
    TextSettings s = text.Settings();
    EXPECT_EQ(s.font, nullptr);
    EXPECT_EQ(s.fontSize, defaults.fontSize);
    EXPECT_EQ(s.color, defaults.color);
    EXPECT_EQ(s.bestFitMinSize, defaults.bestFitMinSize);
    EXPECT_EQ(s.bestFitMaxSize, defaults.bestFitMaxSize);

    text.SetFont(font);
    text.SetFontSize(21);
    text.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    text.SetLineSpacing(1.5f);
    text.SetAlignment(TextAnchor::LowerRight);
    text.SetBestFit(true);
    text.SetBestFitSizes(12, 34);
    text.SetHorizontalOverflow(HorizontalOverflow::Overflow);
    text.SetVerticalOverflow(VerticalOverflow::Overflow);
    // Settings were copied into s earlier, so they must be read again to see the setters' effect.
    s = text.Settings();
    EXPECT_EQ(s.font, font);
    EXPECT_EQ(s.fontSize, 21);
    EXPECT_EQ(s.color, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(s.lineSpacing, 1.5f);
    EXPECT_EQ(s.alignment, TextAnchor::LowerRight);
    EXPECT_TRUE(s.bestFit);
    EXPECT_EQ(s.bestFitMinSize, 12);
    EXPECT_EQ(s.bestFitMaxSize, 34);
    EXPECT_EQ(s.horizontalOverflow, HorizontalOverflow::Overflow);
    EXPECT_EQ(s.verticalOverflow, VerticalOverflow::Overflow);
    EXPECT_GT(s.pixelsPerUnit, 0.0f);

    // Sizes below 1 are raised to 1; a maximum below the minimum is raised to it.
    text.SetFontSize(0);
    text.SetBestFitSizes(0, -5);
    s = text.Settings();
    EXPECT_EQ(s.fontSize, 1);
    EXPECT_EQ(s.bestFitMinSize, 1);
    EXPECT_EQ(s.bestFitMaxSize, 1);
}

TEST_F(TextTest, RebuildsWhenTheAtlasGrows) {
    UiWorld w;
    Text& a = w.AddBox("A", 300, 600, 300, 60).gameObject().AddComponent<Text>();
    a.SetFont(font);
    a.SetFontSize(32);
    a.SetText("a");
    w.engine.Step();
    // The first mesh has to be current here, or staleness found later would say nothing about the
    // second text's glyphs.
    ASSERT_FALSE(a.MeshIsStale());
    // Many large glyphs at the same size make the shared atlas grow and move old glyphs.
    Text& b = w.AddBox("B", 300, 300, 600, 600).gameObject().AddComponent<Text>();
    b.SetFont(font);
    b.SetFontSize(32);
    std::string many;
    for (char c = '!'; c <= '~'; ++c) many += c;
    // These 400 code points all lie below 0x800, so two bytes each are enough: 0xE9 gives 0xC0 | 3
    // = 0xC3, then 0x80 | 0x29 = 0xA9.
    for (int cp = 0xC0; cp < 0x250; ++cp) {  // Latin-1 and Latin Extended, as UTF-8
        many += static_cast<char>(0xC0 | (cp >> 6));
        many += static_cast<char>(0x80 | (cp & 0x3F));
    }
    b.SetText(many);
    w.engine.Step();
    // With the first mesh still current there is no rebuild to observe, so the test skips rather
    // than fails.
    if (!a.MeshIsStale()) GTEST_SKIP() << "the atlas did not grow";
    auto created = Renderer::CreateHeadless(60, 80);
    ASSERT_TRUE(created);
    w.ui.SetRenderer(created->get());
    w.engine.Step();  // drawing rebuilds it first
    EXPECT_FALSE(a.MeshIsStale());
    // The renderer belongs to created, which is declared after w and so destroyed before it;
    // detaching here keeps the interface system from holding a dangling pointer during teardown.
    w.ui.SetRenderer(nullptr);
}

}  // namespace
}  // namespace eng
