/*
 * Follows a bike's fuel from the stored values through riding and running dry to buying more.
 * Launch builds the managers, the fuel display and two bikes, of which the spare is switched off.
 * Stored fuel and money must be written beforehand, as the objects pick them up when they are
 * built. Tests then mount the bike through the game manager, since driving, the empty panel and
 * the return of the controls all depend on a rider.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bike/BikeFixture.h"
#include "game/bike/BikeFuelSystem.h"
#include "game/bike/BikeFuelUI.h"
#include "game/bike/BikeInputRouter.h"
#include "game/economy/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "platform/Preferences.h"

namespace courier {
namespace {

struct Fuel : BikeFixture {
    SimpleBikeController* bike = nullptr;
    BikeFuelSystem *tank = nullptr, *spareTank = nullptr;
    BikeFuelUI* ui = nullptr;
    BikeInputRouter* router = nullptr;
    GameManager* game = nullptr;

    // The keys end in the name of the bike's node, so these values reach the bike called "Bike"
    // and not the spare.
    void Store(float left, float used) {
        Prefs().SetFloat("FUEL_LEFT_Bike", left);
        Prefs().SetFloat("FUEL_USED_Bike", used);
    }

    BikeFuelSystem& AddTank(SimpleBikeController& owner, float seconds) {
        BikeFuelSystem& fuel = owner.GetNode().Add<BikeFuelSystem>();
        // Still null when Launch has not run, in which case the tank works without a display.
        fuel.fuelUI = ui;
        fuel.tankRunSeconds = seconds;
        return fuel;
    }

    void Launch(int money = 0) {
        Prefs().SetInt("CM_MONEY", money);
        world.Build([&] {
            Node& managers = world.CreateNode("Managers");
            game = &managers.Add<GameManager>();
            managers.Add<CurrencyManager>();
            router = &managers.Add<BikeInputRouter>();
            router->enableKeyboard = false;
            ui = &managers.Add<BikeFuelUI>();
            ui->fuelFill = managers.CreateChild("Fill").Add<Image>();
            ui->fuelTimeText = managers.CreateChild("Time").Add<Text>();
            ui->emptyPanel = managers.CreateChild("Panel");
            ui->buyButton = ui->emptyPanel->CreateChild("Buy").Add<Button>();
            ui->notEnoughText = ui->emptyPanel->CreateChild("Refusal").Add<Text>();
            bike = &AddBike();
            tank = &AddTank(*bike, 30);
            spareTank = &AddTank(AddBike("Spare", 10), 125);
            spareTank->GetNode().SetActive(false);
        });
        Advance(world);
    }

    bool PanelShows() const { return ui->emptyPanel->IsActive(); }
};

TEST_F(Fuel, DrainsAndIsSavedOnlyWhileTheBikeMoves) {
    Launch();
    EXPECT_EQ(ui->fuelTimeText->text, "00:30");
    EXPECT_EQ(Prefs().GetFloat("FUEL_LEFT_Spare"), 125);
    game->MountBike(bike);
    // Mounted but standing still, so these two seconds cost nothing.
    Advance(world, 2);
    EXPECT_EQ(tank->FuelLeftSeconds(), 30);

    // 30 - 17.8 leaves 12.2 seconds. The display rounds up to 00:13, while the fill shows the
    // exact share, about 0.41.
    HoldSpeed(*bike, 3, 17.8f);
    EXPECT_NEAR(Prefs().GetFloat("FUEL_LEFT_Bike"), 12.2f, 0.05f);
    EXPECT_NEAR(Prefs().GetFloat("FUEL_USED_Bike"), 17.8f, 0.05f);
    EXPECT_TRUE(Prefs().IsSaved());
    EXPECT_EQ(ui->fuelTimeText->text, "00:13");
    EXPECT_NEAR(ui->fuelFill->fillAmount, 12.2f / 30, 0.01f);
}

TEST_F(Fuel, ASwapShowsTheNewBikesTank) {
    Launch();
    bike->GetNode().SetActive(false);
    spareTank->GetNode().SetActive(true);
    // Filling the tank of the bike that is now switched off must not take over the display, which
    // shows the spare's 125 seconds as 02:05.
    tank->FillTank();
    EXPECT_EQ(ui->fuelTimeText->text, "02:05");
}

TEST_F(Fuel, RunningDryParksTheBikeAndEachNewPressOffersFuel) {
    // Half a second of fuel, so the tank runs dry within the two seconds of driving below.
    Store(0.5f, 29.5f);
    Launch();
    int emptied = 0;
    tank->OnFuelEmpty.Add([&] { ++emptied; });
    game->MountBike(bike);
    router->MoveForward(true);
    Advance(world, 2);
    EXPECT_EQ(bike->CurrentSpeed(), 0);
    EXPECT_FALSE(bike->controlsEnabled || bike->engineSource->IsPlaying());
    EXPECT_TRUE(PanelShows());

    // The forward button is still held, and holding it does not bring the panel back.
    ui->HideEmptyPanel();
    Advance(world, 0.2f);
    EXPECT_FALSE(PanelShows());
    // The release needs a frame of its own, so that the next press is seen as a new one. Reverse
    // counts as well as forward.
    router->MoveForward(false);
    Advance(world);
    router->MoveBackward(true);
    Advance(world);
    EXPECT_TRUE(PanelShows());

    // Mounting again normally hands over the controls, but not with an empty tank. Nor is the tank
    // reported empty a second time.
    game->RequestUnequipBike();
    game->MountBike(bike);
    Advance(world);
    EXPECT_FALSE(bike->controlsEnabled || bike->engineSource->IsPlaying());
    EXPECT_EQ(emptied, 1);
}

TEST_F(Fuel, BuyingNeedsThePriceAndGivesTheControlsBack) {
    Store(0, 30);
    Launch(49);
    // An empty tank alone opens no panel while nobody rides the bike.
    EXPECT_FALSE(PanelShows());
    game->MountBike(bike);
    Advance(world);
    ui->buyButton->clicked.Raise();
    EXPECT_TRUE(ui->notEnoughText->GetNode().IsActiveInHierarchy());
    EXPECT_EQ(ui->notEnoughText->text, "Not enough money");
    EXPECT_EQ(tank->FuelLeftSeconds(), 0);

    // 49 + 60 makes 109, and 59 remain after the purchase, so a tank costs 50. That is why 49 was
    // one too few.
    CurrencyManager::Instance->AddMoney(60);
    ui->ShowEmptyPanel(tank);
    ui->buyButton->clicked.Raise();
    EXPECT_EQ(Prefs().GetInt("CM_MONEY"), 59);
    EXPECT_EQ(tank->FuelLeftSeconds(), 30);
    EXPECT_TRUE(bike->controlsEnabled && bike->engineSource->IsPlaying());
    EXPECT_FALSE(PanelShows());

    // Without a rider the purchase still succeeds, but it must not switch on the controls of a
    // parked bike.
    game->RequestUnequipBike();
    EXPECT_TRUE(tank->TryBuyFuel());
    EXPECT_FALSE(bike->controlsEnabled);
}

TEST_F(Fuel, StoredValuesAreHeldWithinTheTank) {
    const struct {
        float left, used, expected;
    } cases[] = {{NAN, INFINITY, 30}, {1e9f, 0, 30}, {-4, 10, 0}, {0, 30, 0}, {7, -3, 7}};
    for (const auto& c : cases) {
        Store(c.left, c.used);
        world.Build([&] { tank = &AddTank(AddBike(), 30); });
        EXPECT_EQ(tank->FuelLeftSeconds(), c.expected) << c.left;
        EXPECT_GE(tank->FuelUsedSeconds(), 0);
    }
}

}  // namespace
}  // namespace courier
