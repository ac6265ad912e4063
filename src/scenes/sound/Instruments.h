#pragma once

#include "scenes/sound/Synth.h"

namespace courier::Synth {

inline const Instrument kMarimba{
    {{1, 1, 0.38f}, {2, 0.1f, 0.2f}, {4, 0.24f, 0.06f}, {9.2f, 0.04f, 0.015f}}, 0.002f, 0.3f};
inline const Instrument kBell{
    {{1, 1, 0.45f}, {2, 0.22f, 0.25f}, {3, 0.07f, 0.14f}, {5.4f, 0.04f, 0.04f}}, 0.002f, 0.45f};
inline const Instrument kFlute{{{1, 1, 2.5f}, {1.005f, 0.14f, 2.5f}, {2, 0.2f, 1.5f}, {3, 0.06f, 1}}, 0.05f, 0.14f};
inline const Instrument kKeys{{{1, 1, 0.9f}, {2, 0.35f, 0.45f}, {3, 0.12f, 0.25f}, {4, 0.05f, 0.12f}}, 0.005f, 0.14f};
inline const Instrument kBass{{{1, 1, 0.7f}, {2, 0.55f, 0.35f}, {3, 0.22f, 0.2f}, {4, 0.08f, 0.1f}}, 0.008f, 0.07f};
/// Two reeds a little apart, which beat against each other.
inline const Instrument kAccordion{
    {{1, 1, 4}, {1.006f, 0.5f, 4}, {2, 0.5f, 4}, {2.012f, 0.3f, 4}, {3, 0.4f, 3}, {4, 0.16f, 3}, {5, 0.12f, 2}},
    0.03f,
    0.07f};
/// Wood, card and soles: a thud with little pitch.
inline const Instrument kKnock{{{1, 1, 0.03f}, {1.7f, 0.55f, 0.02f}, {2.9f, 0.3f, 0.011f}}, 0.001f, 0.05f};

}  // namespace courier::Synth
