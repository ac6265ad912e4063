/*
 * Models three boats from simple shapes. Each picks one accent colour from the plot's random
 * source, has Hull lay the body and deck, and then sets its fittings on that deck by fixed
 * heights. Those heights follow from the size passed to Hull, so the two must change together.
 */
#include "scenes/town/Boats.h"

namespace courier::Town {
namespace {

/// `size` is the beam, the height of the deck and the length.
void Hull(const Plot& plot, const Vec3& size, Color paint) {
    // The outline as fractions of beam and length: a pointed bow at +0.5 and a flat stern at -0.5.
    constexpr Vec2 kDeck[] = {{0, 0.5f},      {0.36f, 0.28f}, {0.5f, 0},      {0.4f, -0.5f},
                              {-0.4f, -0.5f}, {-0.5f, 0},     {-0.36f, 0.28f}};
    // Every outline has the same points in the same order, so a band can join one to the next.
    const auto outline = [&](float scale) {
        std::vector<Vec2> points;
        for (Vec2 point : kDeck) points.push_back(point * Flat(size) * scale);
        return points;
    };
    // The sides flare from just under the water to the trim, which rises to 1.1 of size.y and
    // folds inwards to the deck at 0.9 of it. With a size.y of 0.9 the rim is at 0.99 and the deck
    // at 0.81.
    Band(plot.body, outline(0.78f), -0.05f, outline(0.97f), size.y * 0.8f, paint);
    Band(plot.body, outline(0.97f), size.y * 0.8f, outline(1), size.y * 1.1f, kTrim);
    Band(plot.body, outline(1), size.y * 1.1f, outline(0.88f), size.y * 0.9f, kTrim);
    Patch(plot.body, outline(0.88f), size.y * 0.9f, kWood);
}

}  // namespace

void FloatRowingBoat(const Plot& plot) {
    Hull(plot, {1.4f, 0.4f, 3.4f}, plot.random.Pick(Palette::kAccents));
    // 0.36 is the deck's height, 0.9 * 0.4.
    for (float z : {-0.9f, 0.2f}) Stack(plot.body, {0, 0.36f, z}, {1.1f, 0.1f, 0.3f}, kBark);
    for (float side : {-1.0f, 1.0f}) Bar(plot.body, {side * 0.3f, 0.6f, 0}, {side * 1.7f, 0, -0.7f}, 0.04f, kWood);
}

void FloatSailingBoat(const Plot& plot) {
    const Color paint = plot.random.Pick(Palette::kAccents);
    Hull(plot, {2.5f, 0.9f, 7.5f}, paint);
    plot.body.TaperedBox({0, 0.8f, 0}, {1.5f, 2.8f}, {1.2f, 2}, 0.55f, kTrim);
    Bar(plot.body, {0, 0.8f, 0.8f}, {0, 9.4f, 0.8f}, 0.08f, kWood);
    // The mainsail's front edge runs just behind the mast, and its free corner swings out to +X,
    // with the bar below along its foot.
    const Vec3 head{0, 9, 0.7f}, tack{0, 1.9f, 0.7f}, clew{1.5f, 1.9f, -3.1f};
    Bar(plot.body, tack, clew, 0.07f, kWood);
    Leaf(plot.body, head, tack, clew, kWhite);
    Leaf(plot.body, {0, 8, 0.9f}, {0, 1.1f, 3.6f}, {1.1f, 1.5f, 0.9f}, paint.MixedWith(kWhite, 0.15f));
}

void FloatFishingBoat(const Plot& plot) {
    const Color paint = plot.random.Pick(Palette::kAccents);
    Hull(plot, {3.2f, 1.3f, 8.5f}, paint);
    // The cabin is stacked by hand: walls from 1.15 to 2.25, glass up to 2.9, and a roof whose
    // underside at 2.89 closes the joint.
    Stack(plot.body, {0, 1.15f, 0.4f}, {1.9f, 1.1f, 2.2f}, kTrim);
    Stack(plot.body, {0, 2.25f, 0.4f}, {1.8f, 0.65f, 2.1f}, kGlass);
    plot.body.Box({0, 2.98f, 0.4f}, {2.2f, 0.18f, 2.6f}, paint);
    plot.body.Rod({0, 3, 0}, {0, 3.9f, -0.1f}, 0.25f, 0.22f, Palette::kAmber, 6);
    Bar(plot.body, {0, 1.1f, 2.2f}, {0, 5.4f, 2.2f}, 0.07f, kWood);
    Leaf(plot.body, {0, 5.4f, 2.2f}, {0, 4.9f, 2.2f}, {0.4f, 5.15f, 1.3f}, Palette::kRed);
    // `x` also shifts the crates along the boat, to z = -2.9 and -1.9, so they stand staggered.
    for (float x : {-0.5f, 0.5f}) Stack(plot.body, {x, 1.15f, -2.4f + x}, {0.8f, 0.55f, 0.8f}, kGravel);
}

}  // namespace courier::Town
