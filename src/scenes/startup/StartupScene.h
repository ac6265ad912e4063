#pragma once

namespace courier {

class World;

inline constexpr const char* kStartupSceneName = "Startup";

/// The title screen, and the services that live on through the game scene.
void BuildStartupScene(World& world);

}  // namespace courier
