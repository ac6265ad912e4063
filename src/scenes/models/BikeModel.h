#pragma once

#include "engine/core/Node.h"

namespace courier {

class Animator;

enum class BikeStyle { Scooter, Commuter, Sports, Cruiser };

/// The nodes of a bike, its rider, box and phone. Positions are in the space of the node it was built under.
struct BikeModel {
    /// The lens for which the view from `eye` is composed: degrees (vertical) and metres.
    static constexpr float kEyeFieldOfView = 60;
    static constexpr float kEyeNearPlane = 0.1f;

    float wheelRadius = 0;
    Vec3 frontAxle{0}, rearAxle{0};

    Node* visualBike = nullptr;
    Node* leanPivot = nullptr;   ///< At ground level; carries everything below.
    Node* handlebar = nullptr;   ///< Steered by its local yaw, with the fork and the front wheel.
    Node* frontWheel = nullptr;  ///< The wheels roll forwards about +X, and their local Y is up.
    Node* rearWheel = nullptr;
    Node* frontWheelAnchor = nullptr;
    Node* rearWheelAnchor = nullptr;
    Node* leftGrip = nullptr;
    Node* rightGrip = nullptr;
    Node* leftHandTarget = nullptr;  ///< The hands sit right when these have the grips' poses, with no offset.
    Node* rightHandTarget = nullptr;

    Node* riderTps = nullptr;         ///< The whole courier. Starts hidden.
    Node* riderFps = nullptr;         ///< The arms alone. Starts hidden.
    Node* eye = nullptr;              ///< The pose of the first-person camera.
    Node* normalHandsMesh = nullptr;  ///< Below `riderFps`.
    Node* phoneHandsMesh = nullptr;   ///< Below `riderFps`. Starts hidden.

    Node* phoneHolder = nullptr;
    Node* phone = nullptr;  ///< Its origin is at its centre. It changes parent while raised, always below `leanPivot`.
    Vec3 phoneSize{0};
    Node* screen = nullptr;  ///< The centre of the phone's glass, which is seen from −Z.
    Vec2 screenSize{0};
    Animator* phoneAnimator = nullptr;  ///< "SetPhoneArm" and "ResetSetPhoneArm", in real time.

    Node* box = nullptr;  ///< Its origin is at its centre.
    Vec3 boxSize{0};
    Animator* boxAnimator = nullptr;  ///< On `box`: "BoxOpen" and "BoxClose". Starts closed.
    Node* boxHintArrow = nullptr;     ///< Bobs over the box, and is not below `box`. Starts hidden.
};

/// Builds a bike below `parent`, whose origin is on the ground midway between the axles, facing +Z.
BikeModel BuildBikeModel(Node& parent, BikeStyle style);

}  // namespace courier
