/*
 * Builds a hidden, fully wired bike for each catalogue entry and hands it to the shop. The model
 * comes first, because the helpers hang their components on its nodes; the chassis follows and
 * yields the controller that the rider and engine helpers need. The components do not look each
 * other up here: the helpers set the references between them.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/minimap/MinimapCamera.h"
#include "engine/physics/CameraBoom.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Portrait.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Ui.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/bike/BikeFuelUI.h"
#include "game/bike/BikeHandIKTargets.h"
#include "game/bike/BikeInteractTrigger_Outline.h"
#include "game/bike/BikeInteractable.h"
#include "game/bike/BikeRig.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhone3DClick.h"
#include "game/delivery/BikePhoneOutlineTarget.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/InteractableOutlineGroup.h"
#include "game/economy/BikeSelectionManager.h"
#include "platform/DataValue.h"
#include "platform/Installation.h"
#include "scenes/Layers.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/PhoneScreen.h"
#include "scenes/game/bikes/BikeChassis.h"
#include "scenes/game/bikes/ChasePivot.h"
#include "scenes/game/bikes/DismountSpot.h"
#include "scenes/game/bikes/RiderHead.h"
#include "scenes/sound/Sounds.h"

namespace courier {
namespace {

constexpr float kMountRadius = 2.2f;
const Vec3 kBoxAimSize{1.3f, 2.0f, 1.3f};  ///< Tall, so that a level gaze finds the box from either view.
// Added to each dimension of the phone, so a width of 0.07 gives a target 0.10 wide.
constexpr float kPhoneTapMargin = 0.03f;
constexpr float kChaseDistance = 4.5f;
constexpr float kRidingMapRange = 95;
// An entry with an engine pitch of 0.8 idles at 0.8 and tops out at 1.68.
constexpr float kTopPitchOverIdle = 2.1f;
const Size2 kPortraitSize{384, 288};
const Vec3 kPortraitAngles{12, -115, 0};

// Puts the outline and its group on the same node and returns the group, which the callers store
// in the component that is to control it.
InteractableOutlineGroup& AddOutline(Node& node) {
    node.Add<MeshOutline>();
    return node.Add<InteractableOutlineGroup>();
}

// The trigger sphere belongs to the root, but the outline goes on the visual bike.
void AddMountZone(Node& root, const BikeModel& model) {
    root.Add<Collider>().AsSphere(kUp * 0.6f, kMountRadius).isTrigger = true;
    root.Add<BikeInteractable>();
    root.Add<BikeInteractTrigger_Outline>().outlineGroup = AddOutline(*model.visualBike);
}

// The pivot hangs on the bike and the eye on the pivot. The boom and the camera share the eye's
// node, and the pivot gets references to both.
VirtualCamera& AddChaseCamera(SimpleBikeController& bike, const BikeModel& model) {
    ChasePivot& pivot = bike.GetNode().CreateChild("Chase Pivot").Add<ChasePivot>();
    Node& eye = pivot.GetNode().CreateChild("Chase Camera");
    CameraBoom& boom = eye.Add<CameraBoom>();
    boom.pivot = pivot.GetNode();
    boom.length = kChaseDistance;
    boom.radius = 0.28f;
    // This mask includes cars but not bikes, so colliders on the bike layer do not block the boom.
    boom.blockedBy = Layers::kStopsCamera;
    boom.subject = model.riderTps;
    boom.anchor = bike.GetNode();
    pivot.bike = bike;
    pivot.boom = boom;
    pivot.camera = eye.Add<VirtualCamera>();
    return *pivot.camera;
}

// Sets up both views of the rider: the chase camera behind the bike, and a head camera under the
// model's eye node. BikeRig receives the two cameras along with the two rider bodies.
void AddRider(SimpleBikeController& bike, const BikeModel& model) {
    Node& root = bike.GetNode();
    BikeRig& rig = root.Add<BikeRig>();
    rig.riderTps = model.riderTps;
    rig.riderFps = model.riderFps;
    rig.tpsCam = AddChaseCamera(bike, model);
    Node& head = model.eye->CreateChild("Head");
    head.Add<RiderHead>().bike = root;
    rig.fpsCam = head.Add<VirtualCamera>();
    rig.fpsCam->fieldOfView = BikeModel::kEyeFieldOfView;
    rig.fpsCam->nearPlane = BikeModel::kEyeNearPlane;
    root.CreateChild("Minimap Camera").Add<MinimapCamera>().range = kRidingMapRange;

    BikeHandIKTargets& hands = root.Add<BikeHandIKTargets>();
    hands.handleLeft = model.leftGrip;
    hands.handleRight = model.rightGrip;
    hands.leftHandTarget = model.leftHandTarget;
    hands.rightHandTarget = model.rightHandTarget;

    bike.dismountPoint = root.CreateChild("Dismount Point", kRight);
    bike.dismountPoint->Add<DismountSpot>().bike = bike;
}

// Each bike has its own tank and engine sound, but BuildBike passes the same gauge from the scene
// to all of them.
void AddEngine(SimpleBikeController& bike, const BikeEntry& entry, BikeFuelUI& gauge) {
    Node& root = bike.GetNode();
    bike.engineSource = root.Add<AudioSource>();
    bike.engineSource->clip = root.GetWorld().Use<Sounds>().engine;
    bike.pitchAtIdle = entry.enginePitch;
    bike.pitchAtMax = entry.enginePitch * kTopPitchOverIdle;
    bike.volumeIdle = 0.3f;
    bike.volumeMax = 0.7f;

    BikeFuelSystem& tank = root.Add<BikeFuelSystem>();
    tank.fuelUI = gauge;
    tank.tankRunSeconds = entry.tankSeconds;
    tank.fuelPrice = entry.fuelPrice;
}

// The aim target is a child node, so that it can have its own layer and a volume larger than the
// box, while the animator and outline stay on the box itself.
DeliveryBoxAnimator& AddBox(const BikeModel& model) {
    Node& target = model.box->CreateChild("Aim Target");
    target.layer = Layers::kBox;
    target.Add<Collider>().AsBox(Vec3(0), kBoxAimSize).isTrigger = true;
    DeliveryBoxAnimator& box = model.box->Add<DeliveryBoxAnimator>();
    box.anim = model.boxAnimator;
    box.outlineGroup = AddOutline(*model.box);
    return box;
}

// Gathers what the phone view needs into one BikePhoneRig on the root, including the delivery box,
// which is set up on the way. The screen is built last and receives the rig with those references
// already set.
void AddPhone(Node& root, const BikeModel& model) {
    Node& target = model.phone->CreateChild("Tap Target");
    target.layer = Layers::kPhone;
    target.Add<Collider>().AsBox(Vec3(0), model.phoneSize + kPhoneTapMargin).isTrigger = true;
    target.Add<BikePhone3DClick>();

    BikePhoneRig& rig = root.Add<BikePhoneRig>();
    rig.phoneHandsAnimator = model.phoneAnimator;
    rig.normalHandsMesh = model.normalHandsMesh;
    rig.phoneHandsMesh = model.phoneHandsMesh;
    rig.phoneHolder = model.phoneHolder;
    rig.phoneOutlineTarget = model.phone->Add<BikePhoneOutlineTarget>();
    rig.phoneOutlineTarget->outlineGroup = AddOutline(*model.phone);
    rig.deliveryBox = AddBox(model);
    rig.boxHintArrow = model.boxHintArrow;
    BuildPhoneScreen(*model.screen, model.screenSize, rig);
}

/// The bike starts hidden: the shop brings out the one that is equipped.
BikeData BuildBike(GameScene& scene, const BikeEntry& entry) {
    Node& root = scene.world.CreateNode(entry.id);
    const BikeModel model = BuildBikeModel(root, entry.style);
    // Drawn before the chassis, cameras and zones are added and while the root is still active, so
    // the picture is of the bare model.
    const Sprite portrait = DrawPortrait(root, kPortraitSize, Euler(kPortraitAngles));

    SimpleBikeController& bike = AddBikeChassis(root, entry, model);
    AddMountZone(root, model);
    AddRider(bike, model);
    AddEngine(bike, entry, scene.fuel);
    AddPhone(root, model);
    // Hidden only after every part has been attached.
    root.SetActive(false);
    // The comparison fills the field after the price: true for a bike that costs 0, false for one
    // that costs 500.
    return {entry.id, bike, entry.price, entry.price == 0, entry.name, entry.engine, portrait};
}

}  // namespace

void BuildBikes(GameScene& scene) {
    // Adds the phone layer to those already tappable. Without it the UI would not count the tap
    // targets from AddPhone among its tappable layers.
    scene.world.Use<Ui>().tappableLayers |= MaskOf(Layers::kPhone);
    for (const BikeEntry& entry : ReadBikeCatalogue(DataValue::Load(DataFile("bikes.json")))) {
        scene.shop.bikes.push_back(BuildBike(scene, entry));
    }
}

}  // namespace courier
