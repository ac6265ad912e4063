#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "scenes/town/TownPlan.h"

namespace courier::Town {

/// A shop's looks. The rectangles are parts of the signs' picture.
struct Shop {
    Color color;
    Rect board, badge, display;
    bool hasTables = false;
};

/// Everything lettered or pictured in the town, painted into one picture. Copies share the picture, so that a
/// repaint through any of them shows wherever it is drawn.
class Signs {
public:
    // Width over height.
    static constexpr float kBoardAspect = 6.5f, kStreetAspect = 6;

    /// `sharpness` multiplies the picture's pixels along each side; the parts keep their places in it.
    explicit Signs(const TownPlan& plan, float sharpness = 1);

    /// As many pixels for a sign on a large screen as a 1280x720 one gives it, in steps of a half: a sign keeps its
    /// crispness at any size, and the picture is painted again only when the screen changes a lot.
    static float SharpnessFor(Size2 renderSize);

    Sprite Picture() const { return picture_; }
    float Sharpness() const { return sharpness_; }
    /// Paints the picture again at another sharpness, in place.
    void Repaint(float sharpness);

    const Shop& VendorShop(const TownPlan::Vendor& vendor) const { return vendors_.at(vendor.name); }
    /// The shops that only dress the street, by turns.
    const Shop& OtherShop(size_t turn) const { return others_[turn % others_.size()]; }
    const Rect& StreetName(const TownPlan::Street& street) const { return streets_.at(street.name); }

private:
    /// What one shop's strip shows.
    struct Lettering {
        std::string name, emoji, otherEmoji;
        Color color, interior;
    };

    std::vector<Lettering> shopLettering_;
    std::vector<std::string> streetNames_;
    std::shared_ptr<Bitmap> picture_ = std::make_shared<Bitmap>();
    float sharpness_ = 0;
    std::map<std::string, Shop> vendors_;
    std::vector<Shop> others_;
    std::map<std::string, Rect> streets_;
};

}  // namespace courier::Town
