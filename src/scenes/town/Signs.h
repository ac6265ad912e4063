#pragma once

#include <map>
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

/// Everything lettered or pictured in the town, painted into one picture.
class Signs {
public:
    // Width over height.
    static constexpr float kBoardAspect = 6.5f, kStreetAspect = 6;

    explicit Signs(const TownPlan& plan);

    const Sprite& Picture() const { return picture_; }
    const Shop& VendorShop(const TownPlan::Vendor& vendor) const { return vendors_.at(vendor.name); }
    /// The shops that only dress the street, by turns.
    const Shop& OtherShop(size_t turn) const { return others_[turn % others_.size()]; }
    const Rect& StreetName(const TownPlan::Street& street) const { return streets_.at(street.name); }

private:
    Sprite picture_;
    std::map<std::string, Shop> vendors_;
    std::vector<Shop> others_;
    std::map<std::string, Rect> streets_;
};

}  // namespace courier::Town
