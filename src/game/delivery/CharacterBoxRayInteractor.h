#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace courier {

class Camera;
class DeliveryBoxAnimator;
class Image;

/// On an on-foot character: brings the current bike's box into reach while the middle of the view is on it.
class CharacterBoxRayInteractor : public Component {
public:
    float interactDistance = 3;  ///< Metres from the camera, not from the character.
    LayerMask hitLayers = kAllLayers;
    bool useScreenCenter = true;
    float rayStartOffset = 0.05f;
    float sphereCastRadius = 0.08f;
    Ref<Camera> rayCamera;  ///< The main camera if not set.
    Ref<Image> centerAimDot;
    Color normalDotColor = kWhite;
    Color hitDotColor{0, 1, 0, 1};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    bool ResolveCamera();
    Ray AimRay() const;
    DeliveryBoxAnimator* FindAimedBox(const Ray& ray) const;
    void SetCurrentBox(DeliveryBoxAnimator* box);

    Ref<DeliveryBoxAnimator> currentBox_;
};

}  // namespace courier
