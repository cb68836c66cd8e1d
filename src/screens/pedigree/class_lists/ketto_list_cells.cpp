/*
 * Turns one row of the class list into the text and colours of a grid cell, chosen by tab and
 * column. KettoListCellOf is the way in: it fetches the displayed row, has the list fill in the
 * name, master data or results that the tab needs, draws the first three columns itself and passes
 * the others to the helper of the tab. Titles, widths and column counts are worked out apart from
 * the cells but by the same column numbers, so a column that is added or moved has to change in
 * all of them.
 */
#include "screens/pedigree/class_lists/ketto_list_cells.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/text_replace.h"
#include "screens/pedigree/class_lists/ketto_list_master.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr Color kKettoLime = 0x00FF00;
constexpr Color kKettoGreen = 0x008000;
constexpr Color kKettoWhite = 0xFFFFFF;
constexpr Color kKettoSilver = 0xC0C0C0;
constexpr Color kKettoGrey = 0x808080;
// Red sits in the low byte and blue in the high one, the reverse of the usual web notation.
constexpr Color kKettoRed = 0x0000FF;
constexpr Color kKettoBlue = 0xFF0000;
constexpr Color kKettoNavy = 0x800000;
constexpr Color kKettoMaroon = 0x000080;
constexpr Color kKettoNumberBg = 0xD8D8D8;

// Ten blanks, the digit and the two-cell 円 make 13 cells, the same as the nine digits and 万円 of
// KettoManYen, so zero lines up with the other amounts.
const std::string& KettoZeroYen() { return SJ(u8"          0円"); }

std::string KettoManYen(int amount) { return StrFormat("%9d", amount) + SJ(u8"万円"); }
// The argument's type picks the overload: an int prints whole, a double with one decimal, both
// nine cells wide before the unit.
std::string KettoManYen(double amount) { return StrFormat("%9.1f", amount) + SJ(u8"万円"); }

// In-stable or out-of-stable horses of every age, whatever the filter.
int KettoStatusTotal(const TKettoListTable& row, int group) { return RowTotalCount(row, group); }

// Leaves the text empty where a count is nil or a rate would have nothing to divide by. The prize
// columns break out of the switch and share the code at the end.
void KettoClassCell(KettoListCell& cell, const TKettoListTable& row, int column, int group) {
  const int T = RowTotalCount(row, group);
  // Class 5 is the unraced horses, so S counts those that have run at least once.
  const int S = T - RowClassCount(row, 5, group);
  const int P = RowPrizeTotal(row, group);
  cell.leftLine = column >= 2;
  switch (column) {
    case kKettoClassInStable:
    case kKettoClassOutOfStable: {
      // This group replaces the one passed in, so the two stable columns keep their counts under
      // any status filter.
      const int g = column == kKettoClassInStable ? kGroupInStable : kGroupOutOfStable;
      cell.text = StrFormat("%4d", KettoStatusTotal(row, g)) + SJ(u8"頭");
      return;
    }
    case kKettoClassWinnerRate:
      if (S < 1) return;
      // Class 4 holds the runners without a win. With 20 horses, 5 unraced and 6 in class 4, S is
      // 15 and the rate is 9 of 15, 60.0%.
      cell.text = StrFormat(" %5.1f%%", (S - RowClassCount(row, 4, group)) * 100.0 / S);
      cell.color = kKettoNavy;
      return;
    case kKettoClassPrize:
    case kKettoClassPrizePerHead:
      if (T < 1) return;
      break;
    case kKettoClassPrizePerRaced:
      if (S < 1) return;
      break;
    default: {
      if (column < kKettoClassOpen || column > kKettoClassUnraced) return;
      // Columns 5 to 10 map to classes 0 to 5. The percentage is of T, unraced horses included: 3
      // of 12 gives 25.0%.
      const int n = RowClassCount(row, column - kKettoClassOpen, group);
      if (T < 1 || n < 1) return;
      cell.text = StrFormat("%4d", n) + SJ(u8"頭") + StrFormat("(%5.1f%%)", n * 100.0 / T);
      return;
    }
  }
  // Only the three prize columns get here, and the checks in the switch have made sure that the
  // divisor used below is at least 1.
  if (P < 1) {
    cell.text = KettoZeroYen();
    cell.color = kKettoGrey;
  } else if (column == kKettoClassPrize) {
    cell.text = KettoManYen(P);
  } else {
    // The cast keeps the fraction and selects the one-decimal overload: 1000 over 3 horses shows
    // 333.3.
    cell.text = KettoManYen(static_cast<double>(P) / (column == kKettoClassPrizePerHead ? T : S));
  }
}

void KettoMasterCell(KettoListCell& cell, const KettoList& list, const TKettoListTable& row,
                     int column) {
  switch (column) {
    case kKettoMasterCode: {
      // Class items have no code of their own, and a key below 1 stands for none.
      if (row.RowKey < 1 || list.ListKind == kListClassItems) return;
      // The precision pads with zeros to the code length of the kind: key 123 becomes 00000123 for
      // a sire and 00123 for a trainer.
      const char* format = list.ListKind == kListSires      ? " %8.8d"
                           : list.ListKind == kListTrainers ? " %5.5d"
                                                            : " %6.6d";
      cell.text = StrFormat(format, row.RowKey);
      cell.color = kKettoMaroon;
      return;
    }
    case kKettoMasterInfo:
      cell.text = row.InfoText;
      if (list.ListKind == kListOwners) cell.silksOwner = row.RowKey;
      return;
    case kKettoMasterMadeDate:
      cell.text = std::string(TrimBlanks(row.MadeDate));
      // DataKind only chooses the coloured mark after the date; with another value the date stands
      // alone.
      if (row.DataKind == "1") {
        cell.suffix = SJ(u8"作");
        cell.suffixColor = kKettoBlue;
      } else if (row.DataKind == "2") {
        cell.suffix = SJ(u8"更");
        cell.suffixColor = kKettoGreen;
      }
      return;
    case kKettoMasterKana:
      cell.text = row.KanaName;
      return;
    default:
      return;
  }
}

void KettoResultsCell(KettoListCell& cell, const TKettoListTable& row, int tab, int column) {
  const bool year = tab == kKettoTabYear;
  const std::array<int32_t, 6>& counts = year ? row.YearCounts : row.TotalCounts;
  const int prize = year ? row.YearPrize : row.TotalPrize;
  int R = 0;
  // The six counts cover every run once, so their sum is the number of runs.
  for (int32_t v : counts) R += v;
  // The run count is shown even when it is 0. The other columns stay blank without runs, which
  // also protects the division by R below.
  if (column == kKettoResRuns) {
    cell.text = StrFormat(year ? "%5d" : "%7d", R);
    return;
  }
  if (R < 1) return;
  switch (column) {
    case kKettoResPlaces:
      // Six numbers and five dashes take 29 cells at width 4 and 35 at width 5;
      // KettoListColumnWidth allows 30 and 37 for them.
      cell.text = FormatPlaceCounts(counts, year ? 4 : 5);
      return;
    case kKettoResWinRate:
    case kKettoResTop2Rate:
    case kKettoResTop3Rate:
      // The distance from the runs column is the number of places counted: 1 for wins, 2 for the
      // top two, 3 for the top three.
      cell.text = StrFormat(" %5.1f%%", PlaceRate(counts, column - kKettoResRuns));
      return;
    case kKettoResPrize:
      cell.text = StrFormat("%9d", prize) + SJ(u8"万円");
      return;
    case kKettoResPrizePerRun:
      // Whole division drops the fraction: 1000 over 3 runs shows 333.
      cell.text = StrFormat("%5d", prize / R) + SJ(u8"万円");
      return;
    default:
      return;
  }
}

void KettoNameCell(KettoListCell& cell, const KettoList& list, const TKettoListTable& row) {
  const std::string& name = row.RowName;
  // The stripe colour already in the cell is handed to the colour lookups as the one to fall back
  // on.
  const auto bg = static_cast<int>(cell.background);
  switch (list.ListKind) {
    case kListSires:
    case kListOwners:
    case kListBreeders:
      cell.text = name;
      cell.nameFont = true;
      cell.background = list.ListKind == kListSires    ? CheckKettoColorOr(name, bg)
                        : list.ListKind == kListOwners ? CheckOwnerColorOr(name, bg)
                                                       : CheckBreederColorOr(name, bg);
      return;
    case kListTrainers: {
      // A trainer's name starts with a digit for the area. It sets the colour and the mark and is
      // not shown itself; an empty name counts as area 0.
      const auto area = static_cast<uint8_t>(name.empty() ? 0 : name[0] - '0');
      cell.color = ShozokuColor(area);
      cell.background = GetCKColor(row.RowKey, 1, bg);
      // The min keeps substr from throwing on an empty name. At most eight bytes after the digit
      // are used.
      cell.text =
          std::string(ShozokuMark(area)) + std::string(TrimBlanks(std::string_view(name).substr(
                                               std::min<size_t>(1, name.size()), 8)));
      return;
    }
    default:
      cell.text = name;
      // Class items are coloured by words found in their name. The first match wins, so the order
      // of the tests matters.
      if (FindText(name, SJ(u8"外")) != std::string::npos ||
          FindText(name, SJ(u8"地")) != std::string::npos) {
        cell.background = 0xFFFF80;
      } else if (FindText(name, SJ(u8"毛色")) != std::string::npos) {
        cell.background = 0x80FFFF;
      } else if (FindText(name, SJ(u8"月生")) != std::string::npos) {
        cell.background = 0x80FF80;
      }
      return;
  }
}

}  // namespace

std::string KettoListTabCaption(int tab) {
  static const auto kCaptions = SjisTable(
      {u8"世代別頭数一覧", u8"平地クラス別頭数一覧", u8"他データ", u8"本年成績", u8"生涯成績"});
  return tab >= 0 && tab < kKettoListTabs ? kCaptions[static_cast<size_t>(tab)] : "";
}

bool KettoListHasTab(int kind, int tab) {
  if (tab < 0 || tab >= kKettoListTabs) return false;
  // The kept tabs are always the first ones, so comparing with the last kept tab is enough; this
  // relies on the order of the tab constants.
  if (kind == kListSires) return tab <= kKettoTabMaster;
  if (kind == kListClassItems) return tab <= kKettoTabClasses;
  return true;
}

int KettoListColumnCount(int tab, bool developer) {
  switch (tab) {
    case kKettoTabAges:
      return 3 + kKettoAges;
    case kKettoTabClasses:
      return 15;
    case kKettoTabMaster:
      // The seventh column is the kana one, which only the developer view counts in.
      return developer ? 7 : 6;
    default:
      return 10;
  }
}

std::string KettoListColumnTitle(const KettoList& list, int tab, int column, bool birthYears) {
  if (column == 0) return SJ(u8"Ｍ");
  if (column == 1) return ListNoun(list.ListKind, 0) + SJ(u8"名");
  if (column == 2) return SJ(u8"頭数計");
  const int i = column - 3;
  switch (tab) {
    case kKettoTabAges: {
      if (i >= kKettoAges) return "";
      // Age index 0 means two years old, so with 2024 as the current year column 3 is titled 2022産
      // or 2歳.
      const int age = i + 2;
      if (birthYears) return StrFormat("%4.4d", list.CurrentYear - age) + SJ(u8"産");
      return "  " + ZenkakuNum2(age) + SJ(u8"歳");
    }
    case kKettoTabClasses: {
      static const auto kTitles =
          SjisTable({u8"在厩頭", u8"不在厩", u8"   オープン", u8"   1600万下", u8"   1000万下",
                     u8"    500万下", u8"    未勝利", u8"    未出走", u8" 勝馬率", u8"  本賞金計",
                     u8"  １頭当り", u8" 既出走１頭当"});
      return i < 12 ? kTitles[static_cast<size_t>(i)] : "";
    }
    case kKettoTabMaster: {
      static const auto kFourth = SjisTable({u8"生年   (年齢)  生産地", u8"勝負服色", u8"所在地",
                                             u8"生年月日 (年齢) / 初免許年 (キャリア)"});
      if (i == 0) return SJ(u8"コード");
      // The kind indexes the table directly, so its entries must stay in the order of the kind
      // numbers. Kinds above trainers get no title.
      if (i == 1)
        return list.ListKind <= kListTrainers ? kFourth[static_cast<size_t>(list.ListKind)] : "";
      if (i == 2) return SJ(u8"ﾃﾞｰﾀ作成日");
      return "";
    }
    default: {
      static const auto kYear = SjisTable({u8" 本年全着度数", u8"走数計", u8"  勝率", u8" 連対率",
                                           u8" 複勝率", u8" 本年本賞金計", u8"１走当賞金"});
      static const auto kCareer =
          SjisTable({u8" 生涯全着度数", u8" 走数計", u8"  勝率", u8" 連対率", u8" 複勝率",
                     u8" 生涯本賞金計", u8"１走当賞金"});
      if (i >= 7) return "";
      return tab == kKettoTabYear ? kYear[static_cast<size_t>(i)] : kCareer[static_cast<size_t>(i)];
    }
  }
}

KettoListCell KettoListTitleCell(const KettoList& list, int tab, int column, bool birthYears) {
  KettoListCell cell;
  cell.text = KettoListColumnTitle(list, tab, column, birthYears);
  // Columns 0 to 2 are common to all tabs, so a sort by one of them is highlighted everywhere; a
  // tab's own column only on the tab it was sorted in.
  const bool sorted = column == list.SortColumn && list.ListKind != kListClassItems &&
                      (tab == list.SortTab || column <= 2);
  if (sorted) {
    cell.color = 0x000000;
    cell.background = kKettoLime;
  } else if (tab == kKettoTabAges && column >= 3 && column - 3 < kKettoAges &&
             !list.LoadedAges[static_cast<size_t>(column - 3)]) {
    cell.color = kKettoSilver;
    cell.background = kKettoGrey;
  } else {
    cell.color = kKettoWhite;
    cell.background = kKettoGreen;
  }
  return cell;
}

// The widths follow the cell formats in half-width characters: a class cell such as
// "%4d頭(%5.1f%%)" takes exactly 14. A longer format needs a wider column here.
int KettoListColumnWidth(int kind, int tab, int column, int u, int c, bool rowNumbers) {
  if (column == 0) return c + (rowNumbers ? 8 : 2) * u + 4;
  if (column == 1) {
    if (kind == kListTrainers) return 12 * u;
    if (kind == kListClassItems) return 10 * u;
    return 20 * u;
  }
  if (column == 2) return 7 * u;
  switch (tab) {
    case kKettoTabAges:
      return 6 * u;
    case kKettoTabClasses:
      if (column <= 4) return 7 * u;
      if (column <= 10) return 14 * u;
      if (column == 11) return 8 * u;
      return c + 13 * u + 4;
    case kKettoTabMaster:
      if (column == 3) {
        if (kind == kListSires || kind == kListClassItems) return 10 * u;
        return kind == kListTrainers ? 7 * u : 8 * u;
      }
      return column == 4 ? 40 * u : 10 * u;
    default: {
      const bool year = tab == kKettoTabYear;
      if (column == 3) return c + (year ? 30 : 37) * u + 4;
      if (column == 4) return (year ? 6 : 8) * u;
      if (column <= 7) return 8 * u;
      return column == 8 ? 14 * u : 10 * u;
    }
  }
}

KettoListCell KettoListCellOf(const KettoList& list, int tab, int column, int r,
                              const KettoListView& view) {
  KettoListCell cell;
  cell.background = GridBgColor(view.stripe && r % 2 == 0);
  TKettoListTable* row = list.Displayed(list.RowToIndex(r));
  if (r < 1 || row == nullptr) return cell;
  list.FillName(*row);
  // The helpers below only read the row, so its data must be filled before they run. The first
  // three columns do without this extra loading.
  if (tab == kKettoTabMaster && column > 2) FillMasterData(list, *row);
  if ((tab == kKettoTabYear || tab == kKettoTabCareer) && column > 2) FillResults(list, *row);
  const int group = list.StatusGroup;
  if (column == 0) {
    if (row->Marked()) {
      cell.text = SJ(u8"★");
      cell.color = kKettoRed;
    } else {
      // Two blanks are as wide as the star, which keeps the row numbers in line.
      cell.text = "  ";
    }
    if (view.rowNumbers) {
      cell.text += StrFormat("%5d", r);
      cell.background = kKettoNumberBg;
    }
    return cell;
  }
  if (column == 1) {
    KettoNameCell(cell, list, *row);
    return cell;
  }
  if (column == 2) {
    cell.text = StrFormat("%5d", RowTotalCount(*row, group)) + SJ(u8"頭");
    cell.color = kKettoBlue;
    cell.leftLine = tab == kKettoTabClasses;
    return cell;
  }
  switch (tab) {
    case kKettoTabAges: {
      const int n = RowAgeCount(*row, column - 3, group);
      if (n >= 1) cell.text = StrFormat("%4d", n) + SJ(u8"頭");
      break;
    }
    case kKettoTabClasses:
      KettoClassCell(cell, *row, column, group);
      break;
    case kKettoTabMaster:
      KettoMasterCell(cell, list, *row, column);
      break;
    default:
      KettoResultsCell(cell, *row, tab, column);
      break;
  }
  return cell;
}

// Counts 1, 0, 2, 0, 0, 5 at width 2 give " 1- 0- 2- 0- 0- 5".
std::string FormatPlaceCounts(const std::array<int32_t, 6>& counts, int width) {
  std::string text;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) text += '-';
    text += StrFormat("%*d", width, counts[i]);
  }
  return text;
}

// For counts 3, 2, 1, 0, 0, 4 and k = 2 the top is 5 of 10 runs, so the result is 50.0.
double PlaceRate(const std::array<int32_t, 6>& counts, int k) {
  int all = 0, top = 0;
  for (size_t i = 0; i < counts.size(); ++i) {
    all += counts[i];
    if (static_cast<int>(i) < k) top += counts[i];
  }
  return all == 0 ? 0 : top * 100.0 / all;
}

}  // namespace zelq
