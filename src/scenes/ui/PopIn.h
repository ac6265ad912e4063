#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Springs its node to full size, in real time, whenever it is shown.
class PopIn : public Component {
public:
    float startScale = 0.82f;
    float seconds = 0.24f;

private:
    void OnEnable() override { ShowAt(0); }

    void OnFrame() override {
        if (progress_ < 1) ShowAt(Clamp01(progress_ + GetClock().UnscaledDelta() / seconds));
    }

    void ShowAt(float progress) {
        constexpr float kOvershoot = 1.7f;
        progress_ = progress;
        const float left = 1 - progress;
        const float shortfall = left * left * ((kOvershoot + 1) * left - kOvershoot);
        GetNode().SetLocalScale(Vec3(1 - (1 - startScale) * shortfall));
    }

    float progress_ = 0;
};

}  // namespace courier
