#pragma once

namespace courier {

class World;

/// What is seen behind the title: the courier riding down an endless street.
void BuildTitleStreet(World& world);

}  // namespace courier
