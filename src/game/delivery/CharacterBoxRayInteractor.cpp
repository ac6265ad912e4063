/*
 * Sweeps a small sphere along the line of sight each frame and tells the OrderPhoneManager when
 * the current bike's box comes under the aim or leaves it. OnFrame resolves the camera, builds the
 * ray and looks for the box, then hands the result, null included, to SetCurrentBox, where the dot
 * is coloured and the zone reported. While the player rides the result is null, so mounting a bike
 * lets go of the box.
 */
#include "game/delivery/CharacterBoxRayInteractor.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/bike/SimpleBikeController.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/delivery/DeliveryBoxAnimator.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/flow/GameManager.h"

namespace courier {
namespace {

// Null as soon as one link from the game to the bike, its rig and the box is missing.
DeliveryBoxAnimator* BoxOfCurrentBike() {
    const GameManager* game = GameManager::Instance;
    const BikePhoneRig* rig = game && game->currentBike ? game->currentBike->GetNode().Get<BikePhoneRig>() : nullptr;
    return rig ? rig->deliveryBox.Get() : nullptr;
}

}  // namespace

void CharacterBoxRayInteractor::OnCreate() {
    ResolveCamera();
    SetCurrentBox(nullptr);
}

void CharacterBoxRayInteractor::OnEnable() {
    ResolveCamera();
    SetActive(centerAimDot, true);
    SetCurrentBox(nullptr);
}

void CharacterBoxRayInteractor::OnDisable() {
    // Reports the held box as left; no later frame would do it while the component is off.
    SetCurrentBox(nullptr);
    SetActive(centerAimDot, false);
}

void CharacterBoxRayInteractor::OnFrame() {
    const bool onFoot = !GameManager::Instance || !GameManager::Instance->IsPlayerOnBike();
    SetActive(centerAimDot, onFoot);
    // ResolveCamera has to come first, since AimRay uses the camera without a check.
    SetCurrentBox(onFoot && ResolveCamera() ? FindAimedBox(AimRay()) : nullptr);
}

bool CharacterBoxRayInteractor::ResolveCamera() {
    if (!rayCamera) rayCamera = Camera::Main(GetWorld());
    return rayCamera != nullptr;
}

Ray CharacterBoxRayInteractor::AimRay() const {
    const Node& eye = rayCamera->GetNode();
    Ray ray = useScreenCenter ? rayCamera->ViewportRay({0.5f, 0.5f}) : Ray{eye.Position(), eye.Forward()};
    // The cast keeps its full length from the shifted origin: with the defaults it ends 0.05 + 3 =
    // 3.05 metres from where the ray began.
    ray.origin += ray.direction * rayStartOffset;
    return ray;
}

DeliveryBoxAnimator* CharacterBoxRayInteractor::FindAimedBox(const Ray& ray) const {
    DeliveryBoxAnimator* box = BoxOfCurrentBike();
    if (!box) return nullptr;

    // Nothing on the way blocks the aim, so the order of the hits does not matter.
    Physics& physics = GetWorld().Use<Physics>();
    for (const CastHit& hit :
         physics.SphereCastAll(ray, sphereCastRadius, interactDistance, hitLayers, Triggers::Include)) {
        if (!hit.collider) continue;
        const Node& touched = hit.collider->GetNode();
        // The character's own colliders are passed over, and a part below the box's node counts as
        // the box.
        if (!touched.IsWithin(GetNode()) && touched.GetInParents<DeliveryBoxAnimator>() == box) return box;
    }
    return nullptr;
}

void CharacterBoxRayInteractor::SetCurrentBox(DeliveryBoxAnimator* box) {
    if (centerAimDot) centerAimDot->color = box ? hitDotColor : normalDotColor;

    DeliveryBoxAnimator* previous = std::exchange(currentBox_, box);
    OrderPhoneManager* orders = OrderPhoneManager::Instance;
    if (!orders) return;
    // The old box is left before the new one is entered; the other way round, leaving would make
    // the manager forget the new box.
    if (previous && previous != box) orders->SetBoxZone(false, previous);
    // Leaving any zone makes the order manager forget the box, though the aim may still be on it.
    if (box && (previous != box || !orders->IsBoxInReach())) orders->SetBoxZone(true, box);
}

}  // namespace courier
