#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/Style.h"

// The pieces that every screen is made of. Each is a new last child of `parent`.
namespace courier {

class ScrollView;
class Slider;

/// Where a widget goes: its own `anchor` point lies `offset` from the same point of its parent, with y up.
/// Without a size it fills the parent, less `offset` as a margin.
struct Spot {
    Vec2 anchor = Anchor::kCenter;
    Vec2 offset{0};
    Vec2 size{0};

    static Spot Filling(Vec2 margin = Vec2(0)) { return {.offset = margin}; }
};

/// A new root node with a canvas on the screen; see CanvasOrder.
Node& AddCanvas(World& world, std::string name, int order);
/// A rectangle that draws nothing: something to arrange, show or hide widgets by.
UiRect& AddGroup(Node& parent, std::string name, const Spot& spot = {});

Image& AddPanel(Node& parent, const Spot& spot, Color color = Style::kGlass, float cornerRadius = Style::kCornerRadius);
/// A raised panel with a shadow and a rim, which stops fingers.
UiRect& AddCard(Node& parent, const Spot& spot, Color color = Style::kCard);
/// Clear; takes fingers for the PointerListener on or above its node.
Image& AddTouchArea(Node& parent, std::string name, const Spot& spot = {});

Text& AddLabel(Node& parent, std::string text, const Spot& spot, float fontSize = Style::kBodySize,
               Color color = kWhite, Vec2 alignment = Anchor::kCenter);
Icon& AddIcon(Node& parent, std::string symbol, const Spot& spot, Color color = kWhite);
Image& AddPicture(Node& parent, Sprite sprite, const Spot& spot);
/// Gives the filled part, whose `fillAmount` is the progress.
Image& AddProgressBar(Node& parent, const Spot& spot, Color color);
/// A picture of a key, as wide as its name, centred on that point of the parent.
UiRect& AddKeyCap(Node& parent, Key key, Vec2 anchor, Vec2 offset = Vec2(0));

struct ButtonDesign {
    std::string name;  ///< Its NamedControl; none if empty.
    std::string icon;  ///< An icon, a label, or both side by side.
    std::string label;
    Color color = Style::kGlass;
    std::vector<Key> keys;  ///< The first shows on the button once a key has been used.
    bool silent = false;    ///< No click sound.
    float cornerRadius = Style::kPill;
    float inset = 0;  ///< It looks this much smaller, on each side, than the area that takes the finger.
};

/// Round in a square spot, a pill in a wide one. Its ButtonLook has its face, icon and label.
Button& AddButton(Node& parent, const Spot& spot, const ButtonDesign& design);
/// A slider with that control name. Make the spot Style::kTouchTarget high: the track is thinner.
Slider& AddSlider(Node& parent, std::string name, const Spot& spot, Color color = Palette::kTeal);
/// Rows go into its `content`, anchored at the top.
ScrollView& AddScrollView(Node& parent, const Spot& spot, float contentHeight);

/// The buttons' click, if there is a SoundManager.
void PlayClick(World& world);

}  // namespace courier
