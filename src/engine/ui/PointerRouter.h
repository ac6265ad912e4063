#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"

namespace courier {

class ScrollView;

/// Hands each finger, and each key that a button is bound to, to the control that it presses.
class PointerRouter {
public:
    PointerRouter(World& world, UiLayout& layout) : world_(world), input_(world.Use<Input>()), layout_(layout) {}

    void Register(Button& button);
    /// Runs this frame's presses, drags, releases and clicks.
    void Route(LayerMask tappableLayers);

    /// What a finger on the middle of the node's rectangle lands on, if that is the node's own control and it can be
    /// pressed. The layout must be fresh.
    const UiLayout::Item* Reach(const Node& control) const;

private:
    struct Finger {
        Pointer pointer;
        Vec2 start{0};
        Ref<Node> control;
        Ref<ScrollView> scrollView;  ///< Takes the finger over if it starts to drag.
        bool isNew = true;
    };

    /// Shown and enabled, its own control, and on no canvas behind a modal one.
    bool CanBePressed(Node* control) const;
    Node* NodeAt(Vec2 screenPoint);
    void Apply(const TouchEvent& event);
    void Press(const Pointer& pointer);
    void Lift(const Finger& finger, bool mayClick);
    void Drag(Finger& finger);
    void RouteKey(Key key);
    Button* TopmostButtonFor(Key key);

    World& world_;
    Input& input_;
    UiLayout& layout_;
    /// The frontmost one shown, as the fingers were last routed. A handle, since the playtest asks what can be pressed
    /// between frames, when that canvas may have been destroyed since.
    Ref<const Canvas> modal_;
    LayerMask tappableLayers_ = 0;
    std::vector<Finger> fingers_;
    std::vector<Ref<Button>> buttons_;
    std::array<Ref<Button>, size_t(Key::Count)> heldByKey_;
};

}  // namespace courier
