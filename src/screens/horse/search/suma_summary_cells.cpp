/*
 * Turns the figures of a SumaSummary into the texts, colours and rules of its two grids, one cell
 * per call. Grid row 0 is the title row in both, so data rows are shifted by one against the
 * head-count table and go through RowAtGrid for the categories. The title lists are looked up by
 * the same row, column and tab numbers the builds use, so their order must follow those numbers.
 * Nothing here changes the summary; cells whose rate has no base stay empty.
 */
#include "screens/horse/search/suma_summary_cells.h"

#include <array>
#include <cmath>
#include <vector>

#include "foundation/code_colors.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The red byte is the lowest here (0x000080 is maroon, 0xFF0000 blue), the reverse of the order
// ColorFromRgb takes below.
constexpr Color kAumaWhite = 0xFFFFFF, kAumaBlack = 0x000000, kAumaSilver = 0xC0C0C0, kAumaMaroon = 0x000080, kAumaBlue = 0xFF0000,
                kAumaTeal = 0x808000, kAumaAqua = 0xFFFF00;

const std::vector<std::string>& Texts(std::initializer_list<const char8_t*> items, std::vector<std::string>& store) {
  // The conversion to Shift-JIS runs on the first call only. store is a static of the calling
  // function, so the returned reference outlives the call.
  if (store.empty()) {
    for (const char8_t* t : items) store.push_back(detail::SjisFromU8(t));
  }
  return store;
}

const std::string& At(const std::vector<std::string>& texts, int i) {
  // Being static, the empty string can be returned by reference for an index outside the list.
  static const std::string empty;
  return i >= 0 && i < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(i)] : empty;
}

const std::vector<std::string>& TabTitles() {
  static std::vector<std::string> t;
  return Texts({u8"頭数分布", u8"調教師", u8"馬主", u8"生産者", u8"種牡馬", u8"母父馬", u8"毛色", u8"産地", u8"チェック馬",
                u8"チェック調教師", u8"チェック種牡馬", u8"チェック母父馬", u8"チェック馬主", u8"チェック生産者", u8"年齢",
                u8"ワークデータ"},
               t);
}

// Indexed by the columns BuildHeadCountTable fills: 1 to 3 sex, 4 to 6 area, 7 registered, 8 to 10
// unregistered, 11 to 13 overall.
const std::vector<std::string>& ColumnTitles() {
  static std::vector<std::string> t;
  return Texts({u8"所属区分", u8"   牡", u8"   牝", u8"  セン", u8"  美浦", u8"  栗東", u8"  招待", u8"登録馬計", u8"未登牡セ",
                u8"未登録牝", u8"未登録計", u8"総計牡セ", u8" 総計牝", u8"  総計"},
               t);
}

// The order must match the row numbers of BuildHeadCountTable: 0 to 8 status and kind, 9 to 14 the
// Shutoku classes, 15 to 33 the ages from 2 up.
const std::vector<std::string>& RowTitles() {
  static std::vector<std::string> t;
  return Texts({u8" 全体", u8" 現役", u8" 抹消", u8" 在厩", u8"不在厩", u8"マル外", u8"持込み", u8"マル父", u8"マル地",
                u8"未出走", u8"未勝利", u8" 500万", u8"1000万", u8"1600万", u8"ｵｰﾌﾟﾝ", u8" ２歳", u8" ３歳", u8" ４歳",
                u8" ５歳", u8" ６歳", u8" ７歳", u8" ８歳", u8" ９歳", u8" 10歳", u8" 11歳", u8" 12歳", u8" 13歳",
                u8" 14歳", u8" 15歳", u8" 16歳", u8" 17歳", u8" 18歳", u8" 19歳", u8"20歳～"},
               t);
}

const std::vector<std::string>& ShortTitles() {
  static std::vector<std::string> t;
  return Texts({u8"順", u8"集計項目名", u8"  頭数/シェア", u8" 本賞金計", u8"本賞/頭", u8"着度数", u8"総R数", u8"R/頭", u8" 勝率",
                u8"連対率", u8"既出馬", u8"出走率", u8"勝馬数", u8"勝馬率", u8"ﾏｰｸ数", u8"ﾏｰｸ率"},
               t);
}

const std::vector<std::string>& LongTitles() {
  static std::vector<std::string> t;
  return Texts({u8"順位", u8"集計項目名", u8"頭数/シェア", u8" 本賞金合計", u8"１頭あたり本賞金", u8"着度数", u8"総レース数",
                u8"１頭あたりレース数", u8"勝率", u8"連対率", u8"既出馬数", u8"出走率", u8"勝馬数", u8"勝馬率", u8"マーク数",
                u8"マーク率"},
               t);
}

const std::vector<std::string>& CategoryTitles() {
  static std::vector<std::string> t;
  return Texts({u8"", u8"調教師", u8"馬主", u8"生産者", u8"種牡馬", u8"母父馬", u8"毛色", u8"産地", u8"チェック馬",
                u8"チェック調教師", u8"チェック種牡馬", u8"チェック母父馬", u8"チェック馬主", u8"チェック生産者",
                u8"年齢(生年)", u8"ワークデータ"},
               t);
}

constexpr std::array<int, kAuma2Columns> kTextWidths = {4, 18, 14, 9, 7, 19, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6};
// Width of the name column for each tab, used by Auma2ColumnChars in place of entry 1 above: 12 on
// the trainer tab, 36 on the work data tab.
constexpr std::array<int, kAumaTabs> kLabelWidths = {18, 12, 21, 21, 20, 20, 4, 12, 16, 17, 20, 20, 16, 16, 15, 36};

// Takes grid rows, one above the table rows, and colours them in blocks. The tests depend on their
// order: rows 1 to 3 have returned before "<= 5" is tried, which leaves 4 and 5 to it.
Color RowTitleBackground(int gridRow) {
  if (gridRow == 1) return ColorFromRgb(0xFFFFC0);
  if (gridRow == 2 || gridRow == 3) return ColorFromRgb(0xD8D8D8);
  if (gridRow <= 5) return ColorFromRgb(0xFFC080);
  if (gridRow <= 9) return ColorFromRgb(0x80FF80);
  if (gridRow <= 15) return ColorFromRgb(0xFFFF80);
  return ColorFromRgb(0x80FFFF);
}

std::string Percent(double value) { return StrFormat("%5.1f%%", value); }

}  // namespace

const std::string& AumaTabTitle(int tab) { return At(TabTitles(), tab); }
const std::string& AumaColumnTitle(int column) { return At(ColumnTitles(), column); }
const std::string& AumaRowTitle(int row) { return At(RowTitles(), row); }
const std::string& Auma2ShortTitle(int column) { return At(ShortTitles(), column); }
const std::string& Auma2LongTitle(int column) { return At(LongTitles(), column); }
const std::string& Auma2CategoryTitle(int tab) { return At(CategoryTitles(), tab); }

int Auma2TextWidth(int column) {
  return column >= 0 && column < kAuma2Columns ? kTextWidths[static_cast<size_t>(column)] : 0;
}

int Auma2ColumnChars(int column, int tab) {
  if (column == 1 && tab >= 1 && tab < kAumaTabs) return kLabelWidths[static_cast<size_t>(tab)];
  return Auma2TextWidth(column);
}

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2 and 3.5 gives 4.
long long RoundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

std::string SumaSummary::SortStateText(int tab) const {
  // The column is 0 when the last category build left no rows, so there is no order to name.
  if (tab == 0 || sortColumn_ == 0) return {};
  return SJ(u8"ソート状態：") + Auma2LongTitle(sortColumn_) + SJ(u8"順(") + (ascending_ ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

AumaCell HeadCountCell(const SumaSummary& s, int gridRow, int column) {
  AumaCell c;
  if (gridRow == 0) {
    c.text = AumaColumnTitle(column);
    c.color = kAumaWhite;
    // The title colour tells the column groups apart: up to 7 registered, 8 to 10 unregistered,
    // from 11 the overall totals.
    c.background = column >= 11 ? kAumaBlue : column >= 8 ? kAumaMaroon : kAumaTeal;
  } else if (column == 0) {
    c.text = " " + AumaRowTitle(gridRow - 1);
    c.background = RowTitleBackground(gridRow);
  } else {
    const int value = s.headCount(gridRow - 1, column);
    c.background = GridBgColor(false);
    c.color = value == 0 ? kAumaSilver : kAumaBlack;
    // All cells share one base, the horses that passed the filters, so 30 of 120 reads 25.0% in
    // each row. Without such horses the plain number is shown even in share mode.
    c.text = s.shareMode && s.counted() > 0 ? Percent(value * 100.0 / s.counted()) : StrFormat("%6d", value);
  }
  // The rules stand where a column group begins: sex, area, registered total, unregistered,
  // overall.
  c.leftRule = gridRow > 0 && (column == 1 || column == 4 || column == 7 || column == 8 || column == 11);
  return c;
}

AumaCell CategoryLabel(const TAumaRec& row, int tab, bool mark) {
  AumaCell c;
  c.background = GridBgColor(false);
  // Only the check tabs use this number; their keys are the four-digit types written by
  // CategoryKey.
  const int t = StrToIntZ(row.key);
  switch (tab) {
    case kAumaTabTrainer: {
      // The last digit is the area and the rest the trainer code: 12342 gives area 2 and code
      // 1234.
      const auto area = static_cast<uint8_t>(row.chokCodeArea % 10);
      c.text = mark ? std::string(ShozokuMark(area)) + row.key : row.key;
      c.color = ShozokuColor(area);
      c.background = GetCKColor(row.chokCodeArea / 10, 1, static_cast<int>(c.background));
      break;
    }
    case kAumaTabOwner:
    case kAumaTabBreeder:
    case kAumaTabSire:
    case kAumaTabDamSire:
      c.text = row.key;
      c.narrow = true;
      c.background = tab == 2   ? CheckOwners().ColorOf(row.key)
                     : tab == 3 ? CheckBreeders().ColorOf(row.key)
                                : CheckSires().ColorOf(row.key);
      break;
    case kAumaTabCheckHorse:
      // The 999 that CheckHorseTypeOr999 can give lands here, outside the types 0 to 99.
      if (t < 0 || t > 99) {
        c.text = SJ(u8"(チェック無)");
      } else {
        c.text = SJ(u8"チェック馬 [") + CheckHorseList::CheckHorseTypeName(t) + "]";
        c.background = CheckHorseList::CheckHorseTypeColor(t);
        c.color = CheckHorseList::CheckHorseTypeFontColor(t);
      }
      break;
    case kAumaTabCheckTrainer:
      // For trainers 0 means unchecked, whereas on the other check tabs 0 is a type of its own.
      if (t == 0) {
        c.text = SJ(u8"(チェック無)");
      } else {
        c.text = StrFormat("%s[Type %2.2d] ", SJ(u8"チェック").c_str(), t);
        c.background = GetCKColorDef(t, -1);
      }
      break;
    case kAumaTabCheckSire:
    case kAumaTabCheckDamSire:
    case kAumaTabCheckOwner:
    case kAumaTabCheckBreeder: {
      c.narrow = true;
      // Tabs 10 and 11 share the sire list, because sires and dam sires are looked up in the same
      // one by CategoryKey.
      const CheckNameList& names = tab <= 11 ? CheckSires() : tab == 12 ? CheckOwners() : CheckBreeders();
      if (t < 0 || t > 98) {
        c.text = SJ(u8"(チェック無)");
      } else {
        c.text = names.titles[static_cast<size_t>(t)];
        // A type without a title of its own gets a made-up one from the tab's prefix and its
        // number, such as [07] for key "0007".
        if (c.text.empty()) {
          const char8_t* prefix = tab == kAumaTabCheckSire      ? u8"チェック種牡馬"
                                  : tab == kAumaTabCheckDamSire ? u8"チェック母父馬"
                                  : tab == kAumaTabCheckOwner   ? u8"チェック馬主"
                                                                : u8"チェック生産者";
          c.text = detail::SjisFromU8(prefix) + StrFormat("[%2.2d] ", t);
        }
        c.background = names.TypeColor(t, -1);
      }
      break;
    }
    default: c.text = row.key; break;
  }
  return c;
}

AumaCell CategoryCell(const SumaSummary& s, int tab, int gridRow, int column) {
  AumaCell c;
  if (gridRow == 0) {
    c.text = column == 1 ? Auma2CategoryTitle(tab) : Auma2ShortTitle(column);
    // The sorted column stands out in black on aqua. Column 0 can never be marked, since a sort
    // column of 0 means none.
    const bool sorted = column == s.sortColumn() && s.sortColumn() > 0;
    c.color = sorted ? kAumaBlack : kAumaWhite;
    c.background = sorted ? kAumaAqua : kAumaTeal;
    c.centred = true;
    return c;
  }
  const TAumaRec* row = s.RowAtGrid(gridRow);
  // A grid row without a category row gives a default cell, with no text.
  if (row == nullptr) return c;
  if (column == 1) return CategoryLabel(*row, tab, true);
  c.background = GridBgColor(false);
  c.leftRule = column == 2 || column == 3 || column == 5 || column == 10 || column == 12 || column == 14;
  const int h = row->count;
  const int r = s.Runs(*row);
  const auto& d = row->dosu[static_cast<size_t>(std::clamp(s.dosuSet, 0, kSumaDosuGroups - 1))];
  switch (column) {
    case kAuma2Rank:
      // The rank is the grid position itself, so flipping the direction gives rank 1 to the row at
      // the other end.
      c.text = StrFormat("%3d", gridRow);
      c.background = kAumaSilver;
      break;
    case kAuma2Count:
      // The share is based on the head-count build, not on categoryCount(). That build does not
      // apply the registered-only rule of some tabs, so the shares there need not add up to 100%.
      if (s.counted() >= 1) c.text = StrFormat("%6d /", h) + Percent(h * 100.0 / s.counted());
      break;
    // Undoes the factor 10 of the build: 5035 is 503.5 and shows as 504, while 5025 shows as 502
    // because ties go to the even number.
    case kAuma2Prize: c.text = StrFormat("%9lld", RoundHalfEven(row->prize / 10.0)); break;
    case kAuma2PrizePerHorse:
      // Divides before rounding, so 5035 over 2 horses is 251.75 and shows as 252.
      if (h >= 1) c.text = StrFormat("%7lld", RoundHalfEven(row->prize / static_cast<double>(h) / 10.0));
      break;
    case kAuma2Dosu: c.text = DosuRateText(Dosu4{d[0], d[1], d[2], d[3]}, 4, 1); break;
    case kAuma2Runs: c.text = StrFormat("%5d", r); break;
    case kAuma2RunsPerHorse:
      if (h != 0) c.text = StrFormat("%5.1f", static_cast<double>(r) / h);
      break;
    case kAuma2WinRate:
      // Without runs the cell stays empty, which keeps it distinct from a real 0.0%.
      if (r >= 1) c.text = Percent(d[0] * 100.0 / r);
      break;
    case kAuma2Top2Rate:
      if (r >= 1) c.text = Percent((d[0] + d[1]) * 100.0 / r);
      break;
    case kAuma2Started: c.text = StrFormat("%6d", row->started); break;
    case kAuma2StartRate:
      if (h >= 1) c.text = Percent(row->started * 100.0 / h);
      break;
    case kAuma2Winners: c.text = StrFormat("%6d", row->winners); break;
    case kAuma2WinnerRate:
      // The base is the horses that ran in the chosen range, not all horses of the row: 2 winners
      // among 8 starters of 20 horses give 25.0%.
      if (row->started >= 1) c.text = Percent(row->winners * 100.0 / row->started);
      break;
    case kAuma2Marked: c.text = StrFormat("%6d", row->marked); break;
    case kAuma2MarkRate:
      if (h >= 1) c.text = Percent(row->marked * 100.0 / h);
      break;
    default: break;
  }
  return c;
}

}  // namespace zelq
