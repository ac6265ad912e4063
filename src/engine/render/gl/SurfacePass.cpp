/*
 * Draws batches of triangles with one shader program for each kind of surface. The vertex shader
 * works out a face's colour in the shade and the gain that full sun would add; the fragment shader
 * adds the part of that gain that its variant allows, then the picture and the haze. SetViews
 * stores the views in the programs and Draw uses what was stored last, so SetViews must follow
 * each change of camera.
 */
#include "engine/render/gl/SurfacePass.h"

namespace courier::gl {
namespace {

// A batch must have more than a hundred triangles.
constexpr size_t kWorthAFlush = 300;  ///< Indices.

// Faces are flat, so their colours in the sun and out of it are worked out once, and a pixel only chooses between them.
constexpr const char* kVertexShader = R"(
uniform vec3 groundEye;
uniform mat4 toGroundClip;
flat out vec4 inShade;
flat out vec3 sunGain;
out vec3 offset;
out vec3 lookUp;
out vec2 pictureUv;

// The sky lights level faces blue, and the street throws warmer light on walls. Strong channels lose least, which
// keeps a colour rich where plain darkening would turn it to mud.
vec3 Shade(vec3 paint, vec3 n) {
    const vec3 fromAbove = vec3(0.75, 0.81, 0.96), fromSide = vec3(0.90, 0.89, 0.99), fromBelow = vec3(0.80, 0.76, 0.80);
    vec3 light = mix(fromSide, n.y > 0.0 ? fromAbove : fromBelow, abs(n.y)) * (1.0 + 0.045 * (n.x - n.z));
    return paint * (0.72 + 0.16 * paint) * light + vec3(0.0, 0.008, 0.03);
}

// Leans towards −Z, so that the two sunny walls of a house differ.
vec3 SunGain(vec3 paint, vec3 shade, vec3 n) {
    float facing = max(dot(n, kToSun), 0.0);
    float strength = facing * (2.0 - facing) * (1.08 + 0.13 * (n.x - n.z));
    return (paint * vec3(1.02, 1.005, 0.97) + vec3(0.008, 0.006, 0.004) - shade) * strength;
}

void main() {
    offset = position - eye;
    gl_Position = toClip * vec4(offset, 1.0);
    vec3 shade = Shade(color.rgb, normal.xyz);
    inShade = vec4(mix(color.rgb, shade, normal.w), color.a);
    sunGain = SunGain(color.rgb, shade, normal.xyz) * normal.w;
    pictureUv = uv;
#ifdef GROUND
    vec4 clip = toGroundClip * vec4(OnGround(position) - groundEye, 1.0);
    lookUp = vec3((clip.xy + clip.w) * 0.5, clip.w);
#else
    // Lifted off the face by the width of the filter, or the face would shade itself.
    lookUp = MapPoint(position + normal.xyz * (0.02 + 1.25 * kTexel * (abs(normal.x) + abs(normal.z))));
#endif
})";

// In groundShade, red is the share of sun and green the actors' darkening. Without any define a
// face gets no sun at all, while blended ones take the full gain. The picture's colour is divided
// by its alpha, so 0.3 at alpha 0.5 counts as 0.6, and the floor of 0.004 avoids a division by
// zero. At half of kHazeDistance remoteness is 0.25 and the sky's share 0.325; at the full
// distance both are 1.
constexpr const char* kFragmentShader = R"(
uniform sampler2D groundShade;
flat in vec4 inShade;
flat in vec3 sunGain;
in vec3 offset;
in vec3 lookUp;
in vec2 pictureUv;

void main() {
    vec4 paint = inShade;
#if defined(GROUND)
    // Actors darken the ground a little in the shade too, or they would seem to float there.
    vec2 shade = textureProj(groundShade, lookUp).rg;
    paint.rgb = paint.rgb * (1.0 - 0.13 * shade.g) + sunGain * shade.r;
#elif defined(SUNLIT)
    paint.rgb += sunGain * QuickSunshine(lookUp, offset);
#elif defined(BLENDED)
    paint.rgb += sunGain;
#endif

#ifdef PICTURED
    // Signs are mostly seen at a slant, where the mip level that is chosen is too blurred to read.
    vec4 texel = texture(picture, pictureUv, -0.75);
#ifndef BLENDED
    if (texel.a < 0.5) discard;
#endif
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif

    float remoteness = Remoteness(offset);
    paint.rgb = mix(paint.rgb, SkyColor(offset.y / kHazeDistance), remoteness * (1.4 - 0.4 * remoteness));
#ifdef BLENDED
    result = paint;
#else
    result = vec4(paint.rgb, 1.0);
#endif
})";

Program Variant(std::string_view defines) {
    return {kVertexShader, kFragmentShader, defines};
}

}  // namespace

// The variants must stand in the order of Surface, whose value is the index in Draw. The blended
// kinds must stay last there, as Draw tells them apart by comparing.
SurfacePass::SurfacePass(TextureCache& textures, bool inSoftware)
    : textures_(textures), inSoftware_(inSoftware), programs_{Variant("#define GROUND"),
                                                              Variant(""),
                                                              Variant("#define SUNLIT"),
                                                              Variant("#define SUNLIT\n#define PICTURED"),
                                                              Variant("#define BLENDED"),
                                                              Variant("#define BLENDED\n#define PICTURED")} {}

void SurfacePass::SetViews(const View& view, const View& groundView) {
    for (const Program& program : programs_) {
        // Uniforms belong to a program, so each variant needs its own copy.
        program.Use(view);
        program.Set("groundEye", groundView.eye);
        program.Set("toGroundClip", groundView.toClip);
    }
}

void SurfacePass::Draw(const TriangleBuffer& vertices, std::span<const Batch> batches) {
    const Enabled depthTest(GL_DEPTH_TEST);
    // Colours mix by alpha, but the target's own alpha stays as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    for (const Batch& batch : batches) {
        const bool blended = batch.surface >= Surface::Blended;
        (blended ? glEnable : glDisable)(GL_BLEND);
        // Blended triangles are still hidden by what stands nearer, but write no depth, or they
        // would cut out things drawn behind them later.
        glDepthMask(!blended);
        programs_[size_t(batch.surface)].Use();
        // Without a picture the last texture stays bound, which the unpictured variants do not
        // read.
        if (batch.picture) textures_.Bind(batch.picture, {GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR});
        vertices.Draw(batch.indices);
        // A software driver's threads can fill in these pixels while this one sets up the next triangles.
        if (inSoftware_ && !blended && batch.indices.size() > kWorthAFlush) glFlush();
    }
    glDisable(GL_BLEND);
    // Clearing depth obeys this mask too, so ShadowMap::DrawTile could not clear its tile if it
    // stayed off.
    glDepthMask(GL_TRUE);
}

// Sends the kinds of surface through the usual Draw, so that the cost of their first use falls
// here. The pictured kinds take each rehearsal sprite in turn, which also makes the cache upload
// it; with no sprites those two are not run.
void SurfacePass::Rehearse(const TriangleBuffer& vertices) {
    const Indices nothing(std::begin(kRehearsal), std::end(kRehearsal));
    std::vector<Batch> batches;
    for (const Surface surface : {Surface::Plain, Surface::Sunlit, Surface::Ground, Surface::Blended}) {
        batches.push_back({surface, nullptr, nothing});
    }
    for (const Surface surface : {Surface::Pictured, Surface::BlendedPicture}) {
        for (const Sprite& sprite : textures_.RehearsalSprites()) batches.push_back({surface, sprite, nothing});
    }
    Draw(vertices, batches);
}

}  // namespace courier::gl
