/*
 * Builds dialogs as a hidden backdrop with a card on it, split into a header and an empty body for
 * the caller to fill. AddDialog returns references to the nodes it made, and activating the root
 * opens the dialog.
 */
#include "scenes/ui/Dialog.h"

#include "scenes/ui/PopIn.h"

namespace courier {

namespace {

constexpr Color kDimmer = Color::Hex(0x0B0F17, 0.6f);
constexpr float kEmblemSize = 60;

Text& AddHeader(Node& card, const DialogDesign& design) {
    Node& header = AddGroup(card, "Header", {Anchor::kTop, {0, 0}, {design.size.x, Dialog::kHeaderHeight}}).GetNode();
    float left = Dialog::kPadding;
    if (!design.icon.empty()) {
        Image& emblem = AddPanel(header, {Anchor::kLeft, {left, 0}, Vec2(kEmblemSize)}, design.accent, Style::kPill);
        emblem.bottomShade = 0.8f;
        AddIcon(emblem.GetNode(), design.icon, Spot::Filling(Vec2(12)));
        // Moves the title past the disc, from 32 to 110, and the width below shrinks to match.
        left += kEmblemSize + 18;
    }
    const float width = design.size.x - left - Dialog::kPadding - (design.closable ? Style::kTouchTarget : 0);
    return AddLabel(header, design.title, {Anchor::kLeft, {left, 0}, {width, 56}}, Style::kTitleSize, kWhite,
                    Anchor::kLeft);
}

// The inset shrinks only what is seen, to the emblem's 60, while the whole touch target still
// takes fingers.
Button& AddCloseButton(Node& card) {
    return AddButton(card, {Anchor::kTopRight, {-14, -8}, Vec2(Style::kTouchTarget)},
                     {.name = "close",
                      .icon = "close",
                      .color = Style::kNeutral,
                      .keys = {Key::Escape},
                      .inset = (Style::kTouchTarget - kEmblemSize) / 2});
}

}  // namespace

Node& AddDimmer(Node& canvas, std::string name) {
    Image& dimmer = AddTouchArea(canvas, std::move(name));
    dimmer.color = kDimmer;
    dimmer.cornerRadius = 0;
    dimmer.GetNode().SetActive(false);
    return dimmer.GetNode();
}

Dialog AddDialog(Node& canvas, const DialogDesign& design) {
    Node& root = AddDimmer(canvas, design.title);
    Node& card = AddCard(root, {Anchor::kCenter, design.offset, design.size}).GetNode();
    card.Add<PopIn>();
    Text& title = AddHeader(card, design);
    // A card of 640 by 420 leaves a body of 576 by 284.
    const Vec2 bodySize = design.size - Vec2(2 * Dialog::kPadding, Dialog::kHeaderHeight + Dialog::kPadding);
    Node& body = AddGroup(card, "Content", {Anchor::kBottom, {0, Dialog::kPadding}, bodySize}).GetNode();
    // The close pointer is null for a design that is not closable, so check it before use.
    return {root, card, body, title, design.closable ? &AddCloseButton(card) : nullptr};
}

}  // namespace courier
