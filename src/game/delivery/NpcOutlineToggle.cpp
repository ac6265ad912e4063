/*
 * Collects the mesh outlines below its node at creation, those on inactive nodes too, and switches
 * them all together.
 */
#include "game/delivery/NpcOutlineToggle.h"

#include "engine/render/MeshOutline.h"

namespace courier {

void NpcOutlineToggle::OnCreate() {
    const auto found = GetNode().GetAllInChildren<MeshOutline>(Inactive::Include);
    outlines_.assign(found.begin(), found.end());
    SetOutline(false);
}

void NpcOutlineToggle::SetOutline(bool on) {
    for (MeshOutline* outline : outlines_) {
        if (outline) outline->SetEnabled(on);
    }
}

}  // namespace courier
