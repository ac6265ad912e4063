#pragma once

#include <queue>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace courier {

class Image;
class UiRect;

/// Flies a burst of banknotes in arcs from one place on the screen to another, in real time.
class MoneyFlyToBarFX : public Component {
public:
    static inline Ref<MoneyFlyToBarFX> Instance;

    Ref<UiRect> fxLayer;  ///< The space of the distances below; the node's own rectangle unless set.
    std::vector<Sprite> cashSprites;
    int notesPerBurst = 8;
    float spawnSpread = 60;
    float totalDuration = 0.6f;  ///< One note's flight.
    float stagger = 0.04f;       ///< Seconds between two notes.
    float startScale = 1, endScale = 0.45f;
    float maxRotation = 25;
    float arcUpMin = 80, arcUpMax = 140, arcSide = 80;
    int poolSize = 24;
    bool waitOneFrameBeforePlay = true;

    /// A count of 0 or less flies `notesPerBurst`.
    void Play(UiRect* from, UiRect* to, int burstCount);

private:
    struct Flight {
        Vec2 start, control, end;
        float tilt;
    };

    void OnCreate() override;
    void FillPool();
    Image& TakeNote();
    void Park(Image& note);

    Vec2 PositionOf(const UiRect& anchor) const;
    Flight PlanFlight(Vec2 from, Vec2 to);
    Routine Burst(Ref<UiRect> from, Ref<UiRect> to, int count);
    Routine Fly(Ref<Image> note, Flight flight);

    std::queue<Ref<Image>> pool_;
};

}  // namespace courier
