/*
 * Checks the clips of Sounds by their raw samples, with nothing played. Loops are measured for a
 * jump where the end meets the start and for quiet stretches, cues for loudness and for zero at
 * both ends. Each test builds its own Sounds, so they share no state.
 */
#include "scenes/sound/Sounds.h"

#include <gtest/gtest.h>

#include <span>

namespace courier {
namespace {

int Peak(std::span<const int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// How sharply the first channel bends at that frame, counted round the loop. A click is a sharp bend.
int BendAt(const AudioClip& clip, int frame) {
    const int frames = int(clip.samples.size()) / clip.channels;
    // Adding frames before taking the remainder lets frame -1 of a 1000-frame clip read frame 999.
    const auto at = [&](int i) { return clip.samples[size_t((i + frames) % frames * clip.channels)]; };
    // A steady slope does not count: 10, 20, 30 gives |10 - 40 + 30| = 0, while 10, 20, 90 gives
    // 60.
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

TEST(Sounds, LoopsHaveNoSeamAndNoGap) {
    const Sounds sounds;
    EXPECT_GE(sounds.music->Seconds(), 30);
    EXPECT_EQ(sounds.squareMusic->Seconds(), sounds.music->Seconds()) << "or it cannot keep time";
    EXPECT_EQ(sounds.squareMusic->channels, 1) << "or it cannot be placed";

    for (const AudioClipPtr& loop : {sounds.music, sounds.squareMusic, sounds.ambience, sounds.engine}) {
        SCOPED_TRACE(loop->name);
        int nearby = 0;
        for (int frame = 2; frame < 200; ++frame)
            nearby = std::max({nearby, BendAt(*loop, frame), BendAt(*loop, -frame)});
        // The bends at frames -1 and 0 are the two that span the seam. They may be as sharp as the
        // sharpest one close by, so a rough sound is not taken for a click.
        EXPECT_LE(std::max(BendAt(*loop, 0), BendAt(*loop, -1)), nearby);

        const auto second = size_t(loop->sampleRate * loop->channels);
        // A rest shorter than a second at the end is not measured.
        for (size_t start = 0; start + second <= loop->samples.size(); start += second) {
            EXPECT_GT(Peak(std::span(loop->samples).subspan(start, second)), 200);
        }
    }
}

TEST(Sounds, CuesAreAudibleAndStartAndEndInSilence) {
    const Sounds sounds;
    std::vector cues{sounds.landing, sounds.offer,   sounds.accept,   sounds.click,
                     sounds.money,   sounds.boxOpen, sounds.boxClose, sounds.boxOpenClose};
    for (const auto& group : {sounds.footsteps, sounds.greetings}) cues.insert(cues.end(), group.begin(), group.end());
    for (const AudioClipPtr& cue : cues) {
        SCOPED_TRACE(cue->name);
        EXPECT_GT(Peak(cue->samples), 5000);
        EXPECT_EQ(cue->samples.front(), 0);
        EXPECT_EQ(cue->samples.back(), 0);
    }
}

}  // namespace
}  // namespace courier
