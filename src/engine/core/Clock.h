#pragma once

#include <algorithm>
#include <cstdint>

namespace courier {

/// The World's time, in seconds. Scaled time is the game's; real time goes on while the game is paused, but not
/// while it is held.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;  ///< A longer stall counts as this much.

    float Delta() const { return delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    double Time() const { return time_; }
    double RealTime() const { return realTime_; }
    uint64_t Frame() const { return frame_; }

    /// The frame's length and the time since the start, which go on while the game is held: for what plays over it,
    /// the sound, and whoever watches the game from outside.
    float WallDelta() const { return wallDelta_; }
    double WallTime() const { return wallTime_; }

    float TimeScale() const { return timeScale_; }
    /// Counts from the next frame.
    void SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

    /// Stops the game without touching the time scale, as a full-screen ad does on a phone: neither its scaled nor
    /// its real time moves, no routine runs, and only the nodes that play while held run their hooks. Counts from the
    /// next frame.
    void SetHeld(bool held) { held_ = held; }
    bool IsHeld() const { return held_; }

    /// How far the frame lies between the last two physics steps, 0..1.
    float PhysicsBlend() const { return std::clamp(float(unstepped_ / kPhysicsStep), 0.0f, 1.0f); }

private:
    friend class World;

    void Advance(float seconds);
    bool TakePhysicsStep();

    float delta_ = 0, unscaledDelta_ = 0, wallDelta_ = 0, timeScale_ = 1;
    double time_ = 0, realTime_ = 0, wallTime_ = 0, unstepped_ = 0;
    uint64_t frame_ = 0;
    bool held_ = false;
};

}  // namespace courier
