#pragma once
// Tallies filled by hand for the meeting analysis's outputs and commands:
// two meetings of 東京 2024; jockeys 01001 騎手甲 (美浦; 2-1-0-2 in five runs),
// 01002 騎手乙 (栗東; one 3rd) and 01003 騎手丙 (美浦; no runs), shown with
// no minimum of runs; one owner of a long name; two sires, one named; four
// race classes (three conditions of 東京 芝1600m and 中山 ダ1200m) with their
// win bands and the three totals; a few runner-class blocks.

#include <memory>

#include "foundation/sjis_literal.h"
#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"
#include "screens/analysis/meeting/meeting_analysis_output.h"
#include "support/test_vlm.h"

namespace zelq::test {

class DrnkOutputFixture : public VlmTest {
 protected:
  void SetUp() override;
  MeetingAnalysis& Analysis() { return *a_; }
  DrnkClassView& Class() { return cv_; }
  DrnkOutputView View() { return DrnkOutputView{*a_, cv_, runnerSub_, SJ(u8"開催分析")}; }
  // Payouts of every bet type on the three totals, for the average payouts.
  void SetAverageTotals();

  std::unique_ptr<MeetingAnalysis> a_;
  DrnkClassView cv_;
  int runnerSub_ = 0;
};

}  // namespace zelq::test
