#include "scenes/sound/Sounds.h"

namespace courier {

Sounds::Sounds() {
    const AudioClipPtr rest =
        std::make_shared<AudioClip>(AudioClip{.name = "Rest", .samples = std::vector<int16_t>(4410)});
    music = squareMusic = ambience = engine = landing = offer = accept = click = money = rest;
    boxOpen = boxClose = boxOpenClose = rest;
    footsteps = greetings = {rest};
}

}  // namespace courier
