#include "scenes/town/Signs.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Pixels.h"
#include "platform/Installation.h"
#include "scenes/town/Town.h"
#include "support/Stepping.h"

namespace courier::Town {
namespace {

const TownPlan& Plan() {
    static const TownPlan plan = LoadTownPlan(DataFile("town.json"));
    return plan;
}

/// The mean colour of a part of the picture.
Vec4 MeanOver(const Bitmap& picture, const Rect& part) {
    const Size2 first(part.min * picture.Size()), end(part.max * picture.Size());
    Vec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) sum += UnpackPixel(picture.pixels[size_t(y * picture.width + x)]);
    }
    return sum / float((end.x - first.x) * (end.y - first.y));
}

// A 4K screen shows a shop's board, window and a street's name three times as large as a 1280x720 one, so the
// picture has three times the pixels along each side there: the same painting, in the same places.
TEST(Signs, ALargeScreenGetsAsManyPixelsForEachSignAsItShowsOfIt) {
    const Signs plain(Plan(), Signs::SharpnessFor({1280, 720})), sharp(Plan(), Signs::SharpnessFor({3840, 2160}));
    const Bitmap &small = *plain.Picture(), &large = *sharp.Picture();
    EXPECT_EQ(large.width, 3 * small.width);
    EXPECT_EQ(large.height, 3 * small.height);
    // A 1280x720 screen keeps the picture that it always had, and so its memory.
    EXPECT_EQ(small.width, 2048);

    std::vector<Rect> parts;
    for (const TownPlan::Vendor& vendor : Plan().vendors) {
        const Shop &a = plain.VendorShop(vendor), &b = sharp.VendorShop(vendor);
        EXPECT_EQ(a.board.min, b.board.min);
        EXPECT_EQ(a.display.max, b.display.max);
        parts.insert(parts.end(), {a.board, a.badge, a.display});
    }
    for (const TownPlan::Street& street : Plan().streets) {
        EXPECT_EQ(plain.StreetName(street).min, sharp.StreetName(street).min);
        parts.push_back(plain.StreetName(street));
    }
    // At 4K a board is three times its 64 pixels high.
    EXPECT_GE(plain.OtherShop(0).board.Size().y * float(large.height), 190);
    for (const Rect& part : parts) {
        const Vec4 difference = glm::abs(MeanOver(small, part) - MeanOver(large, part));
        EXPECT_LT(std::max({difference.r, difference.g, difference.b, difference.a}), 0.02f)
            << part.min.x << ", " << part.min.y;
    }
}

// A window made full screen on a 4K display, and back.
TEST(Signs, TheTownRepaintsItsSignsWhenTheViewGrowsOrShrinksALot) {
    World world;
    Screen& screen = world.Use<Screen>();
    world.Build([&] { BuildTown(world, Plan()); });
    Sprite picture;
    for (const MeshRenderer* renderer : world.FindComponents<MeshRenderer>(Inactive::Include)) {
        if (!renderer->materials[0]->picture) continue;
        picture = renderer->materials[0]->picture;
        break;
    }
    ASSERT_TRUE(picture);
    Advance(world);
    const Size2 plain = picture->Size();

    screen.size = {1300, 740};
    Advance(world);
    EXPECT_EQ(Size2(picture->Size()), plain) << "a small change repaints nothing";

    const uint32_t version = picture->version;
    screen.size = screen.displayResolution = {3840, 2160};
    Advance(world);
    EXPECT_EQ(Size2(picture->Size()), plain * 3);
    EXPECT_GT(picture->version, version);

    screen.renderResolution = {1280, 720};  // A slow device draws the view smaller.
    Advance(world);
    EXPECT_EQ(Size2(picture->Size()), plain);
}

}  // namespace
}  // namespace courier::Town
