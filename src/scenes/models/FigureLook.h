#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"

namespace courier {

/// Everything that tells one person from another.
struct FigureLook {
    enum class Hair { Short, Quiff, Bob, Long, Bun, Ponytail, Curls, Balding };
    enum class Hat { None, Cap, SunHat, Beanie, ChefHat, Helmet };
    enum class Top { TShirt, Stripes, Jumper, Jacket, Apron, Uniform };
    enum class Bottom { Trousers, Shorts, Skirt };

    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Top top = Top::TShirt;
    Bottom bottom = Bottom::Trousers;
    Color skinColor, hairColor, topColor, bottomColor, shoeColor;
    Color trimColor;  ///< Hat, apron, stripes, the shirt under a jacket.
    bool glasses = false;
    bool moustache = false;
    float scale = 1;  ///< 1 is about 1.75 m tall.
    float girth = 1;
};

FigureLook TownspersonLook(Random& random);
/// A cook whose apron has the shop's colour.
FigureLook VendorLook(Color shopColor, Random& random);
FigureLook CourierLook();

}  // namespace courier
