/*
 * Runs the kit against a local TLS server and checks the events it posts, the user record it keeps
 * and the errors it logs. Launch simulates a start of the app and points the kit at the server
 * before the first frame runs. Requests are sent in the background, so AwaitEvents and AwaitErrors
 * keep running frames until enough has arrived. The server and the count of requests already seen
 * outlive a relaunch, which lets one test follow a user across launches.
 */
#include "services/hypercasual/cpi_test_kit.h"

#include <thread>

#include "services/ad_keys.h"
#include "services/service_test.h"
#include "support/tls_server.h"

namespace {

// The tests search the log for this text, so it must be one that could not turn up there by
// chance.
constexpr const char* kKey = "a-secret_0123456789abcdefghijklmnopqrst";

struct KeysWithoutAds : AdKeys {};
// Having an interstitial unit is what marks a build as one with ads, in which the kit posts
// nothing.
struct KeysWithAds : AdKeys {
  std::string_view InterstitialAdUnitId() const override { return "unit"; }
};

class CpiTestKitTest : public ServiceTest {
 protected:
  template <class Keys = KeysWithoutAds>
  void Launch(bool trustsServer = true) {
    Relaunch();
    AdKeys::RegisterDerivative<Keys>();
    if (trustsServer) Http::TrustOnly(server.Certificate());
    kit = BuildServiceLayer().cpiTestKit;
    // Set after the build but before any frame, which is early enough for the first events to use
    // both values.
    kit->EventServerUrl = server.Url("/send-event");
    kit->ApiKey = kKey;
  }

  /// Runs frames that take no game time while the network does its work.
  void Await(const std::function<bool()>& condition) {
    // With frames of zero length the wait adds no play time, however slow the network is.
    // Otherwise engagement events could appear at random.
    const float frameSeconds = std::exchange(host.frameSeconds, 0);
    // Gives up after 20,000 rounds of at least a millisecond each, without failing by itself; the
    // caller's expectation then sees too few results.
    for (int attempt = 0; attempt < 20'000 && !condition(); ++attempt) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host.frameSeconds = frameSeconds;
  }

  /// The names of the next events to arrive. Requests overtake each other.
  std::vector<std::string> AwaitEvents(size_t count) {
    Await([&] { return server.Requests().size() >= seen + count; });
    std::vector<std::string> names;
    // Takes everything that has arrived, even beyond count, so that an unexpected extra event
    // fails the caller's comparison.
    for (const auto requests = server.Requests(); seen < requests.size(); ++seen) {
      names.push_back(nlohmann::json::parse(requests[seen].body)["eventName"]);
    }
    return names;
  }

  std::vector<std::string> AwaitErrors(size_t count) {
    std::vector<std::string> all;
    Await([&] {
      // TakeErrors empties the log's list, so the errors of each round have to be collected here.
      std::ranges::move(TakeErrors(), std::back_inserter(all));
      return all.size() >= count;
    });
    return all;
  }

  static std::string StoredUserId() { return nlohmann::json::parse(Store::GetText(CpiTestKit::kSaveKey))["userId"]; }

  TlsServer server{Device::DataFolder()};
  Handle<CpiTestKit> kit;
  // Index of the first request not yet returned by AwaitEvents.
  size_t seen = 0;
};

TEST_F(CpiTestKitTest, PostsEachEventUnderOneUserAcrossLaunches) {
  Launch();
  kit->OnLevelStart();
  EXPECT_THAT(AwaitEvents(3), UnorderedElementsAre("first_open", "session_start", "level_start"));
  kit->OnLevelEnd(/*justLooped=*/true);
  EXPECT_THAT(AwaitEvents(2), UnorderedElementsAre("level_end", "level_loop"));

  // The same store is read again, so session_start comes without another first_open.
  Launch();
  kit->OnLevelEnd(/*justLooped=*/false);
  EXPECT_THAT(AwaitEvents(2), UnorderedElementsAre("session_start", "level_end"));
  // A long frame is counted as 0.05 seconds, so 130 seconds of play count as about 65, enough for
  // exactly two engagement events.
  host.frameSeconds = 0.1f;  // Counts as half that.
  RunSeconds(130);
  EXPECT_THAT(AwaitEvents(2), ElementsAre("engagement", "engagement"));

  // Covers the requests of both launches, and comparing them with the one stored id proves that
  // the user stayed the same. StartsWith also fixes the order of the JSON fields.
  for (const TlsServer::Request& request : server.Requests()) {
    EXPECT_THAT(request.head, AllOf(StartsWith("POST /send-event "), HasSubstr("Content-Type: application/json\r\n"),
                                    HasSubstr(fmt::format("x-api-key: {}\r\n", kKey))));
    EXPECT_THAT(
        request.body,
        StartsWith(fmt::format(R"({{"userId":"{}","applicationName":"Stone's Throw","eventName":)", StoredUserId())));
  }
  EXPECT_THAT(Infos(), Each(Not(HasSubstr(kKey))));
}

TEST_F(CpiTestKitTest, AnUntrustedCertificateIsRefused) {
  Launch(/*trustsServer=*/false);
  // One error each for first_open and session_start. The request must stop at the handshake, so
  // the server sees nothing and the key is not in the message.
  EXPECT_THAT(AwaitErrors(2), AllOf(SizeIs(2), Each(AllOf(HasSubstr("certificate"), Not(HasSubstr(kKey))))));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(CpiTestKitTest, ARejectedEventIsLogged) {
  server.status = 403;
  Launch();
  EXPECT_THAT(AwaitErrors(2), ElementsAre("Error: HTTP 403", "Error: HTTP 403"));
}

TEST_F(CpiTestKitTest, ABuildWithAdsOrWithoutAnEndpointOnlyKeepsTheRecord) {
  Launch<KeysWithAds>();
  kit->OnLevelStart();
  const std::string userId = StoredUserId();
  EXPECT_THAT(userId, SizeIs(36));
  // Nothing can be awaited when no event is expected, so the test posts a marker itself. If the
  // marker is the only request to arrive, the kit has sent none.
  Http::Post({.url = kit->EventServerUrl, .body = R"({"eventName":"marker"})"});
  EXPECT_THAT(AwaitEvents(1), ElementsAre("marker"));

  Launch();
  // Cleared before the first frame, so the events of the launch itself find no address either.
  kit->EventServerUrl.clear();
  RunFrames(5);
  kit->OnLevelEnd(/*justLooped=*/false);
  RunFrames(5);
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "a post without an address fails";
  Http::Post({.url = server.Url("/send-event"), .body = R"({"eventName":"second marker"})"});
  EXPECT_THAT(AwaitEvents(1), ElementsAre("second marker"));
  EXPECT_EQ(StoredUserId(), userId);
}

TEST_F(CpiTestKitTest, AnUnreadableRecordCountsAsAFirstOpen) {
  // The closing brace is missing, so the record cannot be parsed. It is replaced by a new one, at
  // the price of one logged error.
  Store::SetText(CpiTestKit::kSaveKey, R"({"userId":7)");
  Launch();
  EXPECT_THAT(AwaitEvents(2), UnorderedElementsAre("first_open", "session_start"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  // The ticks are stored as a string, not as a JSON number: a value of this size is beyond what a
  // double holds exactly.
  EXPECT_EQ(nlohmann::json::parse(Store::GetText(CpiTestKit::kSaveKey))["firstOpenTimeTicks"], "639158688000000000");
}

TEST_F(CpiTestKitTest, TheLauncherAddsAKitOnlyWhereThereIsNone) {
  Launch<KeysWithAds>();
  kit->Object().DestroyNow();
  Scene::Create("Launcher").Add<CpiTestKitLauncher>();
  Scene::Create("Launcher").Add<CpiTestKitLauncher>();
  RunFrames();
  // Loads an empty scene. The kit must survive the change, and there must be one of it although
  // two launchers ran.
  Scene::Load([] {});
  EXPECT_THAT(Scene::FindAll<CpiTestKit>(), SizeIs(1));
}

}  // namespace
