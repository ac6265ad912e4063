#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/UiRect.h"

namespace courier {

/// Shows a taller child through its node's rectangle, moved by fingers and the wheel, in real time. A drag that
/// starts on a button inside takes the finger from it.
class ScrollView : public Component, public PointerListener {
public:
    Ref<UiRect> content;  ///< Anchored and pivoted at the top.
    bool vertical = true;

    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    void StopInertia();
    float ViewportHeight() const;

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    static constexpr int kNoFinger = -1;

    void OnFrame() override;
    void OnDisable() override { StopInertia(); }

    float Travel() const;
    float FingerHeight(const Pointer& pointer) const;
    void ScrollBy(float distance);

    int finger_ = kNoFinger;
    float fingerHeight_ = 0;
    float velocity_ = 0;  ///< Canvas units a second, upwards.
};

}  // namespace courier
