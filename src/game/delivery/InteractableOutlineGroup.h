#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace courier {

class MeshOutline;

/// Switches all mesh outlines on and below its node as one highlight.
class InteractableOutlineGroup : public Component {
public:
    bool includeInactive = true;
    bool startDisabled = true;
    bool ignoreNestedOutlineGroups = true;  ///< Leaves the outlines of a group further down to that group.

    bool IsHighlighted() const { return isHighlighted_; }
    /// Without `force`, the state that it already has is not written again.
    void SetHighlighted(bool on, bool force = false);
    void CollectOutlines();

private:
    void OnCreate() override;

    std::vector<Ref<MeshOutline>> outlines_;
    bool isHighlighted_ = false;
};

}  // namespace courier
