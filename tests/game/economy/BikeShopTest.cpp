/*
 * Checks buying, equipping and showing bikes in the shop, and the scroll preview of the bike list.
 * Shop tests run on the player stage: stored preferences are written first, then Open builds the
 * account and panels, and the shop is driven through its calls or through a row's button. The
 * outcome is read from the balance, the messages, the stored choice and which bikes are active in
 * the street. The preview test needs no shop, just a canvas with a scrolling list.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/delivery/BikePhoneRig.h"
#include "game/economy/BikeShopItemUI.h"
#include "game/economy/BikeUnlockedPanel.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/ScrollResetOnEnable.h"
#include "support/PlayerStage.h"

namespace courier {

namespace {

class BikeShopTest : public PlayerStage {
protected:
    void Open() {
        Start([&] {
            account = &Add<CurrencyManager>();
            shop->unlockedPanel = Add<BikeUnlockedPanel>();
            shop->unlockedPanel->nameText = Add<Text>();
            shop->coinPanel = world.CreateNode("Coins");
            // Hidden at the start, so finding it active later proves that a click opened it.
            shop->coinPanel->SetActive(false);
        });
    }
    std::vector<bool> BikesInTheStreet() {
        return {Bike(0).GetNode().IsActive(), Bike(1).GetNode().IsActive(), Bike(2).GetNode().IsActive()};
    }

    CurrencyManager* account = nullptr;
};

class StoredChoiceTest : public BikeShopTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StoredChoiceTest, IsEquippedOnlyIfItIsAnOwnedBike) {
    const auto [stored, equipped] = GetParam();
    // The preferences have to be in place before Open, because the stored choice is applied during
    // start-up.
    Prefs().SetInt("BIKE_UNLOCKED_c", 1);
    Prefs().SetInt("BIKE_EQUIPPED", stored);
    Open();
    // A rejected choice is also corrected in storage: a stored 0 reads back as 1.
    EXPECT_EQ(Prefs().GetInt("BIKE_EQUIPPED"), equipped);
    EXPECT_EQ(BikesInTheStreet(), (std::vector{false, equipped == 1, equipped == 2}));
}

// Bike 2 is owned through the key set in the test and is kept. Bike 0 exists but is not owned, 3
// is past the last index and -7 is negative, so those three fall back to bike 1.
INSTANTIATE_TEST_SUITE_P(, StoredChoiceTest,
                         testing::Values(std::pair{2, 2}, std::pair{0, 1}, std::pair{3, 1}, std::pair{-7, 1}));

TEST_F(BikeShopTest, APurchaseSwapsTheBikeWhereTheOldOneStood) {
    Open();
    const auto& phone = Bike(2).GetNode().Add<BikePhoneRig>();
    // The old bike is put in range so that the swap has something to clear. A leftover reference
    // would point at a hidden bike.
    game->SetBikeInRange(&Bike(1));

    EXPECT_TRUE(shop->TryBuyBike_AutoSelectAndShow(2));
    // The balance starts at 100 and this bike costs 80.
    EXPECT_EQ(account->Money(), 20);
    EXPECT_EQ(BikesInTheStreet(), (std::vector{false, false, true}));
    EXPECT_TRUE(StandsAt(Bike(2).GetNode(), {20, 0}));
    EXPECT_EQ(game->currentBike, &Bike(2));
    EXPECT_EQ(game->CurrentBikePhoneRig(), &phone);
    EXPECT_FALSE(game->bikeInRange) << "the hidden bike must not be mounted";
    EXPECT_TRUE(shop->unlockedPanel->GetNode().IsActive());
    EXPECT_EQ(shop->unlockedPanel->nameText->text, "Comet");

    // Buying an owned bike succeeds without charging again, so the balance stays at 20.
    EXPECT_TRUE(shop->TryBuyBike(2));
    EXPECT_EQ(account->Money(), 20);
}

TEST_F(BikeShopTest, RefusalsSayWhyAndLeaveTheBikeAlone) {
    Open();
    EXPECT_FALSE(shop->TryBuyBike(3));
    shop->SelectBike_UI(0);
    EXPECT_EQ(message->text, "Bike is locked");
    EXPECT_FALSE(shop->TryBuyBike(0));
    EXPECT_EQ(message->text, "Not enough money");
    EXPECT_EQ(account->Money(), 100);

    Mount();
    // The result reports the purchase, not the swap. The bike is unlocked while the rider is
    // mounted, but the one being ridden stays equipped.
    EXPECT_TRUE(shop->TryBuyBike_AutoSelectAndShow(2));
    EXPECT_EQ(message->text, "Dismount bike to change");
    EXPECT_TRUE(shop->IsUnlocked(2));
    EXPECT_TRUE(shop->IsEquipped(1));
}

TEST_F(BikeShopTest, ARowOffersMoneyThenBuysThenEquips) {
    Open();
    BikeShopItemUI* row = nullptr;
    world.Build([&] {
        row = &Add<BikeShopItemUI>();
        row->manager = shop;
        row->buttonImage = Add<Image>();
        row->priceText = Add<Text>();
        // Each face gets a bitmap of its own, since the checks below compare pointers and empty
        // sprites would all be equal.
        for (Sprite* face : {&row->spriteBuy, &row->spriteEquip, &row->spriteEquipped})
            *face = std::make_shared<Bitmap>();
    });
    EXPECT_EQ(row->priceText->text, "300.0 $");
    // With 100 against a price of 300, the click opens the coin panel and leaves the row on its
    // buy face.
    row->OnMainButtonClicked();
    EXPECT_TRUE(shop->coinPanel->IsActive());
    EXPECT_EQ(row->buttonImage->sprite, row->spriteBuy);

    // Exactly the price is enough, and a single click both buys and equips.
    account->SetMoney(300);
    row->OnMainButtonClicked();
    EXPECT_EQ(row->buttonImage->sprite, row->spriteEquipped);
    EXPECT_FALSE(row->priceText->GetNode().IsActive());
    // The choice is made through the shop, not this row, so the row has to refresh itself.
    shop->SelectBike_UI(1);
    EXPECT_EQ(row->buttonImage->sprite, row->spriteEquip);
    row->OnMainButtonClicked();
    EXPECT_TRUE(shop->IsEquipped(0));
}

TEST(ScrollPreviewTest, PlaysOnAnOverflowingListUntilItHasBeenSeenToItsEnd) {
    World world;
    // With game time stopped, the preview can move only if it runs on real time.
    world.GetClock().SetTimeScale(0);
    Node& canvas = world.CreateNode("Canvas");
    canvas.Add<Canvas>();
    Node& list = AddRect(canvas, "List").GetNode();
    auto& view = list.Add<ScrollView>();
    view.content = AddRect(list, "Rows").Place({0.5f, 1}, Vec2(0), {100, 101});
    list.Add<ScrollResetOnEnable>();
    const auto positionAfterOpening = [&](float seconds) {
        // The preview starts when the list is enabled, so each opening needs it switched off
        // first.
        list.SetActive(false);
        list.SetActive(true);
        Advance(world, seconds);
        return view.VerticalPosition();
    };

    // Rows 101 high do not set off the preview, and even three seconds leave it unmarked.
    positionAfterOpening(3);
    EXPECT_FALSE(Prefs().HasKey("BIKE_SELECTION_SCROLL_PREVIEW_DONE"));
    view.content->size.y = 400;
    // A position of 1 is the top and 0 the bottom. At 1.45 s the preview is at the bottom but not
    // finished, so reopening plays it again. Three seconds bring it back to the top and store the
    // mark, after which the list stays at 1.
    EXPECT_NEAR(positionAfterOpening(1.45f), 0, 0.001f);
    EXPECT_NEAR(positionAfterOpening(1.45f), 0, 0.001f);
    EXPECT_NEAR(positionAfterOpening(3), 1, 0.001f);
    EXPECT_EQ(Prefs().GetInt("BIKE_SELECTION_SCROLL_PREVIEW_DONE"), 1);
    EXPECT_NEAR(positionAfterOpening(1.45f), 1, 0.001f);
}

}  // namespace

}  // namespace courier
