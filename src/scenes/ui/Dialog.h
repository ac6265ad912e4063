#pragma once

#include "scenes/ui/Widgets.h"

namespace courier {

struct DialogDesign {
    std::string title;
    std::string icon;     ///< Optional, on a disc before the title.
    Vec2 size{640, 420};  ///< The whole card.
    Vec2 offset{0};       ///< From the middle of the screen, to leave room for a banner.
    Color accent = Palette::kTeal;
    bool closable = true;  ///< Without a close button, the caller gives it another way out.
};

/// A card that pops up over a dimmed screen. Nothing below it takes fingers, and so nothing below it takes keys.
struct Dialog {
    static constexpr float kHeaderHeight = 104, kPadding = 32;

    Node& root;  ///< Starts hidden: activate it to open the dialog.
    Node& card;
    Node& body;  ///< The card below its header, less the padding at the sides and the bottom.
    Text& title;
    Button* close;  ///< Named "close" and bound to Escape. The caller says what it does.
};

Dialog AddDialog(Node& canvas, const DialogDesign& design);
/// Only the hidden, finger-stopping backdrop, for a screen with a layout of its own.
Node& AddDimmer(Node& canvas, std::string name);

}  // namespace courier
