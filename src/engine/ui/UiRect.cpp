/*
 * Works out where a node's rectangle lies from its anchors, pivot, position and size, and converts
 * points between it and the screen. Resolve climbs through the parents to the nearest canvas and
 * combines the placements on the way back down; the public queries build on it. Nothing of the
 * geometry is stored, so a change to a parent shows in the next query. Only the list of companion
 * components is cached.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace courier {

namespace {

/// Where a point of a surface that the camera cannot see is said to lie.
constexpr Vec2 kFarAway{-1e6f, -1e6f};

}  // namespace

UiRect& UiRect::Place(Vec2 anchor, Vec2 offset, Vec2 extent) {
    anchorMin = anchorMax = pivot = anchor;
    position = offset;
    size = extent;
    return *this;
}

UiRect& UiRect::Stretch(Vec2 margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    pivot = Vec2(0.5f);
    position = Vec2(0);
    // Size is added to the anchors' span, so a margin of 10 in a parent 200 wide gives -20 and a
    // width of 180.
    size = -2.0f * margin;
    return *this;
}

Rect UiRect::LocalRect() const {
    return Resolve().rect;
}

UiRect* UiRect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetInParents<UiRect>() : nullptr;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = GetNode().GetInParents<Canvas>();
    return Resolve().toCanvas.Undo(canvas ? canvas->ScreenToLocal(screenPoint).value_or(kFarAway) : screenPoint);
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    const Canvas* canvas = GetNode().GetInParents<Canvas>();
    const Vec2 onCanvas = Resolve().toCanvas(localPoint);
    return canvas ? canvas->LocalToScreen(onCanvas).value_or(kFarAway) : onCanvas;
}

Rect UiRect::ScreenBounds() const {
    // Starts inside out, so that the first corner sets both ends. All four corners are needed
    // because the rectangle may be rotated.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : CornersOf(LocalRect())) {
        const Vec2 point = LocalToScreen(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void UiRect::MovePivotTo(Vec2 parentLocalPoint) {
    // The inverse of the origin that PlaceIn computes, so the current position does not matter.
    position = parentLocalPoint - AnchorPoint(ResolveParent().rect);
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    // Anchors from 0 to 1 with a pivot of 0.5, in a parent from -100 to 100, give 0.
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

UiRect::Placement UiRect::PlaceIn(const Placement& parent) const {
    const Vec2 extent = parent.rect.Size() * (anchorMax - anchorMin) + size;
    const Quat& rotation = GetNode().LocalRotation();
    const Vec3& scale = GetNode().LocalScale();
    const Transform2 toParent{Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y,
                              AnchorPoint(parent.rect) + position};
    // Puts the origin at the pivot: an extent of 100 with a pivot of 0.25 runs from -25 to 75.
    return {{-extent * pivot, extent * (1.0f - pivot)}, parent.toCanvas * toParent};
}

UiRect::Placement UiRect::Resolve() const {
    if (const Canvas* canvas = GetNode().Get<Canvas>()) return {canvas->LocalRect()};
    return PlaceIn(ResolveParent());
}

UiRect::Placement UiRect::ResolveParent() const {
    for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
        // The canvas is tested first because it ends the climb, even on a node that also has a
        // UiRect. Nodes with neither are passed over, and their own transforms do not count.
        if (const Canvas* canvas = node->Get<Canvas>()) return {canvas->LocalRect()};
        if (const UiRect* rect = node->Get<UiRect>()) return rect->PlaceIn(rect->ResolveParent());
    }
    return {};
}

const UiRect::Companions& UiRect::GetCompanions() {
    const Node& node = GetNode();
    // A changed number of components triggers the rebuild. The count starts at 0 and the node
    // holds at least this UiRect, so the first call fills the cache.
    if (companions_.componentCount == node.Components().size()) return companions_;
    companions_ = {node.Components().size(), {}, node.Get<CanvasGroup>(), node.Get<ScrollView>() != nullptr};
    for (Component* component : node.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component)) companions_.graphics.push_back(graphic);
    }
    return companions_;
}

UiRect& AddRect(Node& parent, std::string name) {
    return parent.CreateChild(std::move(name)).Add<UiRect>();
}

}  // namespace courier
