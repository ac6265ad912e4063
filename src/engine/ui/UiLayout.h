#pragma once

#include <optional>
#include <span>

#include "engine/ui/Canvas.h"

namespace courier {

/// Every enabled Graphic as it stands at one moment, back to front. It is good until the UI's nodes change.
class UiLayout {
public:
    struct Item {
        Graphic* graphic = nullptr;
        const Canvas* canvas = nullptr;
        Rect rect;
        Transform2 toCanvas;
        std::optional<Rect> clip;  ///< In the canvas's space.
        float alpha = 1;
        bool blocksTouches = true;
    };

    void Register(Canvas& canvas);
    UiLayout& Refresh();
    /// The frontmost modal canvas that is shown, if any.
    const Canvas* FrontmostModal() const;
    /// Drawn before the other, and so touched after it.
    static bool IsBehind(const Canvas& canvas, const Canvas& other);

    std::span<const Item> Items() const { return items_; }
    /// The topmost Graphic that catches a finger there. Of two results, the one at the higher address is on top.
    const Item* HitTest(Vec2 screenPoint) const;

private:
    void Collect(const Node& node, Item state);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Item> items_;
};

}  // namespace courier
