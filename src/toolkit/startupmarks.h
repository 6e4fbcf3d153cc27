#pragma once

// Start-up phase marks for the start-up benchmark: when KOVELTA_STARTUP_MARKS
// names a file, each call appends "phase nanoseconds" to it, the time on the
// steady clock the benchmark itself reads, so that it can tell how long each
// phase of a start took. Without the variable a call does nothing.
void markStartupPhase(const char* phase);
