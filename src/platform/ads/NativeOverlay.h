#pragma once

#include <memory>
#include <variant>

#include "engine/core/Color.h"
#include "platform/ads/BannerView.h"

namespace courier {

struct NativeOptions {
    AdPosition adMarkPosition = AdPosition::TopRight;  ///< Where on the overlay it is marked as an ad.
};

enum class NativeFontStyle { Normal, Bold, Italic, Monospace };

struct NativeTextLook {
    Color background = kClear, text = kWhite;
    int fontSize = 0;
    NativeFontStyle style = NativeFontStyle::Normal;
};

struct NativeTemplateStyle {
    std::string templateId;  ///< "small" or "medium".
    Color background;
    /// A text without a look of its own keeps the provider's.
    std::optional<NativeTextLook> primary, secondary, tertiary, callToAction;
};

/// Of an overlay's top left corner, in screen pixels from the top left.
struct PixelPosition {
    int x = 0, y = 0;

    bool operator==(const PixelPosition&) const = default;
};

struct NativePlacement {
    std::variant<AdPosition, PixelPosition> position;
    std::optional<AdSize> size;  ///< Else the template's own.
};

/// A loaded ad that is laid out by a template of the game's. It leaves the screen with this object.
class NativeOverlay {
public:
    virtual ~NativeOverlay() = default;

    /// Adds to the earlier listeners. They are called on a thread of the provider's.
    virtual void Listen(AdCallback impression, std::function<void(const AdValue&)> paid) = 0;
    virtual void Render(const NativeTemplateStyle& style, const NativePlacement& placement) = 0;
    virtual void SetVisible(bool visible) = 0;
};

using NativeCompletion = std::function<void(std::shared_ptr<NativeOverlay>, const AdOutcome&)>;

}  // namespace courier
