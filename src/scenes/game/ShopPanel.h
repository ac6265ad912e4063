#pragma once

#include "scenes/game/GameScene.h"

namespace courier {

class MoneyFXLink;

/// `rewardNotes` is turned to the shop's own balance while the shop hides the one on the screen.
void AddShopPanel(GameScene& scene, Node& canvas, MoneyFXLink& rewardNotes);
/// The announcement of a bike that has just been bought.
void AddUnlockedPanel(GameScene& scene, Node& canvas);

}  // namespace courier
