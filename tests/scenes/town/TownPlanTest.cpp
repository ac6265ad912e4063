/*
 * Tests how a map in JSON becomes a plan of blocks, junctions, roads and doors. A tiny map with
 * known coordinates is read as it stands to check the geometry, then with one edit at a time to
 * check the error messages. The shipped map is read too, and RoadDistance measures its trips along
 * the roads, so that an edit to the town cannot make a delivery too long unnoticed.
 */
#include "scenes/town/TownPlan.h"

#include <gmock/gmock.h>

#include "platform/DataValue.h"
#include "platform/Installation.h"

namespace courier {
namespace {

using testing::HasSubstr;

// The rows of blocks run from the highest street down: Q1 fills y 110 to 170, S1 and G1 fill y 0
// to 55. A name repeated in neighbouring cells makes one block, so these six cells give four.
constexpr std::string_view kSmallMap = R"({
  "avenues": [{"at": 0, "name": "A"}, {"at": 60, "name": "B"}, {"at": 120, "name": "C"}],
  "streets": [{"at": 0, "name": "D"}, {"at": 55, "name": "E"}, {"at": 110, "name": "F"}, {"at": 170, "name": "G"}],
  "blocks": ["Q1 Q1", "T1 T1", "S1 G1"],
  "vendors": [{"name": "V", "food": "Pizza", "emoji": "x", "color": "E4482F", "block": "S1", "side": "west"}],
  "customers": [{"block": "G1", "side": "south"}]
})";

TownPlan ReadSmallMap(std::string_view from = "", std::string_view to = "") {
    std::string text(kSmallMap);
    // Only the first match is replaced. If the map lacks `from`, replace throws std::out_of_range,
    // which is not the DataError that the test expects, so a stale case fails instead of passing.
    text.replace(text.find(from), from.size(), to);
    return ReadTownPlan(DataValue::Parse(text, "small.json"));
}

/// The shortest way along the centre lines from one site to every junction, and from there to another site.
float RoadDistance(const TownPlan& plan, const TownPlan::Site& from, const TownPlan::Site& to) {
    const auto endsOfRoadAt = [&](Vec2 point) {
        const auto road = std::ranges::find_if(plan.roads, [&](const auto& ends) {
            // The rectangle of a straight road has no width, so it is grown a little to hold
            // points on its line. A point on no road gets no ends; the distance then stays
            // infinite and fails the limits below.
            return Rect{plan.junctions[ends.first], plan.junctions[ends.second]}.Grown(0.01f).Contains(point);
        });
        return road == plan.roads.end() ? std::vector<int>() : std::vector{road->first, road->second};
    };
    std::vector<float> distance(plan.junctions.size(), INFINITY);
    for (int end : endsOfRoadAt(from.RoadCenter()))
        distance[end] = glm::distance(plan.junctions[end], from.RoadCenter());
    // Each round passes distances along every road, both ways. A shortest way uses fewer roads
    // than there are junctions, so this many rounds are enough.
    for (size_t round = 0; round < plan.junctions.size(); ++round) {
        for (const auto& [a, b] : plan.roads) {
            const float length = glm::distance(plan.junctions[a], plan.junctions[b]);
            distance[a] = std::min(distance[a], distance[b] + length);
            distance[b] = std::min(distance[b], distance[a] + length);
        }
    }
    float shortest = INFINITY;
    for (int end : endsOfRoadAt(to.RoadCenter())) {
        shortest = std::min(shortest, distance[end] + glm::distance(plan.junctions[end], to.RoadCenter()));
    }
    return shortest;
}

TEST(TownPlan, RoadsRunBetweenBlocksAndPassWhereNothingJoins) {
    const TownPlan plan = ReadSmallMap();

    EXPECT_EQ(plan.blocks.size(), 4u);
    EXPECT_THAT(plan.junctions, testing::Contains(Vec2(60, 55)));
    // Avenue B ends at y 55, below the joined blocks, so two of the 12 crossings are missing: (60,
    // 110) and (60, 170). Of the grid's 17 stretches, two go with it, and the two halves of street
    // F and of street G become one road each, which leaves 13.
    EXPECT_THAT(plan.junctions, testing::Not(testing::Contains(Vec2(60, 110))));
    EXPECT_EQ(plan.junctions.size(), 10u);
    EXPECT_EQ(plan.roads.size(), 13u);
    EXPECT_EQ(plan.squareCenter, Vec2(60, 140));

    const TownPlan::Site& door = plan.vendors[0].site;
    // The door is in the middle of the west side of S1, halfway between y 0 and 55, and avenue A
    // runs past it at x 0.
    EXPECT_LT(glm::distance(door.RoadCenter(), Vec2(0, 27.5f)), 0.01f);
    EXPECT_EQ(door.outward, Vec2(-1, 0));
    EXPECT_EQ(door.Along(), Vec2(0, 1));
}

TEST(TownPlan, ABadMapNamesTheFileThePlaceAndTheReason) {
    struct Case {
        std::string_view from, to, place, reason;
    };
    // The place is where the reader notices the fault, not always where the edit was: with S1 in
    // the middle row, S1 covers three cells in an L, and the row below is named. A customer at T1
    // fails because T1 spans x 0 to 120, so the middle of its south side meets the junction at
    // (60, 55).
    const Case cases[] = {
        {R"("at": 60)", R"("at": 30)", "avenues[1].at", "at least 45 m"},
        {R"("T1 T1", )", "", "blocks", "needs 3 rows"},
        {"T1 T1", "T1", "blocks[1]", "needs 2 blocks"},
        {"T1 T1", "X1 X1", "blocks[1]", "must start with"},
        {"T1 T1", "S1 S1", "blocks[2]", "not a rectangle"},
        {"Q1 Q1", "Q1 T2", "blocks[0]", "needs at least"},
        {"Q1 Q1", "T2 T3", "blocks", "needs a square"},
        {R"("block": "S1")", R"("block": "T1")", "vendors[0].block", "block of shops"},
        {R"("block": "G1")", R"("block": "G7")", "customers[0].block", "no such block"},
        {R"("block": "G1")", R"("block": "Q1")", "customers[0].block", "no doors"},
        {R"("block": "G1")", R"("block": "T1")", "customers[0]", "close to a junction"},
        {R"("south")", R"("east")", "customers[0].side", "north or south"},
        {R"("G1", "side": "south")", R"("S1", "side": "west")", "customers[0]", "taken"},
        {R"({"block": "G1", "side": "south"})", "", "customers", "empty"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.reason);
        EXPECT_THAT([&] { ReadSmallMap(bad.from, bad.to); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        HasSubstr("small.json: " + std::string(bad.place) + ": "), HasSubstr(bad.reason))));
    }
}

TEST(TownPlan, EveryLegOfTheShippedTownCanBeWalkedInTime) {
    const TownPlan plan = LoadTownPlan(DataFile("town.json"));

    EXPECT_GE(plan.blocks.size(), 25u);
    // These two stop the test on failure, since the trip below reads the first vendor and the
    // first customer.
    ASSERT_GE(plan.vendors.size(), 6u);
    ASSERT_GE(plan.customers.size(), 10u);
    EXPECT_LT(RoadDistance(plan, plan.vendors[0].site, plan.customers[0]), 150) << "the tutorial's trip";
    for (const TownPlan::Vendor& vendor : plan.vendors) {
        for (const TownPlan::Site& customer : plan.customers) {
            EXPECT_LT(RoadDistance(plan, vendor.site, customer), 450) << vendor.name;
        }
    }
}

}  // namespace
}  // namespace courier
