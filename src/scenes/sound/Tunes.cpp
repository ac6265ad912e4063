/*
 * Plays two looping tunes from one table of sections. A Band splits each line of text into words,
 * turns them into notes with the chord of their bar, and lays the synthesised waves on its Track;
 * Finish then makes the clip. Both tunes take their times from TimeOf and run for kSteps, so they
 * have the same length and the same chords bar by bar. What is played before a call to Echo is
 * echoed and what comes after stays dry, so the order in the tune functions is part of the mix.
 */
#include "scenes/sound/Tunes.h"

#include <array>
#include <iterator>
#include <map>
#include <sstream>

#include "scenes/sound/Instruments.h"
#include "scenes/sound/Track.h"

namespace courier::Synth {
namespace {

constexpr double kBeat = 60.0 / 112;
constexpr double kSwing = 0.58;  ///< The share of a beat that its first eighth takes.
// A step is an eighth, so a bar has four beats.
constexpr int kBarSteps = 8, kSectionBars = 8;

struct Chord {
    int bass;
    std::array<int, 3> notes;  ///< Close together, so that one chord leads smoothly to the next.
};

constexpr Chord kC{48, {60, 64, 67}}, kDm{50, {62, 65, 69}}, kEm{40, {59, 64, 67}};
constexpr Chord kF{41, {60, 65, 69}}, kG{43, {59, 62, 67}}, kAm{45, {60, 64, 69}};

/// Lines are written an eighth to a word: a note, "-" to hold it, "." for a rest. A note is a name and an octave, a
/// note of the bar's chord from 1 upwards, or "R" and "V" for the root and the fifth of its bass. A line that is
/// shorter than its section repeats.
struct Section {
    // One for each bar.
    std::array<Chord, kSectionBars> chords;
    // A reference, since Band tells instruments apart by their address.
    const Instrument& lead;
    float leadLevel;
    const char* melody;
    const char* keys;
    const char* bass;
    const char* accordion;
    // Without them the shaker still plays.
    bool drums;
};

// The keys and the bass are two bars long and come four times in a section; the jig is four bars
// and comes twice.
constexpr const char* kSkippingKeys = ". . 1 - . 1 . .  . . 1 - . . 1 .";
constexpr const char* kWalkingBass = "R - - R V - . .  R - - R V - R .";
constexpr const char* kJig = "4 - 3 4 5 - 4 -  3 - 2 3 4 - . .  2 3 4 - 5 4 3 -  4 - 2 - 1 - . .";

// The first two sections share their opening melody and part ways in the later bars. Each melody
// has 64 words, one for each step. The space that ends its first literal is needed: the compiler
// joins the two, and without it the last word would run into the next.
const std::array<Section, 4> kSections{{
    {{kC, kAm, kF, kG, kC, kAm, kDm, kG},
     kMarimba,
     0.62f,
     "E5 . G5 E5 . C5 D5 E5  C5 - - A4 - - . .  A4 . C5 A4 . F5 E5 C5  D5 - - - . . G4 B4 "
     "E5 . G5 E5 . C5 D5 E5  A5 - - G5 E5 - C5 .  D5 . F5 E5 D5 - A4 C5  B4 - D5 - - - . .",
     kSkippingKeys,
     kWalkingBass,
     kJig,
     true},
    {{kC, kAm, kF, kG, kEm, kF, kG, kC},
     kMarimba,
     0.62f,
     "E5 . G5 E5 . C5 D5 E5  C5 - - A4 - - . .  A4 . C5 A4 . F5 E5 C5  D5 - - - . . B4 D5 "
     "E5 . G5 B5 . G5 E5 G5  A5 - - F5 C5 - A4 C5  D5 - E5 D5 B4 - G4 B4  C5 - - - - - . .",
     kSkippingKeys,
     kWalkingBass,
     kJig,
     true},
    {{kF, kG, kEm, kAm, kDm, kEm, kF, kG},
     kFlute,
     0.3f,
     "A5 - - - G5 - F5 -  G5 - - D5 - - . D5  G5 - - - E5 - D5 -  E5 - - C5 - - . . "
     "F5 - - - E5 - D5 -  E5 - G5 - B5 - G5 -  A5 - - - C6 - A5 -  G5 - - - - - . .",
     "1 - . 1 - . 1 .",
     "R - . . V - R .",
     "1 2 3 4 3 . 2 .  3 . 4 3 2 - . .",
     true},
    {{kAm, kF, kC, kG, kAm, kF, kDm, kG},
     kBell,
     0.4f,
     "E5 - - - . . . .  . . C5 - A4 - C5 -  G4 - - - . . . .  . . B4 - D5 - B4 - "
     "C5 - - - E5 - - -  A5 - - - F5 - - -  D5 - - - F5 - - -  G5 - - - . . G4 B4",
     "1 - - - - - . .",
     "R - - - - - V .",
     "5 - - 4 3 - 4 -  5 - 6 - 4 - - .",
     false},
}};

constexpr int kSectionSteps = kSectionBars * kBarSteps;
// 4 sections of 64 steps make 256 steps, or 32 bars.
constexpr int kSteps = int(kSections.size()) * kSectionSteps;

double TimeOf(int step) {
    // Even steps fall on the beat and odd ones 0.58 of the way to the next. Step 3 is at 1.58
    // beats, about 0.85 s.
    return (step / 2 + (step % 2) * kSwing) * kBeat;
}

int NoteOf(const std::string& word, const Chord& chord) {
    // The two letters must be tested before the length, because the digits are also words of one
    // character.
    if (word == "R") return chord.bass;
    // The fifth is 7 semitones up or, an octave lower, 5 down, which keeps the bass in a narrow
    // range: 41 gives 48, and 48 gives 43.
    if (word == "V") return chord.bass + (chord.bass < 45 ? 7 : -5);
    // Past 3 the chord starts again an octave higher: over kC, "4" is 60 + 12 = 72.
    if (word.size() == 1) return chord.notes[size_t(word[0] - '1') % 3] + (word[0] - '1') / 3 * 12;
    // A letter's place in the string is its distance from C in semitones, and the dots are the
    // black keys, which cannot be written. "A4" is 9 + 5 · 12 = 69.
    return int(std::string_view("C.D.EF.G.A.B").find(word[0])) + (word[1] - '0' + 1) * 12;
}

/// Plays lines onto a track that is as long as the tune. Each different note is synthesised once.
class Band {
public:
    struct Player {
        const Instrument& instrument;
        float level;
        float pan = 0;
        int transpose = 0;
        bool strums = false;  ///< Plays the whole chord for each note.
    };

    explicit Band(int channels) : track(TimeOf(kSteps), channels) {}

    void Play(size_t section, const char* line, const Player& player) {
        std::istringstream stream(line);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        // Wraps round, which is how a short line repeats. A line needs at least one word.
        const auto wordAt = [&](int step) -> const std::string& { return words[size_t(step) % words.size()]; };
        for (int step = 0; step < kSectionSteps; ++step) {
            // A hold has already been counted into the length of the note before it.
            if (wordAt(step) == "-" || wordAt(step) == ".") continue;
            int steps = 1;
            while (wordAt(step + steps) == "-") ++steps;
            // The chord of the bar in which the note starts, even if it is held into the next.
            const Chord& chord = kSections[section].chords[size_t(step / kBarSteps)];
            const double start = TimeOf(int(section) * kSectionSteps + step);
            // For a strummed line the word only marks the time; its digit is not read. The notes
            // come 11 ms apart, from the lowest up.
            if (player.strums) {
                for (size_t i = 0; i < chord.notes.size(); ++i)
                    Sound(player, chord.notes[i], start + 0.011 * double(i), steps);
            } else {
                Sound(player, NoteOf(wordAt(step), chord), start, steps);
            }
        }
    }

    Track track;

private:
    void Sound(const Player& player, int note, double start, int steps) {
        // The length in steps is part of the key, since it changes the wave. A new key yields an
        // empty wave, which is the sign to synthesise it. The quarter step taken off the length
        // leaves room between repeated notes: a single step sounds for 0.75 · 0.268 s, about 0.2
        // s, and then its release.
        Wave& wave = notes_[{&player.instrument, note + player.transpose, steps}];
        if (wave.empty())
            wave = Tone(player.instrument, Frequency(note + player.transpose), float((steps - 0.25) * kBeat / 2));
        // No two notes are struck quite alike.
        track.Add(wave, start, player.level * random_.Range(0.85f, 1), player.pan);
    }

    std::map<std::tuple<const Instrument*, int, int>, Wave> notes_;
    Random random_{3};
};

void AddPercussion(Track& track) {
    Random random(5);
    // Each of these waves is made once and laid down many times; only the shaker varies in level.
    const Wave kick = Glide(105, 48, 0.12f), rim = Tone(kKnock, 620, 0.05f);
    const Wave shaker = Puff(random, 4500, 9000, 0.012f, 0.08f), brush = Puff(random, 900, 4500, 0.004f, 0.16f);
    for (int step = 0; step < kSteps; ++step) {
        const double time = TimeOf(step);
        // Louder off the beat, to bring out the swing.
        track.Add(shaker, time, (step % 2 ? 0.3f : 0.18f) * random.Range(0.7f, 1), 0.45f);
        if (!kSections[size_t(step / kSectionSteps)].drums) continue;
        // The kick falls on the first and third beats of a bar and the brush on the second and
        // fourth.
        if (step % 4 == 0) track.Add(kick, time, 0.26f);
        if (step % 4 == 2) track.Add(brush, time, 0.17f, -0.2f);
        // Counted over two bars, so the rim is heard only in the second, on its steps 3 and 6 from
        // 0.
        if (step % 16 == 11 || step % 16 == 14) track.Add(rim, time, 0.08f, -0.5f);
    }
}

}  // namespace

AudioClip TownTune() {
    Band band(2);
    for (size_t i = 0; i < kSections.size(); ++i) {
        band.Play(i, kSections[i].melody, {kSections[i].lead, kSections[i].leadLevel, 0.15f});
        band.Play(i, kSections[i].keys, {.instrument = kKeys, .level = 0.15f, .pan = -0.35f, .strums = true});
    }
    // The second verse is doubled by a bell, an octave up.
    band.Play(1, kSections[1].melody, {kBell, 0.08f, 0.5f, 12});
    // Both echoes come before the bass and the percussion, which stay dry. The second, a beat
    // later, also repeats the first.
    band.track.Echo(0.043, 0.2f);
    band.track.Echo(kBeat, 0.14f);
    for (size_t i = 0; i < kSections.size(); ++i) band.Play(i, kSections[i].bass, {kBass, 0.36f});
    AddPercussion(band.track);
    // Finish scales the whole mix, so the levels above matter only relative to each other.
    return band.track.Finish("Town tune", 0.5f);
}

AudioClip SquareTune() {
    Band band(1);
    for (size_t i = 0; i < kSections.size(); ++i) {
        band.Play(i, kSections[i].accordion, {kAccordion, 0.5f});
        // Four steps long, so the chord falls on the second and fourth beats.
        band.Play(i, ". . 1 .", {.instrument = kAccordion, .level = 0.13f, .transpose = -12, .strums = true});
        // Three bell notes climb the chord on the last three steps of every second bar. Words 4 to
        // 6 are an octave up already, and the transposition adds another.
        band.Play(i, ". . . . . . . .  . . . . . 4 5 6", {.instrument = kBell, .level = 0.3f, .transpose = 12});
    }
    band.track.Echo(0.11, 0.2f);
    AudioClip clip = band.track.Finish("Square tune", 0.6f);
    clip.keepsTime = true;
    return clip;
}

}  // namespace courier::Synth
