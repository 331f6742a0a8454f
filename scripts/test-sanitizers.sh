#!/bin/sh
# Builds the whole test suite with the address and undefined-behaviour
# sanitizers (float-to-integer conversions out of range included, which
# -fsanitize=undefined leaves out), and runs it; then the tests of threaded
# code (the job runner, the PNG writer, the gridder and the contour levels
# traced in parallel) and the tests of calls from several threads (label
# "threads", five times over) under the thread sanitizer.
# Any sanitizer report fails the run. Expects scripts/setup-debian.sh to have run.
# JOBS sets the number of parallel build jobs and tests (all cores unless set).
set -eu
cd "$(dirname "$0")/.."
TEST_JOBS="${JOBS:-$(nproc)}"

BUILD_DIR=build-asan ./scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DISOLITH_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow"
# Tests run by Python (label "python") are left out: an uninstrumented
# interpreter cannot load instrumented libraries. So are the install and
# package tests (label "install"): their consumer programs are built without
# the sanitizers, and packaging an instrumented build shows nothing the plain
# run does not. The leak checker keeps its list of used suppressions to itself,
# since programs' messages are compared whole. Tests ask for absurd sizes on
# purpose and expect a null result, not an abort.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$TEST_JOBS" -LE "python|install"

BUILD_DIR=build-tsan ./scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DISOLITH_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_C_FLAGS="-fsanitize=thread" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/tests/tsan.supp" ctest --test-dir build-tsan --output-on-failure -j "$TEST_JOBS" -L "^(parallel|picture|sparsegrid)$"
# The contour levels traced on the job runner's threads.
TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/tests/tsan.supp" ctest --test-dir build-tsan --output-on-failure -j "$TEST_JOBS" -R "^TracedLevelsThreads\."
TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/tests/tsan.supp" ctest --test-dir build-tsan --output-on-failure -j "$TEST_JOBS" -L "^threads$" --repeat until-fail:5
