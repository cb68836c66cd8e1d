/*
 * Builds the header text, colours and weight of one race card column. A past-run column takes all
 * of them from PastRunItemCaption and returns early. A runner item starts from its catalogue
 * caption, which one branch of a single chain of tests may then replace. Where a hook or the odds
 * timing yields no text, the catalogue caption stays.
 */
#include "screens/racecard/card/card_items_caption.h"
#include "screens/racecard/card/card_ht_bar.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/odds_timing.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// The index is item - 17, so the caller must pass 17 to 20: item 18 gives 母名 in kType1 and 父名
// otherwise.
std::string PedigreeTypeCaption(int item, KettoMode mode) {
  if (mode == KettoMode::kType1) {
    static const char8_t* names[4] = {u8"父タイプ名", u8"母名", u8"母父タイプ名", u8"母母名"};
    return Utf8ToSjis(reinterpret_cast<const char*>(names[item - 17]));
  }
  static const char8_t* names[4] = {u8"父タイプ名", u8"父名", u8"母父タイプ名", u8"母父名"};
  return Utf8ToSjis(reinterpret_cast<const char*>(names[item - 17]));
}

}  // namespace

std::string YearLabelText(std::string_view caption, int currentYear) {
  std::string t(caption);
  // With currentYear 2024, ◇前年 becomes 2023年 and ☆前年 becomes 2023.
  ReplaceAll(t, SJ(u8"◇本年"), StrFormat("%4.4d", currentYear) + SJ(u8"年"));
  ReplaceAll(t, SJ(u8"◇前年"), StrFormat("%4.4d", currentYear - 1) + SJ(u8"年"));
  ReplaceAll(t, SJ(u8"☆本年"), StrFormat("%4.4d", currentYear));
  ReplaceAll(t, SJ(u8"☆前年"), StrFormat("%4.4d", currentYear - 1));
  return t;
}

ItemCaptionText ItemCaption(const RaceCard& card, int item, int pastRun, int pastItem, int tabKind,
                            int column) {
  ItemCaptionText out;
  CardItemHooks& hooks = CurrentCardItemHooks();
  if (pastRun > 0) {
    const CardColumns& cols = card.columns;
    const int source = column >= 0 && column < kMaxCardColumns ? cols.sourceItem[static_cast<size_t>(column)] : 0;
    // True for a column that came from a placeholder covering several runs or from a 60-run view;
    // the single-run sets 93 to 122 give false.
    const bool multi = (source >= 123 && source <= 142) || (source >= 165 && source <= 184) ||
                       (source >= 200 && source <= 202);
    // The source position is compared as well as the run number, so two sets of the same run side
    // by side each get a first column. For column 0 or below the short circuit keeps column - 1
    // from being read.
    const bool firstOfRun = column <= 0 || ColumnCodeAt(cols, column - 1) / 1000 != pastRun ||
                            cols.sourcePos[static_cast<size_t>(column - 1)] !=
                                cols.sourcePos[static_cast<size_t>(column)];
    const PastRunCaption c = PastRunItemCaption(pastItem, pastRun, ReadCardDrawState(card), multi, firstOfRun);
    out.caption = c.text;
    out.text = c.textColor;
    out.back = c.back;
    out.bold = c.bold;
    return out;
  }
  out.caption = RunnerItemCatalogCaption(item);
  const KettoMode mode = card.itemState.kettoMode;
  if (tabKind == 3 && item >= 17 && item <= 20 &&
      (mode == KettoMode::kType1 || mode == KettoMode::kType2)) {
    out.caption = PedigreeTypeCaption(item, mode);
  } else if (IsMarkItem(item) && item != 2) {
    out.caption = MarkSymbolText(UmaMarkSlotOfItem(item));
  } else if (item >= 85 && item <= 92) {
    out.caption = YearLabelText(out.caption, Shared().CurYear);
  } else if ((item >= 187 && item <= 193) || (item >= 220 && item <= 222)) {
    // The kinds run on across the gap in the codes: 193 gives 6, 220 gives 220 - 213 = 7.
    const std::string c = hooks.ResultCountCaption(item <= 193 ? item - 187 : item - 213);
    if (!c.empty()) out.caption = c;
  } else if (item == 22 || item == 204 || item == 206 || item == 208) {
    // The index items are two codes apart, with the rank between: 206 gives (206 - 204) / 2 + 2 =
    // 3.
    const std::string c = hooks.IndexCaption(card, item == 22 ? 1 : (item - 204) / 2 + 2);
    if (!c.empty()) out.caption = c;
  } else if (item >= 229 && item <= 236) {
    // Win and place items share the four timings: 230 and 234 both give n = 2.
    const int n = item <= 232 ? item - 228 : item - 232;
    const std::string timing(TrimBlanks(OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 2)));
    if (!timing.empty()) out.caption = StrFormat("[%d] ", n) + timing;
  } else if (item >= 153 && item <= 157) {
    out.bold = true;
    out.text = kBarColors[item - 153];
  }
  return out;
}

}  // namespace zelq
