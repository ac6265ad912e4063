#pragma once

#include <string>

#include "engine/core/Component.h"

namespace courier {

class Image;
class Text;

/// The front screen: counts the launch, asks for privacy acceptance, fills a cosmetic bar and loads the game.
class SplashScreen : public Component {
public:
    static constexpr const char* PREF_SESSION = "Session";
    static constexpr const char* PREF_PRIVACY_ACCEPTED = "PRIVACY_ACCEPTED";

    Ref<Node> privacyPanel, loadingPanel;
    Ref<Image> fillImage;
    Ref<Text> percentText;
    float fillDuration = 4;  ///< Seconds, scaled.
    int minTargetPercent = 85, maxTargetPercent = 87;
    bool loadNextScene = false;
    std::string nextSceneName = "Pizza Env";

    void OnAcceptPrivacy();
    void OnDeclinePrivacy();
    void OpenPrivacyPolicyURL(const std::string& url);

private:
    void OnFirstFrame() override;
    void StartLoading();
    Routine Load(float duration, int targetPercent);
    void ShowProgress(float progress, int targetPercent);

    RoutineHandle loadingRoutine_;
};

}  // namespace courier
