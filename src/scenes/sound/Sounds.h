#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace courier {

/// Every sound of the game, synthesised on first use, as a World system.
struct Sounds {
    Sounds();

    // Loops. The square's tune has the main tune's key, tempo and chords, so the two may be heard together.
    AudioClipPtr music;
    AudioClipPtr squareMusic;
    AudioClipPtr ambience;
    AudioClipPtr engine;  ///< Idles at pitch 1, and sounds right from about 0.7 to 3.

    std::vector<AudioClipPtr> footsteps;
    AudioClipPtr landing;

    AudioClipPtr offer, accept, click, money;
    AudioClipPtr boxOpen, boxClose, boxOpenClose;
    std::vector<AudioClipPtr> greetings;
};

}  // namespace courier
