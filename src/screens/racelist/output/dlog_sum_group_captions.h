#pragma once
// The group name (summary item 1) of every aggregation kind as the summary
// output writes it: the key made readable for formatted text and CSV, the
// coloured cells of HTML, the caption column's width in formatted text and
// the kind's CSV title. Keys are data (names, race names, the user's words):
// in HTML they are escaped like every other data text; only the tags and
// colours are the writer's own.

#include <string>
#include <vector>

#include "screens/racelist/output/dlog_html_markup.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

class HorseGroup;

// The horse-data display items of horse-group lists.
enum SumHorseDisplayItem : int {
  kDispUdNone = 0,
  kDispUdOwner = 1,
  kDispUdTrainer = 2,
  kDispUdSire = 3
};

// What the captions read besides the group.
struct SumCaptionContext {
  int kind = 0;
  std::string separator = ",";  // of CSV and tab text
  // The horse-data display item of horse-group lists: 0 "無し", 1 "現馬主",
  // 2 "現調教師", 3 "父"; read only with a horse group.
  int dispUdItem = 0;
  const HorseGroup* horseGroup = nullptr;
  const std::vector<OS_UD>* rows = nullptr;      // the list (kind 144)
  const std::vector<OS_UD>* prevRuns = nullptr;  // the previous-run list (kind 68)

  bool ShowsHorseItem() const {
    return kind == kSumKindHorse && horseGroup != nullptr && dispUdItem > kDispUdNone;
  }
};

// The caption column's width in formatted text (kind 3 with a display item
// 20 more: see SumOutputCaptionWidth).
int SumCaptionWidth(int kind);
int SumOutputCaptionWidth(const SumCaptionContext& c);
// The kind's CSV group title ("騎手,調教師"); empty where the kind caption serves.
std::string SumCsvGroupTitle(int kind);
// The columns item 1's heading spans in HTML: 2 or 3 for the kinds whose
// names fill several cells, else 1.
int SumCaptionHeadSpan(int kind);

// The caption in formatted text (modes 0 and 4), before it is fitted to its width.
std::string SumCaptionText(const TDLDosu& g, const SumCaptionContext& c);
// The caption field(s) of CSV and tab text.
std::string SumCaptionCsv(const TDLDosu& g, const SumCaptionContext& c);
// The caption cell(s) of HTML for the group on grid row `row`; nothing for
// a caption that ends up empty.
HtmlMarkup SumCaptionHtml(const TDLDosu& g, int row, const SumCaptionContext& c);

}  // namespace zelq
