#pragma once
// A headless application state for tests: a fixed clock, recording progress
// and messages, and a temporary folder. It becomes the running state (Vlm())
// for the lifetime of the fixture.

#include <gtest/gtest.h>

#include <memory>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "foundation/clock.h"
#include "support/temp_dir.h"

namespace zelq::test {

class TestVlm {
 public:
  // Today is 2024-06-01 10:00 unless set otherwise. The program folder is
  // dir()/"config/" and the data folder dir()/"DATA/" (neither is created).
  TestVlm();
  ~TestVlm();

  TVLM& vlm() { return *vlm_; }
  FixedClock& clock() { return clock_; }
  RecordingProgress& progress() { return progress_; }
  RecordingMessenger& messenger() { return messenger_; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  FixedClock clock_;
  RecordingProgress progress_;
  RecordingMessenger messenger_;
  std::unique_ptr<TVLM> vlm_;
};

// GoogleTest fixture that owns a TestVlm.
class VlmTest : public ::testing::Test {
 protected:
  TestVlm env_;
};

}  // namespace zelq::test
