/*
 * Moves the search range between the window's RaceSearch and the dialog's model, and reads race-id
 * lists from files. The range goes out through PrepareRangeDialog; on its return CheckRangeDates
 * has to pass before TakeRange, which stores the dates without a check of its own. No state is
 * kept here between calls.
 */
#include "screens/racelist/dlog_period_search.h"

#include "foundation/sjis_literal.h"
#include "foundation/text_reader.h"
#include "foundation/text_trim.h"

namespace zelq {

std::string RaceIdListFileTitle() { return SJ(u8"開催IDリストファイルの選択"); }

void PrepareRangeDialog(RaceSearch& s, DlogS1Model& d) {
  // Changed in the window's own state first, so the copy below hands the dialog the new kind.
  if (s.RangeKind == 0 && (s.Cond.Place != 0 || s.Cond.Month != 0)) s.RangeKind = 1;
  d.StartDate = s.ReadFrom;
  d.EndDate = s.ReadTo;
  d.MaxMonths = s.RangeMonths;
  d.MaxCount = s.RangeRows;
  d.RangeKind = s.RangeKind;
  d.RangeFixed = s.RangeFixed;
}

std::string CheckRangeDates(const DlogS1Model& d) {
  // An impossible date would drive the day read from a day that is not there.
  if (!IsRealDate8(d.StartDate) || (d.RangeKind == 2 && !IsRealDate8(d.EndDate))) {
    return SJ(u8"日付の指定が不正です．");
  }
  return {};
}

void TakeRange(RaceSearch& s, const DlogS1Model& d) {
  // The limits of the other kinds stay as they were: taking months leaves ReadTo and RangeRows
  // alone.
  switch (d.RangeKind) {
    case DlogS1Model::kItemEndDate:
      s.ReadTo = d.EndDate;
      break;
    case DlogS1Model::kItemMonths:
      s.RangeMonths = d.MaxMonths;
      break;
    case DlogS1Model::kItemMaxCount:
      s.RangeRows = d.MaxCount;
      break;
    default: break;
  }
  s.RangeKind = d.RangeKind;
  s.ReadFrom = d.StartDate;
}

bool LoadRaceIdListFile(std::string_view file, std::vector<std::string>* list, std::string* message) {
  InputTextFile in;
  if (!in.Open(file)) {
    *message = SJ(u8"ファイル[") + std::string(file) + SJ(u8"]が開けません");
    return false;
  }
  // Collected apart, so a failed read or close leaves the caller's list untouched.
  std::vector<std::string> lines;
  std::string line;
  while (ReadTextLine(in, &line)) {
    if (!TrimView(line).empty()) lines.push_back(line);
  }
  if (!CloseTextFile(in)) {
    *message = SJ(u8"ファイル[") + std::string(file) + SJ(u8"]が開けません");
    return false;
  }
  *list = std::move(lines);
  return true;
}

}  // namespace zelq
