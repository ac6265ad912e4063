/*
 * Builds the green signposts from generated meshes that cast no shadow. Glowing shapes are
 * profiles that GlowMesh turns about the vertical, drawn with one shared transparent material; the
 * arrow and the chevrons are solid and unlit. Motion comes from components left on the nodes:
 * AddSwing's animator stretches the curtain and bobs the arrow, moveObstacle spins the arrow, and
 * a wave component pulses the chevrons.
 */
#include "scenes/game/PointMarker.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/delivery/RoadArrowWaveEfficient.h"
#include "game/delivery/moveObstacle.h"
#include "scenes/Palette.h"

namespace courier {
namespace {

/// A circle of a glow's profile.
struct GlowEdge {
    float radius, height, alpha;
};

/// Turns a profile about the vertical. A face has one colour, so a glow fades in thin bands.
MeshPtr GlowMesh(std::initializer_list<GlowEdge> profile) {
    constexpr int kSides = 24, kBands = 8;
    MeshBuilder builder;
    // Each pair of neighbouring edges gives one surface, so a profile needs two edges to show
    // anything, and must never be empty.
    for (const GlowEdge* to = profile.begin() + 1; to != profile.end(); ++to) {
        const GlowEdge* from = to - 1;
        const Vec2 start{from->radius, from->height}, end{to->radius, to->height};
        // An even glow needs one band; only a change of alpha is worth splitting.
        const float bands = from->alpha == to->alpha ? 1 : kBands;
        for (float band = 0; band < bands; ++band) {
            const Vec2 edges[] = {Lerp(start, end, band / bands), Lerp(start, end, (band + 1) / bands)};
            // A band takes the alpha at its middle. A fade from 0.42 to 0 starts at about 0.39 and
            // ends at about 0.03, so neither end value is drawn as such.
            const float alpha = Lerp(from->alpha, to->alpha, (band + 0.5f) / bands);
            builder.Lathe(Vec3(0), edges, Palette::kGo.WithAlpha(alpha), kSides);
        }
    }
    return builder.Finish();
}

Node& AddShape(Node& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    Node& shape = parent.CreateChild(std::move(name));
    shape.Add<MeshRenderer>(std::move(mesh), std::move(material)).castsShadow = false;
    return shape;
}

Node& AddGlow(Node& parent, std::string name, std::initializer_list<GlowEdge> profile) {
    static const auto kGlow =
        std::make_shared<const Material>(Material{.shading = Material::Shading::Unlit, .transparent = true});
    return AddShape(parent, std::move(name), GlowMesh(profile), kGlow);
}

/// Calls `show` with a value that swings between −1 and 1.
void AddSwing(Node& node, float period, std::function<void(float)> show) {
    Animator& animator = node.Add<Animator>();
    // The pose has a single channel, which the state writes and `apply` reads.
    animator.restPose = {0};
    animator.AddState(
        {.name = "Swing", .length = period, .loops = true, .sample = [](float phase, const Animator&, Pose& pose) {
             // The sine is 0 at both ends of the phase, so the loop closes without a jerk.
             pose[0] = std::sin(2 * kPi * phase);
         }});
    animator.apply = [show = std::move(show)](const Pose& pose) { show(pose[0]); };
}

/// Its facets are shaded in the mesh, so that it shines in a building's shadow too.
MeshPtr ArrowMesh() {
    MeshBuilder builder;
    // The tip is the origin, so placing the node places the point of the arrow.
    const Vec3 tip(0), neck(0, 0.65f, 0), top(0, 1.3f, 0);
    for (int side = 0; side < 4; ++side) {
        // Alternate sides are darker, which keeps the edges visible without any lighting.
        const Color color = Palette::kGo.Shaded(side % 2 ? 0.78f : 1);
        const auto turned = builder.Place(Vec3(0), Euler(0, 90.0f * float(side), 0));
        const Vec3 left(-1, 0, -1), right(1, 0, -1);
        builder.Triangle(neck + left * 0.45f, neck + right * 0.45f, tip, color);
        builder.Triangle(neck, neck + right * 0.45f, neck + left * 0.45f, color.MixedWith(kWhite, 0.5f));
        builder.Quad(top + left * 0.2f, top + right * 0.2f, neck + right * 0.2f, neck + left * 0.2f, color);
        builder.Triangle(top, top + right * 0.2f, top + left * 0.2f, color.MixedWith(kWhite, 0.5f));
    }
    return builder.Finish();
}

MeshPtr ChevronMesh() {
    MeshBuilder builder;
    for (float side : {-1.0f, 1.0f}) {
        // Only the right arm is spelt out; the pass with side -1 mirrors it across x = 0, where
        // the arms meet. The point faces +Z, the way LookRotation turns it.
        const auto mirrored = builder.Place(Vec3(0), kNoRotation, {side, 1, 1});
        builder.Quad({0, 0, 0.6f}, {0.75f, 0, -0.05f}, {0.75f, 0, -0.6f}, {0, 0, 0.05f}, Palette::kGo);
    }
    return builder.Finish();
}

}  // namespace

Node& BuildGlowRing(Node& parent, const Vec3& center, float radius) {
    constexpr float kLift = 0.03f;
    Node& marker = parent.CreateChild("Glow", center);
    // The bright ring is 0.18 wide and lies inside `radius`, so the radius has to be larger than
    // that.
    const float inner = radius - 0.18f;
    AddGlow(marker, "Floor", {{0, kLift, 0.22f}, {inner, kLift, 0.22f}});
    AddGlow(marker, "Ring", {{inner, kLift, 1}, {radius, kLift, 1}});
    Node& curtain = AddGlow(marker, "Curtain", {{radius, kLift, 0.42f}, {radius, 0.8f, 0}});
    // Scaling from the node's origin stretches the curtain between 0.7 and 1.3 of its height, so
    // its top moves between 0.56 and 1.04. The captured node owns the animator, so the reference
    // lasts as long as the callback.
    AddSwing(curtain, 1.6f, [&curtain](float swing) { curtain.SetLocalScale({1, 1 + 0.3f * swing, 1}); });
    return marker;
}

Node& BuildHoveringArrow(Node& parent, const Vec3& tip) {
    Node& anchor = parent.CreateChild("Arrow", tip);
    // The beam widens as it rises, brightens up to height 4, holds to 26 and fades out at 55. It
    // starts at 1.7, clear of the arrow, whose top reaches 1.3 + 0.2 = 1.5.
    AddGlow(anchor, "Beam", {{0.15f, 1.7f, 0.1f}, {0.5f, 4, 0.55f}, {1.1f, 26, 0.55f}, {1.7f, 55, 0}});
    Node& arrow = AddShape(anchor, "Shape", ArrowMesh(), UnlitMaterial());
    arrow.Add<moveObstacle>().speed = 110;
    // The swing overwrites the arrow's local position, so the bob is kept on the child. The anchor
    // that is returned stays still and can be moved freely.
    AddSwing(arrow, 1.3f, [&arrow](float swing) { arrow.SetLocalPosition(kUp * (0.2f * swing)); });
    return anchor;
}

Node& BuildChevronRow(Node& parent, std::span<const Vec3> way) {
    Node& row = parent.CreateChild("Chevrons");
    const MeshPtr mesh = ChevronMesh();
    // Fewer than two points give an empty row. Neighbouring points must differ, since their
    // difference is the direction that the chevron faces.
    for (size_t i = 1; i < way.size(); ++i) {
        Node& chevron = AddShape(row, "Chevron", mesh, UnlitMaterial());
        chevron.SetLocalPosition(way[i - 1]);
        chevron.SetLocalRotation(LookRotation(way[i] - way[i - 1]));
    }
    auto& wave = row.Add<RoadArrowWaveEfficient>();
    wave.zBoostMultiplier = 1.8f;
    wave.pulseDuration = 0.18f;
    wave.stepDelay = 0;
    return row;
}

}  // namespace courier
