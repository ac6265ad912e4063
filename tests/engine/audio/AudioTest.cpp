/*
 * Plays a hum and judges the sound by numbers. The first test opens no output and checks just
 * whether the source is playing; the others open a loopback and take the mix through Listen, which
 * steps the world and then collects the same span of sound, frame by frame. Settled drops the
 * first tenth of a second, so that ramps after a change do not count.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "support/Stepping.h"

namespace courier {
namespace {

// A cycle of 441 samples at 44100 a second is 100 Hz, and a whole second holds exactly 100 cycles,
// so the clip loops without a seam. Its peak is 26000 / 32768 = 0.79.
AudioClipPtr Hum(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < int(seconds * 44100); ++i)
        clip->samples.push_back(int16_t(26000 * std::sin(2 * kPi * float(i % 441) / 441)));
    return clip;
}

class AudioTest : public testing::Test {
protected:
    struct Heard {
        float left = 0, right = 0;  ///< Peaks.
        float jump = 0;             ///< The largest between two samples.
    };

    AudioTest() {
        world.CreateNode("Camera").Add<Camera>();
        source.clip = Hum(1);
    }

    Heard Listen(float seconds) {
        Heard heard;
        for (float time = 0; time < seconds; time += kFrame) {
            Advance(world);
            const std::vector<float> mix = audio.Listen(kFrame);
            // The mix alternates left and right samples. `last` outlives the call, so a jump
            // between two calls to Listen is caught as well.
            for (size_t i = 0; i < mix.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(mix[i]));
                heard.right = std::max(heard.right, std::abs(mix[i + 1]));
                heard.jump = std::max(heard.jump, std::abs(mix[i] - std::exchange(last, mix[i])));
            }
        }
        return heard;
    }

    Heard Settled() {
        Listen(0.1f);
        return Listen(0.1f);
    }

    World world;
    Audio& audio = world.Use<Audio>();
    AudioSource& source = world.CreateNode("Source").Add<AudioSource>();
    float last = 0;
};

TEST_F(AudioTest, PlaysInRealTimeWithoutADevice) {
    world.GetClock().SetTimeScale(0);
    source.pitch = 2;
    source.Play();
    // At double pitch the clip lasts half a second: 0.4 leaves it playing, the pause adds nothing
    // and 0.2 more ends it. The stopped game clock plays no part.
    Advance(world, 0.4f);
    audio.SetPaused(true);
    Advance(world, 1);
    EXPECT_TRUE(source.IsPlaying());
    audio.SetPaused(false);
    Advance(world, 0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Advance(world, 3);
    EXPECT_TRUE(source.IsPlaying());
    source.GetNode().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VolumeChangesLoopsAndStopsWithoutClicks) {
    ASSERT_TRUE(audio.OpenLoopback());
    source.loop = true;
    source.Play();
    const Heard full = Settled();
    EXPECT_GT(full.left, 0.3f);
    source.volume = 0.25f;
    // Listening for 1.1 seconds takes in the clip's loop point as well as the change of volume.
    EXPECT_LT(Listen(1.1f).jump, full.jump * 1.5f);
    EXPECT_NEAR(Settled().left, full.left / 4, 0.01f);
    source.Stop();
    // The hum moves by at most 2 * pi / 441 of its peak per sample, about 1.4 %, so cutting it off
    // near a peak would stand out as a far larger jump.
    EXPECT_LT(Listen(0.2f).jump, full.jump);
    EXPECT_LT(Settled().left, 1e-4f);
}

TEST_F(AudioTest, PlacedSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(audio.OpenLoopback());
    source.loop = true;
    source.spatialBlend = 1;
    source.Play();
    const auto from = [&](float x) {
        source.GetNode().SetPosition({x, 0, 0});
        return Settled();
    };
    const Heard close = from(2);
    EXPECT_GT(close.right, close.left * 1.5f);
    EXPECT_LT(from(20).right, close.right / 2);
    EXPECT_LT(from(source.silentDistance).right, 1e-4f);
}

TEST_F(AudioTest, APileOfOneShotsDoesNotClipAndTheBackgroundIsSilent) {
    ASSERT_TRUE(audio.OpenLoopback());
    // Twelve copies in step would add up to more than nine times full scale.
    for (int i = 0; i < 12; ++i) source.PlayOneShot(source.clip);
    EXPECT_LE(Listen(0.3f).left, 1);
    world.SetBackground(true);
    EXPECT_EQ(Settled().left, 0);
    world.SetBackground(false);
    // The clips last a second and about 0.7 is listened to in all, so they are still sounding
    // here.
    EXPECT_GT(Settled().left, 0.6f);
}

TEST_F(AudioTest, AClipThatKeepsTimeJoinsTheLoopWhereItIs) {
    ASSERT_TRUE(audio.OpenLoopback());
    source.loop = true;
    // Silent but running, so the loop has a position of about 0.55 seconds for the other clip to
    // join.
    source.volume = 0;
    source.Play();
    Listen(0.55f);

    auto secondHalf = std::make_shared<AudioClip>(*source.clip);
    // The first half second is blanked: played from its start, the clip would stay silent
    // throughout Settled, so sound proves that it began in its second half.
    std::fill_n(secondHalf->samples.begin(), 22050, 0);
    secondHalf->keepsTime = true;
    audio.PlayAt(secondHalf, Vec3(0), 1);
    EXPECT_GT(Settled().left, 0.3f);
}

}  // namespace
}  // namespace courier
