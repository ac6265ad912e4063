/*
 * Builds widgets as small trees of nodes. AddGroup makes and places a rectangle, AddPanel and the
 * label, icon and picture functions put one graphic on such a rectangle, and the larger widgets
 * stack those. Parts are created from back to front. The returned reference is the part that a
 * caller goes on to adjust, which for a progress bar is the inner one.
 */
#include "scenes/ui/Widgets.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"

namespace courier {

namespace {

constexpr float kCardRadius = 30;
constexpr float kKeyCapHeight = 24;
constexpr float kSliderTrack = 16, kSliderKnob = 44;

}  // namespace

Node& AddCanvas(World& world, std::string name, int order) {
    Node& node = world.CreateNode(std::move(name));
    node.Add<UiRect>();
    node.Add<Canvas>().order = order;
    return node;
}

UiRect& AddGroup(Node& parent, std::string name, const Spot& spot) {
    UiRect& rect = AddRect(parent, std::move(name));
    // Both axes must be zero to stretch: a size of {0, 50} is still placed, with no width.
    return spot.size == Vec2(0) ? rect.Stretch(spot.offset) : rect.Place(spot.anchor, spot.offset, spot.size);
}

Image& AddPanel(Node& parent, const Spot& spot, Color color, float cornerRadius) {
    Image& panel = AddGroup(parent, "Panel", spot).GetNode().Add<Image>();
    panel.color = color;
    panel.cornerRadius = cornerRadius;
    return panel;
}

UiRect& AddCard(Node& parent, const Spot& spot, Color color) {
    UiRect& card = AddGroup(parent, "Card", spot);
    Image& shadow = AddPanel(card.GetNode(), {}, kBlack.WithAlpha(0.35f), kCardRadius);
    shadow.softness = 36;
    shadow.GetRect().position.y = -10;
    Image& body = AddPanel(card.GetNode(), {}, color, kCardRadius);
    body.bottomShade = 0.8f;
    // The body takes the touches for the whole card; the rim created after it is just a ring.
    body.catchesTouches = true;
    AddPanel(card.GetNode(), {}, kWhite.WithAlpha(0.12f), kCardRadius).ringWidth = 2;
    return card;
}

Image& AddTouchArea(Node& parent, std::string name, const Spot& spot) {
    Image& area = AddPanel(parent, spot, kClear);
    area.GetNode().name = std::move(name);
    area.catchesTouches = true;
    return area;
}

Text& AddLabel(Node& parent, std::string text, const Spot& spot, float fontSize, Color color, Vec2 alignment) {
    Text& label = AddGroup(parent, "Label", spot).GetNode().Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

Icon& AddIcon(Node& parent, std::string symbol, const Spot& spot, Color color) {
    Icon& icon = AddGroup(parent, "Icon", spot).GetNode().Add<Icon>();
    icon.symbol = std::move(symbol);
    icon.color = color;
    return icon;
}

Image& AddPicture(Node& parent, Sprite sprite, const Spot& spot) {
    Image& picture = AddGroup(parent, "Picture", spot).GetNode().Add<Image>();
    picture.sprite = std::move(sprite);
    return picture;
}

Image& AddProgressBar(Node& parent, const Spot& spot, Color color) {
    Image& track = AddPanel(parent, spot, kWhite.WithAlpha(0.16f), Style::kPill);
    Image& bar = AddPanel(track.GetNode(), {}, color, Style::kPill);
    bar.fill = Image::Fill::Horizontal;
    bar.bottomShade = 0.85f;
    return bar;
}

UiRect& AddKeyCap(Node& parent, Key key, Vec2 anchor, Vec2 offset) {
    Image& cap = AddPanel(parent, {anchor, offset, Vec2(kKeyCapHeight)}, kWhite, 7);
    cap.bottomShade = 0.82f;
    const Text& name = AddLabel(cap.GetNode(), std::string(KeyLabel(key)), {}, 16, Palette::kPanel);
    UiRect& rect = cap.GetRect();
    // AddPanel has lined up the cap's own `anchor` point with the parent's. A central pivot puts
    // the cap's middle there instead, so at kTopRight it straddles the corner.
    rect.pivot = Anchor::kCenter;
    // A name 30 wide gives a cap of 42, while one 8 wide would give 20 and is raised to 24, a
    // square.
    rect.size.x = std::max(kKeyCapHeight, name.PreferredWidth() + 12);
    return rect;
}

Slider& AddSlider(Node& parent, std::string name, const Spot& spot, Color color) {
    // `name` is copied here and moved on the next line; the other way round, the node would get a
    // moved-from string.
    Node& node = AddTouchArea(parent, name, spot).GetNode();
    node.Add<NamedControl>(std::move(name));

    Image& track = AddPanel(node, {}, kWhite.WithAlpha(0.16f), Style::kPill);
    // Only the vertical anchors collapse to the middle, so the height is now absolute while the
    // width still follows the parent. At -44 the track ends 22 short on both sides, which keeps a
    // knob centred on either end inside the touch area.
    track.GetRect().anchorMin.y = track.GetRect().anchorMax.y = 0.5f;
    track.GetRect().size = {-kSliderKnob, kSliderTrack};
    Image& fill = AddPanel(track.GetNode(), {}, color, Style::kPill);
    Image& knob = AddPanel(track.GetNode(), {.size = Vec2(kSliderKnob)}, kWhite, Style::kPill);
    knob.bottomShade = 0.85f;
    AddPanel(knob.GetNode(), Spot::Filling(Vec2(13)), color, Style::kPill);

    Slider& slider = node.Add<Slider>();
    slider.fill = fill.GetRect();
    slider.handle = knob.GetRect();
    return slider;
}

ScrollView& AddScrollView(Node& parent, const Spot& spot, float contentHeight) {
    Node& node = AddTouchArea(parent, "ScrollView", spot).GetNode();
    UiRect& content = AddRect(node, "Content").Place(Anchor::kTop, Vec2(0), {0, contentHeight});
    // With the anchors spread from side to side, the zero width passed to Place means exactly as
    // wide as the view.
    content.anchorMin.x = 0;
    content.anchorMax.x = 1;
    ScrollView& view = node.Add<ScrollView>();
    view.content = content;
    return view;
}

}  // namespace courier
