#include "engine/ui/UiParticles.h"

#include "engine/ui/UiPainter.h"

namespace courier {

namespace {

constexpr float kEmissionSeconds = 0.25f;
constexpr float kAirDrag = 2.2f;     // Per second.
constexpr float kSinkSpeed = 190;    // Canvas units a second, once the throw has died away.
constexpr float kFadeShare = 0.25f;  // Of a flake's life.

/// One scrap of paper. Its whole flight follows from these, so nothing is worked out while nothing is drawn.
struct Flake {
    float birth, heading, speed, size, spin, flutter;
    Color color;

    Vec2 PositionAt(float age) const {
        const float thrown = (1 - std::exp(-kAirDrag * age)) / kAirDrag;
        const Vec2 drift{std::sin(age * flutter * 0.4f) * 14, -kSinkSpeed * (age - thrown)};
        return Vec2(std::sin(heading), std::cos(heading)) * speed * thrown + drift;
    }
};

}  // namespace

void UiParticles::Play() {
    playing_ = true;
    age_ = 0;
    emitsUntil_ = kEmissionSeconds;
    ++bursts_;
}

void UiParticles::Stop() {
    for (UiParticles* particles : GetNode().GetAllInChildren<UiParticles>(Inactive::Include)) {
        particles->emitsUntil_ = std::min(particles->emitsUntil_, particles->age_);
    }
}

void UiParticles::Clear() {
    playing_ = false;
}

void UiParticles::OnEnable() {
    if (playWhenEnabled) Play();
}

void UiParticles::OnFrame() {
    if (!playing_) return;
    age_ += unscaledTime ? GetClock().UnscaledDelta() : GetClock().Delta();
    playing_ = age_ < emitsUntil_ + lifetime;
}

void UiParticles::Paint(UiPainter& painter, const Rect& rect) const {
    if (!playing_ || colors.empty()) return;
    Random random(bursts_);  // Not the World's: a replay is the same whether or not it is drawn.
    for (int i = 0; i < count; ++i) {
        const Flake flake{.birth = random.Range(0, kEmissionSeconds),
                          .heading = glm::radians(direction + random.Range(-spread, spread)),
                          .speed = speed * random.Range(0.25f, 1),
                          .size = random.Range(6, 11),
                          .spin = random.Range(-7, 7),
                          .flutter = random.Range(6, 14),
                          .color = random.Pick(colors) * color};
        const float age = age_ - flake.birth;
        if (flake.birth >= emitsUntil_ || age < 0 || age > lifetime) continue;

        const Vec2 along{std::cos(age * flake.spin), std::sin(age * flake.spin)};
        const Vec2 center = rect.Center() + flake.PositionAt(age);
        const float width = flake.size * (0.25f + std::abs(std::cos(age * flake.flutter)));
        const float fade = Clamp01((1 - age / lifetime) / kFadeShare);
        painter.Line(center - along * flake.size, center + along * flake.size, width,
                     flake.color.WithAlpha(flake.color.a * fade));
    }
}

}  // namespace courier
