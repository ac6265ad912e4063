/*
 * Synthesises the sounds of the street: the ambience and engine loops, the footsteps and the
 * landing. Each clip has its own seeded Random, handed by reference through the helpers, so adding
 * or moving a draw changes what is drawn after it.
 */
#include "scenes/sound/Street.h"

#include "scenes/sound/Instruments.h"
#include "scenes/sound/Track.h"

namespace courier::Synth {
namespace {

constexpr float kAmbienceSeconds = 29;  ///< No simple share of the tune's length, so the two rarely meet alike.
constexpr int kBirdCalls = 11;

struct Bird {
    float from, to;  ///< Of a chirp.
    float length, gap;
    int chirps;
    float fall;  ///< Each chirp's pitch against the one before.
};

constexpr Bird kBirds[] = {
    {2700, 3700, 0.07f, 0.13f, 3, 1.02f},
    {4100, 3200, 0.04f, 0.065f, 7, 0.975f},
    {2900, 2600, 0.2f, 0.28f, 2, 0.84f},
    {2200, 3100, 0.13f, 0.3f, 2, 1.06f},
};

void AddCall(Track& track, const Bird& bird, float start, Random& random) {
    const float level = random.Range(0.25f, 0.7f), pan = random.Range(-0.8f, 0.8f);
    float pitch = random.Range(0.92f, 1.08f);
    for (int i = 0; i < bird.chirps; ++i, pitch *= bird.fall) {
        // The gap counts from start to start: chirps of 0.07 seconds with a gap of 0.13 leave 0.06
        // of silence. The pitch carries over, so a fall of 0.84 takes 2900 to 2436 in the second
        // chirp.
        track.Add(Glide(bird.from * pitch, bird.to * pitch, bird.length), start + float(i) * bird.gap, level, pan);
    }
}

AudioClip Footfall(std::string name, Random& random, float pitch, float scuffSeconds, float peak) {
    Track track(0.3);
    track.Add(Tone(kKnock, pitch, 0.08f), 0);
    track.Add(Puff(random, 500, 2600, 0.003f, scuffSeconds), 0, 0.9f);
    track.Add(Puff(random, 900, 3500, 0.006f, 0.06f), random.Range(0.04f, 0.06f), 0.4f);
    return track.Finish(std::move(name), peak);
}

}  // namespace

AudioClip Ambience() {
    Random random(11);
    Track track(kAmbienceSeconds, 2);
    for (const float side : {-0.8f, 0.8f}) track.Add(Noise(random, 60, 380, kAmbienceSeconds), 0, 0.17f, side);
    for (const float start : {2.0f, 12.5f, 21.0f}) {
        track.Add(Puff(random, 400, 1800, 3.5f, 9), start, 0.3f, random.Range(-0.6f, 0.6f));
    }
    for (int i = 0; i < kBirdCalls; ++i) {
        // A call gets a slot of 29 / 11 = 2.64 seconds and starts within its first 70 %, so calls
        // keep their order and start at least 0.79 seconds apart.
        const float start = (float(i) + random.Range(0, 0.7f)) * kAmbienceSeconds / kBirdCalls;
        AddCall(track, kBirds[size_t(i) % std::size(kBirds)], start, random);
    }
    track.Echo(0.09, 0.2f);
    return track.Finish("Ambience", 0.12f);
}

AudioClip Engine() {
    constexpr int kFirings = 84;
    constexpr double kSeconds = 2;
    // Each firing rings the exhaust.
    const Instrument exhaust{
        {{1, 1, 0.03f}, {2, 0.8f, 0.02f}, {3.1f, 0.55f, 0.013f}, {5.2f, 0.3f, 0.007f}, {9, 0.1f, 0.004f}},
        0.002f,
        0.04f};
    const Wave firing = Tone(exhaust, 84, 0.08f);
    Random random(13);
    Track track(kSeconds);
    for (int i = 0; i < kFirings; ++i) {
        const double start = kSeconds * i / kFirings;
        // Strong and weak firings take turns, so their number must stay even, or two strong ones
        // would meet where the loop restarts. 84 in two seconds make 42 a second, half the
        // exhaust's pitch of 84.
        track.Add(firing, start, (i % 2 ? 0.8f : 1) * random.Range(0.9f, 1));
        track.Add(Puff(random, 200, 900, 0.002f, 0.025f), start, 0.3f);
    }
    return track.Finish("Engine", 0.36f);
}

AudioClip Footstep(int variant) {
    Random random(uint64_t(20 + variant));
    return Footfall("Footstep", random, random.Range(115, 155), 0.06f, 0.3f);
}

AudioClip Landing() {
    Random random(17);
    // Deeper than a footstep's 115 to 155, with a longer scuff and a higher peak.
    return Footfall("Landing", random, 85, 0.16f, 0.45f);
}

}  // namespace courier::Synth
