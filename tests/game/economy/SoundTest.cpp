/*
 * Checks how stored volumes, settings sliders and area triggers reach the audio sources.
 * SoundManager builds a named child source for each clip, and the tests look these up to read
 * volume and playback. Volumes arrive from preferences at start-up or later from the sliders, so
 * stored values must be written before Start is called.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/economy/AreaMusic.h"
#include "game/economy/SettingsAudioPanel.h"
#include "game/economy/SoundManager.h"
#include "platform/Preferences.h"
#include "support/Stepping.h"

namespace courier {

namespace {

AudioClipPtr Clip(std::string name) {
    // The samples are all zero, which is silence, but there are enough of them for the clip to
    // count as playing.
    return std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .samples = std::vector<int16_t>(44100)});
}

class SoundTest : public testing::Test {
protected:
    void Start() {
        world.Build([&] {
            sound = world.CreateNode("Sound").Add<SoundManager>();
            // Even a pool size of 0 leaves one effects source, which the slider test finds as
            // SFX_00.
            sound->sfxPoolSize = 0;
            // The empty slot is skipped but keeps its number, so the tune's source is BGM_01 and
            // not BGM_00.
            sound->bgmClips = {nullptr, Clip("tune")};
            sound->ambienceClips = {Clip("street")};
        });
    }
    // The result is dereferenced unchecked, so the name must match a source that exists.
    AudioSource& Source(const char* name) { return *sound->GetNode().FindChild(name)->Get<AudioSource>(); }

    World world;
    Ref<SoundManager> sound;
};

TEST_F(SoundTest, StoredVolumesAreHeldInRangeAndTheMusicOutlivesItsScene) {
    // 7 is brought down to 1 and -1 up to 0.
    Prefs().SetFloat("VOL_MUSIC", 7);
    Prefs().SetFloat("VOL_SFX", -1);
    Start();
    // The next scene carries its own manager, which must give way to the one already playing.
    world.DefineScene("Next", [](World& next) { next.CreateNode("Second copy").Add<SoundManager>(); });
    world.LoadScene("Next");

    ASSERT_EQ(SoundManager::Instance.Get(), sound.Get());
    EXPECT_TRUE(Source("BGM_01_tune").IsPlaying());
    EXPECT_EQ(Source("BGM_01_tune").volume, 1);
    EXPECT_EQ(Source("AMB_00_street").volume, 0);
}

TEST_F(SoundTest, EachSliderSetsItsOwnGroupWhileThePanelIsOpen) {
    Start();
    Node& node = world.CreateNode("Settings");
    // The node stays inactive until both sliders are assigned, so the panel finds them when it is
    // enabled.
    node.SetActive(false);
    auto& panel = node.Add<SettingsAudioPanel>();
    panel.musicSlider = node.Add<Slider>();
    panel.sfxSlider = node.Add<Slider>();
    node.SetActive(true);
    EXPECT_EQ(panel.musicSlider->Value(), 0.8f);
    // Showing the default of 0.8 must not be taken for a change by the user and stored.
    EXPECT_FALSE(Prefs().HasKey("VOL_MUSIC"));

    panel.musicSlider->SetValue(0.25f);
    panel.sfxSlider->SetValue(0.5f);
    node.SetActive(false);
    // The panel is closed by now, so this value must go nowhere and the effects volume stays at
    // 0.5.
    panel.sfxSlider->SetValue(1);
    EXPECT_EQ(Source("BGM_01_tune").volume, 0.25f);
    // Ambience follows the effects slider, not the music slider.
    EXPECT_EQ(Source("AMB_00_street").volume, 0.5f);
    EXPECT_EQ(Source("SFX_00").volume, 0.5f);
    EXPECT_EQ(Prefs().GetFloat("VOL_MUSIC"), 0.25f);
    EXPECT_EQ(Prefs().GetFloat("VOL_SFX"), 0.5f);
}

TEST_F(SoundTest, AreaMusicPlaysForThePlayerAtTheMusicVolume) {
    Start();
    auto& source = world.CreateNode("Square").Add<AudioSource>();
    source.clip = Clip("band");
    auto& area = source.GetNode().Add<AreaMusic>();
    auto& visitor = world.CreateNode("Visitor").Add<Collider>();
    // The area gets a frame to start before the volume changes.
    Advance(world);
    sound->SetMusicVolume(0.3f);
    EXPECT_EQ(source.volume, 0.3f);

    // The visitor has no matching tag yet, so nothing plays.
    area.OnTriggerEnter(visitor);
    EXPECT_FALSE(source.IsPlaying());
    visitor.GetNode().tag = "Player";
    area.OnTriggerEnter(visitor);
    EXPECT_TRUE(source.IsPlaying());
    // The tag changes between entering and leaving: a bike going out must stop music that a player
    // on foot started.
    visitor.GetNode().tag = "Bike";
    area.OnTriggerExit(visitor);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace

}  // namespace courier
