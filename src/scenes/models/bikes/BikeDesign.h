#pragma once

#include "engine/render/MeshBuilder.h"

namespace courier {

/// A bike's meshes in the making, all in the bike's space with the bars straight.
struct BikeMeshes {
    struct Dial {
        Vec3 center;
        float radius;
    };

    MeshBuilder frame;
    MeshBuilder steered;      ///< Turns with the bars.
    MeshBuilder lamps;        ///< On the frame, and bright in any shade.
    std::vector<Dial> dials;  ///< On the bars. Each gets a needle.
};

/// What makes one style of bike, in metres and degrees. Points that come in pairs are given on the right.
struct BikeDesign {
    struct Wheel {
        float radius;
        float halfWidth;
        int spokes;
        float spokeRadius;
        Color rim;
        Color sidewall;
    };

    Wheel wheel;
    float wheelbase;
    float rake;  ///< Of the steering axis, which leans back from the front axle.
    Vec3 grip;
    float sweep;  ///< How far the grips are turned back.
    Vec3 hips;    ///< The rider's.
    float lean;   ///< Of the rider's back.
    Vec3 ankle;
    float kneeSplay;  ///< Sideways for each unit forwards, of the way the knees point.
    Vec3 rack;        ///< Where the middle of the box's floor rests.
    void (*build)(const BikeDesign&, BikeMeshes&);

    Vec3 FrontAxle() const { return {0, wheel.radius, wheelbase / 2}; }
    Vec3 RearAxle() const { return {0, wheel.radius, -wheelbase / 2}; }
    /// The point of the steering axis at that height, moved sideways by x.
    Vec3 OnFork(float y, float x = 0) const {
        return {x, y, wheelbase / 2 - (y - wheel.radius) * std::tan(glm::radians(rake))};
    }
    Vec3 Eye() const { return {0, grip.y + 0.39f, grip.z - 0.62f}; }
    /// The rotation whose +Z points from there at the rider's eye.
    Quat FacingRider(const Vec3& from) const { return LookRotation(Eye() - from); }
};

BikeDesign ScooterDesign();
BikeDesign CommuterDesign();
BikeDesign SportsDesign();
BikeDesign CruiserDesign();

}  // namespace courier
