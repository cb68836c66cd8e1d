#pragma once
// Text and CSV output of the summary view: the head-count table or the
// current category's rows as formatted text or CSV, and every tab at once
// as formatted text. Each writer gives the lines (code page 932, CR LF) and
// reads the summary as it stands; only the all-tabs writer rebuilds tabs.

#include <functional>
#include <string>

#include "screens/horse/search/suma_summary.h"

namespace zelq {

class OutputTextFile;

std::string WriteHeadCountText(const SumaSummary& s);
std::string WriteHeadCountCsv(const SumaSummary& s);
// The current category's rows as shown on tab `tab`.
std::string WriteCategoryText(const SumaSummary& s, int tab);
std::string WriteCategoryCsv(const SumaSummary& s, int tab);
// The head-count text, then tabs 1..15 each selected by `selectTab` (the
// window's tab change, which rebuilds the tab's rows); at the end the tab
// shown before is selected again.
std::string WriteAllSummaryText(SumaSummary& s, int shownTab, const std::function<void(int tab)>& selectTab);

// The output items of pmAumaTextOut by tag: the item text, the kind label of
// the file dialog's title, and whether it writes CSV.
struct AumaOutputKind {
  std::string item, label;
  bool csv = false;
};
enum AumaOutputTag : int { kAumaText = 0, kAumaCsv = 1, kAumaAllText = 2 };
AumaOutputKind AumaOutputKindOf(int tag);

// The file and the writer of the tag on the tab shown: the dialog titled
// caption + " " + kind label + "出力ファイルの指定", then the file opened
// (asking about an existing one) and written. False when nothing was written.
bool pmTextOutClick(SumaSummary& s, int tag, int shownTab, const std::string& caption,
                    const std::function<void(int tab)>& selectTab);

}  // namespace zelq
