// On opening any device, the sound library tries the desktop's sound server, whose client library is not built for the
// race detector, which therefore cannot follow its locks.
extern "C" const char* __tsan_default_suppressions() { return "race:libpulse\n"; }
