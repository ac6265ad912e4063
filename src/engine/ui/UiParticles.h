#pragma once

#include "engine/ui/Graphic.h"

namespace courier {

/// A burst of confetti from the middle of its rectangle.
class UiParticles : public Graphic {
public:
    std::vector<Color> colors{kWhite};
    int count = 80;
    float lifetime = 2.5f;  ///< Seconds.
    float speed = 700;      ///< Canvas units a second, at most.
    float direction = 0;    ///< Degrees clockwise from straight up,
    float spread = 60;      ///< give or take this.
    bool playWhenEnabled = false;
    bool unscaledTime = false;

    void Play();
    /// Emits no more, here and below this node.
    void Stop();
    void Clear();
    void Paint(UiPainter& painter, const Rect& rect) const override;
    bool IsPlaying() const { return playing_; }

private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnFrame() override;

    bool playing_ = false;
    float age_ = 0;
    float emitsUntil_ = 0;
    uint64_t bursts_ = 0;
};

}  // namespace courier
