#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

namespace courier {

class AudioSource;

/// A zone whose own AudioSource plays while the player is inside.
class AreaMusic : public Component, public TriggerListener {
public:
    bool allowPlayerTag = true, allowBikeTag = true;
    bool playOnEnter = true, stopOnExit = true;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    bool Counts(const Collider& other) const;

    Ref<AudioSource> source_;
};

}  // namespace courier
