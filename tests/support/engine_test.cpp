/*
 * Drives a headless engine one frame at a time for the tests, and keeps what it logs and which
 * clips it starts. Pointer helpers pass an event to the input and then run a frame, so that the
 * engine sees each step before the next. Log lines are sorted by kind as they arrive, and errors
 * left at the end fail the test.
 */
#include "support/engine_test.h"

#include "engine/audio/audio.h"
#include "engine/platform/input.h"

// The log lists are declared before the subscription, and the engine after it. So the lists exist
// when the first entry arrives, and errors during the launch are recorded too.
EngineTest::EngineTest() : logSubscription(Log::Listen([this](const LogEntry& entry) { Record(entry); })) {
  Relaunch();
}

EngineTest::~EngineTest() {
  // Quits before the check, so that errors logged while shutting down count as well.
  engine.reset();
  EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Relaunch() {
  engine.reset();
  engine.emplace(host);
  // Set at each launch, which also replaces an observer that a test has put in. The recorded names
  // and log lines are kept across a relaunch.
  Audio::SetPlayObserver([this](const AudioSource& source) { soundsPlayed.push_back(source.Clip()->name); });
}

void EngineTest::Record(const LogEntry& entry) {
  // Any kind other than info and warning counts as an error.
  auto& lines = entry.kind == LogKind::Info ? infos : entry.kind == LogKind::Warning ? warnings : errors;
  lines.push_back(entry.trace.empty() ? std::string(entry.text) : fmt::format("{} | in {}", entry.text, entry.trace));
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) engine->RunFrame();
}

void EngineTest::RunSeconds(float realSeconds) {
  // Rounds to the nearest whole frame, so less than half a frame runs none.
  RunFrames(static_cast<int>(std::lround(realSeconds / host.frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxRealSeconds) {
  // The condition is tested before the first frame and once more after the last, so one that
  // already holds costs no frames.
  for (double waited = 0; !condition(); waited += host.frameSeconds) {
    if (waited >= maxRealSeconds) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::Press(Vec2 at) {
  Input::Current().OnPointerDown(Pointer::kMouse, at);
  RunFrames();
}

void EngineTest::DragTo(Vec2 to, float seconds) {
  const Vec2 from = Input::Position();
  // At least one frame, so that even a drag of zero seconds arrives. The last step has a fraction
  // of exactly 1 and ends on `to`; with 4 frames the pointer stops at 1/4, 1/2, 3/4 and 1 of the
  // way.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / host.frameSeconds)));
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Current().OnPointerMove(Pointer::kMouse,
                                   Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrames();
  }
}

void EngineTest::Release() {
  Input::Current().OnPointerUp(Pointer::kMouse, Input::Position());
  RunFrames();
}

void EngineTest::Tap(Vec2 at) {
  Press(at);
  Release();
}

void EngineTest::Swipe(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  DragTo(to, seconds);
  Release();
}
