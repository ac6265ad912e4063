/*
 * Assembles a button from a touch area, which holds the behaviour, and an inset body, which holds
 * all that is seen. AddFace must run before AddContent, so that icon and label lie over the
 * panels. Both hand their parts to the ButtonLook that animates them.
 */
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "game/economy/SoundManager.h"
#include "scenes/sound/Sounds.h"
#include "scenes/ui/ButtonLook.h"
#include "scenes/ui/KeyHint.h"
#include "scenes/ui/Widgets.h"

namespace courier {

namespace {

constexpr float kLabelSize = 30;
constexpr float kLoneIconShare = 0.54f;  // Of the button's shorter side.
constexpr float kSideIcon = 38, kIconGap = 10, kSidePadding = 22;

void AddFace(Node& body, const ButtonDesign& design, ButtonLook& look) {
    // A shadow would show through a translucent face, so only a nearly opaque one gets it.
    const bool solid = design.color.a > 0.9f;
    if (solid) {
        Image& shadow = AddPanel(body, {}, kBlack.WithAlpha(0.3f), design.cornerRadius);
        shadow.softness = 8;
        shadow.GetRect().position.y = -4;
    }
    look.face = AddPanel(body, {}, design.color, design.cornerRadius);
    look.face->bottomShade = 0.8f;
    // The ring fades with faces less than half opaque: an alpha of 0.3 gives 0.144, and 0.5 or
    // more gives 0.24.
    AddPanel(body, {}, kWhite.WithAlpha(0.24f * std::min(2 * design.color.a, 1.0f)), design.cornerRadius).ringWidth = 2;
    // Starts invisible; ButtonLook raises its alpha during a press.
    look.glow = AddPanel(body, {}, kClear, design.cornerRadius);
}

void AddContent(Node& body, Vec2 size, const ButtonDesign& design, ButtonLook& look) {
    if (design.label.empty()) {
        if (!design.icon.empty())
            look.icon = AddIcon(body, design.icon, {.size = Vec2(std::min(size.x, size.y) * kLoneIconShare)});
        return;
    }
    Text& label = AddLabel(body, design.label, Spot::Filling({kSidePadding, 6}), kLabelSize);
    look.label = label;
    if (design.icon.empty()) return;

    // The pair is centred as one.
    const float iconRoom = kSideIcon + kIconGap;
    label.GetRect().size.x -= iconRoom;
    label.GetRect().position.x = iconRoom / 2;
    // Limits a long label to its room, so that the icon stays inside the button. For a width of
    // 100 the icon spans -74 to -36 and the text -26 to 74, which centres the pair.
    const float width = std::min(label.PreferredWidth(), size.x - 2 * kSidePadding - iconRoom);
    look.icon = AddIcon(body, design.icon, {.offset = {-(width + kIconGap) / 2, 0}, .size = Vec2(kSideIcon)});
}

}  // namespace

Button& AddButton(Node& parent, const Spot& spot, const ButtonDesign& design) {
    Node& node = AddTouchArea(parent, design.name.empty() ? "Button" : design.name, spot).GetNode();
    Button& button = node.Add<Button>();
    button.keys = design.keys;
    if (!design.name.empty()) node.Add<NamedControl>(design.name);
    // Captures the world alone, as PlayClick needs nothing of the button.
    if (!design.silent) button.clicked.Add([&world = node.GetWorld()] { PlayClick(world); });

    Node& body = AddGroup(node, "Body", Spot::Filling(Vec2(design.inset))).GetNode();
    ButtonLook& look = node.Add<ButtonLook>();
    look.button = button;
    look.body = body.Add<CanvasGroup>();
    AddFace(body, design, look);
    AddContent(body, spot.size - 2 * design.inset, design, look);

    if (!design.keys.empty()) {
        // Only the first key is shown, though all are bound. The cap stays hidden until KeyHint
        // finds that a keyboard is in use.
        Node& cap = AddKeyCap(body, design.keys.front(), Anchor::kBottom, {0, 1}).GetNode();
        cap.SetActive(false);
        node.Add<KeyHint>().forKeyboard = cap;
    }
    return button;
}

void PlayClick(World& world) {
    // Without a SoundManager the click is silent.
    if (SoundManager::Instance) SoundManager::Instance->PlaySfx(world.Use<Sounds>().click);
}

}  // namespace courier
