#pragma once

namespace courier {

class World;
struct Links;

/// The logo, the privacy panel and the loading bar, with the splash screen that runs them.
void BuildTitleScreen(World& world, const Links& links);

}  // namespace courier
