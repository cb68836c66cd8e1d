/*
 * Carries out the card analysis's item commands and builds the one-line guide of a row. The twelve
 * user layouts are item strings, where element 0 belongs to tab kAdenFixedTabs and an empty string
 * stands for the tab's factory layout. Commands that change a layout prepare the new string first
 * and store it only on success, so a false return leaves the array as it was. The remaining
 * functions only read their input and return text or a small answer record.
 */
#include "screens/analysis/card_analysis/aden_item_commands.h"

#include <vector>

#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/horse_ages.h"
#include "foundation/item_settings.h"
#include "foundation/item_strings.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"

namespace zelq {

bool HideAdenUserItem(int tab, std::array<std::string, 12>& layouts, int item) {
  // The range is checked before the subtraction below, which turns the tab number into an index
  // from 0 to 11.
  if (tab < kAdenFixedTabs || tab >= kAdenFixedTabs + 12) return false;
  std::string& layout = layouts[static_cast<size_t>(tab - kAdenFixedTabs)];
  std::string changed = layout.empty() ? AdenFactoryLayout(tab) : layout;
  if (!HideFirstItemEntry(changed, item)) return false;
  layout = std::move(changed);
  return true;
}

bool EditAdenUserLayout(int tab, std::array<std::string, 12>& layouts) {
  if (tab < kAdenFixedTabs || tab >= kAdenFixedTabs + 12) return false;
  // Built once, on the first call. Element i of this list is item i, and kNames below is filled in
  // the same order, so both must keep running over the same range for names to match items.
  static const std::vector<int> kMaster = [] {
    std::vector<int> v(kAdenItemCount);
    for (int i = 0; i < kAdenItemCount; ++i) v[static_cast<size_t>(i)] = i;
    return v;
  }();
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> v;
    for (int i = 0; i < kAdenItemCount; ++i) v.push_back(AdenItemLongName(i));
    return v;
  }();
  std::string& layout = layouts[static_cast<size_t>(tab - kAdenFixedTabs)];
  const std::string factory = AdenFactoryLayout(tab);
  std::string edited = layout.empty() ? factory : layout;
  if (!SelectItemSet(edited, kMaster, kAdenItemCount - 1, 0, {}, factory, kAdenItemCount - 1,
                     kNames)) {
    return false;
  }
  layout = std::move(edited);
  return true;
}

std::string AdenItemOrderText(const AdenLayout& l, int tab) {
  std::string text;
  if (tab == 0) {
    // Each entry is the digit 1, meaning shown, followed by the item's code, the same form the
    // user layouts are stored in.
    for (const int x : l.left) text += "1" + IntToCode2(x);
  }
  for (const int x : l.right) text += "1" + IntToCode2(x);
  return text;
}

bool CopyAdenItemOrder(const AdenLayout& l, int tab, int n, std::array<std::string, 12>& layouts) {
  if (n < 1 || n > 12) return false;
  std::string text = AdenItemOrderText(l, tab);
  // An empty string must not be stored: it would read as "no own layout" and put the tab back to
  // its factory items.
  if (text.empty()) return false;
  layouts[static_cast<size_t>(n - 1)] = std::move(text);
  return true;
}

AdenFixedColsAnswer ReadAdenFixedCols(std::string_view answer, int visibleColumns, int fixedCols,
                                      int columnCount) {
  AdenFixedColsAnswer r;
  const std::string_view text = TrimView(answer);
  if (text.empty()) return r;
  const int n = StrToIntZ(text);
  // Text that reads as 0 counts as a real zero only if it starts with that digit. The emptiness
  // test above makes text[0] valid here.
  if (n == 0 && text[0] != '0') return r;
  // Both limits apply. With 10 visible columns, 3 fixed and 40 in all, the bounds are 12 and 39,
  // so 12 is accepted and 13 gets the message.
  if (n > visibleColumns + fixedCols - 1 || n < 0 || n > columnCount - 1) {
    r.message = SJ(u8"項目数 [") + StrFormat("%d", n) + SJ(u8"] の指定は無効です");
    return r;
  }
  r.apply = true;
  r.count = n;
  return r;
}

std::string AdenRowGuide(const CardAnalysis& a, int row) {
  const int runner = a.RowToRunner(row);
  // The header and other rows without a runner end here, before the index is used.
  if (runner < 0 || runner >= a.RunnerCount()) return {};
  const TADen& d = a.Runners[static_cast<size_t>(runner)];
  std::string s = StrFormat("%4d: ", row) + PlaceName(StrToIntZ(d.Place));
  if (a.CardSource == kAdenSpecialRegs || a.CardSource == kAdenVirtualCard) {
    s += StrFormat("%d ", Base36Digit(d.Nichi));
  }
  s += StrFormat("%2dR ", StrToIntZ(d.RaceNo)) + d.RaceName + "  [" +
       std::string(SurfaceLetter(d.Course)) + StrFormat("%4d] ", d.Distance);
  // A frame of 0 means the draw is still open, so one phrase replaces both frame and horse number.
  s += d.Waku == 0 ? SJ(u8"馬番未定 ")
                   : StrFormat("%d", d.Waku) + SJ(u8"枠") + StrFormat("%d", d.Umaban) + SJ(u8"番 ");
  s += std::string(1, d.Uma.UXMark) + std::string(d.Uma.UXName.view()) + d.NameTail + " " +
       SexAgeText(d.Sex, UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY)) + " ";
  if (d.Kisi.KCCode > 0) s += std::string(d.Kisi.KCName.view()) + " ";
  s += d.Futan == 0 ? SJ(u8"未定 ") : KinryoText(d.Futan, d.Minarai) + " ";
  if (d.Chok.KCCode > 0) {
    // The star shows that ChokTasu is not zero, that is, the trainer has further runners.
    s += std::string(d.ChokTasu != 0 ? "*" : "") + std::string(ShozokuMark(d.Chok.KCArea)) +
         std::string(d.Chok.KCName.view()) + " ";
  }
  if (d.WinPop != 0) s += StrFormat(" %d", d.WinPop) + SJ(u8"人気");
  // Odds are held in tenths: 34 is written as 3.4.
  if (d.WinOdds > 0) s += SJ(u8"(単") + StrFormat("%3.1f", d.WinOdds / 10.0) + ")";
  // Order 0 adds nothing. The four special codes become words and any other value is written as a
  // finishing place.
  if (d.Order != 0) {
    s += " ";
    switch (d.Order) {
      case kAdenOrderOutside:
        s += SJ(u8"除外");
        break;
      case kAdenOrderStopped:
        s += SJ(u8"中止");
        break;
      case kAdenOrderDisqualified:
        s += SJ(u8"失格");
        break;
      case kAdenOrderScratched:
        s += SJ(u8"取消");
        break;
      default:
        s += ZenkakuNum2(d.Order) + SJ(u8"着");
        break;
    }
  }
  return s;
}

}  // namespace zelq
