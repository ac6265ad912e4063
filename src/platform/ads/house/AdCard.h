#pragma once

#include "platform/ads/NativeOverlay.h"
#include "platform/ads/house/Campaign.h"

namespace courier {

class UiRect;

/// Draws a small ad that fills `frame`: a poster if the frame is tall enough, and else a strip. Without a style it
/// has the shop's colours. Texts keep the game's one typeface, whatever font style is asked for.
void DrawAdCard(UiRect& frame, const Campaign& campaign, const std::optional<NativeTemplateStyle>& style = {},
                AdPosition adMarkPosition = AdPosition::TopRight);

}  // namespace courier
