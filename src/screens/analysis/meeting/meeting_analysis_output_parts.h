#pragma once
// Pieces that the meeting analysis's text, CSV and screen-image outputs
// share: the column filler, the unit texts, the names of a person row and the
// race-class rows' texts in their output forms.

#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"
#include "screens/analysis/meeting/meeting_analysis_output.h"

namespace zelq::drnk_out {

// The text left-aligned and filled with blanks to n bytes (never cut).
std::string Left(std::string_view text, int n);
// A line of "-" as long as `line` in bytes.
std::string Dashes(std::string_view line);

// The unit texts of the "単位等を付ける" option (empty when off).
struct Units {
  std::string percent, order, popularity, prize;
};
Units UnitsOf(bool on);

// The name of a person row: jockeys and trainers StripSpacesIfOpt of the
// short name (8); sires their name (filled on first need), owners theirs.
std::string PersonName(const MeetingAnalysis& a, KAKC_RD& p);

// The column set of the race-class view: the class grid's columns without
// bars (at most 11), column 0 left out in `leaveOut0` and column 1 in
// `leaveOut1`.
std::vector<int> ClassColumns(const DrnkClassView& view, bool leaveOut0, bool leaveOut1);
// The title of a column of the race-class outputs.
std::string ClassTitle(const DrnkClassView& view, int column);
// A first-two counter's value: "数" the count, "シェア" the percent; empty
// without races.
bool FirstTwoValue(const DrnkClassView& view, const KaisaiClassTally& t, int column, double* value);
// The condition and course texts of a class key in CSV form ("・", "500万",
// "オープン").
std::string CsvConditionText(const std::string& key);
std::string CsvCourseText(const std::string& key);

// The three race totals in output order: turf, dirt, all races, with their
// labels "芝", "ダート", "全体".
struct TotalLine {
  const KaisaiClassTally* tally;
  std::string label;
};
std::vector<TotalLine> TotalLines(const MeetingAnalysisTallies& t);

// The view text and the fixed CSV are not written for an empty list of
// jockeys, trainers or race classes (the other views write their titles).
bool NothingToWrite(const DrnkOutputView& v);

// Opens `name` (asking whether to append to an existing file) and writes
// `text`; false for an empty name, a file not opened or a failed write.
bool WriteOutputFile(const std::string& name, const std::string& text);

// The runner-class rows of a sub-view with the digit width in use.
DrnkRunnerLayout RunnerLayout(const MeetingAnalysis& a, int sub);

}  // namespace zelq::drnk_out
