// The sanitizers' settings for the test programs, built in: the tests that
// gtest_discover_tests registers receive only one environment variable
// (LC_ALL), so LSAN_OPTIONS and UBSAN_OPTIONS could not reach them. Linked
// only into sanitized builds.

// Leaks inside system libraries the program does not own: D-Bus keeps its
// connection buffers until the process ends, fontconfig its caches. The
// same list as sanitizer/lsan.supp, which the fuzzers and scripts use.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
