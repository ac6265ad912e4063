/*
 * Builds the courier twice, as a third-person rig and a first-person rig, and connects both to the
 * game. `BuildRig` gives them the same body, input, aim, minimap camera and path guide, after
 * which each builder adds its own controller and virtual camera. The first-person rig ends
 * switched off, so the scene starts in third person. `GameManager` receives both rigs and both
 * cameras. `BuildStreetLife` dereferences the two rigs as traffic obstacles, so the player has to
 * be built before the street life.
 */
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/input/ActionInput.h"
#include "engine/minimap/MinimapCamera.h"
#include "engine/physics/CameraBoom.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLine.h"
#include "engine/ui/BitmapPainter.h"
#include "engine/ui/Image.h"
#include "game/bike/DrawAndStopInputs.h"
#include "game/delivery/CharacterBoxRayInteractor.h"
#include "game/delivery/DeliveryRouteManager.h"
#include "game/delivery/NavmeshPathDraw.h"
#include "game/delivery/StopTrafficCarsOnCharacterHit.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/SoundManager.h"
#include "game/flow/FirstPersonController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MobileDisableAutoSwitchControls.h"
#include "game/flow/RamblekitInputs.h"
#include "game/flow/SpawnCheckpoint.h"
#include "game/flow/ThirdPersonController.h"
#include "scenes/Layers.h"
#include "scenes/Palette.h"
#include "scenes/game/GameScene.h"
#include "scenes/models/Figure.h"
#include "scenes/models/Parcel.h"
#include "scenes/sound/Sounds.h"
#include "scenes/town/TownPlan.h"

namespace courier {

namespace {

using Ramblekit::FirstPersonController;
using Ramblekit::ThirdPersonController;

// Metres, measured up from the rig's origin, which lies at the feet. `kRadius` also sets the sizes
// of the camera boom and the ground check below, which must stay a little smaller than the body.
constexpr float kHeight = 1.75f, kRadius = 0.3f, kEyeHeight = 1.62f;
constexpr float kWalkSpeed = 2.4f;
constexpr float kFootstepVolume = 0.6f;

// The camera looks past the left shoulder: away from the shop fronts, and at the box of the bike just left.
constexpr float kOrbitHeight = 1.55f, kBoomLength = 3.8f, kShoulder = 0.62f;
constexpr float kThirdPersonPitch = 11;
constexpr float kFieldOfView = 58, kFirstPersonFieldOfView = 66;

// A thumb cannot aim finely, so the aim is a fat one.
constexpr float kReach = 3, kAimRadius = 0.45f;

// Paints an arrowhead from two strokes that meet at one tip. On the 128-pixel square they run from
// about (23, 84) and (105, 84) to (64, 44). The strokes are white and the green comes from the
// material's colour.
MaterialPtr ChevronMaterial() {
    constexpr float kSide = 128, kStroke = 24;
    BitmapPainter painter(kSide, kSide);
    for (float foot : {0.18f, 0.82f})
        painter.Line(Vec2(foot, 0.66f) * kSide, Vec2(0.5f, 0.34f) * kSide, kStroke, kWhite);
    return std::make_shared<Material>(Material{
        .shading = Material::Shading::Unlit, .color = Palette::kGo, .transparent = true, .picture = painter.Finish()});
}

/// The chevrons that lead back to the bike.
void AddPathGuide(Node& rig) {
    // The guide is a child of the rig, so each view has its own and it goes off together with its
    // rig.
    Node& guide = rig.CreateChild("Path guide");
    guide.Add<WorldLine>().width = 0.55f;
    auto& path = guide.Add<NavmeshPathDraw>();
    path.recalculationTime = 0.1f;
    path.groundLayers = MaskOf(Layers::kGround);
    path.offsetHeight = 0.06f;
    guide.Add<DrawAndStopInputs>();
}

/// What both views have in common. `cameraDistance` is how far behind the character the aim starts.
Node& BuildRig(GameScene& scene, std::string name, float cameraDistance) {
    // Both rigs start on the same spot, in front of the first vendor and facing along its site.
    // The town must have at least one vendor, because `front()` on an empty list is undefined.
    const TownPlan::Site& start = scene.town.vendors.front().site;
    Node& rig = scene.world.CreateNode(std::move(name), AtHeight(start.position, TownPlan::kPavementHeight),
                                       LookRotation(AtHeight(start.Along())));
    rig.tag = "Player";
    rig.layer = Layers::kPlayer;

    auto& body = rig.Add<CharacterBody>();
    // The capsule is centred half its height above the node, which puts its lower end at the
    // node's origin, level with the pavement.
    body.AsCapsule(kUp * (kHeight / 2), kRadius, kHeight);
    body.blockedBy = Layers::kStopsWalker;

    // Held in one scheme, a dragging finger and a dragging mouse turn the camera alike.
    rig.Add<MobileDisableAutoSwitchControls>().playerInput = rig.Add<ActionInput>();
    auto& input = rig.Add<Ramblekit::RamblekitInputs>();
    input.cursorLocked = input.cursorInputForLook = false;

    auto& aim = rig.Add<CharacterBoxRayInteractor>();
    // The aim starts behind the character in third person, so that distance is added to keep the
    // reach equal: 3 + 3.8 = 6.8 there, and 3 + 0 = 3 in first person.
    aim.interactDistance = kReach + cameraDistance;
    aim.sphereCastRadius = kAimRadius;
    aim.hitLayers = MaskOf(Layers::kBox);
    // Both rigs share this one dot on the screen.
    aim.centerAimDot = scene.controls.aimDot;
    aim.hitDotColor = Palette::kGo;

    rig.Add<StopTrafficCarsOnCharacterHit>();
    rig.CreateChild("Minimap camera").Add<MinimapCamera>();
    AddPathGuide(rig);
    return rig;
}

void AddFootsteps(ThirdPersonController& controller, Animator& animator) {
    const Sounds& sounds = controller.GetWorld().Use<Sounds>();
    controller.FootstepAudioClips = sounds.footsteps;
    controller.LandingAudioClip = sounds.landing;
    // The volume is refreshed before the event is passed on, so a slider moved between two steps
    // counts from the next one. With the slider at half, a step plays at 0.6 × 0.5 = 0.3. Without
    // a `SoundManager` the controller keeps the volume it had. Events with other names are
    // ignored.
    animator.eventRaised.Add(controller, [&controller](const AnimationEvent& event) {
        // Footsteps play outside the effects pool, yet should obey its slider.
        if (SoundManager::Instance)
            controller.FootstepAudioVolume = kFootstepVolume * SoundManager::Instance->SfxVolume();
        if (event.name == "OnFootstep") controller.OnFootstep(event);
        if (event.name == "OnLand") controller.OnLand(event);
    });
}

void BuildThirdPerson(GameScene& scene) {
    Node& rig = BuildRig(scene, "Courier", kBoomLength);
    const Figure figure = BuildFigure(rig, CourierLook());

    auto& controller = rig.Add<ThirdPersonController>();
    controller.MoveSpeed = kWalkSpeed;
    controller.GroundLayers = Layers::kSolid;
    // The target carries the viewing height and the starting pitch. The boom below uses it as its
    // pivot, so turning the target swings the camera round the courier.
    controller.LenswrightCameraTarget =
        rig.CreateChild("Camera target", kUp * kOrbitHeight, Euler(kThirdPersonPitch, 0, 0));
    controller.tpsParcelInHand = figure.parcel;
    AddFootsteps(controller, AddCourierAnimator(rig, figure));

    // This camera is a root node, not a child of the rig, so switching the rig off leaves it on.
    // Both are given to `GameManager` for that reason, and they have to be switched together.
    Node& camera = scene.world.CreateNode("Third-person camera");
    camera.Add<VirtualCamera>().fieldOfView = kFieldOfView;
    auto& boom = camera.Add<CameraBoom>();
    boom.pivot = controller.LenswrightCameraTarget;
    boom.shoulder = -kRight * kShoulder;
    boom.length = kBoomLength;
    boom.radius = kRadius - 0.03f;  // Fits wherever the courier does.
    boom.blockedBy = Layers::kStopsCamera;
    boom.subject = figure.body;
    boom.anchor = rig;  // A jump can lift the head into an awning.

    scene.game.playerTPS = rig;
    scene.game.playerCamera = camera;
}

void BuildFirstPerson(GameScene& scene) {
    Node& rig = BuildRig(scene, "Courier in first person", 0);
    Node& eye = rig.CreateChild("Eye", kUp * kEyeHeight);

    auto& controller = rig.Add<FirstPersonController>();
    controller.GroundLayers = Layers::kSolid;
    // This gives 0.28 against a body radius of 0.3.
    controller.GroundedRadius = kRadius - 0.02f;  // Any wider and a wall would count as ground.
    controller.TopClamp = 80;
    controller.BottomClamp = -80;
    controller.LenswrightCameraTarget = eye;
    controller.fpsParcelInHand = BuildFirstPersonParcel(eye);

    // The camera hangs under the eye, so it turns with the eye and goes off when the rig does.
    Node& camera = eye.CreateChild("First-person camera");
    auto& lens = camera.Add<VirtualCamera>();
    lens.fieldOfView = kFirstPersonFieldOfView;
    lens.nearPlane = 0.12f;
    // A boom of no length, which only keeps the eye below an awning that a jump reaches.
    auto& neck = camera.Add<CameraBoom>();
    neck.pivot = eye;
    neck.length = 0;
    neck.radius = 0.15f;
    neck.blockedBy = Layers::kStopsCamera;
    neck.anchor = rig;

    // Comes after the parts are attached, and takes the eye, camera, guide and minimap camera off
    // along with the rig.
    rig.SetActive(false);
    scene.game.playerFPS = rig;
    scene.game.fpsCamera = camera;
}

}  // namespace

void BuildPlayer(GameScene& scene) {
    // The one real `Camera` created here. The two views are `VirtualCamera` nodes that describe
    // where it should look from.
    Node& camera = scene.world.CreateNode("Main camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>();

    // `AddPathGuide` sets no material, so the chevrons are published under this key, and the key
    // must match the name they are looked up by. They are stored before the rigs so that they are
    // there when the guides are created.
    scene.world.Use<MaterialLibrary>().materials["material/path_mat"] = ChevronMaterial();
    BuildThirdPerson(scene);
    BuildFirstPerson(scene);

    scene.game.spawnCheckpoint = scene.checkpoint;
    scene.checkpoint.routeManager = scene.routes;
    scene.checkpoint.bikeManager = scene.shop;
}

}  // namespace courier
