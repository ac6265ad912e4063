#pragma once

namespace courier {

class Button;
class GoogleMobileAdsController;
class Node;
class World;

/// The ad formats, the actions that start their preloads and the placement policy, all kept across scenes.
/// Gives the World the house-ad provider unless it has a provider.
void BuildAdLayer(World& world);

/// Gathers consent and starts the provider as soon as `node` is active. The button is optional.
GoogleMobileAdsController& AddConsent(Node& node, Button* privacyButton);

}  // namespace courier
