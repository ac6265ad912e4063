#include "scenes/game/hud/Hud.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/FirstTimeTutorial.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScreenFader.h"
#include "scenes/ui/FitToText.h"

namespace courier {

namespace {

constexpr float kCurtainSeconds = 0.22f;
constexpr float kCurtainTravel = 36;
constexpr float kPausedMessageTop = -6;

/// While a panel is open the message line moves up to the screen's edge, out of the panel's way.
void LiftWithCurtain(UiRect& messageLine, Animator& curtain) {
    curtain.apply = [slide = curtain.apply, line = Ref(messageLine), top = messageLine.position.y](const Pose& pose) {
        slide(pose);
        if (line) line->position.y = Lerp(kPausedMessageTop, top, pose[0]);
    };
}

/// The scene opens out of black, which also hides the frame before the checkpoint has placed the courier.
class OpeningFade : public Component {
    void OnFirstFrame() override {
        ScreenFader::Instance->CutToBlack();
        StartRoutine(ScreenFader::Instance->HoldBlackThenFadeOut(0.02f));
    }
};

void BuildFader(World& world) {
    Node& canvas = AddCanvas(world, "FaderCanvas", CanvasOrder::kFader);
    AddPanel(canvas, {}, kBlack, 0).GetNode().Add<ScreenFader>();
    canvas.Add<OpeningFade>();
}

}  // namespace

Hud::Curtain Hud::AddCurtain(Node& canvas, const char* inState, const char* outState) {
    UiRect& rect = AddGroup(canvas, "Curtain");
    const Ref group = rect.GetNode().Add<CanvasGroup>();

    // On a node of its own, so that it keeps up with the panels while its canvas is hidden.
    Animator& animator = canvas.GetWorld().CreateNode(canvas.name + "Animator").Add<Animator>();
    animator.unscaledTime = true;
    animator.restPose = {1};
    // Each state goes on from where the curtain stands: playing the way in on widgets that are in changes nothing.
    animator.AddState(
        {.name = inState, .length = kCurtainSeconds, .sample = [group](float phase, const Animator&, Pose& pose) {
             if (group) pose[0] = std::max(group->alpha, SmoothStep(phase));
         }});
    animator.AddState(
        {.name = outState, .length = kCurtainSeconds, .sample = [group](float phase, const Animator&, Pose& pose) {
             if (group) pose[0] = std::min(group->alpha, 1 - SmoothStep(phase));
         }});
    animator.apply = [group, &rect](const Pose& pose) {
        if (!group) return;
        group->alpha = pose[0];
        rect.Stretch(Vec2(-kCurtainTravel * (1 - pose[0])));
    };
    return {rect.GetNode(), animator};
}

Text& Hud::AddCaption(Node& parent, Vec2 anchor, Vec2 offset, float height, float fontSize, Color color) {
    Node& pill = AddPanel(parent, {anchor, offset, Vec2(height)}, color, Style::kPill).GetNode();
    Text& label = AddLabel(pill, "", {}, fontSize);
    FitToText& fit = pill.Add<FitToText>();
    fit.label = label;
    fit.margin = height / 2;
    return label;
}

void BuildHud(GameScene& scene) {
    Hud::BuildOnFootControls(scene);
    Hud::BuildRidingControls(scene);

    const Hud::Curtain main = Hud::AddCurtain(AddCanvas(scene.world, "HudCanvas", CanvasOrder::kHud), "In", "Out");
    scene.game.mainCanvasAnimator = main.animator;
    Hud::AddMinimap(scene, main.content);
    Hud::AddMoneyAndFuel(scene, main.content);
    Hud::AddMenuButtons(scene, main.content);

    // A newcomer meets these after learning to walk: mounting any earlier would cut the lesson off.
    Node& afterFirstSteps = AddGroup(main.content, "AfterFirstSteps").GetNode();
    scene.tutorial.canvasToEnableAfterMove = afterFirstSteps;
    Hud::AddOrderStatus(scene, afterFirstSteps);
    Hud::AddPhoneButton(scene, afterFirstSteps);
    Hud::AddRidePrompt(scene, afterFirstSteps);

    // The shop and the fuel panel speak through the message line too, so it lies above them.
    Node& effects = AddCanvas(scene.world, "EffectsCanvas", CanvasOrder::kMoneyEffects);
    Hud::AddCelebrations(scene, effects);
    LiftWithCurtain(Hud::AddMessageLine(scene, effects), main.animator);

    BuildFader(scene.world);
}

}  // namespace courier
