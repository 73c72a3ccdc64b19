// On opening any device, the sound library tries the desktop's sound server, whose client library is not built for the
// race detector, which therefore cannot follow its locks.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the race detector looks for this name.
extern "C" const char* __tsan_default_suppressions() { return "race:libpulse\n"; }
