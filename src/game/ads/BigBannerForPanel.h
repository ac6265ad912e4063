#pragma once

#include "engine/core/Component.h"

namespace courier {

/// Shows the rectangle banner while its panel is open.
class BigBannerForPanel : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LogHook(const char* hook) const;
};

}  // namespace courier
