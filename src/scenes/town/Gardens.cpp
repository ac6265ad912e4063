/*
 * Fills a block with gardens, each with a gate, a cottage and a tree. The layout supplies the
 * gates, and each garden is built in a plot that starts at its gate, with +Z running from the
 * street to the back, so the same code serves both rows. One edge around the whole block closes
 * the gardens off, while each cottage adds a solid of its own.
 */
#include "scenes/town/Cottage.h"
#include "scenes/town/Districts.h"
#include "scenes/town/Furniture.h"
#include "scenes/town/Plants.h"

namespace courier::Town {
namespace {

constexpr float kGateWidth = 1.6f;
// Linden is listed twice, so it comes up twice as often as any other kind.
constexpr std::array kGardenTrees{Tree::Linden, Tree::Linden, Tree::Cherry, Tree::Fir, Tree::Maple, Tree::Poplar};

enum class Boundary { Pickets, Hedge, Wall };

void PutUpPickets(const Plot& plot, float length) {
    for (float x : SpreadEvery(length, 0.3f)) {
        const Vec3 board[] = {
            {x - 0.08f, 0, 0}, {x - 0.08f, 0.88f, 0}, {x, 1, 0}, {x + 0.08f, 0.88f, 0}, {x + 0.08f, 0, 0}};
        plot.detail.Polygon(board, kTrim);
        // The corners run the other way round from the polygon's, so this shows from the garden
        // side. One triangle from foot to tip stands in for all five corners.
        plot.detail.Triangle(board[4], board[2], board[0], kTrim);  // Its back is seen only across a garden.
    }
    for (float y : {0.28f, 0.68f}) Bar(plot.body, {-length / 2, y, 0.06f}, {length / 2, y, 0.06f}, 0.06f, kTrim);
    Face(plot.distant, kUp * 0.3f, {length, 0.5f}, kTrim);
}

/// Along X, with its outer face at z = 0.
void Enclose(const Plot& plot, float length, Boundary kind) {
    switch (kind) {
        case Boundary::Pickets:
            return PutUpPickets(plot, length);
        case Boundary::Hedge:
            return PlantHedge(plot.At({0, 0, 0.42f}), {length - 0.06f, plot.random.Range(1.05f, 1.3f), 0.8f});
        case Boundary::Wall:
            Stack(plot.body, {0, 0, 0.22f}, {length - 0.04f, 0.75f, 0.34f}, kBrick);
            // The box is centred on its position, so the coping runs from 0.75, the top of the
            // bricks, to 0.85. BuildGardens uses the same 0.85 for the edge around the block;
            // change them together.
            return plot.body.Box({0, 0.8f, 0.22f}, {length, 0.1f, 0.44f}, kTrim);
    }
}

void HangGate(const Plot& plot) {
    const Color paint = plot.random.Pick(kPaints);
    for (float x : {-kGateWidth / 2, kGateWidth / 2}) {
        Stack(plot.body, {x, 0, 0.15f}, {0.3f, 1.25f, 0.34f}, kTrim);
        Bud(plot.detail, {x, 1.36f, 0.15f}, 0.17f, kTrim);
    }
    // The slats fill the 1.3 left between the posts, and their tops form a bow: 1 high in the
    // middle, 0.875 at x = 0.5.
    for (float x : Spread(kGateWidth - 0.3f, 6)) Face(plot.detail, {x, 0.08f, 0.1f}, {0.16f, 1 - x * x * 0.5f}, paint);
    for (float y : {0.25f, 0.65f}) Face(plot.detail, {0, y, 0.12f}, {kGateWidth, 0.1f}, paint.Shaded(0.8f));
}

void PlantFrontGarden(const Plot& plot, float width, float setback) {
    for (float z : SpreadEvery(setback - 1.8f, 0.8f)) {
        // Moves the evenly spread stones from around zero to just behind the gate. With a setback
        // of 5 they lie between 0.1 and 3.3, which leaves the last 1.7 before the cottage free.
        const float middle = z + setback / 2 - 0.8f;
        plot.detail.Floor({{-0.6f, middle - 0.34f}, {0.6f, middle + 0.34f}}, 0.02f, Weathered(kKerb, plot.random));
    }
    for (float side : {-1.0f, 1.0f}) {
        PlantBush(plot.At({side * 2.2f, 0, setback - 0.9f}), plot.random.Range(0.55f, 0.8f));
        PlantBush(plot.At({side * (width / 2 - 1.6f), 0, 1.7f}), plot.random.Range(0.8f, 1.25f));
        const Plot bed = plot.At({side * 3.1f, 0, 1.5f});
        PlantHedge(bed, {2.8f, 0.45f, 0.9f});
        PlantFlowers(bed.At(kUp * 0.36f), {2.7f, 0.7f}, 9);
    }
}

/// The plot lies at the gate. `ends` says whether the left and the right side border on a street.
void BuildGarden(const Plot& plot, Vec2 size, std::array<bool, 2> ends) {
    Random& random = plot.random;
    const auto boundary =
        random.Pick(std::array{Boundary::Pickets, Boundary::Pickets, Boundary::Hedge, Boundary::Wall});
    // `run` is the length of boundary on each side of the gate. In a garden 15 wide it is 6.7,
    // from 0.8 to 7.5.
    const float setback = random.Range(4.4f, 5.6f), half = size.x / 2, run = half - kGateWidth / 2;
    plot.body.Floor({{-half, 0}, {half, size.y}}, 0, Weathered(kGrass, random, 0.05f));
    HangGate(plot);
    for (float side : {-1.0f, 1.0f}) {
        Enclose(plot.At({side * (half - run / 2), 0, 0}), run, boundary);
        if (ends[side > 0]) {
            // The turn points the plot's +Z into the garden, so that the outer face lies on the
            // border.
            Enclose(plot.At({side * half, 0, size.y / 2}, side * -90), size.y, boundary);
        } else if (side > 0) {
            // Neighbours share one hedge, centred on their border. Only the garden to its left
            // plants it; otherwise each would stand twice.
            PlantHedge(plot.At({half, 0, size.y / 2 + 0.25f}), {0.8f, 1, size.y - 0.5f});
        }
    }
    PlantFrontGarden(plot, size.x, setback);

    // Keeps at least 2 free on each side of the cottage, however narrow the garden.
    const float width = std::min(random.Range(8.2f, 9.6f), size.x - 4);
    BuildCottage(plot.At({0, 0, setback}), width);
    plot.Solid({0, 0, setback + kCottageDepth / 2}, {width + 0.6f, 9, kCottageDepth + 0.6f}, Layers::kWall);
    const Vec3 backGarden{random.Range(-0.3f, 0.3f) * size.x, 0, size.y - 1.5f};
    PlantTree(plot.At(backGarden, 0, 1.25f), random.Pick(kGardenTrees));
}

}  // namespace

void BuildGardens(Scenery& scenery, const GardenLayout& gardens) {
    for (const GardenLayout::Gate& gate : gardens.Gates()) {
        BuildGarden(scenery.At(gate.position, gate.side.Yaw()), gardens.gardenSize, gate.atEnd);
    }
    // The gardens are private: nobody can get caught between their hedges and walls. Solid only as high as the lowest
    // way of closing a garden, its wall.
    scenery.At(gardens.block.Center()).Edge(Vec3(0), AtHeight(gardens.block.Size(), Plot::kBarrierHeight), 0.85f);
}

}  // namespace courier::Town
