/*
 * Makes the game's sound clips when a Sounds is constructed, so the whole cost of synthesis falls
 * there and later use just shares the clips. The short cues are put together here: tones, glides
 * and puffs of noise are added to a Track at given times, and Finish turns it into a named clip
 * with a given peak. Fixed seeds keep the noise the same from run to run.
 */
#include "scenes/sound/Sounds.h"

#include "scenes/sound/Instruments.h"
#include "scenes/sound/Street.h"
#include "scenes/sound/Track.h"
#include "scenes/sound/Tunes.h"

namespace courier {
namespace {

using namespace Synth;

constexpr int kFootsteps = 5;
constexpr float kLidOpenSeconds = 0.75f;

AudioClipPtr Shared(AudioClip clip) {
    return std::make_shared<AudioClip>(std::move(clip));
}

/// Notes one after another. The cues keep to the tune's key, so that they never jar with it.
void AddRun(Track& track, const Instrument& instrument, std::initializer_list<int> notes, double start, double gap) {
    for (const int note : notes) {
        // The gaps are short enough for a note to ring on into the next. The track has to outlast
        // the last start: in Money that is 0.05 + 5 * 0.065 = 0.375 of 1.1 seconds.
        track.Add(Tone(instrument, Frequency(note), 0.15f), start);
        start += gap;
    }
}

AudioClip Offer() {
    Track track(1.2);
    for (const double start : {0.0, 0.36}) AddRun(track, kBell, {81, 88}, start, 0.11);
    return track.Finish("Offer", 0.5f);
}

AudioClip Accept() {
    Track track(0.75);
    AddRun(track, kMarimba, {72, 76, 79, 84}, 0, 0.07);
    return track.Finish("Accept", 0.5f);
}

AudioClip Click() {
    Track track(0.1);
    track.Add(Tone(kKnock, 880, 0.02f), 0);
    return track.Finish("Click", 0.3f);
}

AudioClip Money() {
    Random random(29);
    Track track(1.1);
    track.Add(Puff(random, 2000, 7000, 0.002f, 0.09f), 0, 2);
    AddRun(track, kBell, {84, 88, 91, 96, 91, 96}, 0.05, 0.065);
    return track.Finish("Money", 0.45f);
}

/// The lid is unlatched and swung up, or swung down and shut, or both.
AudioClip Lid(std::string name, bool opens, bool closes) {
    Random random(31);
    // Alone, the closing starts at once in a track of 0.4 seconds. After an opening it waits 0.75
    // seconds, so the track grows to 1.15 and the thud falls at 0.86.
    const double closing = opens && closes ? kLidOpenSeconds : 0;
    Track track(closing + 0.4);
    if (opens) {
        track.Add(Tone(kKnock, 700, 0.03f), 0, 0.6f);
        track.Add(Glide(240, 480, 0.16f, {1, 0.25f}), 0.04, 0.45f);
        track.Add(Puff(random, 500, 2500, 0.08f, 0.28f), 0.03, 0.6f);
    }
    if (closes) {
        track.Add(Puff(random, 400, 1800, 0.06f, 0.14f), closing, 0.5f);
        track.Add(Tone(kKnock, 150, 0.12f), closing + 0.11, 1.2f);
        track.Add(Tone(kKnock, 820, 0.03f), closing + 0.16, 0.4f);
    }
    return track.Finish(std::move(name), 0.45f);
}

/// Two sung syllables, as a toy figure would say hello. `second` is where the last one ends, against the first.
AudioClip Greeting(float pitch, float second) {
    Track track(0.45);
    track.Add(Glide(pitch * 0.9f, pitch * 1.12f, 0.13f, {1, 0.6f, 0.25f, 0.1f, 0.2f, 0.12f}), 0);
    // Starts just after the first syllable's 0.13 seconds. A `second` below 1.33 makes it fall and
    // one above makes it rise: 262 with 1.12 goes from 348 to 293, 330 with 1.6 from 439 to 528.
    track.Add(Glide(pitch * 1.33f, pitch * second, 0.27f, {1, 0.7f, 0.35f, 0.08f}), 0.14);
    return track.Finish("Greeting", 0.36f);
}

}  // namespace

Sounds::Sounds()
    : music(Shared(TownTune())),
      squareMusic(Shared(SquareTune())),
      ambience(Shared(Ambience())),
      engine(Shared(Engine())),
      landing(Shared(Landing())),
      offer(Shared(Offer())),
      accept(Shared(Accept())),
      click(Shared(Click())),
      money(Shared(Money())),
      boxOpen(Shared(Lid("Box open", true, false))),
      boxClose(Shared(Lid("Box close", false, true))),
      boxOpenClose(Shared(Lid("Box open and close", true, true))),
      greetings{Shared(Greeting(262, 1.12f)), Shared(Greeting(330, 1.6f)), Shared(Greeting(392, 1.12f))} {
    // The index also picks the seed, so the five steps differ from one another.
    for (int i = 0; i < kFootsteps; ++i) footsteps.push_back(Shared(Footstep(i)));
}

}  // namespace courier
