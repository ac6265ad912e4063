#pragma once

#include "engine/core/Component.h"

namespace courier {

class Text;

/// Asks for an interstitial, after a visible countdown, while the player roams between deliveries. All in real time.
class RoamingInterstitialCaller : public Component {
public:
    float startDelayAfterSceneLoad = 5;
    float firstAdGracePeriod = 25;  ///< Seconds from being enabled.
    float checkEverySeconds = 1;
    Ref<Node> countdownPanel;
    Ref<Text> countdownText;
    int countdownSeconds = 3;

private:
    static constexpr const char* PREF_ORDER_LEVEL_NO = "ORDER_LEVEL_NO";

    void OnEnable() override;
    void OnDisable() override;

    void Rest();
    bool MayStartCountdown() const;
    Routine CheckLoop();
    Routine Countdown();
    void HideCountdown();

    RoutineHandle loopRoutine;
    bool countdownRunning = false;
    bool adRequestInProgress = false;
    double sceneEnterTime = 0;
};

}  // namespace courier
