#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courier {

class Slider;

/// Ties the settings panel's sliders to the two volumes while it is open.
class SettingsAudioPanel : public Component {
public:
    Ref<Slider> musicSlider, sfxSlider;

    void PrivacyPolicy(const std::string& policylink);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace courier
