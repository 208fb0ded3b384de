/*
 * Captures standard output and standard error together through googletest's capture functions,
 * returning stdout's text ahead of stderr's.
 */
#include "tests/support/console_capture.h"

#include <gtest/gtest.h>

#include <cstdio>

void catch_console() {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
}

std::string caught_console() {
  // Flushes stdout so that anything still buffered is part of the captured text.
  std::fflush(stdout);
  std::string printed = testing::internal::GetCapturedStdout();
  return printed + testing::internal::GetCapturedStderr();
}
