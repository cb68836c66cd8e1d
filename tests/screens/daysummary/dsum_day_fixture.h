#pragma once
// The stored racing day the day summary's output tests share: five races of
// two meetings (東京 1R-3R, 中山 1R-2R) with results, dead heats, payouts of
// every kind, real-time odds, bet lines, a race mark, a race comment and
// the first three's horse records with their sires and dam sires.

#include <string>

#include "screens/raceday/dden_race_day.h"
#include "support/test_vlm.h"

namespace zelq::test {

class DsumStoredDayTest : public VlmTest {
 protected:
  void SetUp() override;
  static void StoreHorse(long long ketto, const std::string& name, const std::string& sire, const std::string& damSire);

  RaceDay day_;
};

}  // namespace zelq::test
