#pragma once
// Odds and a progress sink shared by the tests of the race-day odds outputs.

#include <memory>
#include <string_view>

#include "app/tvlm.h"
#include "foundation/combination_index.h"
#include "foundation/progress.h"
#include "intake/odds/odds_record.h"

namespace zelq::test {

// Odds of a field of ten, all of forms that the MJH file keeps exactly: win
// odds 1.7 up to 6.2 by 0.5, quinella (a, b) 3.0 + a x b / 10, each raised
// by `shift` tenths.
inline std::unique_ptr<TOddsData> FieldOfTenOdds(int shift) {
  auto o = std::make_unique<TOddsData>();
  o->RunnerCount = 10;
  o->OddsFlags = kOddsTanFukuWaku | kOddsUmaren;
  o->Timings[0] = o->Timings[1] = "01230";
  for (int a = 1; a <= 10; ++a) {
    o->TanOdds[a] = 12 + 5 * a + shift;
    o->FukuOddsLow[a] = 10 + a;
    o->FukuOddsHigh[a] = 20 + a;
    for (int b = a + 1; b <= 10; ++b) o->UmarenOdds[UmarenPairIndex(a, b)] = 30 + a * b + shift;
  }
  for (int k = 0; k < kWakuPairCount; ++k) o->WakurenOdds[k] = 15 + k;
  return o;
}

// A run's progress whose stop button is pressed at its first sign of life.
class StopAtOnceProgress final : public ProgressSink {
  void ShowBar(int, int) override {}
  void SetPosition(int) override {}
  void HideBar() override {}
  void SetStatusText(std::string_view) override {}
  void SetStoppable(bool) override {}
  void KeepAlive() override { Vlm().StopRequested = true; }
  void SetDateText(std::string_view) override {}
};

// The stop button, pressed while the run lets the user interface breathe
// for the `pressAt`-th time.
class StopButton final : public ProgressSink {
 public:
  int pressAt = 0;
  void ShowBar(int, int) override {}
  void SetPosition(int) override {}
  void HideBar() override {}
  void SetStatusText(std::string_view) override {}
  void SetStoppable(bool) override {}
  void KeepAlive() override {
    if (++calls_ == pressAt) Vlm().StopRequested = true;
  }
  void SetDateText(std::string_view) override {}

 private:
  int calls_ = 0;
};

}  // namespace zelq::test
