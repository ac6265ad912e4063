/*
 * Draws small scenes in an offscreen window and judges them by the colour of single pixels. At
 * projects a world point to a pixel, and AtPixel draws a new frame and reads it back, so a test
 * changes the world or `canvases` and simply asks again. The camera stands at the origin unless a
 * test moves it, and the scenes lie ahead of it along z. TrianglesDrawn serves where the question
 * is what was left out rather than what shows.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldLine.h"
#include "platform/Window.h"

namespace courier {
namespace {

constexpr Color kGrey = Color::Hex(0xC0C0C0), kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00);
const Size2 kSize{720, 405};

MaterialPtr Unlit(Color color, bool transparent = false) {
    return std::make_shared<Material>(Material{Material::Shading::Unlit, color, transparent});
}

// The texture's v runs downwards: the upper corners get 0, so a bitmap's first row shows at the
// top.
DrawList Square(const Rect& rect, Color color, Sprite texture = nullptr) {
    const uint32_t packed = color.Packed();
    return {.vertices = {{rect.min, {0, 1}, packed},
                         {{rect.min.x, rect.max.y}, {0, 0}, packed},
                         {rect.max, {1, 0}, packed},
                         {{rect.max.x, rect.min.y}, {1, 1}, packed}},
            .indices = {0, 1, 2, 0, 2, 3},
            .batches = {{.texture = std::move(texture), .indexCount = 6}}};
}

// The tolerance is a distance over all three channels together: 0.03 off in each makes 0.052 and
// passes, 0.05 in each makes 0.087 and fails. Alpha is ignored.
testing::AssertionResult Resembles(Color seen, Color expected, float tolerance = 0.06f) {
    if (glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
}

class RendererTest : public testing::Test {
protected:
    RendererTest() { world.Use<Screen>().size = world.Use<Screen>().displayResolution = kSize; }

    MeshRenderer& AddBox(const Vec3& center, const Vec3& size, bool isStatic, MaterialPtr material = LitMaterial()) {
        MeshBuilder builder;
        // White vertices leave an unlit material's own colour as it is; a lit box gets its grey
        // from the vertices.
        builder.Box(Vec3(0), size, material == LitMaterial() ? kGrey : kWhite);
        auto& box = world.CreateNode("Box", center).Add<MeshRenderer>(builder.Finish(), std::move(material));
        box.isStatic = isStatic;
        return box;
    }

    Color AtPixel(Size2 pixel) {
        renderer.Draw(world, canvases);
        // Pixels count from the bottom and captured rows from the top, so {0, 0} reads index 404 *
        // 720 = 290880. An x beyond the edge would read a neighbouring row rather than fail.
        const uint32_t packed = renderer.Capture().pixels.at(size_t((kSize.y - 1 - pixel.y) * kSize.x + pixel.x));
        return {float(packed & 255) / 255, float(packed >> 8 & 255) / 255, float(packed >> 16 & 255) / 255};
    }

    Color At(const Vec3& point) { return AtPixel(Vec2(camera.WorldToScreen(point))); }

    /// Once the shadow map is drawn and the shaders are rehearsed.
    int TrianglesDrawn() {
        for (int frame = 0; frame < 3; ++frame) renderer.Draw(world, canvases);
        return renderer.LastFrame().triangles;
    }

    // Sunlit kGrey has a red of 192 / 255 = 0.75, so 0.6 lies between light and shade.
    bool IsInShade(const Vec3& point) { return At(point).r < 0.6f; }

    // The order of these members matters: the window exists before the renderer that draws into it
    // and, as members are destroyed in reverse, outlives it.
    Window window{kSize, Window::Mode::Offscreen};
    Renderer renderer;
    World world;
    Camera& camera = world.CreateNode("Camera").Add<Camera>();
    std::vector<DrawList> canvases;
};

// Checks a static slab's shadow and a moving actor's at two places far apart, so the shadows have
// to follow the camera. The pavement box is centred on its place, which puts its top at 0.12.
TEST_F(RendererTest, ShadowsFallOnPavementsAndOnActorsWhereverTheCameraGoes) {
    const std::vector<Vec3> places{{0, 0, 0}, {900, 0, -700}};
    const float pavement = 0.12f;
    for (const Vec3& place : places) {
        AddBox(place, {40, 2 * pavement, 40}, true);
        AddBox(place + Vec3(-5, 4, 0), {3, 0.2f, 3}, true);
    }
    Node& actor = AddBox(Vec3(0), Vec3(0.8f), false).GetNode();

    for (const Vec3& place : places) {
        const auto shadowOf = [&](const Vec3& point) {
            // The point is lowered by the pavement's height before it is projected and the result
            // is raised again, which gives the shadow on the pavement's top instead of at height
            // 0.
            return place + AtHeight(Daylight::ShadowOf(point - kUp * pavement), pavement);
        };
        camera.GetNode().SetPose(place + Vec3(0, 10, -3), Euler(70, 0, 0));
        actor.SetPosition(place + Vec3(2, 3, 0));
        EXPECT_TRUE(Resembles(At(place + kUp * pavement), kGrey));
        EXPECT_TRUE(IsInShade(shadowOf({-5, 4, 0})));
        EXPECT_TRUE(IsInShade(shadowOf({2, 3, 0})));
        EXPECT_FALSE(IsInShade(actor.Position() + kUp * 0.4f));

        // The actor's top is 0.8 above the pavement, where the slab's slanting shadow has not
        // drifted as far as on the ground. Hence a start from 3.4 instead of the slab's 4.
        actor.SetPosition(shadowOf({-5, 3.4f, 0}) + kUp * 0.4f);
        EXPECT_FALSE(IsInShade(shadowOf({2, 3, 0})));
        EXPECT_TRUE(IsInShade(actor.Position() + kUp * 0.4f));
    }
}

TEST_F(RendererTest, LeavesOutWhatCannotBeSeenButNotWhatPeepsPastAWall) {
    // Spans x from -20 to 0, so it hides what is behind it on the left and leaves the right half
    // of the view open.
    MeshRenderer& wall = AddBox({-10, 0, 10}, {20, 30, 1}, true, Unlit(kGreen));
    const int wallAlone = TrianglesDrawn();

    for (const bool isStatic : {true, false}) {
        // These are behind the wall, behind the camera and 400 away. They cast no shadow, so that
        // they have no other reason to be drawn.
        AddBox({-12, 0, 30}, Vec3(2), isStatic, Unlit(kRed)).castsShadow = false;
        AddBox({0, 5, -30}, Vec3(2), isStatic).castsShadow = false;
        AddBox({20, 5, 400}, Vec3(20), isStatic).castsShadow = false;
    }
    // In the open half of the view but about 30 away, so its own limit of 25 is what leaves it
    // out.
    MeshRenderer& detail = AddBox({10, 0, 30}, Vec3(2), true);
    detail.farthestDistance = 25;
    detail.castsShadow = false;
    EXPECT_EQ(TrianglesDrawn(), wallAlone);

    // Reaches from x = -3 to 1, so its last metre shows past the wall's edge at 0. Hiding it for
    // its centre, which is covered, would be wrong.
    AddBox({-1, 0, 50}, {4, 2, 2}, false, Unlit(kRed));
    EXPECT_TRUE(Resembles(At({0.5f, 0, 49}), kRed, 0.15f));
    wall.GetNode().Destroy();
    // What the wall hid has to come back once the wall is gone.
    EXPECT_TRUE(Resembles(At({-12, 0, 29}), kRed));
}

TEST_F(RendererTest, BlendsFromFarToNearAndDrawsLines) {
    AddBox({0, 0, 9}, {40, 40, 1}, true, Unlit(kBlack));
    // Both sides of a see-through box are drawn, so each of these covers three quarters of what lies behind it.
    AddBox({0, 0, 4}, Vec3(1), false, Unlit(kRed.WithAlpha(0.5f), true));
    // Added after the nearer red box, and static where that one is not, so neither the order of
    // creation nor the kind of box gives the right order.
    AddBox({0, 0, 6}, Vec3(1), true, Unlit(kGreen.WithAlpha(0.5f), true));
    // Green covers three quarters of black, then red three quarters of that: green ends at 0.75 *
    // 0.25 = 0.19. The wrong order would swap the two values.
    EXPECT_TRUE(Resembles(At(kForward), {0.75f, 0.19f, 0}));

    auto& line = world.CreateNode("Line", {0, -2, 0}).Add<WorldLine>();
    // The repeated point makes a piece without length or direction, which must not spoil the
    // corner or the leg after it.
    line.points = {{0, 0, 3}, {0, 0, 5}, {0, 0, 5}, {3, 0, 5}};
    line.width = 1;
    line.material = Unlit(kGreen);
    EXPECT_TRUE(Resembles(At({2, -2, 5}), kGreen));
    EXPECT_TRUE(Resembles(At({2, -2, 4}), kBlack));
}

TEST_F(RendererTest, OutlinesSurroundAShapeWithoutCoveringIt) {
    MeshRenderer& box = AddBox({0, 0, 3}, Vec3(1), false, Unlit(kGreen));
    auto& outline = box.GetNode().Add<MeshOutline>();
    outline.color = kRed;
    outline.width = 16;
    // The right edge of the front face, which is the box's silhouette from here. Two pixels
    // outwards lie well within the outline's 16.
    const Size2 edge = Vec2(camera.WorldToScreen({0.5f, 0, 2.5f}));
    EXPECT_TRUE(Resembles(AtPixel(edge + Size2(2, 0)), kRed));
    EXPECT_TRUE(Resembles(AtPixel(edge - Size2(2, 0)), kGreen));
    outline.SetEnabled(false);
    EXPECT_FALSE(Resembles(AtPixel(edge + Size2(2, 0)), kRed));
}

TEST_F(RendererTest, ScreenCanvasesBlendClipAndFollowTheirSprites) {
    camera.SetEnabled(false);
    const auto sprite = std::make_shared<Bitmap>(8, 8, kGreen.Packed());
    // 32 of the 64 pixels are the upper four rows, so the square is red from y = 40 up and green
    // below.
    std::fill_n(sprite->pixels.begin(), 32, kRed.Packed());
    canvases = {Square({{0, 0}, {80, 80}}, kWhite, sprite), Square({{0, 0}, kSize}, kWhite.WithAlpha(0.5f))};
    canvases[1].batches[0].clip = Rect{{40, 0}, {200, 40}};
    EXPECT_TRUE(Resembles(AtPixel({20, 70}), kRed));
    // Inside the clip, half-transparent white lies over green; the pixel at {20, 70} is outside it
    // and keeps its plain red.
    EXPECT_TRUE(Resembles(AtPixel({60, 10}), {0.5f, 1, 0.5f}));

    std::ranges::fill(sprite->pixels, kGrey.Packed());
    // The bitmap is the same object as before, so the raised version is the sign that its pixels
    // have changed.
    ++sprite->version;
    EXPECT_TRUE(Resembles(AtPixel({20, 70}), kGrey));
}

// A large screen's signs are wider than some drivers take: those get them at half the size, or less.
TEST_F(RendererTest, APictureWiderThanTheDriverTakesStillShows) {
    camera.SetEnabled(false);
    const auto sprite = std::make_shared<Bitmap>(32770, 2, kGreen.Packed());
    for (int y = 0; y < 2; ++y) std::fill_n(sprite->pixels.begin() + y * sprite->width, 32770 / 2, kRed.Packed());
    canvases = {Square({{0, 0}, {160, 80}}, kWhite, sprite)};
    EXPECT_TRUE(Resembles(AtPixel({30, 40}), kRed));
    EXPECT_TRUE(Resembles(AtPixel({130, 40}), kGreen));
}

TEST_F(RendererTest, ALowerRenderResolutionStillFillsTheWindow) {
    world.Use<Screen>().renderResolution = kSize / 2;
    ASSERT_LT(world.Use<Screen>().RenderSize().y, kSize.y);
    AddBox({3, 1.5f, 4}, Vec3(0.5f), false, Unlit(kGreen));
    // One pixel wide: it would blur or vanish if canvases were drawn at the halved resolution and
    // then enlarged.
    canvases = {Square({{700, 0}, {701, 20}}, kRed)};
    EXPECT_TRUE(Resembles(At({3, 1.5f, 4}), kGreen));
    EXPECT_TRUE(Resembles(AtPixel({700, 10}), kRed));
}

TEST_F(RendererTest, WorldCanvasesShowOnlyFromTheFrontAndBehindNothing) {
    canvases = {Square({{-2, -2}, {2, 2}}, kRed)};
    canvases[0].toWorld = Compose({0, 0, 5});
    AddBox({1, 0, 4}, Vec3(0.5f), false, Unlit(kGreen));
    EXPECT_TRUE(Resembles(At({-1, 0, 5}), kRed));
    EXPECT_TRUE(Resembles(At({1, 0, 4}), kGreen));
    // Turned by half a circle, the canvas still covers the same points but shows the camera its
    // back.
    canvases[0].toWorld = Compose({0, 0, 5}, Euler(0, 180, 0));
    EXPECT_FALSE(Resembles(At({-1, 0, 5}), kRed));
}

}  // namespace
}  // namespace courier
