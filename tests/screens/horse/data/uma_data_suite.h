#pragma once
// A suite over the stored horse-data fixture: one store for the suite's
// tests and a root window node the horse windows open under.

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "app/window_history.h"
#include "screens/horse/data/uma_data_screen.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"

namespace zelq::test {

class UmaDataSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = new TestVlm;
    ASSERT_TRUE(StoreUmaDataFixture());
    root_ = Vlm().History.AddRoot("root", 0);
  }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }
  static inline TestVlm* env_ = nullptr;
  static inline WindowHistory::NodeId root_ = 0;
};

// A horse window's view that shows and closes nothing.
class QuietView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

}  // namespace zelq::test
