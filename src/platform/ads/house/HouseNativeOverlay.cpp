/*
 * Draws one campaign, chosen when the overlay is made, as a native ad on a canvas of its own. Each
 * Render builds a new canvas with the given style and placement in place of the old one, and the
 * destructor removes the last.
 */
#include "platform/ads/house/HouseNativeOverlay.h"

#include "engine/ui/Canvas.h"
#include "platform/ads/house/AdArt.h"
#include "platform/ads/house/AdCard.h"

namespace courier {
namespace {

constexpr AdSize kSmallTemplate{560, 68};
constexpr float kMargin = 16;

AdArt::Spot SpotOf(const NativePlacement& placement, AdSize templateSize, float pixelsPerUnit) {
    const AdSize chosen = placement.size.value_or(templateSize);
    const Vec2 size(chosen.width, chosen.height);
    if (const auto* pixel = std::get_if<PixelPosition>(&placement.position)) {
        // Pixels count down from the top left corner while canvas units count up, so y changes
        // sign: pixel (100, 50) at a scale of 2 becomes (50, -25).
        return {Vec2(pixel->x, -pixel->y) / pixelsPerUnit, size, {0, 1}};
    }
    return AdArt::SpotAt(std::get<AdPosition>(placement.position), size, kMargin);
}

}  // namespace

HouseNativeOverlay::~HouseNativeOverlay() {
    if (canvas_) canvas_->Destroy();
}

void HouseNativeOverlay::Listen(AdCallback impression, std::function<void(const AdValue&)> paid) {
    listeners_.push_back({std::move(impression), std::move(paid)});
}

// An empty canvas marks the first rendering, the one that counts as an impression. Listeners added
// after it hear nothing.
void HouseNativeOverlay::Render(const NativeTemplateStyle& style, const NativePlacement& placement) {
    if (canvas_) {
        canvas_->Destroy();
    } else {
        for (const Listener& listener : listeners_) {
            house_.AnswerOnWorker(listener.impression);
            house_.AnswerOnWorker(listener.paid, AdHouse::kEarnings);
        }
    }
    canvas_ = house_.CreateCanvas("Native ad", AdHouse::kBanners);
    const AdSize templateSize = style.templateId == "medium" ? kMediumRectangle : kSmallTemplate;
    const AdArt::Spot spot = SpotOf(placement, templateSize, canvas_->Get<Canvas>()->Scale());
    DrawAdCard(AdArt::AddSpot(*canvas_, "Frame", spot), campaign_, style, options_.adMarkPosition);
}

}  // namespace courier
