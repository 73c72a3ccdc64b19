/*
 * Checks that saved values survive relaunches, damaged files, a full disk, a read-only folder and
 * a killed process, and that the log and capped files keep their format. Values go through the
 * static functions of Store, while the tests tamper with the file beneath it. `engine.reset()`
 * comes before such tampering so that the engine no longer holds the file, and `Relaunch()` then
 * reads whatever was left there.
 */
#include "engine/platform/store.h"

#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>
#include <utility>

#include "engine/core/random.h"
#include "engine/platform/capped_file.h"
#include "engine/platform/save_file.h"
#include "support/engine_test.h"
#include "support/files.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

class StoreTest : public EngineTest {
 protected:
  const fs::path folder = host.setup.dataFolder;
  const fs::path save = folder / "save.db";
};

TEST_F(StoreTest, IntegersAndTextsStayDistinctOverARelaunch) {
  // The explicit length keeps what follows the null character: 24 bytes, the null, and 3 bytes of
  // UTF-8 make 28.
  const std::string awkward("'); DROP TABLE prefs; --\0岩", 28);
  Store::SetInt("number", -7);
  Store::SetText("digits", "42");
  Store::SetText(awkward, awkward);
  Store::SetInt("gone", 1);
  ASSERT_TRUE(Store::Save());
  // Deleted after the explicit save, so its absence below shows that a relaunch writes pending
  // changes too.
  Store::Delete("gone");
  Relaunch();

  EXPECT_EQ(Store::GetInt("number"), -7);
  // A value of the other type counts as missing: the number does not turn into text, nor the text
  // "42" into a number.
  EXPECT_EQ(Store::GetText("number", "fallback"), "fallback");
  EXPECT_EQ(Store::GetText("digits"), "42");
  EXPECT_EQ(Store::GetInt("digits", 5), 5);
  EXPECT_EQ(Store::GetText(awkward), awkward);
  EXPECT_FALSE(Store::Has("gone"));
}

TEST_F(StoreTest, ADamagedSaveIsMovedAsideAndNeverOverwritten) {
  Store::SetText("filler", std::string(20'000, 'x'));
  engine.reset();
  constexpr size_t kWriteVersionOffset = 18;
  const std::string good = ReadWholeFile(save);
  // Three kinds of damage: foreign content, a file cut in half, and a single changed byte in an
  // otherwise whole file.
  const std::vector<std::string> damages{"not a database at all", good.substr(0, good.size() / 2),
                                         std::string(good).replace(kWriteVersionOffset, 1, "\x7F")};
  for (size_t i = 0; i < damages.size(); ++i) {
    engine.reset();
    WriteWholeFile(save, damages[i]);
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
    EXPECT_FALSE(Store::Has("filler"));
    // Saving works again after the damaged file has been moved aside.
    Store::SetInt("fresh", 1);
    EXPECT_TRUE(Store::Save());
  }
  EXPECT_EQ(ReadWholeFile(folder / "save.db.damaged-1"), damages[0]);
  // The second damaged file gets its own number, so the first one is kept.
  EXPECT_EQ(ReadWholeFile(folder / "save.db.damaged-2"), damages[1]);
}

TEST_F(StoreTest, AFullDiskFailsTheSaveWholeAndALaterSaveCatchesUp) {
  Store::SetInt("level", 1);
  engine.reset();
  {
    const FullDisk fullDisk;
    Relaunch();
    EXPECT_EQ(Store::GetInt("level"), 1);
    Store::SetInt("level", 2);
    EXPECT_FALSE(Store::Save());
    Relaunch();
    // The failed save of 2 left the file as it was, with 1 still in it.
    EXPECT_EQ(Store::GetInt("level"), 1);
    Store::SetInt("level", 3);
    EXPECT_FALSE(Store::Save());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving failed"), HasSubstr("Saving failed")));
  // Nothing has been set since the failure, so this writes the 3 that was still pending.
  EXPECT_TRUE(Store::Save());
  Relaunch();
  EXPECT_EQ(Store::GetInt("level"), 3);
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesItsSaveAndTakesItOnceItCan) {
  Store::SetInt("level", 9);
  engine.reset();
  constexpr uid_t kNobody = 65534;  // Permissions do not bind root.
  fs::permissions(save, fs::perms(0444));
  fs::permissions(folder, fs::perms(0555));
  // Changes only the user for file access and returns the former one, which has to be put back
  // before the permissions can be restored.
  const int user = setfsuid(kNobody);

  const Store store(save);
  EXPECT_EQ(Store::GetInt("level"), 9);
  Store::SetInt("level", 10);
  EXPECT_FALSE(Store::Save());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving failed")));

  setfsuid(user);
  fs::permissions(folder, fs::perms(0700));
  fs::permissions(save, fs::perms(0600));
  EXPECT_TRUE(Store::Save());
}

TEST_F(StoreTest, ASecondCopyIsTurnedAway) { EXPECT_THROW(SaveFile second(save), LaunchError); }

/// Closes `signal` once it has saved for the first time.
[[noreturn]] void SaveInStepForever(const fs::path& file, int signal) {
  const Store store(file);
  for (int count = Store::GetInt("first") + 1;; ++count) {
    Store::SetInt("first", count);
    // Makes the save large and ties it to "first", so a half-written state would show as two
    // different counts. `std::stoi` skips the leading spaces.
    Store::SetText("last", std::string(9000, ' ') + std::to_string(count));
    Store::Save();
    // The first round closes the pipe and leaves -1 behind, so later rounds do not close a
    // descriptor that has been reused.
    close(std::exchange(signal, -1));
  }
}

TEST_F(StoreTest, AProcessKilledWhileSavingLeavesTheOldStateOrTheNew) {
  RandomStream random(1);
  for (int kills = 0, saved = 0; kills < 25; ++kills) {
    // The save must be let go before the fork, as a second holder of the file is turned away.
    engine.reset();
    std::array<int, 2> hasSaved{};
    ASSERT_EQ(pipe(hasSaved.data()), 0);
    const pid_t child = fork();
    if (child == 0) SaveInStepForever(save, hasSaved[1]);
    // While the parent held a write end too, the read below would never see the end of the pipe.
    close(hasSaved[1]);
    char nothing = 0;
    // Returns 0 once the child has closed its end, which is after its first save.
    EXPECT_EQ(read(hasSaved[0], &nothing, 1), 0);
    close(hasSaved[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
    kill(child, SIGKILL);
    // Waits until the child is really gone, so that the relaunch finds the file free.
    waitpid(child, nullptr, 0);

    Relaunch();
    // The child saved at least once before it was killed, so the count must have grown.
    ASSERT_GT(Store::GetInt("first"), saved);
    saved = Store::GetInt("first");
    ASSERT_EQ(std::stoi(Store::GetText("last", "0")), saved);
  }
}

TEST_F(StoreTest, TheLogHoldsOneMarkedEntryALineAlsoFromOtherThreads) {
  Log::Warning("two\nlines");
  std::thread([] { Log::Info("from {}", "afar"); }).join();
  EXPECT_THAT(Infos(), testing::IsEmpty());
  // The other thread's message shows up in `Infos()` only after a frame has run.
  RunFrames();
  EXPECT_THAT(Infos(), Contains("from afar"));
  EXPECT_EQ(ReadWholeFile(folder / "game.log"), "[warning] two lines\n[info] from afar\n");
}

TEST_F(StoreTest, ACappedFileKeepsItsNewestLines) {
  // Each line takes 4 bytes with its newline, so two fill the 8. "six" moves "one" and "two" to
  // lines.1, and "end" replaces those with "six" and "ten".
  CappedFile file(folder / "lines", 8);
  for (const char* line : {"one", "two", "six", "ten", "end"}) EXPECT_TRUE(file.AppendLine(line));
  EXPECT_EQ(ReadWholeFile(folder / "lines.1"), "six\nten\n");
  EXPECT_EQ(ReadWholeFile(folder / "lines"), "end\n");
}

}  // namespace
