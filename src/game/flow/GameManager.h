#pragma once

#include "engine/core/Component.h"

namespace courier {

class Animator;
class BikePhoneRig;
class BikeRig;
class Minimap;
class MinimapCamera;
class SimpleBikeController;
class SpawnCheckpoint;
class VirtualCamera;

/// Owns the player's mode: on foot or riding, in third or first person, playing or in a pause panel.
class GameManager : public Component {
public:
    enum class GameplayState { Character, Bike };
    enum class ViewState { TPS, FPS };

    static inline Ref<GameManager> Instance;

    GameplayState gameplayState = GameplayState::Character;
    ViewState viewState = ViewState::TPS;

    Ref<Node> playerTPS, playerCamera, playerUICanvas;
    Ref<Node> playerFPS, fpsCamera, fpsUICanvas;

    Ref<SimpleBikeController> currentBike;  ///< Being ridden, ridden last, or just equipped.
    Ref<Node> bikeUICanvas;
    float dismountSpeedThreshold = 0.3f;        ///< Metres a second; up to this the bike counts as standing.
    Ref<VirtualCamera> bikeTPSCam, bikeFPSCam;  ///< Optional extra cameras, kept switched off.

    Ref<SimpleBikeController> bikeInRange;  ///< The bike in whose mount zone the walking player stands.
    Ref<Node> ridePromptUI;

    Ref<Node> settingsPanel, bikeSelectionPanel;
    Ref<Animator> characterControlsAnimator, mainCanvasAnimator, bikeControlsAnimator;

    /// These four are looked up while they are empty.
    Ref<Minimap> minimapRenderer;
    Ref<MinimapCamera> characterTpsMinimapCamera, characterFpsMinimapCamera;
    Ref<SpawnCheckpoint> spawnCheckpoint;

    float blackHoldSeconds = 0.35f;  ///< Real time for which a reset keeps the screen black.

    bool IsPlayerOnBike() const { return isPlayerOnBike_; }
    BikePhoneRig* CurrentBikePhoneRig() const;
    /// Makes `bike` the current bike, and its rig the current rig.
    void SetCurrentBike(SimpleBikeController* bike);

    void SetGameplayState(GameplayState newState);
    void SetViewState(ViewState newView);
    void ToggleView();

    void SetBikeInRange(SimpleBikeController* candidate);
    void ClearBikeInRange(SimpleBikeController* candidate);
    void TryMountBikeInRange();
    void MountBike(SimpleBikeController* bike);
    void RequestUnequipBike();

    void OpenSettings();
    void CloseSettings();
    void OpenBikeSelection();
    void CloseBikeSelection();
    /// Pauses do not nest: the last call wins.
    void PauseGameplay();
    void ResumeGameplay();

    void OnResetPressed();

    // Ad hooks for buttons. Banners belong to their panels, so the banner hooks have nothing to do.
    void inter() { ShowInterstitialAdOnComplete(); }
    void ShowInterstitialAdOnComplete();
    void TestBanner() {}
    void TestNewBanner() {}
    void ShowBigBanner() {}
    void HideBigBanner() {}

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

    void ApplyState();
    void DisableEverything();
    void ApplyBikeState();
    void ApplyCharacterState();
    void PlaceRigsAtDismountPoint();
    void StillBothRigs();
    Routine ResetBehindBlack();

    void UpdateMinimap();
    MinimapCamera* ActiveMinimapCamera();
    Routine EnableMinimapNextFrame();

    Ref<BikeRig> currentBikeRig_;
    bool isPlayerOnBike_ = false;
};

}  // namespace courier
