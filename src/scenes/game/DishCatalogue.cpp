/*
 * Turns the "dishes" list of a parsed catalogue into order items, in file order. A picture must
 * name an emoji that the font can draw, and a rating must lie from 0 to kMostStars.
 */
#include "scenes/game/DishCatalogue.h"

#include "engine/ui/BitmapPainter.h"
#include "platform/DataValue.h"

namespace courier {

std::vector<OrderItem> ReadDishCatalogue(const DataValue& catalogue) {
    std::vector<OrderItem> dishes;
    for (const DataValue& dish : catalogue["dishes"].Items()) {
        const Sprite picture = EmojiSprite(dish["picture"].AsString());
        if (!picture) dish["picture"].Fail("is not an emoji that the font has");
        dishes.push_back(
            {dish["name"].AsString(), picture, dish["price"].AsInt(0), dish["rating"].AsInt(0, kMostStars)});
    }
    return dishes;
}

}  // namespace courier
