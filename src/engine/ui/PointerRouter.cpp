/*
 * Turns touch events and held keys into press, drag, release and click calls on the listening
 * components. In each frame Route first notes the frontmost modal canvas and releases controls
 * that can no longer be pressed, then applies the touch events, drags the fingers that were
 * already down, and last serves the keys. A finger on a control stays in fingers_ from press to
 * lift and holds its control by handle, since the hooks may run code that destroys nodes.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace courier {

namespace {

/// Of the screen's height: a finger that has gone this far is scrolling, not tapping.
constexpr float kScrollThreshold = 0.015f;

PointerListener* AsListener(Component* component) {
    return component->IsEnabled() ? dynamic_cast<PointerListener*>(component) : nullptr;
}

/// The nearest node, from `node` up, that listens to fingers.
Node* ControlOf(Node* node) {
    while (node && std::ranges::none_of(node->Components(), AsListener)) node = node->Parent();
    return node;
}

/// A release also reaches listeners that have been disabled since the press.
void Send(Ref<Node> control, void (PointerListener::*hook)(const Pointer&), const Pointer& pointer) {
    // The index, the size and the handle are read anew on each pass, since a hook may add or
    // remove components or destroy the node.
    for (size_t i = 0; control && i < control->Components().size(); ++i) {
        Component* component = control->Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(component);
        if (listener && (component->IsEnabled() || hook == &PointerListener::OnRelease)) (listener->*hook)(pointer);
    }
}

}  // namespace

bool PointerRouter::CanBePressed(Node* control) const {
    if (!control || !control->IsActiveInHierarchy() || ControlOf(control) != control) return false;
    if (const Button* button = control->Get<Button>(); button && !button->interactable) return false;
    // Every group up to the nearest canvas must allow touches, and that canvas decides the rest;
    // nothing above it is asked.
    for (const Node* node = control; node; node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>(); group && !(group->interactable && group->blocksTouches))
            return false;
        if (const Canvas* canvas = node->Get<Canvas>())
            return canvas->IsEnabled() && !(modal_ && UiLayout::IsBehind(*canvas, *modal_));
    }
    // Reached by a node on no canvas, such as a collider's in the 3D view: a modal canvas blocks
    // it.
    return !modal_;
}

void PointerRouter::Register(Button& button) {
    std::erase_if(buttons_, [](const Ref<Button>& known) { return !known; });
    buttons_.emplace_back(button);
}

void PointerRouter::Route(LayerMask tappableLayers) {
    tappableLayers_ = tappableLayers;
    modal_ = layout_.FrontmostModal();
    input_.SetCovered(modal_.Get() != nullptr);
    for (Finger& finger : fingers_) {
        finger.isNew = false;
        // The finger stays known without a control, so its later drags and its lift reach nobody
        // unless its scroll view takes it over.
        if (finger.control && !CanBePressed(finger.control)) {
            Send(std::exchange(finger.control, nullptr), &PointerListener::OnRelease, finger.pointer);
        }
    }
    for (const TouchEvent& event : input_.TouchEvents()) Apply(event);
    for (Finger& finger : fingers_) {
        if (!finger.isNew) Drag(finger);
    }
    for (size_t key = 0; key < heldByKey_.size(); ++key) RouteKey(Key(key));
}

const UiLayout::Item* PointerRouter::Reach(const Node& control) const {
    const UiRect* rect = control.Get<UiRect>();
    if (!rect) return nullptr;
    const Vec2 middle = rect->LocalToScreen(rect->LocalRect().Center());
    if (!Rect{Vec2(0), world_.Use<Screen>().size}.Contains(middle)) return nullptr;
    const UiLayout::Item* hit = layout_.HitTest(middle);
    if (!hit) return nullptr;
    Node* reached = ControlOf(&hit->graphic->GetNode());
    return reached && reached->IsWithin(control) && CanBePressed(reached) ? hit : nullptr;
}

Node* PointerRouter::NodeAt(Vec2 screenPoint) {
    if (const UiLayout::Item* hit = layout_.Refresh().HitTest(screenPoint)) return &hit->graphic->GetNode();
    const Camera* camera = tappableLayers_ ? Camera::Main(world_) : nullptr;
    if (!camera) return nullptr;
    const Ray ray = camera->ViewportRay(screenPoint / Vec2(world_.Use<Screen>().size));
    const auto hit = world_.Use<Physics>().Raycast(ray, Physics::kNoLimit, tappableLayers_, Triggers::Include);
    return hit ? &hit->collider->GetNode() : nullptr;
}

void PointerRouter::Apply(const TouchEvent& event) {
    const auto known = std::ranges::find(fingers_, event.id, [](const Finger& finger) { return finger.pointer.id; });
    if (known != fingers_.end()) {
        const bool lifted = event.kind == TouchEvent::Kind::Up;
        if (event.kind == TouchEvent::Kind::Move || lifted) known->pointer.position = event.position;
        if (event.kind == TouchEvent::Kind::Move) return;
        // A Down for a finger that is still known ends the old touch without a click, and then
        // starts a new one below.
        Lift(*known, lifted);
        fingers_.erase(known);
    }
    if (event.kind == TouchEvent::Kind::Down) Press({event.id, event.position});
}

void PointerRouter::Press(const Pointer& pointer) {
    Node* touched = NodeAt(pointer.position);
    Node* control = ControlOf(touched);
    if (!control) return;
    Finger& finger = fingers_.emplace_back(Finger{pointer, pointer.position});
    // Set even if the button cannot be pressed, so that a list can still be dragged by it. A
    // control without a Button, such as a plain slider, keeps the finger.
    if (control->Get<Button>()) finger.scrollView = control->GetInParents<ScrollView>();
    if (CanBePressed(control)) finger.control = control;
    Send(finger.control, &PointerListener::OnPress, pointer);
}

void PointerRouter::Lift(const Finger& finger, bool mayClick) {
    // Decided before the release is sent, since that hook may hide or move the control.
    // CanBePressed also refuses a null control, which would otherwise equal the null found over
    // empty space.
    const bool clicks =
        mayClick && CanBePressed(finger.control) && ControlOf(NodeAt(finger.pointer.position)) == finger.control;
    Send(finger.control, &PointerListener::OnRelease, finger.pointer);
    if (clicks) Send(finger.control, &PointerListener::OnClick, finger.pointer);
}

void PointerRouter::Drag(Finger& finger) {
    const float travelled = std::abs(finger.pointer.position.y - finger.start.y);
    // On a screen 1080 pixels high the finger must move more than 16.2 pixels up or down; sideways
    // movement does not count.
    if (finger.scrollView && travelled > kScrollThreshold * float(world_.Use<Screen>().size.y)) {
        const Ref<Node> scrolled = std::exchange(finger.scrollView, nullptr)->GetNode();
        Send(std::exchange(finger.control, scrolled), &PointerListener::OnRelease, finger.pointer);
        // Pressed at the starting point, so that the OnDrag below covers the whole distance
        // travelled so far.
        Send(finger.control, &PointerListener::OnPress, {finger.pointer.id, finger.start});
    }
    Send(finger.control, &PointerListener::OnDrag, finger.pointer);
}

void PointerRouter::RouteKey(Key key) {
    Ref<Button>& held = heldByKey_[size_t(key)];
    const Ref<Button> target = input_.IsActive(key) ? TopmostButtonFor(key) : nullptr;
    if (target.Get() != held.Get()) {
        if (Button* left = std::exchange(held, target)) left->OnRelease({});
        if (target) target->OnPress({});
    }
    // A key clicks as soon as it is pressed, not on its release as a finger does. The handle is
    // tested again because OnPress may have destroyed the button.
    if (target && input_.WasPressed(key)) target->OnClick({});
}

Button* PointerRouter::TopmostButtonFor(Key key) {
    Button* topmost = nullptr;
    const UiLayout::Item* highest = nullptr;
    bool laidOut = false;
    for (Button* button : buttons_) {
        if (!button || !button->IsActiveAndEnabled() || std::ranges::count(button->keys, key) == 0) continue;
        // Refreshed once, before the first Reach: another refresh would rebuild the items that
        // `highest` points into.
        if (!std::exchange(laidOut, true)) layout_.Refresh();
        const UiLayout::Item* hit = Reach(button->GetNode());
        if (hit && (!highest || hit > highest)) {
            topmost = button;
            highest = hit;
        }
    }
    return topmost;
}

}  // namespace courier
