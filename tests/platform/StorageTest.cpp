/*
 * Checks what survives on disk and what is refused: saved preferences through kills, damage, a
 * full disk and a read-only folder, then the folder lock, the faults reported for data files and
 * the links that may be opened. The preferences tests write through Prefs in one world and read
 * back either through a new world on the same file or by querying the database directly. Several
 * of them change limits or rights of the whole process and restore them before they end.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/Application.h"
#include "platform/DataValue.h"
#include "platform/FolderLock.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"
#include "playtest/Sql.h"
#include "support/LogCapture.h"

namespace courier {
namespace {

class PreferencesTest : public testing::Test {
protected:
    /// Drops the World without a word, as a killed game would, and starts again.
    void Relaunch() {
        // Replacing the world destroys the old one without Quit, so whatever was not yet on disk
        // is lost.
        world.emplace();
        world->Provide(std::make_shared<Preferences>(*world, file));
    }

    void SaveMoney(int money) {
        Prefs().SetInt("money", money);
        Prefs().Save();
        // Save only asks for the writing, which is done at the end of the frame. This step ends
        // the frame without any time passing.
        world->Step(0);
    }

    LogCapture log;
    TempFolder folder;
    std::string file = folder / "prefs.sqlite";
    std::optional<World> world;
};

TEST_F(PreferencesTest, AFramesSavesReachTheDiskTogetherAtItsEnd) {
    Relaunch();
    // The quote and the semicolon would break an SQL statement put together from text. The value
    // must come back unchanged.
    Prefs().SetString("name", "it's; DROP TABLE prefs");
    Prefs().SetFloat("fuel", 30);
    Prefs().SetInt("gone", 1);
    SaveMoney(100);

    // The game dies before the frame ends. Both the change made before Save and the one made after
    // it are lost, and the file keeps the state of the last full frame.
    Prefs().SetInt("money", 0);
    Prefs().Save();
    Prefs().SetInt("bike", 1);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("money"), 100);
    EXPECT_FALSE(Prefs().HasKey("bike"));
    EXPECT_EQ(Prefs().GetString("name"), "it's; DROP TABLE prefs");
    EXPECT_EQ(Prefs().GetFloat("fuel"), 30);

    // No Save follows the deletion, so the end of the frame leaves the row on disk. Quit is what
    // writes it.
    Prefs().DeleteKey("gone");
    world->Step(0);
    EXPECT_EQ(Sql(file, "SELECT value FROM prefs WHERE key = 'gone'"), "1");
    world->Quit();
    EXPECT_EQ(Sql(file, "SELECT value FROM prefs WHERE key = 'gone'"), "");
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeReadsAsMissing) {
    // Builds the table before the launch, with values that Prefs would not store as an int. The
    // text '7' and the real 7.5 are not converted. The huge number is an integer, so reading it as
    // an int gives the nearest possible value, while reading it as a float gives the fallback.
    Sql(file,
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES"
        "('text', '7'), ('real', 7.5), ('blob', x'00'), ('null', NULL), ('huge', 99999999999)");
    Relaunch();
    for (const char* key : {"text", "real", "blob", "null"}) EXPECT_EQ(Prefs().GetInt(key, -1), -1) << key;
    EXPECT_EQ(Prefs().GetFloat("huge", -1), -1);
    EXPECT_EQ(Prefs().GetInt("huge"), INT_MAX);
}

TEST_F(PreferencesTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    for (const char* rubbish : {"the first heap of rubbish", "the second heap of rubbish"}) {
        // Closes the database before its file is overwritten.
        world.reset();
        std::ofstream(file) << rubbish;
        Relaunch();
        EXPECT_FALSE(Prefs().HasKey("money"));
        SaveMoney(5);
    }
    EXPECT_EQ(log.Count("is damaged"), 2);
    // The two texts are 25 and 26 characters long, so the sizes tell which file is which. The
    // second damaged file gets a number and leaves the first in place.
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), 25u);
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged-2"), 26u);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("money"), 5);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheNextSaveTriesAgain) {
    Relaunch();
    SaveMoney(1);
    // The first value must be on disk and the file closed before the disk fills up.
    world.reset();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A file size limit of 0 makes writes to files fail, much like a full disk. Only the soft
    // limit is lowered, so the process may raise it again.
    const rlimit full{0, usual.rlim_max};
    // Going over the limit raises this signal, which would end the process by default. With the
    // signal ignored, the write returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Relaunch();
    // Kept in a variable and checked later, once files can be written again.
    const int moneyAtLaunch = Prefs().GetInt("money");
    Prefs().SetInt("bike", 1);
    SaveMoney(2);
    SaveMoney(3);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(moneyAtLaunch, 1);
    // Two saves failed, but only the first is reported.
    EXPECT_EQ(log.Count("cannot be saved"), 1);
    EXPECT_EQ(Sql(file, "SELECT value FROM prefs WHERE key = 'money'"), "1");
    SaveMoney(4);
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("money"), 4);
    // The bike was set while the disk was full. It was kept in memory and written along with the
    // next save that worked.
    EXPECT_EQ(Prefs().GetInt("bike"), 1);
}

TEST_F(PreferencesTest, ProgressInAReadOnlyFolderIsStillRead) {
    Relaunch();
    SaveMoney(1);
    world.reset();

    constexpr uid_t kNobody = 65534;  // No folder is read-only to root.
    const uid_t user = geteuid();
    chmod(folder.Path().c_str(), 0555);
    chmod(file.c_str(), 0444);
    // Permissions do not hold root back, so a test run as root gives up its rights for a while.
    if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "root cannot become another user here";
    // Tests with the effective user, which was just changed. The plain access call would use the
    // real one.
    if (eaccess(file.c_str(), R_OK) != 0) {
        EXPECT_EQ(seteuid(user), 0);
        GTEST_SKIP() << "the temporary folder is closed to other users";
    }
    Relaunch();
    EXPECT_EQ(Prefs().GetInt("money"), 1);
    SaveMoney(2);
    // The first user has to come back before the rights are restored, because only the owner or
    // root may change them.
    EXPECT_EQ(seteuid(user), 0);
    chmod(folder.Path().c_str(), 0700);
    chmod(file.c_str(), 0600);

    EXPECT_EQ(log.Count("cannot be saved"), 1);
    SaveMoney(3);
    EXPECT_EQ(Sql(file, "SELECT value FROM prefs WHERE key = 'money'"), "3");
}

TEST(FolderLockTest, RefusesASecondGameUntilTheFirstHasGone) {
    const TempFolder folder;
    std::optional<FolderLock> first(folder / "new");
    // The lock holds even against a second attempt from the same process.
    EXPECT_THROW(FolderLock(folder / "new"), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(FolderLock(folder / "new"));
}

TEST(DataValueTest, FaultsNameTheFileThePlaceAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"bikes\": [}", "bikes.json: parse error at line 2"},
        {"[]", "bikes.json: top level: expected an object"},
        {R"({"bikes": [{}]})", "bikes.json: bikes[0]: \"price\" is missing"},
        {R"({"bikes": [{"price": 1e30}]})", "bikes.json: bikes[0].price: expected a whole number from 0 to 9"},
    };
    // One expression reaches all four faults at different stages: broken text fails in Parse, the
    // array at "bikes", the empty object at "price" and 1e30 in AsInt. Only the start of each
    // message is compared, so the rest may vary.
    for (const auto& [text, message] : cases) {
        const char* json = text;
        EXPECT_THAT([&] { DataValue::Parse(json, "bikes.json")["bikes"].Items()[0]["price"].AsInt(0, 9); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

TEST(ApplicationTest, OpensOnlyWebAndFileLinks) {
    const LogCapture log;
    std::vector<std::string> opened;
    const Application application{.browser = [&](const std::string& url) { opened.push_back(url); }};
    // The refused ones include an empty text, a word that looks like a command line option, and
    // schemes that run a script or start another program.
    for (const char* url : {"", "https://a.example", "--help", "javascript:x", "file:///a", "ssh://a"}) {
        application.OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example", "file:///a"));
}

}  // namespace
}  // namespace courier
