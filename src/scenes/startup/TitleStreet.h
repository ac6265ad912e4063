#pragma once

namespace courier {

class World;
struct TownPlan;

/// What is seen behind the title: the courier riding down an endless street of the town's vendors.
void BuildTitleStreet(World& world, const TownPlan& town);

}  // namespace courier
