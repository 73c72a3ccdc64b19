/*
 * Checks that work handed to other threads gets done and that its failures come back to the main
 * thread. Jobs and file operations run in the background, while logged errors and file callbacks
 * are looked for only after frames have run. The tests therefore queue the work, let it finish,
 * run frames and then compare. Files go into the data folder of the headless host.
 */
#include <sys/stat.h>

#include <atomic>
#include <future>

#include "services/utility/file_writer.h"
#include "services/utility/simple_thread_pool.h"
#include "support/engine_test.h"
#include "support/files.h"

using Tavix::FileWriter;
using Tavix::SaveDataPathUtil;
using Tavix::SimpleThreadPool;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using ThreadPoolTest = EngineTest;
using FileWriterTest = EngineTest;

TEST_F(ThreadPoolTest, EveryJobRunsAndAFailedOneIsLoggedOnTheMainThread) {
  std::atomic<int> done = 0;
  SimpleThreadPool pool(3);
  pool.AddJob([] { throw std::runtime_error("tripped"); });
  pool.AddJob([] { throw 7; });
  // Three workers share the counter, so it has to be atomic. All 100 jobs must run although two
  // before them threw.
  for (int job = 0; job < 100; ++job) pool.AddJob([&done] { ++done; });
  pool.Wait();
  EXPECT_EQ(done, 100);
  EXPECT_EQ(pool.CountWaiting(), 0);

  // `Wait` has returned, yet nothing is logged before a frame runs on the main thread. The order
  // of the two errors is open, because different workers may have caught them.
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  RunFrames();
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("tripped"), HasSubstr("unknown type")));
}

TEST_F(ThreadPoolTest, RefusedJobsLeaveThePoolWorkingAndDisposingRunsTheRest) {
  std::promise<void> gate;
  bool hasRun = false;
  SimpleThreadPool pool(1, 1);
  EXPECT_THROW(pool.AddJob(nullptr), std::invalid_argument);
  // Keeps the only worker busy until the gate opens, so the state below does not depend on timing.
  pool.AddJob([&gate] { gate.get_future().wait(); });
  pool.AddJob([&hasRun] { hasRun = true; });
  EXPECT_THROW(pool.AddJob([] {}), std::length_error);
  // The blocked job counts as well: one worker and a limit of 1 hold two jobs, and the third is
  // refused without disturbing them.
  EXPECT_EQ(pool.CountWaiting(), 2);

  // Must come before `Dispose`, which runs the remaining jobs and would otherwise wait for the
  // blocked one forever.
  gate.set_value();
  pool.Dispose();
  EXPECT_TRUE(hasRun);
  EXPECT_EQ(pool.CountWaiting(), 0);
  EXPECT_THROW(pool.AddJob([] {}), std::logic_error);
}

TEST_F(FileWriterTest, WritesLandInOrderAndAFailureDoesNotHoldUpTheQueue) {
  const std::filesystem::path path = SaveDataPathUtil::MakeFullPath("note.txt");
  std::vector<bool> failures;
  const auto record = [&failures](std::error_code failure) { failures.push_back(static_cast<bool>(failure)); };
  {
    // The writer is destroyed at the end of this block, perhaps with writes still queued. They
    // must reach the disk all the same, and their callbacks must arrive in the frames after it.
    FileWriter writer;
    writer.SaveAsync(path, "the first and longer text", record);
    writer.SaveAsync(SaveDataPathUtil::MakeFullPath("missing/note.txt"), "lost", record);
    writer.SaveAsync(path, "overtaken", [](std::error_code) { throw std::runtime_error("tripped"); });
    // Much shorter than the first text, so a write that did not truncate the file would leave the
    // old ending behind.
    writer.SaveAsync(path, "岩", record);
  }
  RunFrames(4);
  // Three results for four writes, because the third callback throws instead of recording. Its
  // exception is the only error logged: the failed write is reported to its callback alone.
  EXPECT_THAT(failures, ElementsAre(false, true, false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
  EXPECT_EQ(ReadWholeFile(host.setup.dataFolder / "note.txt"), "岩");
}

TEST_F(FileWriterTest, AFileThatComesInPiecesIsReadToItsEndAndAMissingOneIsAFailure) {
  std::vector<std::pair<size_t, std::error_code>> results;
  const auto record = [&results](const FileWriter::Bytes& bytes, std::error_code failure) {
    results.emplace_back(bytes.size(), failure);
  };
  const std::filesystem::path pipe = SaveDataPathUtil::MakeFullPath("pipe");
  // A pipe delivers its contents in portions, so 300,000 bytes take several reads and its size is
  // not known beforehand.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  FileWriter::LoadBinaryAsync(pipe, record);
  FileWriter::LoadBinaryAsync(SaveDataPathUtil::MakeFullPath("missing"), record);
  // Opening a pipe for writing blocks until somebody reads from it, so the load must have been
  // requested first and must run on another thread.
  WriteWholeFile(pipe, std::string(300'000, 'x'));
  RunFrames();
  EXPECT_THAT(results, ElementsAre(testing::Pair(300'000, std::error_code()),
                                   testing::Pair(0, std::make_error_code(std::errc::no_such_file_or_directory))));
}

}  // namespace
