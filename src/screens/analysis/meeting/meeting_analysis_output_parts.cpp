// The pieces the meeting analysis's outputs share.
#include "screens/analysis/meeting/meeting_analysis_output_parts.h"

#include <array>

#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq::drnk_out {

// The width counts bytes, so a two-byte code page 932 character fills two places. Going through a
// C string ends the text at its first zero byte.
std::string Left(std::string_view text, int n) {
  return StrFormat("%-*s", n, std::string(text).c_str());
}

std::string Dashes(std::string_view line) { return std::string(line.size(), '-'); }

// The values follow the field order of Units: percent, order, popularity, prize.
Units UnitsOf(bool on) {
  if (!on) return {};
  return {"%", SJ(u8"着"), SJ(u8"人気"), SJ(u8"万円")};
}

std::string PersonName(const MeetingAnalysis& a, KAKC_RD& p) {
  if (a.view == drnk_view::kJockeys || a.view == drnk_view::kTrainers)
    return StripSpacesIfOpt(p.header.KCName.view(), 8);
  return a.view == drnk_view::kSires ? a.SireName(p) : p.name;
}

// Lays the grid out from a fresh view that takes over only betTag, so the other settings of the
// view on screen do not change the columns written.
std::vector<int> ClassColumns(const DrnkClassView& view, bool leaveOut0, bool leaveOut1) {
  DrnkClassView plain;
  plain.betTag = view.betTag;
  const size_t count = std::min<size_t>(11, LayoutClassGrid(plain, 1, 0).size());
  std::vector<int> columns;
  for (int c = 0; c < static_cast<int>(count); ++c) {
    if ((c == 0 && leaveOut0) || (c == 1 && leaveOut1)) continue;
    columns.push_back(c);
  }
  return columns;
}

std::string ClassTitle(const DrnkClassView& view, int column) {
  DrnkClassView plain;
  plain.betTag = view.betTag;
  return ClassHeaderText(plain, column);
}

// The bet tag picks which block of counters the column falls in: column 3 reads c[58], c[66] or
// c[71]. The column must lead to a counter inside c. On false, *value is left untouched.
bool FirstTwoValue(const DrnkClassView& view, const KaisaiClassTally& t, int column,
                   double* value) {
  if (t.races == 0) return false;
  const int counter = view.betTag == drnk_bet::kPopularity ? 55 + column
                      : view.betTag == drnk_bet::kRunStyle ? 63 + column
                                                           : 68 + column;
  if (view.counts) {
    *value = t.c[static_cast<size_t>(counter)];
  } else {
    *value = ClassFirstTwoShare(t, counter).value_or(0) * 100;
  }
  return true;
}

// Reads the last two digits of the nine-character key from ClassKeyOfRace: "051200014" has age 1
// and class 4 and gives "３歳・1600万". A digit outside the tables gives an empty text.
std::string CsvConditionText(const std::string& key) {
  if (key.size() < 9) return {};
  static const std::array<std::string, 3> kAges = {SJ(u8"２歳"), SJ(u8"３歳"), SJ(u8"古馬")};
  static const std::array<std::string, 6> kClasses = {SJ(u8"新馬"),   SJ(u8"未勝利"),
                                                      SJ(u8"500万"),  SJ(u8"1000万"),
                                                      SJ(u8"1600万"), SJ(u8"オープン")};
  const int age = key[7] - '0', cls = key[8] - '0';
  if (age < 0 || age > 2 || cls < 0 || cls > 5) return {};
  return kAges[static_cast<size_t>(age)] + SJ(u8"・") + kClasses[static_cast<size_t>(cls)];
}

// Needs only the first seven characters: place, surface digit and distance. "051200014" gives the
// name of place 5 followed by "・ダ2000m".
std::string CsvCourseText(const std::string& key) {
  if (key.size() < 7) return {};
  return PlaceName(StrToIntZ(key.substr(0, 2))) + SJ(u8"・") +
         (key[2] == '0' ? SJ(u8"芝") : SJ(u8"ダ")) + key.substr(3, 4) + "m";
}

// The lines point into t, so t must outlive them.
std::vector<TotalLine> TotalLines(const MeetingAnalysisTallies& t) {
  return {{&t.totalTurf, SJ(u8"芝")}, {&t.totalDirt, SJ(u8"ダート")}, {&t.totalAll, SJ(u8"全体")}};
}

bool NothingToWrite(const DrnkOutputView& v) {
  const int view = v.analysis.view;
  if (view == drnk_view::kJockeys || view == drnk_view::kTrainers)
    return v.analysis.RowCount() == 0;
  return view == drnk_view::kClasses && v.classView.rows.empty();
}

// Success is judged by Close, so the text does not count as written before the file is closed.
bool WriteOutputFile(const std::string& name, const std::string& text) {
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(text);
  return file.Close();
}

DrnkRunnerLayout RunnerLayout(const MeetingAnalysis& a, int sub) {
  return LayoutRunnerClassGrid(a.tallies, sub, 1, 0, a.placeColumns, a.digits);
}

}  // namespace zelq::drnk_out
