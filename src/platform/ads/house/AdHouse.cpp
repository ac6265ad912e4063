/*
 * Makes the canvases for the ads; the layer sets the drawing order and, from kForms upwards, makes
 * them modal.
 */
#include "platform/ads/house/AdHouse.h"

#include "engine/ui/Canvas.h"

namespace courier {

Node& AdHouse::CreateCanvas(std::string name, Layer layer) {
    Node& node = world.CreateNode(std::move(name));
    node.KeepAcrossScenes();
    auto& canvas = node.Add<Canvas>();
    canvas.order = layer;
    canvas.modal = layer >= kForms;
    return node;
}

}  // namespace courier
