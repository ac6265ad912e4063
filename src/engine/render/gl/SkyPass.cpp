/*
 * Draws a ring of clouds and then the sky behind them, both centred on the eye, so that neither
 * comes nearer as it moves. The constructor builds the clouds once and stores them in a buffer;
 * after that Draw only turns them with a matrix. The sky's shader turns each pixel back into a ray
 * and colours it by its rise and its nearness to the sun.
 */
#include "engine/render/gl/SkyPass.h"

#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/gl/MeshPlacer.h"

namespace courier::gl {
namespace {

constexpr int kCloudCount = 17;
constexpr float kCloudDistance = 600;
// A full turn takes 3000 seconds.
constexpr double kDriftDegreesPerSecond = 0.12;

constexpr const char* kCloudVertexShader = R"(
uniform mat4 drift;
flat out vec3 paint;
out float rise;
void main() {
    vec3 n = mat3(drift) * normal.xyz;
    paint = mix(vec3(0.84, 0.89, 0.98), vec3(1.0), clamp(0.72 + 0.5 * n.y + 0.25 * dot(n, kToSun), 0.0, 1.0));
    rise = normalize(position).y;
    gl_Position = toClip * drift * vec4(position, 1.0);
})";

constexpr const char* kCloudFragmentShader = R"(
flat in vec3 paint;
in float rise;
void main() { result = vec4(mix(SkyColor(rise), paint, clamp(0.3 + 2.4 * rise, 0.0, 0.96)), 1.0); })";

// Depth 1 is the far plane, so whatever was drawn nearer stays. There is no division by w, because
// the direction is normalized later and its length does not count.
constexpr const char* kSkyVertexShader = R"(
uniform mat4 fromClip;
out vec3 direction;
void main() {
    direction = (fromClip * vec4(position.xy, 0.0, 1.0)).xyz;
    gl_Position = vec4(position.xy, 1.0, 1.0);
})";

// The glow begins about 29 degrees from the sun, where the dot product passes 0.875, and the disc
// at about 3.7 degrees, where glow passes 0.983.
constexpr const char* kSkyFragmentShader = R"(
in vec3 direction;
void main() {
    vec3 ray = normalize(direction);
    float glow = max(dot(ray, kToSun) * 8.0 - 7.0, 0.0);
    float sun = min(0.5 * glow * glow * glow + max(glow * 150.0 - 147.5, 0.0), 1.0);
    result = vec4(mix(SkyColor(ray.y), vec3(1.0, 0.99, 0.92), sun), 1.0);
})";

/// A row of flat-bottomed puffs, largest in the middle.
void AddCloud(MeshBuilder& builder, Random& random) {
    static const Vec2 kPuff[] = {{0, 0}, {0.8f, 0}, {1, 0.22f}, {0.88f, 0.58f}, {0.5f, 0.88f}, {0, 0.98f}};
    const int puffs = random.Int(3, 5);
    for (int i = 0; i < puffs; ++i) {
        const float along = float(i) - float(puffs - 1) / 2;
        const float size = random.Range(0.9f, 1.25f) * (1 - std::abs(along) * 0.24f);
        const Vec3 position(along * 0.95f, 0, random.Range(-0.3f, 0.3f));
        const auto placed = builder.Place(position, Euler(0, random.Range(0, 90), 0), Vec3(size));
        builder.Lathe(Vec3(0), kPuff, kWhite, 7);
    }
}

MeshPtr BuildClouds() {
    // The fixed seed gives the same sky in each run; adding or moving a random call changes the
    // clouds that follow.
    Random random(7);
    MeshBuilder builder;
    for (int i = 0; i < kCloudCount; ++i) {
        // The steps are 21 degrees, and a shift of at most 0.6 of a step leaves neighbours at
        // least 8 degrees apart.
        const float yaw = 360 * (float(i) + random.Range(0, 0.6f)) / kCloudCount;
        const float elevation = 9 + 7 * float(i % 3) + random.Range(0, 5);
        const float size = random.Range(20, 28) + elevation * 0.4f;
        // Tipped towards the town, so that they show their outline more than their underside.
        const auto placed = builder.Place(Euler(-elevation, yaw, 0) * kForward * kCloudDistance,
                                          Euler(6 - elevation, yaw, 0), Vec3(1.2f, 1, 1) * size);
        AddCloud(builder, random);
    }
    return builder.Finish();
}

}  // namespace

SkyPass::SkyPass(Renderer::Statistics& statistics)
    : cloudProgram_(kCloudVertexShader, kCloudFragmentShader),
      skyProgram_(kSkyVertexShader, kSkyFragmentShader),
      clouds_(statistics),
      fullScreen_(statistics) {
    const MeshPtr mesh = BuildClouds();
    std::vector<Vertex> vertices;
    MeshPlacer(*mesh, Mat4(1), *LitMaterial(), vertices).AddAll(cloudIndices_);
    clouds_.Fill(vertices);
}

void SkyPass::Draw(const View& view, double seconds) const {
    const Enabled depthTest(GL_DEPTH_TEST);
    {
        const Enabled culling(GL_CULL_FACE);
        cloudProgram_.Use(view);
        // The remainder is taken in double precision, before the cast, so that the drift stays
        // smooth however long the clock has run.
        cloudProgram_.Set("drift",
                          Compose(Vec3(0), Euler(0, float(std::fmod(seconds * kDriftDegreesPerSecond, 360)), 0)));
        clouds_.Draw(cloudIndices_);
    }
    skyProgram_.Use();
    skyProgram_.Set("fromClip", glm::inverse(view.toClip));
    fullScreen_.Draw();
}

}  // namespace courier::gl
