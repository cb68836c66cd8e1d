#pragma once
// The files of the meeting analysis "開催分析": "テキスト出力(&O)" writes the
// current view as formatted text (mnFileOutClick), the average payouts of the
// race totals (mmTextOutAveClick), the current view as CSV with fixed columns
// (pmCsvOutClick) and the person grid as shown, as CSV or an HTML table
// (pmImageOutClick, WriteScreenImage). The outputs read the screen's state and
// never change it. Texts are code page 932 with CR LF line ends.
//
// Each output is a text routine (testable without files) and a command that
// asks the file name, opens it with the append-or-overwrite question and
// writes the text.

#include <string>
#include <string_view>

#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"

namespace zelq {

// What the outputs read beside the analysis: the race-class view's state (its
// display list filled for the summary mode), the runner-class sub-view (0
// "性齢東西", 1 "斤量", 2 "馬体重") and the screen's caption (the HTML title).
struct DrnkOutputView {
  MeetingAnalysis& analysis;
  const DrnkClassView& classView;
  int runnerSub = 0;
  std::string caption;
};

// Image kinds (the menu tags).
inline constexpr int kDrnkImageCsv = 0;
inline constexpr int kDrnkImageHtml = 1;

// The section name of a section tag: "全成績" (0), "芝" (1), "ダート" (2),
// "１番人気" (3), "重賞" (4), "特別" (5), "２歳戦" (7), "３歳戦" (8), "平場"
// (6 and anything else).
std::string SectionName(int tag);
// The filter note of the HTML footer: the sort state, the affiliation limit
// of the jockey and trainer views and the minimum number of runs, joined by
// "　/　".
std::string FilterText(const MeetingAnalysis& a);

// The current view as formatted text, footer included. `developer` adds the
// person table's fifteenth column (the win share of the top three places).
std::string ViewText(const DrnkOutputView& v, bool developer);
// The average payouts and top-band rates of the three race totals.
std::string AveragePayoutText(const MeetingAnalysisTallies& t, const DrnkClassView& classView);
// The current view as CSV with fixed columns (with [DRNK] "項目名を付加する"
// a title line; with "単位等を付ける" the units after the numbers).
std::string FixedCsvText(const DrnkOutputView& v);
// The person grid's columns for every display row, as CSV or HTML.
std::string WriteScreenImage(const DrnkOutputView& v, int kind);

// The commands: each asks the file name (a cancel writes nothing), stops on
// the empty lists its output does not write, and writes. True when written.
bool mnFileOutClick(const DrnkOutputView& v, bool developer);
bool mmTextOutAveClick(const DrnkOutputView& v);
bool pmCsvOutClick(const DrnkOutputView& v);
bool pmImageOutClick(const DrnkOutputView& v, int kind);

}  // namespace zelq
