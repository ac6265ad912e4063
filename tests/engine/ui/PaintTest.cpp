/*
 * Paints small canvases and checks the resulting draw lists, text layout, font lookup and bitmap
 * pixels. The canvas tests change widgets or the screen size and call Paint again, comparing
 * vertices, glyph pages or the world's random state before and after. The font and bitmap tests at
 * the end need no world and call their classes directly.
 */
#include "UiFixture.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiParticles.h"
#include "support/LogCapture.h"

namespace courier {
namespace {

class PaintTest : public UiFixture {
protected:
    Text& PutText(std::string words, Vec2 size) {
        Text& text = Put<Text>(canvas, {100, 100}, size);
        text.text = std::move(words);
        return text;
    }

    // Starts from an inside-out infinite rectangle, so the first vertex sets both corners.
    // Something must be painted, because front() needs a draw list.
    Rect PaintedBounds() {
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const DrawList::Vertex& vertex : ui.Paint().front().vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }
};

TEST_F(PaintTest, AnchorsHoldACornerWidgetInItsCornerOnEveryScreen) {
    const UiRect& rect = AddRect(canvas, "Corner").Place({1, 1}, {-20, -20}, {100, 60});
    const struct {
        Size2 screen;
        float scale;
    } cases[] = {{{640, 360}, 0.5f}, {{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}};
    // The expected scale is the smaller ratio to 1280×720: 1024 / 1280 = 0.8 wins over 768 / 720.
    // At 640×360 the corner lies 20 * 0.5 = 10 pixels inside, at (630, 350).
    for (const auto& [size, scale] : cases) {
        screen.size = size;
        const Rect bounds = rect.ScreenBounds();
        EXPECT_LT(glm::distance(bounds.max, Vec2(size) - 20 * scale), 0.01f);
        EXPECT_LT(glm::distance(bounds.Size(), Vec2(100, 60) * scale), 0.01f);
    }
}

TEST_F(PaintTest, TextWrapsAndThenShrinksToStayInItsRectangle) {
    const std::string sentence = "You are not having any order in the hands";
    EXPECT_EQ(TextLayout::Fit(sentence, 28, {{0, 0}, {240, 140}}, Vec2(0.5f)).fontSize, 28);
    for (const Vec2 size : {Vec2(240, 140), Vec2(240, 40), Vec2(60, 300)}) {
        Text& text = PutText(sentence, size);
        const Rect room = text.GetRect().ScreenBounds().Grown(4), ink = PaintedBounds();
        EXPECT_TRUE(room.Contains(ink.min) && room.Contains(ink.max)) << size.x << " x " << size.y;
        // PaintedBounds measures the whole draw list, so this text must go before the next size is
        // tried.
        text.GetNode().Destroy();
    }
}

TEST_F(PaintTest, WhatIsFadedOutIsNeitherPaintedNorReported) {
    PutText("Shown", {200, 50});
    const size_t vertices = ui.Paint().front().vertices.size();
    PutText("Faded", {200, 50}).GetNode().Add<CanvasGroup>().alpha = 0;
    Put(canvas, {0, 0}).color = kClear;
    EXPECT_EQ(ui.Paint().front().vertices.size(), vertices);
    EXPECT_THAT(ui.VisibleTexts(), testing::ElementsAre("Shown"));
}

TEST_F(PaintTest, ScalingANodeMakesNoNewGlyphsAndResizingDoesNotHoardThem) {
    Text& text = PutText("The quick brown fox 0123456789", {1200, 100});
    text.fontSize = 60;
    // A weak pointer, so that the test itself does not keep the page alive and can see it being
    // dropped.
    const std::weak_ptr firstPage = ui.Paint().front().batches.front().texture;
    const uint32_t version = firstPage.lock()->version;
    for (float scale = 0.5f; scale < 1.2f; scale += 0.03f) {
        text.GetNode().SetLocalScale(Vec3(scale));
        ui.Paint();
    }
    EXPECT_EQ(firstPage.lock()->version, version);

    // Height is the limiting side here, so each step of 12 adds 12 / 720 to the scale and one
    // pixel to the 60-unit font, asking for new glyphs every time.
    for (int height = 720; height < 2160; height += 12) {
        screen.size = {2 * height, height};
        ui.Paint();
    }
    EXPECT_TRUE(firstPage.expired());
}

TEST_F(PaintTest, ConfettiFliesWithoutTouchingTheWorldsChance) {
    // A copy of the generator. Its next draw matches the world's at the end only if the particles
    // took nothing from the world's own.
    Random untouched = world.GetRandom();
    Put<UiParticles>(canvas, {600, 300}).Play();
    Advance(world, 0.5f);
    EXPECT_GT(PaintedBounds().Size().x, 200);
    Advance(world, 3);
    EXPECT_TRUE(ui.Paint().empty());
    EXPECT_EQ(world.GetRandom().Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST(FontsTest, CharactersComeFromWhicheverFontHasThem) {
    const LogCapture log;
    EXPECT_EQ(Fonts::ForCharacter(U'é').face, Fonts::Face::Text);
    EXPECT_EQ(Fonts::ForCharacter(U'←').index, Fonts::ForSymbol("arrow_back").index);
    EXPECT_EQ(Fonts::ForCharacter(U'🍕').face, Fonts::Face::Emoji);
    EXPECT_TRUE(EmojiSprite("🍕"));
    EXPECT_FALSE(EmojiSprite("x"));
    EXPECT_EQ(Fonts::ForSymbol("no_such_symbol").index, 0u);
    EXPECT_TRUE(log.Has("no_such_symbol"));
    // A stray continuation byte and a sequence cut short each decode to one replacement character.
    EXPECT_TRUE(Fonts::Decode("a\x80é\xF0\x9F") == U"a\uFFFDé\uFFFD");
}

TEST(BitmapPainterTest, BlendsPremultipliedAndClipsAtTheEdges) {
    BitmapPainter painter(32, 32);
    painter.Disc({0, 0}, 10, Color{1, 0, 0, 0.5f});
    painter.Label("Wide", {{20, 20}, {90, 60}}, kWhite);
    painter.Emoji("🍕", {{-90, 20}, {10, 120}});
    const Sprite picture = painter.Finish();
    // Half alpha rounds to 0x80, and premultiplying brings full red down to 0x80 as well.
    EXPECT_EQ(picture->pixels[0], 0x80000080u);
    EXPECT_EQ(picture->pixels[31], 0u);
}

}  // namespace
}  // namespace courier
