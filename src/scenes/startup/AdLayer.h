#pragma once

namespace courier {

class Button;
class GoogleMobileAdsController;
class Node;
class World;
struct TownPlan;

/// The ad formats, the actions that start their preloads and the placement policy, all kept across scenes.
/// Gives the World house ads for the town's vendors, unless it has a provider.
void BuildAdLayer(World& world, const TownPlan& town);

/// Gathers consent and starts the provider as soon as `node` is active. The button is optional.
GoogleMobileAdsController& AddConsent(Node& node, Button* privacyButton);

}  // namespace courier
