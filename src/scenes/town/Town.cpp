/*
 * Builds the whole town by handing one Scenery to the builders in turn, each block going to the
 * builder for its quarter, and returns the footing gathered in it once Finish has run.
 */
#include "scenes/town/Town.h"

#include "scenes/town/Districts.h"

namespace courier {

TownFooting BuildTown(World& world, const TownPlan& plan) {
    Town::Scenery scenery(world, plan);
    scenery.footing.ground = {plan.land, plan.pier, plan.pierHead};
    Town::BuildStreets(scenery);
    Town::FurnishStreets(scenery);
    Town::BuildRows(scenery);
    for (const TownPlan::Block& block : plan.blocks) {
        if (block.quarter == TownPlan::Quarter::Gardens) Town::BuildGardens(scenery, GardenLayout(block.Inner()));
        if (block.quarter == TownPlan::Quarter::Park) Town::BuildPark(scenery, ParkLayout(block.Inner()));
        if (block.quarter == TownPlan::Quarter::Square) Town::BuildSquare(scenery, SquareLayout(block.Inner()));
    }
    Town::BuildWaterfront(scenery);
    Town::BuildCountryside(scenery);
    scenery.Finish();
    // A member of a local is not moved from by itself, so the move is spelled out.
    return std::move(scenery.footing);
}

}  // namespace courier
