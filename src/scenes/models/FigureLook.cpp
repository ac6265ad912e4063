/*
 * Makes up the looks of people: random townspeople, vendors derived from them, and one fixed
 * courier. TownspersonLook settles the hair first, because hat, clothes, age, moustache and build
 * depend on it; VendorLook then overwrites what the job dictates. Both draw from the caller's
 * generator in a set order, so adding, dropping or moving a draw changes the people that a given
 * seed yields.
 */
#include "scenes/models/FigureLook.h"

#include "scenes/Palette.h"
#include "scenes/models/ModelColors.h"

namespace courier {
namespace {

using Hair = FigureLook::Hair;
using Hat = FigureLook::Hat;
using Top = FigureLook::Top;
using Bottom = FigureLook::Bottom;

constexpr std::array kSkins{0xFAD4B4, 0xF3C19B, 0xE3A87C, 0xC98A5B, 0xA66B44, 0x855238};
constexpr std::array kHairColors{0x33282A, 0x33282A, 0x5A3825, 0x7E4A28, 0xB8552B, 0xE3B352};
constexpr std::array kTops{0xE4482F, 0xF4A81D, 0x3D6FB6, 0xE87FA0, 0x8E6BBF, 0x7FB254, 0xF0803C, 0x62B5DC, 0xB8384F};
constexpr std::array kBottoms{0x3B5583, 0x5B7FB0, 0x3C4150, 0xC9AE7E, 0x7A5540, 0x5E7050, 0x8C4A5E};
constexpr std::array kTrims{0xFBF5E6, 0xFBF5E6, 0xF7D774, 0x33456B, 0xF2C6CF};
constexpr std::array kShoes{0x4A3428, 0x30333C, 0xF3EFE6, 0xC9452F};
constexpr Color kGreyHair = Color::Hex(0xD5D3D6);

// Repeated entries are picked more often, here as in the colour lists: Short and Quiff each fill
// two places of six.
constexpr std::array kShortHair{Hair::Short, Hair::Short, Hair::Quiff, Hair::Quiff, Hair::Curls, Hair::Balding};
constexpr std::array kLongHair{Hair::Bob, Hair::Long, Hair::Bun, Hair::Ponytail, Hair::Curls};

// AddHair models the quiff and the bun whether or not there is a hat, so they would poke through
// one.
bool FitsUnderHat(Hair hair) {
    return hair != Hair::Quiff && hair != Hair::Bun && hair != Hair::Curls;
}

}  // namespace

FigureLook TownspersonLook(Random& random) {
    FigureLook look;
    const bool longHair = random.Chance(0.5f);
    look.hair = longHair ? random.Pick(kLongHair) : random.Pick(kShortHair);
    if (FitsUnderHat(look.hair) && random.Chance(0.4f)) {
        look.hat = random.Pick(std::array{Hat::Cap, Hat::SunHat, Hat::Beanie});
    }
    look.top = random.Pick(std::array{Top::TShirt, Top::Stripes, Top::Jumper, Top::Jacket});
    if (random.Chance(longHair ? 0.6f : 0.25f)) look.bottom = longHair ? Bottom::Skirt : Bottom::Shorts;

    // Balding settles this without a draw. Being elderly means grey hair, brows included, and
    // raises the chance of glasses from 12% to 60%.
    const bool elderly = look.hair == Hair::Balding || random.Chance(0.1f);
    look.skinColor = Color::Hex(random.Pick(kSkins));
    look.hairColor = elderly ? kGreyHair : Color::Hex(random.Pick(kHairColors));
    look.topColor = Color::Hex(random.Pick(kTops));
    look.bottomColor = Color::Hex(random.Pick(kBottoms));
    look.shoeColor = Color::Hex(random.Pick(kShoes));
    look.trimColor = Color::Hex(random.Pick(kTrims));
    look.glasses = random.Chance(elderly ? 0.6f : 0.12f);
    look.moustache = !longHair && random.Chance(0.3f);
    look.scale = random.Range(0.95f, 1.04f) - (longHair ? 0.04f : 0);
    look.girth = longHair ? random.Range(0.88f, 1.08f) : random.Range(0.95f, 1.25f);
    return look;
}

FigureLook VendorLook(Color shopColor, Random& random) {
    FigureLook look = TownspersonLook(random);
    // Looks at the townsperson's skirt, so it must run before `bottom` is set to trousers below.
    if (!FitsUnderHat(look.hair)) look.hair = look.bottom == Bottom::Skirt ? Hair::Ponytail : Hair::Short;
    look.hat = random.Chance(0.7f) ? Hat::ChefHat : Hat::Cap;
    look.top = Top::Apron;
    look.bottom = Bottom::Trousers;
    look.topColor = ModelColors::kCream;
    look.trimColor = shopColor;
    look.girth = std::max(look.girth, 1.05f);
    return look;
}

FigureLook CourierLook() {
    // Members left out keep their defaults, such as short hair and a scale of 1. The helmet hides
    // the hair, but its colour still shows in the eyebrows. Designated names must follow the order
    // of declaration.
    return {.hat = Hat::Helmet,
            .top = Top::Uniform,
            .skinColor = Color::Hex(0xF0BC94),
            .hairColor = Color::Hex(0x5A3825),
            .topColor = Palette::kTeal,
            .bottomColor = Color::Hex(0x3B5583),
            .shoeColor = Palette::kRed,
            .trimColor = Palette::kAmber};
}

}  // namespace courier
