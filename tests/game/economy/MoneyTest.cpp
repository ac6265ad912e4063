/*
 * Covers the money account and the two displays that follow it, a counting label and notes that
 * fly to a bar. CurrencyManager holds the balance, stores it and announces changes; the displays
 * react over the frames that follow. Tests open the account themselves because the moment matters:
 * after a stored balance is written, or after a label is already waiting for it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyTextBinder.h"
#include "game/economy/MoneyFlyToBarFX.h"
#include "platform/Preferences.h"
#include "support/Stepping.h"

namespace courier {

namespace {

class MoneyTest : public testing::Test {
protected:
    CurrencyManager& OpenAccount() { return world.CreateNode("Money").Add<CurrencyManager>(); }

    World world;
};

TEST_F(MoneyTest, OnlyRealChangesAreSavedAndAnnounced) {
    CurrencyManager& account = OpenAccount();
    std::vector<int> announced;
    account.OnMoneyChanged.Add([&](int balance) { announced.push_back(balance); });
    // An account with nothing stored holds 100. Adding zero or less does nothing, spending a
    // negative sum succeeds without effect, and 101 is refused, so nothing has been written yet.
    account.AddMoney(0);
    account.AddMoney(-5);
    EXPECT_TRUE(account.TrySpend(-5));
    EXPECT_FALSE(account.TrySpend(101));
    EXPECT_FALSE(Prefs().HasKey("CM_MONEY"));

    EXPECT_TRUE(account.TrySpend(100));
    account.AddMoney(50);
    // 50 + INT_MAX would overflow, so the balance stops at INT_MAX. A negative setting becomes 0.
    account.AddMoney(INT_MAX);
    account.SetMoney(-20);
    EXPECT_EQ(announced, (std::vector{0, 50, INT_MAX, 0}));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs().GetInt("CM_MONEY", -1), 0);
    EXPECT_TRUE(Prefs().IsSaved());
}

TEST_F(MoneyTest, AStoredDebtReadsAsNothing) {
    Prefs().SetInt("CM_MONEY", -40);
    EXPECT_EQ(OpenAccount().Money(), 0);
}

TEST_F(MoneyTest, TheLabelFindsALateAccountAndCountsOnFromWhatItShows) {
    Text& label = world.CreateNode("Label").Add<Text>();
    label.GetNode().Add<CurrencyTextBinder>();
    CurrencyManager& account = OpenAccount();
    Advance(world, 0.1f);
    EXPECT_EQ(label.text, "100.0 $");

    // The label must count on while game time stands still.
    world.GetClock().SetTimeScale(0);
    account.AddMoney(100);
    Advance(world, 0.5f);
    // Half a second brings it halfway from 100 to 200. std::stoi stops at the decimal point.
    EXPECT_NEAR(std::stoi(label.text), 150, 6);
    account.SetMoney(0);
    // A new target does not make the label jump: it counts down from the 150 it shows, not from
    // the 200 it was heading for.
    EXPECT_NEAR(std::stoi(label.text), 150, 6);
    Advance(world, 1.1f);
    EXPECT_EQ(label.text, "0.0 $");
}

TEST_F(MoneyTest, NotesComeFromAPoolThatGrowsOnlyWhenItMustAndLandOnTheBar) {
    Node& canvas = world.CreateNode("Canvas");
    canvas.Add<Canvas>();
    UiRect& from = AddRect(canvas, "From");
    UiRect& bar = AddRect(canvas, "Bar").Place({1, 1}, Vec2(-40), Vec2(20));
    Node& layer = AddRect(canvas, "Notes").Stretch().GetNode();
    auto& notes = layer.Add<MoneyFlyToBarFX>();
    notes.cashSprites = {std::make_shared<Bitmap>(4, 2)};
    const auto flying = [&] {
        std::vector<Image*> images = layer.GetAllInChildren<Image>(Inactive::Skip);
        // Notes waiting in the pool may still be children of the layer, so hidden and disabled
        // images are left out.
        std::erase_if(images, [](const Image* image) { return !image->IsEnabled(); });
        return images;
    };
    CurrencyManager& account = OpenAccount();
    account.defaultSpawnFrom = from;
    account.defaultTargetTo = bar;

    account.AddMoney(50);
    Advance(world, 0.6f);
    ASSERT_EQ(flying().size(), 8u);
    EXPECT_LT(glm::distance(flying().front()->GetRect().LocalToScreen({}), bar.LocalToScreen({})), 40);
    Advance(world, 1);
    EXPECT_TRUE(flying().empty());
    // The finished notes stay as children to be used again.
    EXPECT_EQ(layer.Children().size(), 24u);

    // Four bursts of 8 need 32 notes at once. The 24 in the pool are too few, and it grows to 48.
    for (int burst = 0; burst < 4; ++burst) account.AddMoney(1);
    Advance(world, 2);
    EXPECT_EQ(layer.Children().size(), 48u);

    account.AddMoney(1);
    // Once the starting rectangle is hidden, the burst just requested must leave no note in the
    // air.
    from.GetNode().SetActive(false);
    Advance(world, 0.2f);
    EXPECT_TRUE(flying().empty());
}

}  // namespace

}  // namespace courier
