// The meeting analysis's formatted text: the current view (person, race-class
// and runner-class tables with the meeting list below) and the average
// payouts of the race totals.
#include <array>
#include <optional>

#include "foundation/file_chooser.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/analysis/meeting/meeting_analysis_output.h"
#include "screens/analysis/meeting/meeting_analysis_output_parts.h"

namespace zelq {

using drnk_out::Dashes;
using drnk_out::Left;

namespace {

// Indexed by column number, not by position in the column list. Columns 0 and 1 are the condition
// and course labels, whose 13 matches the "%-13s" of the rows.
constexpr std::array<int, 11> kClassWidths = {13, 13, 6, 7, 7, 7, 7, 7, 7, 9, 7};

void AddLine(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// The footer of every view: the meeting list between two lines of dashes.
void AddFooter(std::string& out, const std::string& dashes, const MeetingAnalysisTallies& t) {
  AddLine(out, dashes);
  AddLine(out, MeetingListText(t.meetings));
  AddLine(out, dashes);
  AddLine(out, {});
}

// `blanks` has to equal the width that `format` produces, or the columns to the right shift in
// rows without a value: "%5.1f%% " takes 5 + 1 + 1 = 7. The same holds for IntOr, where "%7d "
// takes 8.
std::string TextOr(const char* format, const std::optional<double>& v, int blanks) {
  return v ? StrFormat(format, *v) : std::string(static_cast<size_t>(blanks), ' ');
}
std::string IntOr(const char* format, const std::optional<int>& v, int blanks) {
  return v ? StrFormat(format, *v) : std::string(static_cast<size_t>(blanks), ' ');
}

// The titles and the rows are laid out separately, so a changed column width has to be changed in
// both. Widths are in Shift_JIS bytes, in which a full-width character takes two.
std::string PersonText(const DrnkOutputView& v, bool developer) {
  MeetingAnalysis& a = v.analysis;
  const bool horseSide = IsHorseSideView(a.view);
  // One more than the place counts themselves, for the space that follows them in each row.
  const int dosuWidth = a.DosuWidth() + 1;
  std::string header = Left(SJ(u8"順位"), 5) + Left(SJ(u8"名前"), horseSide ? 19 : 9) +
                       Left(SJ(u8"着別度数"), dosuWidth);
  for (const char8_t* t : {u8" 勝率", u8"連対率", u8"複勝率", u8"単回値", u8"複回値"})
    header += Left(detail::SjisFromU8(t), 7);
  // Nine wide to catch up with the rows: the two return columns take 8 each under titles of 7, so
  // 7 + 7 + 9 in the header meets 8 + 8 + 7 in the row.
  header += Left(SJ(u8"３人内"), 9);
  for (const char8_t* t : {u8"人信頼", u8"平均着", u8"平人気", u8" 賞金合計"})
    header += Left(detail::SjisFromU8(t), 7);
  header += Left(SJ(u8"1走当賞金"), 11);
  const std::string dashes = Dashes(header);
  std::string out;
  AddLine(out, header);
  AddLine(out, dashes);
  for (int row = 0; row < a.RowCount(); ++row) {
    KAKC_RD& p = a.RowPerson(row);
    // Every figure of the row comes from this one section, while the name belongs to the person as
    // a whole.
    const DosuTally d = MeetingAnalysisTallies::SectionOf(p, a.sectionTag);
    const std::string name = drnk_out::PersonName(a, p);
    std::string line = StrFormat("%4d ", row + 1);
    // "%-18s" sets only a least width, so a horse-side name is first cut to 18 bytes to keep the
    // later columns in place.
    line += horseSide ? StrFormat("%-18s ", FitBytes(name, 18).c_str())
                      : StrFormat("%-8s ", name.c_str());
    line += DosuText(d.places, a.placeColumns, a.DigitWidth()) + " ";
    for (int n = 1; n <= 3; ++n) line += StrFormat("%5.1f%% ", DosuRate(d.places, n));
    line += IntOr("%7d ", WinReturn(d), 8);
    line += IntOr("%7d ", PlaceReturn(d), 8);
    line += TextOr("%5.1f%% ", Fav3Rate(d), 7);
    line += TextOr("%5.1f%% ", Reliability(d), 7);
    // Passes 0 blanks because the next line supplies the whole gap: 4 for the number, 2 for the
    // character after it and 1 for the space make 7. The average popularity below works the same
    // way.
    line += TextOr("%4.1f", AverageOrder(d), 0);
    line += AverageOrder(d) ? SJ(u8"着 ") : std::string(7, ' ');
    line += TextOr("%4.1f", AveragePopularity(d), 0);
    line += AveragePopularity(d) ? SJ(u8"人 ") : std::string(7, ' ');
    // A plain sum needs no denominator, so it is printed even when it is 0. The cast fits the
    // value to "%lld" whatever type int64_t is on the platform.
    line += StrFormat("%8lld", static_cast<long long>(d.prize)) + SJ(u8"万 ");
    line += PrizePerRun(d) ? StrFormat("%7d", *PrizePerRun(d)) + SJ(u8"万 ") : std::string(10, ' ');
    if (developer) {
      const int top3 = d.places[0] + d.places[1] + d.places[2];
      // The share of wins among the first three places, with their number: 3 wins out of 12 give "
      // 25.0%(  12)". The test avoids a division by zero, and the 12 blanks match the printed
      // width.
      line += top3 == 0 ? std::string(12, ' ')
                        : StrFormat("%5.1f%%(%4d)", d.places[0] * 100.0 / top3, top3);
    }
    AddLine(out, line);
  }
  AddFooter(out, dashes, a.tallies);
  return out;
}

// One row or total of the race-class text from column 2 on.
std::string ClassCells(const DrnkClassView& view, const KaisaiClassTally& t,
                       const std::vector<int>& columns) {
  std::string line;
  for (const int c : columns) {
    // Columns 0 and 1 are labels, which the caller has already written in front of these cells.
    if (c < 2) continue;
    if (c == 2 || (IsPayoutView(view.betTag) && c <= 8)) {
      line += ClassCellText(view, t, c, false).text;
    } else if (IsPayoutView(view.betTag)) {
      if (c == 9) line += " " + ClassCellText(view, t, 9, false).text;
    } else {
      double value = 0;
      if (!drnk_out::FirstTwoValue(view, t, c, &value)) {
        line += std::string(8, ' ');
      } else if (view.counts) {
        line += StrFormat("%7d", static_cast<int>(value));
      } else {
        line += StrFormat("%6.1f%%", value);
      }
    }
  }
  return line;
}

std::string ClassText(const DrnkOutputView& v) {
  const DrnkClassView& view = v.classView;
  const int mode = view.sumMode;
  // When rows are grouped by condition, the condition stands in the group heading and the row is
  // labelled with its course; grouping by course is the reverse. Exactly one of the two label
  // columns is therefore asked for below.
  const bool courseFirst = mode == drnk_sum::kCourseTotals || mode == drnk_sum::kByCondition;
  const std::vector<int> columns = drnk_out::ClassColumns(view, courseFirst, !courseFirst);
  std::string header;
  for (const int c : columns) {
    const std::string title = drnk_out::ClassTitle(view, c);
    // Matters at column 9, where the width table holds 9 for the average payout while the
    // popularity and frame figures take 7.
    const bool sevenWide =
        c >= 3 && (view.betTag == drnk_bet::kPopularity || view.betTag == drnk_bet::kFrame);
    header += Left(title, sevenWide ? 7 : kClassWidths[static_cast<size_t>(c)]);
  }
  const std::string dashes = Dashes(header);
  std::string out;
  AddLine(out, header);
  AddLine(out, dashes);
  std::string previous;
  bool first = true;
  for (const KaisaiClassTally* t : view.rows) {
    const std::string condition = ClassConditionText(view, t->key, ConditionDot::FullWidth);
    const std::string course = ClassCourseText(view, t->key, nullptr);
    const std::string& group = mode == drnk_sum::kByCourse ? course : condition;
    // A heading appears whenever the group text changes, so members of a group have to be adjacent
    // in view.rows: A, A, B gives two headings, but A, B, A gives three. `first` secures the
    // opening heading even if its text is empty and equals the initial `previous`.
    if ((mode == drnk_sum::kByCourse || mode == drnk_sum::kByCondition) &&
        (first || group != previous)) {
      AddLine(out, SJ(u8"■") + group);
    }
    // A copy is needed, since `group` refers to a string that ends with this pass of the loop.
    previous = group;
    first = false;
    AddLine(out, StrFormat("%-13s", (courseFirst ? course : condition).c_str()) +
                     ClassCells(view, *t, columns));
  }
  AddLine(out, dashes);
  for (const drnk_out::TotalLine& total : drnk_out::TotalLines(v.analysis.tallies)) {
    AddLine(out, StrFormat("%-13s", total.label.c_str()) + ClassCells(view, *total.tally, columns));
  }
  AddFooter(out, dashes, v.analysis.tallies);
  return out;
}

std::string RunnerText(const DrnkOutputView& v) {
  const MeetingAnalysis& a = v.analysis;
  const DrnkRunnerLayout layout = drnk_out::RunnerLayout(a, v.runnerSub);
  const int dosuWidth = DosuTextWidth(a.placeColumns, layout.digitWidth) + 1;
  // Used for the top header and, in sub-view 1, again for each later block, with only the first
  // title changing. The widths 7 and 8 follow the rate and return formats of the rows.
  const auto titles = [&](const std::string& first) {
    std::string line = Left(first, 9) + Left(RunnerHeaderText(1), dosuWidth);
    for (int c = 2; c <= 4; ++c) line += Left(RunnerHeaderText(c), 7);
    for (int c = 5; c <= 6; ++c) line += Left(RunnerHeaderText(c), 8);
    return line;
  };
  const std::string header = titles(RunnerHeaderText(0));
  const std::string dashes = Dashes(header);
  std::string out;
  AddLine(out, header);
  AddLine(out, dashes);
  // Starts at 1 because the titles above already stand in for row 0.
  for (size_t r = 1; r < layout.rows.size(); ++r) {
    const DrnkRunnerRow& row = layout.rows[r];
    // Header rows leave the loop here, before `block` is used as an index into the runner classes.
    if (row.header) {
      AddLine(out, v.runnerSub == 1 ? titles(row.label) : dashes);
      continue;
    }
    const DosuTally& d = a.tallies.runnerClasses[static_cast<size_t>(row.block)];
    std::string line =
        Left(row.label, 9) + DosuText(d.places, a.placeColumns, layout.digitWidth) + " ";
    for (int n = 1; n <= 3; ++n) line += StrFormat("%5.1f%% ", DosuRate(d.places, n));
    line += IntOr("%7d ", WinReturn(d), 8);
    line += IntOr("%7d ", PlaceReturn(d), 8);
    AddLine(out, line);
  }
  AddFooter(out, dashes, a.tallies);
  return out;
}

}  // namespace

std::string ViewText(const DrnkOutputView& v, bool developer) {
  const int view = v.analysis.view;
  if (IsPersonView(view)) return PersonText(v, developer);
  if (view == drnk_view::kClasses) return ClassText(v);
  return RunnerText(v);
}

std::string AveragePayoutText(const MeetingAnalysisTallies& t, const DrnkClassView& classView) {
  const std::string header =
      SJ(u8"　　　　レース数  単勝  　  連勝  　 ワイド  　 馬単  　３連複  　３連単  ");
  const std::string dashes = Dashes(header);
  const std::array<int, 6> bets = {drnk_bet::kWin,    drnk_bet::kQuinella, drnk_bet::kWide,
                                   drnk_bet::kExacta, drnk_bet::kTrio,     drnk_bet::kTrifecta};
  const std::array<const KaisaiClassTally*, 3> totals = {&t.totalAll, &t.totalTurf, &t.totalDirt};
  // The screen's bet view stays as it is: each cell asks a copy.
  DrnkClassView view = classView;
  // The totals are handed to each cell directly, so the copied row pointers are not needed.
  view.rows.clear();
  const auto cell = [&view](int bet, const KaisaiClassTally& total, int column) {
    // Set anew for each cell, as all cells share the one copied view and the previous call may
    // have left another bet type in it.
    view.betTag = bet;
    return ClassCellText(view, total, column, false).text;
  };
  std::string out;
  AddLine(out, header);
  AddLine(out, dashes);
  const std::array<std::array<const char8_t*, 3>, 2> labels = {
      std::array<const char8_t*, 3>{u8"平均配当", u8"   芝   ", u8" ダート "},
      std::array<const char8_t*, 3>{u8"万馬券率", u8"   芝   ", u8" ダート "}};
  for (size_t block = 0; block < 2; ++block) {
    for (size_t i = 0; i < 3; ++i) {
      // Asked as a win bet so that the count covers all races; for a type such as trio the races
      // shown are only those with a payout.
      std::string line =
          detail::SjisFromU8(labels[block][i]) + " " + cell(drnk_bet::kWin, *totals[i], 2);
      for (const int bet : bets) {
        // The first block takes column 9, the average payout. The second takes column 8, the top
        // payout band, which begins at 10000 yen for most types, at 100000 for trio and at 1000000
        // for trifecta, as the closing note says.
        line += block == 0 ? " " + cell(bet, *totals[i], 9) : "  " + cell(bet, *totals[i], 8) + " ";
      }
      AddLine(out, line);
    }
    AddLine(out, dashes);
  }
  AddLine(out, SJ(u8"(※万馬券率は、３連複は10万馬券、３連単は100万馬券率です)"));
  return out;
}

bool mnFileOutClick(const DrnkOutputView& v, bool developer) {
  const std::string name = SelectTextOutputFile({}, {});
  // An empty name ends the command before anything is built. The check for an empty view comes
  // only after the user has chosen a file.
  if (name.empty()) return false;
  if (drnk_out::NothingToWrite(v)) return false;
  return drnk_out::WriteOutputFile(name, ViewText(v, developer));
}

bool mmTextOutAveClick(const DrnkOutputView& v) {
  // Tested before the file chooser opens, so without class tallies the user is not asked for a
  // name. Further down, both arguments are evaluated before the write, so the text is built
  // whatever the chooser returns.
  if (v.analysis.tallies.classes.empty()) return false;
  return drnk_out::WriteOutputFile(SelectTextOutputFile({}, {}),
                                   AveragePayoutText(v.analysis.tallies, v.classView));
}

}  // namespace zelq
