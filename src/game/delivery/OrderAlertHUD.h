#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Bitmap.h"

namespace courier {

class Animator;
class Image;
class Text;

/// The order cycle's part of the screen, and the message line that the whole game shares. Every element is optional.
class OrderAlertHUD : public Component {
public:
    static inline Ref<OrderAlertHUD> Instance;

    Ref<Node> phoneButton;
    Ref<Animator> phoneButtonAnimator;  ///< Wiggles the button; enabled only during an alert.
    Ref<Text> mountBikeText;            ///< The message line.
    Ref<Image> MessageAlertBg;
    Ref<Node> orderInteractButton;
    Ref<Text> orderInteractButtonText;
    Ref<Image> orderInteractButtonImage;
    Sprite sprite_Default, sprite_PickupDeliver, sprite_PutInBox, sprite_TakeFromBox;
    Ref<Node> topStatusPanel;
    Ref<Text> topStatusText;
    Ref<Image> topTimerBg;
    Ref<Text> topTimerText;
    Ref<Node> phoneButtonTimerBadge;  ///< Its Animator has the states "BadgeFill" and "BadgeUnFill".
    Ref<Text> phoneButtonTimerText;

    /// Replaces the running message, for `duration` scaled seconds. A colour that is not given stays as it was.
    void ShowMountBikeText(std::string msg, float duration, std::optional<Color> textColor = {},
                           std::optional<Color> bgColor = {});

    void ShowOrderInteractButton(const std::string& label);
    void HideOrderInteractButton();

    void StartAlert();
    void StopAlert();

    void ShowOfferUI(float seconds);
    void UpdateOfferTimers(float seconds);
    void ShowWaitingUI();
    void ShowDeliveryStatus(const std::string& msg, bool showTimer);
    void HideOfferWaitingUI();
    void SetPhoneButtonTimerBadgeVisible(bool visible);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Routine ShowMessageLine(float duration);
    const Sprite& FaceFor(const std::string& label) const;
    void SetStatus(const std::string& msg, bool showTimer);
    void SetTopTimerVisible(bool visible);
    void FillBadge();
    void UnfillBadge();
    void PlayBadge(const char* state);
    Routine BageDisableDelayAfterUnfill(float delay);

    RoutineHandle mountTextRoutine_, badgeHideRoutine_;
};

}  // namespace courier
