/*
 * Remembers the material list of each mesh at creation, then adds the outline material or puts the
 * remembered list back. Material changes made by others in between are lost when the outline goes
 * off.
 */
#include "game/bike/OutlineHighlighter.h"

#include "engine/core/Log.h"

namespace courier {

void OutlineHighlighter::OnCreate() {
    if (renderers.empty()) {
        const auto found =
            GetNode().GetAllInChildren<MeshRenderer>(includeInactive ? Inactive::Include : Inactive::Skip);
        renderers.assign(found.begin(), found.end());
    }
    for (const MeshRenderer* renderer : renderers) {
        // An empty slot still gets a list, so that both vectors keep the same indices.
        originalMats_.push_back(renderer ? renderer->materials : std::vector<MaterialPtr>());
    }
}

void OutlineHighlighter::SetOutline(bool enable) {
    if (std::exchange(isOn_, enable) == enable) return;
    if (!outlineMaterial) return Log::Warning("{}: Outline material not assigned.", GetNode().name);

    for (size_t i = 0; i < std::min(renderers.size(), originalMats_.size()); ++i) {
        if (!renderers[i]) continue;
        std::vector<MaterialPtr>& materials = renderers[i]->materials;
        if (!enable) {
            materials = originalMats_[i];
        } else if (std::ranges::find(materials, outlineMaterial) == materials.end()) {
            materials.push_back(outlineMaterial);
        }
    }
}

}  // namespace courier
