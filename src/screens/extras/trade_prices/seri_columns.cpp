// The trade-price list's columns: titles and widths of the 37 column ids,
// the six tabs, and the text and colours of every cell.
#include <algorithm>
#include <array>
#include <span>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/color.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/place_tallies.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/vga_colors.h"
#include "foundation/year_window.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Turns one sale row into what the grid paints. A tab and the list's mode settle which column ids
// stand side by side; ColumnId then maps a grid column to its id, and RowToIndex maps a 1-based
// grid row to a row of the list. SeriList::Cell joins both, loads the horse's details when the id
// needs them, and fills text, font and background in one switch. SelectTabColumns has to run after
// a change of tab or mode, since the other methods read the Columns it leaves. SeriGrid adapts
// this to a 0-based grid and marks the sorted title.
struct SeriColumn {
  const char8_t* longTitle;
  const char8_t* header;
  int units;
};

// The position in this table is the column id, and the tab lists, the range tests and the bare
// numbers in Cell all rely on it. Inserting an entry in the middle would shift every later id; for
// example, 8 must stay the sire and 34 the price difference.
constexpr SeriColumn kSeriColumns[kSeriColumnIds] = {
    {u8"開催開始日", u8"開催開始日", 10},
    {u8"開催終了日", u8"終了日", 5},
    {u8"市場名", u8"市場名", 20},
    {u8"主催者名", u8"主催者", 22},
    {u8"取引時年齢", u8"取齢", 4},
    {u8"市場取引価格", u8"市場取引価格", 12},
    {u8"馬名", u8"馬名", 15},
    {u8"チェックタイプ", u8"Ｃ", 2},
    {u8"父名", u8"父名", 14},
    {u8"母名", u8"母名", 14},
    {u8"母父名", u8"母父名", 14},
    {u8"毛色", u8"毛色", 4},
    {u8"誕生日", u8"誕生日", 10},
    {u8"生後日数", u8"生後", 6},
    {u8"現在の調教師", u8"現調教師", 12},
    {u8"現在の馬主", u8"現馬主", 14},
    {u8"生産者", u8"生産者", 14},
    {u8"現在の性齢", u8"性齢", 4},
    {u8"現在の状態", u8"状態", 4},
    {u8"現在の収得賞", u8"現収得賞", 8},
    {u8"現在の本賞金", u8"現本賞金", 8},
    {u8"現在の着度数", u8"現着度数", 11},
    {u8"現在のレース数", u8"R計", 3},
    {u8"チェック日", u8"ﾁｪｯｸ日", 10},
    {u8"チェック馬コメント", u8"チェック馬コメント", 24},
    {u8"馬コメント", u8"馬コメント", 24},
    {u8"市場コード", u8"市ｺｰﾄﾞ", 6},
    {u8"血統登録番号", u8"血統登録番号", 10},
    {u8"父馬コード", u8"父コード", 8},
    {u8"母馬コード", u8"母コード", 8},
    {u8"データ作成日", u8"データ作成日", 10},
    {u8"生産地", u8"生産地", 8},
    {u8"複数回取引回数", u8"回", 2},
    {u8"馬記号", u8"馬記号", 10},
    {u8"価格本賞金差", u8"本賞金差", 10},
    {u8"価格本賞金比", u8"本賞金比", 10},
    {u8"No.", u8" No.", 4},
};

// Indexed by the same tab number as the lists in TabIds, so the two must be reordered together.
const char8_t* const kSeriTabs[kSeriTabCount] = {u8"基本",     u8"血統", u8"成績",
                                                 u8"コメント", u8"全て", u8"元データ"};

// The order of ids in a list is the order of columns on the screen. The lists are static, so the
// returned reference stays valid after the call. A tab outside the range is clamped: -1 gives the
// first list and 6 the last.
const std::vector<int>& TabIds(int tab) {
  static const std::array<std::vector<int>, kSeriTabCount> kIds = {
      std::vector<int>{36, 0, 2, 4, 6, 7, 5, 32, 17, 8, 9, 18, 33, 30},
      std::vector<int>{36, 0, 2, 4, 6, 7, 17, 5, 8, 9, 10, 16, 31, 11, 12, 13},
      std::vector<int>{36, 0, 2, 4, 6, 7, 17, 18, 5, 19, 20, 34, 35, 21, 14, 15},
      std::vector<int>{36, 0, 2, 4, 6, 7, 5, 17, 25, 23, 24},
      std::vector<int>{36, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                       18, 19, 20, 34, 35, 21, 22, 31, 32, 33, 30, 23, 24, 25, 26, 27, 28, 29},
      std::vector<int>{36, 0, 26, 2, 3, 4, 5, 27, 28, 7, 29, 30, 25},
  };
  return kIds[static_cast<size_t>(std::clamp(tab, 0, kSeriTabCount - 1))];
}

// Columns whose cells need the horse's details.
bool CellNeedsDetails(int id) {
  // Ids 6, 8 to 22, 31 and 33 to 35. A new column that reads a field filled by LoadHorseDetails
  // has to be added here, or its cell is drawn from a row whose details may not have been loaded
  // yet.
  return id == 6 || (id >= 8 && id <= 22) || id == 31 || (id >= 33 && id <= 35);
}

// The two comment columns, 24 and 25, are left out here because Cell adds them only when the
// uiGothicComments option is on.
bool UiGothicColumn(int id) {
  return id == 2 || id == 3 || id == 6 || id == 8 || id == 9 || id == 10 || id == 15 || id == 16 ||
         id == 33;
}

bool KnownName(std::string_view name) { return !name.starts_with("("); }

const Color kCheckHorseBack = ColorFromRgb(0x80FFFF);

// The fallback is the background the cell already has, so a status without a colour of its own
// keeps the row's stripe.
Color StatusBack(uint8_t status, Color fallback) {
  switch (status) {
    case kSeriUnregistered:
    case kSeriNamed:
      return ColorFromRgb(0xFFFF80);
    case kSeriInTraining:
      return ColorFromRgb(0x80FFFF);
    case kSeriNotInTraining:
      return ColorFromRgb(0x80FF80);
    case kSeriUnknown:
      return ColorFromRgb(0xFFC080);
    case kSeriRetired:
      return ColorFromRgb(0xFF8080);
    case kSeriLocal:
      return vga::kSilver;
    default:
      return fallback;
  }
}

}  // namespace

std::string SeriStatusText(uint8_t status) {
  static const std::string kStatus = SJ(u8"未登在厩不在不明抹消地方未登");
  // Each status takes two double-byte characters, 4 bytes in code page 932, so status 5 reads
  // bytes 20 to 23, "地方". Anything above 6 is cut to 6, which keeps substr inside the string. A
  // new text must also be exactly 4 bytes long.
  return kStatus.substr(static_cast<size_t>(std::min<uint8_t>(status, 6)) * 4, 4);
}

int SeriRaceCount(const TSeriData& r) {
  // Adds up the same four tallies that the record column prints. Cell takes a sum below 1 to mean
  // the horse has no races.
  return static_cast<int>(SumBytes(std::span<const uint8_t>(r.Uma.UXDosu), 4));
}

std::string SeriList::LongTitle(int id) {
  return id < 0 || id >= kSeriColumnIds ? std::string()
                                        : detail::SjisFromU8(kSeriColumns[id].longTitle);
}

std::string SeriList::HeaderTitle(int id) {
  return id < 0 || id >= kSeriColumnIds ? std::string()
                                        : detail::SjisFromU8(kSeriColumns[id].header);
}

int SeriList::ColumnUnits(int id) {
  return id < 0 || id >= kSeriColumnIds ? 0 : kSeriColumns[id].units;
}

std::string SeriList::TabTitle(int tab) {
  return tab < 0 || tab >= kSeriTabCount ? std::string() : detail::SjisFromU8(kSeriTabs[tab]);
}

void SeriList::SelectTabColumns() {
  Columns.clear();
  for (int id : TabIds(Tab)) {
    // In market mode the market and organiser columns are dropped, so later columns move left: on
    // the first tab position 2 holds id 4 instead of id 2. Code that has a grid column must
    // therefore go through ColumnId.
    if (Mode == kSeriByMarket && (id == 2 || id == 3)) continue;
    Columns.push_back(id);
  }
}

int SeriList::ColumnId(int column) const {
  return column < 0 || column >= ColumnCount() ? -1 : Columns[static_cast<size_t>(column)];
}

int SeriList::RowToIndex(int gridRow) const {
  const int n = ShownCount();
  if (gridRow < 1 || gridRow > n) return -1;
  // With 5 rows shown, grid row 1 reads Shown[0] in normal order and Shown[4] when Reverse is set.
  // Reversing thus leaves Shown itself untouched.
  return Shown[static_cast<size_t>(Reverse ? n - gridRow : gridRow - 1)];
}

KaigaiCell SeriList::Cell(int column, int gridRow, const SeriCellOptions& o) {
  KaigaiCell c;
  const int id = ColumnId(column);
  const int row = RowToIndex(gridRow);
  if (id < 0 || row < 0) return c;
  // Must come before the switch and before noRaces is worked out, as both read fields of the
  // horse.
  if (CellNeedsDetails(id)) LoadHorseDetails(row);
  TSeriData& r = Rows[static_cast<size_t>(row)];
  const std::string key = r.Uma.UXCode.str();
  // This background is the starting value that the colour lookups below receive as their fallback,
  // so a horse or name without a colour keeps its stripe.
  c.back = GridBgColor(o.stripes && gridRow % 2 == 0);
  c.font = vga::kBlack;
  c.uiGothic = UiGothicColumn(id) || ((id == 24 || id == 25) && o.uiGothicComments);
  const bool noRaces = SeriRaceCount(r) < 1;
  switch (id) {
    case kSeriColMeetingStart:
      c.text = Date8ToDotText(r.FirstDay);
      break;
    case kSeriColMeetingEnd:
      // Only month and day, padded with blanks: month 07 and day 09 give " 7. 9".
      c.text = StrFormat("%2d.%2d", StrToIntZ(FieldView(r.LastDay, kSeriLastMonth)),
                         StrToIntZ(FieldView(r.LastDay, kSeriLastDate)));
      break;
    case kSeriColMarket:
      c.text = r.MarketName;
      c.font = vga::kMaroon;
      break;
    case kSeriColOrganiser:
      c.text = r.OrganiserName;
      break;
    case kSeriColSaleAge:
      c.text = r.Age == 0 ? SJ(u8"当歳") : StrFormat("%2d", r.Age) + SJ(u8"歳");
      if (r.Age == 1) c.font = vga::kBlue;
      if (r.Age == 2) c.font = vga::kRed;
      if (r.Age == 3) c.font = vga::kGreen;
      break;
    case kSeriColPrice:
      // The division drops the remainder, so 12,345,678 yen shows as 1234 with the 万円 unit.
      c.text = o.manPrice
                   ? StrFormat("%7lld", static_cast<long long>(r.Price / 10000)) + SJ(u8"万円")
                   : StrFormat("%10lld", static_cast<long long>(r.Price)) + SJ(u8"円");
      // The limits are tested on the price in yen whichever unit is displayed: red from
      // 100,000,000, blue from 10,000,000. The higher limit has to be tested first.
      if (r.Price > 99999999) {
        c.font = vga::kRed;
      } else if (r.Price > 9999999) {
        c.font = vga::kBlue;
      }
      break;
    case kSeriColHorseName:
      c.text = HorseDisplayName(row);
      // The order decides the colour. A row with a UXPtr of 0 or more is maroon whatever its
      // status; only without one do the bracketed text and then the status count.
      if (r.Uma.UXPtr >= 0) {
        c.font = vga::kMaroon;
      } else if (c.text.starts_with("(")) {
        c.font = vga::kGray;
      } else {
        c.font = r.Status == kSeriLocal || r.Status == kSeriNamed ? vga::kGreen : vga::kBlue;
      }
      if (o.checkHorseBack && CheckHorses().FindCheckHorse(key) >= 0) c.back = kCheckHorseBack;
      break;
    case kSeriColCheckType:
      SetCheckHorseBadge(c, key);
      break;
    case kSeriColSire:
    case kSeriColDamSire: {
      const std::string& name = id == 8 ? SireNameOf(row) : DamSireNameOf(row);
      c.text = name;
      // The background in force goes in as the fallback, so a sire without a colour leaves the
      // cell as it was.
      if (KnownName(name)) c.back = CheckKettoColorOr(name, static_cast<int>(*c.back));
      break;
    }
    case kSeriColDam: {
      const std::string& name = DamNameOf(row);
      c.text = name;
      // With the mare option off, or for a bracketed name, the cell is marked by a maroon font and
      // no lookup is made.
      if (KnownName(name) && o.checkMares) {
        c.back = CheckKettoColorIfOnOr(name, static_cast<int>(*c.back));
      } else {
        c.font = vga::kMaroon;
      }
      break;
    }
    case kSeriColColour:
      c.text = CoatColorName(r.Uma.UXKeiro);
      break;
    case kSeriColBirthday:
      // The first two characters of the key are the birth year, so key "21..." with birth "0314"
      // gives "210314" for the date text. When the birth field is blank, only the full year from
      // the key is shown.
      c.text = !TrimBlanks(r.Uma.UXBirth.view()).empty()
                   ? Date6ToDotText(key.substr(0, 2) + r.Uma.UXBirth.str())
                   : StrFormat("%4d", FullYear(std::string_view(key).substr(0, 2)));
      break;
    case kSeriColDaysOld: {
      const int days = DaysFromBirthOf(row);
      // Zero or a negative number of days leaves the cell empty.
      if (days >= 1) c.text = StrFormat("%4d", days) + SJ(u8"日");
      break;
    }
    case kSeriColTrainer:
      // The record is fetched only for a code of 1 or more; otherwise the cell stays empty with
      // its stripe.
      if (r.Uma.UXChokCode >= 1) {
        const KCRecord t = Vlm().GetChok(r.Uma.UXChokCode);
        c.text = std::string(ShozokuMark(t.KCArea)) + t.KCName.str();
        c.font = ShozokuColor(t.KCArea);
        c.back = GetCKColor(r.Uma.UXChokCode, 1, static_cast<int>(*c.back));
      }
      break;
    case kSeriColOwner:
      c.text = OwnerNameOf(row);
      if (r.Uma.UXOwnrCode == 0) c.font = vga::kGreen;
      break;
    case kSeriColBreeder: {
      const std::string& name = BreederNameOf(row);
      c.text = name;
      if (KnownName(name)) {
        c.back = CheckBreederColorOr(name, static_cast<int>(*c.back));
      } else {
        c.font = vga::kGray;
      }
      break;
    }
    case kSeriColSexAge:
      c.text = std::string(SexName(r.Uma.UXSex)) + StrFormat("%d", UmaAgeNow(key));
      c.font = SexFontColor(r.Uma.UXSex);
      break;
    case kSeriColState: {
      c.text = SeriStatusText(r.Status);
      c.back = StatusBack(r.Status, *c.back);
      break;
    }
    case kSeriColEarnedPrize:
    case kSeriColMainPrize: {
      const int value = id == 19 ? r.Uma.UXShutoku : r.Uma.UXHonsho;
      // A horse without races shows a reason instead of an amount, but only for the local and
      // named statuses; for other statuses the cell is blank.
      if (noRaces) {
        if (r.Status == kSeriLocal) c.text = SJ(u8"地方のみ");
        if (r.Status == kSeriNamed) c.text = SJ(u8"未登録");
        c.font = vga::kSilver;
      } else {
        c.text = StrFormat("%7d", value);
        if (id == 20) c.font = vga::kBlue;
        // Comes after the blue of the main prize so that a zero amount is silver in both columns.
        if (value == 0) c.font = vga::kSilver;
      }
      break;
    }
    case kSeriColRecord:
      if (noRaces) {
        if (r.Status == kSeriLocal) c.text = SJ(u8"(地方のみ)");
        if (r.Status == kSeriNamed) c.text = SJ(u8"(未登録)");
        c.font = vga::kSilver;
      } else {
        c.text = JoinBytesDash(std::span<const uint8_t>(r.Uma.UXDosu), 4, 2);
      }
      break;
    case kSeriColRuns:
      // The status is tested before the count here, unlike in the prize and record columns, so a
      // local horse shows its mark even if its tallies are not zero. Other horses without races
      // show 0.
      if (r.Status == kSeriLocal) {
        c.text = SJ(u8" 地");
        c.font = vga::kSilver;
      } else if (r.Status == kSeriNamed) {
        c.text = SJ(u8"未登");
        c.font = vga::kSilver;
      } else {
        c.text = StrFormat("%3d", SeriRaceCount(r));
      }
      break;
    case kSeriColCheckDate: {
      const int k = CheckHorses().FindCheckHorse(key);
      // A negative index means the horse is not a check horse, and the cell stays empty.
      if (k >= 0) c.text = Date6ToDotText(CheckHorses().GetCheckHorseDate(k));
      c.font = vga::kBlue;
      break;
    }
    case kSeriColCheckHorseComment: {
      const int k = CheckHorses().FindCheckHorse(key);
      if (k >= 0) c.text = CheckHorses().GetCheckHorseComment(k);
      break;
    }
    case kSeriColHorseComment: {
      std::string text;
      if (GetUmaComment(key, &text)) c.text = text;
      break;
    }
    case kSeriColMarketCode:
      c.text = StrFormat("%6.6d", r.MarketCode);
      break;
    case kSeriColKettoNum:
      c.text = UmaKeyToKettoNum(key);
      break;
    case kSeriColSireCode:
      c.text = StrFormat("%8.8d", r.Uma.UXKtF1Code);
      break;
    case kSeriColDamCode:
      c.text = StrFormat("%8.8d", r.Uma.UXKtM1Code);
      break;
    case kSeriColCreatedDate:
      c.text = Date8ToDotText(r.MakeDate);
      break;
    case kSeriColBirthPlace:
      c.text = r.Birthplace;
      c.font = vga::kMaroon;
      break;
    case kSeriColSaleCount: {
      // The two special results are compared before the test for 2 or more, so they show E1 or E2
      // and are not printed as a count.
      const int n = TradeCountOf(row);
      if (n == 1) {
        c.text = " -";
      } else if (n == kSeriNoSaleData) {
        c.text = "E1";
        c.back = vga::kLime;
      } else if (n == kSeriNoTrade) {
        c.text = "E2";
        c.font = vga::kWhite;
        c.back = vga::kBlue;
      } else if (n >= 2) {
        c.text = ZenkakuNum2(n);
        c.back = vga::kAqua;
      }
      break;
    }
    case kSeriColHorseSymbol:
      c.text = UmaSymbolMarks(r.SymbolCode);
      break;
    case kSeriColPriceMinusPrize:
    case kSeriColPricePrizeRatio: {
      // The price is brought to units of 10,000 yen to match the prize. A price of 12,000,000
      // gives 1200; against a prize of 3000 the difference is 1800 and the ratio 250.0%, both in
      // red because the prize exceeds the price.
      const int64_t man = r.Price / 10000;
      const Color font = noRaces && r.Uma.UXHonsho == 0 ? vga::kGray
                         : man < r.Uma.UXHonsho         ? vga::kRed
                                                        : vga::kBlue;
      if (id == 34) {
        c.text = StrFormat("%8lld", static_cast<long long>(r.Uma.UXHonsho - man)) + SJ(u8"万");
        c.font = font;
      } else if (r.Price > 9999) {
        c.text = StrFormat("%8.1f%%",
                           static_cast<double>(r.Uma.UXHonsho) * 100 / static_cast<double>(man));
        c.font = font;
      } else if (r.Uma.UXHonsho > 0) {
        c.text = "  OVER";
        c.font = vga::kRed;
      }
      break;
    }
    case kSeriColNumber:
      // The number is the position on the screen, not the index of the row, so it counts up from 1
      // in reversed order too.
      c.text = StrFormat(ShownCount() > 999 ? "%4d" : "%3d", gridRow);
      c.back = ColorFromRgb(0xC0C0FF);
      break;
    default:
      break;
  }
  return c;
}

std::optional<GridCell> SeriGrid::TitleCell(int column) const {
  const int id = list_.ColumnId(column);
  // Compares ids, not positions, so the mark follows the column when the tab changes. The test for
  // id >= 0 matters because SortColumn may be -1, which would otherwise match a column outside the
  // list.
  const bool sorted = id >= 0 && id == list_.SortColumn;
  return ColouredCell(SeriList::HeaderTitle(id), sorted ? vga::kBlack : vga::kWhite,
                      sorted ? vga::kAqua : vga::kBlue);
}

GridCell SeriGrid::Cell(int row, int column) const {
  // Cell can load details into the rows, so while the list is busy a repaint gets empty cells and
  // does not touch it.
  if (list_.Busy) return {};
  return list_.Cell(column, row + 1, options);
}

}  // namespace zelq
