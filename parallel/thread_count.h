#pragma once

// How many threads a job of this library may use. The setting is one word per
// library (each library links its own copy of this code); any thread may read
// or change it at any time, and a job reads it once, when it starts.

namespace parallel {

// More threads than this is taken for a mistake rather than a wish.
constexpr int kMaxThreads = 256;

// The environment variable read, once, for hosts that cannot call a setter.
constexpr const char* kThreadsVariable = "ISOLITH_THREADS";

// The count set by SetJobThreads, or when none is set (0), the environment
// variable when it holds a valid count, or else the machine's hardware
// threads; always 1 to kMaxThreads.
int JobThreads();

// 0 returns to the default, 1 makes every job serial, up to kMaxThreads sets
// that many. Returns 0, or -1 for a count below 0 or above kMaxThreads, which
// leaves the setting as it was.
int SetJobThreads(int count);

// The count a text names: a decimal integer from 1 to kMaxThreads, digits
// only. 0 for anything else (no text, empty, signs, spaces, too large).
int ThreadCountFromText(const char* text);

}  // namespace parallel
