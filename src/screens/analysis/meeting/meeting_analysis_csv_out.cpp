// The meeting analysis's CSV with fixed columns: the person views, the
// race-class view and the runner-class view. Every field is followed by ",".
#include <array>
#include <optional>

#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/meeting/meeting_analysis_output.h"
#include "screens/analysis/meeting/meeting_analysis_output_parts.h"

namespace zelq {

namespace {

// A line of fields, each followed by ",".
class CsvLine {
 public:
  // Appends the field as it stands, without quoting, so a caller must quote text that may hold a
  // comma. A field with commas of its own, such as PlaceTitles, fills several columns. An empty
  // field still adds its comma, which keeps the later columns in place.
  CsvLine& operator<<(std::string_view field) {
    text_ += field;
    text_ += ',';
    return *this;
  }
  std::string Done() const { return text_ + "\r\n"; }

 private:
  std::string text_;
};

// No value gives an empty text without the unit, so the column stays blank instead of showing a
// bare "%"; 12.34 with "%" gives "12.3%".
std::string Real(const std::optional<double>& v, const std::string& unit) {
  return v ? StrFormat("%3.1f", *v) + unit : std::string();
}
std::string Whole(const std::optional<int>& v, const std::string& unit = {}) {
  return v ? StrFormat("%1d", *v) + unit : std::string();
}

// "着別度数" as its place columns.
std::string PlaceTitles(int placeColumns) {
  // Seven titles for six place columns and five otherwise; the places written by DosuCsv from the
  // same placeColumns have to line up with them.
  return placeColumns == 6 ? SJ(u8"1着,2着,3着,4着,5着,着外,計") : SJ(u8"1着,2着,3着,着外,計");
}

// One line per display row, all taken from the tally of the chosen section. The titles and the
// fields are two separate lists in the same order, so a column added to one must be added to the
// other at the same position.
std::string PersonCsv(const DrnkOutputView& v) {
  MeetingAnalysis& a = v.analysis;
  const drnk_out::Units u = drnk_out::UnitsOf(a.outputUnits);
  std::string out;
  if (a.csvNames) {
    CsvLine title;
    for (const char8_t* t : {u8"順位", u8"名前"}) title << detail::SjisFromU8(t);
    title << PlaceTitles(a.placeColumns);
    for (const char8_t* t : {u8" 勝率", u8"連対率", u8"複勝率", u8"単回値", u8"複回値", u8"３人内",
                             u8"人信頼", u8"平均着", u8"平人気", u8" 賞金合計", u8"1走当賞金"})
      title << detail::SjisFromU8(t);
    out += title.Done();
  }
  for (int row = 0; row < a.RowCount(); ++row) {
    KAKC_RD& p = a.RowPerson(row);
    const DosuTally d = MeetingAnalysisTallies::SectionOf(p, a.sectionTag);
    const std::string name = drnk_out::PersonName(a, p);
    CsvLine line;
    // Rows count from 0 here but ranks from 1. Only the names of the horse-side views are quoted;
    // the others go out as they are.
    line << StrFormat("%1d", row + 1) << (IsHorseSideView(a.view) ? QuoteCsvField(name) : name);
    line << DosuCsv(d.places, a.placeColumns, a.DigitWidth());
    // n runs over the win, first-two and first-three rates, matching the first three titles after
    // the places.
    for (int n = 1; n <= 3; ++n) line << StrFormat("%3.1f", DosuRate(d.places, n)) + u.percent;
    line << Whole(WinReturn(d)) << Whole(PlaceReturn(d));
    line << Real(Fav3Rate(d), u.percent) << Real(Reliability(d), u.percent);
    line << Real(AverageOrder(d), u.order) << Real(AveragePopularity(d), u.popularity);
    line << StrFormat("%1lld", static_cast<long long>(d.prize)) + u.prize << Whole(PrizePerRun(d), u.prize);
    out += line.Done();
  }
  return out;
}

// Writes the value columns of one tally, for class rows and total lines alike. The caller has
// already written the key columns.
void ClassFields(CsvLine& line, const DrnkClassView& view, const KaisaiClassTally& t,
                 const std::vector<int>& columns, bool units) {
  for (const int c : columns) {
    // Columns 0 and 1 are the condition and course keys; they stay in the list because the title
    // line needs them.
    if (c < 2) continue;
    // Column 2 and the payout views take the grid's cell text; the other columns are formatted
    // here from the number. ClassCellText takes the unit switch inverted.
    if (c == 2 || IsPayoutView(view.betTag)) {
      line << ClassCellText(view, t, c, !units).text;
      continue;
    }
    double value = 0;
    // A missing value still writes an empty field, otherwise the later columns would shift left.
    if (!drnk_out::FirstTwoValue(view, t, c, &value)) {
      line << "";
    } else {
      line << (view.counts ? StrFormat("%1d", static_cast<int>(value)) : StrFormat("%3.1f", value));
    }
  }
}

// The sum mode decides the key columns: course totals have no condition column, condition totals
// have no course column, and other modes have both. Titles, rows and total lines all follow has0
// and has1.
std::string ClassCsv(const DrnkOutputView& v) {
  const DrnkClassView& view = v.classView;
  const MeetingAnalysis& a = v.analysis;
  const bool has0 = view.sumMode != drnk_sum::kCourseTotals;
  const bool has1 = view.sumMode != drnk_sum::kConditionTotals;
  const std::vector<int> columns = drnk_out::ClassColumns(view, !has0, !has1);
  std::string out;
  if (a.csvNames) {
    CsvLine title;
    for (const int c : columns) title << drnk_out::ClassTitle(view, c);
    out += title.Done();
  }
  for (const KaisaiClassTally* t : view.rows) {
    CsvLine line;
    if (has0) line << drnk_out::CsvConditionText(t->key);
    if (has1) line << drnk_out::CsvCourseText(t->key);
    ClassFields(line, view, *t, columns, a.outputUnits);
    out += line.Done();
  }
  for (const drnk_out::TotalLine& total : drnk_out::TotalLines(a.tallies)) {
    CsvLine line;
    line << total.label;
    // The label fills the first key column, so with two key columns the second needs a blank
    // field.
    if (has0 && has1) line << "";
    ClassFields(line, view, *total.tally, columns, a.outputUnits);
    out += line.Done();
  }
  return out;
}

// Title 1 is replaced by the separate place titles, and titles 2 to 6 stand over the three rates
// and the two returns.
std::string RunnerCsv(const DrnkOutputView& v) {
  const MeetingAnalysis& a = v.analysis;
  const drnk_out::Units u = drnk_out::UnitsOf(a.outputUnits);
  const DrnkRunnerLayout layout = drnk_out::RunnerLayout(a, v.runnerSub);
  std::string out;
  if (a.csvNames) {
    CsvLine title;
    title << RunnerHeaderText(0) << PlaceTitles(a.placeColumns);
    for (int c = 2; c <= 6; ++c) title << RunnerHeaderText(c);
    out += title.Done();
  }
  // Row 0 is skipped as the heading, and further heading rows inside the layout are passed over by
  // their flag. A data row finds its tally through its block number, not its row number.
  for (size_t r = 1; r < layout.rows.size(); ++r) {
    const DrnkRunnerRow& row = layout.rows[r];
    if (row.header) continue;
    const DosuTally& d = a.tallies.runnerClasses[static_cast<size_t>(row.block)];
    CsvLine line;
    // The second weight table is of fillies and mares, one band up.
    line << (v.runnerSub == 1 && row.block >= 19 ? row.label + SJ(u8"(牝馬+2kg)") : row.label);
    line << DosuCsv(d.places, a.placeColumns, layout.digitWidth);
    for (int n = 1; n <= 3; ++n) line << StrFormat("%3.1f", DosuRate(d.places, n)) + u.percent;
    line << Whole(WinReturn(d)) << Whole(PlaceReturn(d));
    out += line.Done();
  }
  return out;
}

}  // namespace

// A view that is neither a person view nor the race-class view is written as the runner-class
// view.
std::string FixedCsvText(const DrnkOutputView& v) {
  const int view = v.analysis.view;
  if (IsPersonView(view)) return PersonCsv(v);
  if (view == drnk_view::kClasses) return ClassCsv(v);
  return RunnerCsv(v);
}

// The file name is asked for first; a cancelled dialog or an analysis with nothing to write then
// returns false without writing a file.
bool pmCsvOutClick(const DrnkOutputView& v) {
  const std::string name = SelectCsvOutputFile({}, {});
  if (name.empty()) return false;
  if (drnk_out::NothingToWrite(v)) return false;
  return drnk_out::WriteOutputFile(name, FixedCsvText(v));
}

}  // namespace zelq
