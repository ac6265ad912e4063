#include "game/economy/SettingsAudioPanel.h"

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/economy/SoundManager.h"
#include "platform/Application.h"

namespace courier {

namespace {

void Bind(Slider* slider, float value, SoundManager& sound, void (SoundManager::*setVolume)(float)) {
    if (!slider) return;
    slider->SetValueSilently(value);
    slider->valueChanged.Add(sound, setVolume);
}

}  // namespace

void SettingsAudioPanel::OnEnable() {
    SoundManager* sound = SoundManager::Instance;
    if (!sound) return;
    Bind(musicSlider, sound->MusicVolume(), *sound, &SoundManager::SetMusicVolume);
    Bind(sfxSlider, sound->SfxVolume(), *sound, &SoundManager::SetSfxVolume);
}

void SettingsAudioPanel::OnDisable() {
    if (!SoundManager::Instance) return;
    for (Slider* slider : {musicSlider, sfxSlider}) {
        if (slider) slider->valueChanged.Remove(*SoundManager::Instance);
    }
}

void SettingsAudioPanel::PrivacyPolicy(const std::string& policylink) {
    GetWorld().Use<Application>().OpenUrl(policylink);
}

}  // namespace courier
