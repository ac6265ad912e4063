/*
 * Builds the look of the house ads from small node trees. AddSpot places a node, AddShape, AddText
 * and AddSymbol each put one graphic on such a node, and the plate, button and dialog builders
 * combine these. Shadows and backings are added before what lies on them. The awning and the
 * sunburst paint themselves, while key hints and button presses change their nodes as the game
 * runs.
 */
#include "platform/ads/house/AdArt.h"

#include "engine/input/Input.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPainter.h"

namespace courier::AdArt {
namespace {

class Awning : public Graphic {
public:
    void Paint(UiPainter& painter, const Rect& rect) const override {
        // Twice a whole number plus one is odd, so both outer stripes have the awning's own
        // colour. For 272 × 32.5 the ratio 8.37 × 0.6 is 5.02, cut to 5, which gives 11 stripes.
        const int stripes = int(rect.Size().x / rect.Size().y * 0.6f) * 2 + 1;
        const float width = rect.Size().x / float(stripes);
        for (int i = 0; i < stripes; ++i) {
            const float left = rect.min.x + width * float(i);
            const Rect stripe{{left, rect.min.y}, {left + width, rect.max.y}};
            const Vec2 drop(0, -0.1f * width);
            const Color cloth = i % 2 ? kCream : color;
            painter.RoundedRect({stripe.min + drop, stripe.max + drop}, width / 2, kBlack.WithAlpha(0.18f));
            painter.RoundedRect(stripe, width / 2, cloth);
            // Squares off the upper corners that the rounded stripe left, so that only the lower
            // end hangs as a scallop.
            painter.RoundedRect({{left, rect.min.y + width / 2}, stripe.max}, 0, cloth);
        }
    }
};

class Sunburst : public Graphic {
public:
    void Paint(UiPainter& painter, const Rect& rect) const override {
        constexpr int kRays = 12;
        constexpr float kPitch = 360.0f / kRays, kDegreesPerSecond = 5;
        // The fan looks the same after every 30°, so wrapping the angle there, once in 6 seconds,
        // shows no jump.
        const float turned = float(std::fmod(GetClock().WallTime() * kDegreesPerSecond, kPitch));
        const auto tip = [&](float degrees) { return rect.Center() + Flat(DirectionOfYaw(degrees)) * rect.Size().x; };
        for (int i = 0; i < kRays; ++i) {
            const float from = turned + kPitch * float(i);
            // Each ray fills half its pitch: 15° of colour, then a gap of 15°.
            const Vec2 corners[] = {rect.Center(), tip(from), tip(from + kPitch / 2)};
            painter.ConvexPolygon(corners, color);
        }
    }
};

/// Shows its node's one child once the keyboard has been used.
class KeyHint : public Component {
    void OnLateFrame() override { GetNode().Children().front()->SetActive(GetWorld().Use<Input>().KeyboardUsed()); }
};

// KeyHint sits on the holder and switches the holder's first child, so the cap must stay that
// child. The cap starts hidden and is as wide as its label, with 9 units to spare on either side.
void AddKeyHint(Node& button, Key key) {
    Node& holder = AddSpot(button, "Key", {.anchor = {0.5f, 0}}).GetNode();
    Image& cap = AddShape(holder, {}, kCream, 7);
    Text& label = AddText(cap.GetNode(), {}, std::string(KeyLabel(key)), 15, kInk);
    label.GetRect().Stretch();
    cap.GetRect().size = {label.PreferredWidth() + 18, 24};
    cap.GetNode().SetActive(false);
    holder.Add<KeyHint>();
}

}  // namespace

Spot SpotAt(AdPosition position, Vec2 size, float margin) {
    // Must follow the order of AdPosition, which is the index. The anchor also gives the direction
    // of the margin: TopRight is {1, 1}, so a margin of 5 becomes an offset of {-5, -5}, Bottom
    // gives {0, 5}, and Center stays at 0.
    static const Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    const Vec2 anchor = kAnchors[size_t(position)];
    return {(1.0f - 2.0f * anchor) * margin, size, anchor};
}

UiRect& AddSpot(Node& parent, std::string name, const Spot& spot) {
    return AddRect(parent, std::move(name)).Place(spot.anchor, spot.offset, spot.size);
}

Image& AddShape(Node& parent, const Spot& spot, Color color, float cornerRadius) {
    auto& shape = AddSpot(parent, "Shape", spot).GetNode().Add<Image>();
    shape.color = color;
    shape.cornerRadius = cornerRadius;
    return shape;
}

Image& AddCover(Node& parent, Color color) {
    Image& cover = AddShape(parent, {}, color, 0);
    cover.GetRect().Stretch();
    cover.catchesTouches = true;
    return cover;
}

Text& AddText(Node& parent, const Spot& spot, std::string text, float fontSize, Color color) {
    auto& label = AddSpot(parent, "Text", spot).GetNode().Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

void AddSymbol(Node& parent, const Spot& spot, std::string symbol, Color color) {
    auto& icon = AddSpot(parent, "Symbol", spot).GetNode().Add<Icon>();
    icon.symbol = std::move(symbol);
    icon.color = color;
}

Image& AddEmoji(Node& parent, const Spot& spot, const std::string& emoji) {
    Image& picture = AddShape(parent, spot, kWhite, 0);
    picture.sprite = EmojiSprite(emoji);
    // Without a sprite this would be a plain white rectangle, so an emoji that has no picture
    // shows nothing.
    picture.SetEnabled(picture.sprite != nullptr);
    return picture;
}

Node& AddPlate(Node& parent, const Spot& spot, const std::string& emoji) {
    Node& plate = AddSpot(parent, "Plate", spot).GetNode();
    // Everything scales with the width, so the spot should be square. A plate of 96 gets a soft
    // shadow of about 100 that lies 3.8 lower, a white rim, an inner disc of 79 and an emoji of
    // 61.
    const float across = spot.size.x;
    AddShape(plate, {{0, -0.04f * across}, spot.size * 1.04f}, kBlack.WithAlpha(0.25f), across).softness =
        0.08f * across;
    AddShape(plate, {.size = spot.size}, kWhite, across);
    AddShape(plate, {.size = spot.size * 0.82f}, kCream.Shaded(0.96f), across);
    AddEmoji(plate, {.size = spot.size * 0.64f}, emoji);
    return plate;
}

void AddAwning(Node& parent, float height, Color color, float inset) {
    // With the anchors spread over the parent's width below, the negative size is what the awning
    // falls short of it: an inset of 14 in a parent of 300 leaves 272.
    UiRect& rect = AddSpot(parent, "Awning", {.size = {-2 * inset, height}, .anchor = {0.5f, 1}});
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    rect.GetNode().Add<Awning>().color = color;
}

void AddSunburst(Node& parent, const Spot& spot) {
    AddSpot(parent, "Sunburst", spot).GetNode().Add<Sunburst>().color = kWhite.WithAlpha(0.09f);
}

void AddAdMark(Node& parent, const Spot& spot) {
    Node& mark = AddShape(parent, spot, kInk.WithAlpha(0.9f), 0.3f * spot.size.y).GetNode();
    AddText(mark, {.size = spot.size}, "Ad", 0.62f * spot.size.y, kAmber);
}

Button& AddButton(Node& parent, const Spot& spot, std::string controlName, Key key, Color color) {
    // The name is copied here and moved into the NamedControl only afterwards; the other way round
    // the node would lose its name.
    Node& node = AddSpot(parent, controlName, spot).GetNode();
    Image& face = AddShape(node, {.size = spot.size}, color, spot.size.y / 2);
    face.catchesTouches = true;
    face.bottomShade = 0.86f;
    node.Add<NamedControl>(std::move(controlName));
    auto& button = node.Add<Button>();
    button.keys = {key};
    // Only the face darkens and shrinks. The symbol and key hint hang on the button's own node, so
    // they keep their size. The colour is captured by value because the parameter ends with this
    // call.
    button.pressedChanged.Add(face, [&face, color](bool pressed) {
        face.color = pressed ? color.Shaded(0.75f) : color;
        face.GetNode().SetLocalScale(Vec3(pressed ? 0.96f : 1));
    });
    AddKeyHint(node, key);
    return button;
}

Button& AddCloseButton(Node& parent, std::string controlName) {
    Button& button = AddButton(parent, kCloseSpot, std::move(controlName), Key::Escape, kSlate);
    AddSymbol(button.GetNode(), {.size = kCloseSpot.size * 0.5f}, "close");
    return button;
}

Node& AddDialog(Node& canvas, Vec2 size, std::string title) {
    AddCover(canvas, Color::Hex(0x0B0E14, 0.6f));
    // The shadow is 15 units larger on each side and lies 10 lower, so it shows 5 above the card
    // and 25 below.
    AddShape(canvas, {{0, -10}, size + 30.0f}, kBlack.WithAlpha(0.4f), 44).softness = 36;
    Node& card = AddShape(canvas, {.size = size}, kInk, 28).GetNode();
    // Leaves 110 units free on each side of the title, since a close button reaches 102 into the
    // card: 88 for itself and 14 of margin.
    AddText(card, {{0, -28}, {size.x - 220, 56}, {0.5f, 1}}, std::move(title), 40);
    return card;
}

}  // namespace courier::AdArt
