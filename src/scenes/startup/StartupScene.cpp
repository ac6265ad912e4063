/*
 * Puts together the startup scene: first the long-lived services, then the street and the title
 * screen. The links and the town plan are each read once and handed to the steps that need them.
 * Values from the data files are set on the components as they are added, one node or more to each
 * service. The remote keys are listed in one table, which gives the type used to read each shipped
 * value.
 */
#include "scenes/startup/StartupScene.h"

#include "engine/core/World.h"
#include "game/economy/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/ConnectionDetector.h"
#include "game/services/DevicePerformanceOptimizer.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/RuntimeStatsOverlay.h"
#include "game/services/SolarEngineManager.h"
#include "platform/DataValue.h"
#include "platform/Installation.h"
#include "scenes/sound/Sounds.h"
#include "scenes/startup/AdLayer.h"
#include "scenes/startup/AdPlacements.h"
#include "scenes/startup/ProbeSettings.h"
#include "scenes/startup/TitleScreen.h"
#include "scenes/startup/TitleStreet.h"
#include "scenes/town/TownPlan.h"

namespace courier {
namespace {

using Quorvantel::Firebase::FirebaseManager;
using Quorvantel::Networking::ConnectionDetector;
using ValueType = FirebaseManager::DefaultValue::ValueType;

/// Every remote key that the game reads.
constexpr std::pair<const char*, ValueType> kRemoteKeys[] = {
    {"InterstitialTimeControl", ValueType::Bool},
    {"Interstitial_timer", ValueType::Long},
    {"level_one_ad", ValueType::Bool},
    {"rateus_start_level", ValueType::Long},
    {"SplashAppOpen", ValueType::Bool},
    {"SplashInterstitial", ValueType::Bool},
    {"SplashAdSessionExclude", ValueType::String},
    {"AppOpenAd", ValueType::Bool},
    {"AppOpenAdSessionExclude", ValueType::String},
    {"InterstitialAdBufferSize", ValueType::Long},
    {"RewardedAdBufferSize", ValueType::Long},
    {"AppOpenAdBufferSize", ValueType::Long},
    {"BannerAdBufferSize", ValueType::Long},
    {"AdmobRefreshRate", ValueType::Long},
    {"ApplovinRefreshRate", ValueType::Long},
    {"DTExchangeRefreshRate", ValueType::Long},
    {"InmobiRefreshRate", ValueType::Long},
};

// Defaults are held as text beside their type, whatever that type is. Numbers pass through an
// integer, so a Long should be a whole number in the file.
std::string TextOf(const DataValue& value, ValueType type) {
    if (type == ValueType::Bool) return BoolText(value.AsBool());
    return type == ValueType::Long ? std::to_string(value.AsInt()) : value.AsString();
}

/// The shipped values are the defaults too, so a game that cannot fetch any is just as considerate.
void AddRemoteValues(World& world) {
    auto& manager = world.CreateNode("Remote values").Add<FirebaseManager>();
    // Each key of the table is looked up here by name, so a new key needs an entry in both the
    // table and this file.
    const DataValue shipped = DataValue::Load(DataFile("remote-config.json"));
    for (const auto& [key, type] : kRemoteKeys)
        manager._defaultValues.push_back({key, TextOf(shipped[key], type), type});
}

void AddAnalytics(World& world, const Links& links) {
    Node& node = world.CreateNode("Services");
    // The page comes from links.json, the same one that the title screen is given.
    node.Add<AdsManager>().PrivacyPolicy = links.privacyPage;
    node.Add<GameAnalyticsManager>();
    // Two classes share this name and differ only in their namespace, so both are written out in
    // full. They are separate components.
    node.Add<Quorvantel::MMP::SolarEngineManager>();
    node.Add<Brindlecove::MMP::SolarEngineManager>();
}

void AddSound(World& world) {
    // The manager takes lists of clips; here each list holds just one.
    const Sounds& sounds = world.Use<Sounds>();
    auto& manager = world.CreateNode("Sound").Add<SoundManager>();
    manager.bgmClips = {sounds.music};
    manager.ambienceClips = {sounds.ambience};
}

}  // namespace

void BuildStartupScene(World& world) {
    // Both are read before any node is made. The links go to the analytics and the title screen,
    // the plan to the ad campaigns and the street.
    const Links links = LoadLinks();
    const TownPlan town = LoadTownPlan(DataFile("town.json"));
    AddRemoteValues(world);
    // The detector gets its addresses and delay straight after it is added, within the same step.
    LoadProbeSettings(world.CreateNode("Connection").Add<ConnectionDetector>());
    // Once this returns the World has an ad provider, so one is there when the title screen is
    // built.
    BuildAdLayer(world, town);
    AddAnalytics(world, links);
    AddSound(world);
    world.CreateNode("Device tuning").Add<DevicePerformanceOptimizer>();
    // Added but hidden to begin with.
    world.CreateNode("Statistics").Add<RuntimeStatsOverlay>().showOverlay = false;
    BuildTitleStreet(world, town);
    BuildTitleScreen(world, links);
}

}  // namespace courier
