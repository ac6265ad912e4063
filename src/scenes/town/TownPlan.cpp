/*
 * Turns a map file into a TownPlan and stops at the first entry that breaks a rule. MapReader
 * works in a fixed order: the two lists of streets give the grid, the named cells give the blocks,
 * and the borders between differently named cells give the junctions and roads. From these follow
 * the waterfront and the loops to stroll along. Doors come last, because they are checked against
 * the blocks, the junctions, the roads and the doors already read. The finished plan is moved out
 * of the reader, and the two lookups at the end serve both the reader and its users.
 */
#include "scenes/town/TownPlan.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "platform/DataValue.h"
#include "scenes/town/Grounds.h"

namespace courier {
namespace {

using Quarter = TownPlan::Quarter;

constexpr float kShortestRoad = 45;   // Room for a queue of cars between two crossings.
constexpr float kJunctionBerth = 20;  // A bike parked at a door stays out of the way of turning cars.
constexpr float kLongestRunUp = 46;
constexpr float kPromenadeWidth = 15;
constexpr Vec2 kPierSize{8, 36};
constexpr float kPierHeadSize = 20;
constexpr float kStrollInset = 1.8f;  // From the kerb: between the lamps and the doorsteps.

struct QuarterKind {
    char letter;
    Quarter quarter;
    Vec2 leastSize;  ///< Between the centre lines around it.
};

constexpr QuarterKind kQuarters[] = {
    {'S', Quarter::Shops, {48, 48}},   {'T', Quarter::Terraces, {48, 48}}, {'H', Quarter::Harbour, {48, 48}},
    {'G', Quarter::Gardens, {54, 50}}, {'P', Quarter::Park, {90, 90}},     {'Q', Quarter::Square, {96, 54}},
};

std::vector<TownPlan::Street> ReadStreets(const DataValue& list) {
    std::vector<TownPlan::Street> streets;
    for (const DataValue& item : list.Items()) {
        const float at = item["at"].AsFloat(-1000, 1000);
        // The entries must ascend, since a smaller value gives a negative gap and fails too. The
        // first has nothing before it to be measured against.
        if (!streets.empty() && at - streets.back().at < kShortestRoad) {
            item["at"].Fail(fmt::format("must lie at least {} m beyond the one before", kShortestRoad));
        }
        streets.push_back({item["name"].AsString(), at});
    }
    if (streets.size() < 2) list.Fail("needs at least two entries");
    return streets;
}

/// Reads a map into a plan. Cells and grid points are counted as (column, row) from the south-west.
class MapReader {
public:
    explicit MapReader(const DataValue& map) {
        plan.avenues = ReadStreets(map["avenues"]);
        plan.streets = ReadStreets(map["streets"]);
        // One cell fewer than lines each way. ReadStreets has made sure of two lines, so there is
        // at least one cell.
        size_ = Size2(plan.avenues.size() - 1, plan.streets.size() - 1);
        ReadCells(map["blocks"]);
        FindBlocks(map["blocks"]);
        FindSquare(map["blocks"]);
        LayRoads();
        LayWaterfront();
        LayStrolls();
        // Each vendor is added before the next is read, and all of them before the customers, so
        // that ReadSite can see which doors are taken.
        for (const DataValue& item : ItemsOf(map["vendors"])) plan.vendors.push_back(ReadVendor(item));
        for (const DataValue& item : ItemsOf(map["customers"])) plan.customers.push_back(ReadSite(item));
    }

    TownPlan plan;

private:
    static std::vector<DataValue> ItemsOf(const DataValue& list) {
        if (list.Items().empty()) list.Fail("must not be empty");
        return list.Items();
    }

    Vec2 PointAt(Size2 point) const { return {plan.avenues[point.x].at, plan.streets[point.y].at}; }

    /// Empty outside the town.
    std::string_view NameAt(Size2 cell) const {
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
        // Names read from the file are never empty, so a cell at the edge always differs from what
        // lies outside, and the town gets a ring road without a special case.
        return inside ? std::string_view(cells_[cell.y][cell.x]) : std::string_view();
    }

    /// A road runs wherever two different blocks meet.
    bool HasRoad(Size2 point, Size2 step) const {
        // The lower end of the stretch is also the index of the cell north or east of it; the cell
        // across lies one row south or one column west. From point (1, 1) with step (−1, 0) the
        // start is (0, 1), so cells (0, 1) and (0, 0) are compared. Outside the town both names
        // are empty, which means no road.
        const Size2 start = glm::min(point, point + step);
        return NameAt(start) != NameAt(start - Size2(step.y != 0, step.x != 0));
    }

    bool IsJunction(Size2 point) const {
        // There must be road along both axes. A point that a road passes straight through is no
        // junction, while a bend, as at the town's corners, is one.
        return (HasRoad(point, {1, 0}) || HasRoad(point, {-1, 0})) &&
               (HasRoad(point, {0, 1}) || HasRoad(point, {0, -1}));
    }

    void ReadCells(const DataValue& rows) {
        if (int(rows.Items().size()) != size_.y) rows.Fail(fmt::format("needs {} rows between its streets", size_.y));
        for (const DataValue& row : rows.Items()) {
            std::istringstream words(row.AsString());
            std::vector<std::string> names;
            for (std::string name; words >> name;) names.push_back(name);
            if (int(names.size()) != size_.x) row.Fail(fmt::format("needs {} blocks between its avenues", size_.x));
            cells_.insert(cells_.begin(), names);  // The file has north at the top.
        }
    }

    void FindBlocks(const DataValue& rows) {
        for (Size2 cell(0); cell.y < size_.y; ++cell.y) {
            for (cell.x = 0; cell.x < size_.x; ++cell.x) {
                const std::string& name = cells_[cell.y][cell.x];
                if (blocks_.contains(name)) continue;
                // The scan goes from the south-west, so the first cell met is the block's
                // south-west corner, as ReadBlock needs. The row index is turned back to the
                // file's order, so that errors point at the right line.
                blocks_[name] = plan.blocks.emplace_back(ReadBlock(name, cell, rows.Items()[size_.y - 1 - cell.y]));
            }
        }
    }

    TownPlan::Block ReadBlock(const std::string& name, Size2 first, const DataValue& row) const {
        const auto* kind = std::ranges::find(kQuarters, name[0], &QuarterKind::letter);
        if (kind == std::end(kQuarters)) row.Fail(fmt::format("block {} must start with S, T, H, G, P or Q", name));

        // Grows east along the first row and north along the first column. The empty name outside
        // the town ends both loops.
        Size2 end = first;
        while (NameAt({end.x, first.y}) == name) ++end.x;
        while (NameAt({first.x, end.y}) == name) ++end.y;
        for (Size2 cell(0); cell.y < size_.y; ++cell.y) {
            for (cell.x = 0; cell.x < size_.x; ++cell.x) {
                // Every cell of the grid is tested, not just those in the rectangle, so a second
                // patch with the same name fails as well as an L shape.
                const bool inside = glm::clamp(cell, first, end - 1) == cell;
                if (inside != (NameAt(cell) == name)) row.Fail(fmt::format("block {} is not a rectangle", name));
            }
        }

        const Rect span{PointAt(first), PointAt(end)};
        if (span.Size().x < kind->leastSize.x || span.Size().y < kind->leastSize.y) {
            row.Fail(fmt::format("block {} needs at least {} by {} m", name, kind->leastSize.x, kind->leastSize.y));
        }
        // The span runs between centre lines, so half a road comes off each side and the area ends
        // at the kerbs.
        return {span.Grown(-TownPlan::kRoadHalfWidth), kind->quarter};
    }

    void FindSquare(const DataValue& rows) {
        const auto square = std::ranges::find(plan.blocks, Quarter::Square, &TownPlan::Block::quarter);
        if (square == plan.blocks.end()) rows.Fail("needs a square (Q)");
        plan.squareCenter = square->area.Center();
    }

    int JunctionAt(Size2 point) {
        // Comparing floats for equality works here, because the same grid point always yields the
        // same stored values.
        const auto found = std::ranges::find(plan.junctions, PointAt(point));
        // Taken before push_back, which may invalidate the iterator. For a new junction it equals
        // the old size, which is the index it is about to get.
        const int index = int(found - plan.junctions.begin());
        if (found == plan.junctions.end()) plan.junctions.push_back(PointAt(point));
        return index;
    }

    /// The outlines of rectangles that tile a rectangle are connected and have no dead end, so neither is checked.
    void LayRoads() {
        for (Size2 from(0); from.y <= size_.y; ++from.y) {
            for (from.x = 0; from.x <= size_.x; ++from.x) {
                // Looking only east and north from each junction records a road once, with its
                // western or southern end first. IsMidRoad relies on that order.
                for (Size2 step : {Size2(1, 0), Size2(0, 1)}) {
                    if (!IsJunction(from) || !HasRoad(from, step)) continue;
                    Size2 to = from + step;
                    while (!IsJunction(to)) to += step;
                    plan.roads.push_back({JunctionAt(from), JunctionAt(to)});
                }
            }
        }
    }

    void LayWaterfront() {
        const Rect kerbs = Rect{PointAt({0, 0}), PointAt(size_)}.Grown(TownPlan::kRoadHalfWidth);
        plan.land = kerbs.Grown(TownPlan::kPavementWidth);
        // The south side gets the wider promenade in place of the pavement.
        plan.land.min.y = kerbs.min.y - kPromenadeWidth;
        plan.promenade = {plan.land.min, {plan.land.max.x, kerbs.min.y}};

        // The lighthouse closes the view down the middle avenue.
        const Vec2 root{plan.avenues[plan.avenues.size() / 2].at, plan.land.min.y};
        plan.pier = {root - Vec2(kPierSize.x / 2, kPierSize.y), root + Vec2(kPierSize.x / 2, 0)};
        // The head's centre lies 36 + 10 = 46 m out from the quay, so its near edge meets the end
        // of the pier.
        const Vec2 head = root - Vec2(0, kPierSize.y + kPierHeadSize / 2);
        plan.pierHead = Rect{head, head}.Grown(kPierHeadSize / 2);
        plan.bounds = {{plan.land.min.x, plan.pierHead.min.y}, plan.land.max};
    }

    void LayStrolls() {
        for (const TownPlan::Block& block : plan.blocks) {
            plan.strolls.push_back(RoundedOutline(block.area.Grown(-kStrollInset), 2, 1));
            if (block.quarter == Quarter::Park) plan.strolls.push_back(ParkLayout(block.Inner()).Walk());
            if (block.quarter != Quarter::Square) continue;
            const SquareLayout square(block.Inner());
            plan.strolls.push_back(Oval(square.fountain, Vec2(SquareLayout::kFountainWalk), 12));
            plan.strolls.push_back(Corners(square.aisle));
        }
        const float quay = plan.land.min.y;
        for (size_t i = 1; i < plan.avenues.size(); ++i) {
            // One loop for each gap between avenues, 2 to 4 m in from the water's edge. Keeping 1
            // m off each avenue's line leaves 2 m between neighbouring loops.
            plan.strolls.push_back(
                Corners({{plan.avenues[i - 1].at + 1, quay + 2}, {plan.avenues[i].at - 1, quay + 4}}));
        }
    }

    /// A door is in the middle of its block's side.
    TownPlan::Site ReadSite(const DataValue& item) const {
        const TownPlan::Block& block = BlockOf(item);
        // The choice is used as an index, so the names must stand in the order in which SidesOf
        // returns the sides.
        const Side side = SidesOf(block.Inner())[item["side"].AsChoice({"south", "east", "north", "west"})];
        const TownPlan::Site site{side.Point(0, -TownPlan::kDoorStep), side.outward};

        if (block.quarter == Quarter::Park || block.quarter == Quarter::Square) item["block"].Fail("has no doors");
        if (block.quarter == Quarter::Gardens && side.outward.x != 0) item["side"].Fail("gates face north or south");
        if (plan.VendorNear(site.position, 1) || plan.HasCustomerNear(site.position, 1))
            item.Fail("this door is taken");
        for (Vec2 junction : plan.junctions) {
            if (glm::distance(junction, site.RoadCenter()) < kJunctionBerth) item.Fail("is too close to a junction");
        }
        return site;
    }

    TownPlan::Vendor ReadVendor(const DataValue& item) const {
        if (BlockOf(item).quarter != Quarter::Shops) item["block"].Fail("a vendor needs a block of shops (S)");
        const TownPlan::Site site = ReadSite(item);
        return {
            item["name"].AsString(), item["food"].AsString(), item["emoji"].AsString(), item["color"].AsColor(), site,
            StartBefore(site)};
    }

    Vec2 StartBefore(const TownPlan::Site& site) const {
        // Tries 46 m first and then a metre less each time, until the point on the road's centre
        // line is clear of the crossings. If none is, the result is 0 and the start is the door
        // itself. The test is made on the road, but the start lies level with the door.
        float runUp = kLongestRunUp;
        while (runUp > 0 && !IsMidRoad(site.RoadCenter() - site.Along() * runUp)) --runUp;
        return site.position - site.Along() * runUp;
    }

    /// On a road's centre line, and clear of the crossings at its ends.
    bool IsMidRoad(Vec2 point) const {
        return std::ranges::any_of(plan.roads, [&](const auto& road) {
            const Vec2 from = plan.junctions[road.first], to = plan.junctions[road.second];
            // The road's ends are drawn in by 5 m more than the crossing's reach. What is left has
            // no width, as roads follow the axes, so it is grown by 0.1 m to take in points with
            // rounding errors.
            const Vec2 berth = Normalized(to - from) * (TownPlan::kCrossingReach + 5);
            return Rect{from + berth, to - berth}.Grown(0.1f).Contains(point);
        });
    }

    const TownPlan::Block& BlockOf(const DataValue& item) const {
        const auto found = blocks_.find(item["block"].AsString());
        // The lines after a Fail count on it not returning: here the iterator would be the end of
        // the map.
        if (found == blocks_.end()) item["block"].Fail("there is no such block");
        return found->second;
    }

    Size2 size_{0};  ///< In cells.
    std::vector<std::vector<std::string>> cells_;
    std::map<std::string, TownPlan::Block> blocks_;
};

}  // namespace

const TownPlan::Vendor* TownPlan::VendorNear(Vec2 point, float reach) const {
    const auto found = std::ranges::find_if(
        vendors, [&](const Vendor& vendor) { return glm::distance(vendor.site.position, point) < reach; });
    // Points into vendors, so it holds only as long as that vector is neither changed nor
    // destroyed.
    return found == vendors.end() ? nullptr : &*found;
}

bool TownPlan::HasCustomerNear(Vec2 point, float reach) const {
    return std::ranges::any_of(customers,
                               [&](const Site& site) { return glm::distance(site.position, point) < reach; });
}

TownPlan ReadTownPlan(const DataValue& map) {
    // The reader is a temporary, so its plan is moved out and not copied.
    return MapReader(map).plan;
}

TownPlan LoadTownPlan(const std::filesystem::path& file) {
    return ReadTownPlan(DataValue::Load(file));
}

}  // namespace courier
