#pragma once

#include <string>

#include "engine/core/Math.h"

namespace courier {

class Button;
class Node;

/// The rectangle banner is drawn over everything else in the bottom right corner of the screen. With its margins it
/// takes this many canvas units from that corner, so a centred card up to 616 wide clears it on every screen; a wider
/// one must move left.
inline constexpr Vec2 kPanelBannerRoom{332, 282};

/// Shows the rectangle banner for as long as `panel` is active.
void AddPanelBanner(Node& panel);

/// Makes the button open the form in which the player changes their consent to ads. One button to a scene.
void WirePrivacyOptions(Button& button);

/// The pages outside the game that it links to.
struct Links {
    std::string privacyPage;
    std::string store;  ///< Empty until there is a store page.
};

/// Reads data/links.json. A link without a scheme is a file of the data folder.
Links LoadLinks();

}  // namespace courier
