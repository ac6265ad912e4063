/*
 * Fills a new World with its services, then registers both scenes and loads one. The order
 * matters: a playtest puts its own worker and network in place before the remote values ask the
 * world for a Worker. Storage comes before the remote values, and the game's real network and
 * sound device are added last. Fonts and catalogues are checked before any of this.
 */
#include "app/Assembly.h"

#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/ui/BitmapPainter.h"
#include "platform/Application.h"
#include "platform/DataValue.h"
#include "platform/Device.h"
#include "platform/FolderLock.h"
#include "platform/Preferences.h"
#include "platform/Window.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/services/SimulatedNetwork.h"
#include "platform/services/SystemNetwork.h"
#include "platform/services/WebRemoteValues.h"
#include "scenes/game/DishCatalogue.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/bikes/BikeCatalogue.h"
#include "scenes/startup/StartupScene.h"

namespace courier {
namespace {

void ProvideRealDevice(World& world, const Options& options) {
    world.Provide<Network>(std::make_shared<SystemNetwork>(options.probe));
    world.Use<Audio>().OpenDevice();
    world.Use<Application>().isDevelopmentBuild = BuiltForDevelopment();
    world.Use<Application>().browser = OpenInBrowser;
}

void ProvideSimulatedDevice(World& world, const Options& options) {
    // ProvideRemoteValues later takes the Worker out of the world, so this one has to be there by
    // then.
    world.Provide(std::make_shared<Worker>(world, Worker::Pace::Lockstep));
    world.Provide<Network>(std::make_shared<SimulatedNetwork>());
    world.Use<Device>().memoryMb = options.memoryMb;
    world.Use<Screen>().size = world.Use<Screen>().displayResolution = options.size;
}

void ProvideStorage(World& world, const std::filesystem::path& folder) {
    // Comes before the preferences, so that a folder already in use ends the start before the
    // database in it is opened.
    world.Provide(std::make_shared<FolderLock>(folder));
    world.Provide(std::make_shared<Preferences>(world, folder / "prefs.sqlite"));
    ProvideAnalyticsFile(world, folder);
}

void ProvideRemoteValues(World& world, const Options& options) {
    std::string url = options.remoteConfig.empty() ? DataFile("remote-config.json").string() : options.remoteConfig;
    // A plain path such as /tmp/values.json has no scheme and is turned into a file URL, as is the
    // default data file. An https address passes through unchanged.
    if (url.find("://") == url.npos) url = FileUrl(url);
    WebRemoteValues::Timing timing;
    if (options.program == Program::Playtest) timing.patience = std::chrono::seconds(1);
    world.Provide<RemoteValues>(std::make_shared<WebRemoteValues>(world.Use<Worker>(), url, timing));
}

/// Only the game scene needs these, but a fault should end the program at once and not after the splash.
void RequireCatalogues() {
    ReadBikeCatalogue(DataValue::Load(DataFile("bikes.json")));
    ReadDishCatalogue(DataValue::Load(DataFile("orders.json")));
}

}  // namespace

void Assemble(World& world, const Options& options) {
    RequireFonts();
    RequireCatalogues();
    if (options.program == Program::Playtest) ProvideSimulatedDevice(world, options);
    ProvideStorage(world, options.dataDir);
    ProvideRemoteValues(world, options);
    if (options.program == Program::Game) ProvideRealDevice(world, options);

    world.DefineScene(kStartupSceneName, BuildStartupScene);
    world.DefineScene(kGameSceneName, BuildGameScene);
    // A scene is loaded by name, so both definitions have to come first.
    world.LoadScene(options.skipStartup ? kGameSceneName : kStartupSceneName);
}

}  // namespace courier
