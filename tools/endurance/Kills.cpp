/*
 * Checks that a game killed at any moment restarts with the progress of a whole frame. The parent
 * forks one game after another on the same folder and kills each with SIGKILL, while the game
 * notes its progress in shared memory that outlives it. The next launch compares what it loaded
 * with those notes before it overwrites them. A mismatch ends the child by a normal exit, which
 * the parent tells apart from its own kill.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "endurance/Trials.h"
#include "game/delivery/OrderPhoneManager.h"
#include "game/economy/BikeSelectionManager.h"
#include "game/economy/CurrencyManager.h"
#include "platform/Preferences.h"
#include "playtest/Bot.h"

namespace courier {
namespace {

/// Small enough to be written in one go, so a kill cannot tear it.
struct alignas(8) Progress {
    // The fields take 4, 2, 1 and 1 bytes and fill the eight exactly; another field would break
    // the single write. The bit mask has room for eight bikes.
    int32_t money = 0;
    int16_t level = 0;
    uint8_t ownedBikes = 0;  ///< A bit each.
    uint8_t equipped = 0;

    bool operator==(const Progress&) const = default;
};

/// In memory that the game shares with its killer.
struct Witness {
    std::atomic<Progress> committed;   ///< At the end of the last whole frame.
    // A kill can fall after the save but before committed is updated, so a restart may rightly
    // show either value.
    std::atomic<Progress> committing;  ///< In the frame that was being written.
    std::atomic<bool> inTown;
};

Progress CurrentProgress() {
    const auto& shop = *World::Current().FindComponent<BikeSelectionManager>(Inactive::Skip);
    Progress progress{CurrencyManager::Instance->Money(),
                      int16_t(Prefs().GetInt(OrderPhoneManager::PREF_ORDER_LEVEL_NO, 1))};
    for (int bike = 0; bike < std::ssize(shop.bikes); ++bike) {
        // Owning bikes 0 and 2 gives binary 101.
        progress.ownedBikes |= shop.IsUnlocked(bike) << bike;
        if (shop.IsEquipped(bike)) progress.equipped = uint8_t(bike);
    }
    return progress;
}

// Leaves the shop open; the bot closes it at the start of its next task.
void ShopAround(Playtest& playtest) {
    Bot::Play(playtest, Bot::Goal::Town);
    playtest.Press(Key::B);
    playtest.Wait(3.5f);
    const std::string row = fmt::format("shop_{}", playtest.GetWorld().GetRandom().Int(0, 2));
    if (playtest.FindControl(row)) playtest.Tap(row);
}

[[noreturn]] void PlayUntilKilled(const TempFolder& folder, uint64_t seed, Witness& witness) try {
    Playtest playtest({.dataDir = folder.Path(), .seed = seed});
    Bot::Play(playtest, Bot::Goal::Town);
    const Progress found = CurrentProgress(), saved = witness.committed;
    // An empty note means that no frame was committed yet, so there is nothing to compare. With
    // 100 $ committed and 150 $ committing, either passes but 120 $ fails.
    Require(saved == Progress{} || found == saved || found == witness.committing,
            "saved with {} $ at level {} and bikes {:b}, but restarted with {} $ at level {} and bikes {:b}",
            saved.money, saved.level, saved.ownedBikes, found.money, found.level, found.ownedBikes);

    // Added only after the check, since these handlers overwrite the notes it needs. Commit
    // promotes the value noted in Draw instead of reading the progress again.
    playtest.GetWorld().At(Phase::Draw).Add([&] { witness.committing = CurrentProgress(); });
    playtest.GetWorld().At(Phase::Commit).Add([&] { witness.committed = witness.committing.load(); });
    // Set last, because the parent may kill as soon as it sees this.
    witness.inTown = true;
    while (true) {
        Bot::Play(playtest, Bot::Goal::Delivered);
        ShopAround(playtest);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // Leaves without running the parent's inherited cleanup, which could remove the folder that
    // later launches need.
    _exit(1);
}

}  // namespace

void TryKills(int count, Random& random) {
    const TempFolder folder;
    // A shared mapping stays common to both processes after a fork; ordinary memory would be
    // copied.
    void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "no shared memory");
    Witness& witness = *new (shared) Witness{};

    // One launch more than there are kills to check, and that one is let into the town.
    for (int launch = 0; launch <= count; ++launch) {
        // Cleared before the fork, or the flag of the previous launch would end the wait at once.
        witness.inTown = false;
        // Drawn in the parent, because draws made in the child would not advance the parent's
        // generator and launches would repeat.
        const uint64_t seed = NewSeed(random);
        const pid_t game = fork();
        Require(game >= 0, "no new process");
        if (game == 0) PlayUntilKilled(folder, seed, witness);

        int status = 0;
        // About a fifth of the launches are killed without waiting for the town, but never the
        // last, which has to check the kill before it.
        const bool whileLaunching = launch < count && random.Chance(0.2f);
        while (!whileLaunching && !witness.inTown) {
            // Zero means that the child still runs; anything else means it ended by itself.
            Require(waitpid(game, &status, WNOHANG) == 0, "launch {} has failed", launch);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Microseconds let the kill fall anywhere within a frame, up to a second on.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 1'000'000)));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        // A child that had already exited with an error shows no SIGKILL here, so its failure is
        // not mistaken for the kill.
        Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "launch {} has failed", launch);
    }
    const Progress last = witness.committed;
    fmt::print("{} kills lost nothing; the player has {} $, bikes {:04b} and level {}\n", count, last.money,
               last.ownedBikes, last.level);
}

}  // namespace courier
