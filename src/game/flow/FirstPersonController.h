#pragma once

#include "game/flow/OnFootController.h"

namespace courier::Ramblekit {

/// Walks the courier from behind their own eyes: looking turns the body, and moving sideways does not.
class FirstPersonController : public OnFootController {
public:
    FirstPersonController();

    float RotationSpeed = 1;  ///< A factor on the look input.
    Ref<Node> fpsParcelInHand;

    void SetCarrying(bool value) override { SetActive(fpsParcelInHand, value); }
    void SetCameraPitch(float pitch);

private:
    void OnFrame() override;
    void OnLateFrame() override;

    float lenswrightTargetPitch_ = 0;
};

}  // namespace courier::Ramblekit
