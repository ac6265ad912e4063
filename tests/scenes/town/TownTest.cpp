/*
 * Builds the shipped town in a World and probes its colliders with spheres and downward rays,
 * without any player. One test follows the plan's roads, strolls and doorsteps and expects free
 * space on ground of the right height. Another compares low edges with the barrier above them, and
 * the last spreads out from a junction to find any way out of the town or hole in its ground. The
 * fixture's helpers answer the two questions they share: is this point free, and how high is the
 * ground here?
 */
#include "scenes/town/Town.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Physics.h"
#include "platform/Installation.h"
#include "scenes/Layers.h"

namespace courier {
namespace {

class BuiltTown : public testing::Test {
protected:
    // The body runs after the members are initialised, so the plan is loaded by now although it is
    // declared last.
    BuiltTown() {
        world.Build([&] { BuildTown(world, plan); });
    }

    /// Nothing that stops someone on foot.
    bool IsClear(Vec2 point, float y, float radius) {
        // The ground layer is left out, so a sphere that dips into the ground still counts as
        // clear.
        constexpr LayerMask kScenery = MaskOf(Layers::kWall) | MaskOf(Layers::kProp) | MaskOf(Layers::kBarrier);
        return !physics.CheckSphere(AtHeight(point, y), radius, kScenery);
    }

    /// Nothing stands within `radius` of the line, which lies on ground of that height.
    void ExpectOpen(Vec2 from, Vec2 to, float radius, float height) {
        // Steps are no longer than the radius, so neighbouring spheres overlap: 10 m at radius 3
        // gives 4 steps of 2.5 m. The added 1 also prevents a division by zero when both ends are
        // the same point.
        const int steps = int(glm::distance(from, to) / radius) + 1;
        for (int i = 0; i <= steps; ++i) {
            const Vec2 point = Lerp(from, to, float(i) / steps);
            ASSERT_TRUE(IsClear(point, 0.6f, radius)) << point.x << ", " << point.y;
            ASSERT_NEAR(GroundAt(point), height, 0.001f) << point.x << ", " << point.y;
        }
    }

    /// Read from the origin of what lies below, as the route line reads it.
    float GroundAt(Vec2 point) {
        const auto hit = physics.Raycast({AtHeight(point, 1), -kUp}, 2, MaskOf(Layers::kGround));
        // NAN fails the comparisons in both callers, so a hole cannot pass for ground. The ray
        // runs from height 1 to -1, and ground outside that range counts as a hole too.
        return hit ? hit->collider->GetNode().Position().y : NAN;
    }

    World world;
    Physics& physics = world.Use<Physics>();
    const TownPlan plan = LoadTownPlan(DataFile("town.json"));
};

TEST_F(BuiltTown, LanesStrollsAndDoorstepsAreClear) {
    for (const auto& [a, b] : plan.roads) ExpectOpen(plan.junctions[a], plan.junctions[b], TownPlan::kRoadHalfWidth, 0);
    for (const std::vector<Vec2>& stroll : plan.strolls) {
        for (size_t i = 0; i < stroll.size(); ++i) {
            // The remainder joins the last point to the first, as a stroll is a closed loop.
            ExpectOpen(stroll[i], stroll[(i + 1) % stroll.size()], 0.4f, TownPlan::kPavementHeight);
        }
    }
    std::vector<TownPlan::Site> sites = plan.customers;
    for (const TownPlan::Vendor& vendor : plan.vendors) sites.push_back(vendor.site);
    for (const TownPlan::Site& site : sites) {
        for (float towardsKerb : {0.0f, 1.6f}) {
            const Vec2 middle = site.position + site.outward * towardsKerb;
            // The spheres have radius 1 and reach past the ends of the line, so it is shortened by
            // 1 to cover kSiteClearance on each side.
            const Vec2 reach = site.Along() * (TownPlan::kSiteClearance - 1);
            ExpectOpen(middle - reach, middle + reach, 1, TownPlan::kPavementHeight);
        }
        EXPECT_FALSE(IsClear(site.position, 1, TownPlan::kDoorStep + 0.1f)) << "there is no wall behind this door";
    }
}

TEST_F(BuiltTown, ALowEdgeIsSolidOnlyAsHighAsItIsDrawnAndStillCannotBeJumped) {
    constexpr LayerMask kMet = MaskOf(Layers::kWall) | MaskOf(Layers::kProp), kOnFoot = MaskOf(Layers::kBarrier);
    struct Case {
        const char* edge;
        Vec2 point;  ///< On the edge's line.
        float height;
        bool solid, barrier;
    };
    const Vec2 quay{plan.land.max.x - 5, plan.land.min.y + 0.3f}, hedge{plan.land.Center().x + 7, plan.land.max.y + 1};
    // Each edge is probed low and high with a sphere of radius 0.25. At the railing these cover
    // heights 0.35 to 0.85, where only the solid part may be, and 1.35 to 1.85, where only the
    // barrier may be.
    const Case cases[] = {
        {"quay railing", quay, 0.6f, true, false},
        {"over the quay railing", quay, 1.6f, false, true},
        {"hedge at the town's edge", hedge, 1.2f, true, false},
        {"over that hedge", hedge, 2.4f, false, true},
    };
    for (const Case& c : cases) {
        const Vec3 at = AtHeight(c.point, c.height);
        EXPECT_EQ(physics.CheckSphere(at, 0.25f, kMet), c.solid) << c.edge;
        EXPECT_EQ(physics.CheckSphere(at, 0.25f, kOnFoot), c.barrier) << c.edge;
    }
}

TEST_F(BuiltTown, EvenAJumperStaysInsideAndAlwaysHasGroundBelow) {
    constexpr float kHighestFeet = 3.5f;
    std::set<std::pair<int, int>> seen;
    // A flood fill over cells of 1 m, tested at the height of the highest feet, so anything lower
    // counts as jumped over.
    std::vector<Size2> open{Size2(plan.junctions[0])};
    while (!open.empty()) {
        const Size2 cell = open.back();
        open.pop_back();
        // Blocked cells are marked as seen too, so no cell is probed twice.
        if (!seen.insert({cell.x, cell.y}).second || !IsClear(cell, kHighestFeet, 0.25f)) continue;
        // This also ends the fill: through a gap in the edge it would otherwise spread without
        // limit.
        ASSERT_TRUE(plan.bounds.Contains(cell)) << cell.x << ", " << cell.y;
        const float ground = GroundAt(cell);
        ASSERT_TRUE(ground == 0 || ground == TownPlan::kPavementHeight) << cell.x << ", " << cell.y;
        for (Size2 step : {Size2(1, 0), Size2(-1, 0), Size2(0, 1), Size2(0, -1)}) open.push_back(cell + step);
    }
    // Without this, a fill shut in near its start would pass while testing hardly anything.
    const Size2 endOfPier(plan.pierHead.min + 2.0f);
    EXPECT_TRUE(seen.contains({endOfPier.x, endOfPier.y}));
}

}  // namespace
}  // namespace courier
