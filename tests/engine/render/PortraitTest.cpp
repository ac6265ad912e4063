/*
 * Draws a small model of coloured blocks into a bitmap and reads single pixels back, then checks
 * that saving fails loudly. The model is switched off and upside down in the world, and neither
 * may show in the picture.
 */
#include "engine/render/Portrait.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace courier {
namespace {

TEST(Portrait, ShowsAHiddenModelUprightAndWithoutItsHiddenParts) {
    World world;
    Node& model = world.CreateNode("Model", {40, 0, 9}, Euler(0, 0, 180));
    const auto addBlock = [&](const Vec3& position, Color color) -> Node& {
        MeshBuilder builder;
        builder.Box(Vec3(0), Vec3(1), color);
        Node& block = model.CreateChild("Block", position);
        block.Add<MeshRenderer>(builder.Finish(), UnlitMaterial());
        return block;
    };
    addBlock({0, 1, 0}, kWhite);
    addBlock({0, 0, 0}, kBlack);
    addBlock({0, 0, 3}, kWhite);
    // Stands in front of the white block and would cover it if parts that are switched off were
    // drawn.
    addBlock({0, 1, -3}, kBlack).SetActive(false);
    model.SetActive(false);

    const Sprite portrait = DrawPortrait(model, {40, 40}, kNoRotation);
    // Row 5 is near the top and row 34 near the bottom, both in the middle column.
    EXPECT_EQ(portrait->pixels[5 * 40 + 20], kWhite.Packed());
    EXPECT_EQ(portrait->pixels[34 * 40 + 20], kBlack.Packed());
    EXPECT_EQ(portrait->pixels[20 * 40 + 5], kClear.Packed());
}

TEST(SavePng, ReportsAFileThatCannotBeWritten) {
    // Opening /dev/full succeeds and only writing to it fails, so both kinds of error are covered.
    for (const char* path : {"/no/such/folder/shot.png", "/dev/full"}) {
        EXPECT_THROW(SavePng(Bitmap(4, 4), path), std::runtime_error) << path;
    }
}

}  // namespace
}  // namespace courier
