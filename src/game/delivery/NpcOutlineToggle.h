#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace courier {

class MeshOutline;

/// Switches the mesh outlines of a vendor or a customer, which start off.
class NpcOutlineToggle : public Component {
public:
    void SetOutline(bool on);

private:
    void OnCreate() override;

    std::vector<Ref<MeshOutline>> outlines_;
};

}  // namespace courier
