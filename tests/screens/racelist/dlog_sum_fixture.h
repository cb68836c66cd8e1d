#pragma once
// A three-day store of 60 runs registered from JV-Data records, for the
// aggregation's tests, and its rows as the race list's every-runner search
// reads them (newest race first):
//   2024-06-01 東京 R2 (14 runners, turf 2000), R1 (12, turf 1600: horses 1
//              and 2 dead-heat for first), 大井 R1 (8, local dirt 1200);
//   2024-03-01 中山 R2 (8, jump 3000), R1 (10, dirt 1200: horse 2 passed the
//              post first and was placed 3rd, horse 10 scratched);
//   2024-02-24 東京 R1 (8, turf 1600).
// Runner n: jockey 01001 + (n - 1) % 4, trainer 00501 + (n - 1) % 3,
// popularity n, odds n x 1.0, placed n; the winner's win payout 350 and the
// place payouts of the first two 150 and 210.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/os_ud.h"
#include "support/test_vlm.h"

namespace zelq::test {

// Registers the races into the running store (Vlm()) and searches them.
std::vector<OS_UD> StoreSumFixtureRows();

// A suite over the fixture: one store for the suite's tests and the rows
// it was searched into.
class SumFixtureSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<TestVlm>();
    fixture_ = StoreSumFixtureRows();
  }
  static void TearDownTestSuite() {
    env_.reset();
    fixture_.clear();
  }
  static inline std::unique_ptr<TestVlm> env_;
  static inline std::vector<OS_UD> fixture_;
};

// A reference file of the race list's fixtures folder, kept readable (UTF-8,
// LF) and compared as the program writes it (code page 932, CR LF).
std::string FixtureReference(const char* name);

}  // namespace zelq::test
