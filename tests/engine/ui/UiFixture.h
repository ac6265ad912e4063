#pragma once

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "support/Stepping.h"

namespace courier {

/// A 1280×720 screen with one canvas, on which a unit is a pixel.
class UiFixture : public testing::Test {
protected:
    Node& NewCanvas(int order) {
        Node& node = world.CreateNode("Canvas");
        node.Add<Canvas>().order = order;
        return node;
    }

    /// A graphic whose bottom left corner lies at `corner` of its parent.
    template <class T = Image>
    T& Put(Node& parent, Vec2 corner, Vec2 size = Vec2(100)) {
        return AddRect(parent, "Widget").Place(Vec2(0), corner, size).GetNode().template Add<T>();
    }

    World world;
    Input& input = world.Use<Input>();
    Ui& ui = world.Use<Ui>();
    Screen& screen = world.Use<Screen>();
    Node& canvas = NewCanvas(0);
};

}  // namespace courier
