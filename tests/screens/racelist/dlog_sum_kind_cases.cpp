/*
 * Supplies a hand-set run and counts one run through the summary engine, so that tables of cases
 * can compare captions. The engine builds the kind over a one-row list, and the captions of its
 * non-empty groups come back as a set.
 */
#include "dlog_sum_kind_cases.h"

#include <gtest/gtest.h>

#include <vector>

#include "screens/racelist/dlog_sum_engine.h"

namespace zelq::test {

OS_UD HandRun() {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = "24";
  r.OSKai = '3';
  r.OSNichi = '1';
  r.OSRaceNum = "01";
  r.OSUmaban = "01";
  r.OSMonth = "08";
  r.OSDay = "03";
  r.OSStatus = kRunLoaded;
  r.OSUma.UXCode = "20100001";
  r.OSTorokuTosu = 16;
  r.OSSyussoTosu = 16;
  r.OSNyusen = 1;
  r.OSKakutei = 1;
  r.OSNinki = 1;
  r.OSFutan = 560;
  r.OSBataiju = 480;
  r.OSZogen = 0;
  r.OSSexCD = 1;
  r.OSWakuban = 1;
  r.OSTenko = 1;
  r.OSKyori = 1600;
  r.OSKyakusitu = 5;
  r.OSZenhanSa = -1;
  return r;
}

std::set<std::string> KindCaptionsOf(int kind, const OS_UD& row, size_t groupCount, const OS_UD* prev,
                                     const SumRanges& ranges) {
  // The engine holds pointers to both lists, so they are declared before it and outlive it.
  std::vector<OS_UD> rows{row};
  std::vector<OS_UD> prevRuns;
  SumEngine e;
  e.rows = &rows;
  e.ranges = ranges;
  if (prev != nullptr) {
    prevRuns.push_back(*prev);
    e.prevRuns = &prevRuns;
    e.prevRunMode = 1;
  }
  EXPECT_EQ(e.ShowSumKind(kind).what, SumShow::kGroups) << kind;
  EXPECT_EQ(e.groups.size(), groupCount) << kind;
  std::set<std::string> c;
  for (const TDLDosu& g : e.groups) {
    // Groups without runs are built too, and count towards groupCount only.
    if (g.Runs() > 0) c.insert(g.key);
  }
  return c;
}

}  // namespace zelq::test
