/*
 * Draws a campaign as a card in two steps: a layout function turns the frame's size into spots and
 * font sizes, and DrawAdCard then fills them from back to front. The size is read once, so the
 * frame must have its final size before the call. A style replaces the background and those texts
 * for which it brings a look.
 */
#include "platform/ads/house/AdCard.h"

#include "platform/ads/house/AdArt.h"

namespace courier {
namespace {

using namespace AdArt;

// A 300 × 250 frame becomes a poster, a 320 × 50 one a strip.
constexpr float kPosterFromHeight = 150;
constexpr float kCornerRadius = 14;

struct Line {
    Spot spot;
    float fontSize = 0;  ///< 0 leaves the line out.
};

struct Layout {
    Spot plate;
    Line name, slogan, food, invitation;
    float textAlignment = 0.5f;
};

/// Drawn for 300 × 250, and scaled to other heights.
Layout PosterLayout(Vec2 size) {
    // Heights, offsets and fonts follow the frame's height, but text widths its real width. A
    // height of 200 gives k = 0.8, hence a plate of 77 and a name of size 22.4.
    const float k = size.y / 250, width = size.x - 24;
    return {.plate = {{0, 36 * k}, Vec2(96 * k)},
            .name = {{{0, -34 * k}, {width, 36 * k}}, 28 * k},
            .slogan = {{{0, -61 * k}, {width, 22 * k}}, 16 * k},
            .food = {{{12, 14 * k}, {width * 0.36f, 30 * k}, {0, 0}}, 15 * k},
            .invitation = {{{-12, 14 * k}, {width * 0.6f, 30 * k}, {1, 0}}, 15 * k}};
}

Layout StripLayout(Vec2 size) {
    const float h = size.y, left = 1.1f * h;
    // The invitation needs a frame eight times as wide as high. At 320 × 50 it is left out, and
    // the name gets 320 - 55 - 44 = 221; at 728 × 90 it takes 252 and leaves 333. The 44 on the
    // right keeps clear of an ad mark there, which needs 37. The food is never set, so its font
    // size of 0 drops it.
    const float invitationWidth = size.x >= 8 * h ? 2.8f * h : 0;
    const float width = size.x - left - invitationWidth - 44;
    return {.plate = {{0.14f * h, 0}, Vec2(0.8f * h), {0, 0.5f}},
            .name = {{{left, 0.17f * h}, {width, 0.46f * h}, {0, 0.5f}}, 0.36f * h},
            .slogan = {{{left, -0.22f * h}, {width, 0.34f * h}, {0, 0.5f}}, 0.25f * h},
            .invitation = {{{-44, 0}, {invitationWidth, 0.56f * h}, {1, 0.5f}}, invitationWidth > 0 ? 0.26f * h : 0},
            .textAlignment = 0};
}

void AddLine(Node& card, const Line& line, std::string words, const NativeTextLook& look, float alignment) {
    if (line.fontSize <= 0) return;
    Node& backing = AddShape(card, line.spot, look.background, line.spot.size.y / 2).GetNode();
    // A font size from the style is used as it stands, without scaling to the frame; 0 means the
    // layout's.
    const float fontSize = look.fontSize > 0 ? float(look.fontSize) : line.fontSize;
    AddText(backing, {.size = line.spot.size}, std::move(words), fontSize, look.text).alignment.x = alignment;
}

}  // namespace

void DrawAdCard(UiRect& frame, const Campaign& campaign, const std::optional<NativeTemplateStyle>& style,
                AdPosition adMarkPosition) {
    const NativeTemplateStyle look = style.value_or(NativeTemplateStyle{.background = campaign.color});
    const Vec2 size = frame.LocalRect().Size();
    const bool isPoster = size.y >= kPosterFromHeight;
    const Layout layout = isPoster ? PosterLayout(size) : StripLayout(size);

    Image& background = AddShape(frame.GetNode(), {}, look.background, kCornerRadius);
    background.GetRect().Stretch();
    background.bottomShade = 0.7f;
    background.catchesTouches = true;
    Node& card = background.GetNode();
    // Keeps the shop's colour even under a style. The inset keeps the awning off the card's
    // rounded corners.
    if (isPoster) AddAwning(card, 0.13f * size.y, campaign.color.Shaded(0.7f), kCornerRadius);
    AddPlate(card, layout.plate, campaign.emoji);

    // The looks for texts that the style leaves unset: bare white words, white on a dark tag, and
    // dark on a cream button.
    const NativeTextLook plain, tag{kBlack.WithAlpha(0.25f)}, bright{kCream, kInk};
    AddLine(card, layout.name, campaign.name, look.primary.value_or(plain), layout.textAlignment);
    AddLine(card, layout.slogan, campaign.slogan, look.secondary.value_or(plain), layout.textAlignment);
    AddLine(card, layout.food, campaign.food, look.tertiary.value_or(tag), 0.5f);
    AddLine(card, layout.invitation, "Find us in town", look.callToAction.value_or(bright), 0.5f);
    AddAdMark(card, SpotAt(adMarkPosition, {32, 22}, 5));
}

}  // namespace courier
