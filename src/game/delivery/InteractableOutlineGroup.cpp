/*
 * Gathers the mesh outlines below its node once at creation, then switches them together; outlines
 * added later are missed until CollectOutlines runs again.
 */
#include "game/delivery/InteractableOutlineGroup.h"

#include "engine/render/MeshOutline.h"

namespace courier {

void InteractableOutlineGroup::OnCreate() {
    CollectOutlines();
    // Forced, because isHighlighted_ already starts as false and a plain call would return before
    // it reached the outlines.
    if (startDisabled) SetHighlighted(false, true);
}

void InteractableOutlineGroup::CollectOutlines() {
    outlines_.clear();
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    for (MeshOutline* outline : GetNode().GetAllInChildren<MeshOutline>(inactive)) {
        const bool isNested = outline->GetNode().GetInParents<InteractableOutlineGroup>() != this;
        if (!(ignoreNestedOutlineGroups && isNested)) outlines_.emplace_back(outline);
    }
}

void InteractableOutlineGroup::SetHighlighted(bool on, bool force) {
    if (!force && on == isHighlighted_) return;

    isHighlighted_ = on;
    for (MeshOutline* outline : outlines_) {
        if (outline) outline->SetEnabled(on);
    }
}

}  // namespace courier
