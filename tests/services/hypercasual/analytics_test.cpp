/*
 * Drives the service through launches and levels and checks which analytics events reach the SDK,
 * in what order and with which parameters. The fixture swaps in scripted analytics and attribution
 * before the service is built; a test then starts the service, plays the part of the SDK by
 * calling its stored callbacks, and reads the recorded events back. The remaining tests check the
 * cutting of text parameters by itself, and the journal file that the local services write when
 * nothing is scripted.
 */
#include "services/hypercasual/analytics.h"

#include <thread>

#include "services/build_settings.h"
#include "services/hypercasual/analytics_wrapper.h"
#include "services/sdk/local_journal.h"
#include "services/service_test.h"
#include "support/files.h"

namespace {

class AnalyticsTest : public ServiceTest {
 protected:
  // Both initializers run before the test body, so the scripted objects are in their slots by the
  // time Start builds the service.
  ScriptedAnalytics& sdk = ScriptAnalytics();
  ScriptedAttribution& attribution = ScriptAttribution();
};

TEST_F(AnalyticsTest, EventsWaitForBothServicesAndThenGoOutInOrder) {
  ScriptedAds& ads = ScriptAds();
  // Neither service is ready at first. The ads become ready after five frames, the analytics only
  // when the test calls sdk.answer, so the events have to be held through both stages.
  ads.isInitialized = sdk.answersAtOnce = false;
  Start();
  service->OnLevelStart({}, true, true, true);
  RunFrames(5);
  ads.isInitialized = true;
  RunFrames(5);
  service->OnLevelFail(true);
  // Adds nothing to the expected list: of the two calls, just the one with true leads to a
  // qv_level_fail.
  service->OnLevelFail(false);
  EXPECT_THAT(sdk.events, IsEmpty());

  // The answer arrives on another thread, as an SDK may deliver it. Joining first means that the
  // callback has returned before the next frame and before the events are read.
  std::thread([this] { sdk.answer({true, "Available"}); }).join();
  RunFrames();
  EXPECT_THAT(sdk.EventNames(), ElementsAre("qv_first_open", "level_start", "qv_level_fail"));
  EXPECT_EQ(std::get<int64_t>(sdk.events[0].parameters["install_time"]) % 1'000'000, 0);

  // A property set after the queue has gone out is dropped, so the two test groups remain the
  // whole map.
  service->Analytics().SetUserProperty({{{"late", "ignored"}}});
  EXPECT_THAT(sdk.properties,
              ElementsAre(Pair("test_group_0", "LevelTable_20"), Pair("test_group_1", StartsWith("AdInterval_"))));
}

TEST_F(AnalyticsTest, AFailedCheckDropsEverything) {
  sdk.answersAtOnce = false;
  Start();
  sdk.answer({false, "UpdateRequired"});
  service->OnLevelFail(true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UpdateRequired")));
  EXPECT_THAT(sdk.events, IsEmpty());
  EXPECT_THAT(sdk.properties, IsEmpty());
}

TEST_F(AnalyticsTest, AFailureInTheAnswerToTheCheckEndsTheWait) {
  sdk.answersAtOnce = false;
  const AnalyticsWrapper wrapper(/*isDummy=*/false);
  ASSERT_TRUE(wrapper.Initializing());
  // The listener throws from inside the callback that handles the answer. The wrapper has to catch
  // that and still leave its waiting state, or whoever polls Initializing would wait forever. The
  // error it then logs has another beginning, so the listener lets it pass.
  const Subscription failingLog = Log::Listen([](const LogEntry& entry) {
    if (entry.text.starts_with("Analytics checked")) throw std::runtime_error("the log is full");
  });
  EXPECT_NO_THROW(sdk.answer({true, "Available"}));
  EXPECT_FALSE(wrapper.Initializing());
  EXPECT_FALSE(wrapper.Ready());
  EXPECT_THAT(TakeErrors(), ElementsAre("the log is full"));
}

TEST_F(AnalyticsTest, InChinaTheServiceIsNeverStarted) {
  ScriptAds().country = "cn";
  Start();
  service->OnLevelFail(true);
  // CheckDependencies would have stored its callback here, so an empty function shows that the SDK
  // was not even asked.
  EXPECT_FALSE(sdk.answer);
  EXPECT_THAT(sdk.events, IsEmpty());
}

TEST_F(AnalyticsTest, LevelEventsCarryTheLevelsTimes) {
  Start();
  RunSeconds(1);
  service->OnLevelStart("Cove", true, true, true);
  EXPECT_EQ(sdk.events.back().Text("level_name"), "Cove");
  service->OnLevelFail(true);
  // No frame has run since the level started, so there is nothing to average and the result must
  // be 0, not a division by zero.
  EXPECT_EQ(sdk.events.back().Number("avg_frame_time"), 0);

  // Slows game time to a tenth. The expected level time is still 2, not 0.2, so these times are
  // measured unscaled; the total of 3 adds the second played before the level.
  Time::SetScale(0.1f);
  RunSeconds(2);
  service->OnLevelEnd({}, true);
  const ScriptedAnalytics::Event& end = sdk.events.back();
  EXPECT_EQ(end.name, "level_end");
  EXPECT_THAT(end.parameters,
              UnorderedElementsAre(Pair("level_time", VariantWith<double>(DoubleNear(2, 1e-3))),
                                   Pair("avg_frame_time", VariantWith<double>(DoubleNear(1. / 60, 1e-5))),
                                   Pair("total_play_time", VariantWith<double>(DoubleNear(3, 1e-3))),
                                   Pair("success", VariantWith<int64_t>(1))));
}

TEST_F(AnalyticsTest, AnExceptionIsReportedWithItsTraceAndAPlainErrorIsNot) {
  Start();
  sdk.events.clear();
  Log::Error("plain");
  EXPECT_EQ(service->LastError(), "plain");

  // Blank lines in the trace are skipped and do not use up a number. Eight parts are sent, and the
  // last takes all that is left, so trace8 is "8\n9"; with the message that makes nine parameters.
  Log::Exception(std::runtime_error("boom"), "\n1\n\n2\n3\n4\n5\n6\n7\n8\n9");
  ASSERT_THAT(sdk.EventNames(), ElementsAre("qv_exception"));
  EXPECT_THAT(sdk.events[0].parameters, SizeIs(9));
  EXPECT_EQ(sdk.events[0].Text("message"), "boom");
  EXPECT_EQ(sdk.events[0].Text("trace2"), "2");
  EXPECT_EQ(sdk.events[0].Text("trace8"), "8\n9");
  EXPECT_THAT(TakeErrors(), Contains(StartsWith("boom\n\ttrace1: 1\n\ttrace2: 2")));
}

// The scripted SDK records an event before it throws, so the failed qv_level_fail is in the list
// once. Had it been queued again, the three frames afterwards would have sent it a second time.
TEST_F(AnalyticsTest, AFailureWhileSendingQueuesNothing) {
  Start();
  sdk.events.clear();
  sdk.throws = true;
  service->OnLevelFail(true);
  sdk.throws = false;
  RunFrames(3);
  service->OnPastLevelEnd(true);
  EXPECT_THAT(sdk.EventNames(), ElementsAre("qv_level_fail", "qv_past_level_end"));
  EXPECT_THAT(TakeErrors(), Contains("analytics are down"));
}

TEST_F(AnalyticsTest, OnlyTheFirstAttributionOfALaunchIsReported) {
  Start();
  EXPECT_EQ(attribution.config.appToken, BuildSettings::kAttributionAppToken);
  RunFrames(3);
  // The SDK may report a changed attribution repeatedly during a launch. Fields left out here are
  // still sent, the cost amount as 0.
  for (const char* network : {"first", "second"}) {
    attribution.config.onAttributionChanged({.Network = network});
    RunFrames(3);
  }
  ASSERT_THAT(sdk.EventNames(), ElementsAre("qv_first_open", "qv_attribution"));
  EXPECT_THAT(sdk.events[1].parameters, SizeIs(12));
  EXPECT_EQ(sdk.events[1].Text("attr_network"), "first");
  EXPECT_EQ(sdk.events[1].Number("attr_cost_amount"), 0);
}

TEST(AnalyticsParamTest, TextIsCutAt99Utf16UnitsBetweenCharacters) {
  const auto a = [](size_t count) { return std::string(count, 'a'); };
  // In UTF-16 "海" is one unit and "🌊" is two. 98 letters and "🌊" make 100 units, and a cut at 99
  // would split the pair, so the whole character goes and 98 letters stay.
  const std::pair<std::string, std::string> cases[] = {
      {a(120), a(99)}, {a(98) + "海海", a(98) + "海"}, {a(97) + "🌊!", a(97) + "🌊"}, {a(98) + "🌊", a(98)}};
  for (const auto& [text, kept] : cases) EXPECT_EQ(Analytics::Param("name", text).StringValue, kept);
}

using LocalJournalTest = ServiceTest;

TEST_F(LocalJournalTest, WritesOneLineOfJsonForEachThingThatItIsTold) {
  Start();
  RunFrames();
  service->RequestInAppReviewForDebug();
  // Holds a byte that is not valid UTF-8 and a line break. Both must be replaced or escaped in the
  // journal, or the line-by-line parsing below would throw.
  service->Analytics().AddErrorEvent("not UTF-8: \xff\n");

  std::istringstream file(ReadWholeFile(Device::DataFolder() / LocalJournal::kFileName));
  std::vector<std::string> names;
  for (std::string text; std::getline(file, text);) {
    const auto line = nlohmann::json::parse(text);
    // Falls back to the kind for entries without a name. The fallback is evaluated for every line,
    // so each one must have a kind.
    names.push_back(line.value("name", line["kind"]));
    if (names.back() == "qv_attribution") {
      EXPECT_EQ(line["parameters"]["attr_network"], "Organic");
    }
  }
  EXPECT_THAT(names, ElementsAre("test_group_0", "test_group_1", "qv_first_open", "qv_attribution", "review_request",
                                 "qv_error"));
}

}  // namespace
