/*
 * Flattens the node trees of the shown canvases into one list of graphics, and finds the one under
 * a point. Refresh sorts the canvases and has Collect walk each tree, handing placement, clip,
 * alpha and touch state down from parent to child; HitTest then searches the list from its end.
 * Each Refresh rebuilds the list, so pointers to its items do not outlast it.
 */
#include "engine/ui/UiLayout.h"

#include <ranges>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace courier {

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace

void UiLayout::Register(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& known) { return !known; });
    canvases_.emplace_back(canvas);
}

bool UiLayout::IsBehind(const Canvas& canvas, const Canvas& other) {
    // A surface canvas of order 10 is behind a screen canvas of order 0, since false sorts before
    // true; the order decides only between two of a kind.
    return std::pair(!canvas.onSurface, canvas.order) < std::pair(!other.onSurface, other.order);
}

const Canvas* UiLayout::FrontmostModal() const {
    const Canvas* frontmost = nullptr;
    for (const Canvas* canvas : canvases_) {
        if (canvas && canvas->modal && canvas->IsActiveAndEnabled() && (!frontmost || !IsBehind(*canvas, *frontmost)))
            frontmost = canvas;
    }
    return frontmost;
}

UiLayout& UiLayout::Refresh() {
    std::vector<const Canvas*> shown;
    const auto behind = [](const Canvas* a, const Canvas* b) { return IsBehind(*a, *b); };
    // Canvases of equal order stay in the order of registration, the later one in front, which
    // agrees with FrontmostModal.
    for (const Canvas* canvas : canvases_) {
        if (canvas && canvas->IsActiveAndEnabled())
            shown.insert(std::ranges::upper_bound(shown, canvas, behind), canvas);
    }
    items_.clear();
    for (const Canvas* canvas : shown) Collect(canvas->GetNode(), {.canvas = canvas, .rect = canvas->LocalRect()});
    return *this;
}

void UiLayout::Collect(const Node& node, Item state) {
    UiRect* rect = node.Get<UiRect>();
    if (const CanvasGroup* group = rect ? rect->GetCompanions().group : node.Get<CanvasGroup>()) {
        state.alpha *= group->alpha;
        state.blocksTouches &= group->blocksTouches;
    }
    if (rect) {
        if (&node != &state.canvas->GetNode()) {
            const UiRect::Placement placement = rect->PlaceIn({state.rect, state.toCanvas});
            state.rect = placement.rect;
            state.toCanvas = placement.toCanvas;
        }
        if (state.toCanvas.IsFlat()) return;

        const UiRect::Companions& companions = rect->GetCompanions();
        for (Graphic* graphic : companions.graphics) {
            state.graphic = graphic;
            if (graphic->IsEnabled()) items_.push_back(state);
        }
        // Set after the node's own graphics were added, so it cuts only what lies below the node,
        // and stays within a clip from above.
        if (companions.clips) {
            const Rect bounds = state.toCanvas.Bounds(state.rect);
            state.clip = Intersection(bounds, state.clip.value_or(bounds));
        }
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive()) Collect(*child, state);
    }
}

const UiLayout::Item* UiLayout::HitTest(Vec2 screenPoint) const {
    const Canvas* canvas = nullptr;
    std::optional<Vec2> point;
    for (const Item& item : items_ | std::views::reverse) {
        if (!item.blocksTouches || !item.graphic->catchesTouches) continue;
        if (std::exchange(canvas, item.canvas) != item.canvas) point = canvas->ScreenToLocal(screenPoint);
        if (!point || (item.clip && !item.clip->Contains(*point))) continue;
        // Undoing the transform tests the point in the item's own space, so a turned rectangle is
        // not hit in the empty corners of its bounds.
        if (item.rect.Contains(item.toCanvas.Undo(*point))) return &item;
    }
    return nullptr;
}

}  // namespace courier
