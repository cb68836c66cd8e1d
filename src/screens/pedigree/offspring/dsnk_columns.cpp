/*
 * Decides which columns each tab of the offspring list shows and what every cell looks like.
 * SelectTabColumns copies a tab's item numbers into Columns; DsnkCellOf then turns a column and a
 * grid row into an item and a data row, loads what that item needs and sets text and colours.
 * DsnkCellEditText follows the same path for plain text. Item numbers tie it all together: they
 * index the title table, fill the tab lists and appear as bare numbers in the range tests, so they
 * must be changed everywhere at once.
 */
#include "screens/pedigree/offspring/dsnk_columns.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_regex.h"
#include "foundation/uma_keys.h"
#include "foundation/vga_colors.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_notice.h"

namespace zelq {

namespace {

// [MAIN_WINDOW] WindowFlag characters the cells follow.
constexpr int kDsnkCheckHorseBackFlag = 25;
constexpr int kDsnkUiGothicFlag = 39;
constexpr int kDsnkCheckMaresFlag = 41;

// Red sits in the low byte and blue in the high one: kLightRed, 0x8080FF, has red FF with green
// and blue 80.
constexpr Color kLightAqua = 0xFFFF80, kLightGreen = 0x80FF80, kLightRed = 0x8080FF,
                kLightYellow = 0x80FFFF, kNumberBack = 0xFFC0C0;

struct ItemInfo {
  const char8_t* title;
  int units;
};
// The position in this table is the item number, counted from 0: horse name is 2, the first
// sibling 25, the sale name 35. Inserting a row in the middle would shift every later item.
constexpr ItemInfo kDsnkItemInfo[kDsnkItems] = {
    {u8"Ｍ", 2},
    {u8"状態", 4},
    {u8"馬名", 21},
    {u8"Ｃ", 2},
    {u8"性齢", 4},
    {u8"毛色", 4},
    {u8"種牡馬名", 15},
    {u8"母名", 15},
    {u8"母父名", 15},
    {u8"生産者", 15},
    {u8"産地", 10},
    {u8"生年月日", 10},
    {u8"    調教師", 12},
    {u8"取引価格", 10},
    {u8"血統登録No", 11},
    {u8"更新日", 10},
    {u8"  No", 6},
    {u8"父コード", 9},
    {u8"母コード", 9},
    {u8"母父C", 9},
    {u8"生産者C", 7},
    {u8"ﾁｪｯｸ日", 10},
    {u8"チェック馬コメント", 24},
    {u8"馬コメント", 24},
    {u8"馬名の意味由来(現在の名前のものではない可能性があります)", 24},
    {u8"兄弟(収得1位)", 17},
    {u8"兄弟(収得2位)", 17},
    {u8"兄弟(収得3位)", 17},
    {u8"兄弟(収得4位)", 17},
    {u8"兄弟(収得5位)", 17},
    {u8"兄弟5本賞計", 11},
    {u8"兄弟5本賞AV", 12},
    {u8"母齢", 4},
    {u8"父齢", 4},
    {u8"由来更新日", 10},
    {u8"セール名", 16},
};

// The order of the numbers is the order of the columns, and an item may be on several tabs. A tab
// out of range falls back to the first, whereas DsnkTabCaption returns an empty text for it.
const std::vector<uint8_t>& TabItems(int tab) {
  static const std::vector<uint8_t> kTabs[kDsnkTabs] = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {0, 1, 2, 3, 4, 5, 23, 21, 22},
      {16, 4, 5, 10, 11, 14, 3, 15, 17, 18, 19, 20, 13, 35},  {0, 1, 2, 3, 4, 34, 24},
      {16, 1, 2, 3, 4, 31, 30, 25, 26, 27, 28, 29},           {16, 1, 2, 3, 4, 6, 33, 7, 32},
  };
  return kTabs[tab >= 0 && tab < kDsnkTabs ? tab : 0];
}

// These are state, horse name, the three parent names, breeder and trainer. DsnkCellOf calls
// CompleteRow only for them, which spares the other columns that work.
bool NeedsCompletion(int item) {
  return item == 1 || item == 2 || (item >= 6 && item <= 9) || item == 12;
}

bool BlankName(std::string_view text) { return TrimBlanks(text).empty(); }

std::string StatusText(uint8_t status) {
  // Six texts of two full-width characters, four bytes each in Shift_JIS, are packed into one
  // string. Status 3 starts at byte 12 and gives "既出". Values above 5 are cut to 5, which reads
  // the same as 0.
  static const std::string kTexts = SJ(u8"未登未出地方既出抹消未登");
  return kTexts.substr(static_cast<size_t>(std::min<uint8_t>(status, 5)) * 4, 4);
}

bool HasOther(std::string_view price) { return price.find(SJ(u8"他")) != std::string_view::npos; }

void GrayCode(KaigaiCell& c, const char* format, int code) {
  c.text = StrFormat(format, code);
  c.font = vga::kGray;
}

// Shows the win count in brackets and then the name. No entry leaves the cell empty, and a horse
// without a win shows only "[0]" unless DispNoWin is set. The order of the tests decides the
// colours: with 4 wins and UXShutoku 2000 the yellow replaces the aqua, and gray for no wins
// replaces the red of sex 2.
void SiblingCell(DsnkList& list, TSankuData& row, int rank, KaigaiCell& c) {
  const UmaIndexEntry e = list.SiblingEntry(row, rank);
  if (e.UXPtr < 0) return;
  const int wins = e.UXDosu[0];
  c.text = "[" + StrFormat("%d", wins) + "]";
  if (list.DispNoWin || wins > 0) {
    c.text += StripSpaces(e.UXName.view(), 18);
    if (e.UXSex == 2) c.font = vga::kRed;
    if (wins > 3) c.back = kLightAqua;
    if (e.UXShutoku > 1600) c.back = kLightYellow;
  }
  if (wins == 0) c.font = vga::kGray;
}

void AgeCell(uint8_t age, KaigaiCell& c) {
  // Ages 0 and 1 count as unknown. From 2 to 14 the text is red, from 15 to 19 blue, and from 20
  // on it keeps the default colour.
  if (age > 1) {
    c.text = StrFormat("%2d", age) + SJ(u8"歳");
    if (age >= 2 && age <= 14) c.font = vga::kRed;
    if (age >= 15 && age <= 19) c.font = vga::kBlue;
  } else {
    c.text = SJ(u8"不明");
    c.font = vga::kSilver;
  }
}

std::string BirthDateText(const TSankuData& row) {
  // The first two characters of the horse key serve as the year: "19" and "0405" make "190405".
  return Date6ToDotText(std::string(row.UXCode.view().substr(0, 2)) + row.BirthMonthDay);
}

}  // namespace

std::string DsnkTabCaption(int tab) {
  static const char8_t* const kCaptions[kDsnkTabs] = {
      u8"基本", u8"コメント", u8"元データ", u8"馬名の意味由来", u8"主な兄弟", u8"誕生時父母年齢"};
  return tab >= 0 && tab < kDsnkTabs ? detail::SjisFromU8(kCaptions[tab]) : std::string();
}

std::string DsnkItemTitle(int item) {
  return item >= 0 && item < kDsnkItems ? detail::SjisFromU8(kDsnkItemInfo[item].title)
                                        : std::string();
}

int DsnkItemUnits(int item) {
  return item >= 0 && item < kDsnkItems ? kDsnkItemInfo[item].units : 0;
}

// The two comment columns and the name meaning; FitDsnkWideColumns stretches these to fill the
// grid.
bool DsnkWideItem(int item) { return item >= 22 && item <= 24; }

bool DsnkUiGothicItem(int item) {
  return (item >= 6 && item <= 9) || (item >= 24 && item <= 29) || item == 35;
}

bool DsnkDragItem(int item) {
  return item == 2 || (item >= 6 && item <= 10) || item == 12 || (item >= 25 && item <= 29);
}

void DsnkList::SelectTabColumns() {
  // Clearing comes first, because the slots after the tab's last item must hold kDsnkNoItem for
  // ColumnCount to find the end.
  Columns.fill(kDsnkNoItem);
  const std::vector<uint8_t>& items = TabItems(Tab);
  std::copy(items.begin(), items.end(), Columns.begin());
}

// Returns -1 both for a column out of range and for an unused slot, so callers need only one test.
int DsnkList::ColumnItem(int column) const {
  if (column < 0 || column >= kDsnkItems) return -1;
  return Columns[static_cast<size_t>(column)] == kDsnkNoItem ? -1
                                                             : Columns[static_cast<size_t>(column)];
}

int DsnkList::ColumnCount() const {
  // Counts up to the first unused slot, so the used columns must stand together from the left.
  return static_cast<int>(std::find(Columns.begin(), Columns.end(), kDsnkNoItem) - Columns.begin());
}

DsnkCellOptions CurrentDsnkCellOptions(bool useStripe) {
  const FlagString& f = Vlm().MainWindow.WindowFlag;
  DsnkCellOptions o;
  o.checkHorseBack = f.IsOn(kDsnkCheckHorseBackFlag);
  o.checkMares = f.IsOn(kDsnkCheckMaresFlag);
  o.uiGothicComments = f.IsOn(kDsnkUiGothicFlag);
  o.matchCase = CommentSearchCaseSensitive();
  o.regex = CommentSearchRegex();
  o.useStripe = useStripe;
  return o;
}

// Grid rows count from 1; anything outside 1 to Count() gives an empty cell. The list is not const
// because drawing a cell may load data into its row.
KaigaiCell DsnkCellOf(DsnkList& list, int column, int gridRow, const DsnkCellOptions& o) {
  KaigaiCell c;
  const int item = list.ColumnItem(column);
  if (item < 0 || gridRow < 1 || gridRow > list.Count()) return c;
  const int index = list.RowToIndex(gridRow);
  if (NeedsCompletion(item)) list.CompleteRow(index);
  TSankuData& row = list.Rows[static_cast<size_t>(index)];
  const std::string_view key = row.UXCode.view();
  // Set before the switch, since several cases pass *c.back on as the colour to keep when no check
  // colour applies.
  c.back = GridBgColor(o.useStripe && gridRow % 2 == 0);
  c.uiGothic = DsnkUiGothicItem(item) || ((item == 22 || item == 23) && o.uiGothicComments);
  switch (item) {
    case kDsnkItemMark:
      if (row.Marked()) {
        c.text = SJ(u8"★");
        c.font = vga::kRed;
      }
      break;
    case kDsnkItemState: {
      // One colour per status, in the order of the texts in StatusText and with the same cut at 5.
      static constexpr Color kBacks[] = {kLightYellow, kLightGreen, vga::kSilver,
                                         kLightAqua,   kLightRed,   kLightYellow};
      c.text = StatusText(row.RowStatus);
      c.back = kBacks[std::min<uint8_t>(row.RowStatus, 5)];
      break;
    }
    case kDsnkItemHorseName: {
      const std::string name = SankuRows::DisplayName(row);
      // A missing mark becomes a space, so that the names stay aligned.
      c.text = std::string(1, row.UXMark == '\0' ? ' ' : row.UXMark) + name;
      // The first match wins: maroon for a row with an index entry, gray when the name is only the
      // key in parentheses, otherwise green for a local row and blue for the rest.
      if (row.UXPtr >= 0) {
        c.font = vga::kMaroon;
      } else if (name == "(" + row.UXCode.str() + ")") {
        c.font = vga::kGray;
      } else {
        c.font = row.RowStatus == kRowLocal ? vga::kGreen : vga::kBlue;
      }
      if (o.checkHorseBack && CheckHorses().FindCheckHorse(key) >= 0) c.back = kLightAqua;
      break;
    }
    case kDsnkItemCheckHorseMark:
      SetCheckHorseBadge(c, key);
      break;
    case kDsnkItemSexAge:
      c.text = std::string(SexName(row.UXSex)) + StrFormat("%d", UmaAgeNow(key));
      c.font = SexFontColor(row.UXSex);
      break;
    case kDsnkItemColour:
      c.text = CoatColorName(row.UXKeiro);
      break;
    case kDsnkItemSire:
    case kDsnkItemDamSire: {
      const std::string& name = item == 6 ? row.SireName : row.DamSireName;
      if (BlankName(name)) {
        // Without a name the code stands in, gray and padded to eight digits: 1234 shows as
        // "(00001234)".
        GrayCode(c, "(%8.8d)", item == 6 ? row.SireCode() : row.DamSireCode());
      } else {
        c.text = name;
        c.back = CheckKettoColorOr(name, static_cast<int>(*c.back));
      }
      break;
    }
    case kDsnkItemDam:
      if (BlankName(row.DamName)) {
        GrayCode(c, "(%8.8d)", row.DamCode());
      } else {
        c.text = row.DamName;
        // With the option on, the check list may colour the background; with it off, the name is
        // simply maroon.
        if (o.checkMares) {
          c.back = CheckKettoColorIfOnOr(row.DamName, static_cast<int>(*c.back));
        } else {
          c.font = vga::kMaroon;
        }
      }
      break;
    case kDsnkItemBreeder:
      if (BlankName(row.BreederName)) {
        GrayCode(c, "(%6.6d)", row.UXBrdrCode);
      } else {
        c.text = row.BreederName;
        c.back = CheckBreederColorOr(row.BreederName, static_cast<int>(*c.back));
      }
      break;
    case kDsnkItemBirthPlace:
      c.text = row.ProductionPlace;
      break;
    case kDsnkItemBirthday:
      c.text = BirthDateText(row);
      break;
    case kDsnkItemTrainer:
      // Codes below 1 stand for no trainer and leave the cell empty.
      if (row.UXChokCode >= 1) {
        const KCRecord r = Vlm().GetChok(row.UXChokCode);
        c.text = std::string(ShozokuMark(r.KCArea)) + r.KCName.str();
        c.font = ShozokuColor(r.KCArea);
        c.back = GetCKColor(row.UXChokCode, 1, static_cast<int>(*c.back));
      }
      break;
    case kDsnkItemMarketPrice: {
      // Loads the sale texts into the row, so it has to run before SalePriceText is read.
      SankuRows::LoadSaleTexts(row);
      c.text = row.SalePriceText;
      if (TrimBlanks(c.text) == "--") c.font = vga::kSilver;
      if (HasOther(c.text)) c.back = vga::kAqua;
      // Whole units of 10,000 yen, rounded down. A price of 12,500,000 gives 1250 and is blue; red
      // starts at 100,000,000, which gives 10000.
      const int p = ParseYenText(row.SalePriceText) / 10000;
      if (p > 9999) {
        c.font = vga::kRed;
      } else if (p > 999) {
        c.font = vga::kBlue;
      }
      break;
    }
    case kDsnkItemKettoNum:
      c.text = " " + UmaKeyToKettoNum(key);
      break;
    case kDsnkItemUpdatedDate:
      c.text = Date8ToDotText(row.RecordMadeDate);
      if (row.RecordDataKind == 0) c.font = vga::kGray;
      if (row.RecordDataKind == 2) c.font = vga::kRed;
      break;
    case kDsnkItemNumber:
      // Both formats fill six places up to 999999, except that numbers under 10000 take five: 42
      // becomes a space and "  42", 12345 a space and the digits.
      c.text = StrFormat(gridRow < 100000 ? " %4d" : "%6d", gridRow);
      if (row.Marked()) {
        c.font = vga::kWhite;
        c.back = vga::kRed;
      } else {
        c.back = kNumberBack;
      }
      break;
    case kDsnkItemSireCode:
      c.text = StrFormat(" %8.8d", row.SireCode());
      break;
    case kDsnkItemDamCode:
      c.text = StrFormat(" %8.8d", row.DamCode());
      break;
    case kDsnkItemDamSireCode:
      c.text = StrFormat(" %8.8d", row.DamSireCode());
      break;
    case kDsnkItemBreederCode:
      c.text = StrFormat(" %6.6d", row.UXBrdrCode);
      break;
    case kDsnkItemCheckDate: {
      const int k = CheckHorses().FindCheckHorse(key);
      if (k >= 0) {
        c.text = Date6ToDotText(CheckHorses().GetCheckHorseDate(k));
        c.font = vga::kBlue;
      }
      break;
    }
    case kDsnkItemCheckHorseComment:
    case kDsnkItemHorseComment:
      c.text = list.RowComment(item, index);
      // Only the horse comment is highlighted, and only while a search word is set. MatchText
      // takes the flag for ignoring case, hence the negation.
      if (item == 23 && !list.CommentWord.empty() &&
          MatchText(list.CommentWord, c.text, !o.matchCase, o.regex).matched) {
        c.font = vga::kRed;
      }
      break;
    case kDsnkItemNameMeaning:
      list.LoadNameMeaning(index);
      c.text = row.NameMeaning;
      break;
    case kDsnkItemSibling1:
    case kDsnkItemSibling2:
    case kDsnkItemSibling3:
    case kDsnkItemSibling4:
    case kDsnkItemSibling5:
      // Items 25 to 29 become ranks 1 to 5.
      SiblingCell(list, row, item - 24, c);
      break;
    case kDsnkItemSiblingsPrizeSum:
    case kDsnkItemSiblingsPrizeAverage: {
      int n = 0;
      list.SiblingPrizeText(
          row, item == 30 ? suma::kSiblingPrizeSum : suma::kSiblingPrizeAverage, &c.text, &n);
      // 5000 and above is red, 1601 to 4999 blue and exactly 0 silver; 1 to 1600 keeps the default
      // colour.
      if (n >= 5000) {
        c.font = vga::kRed;
      } else if (n > 1600) {
        c.font = vga::kBlue;
      } else if (n == 0) {
        c.font = vga::kSilver;
      }
      break;
    }
    case kDsnkItemDamAge:
      // Fills DamAgeAtBirth, which the next line reads.
      list.ComputeDamAge(row);
      AgeCell(row.DamAgeAtBirth, c);
      break;
    case kDsnkItemSireAge:
      list.ComputeSireAge(row);
      AgeCell(row.SireAgeAtBirth, c);
      break;
    case kDsnkItemMeaningUpdatedDate:
      list.LoadNameMeaning(index);
      c.text = Date8ToDotText(row.MeaningDate);
      break;
    case kDsnkItemSaleName:
      SankuRows::LoadSaleTexts(row);
      c.text = row.SaleName;
      if (TrimBlanks(c.text) == "--") c.font = vga::kSilver;
      // The colour follows the price text, not the sale name shown here, so both columns of a row
      // light up together.
      if (HasOther(row.SalePriceText)) c.back = vga::kAqua;
      break;
    default:
      break;
  }
  return c;
}

// Shares the width left over by the other columns among the wide ones. The widths come back
// unchanged when allVisible is off, when the tab has no wide column, or when it has three.
std::vector<int> FitDsnkWideColumns(const DsnkList& list, std::vector<int> widths, int gridWidth,
                                    int scrollBarHeight, bool allVisible) {
  if (!allVisible) return widths;
  const int count = std::min(list.ColumnCount(), static_cast<int>(widths.size()));
  int sum = 0;
  std::vector<int> wide;
  for (int i = 0; i < count; ++i) {
    if (DsnkWideItem(list.ColumnItem(i))) {
      wide.push_back(i);
    } else {
      sum += widths[static_cast<size_t>(i)];
    }
  }
  if (wide.empty() || wide.size() == 3) return widths;
  // Takes off the scroll bar, one pixel per column and 7 more. With a grid of 1000, other columns
  // of 500, a bar of 17 and 9 columns, 467 remain; two wide columns get 233 each.
  const int w = gridWidth - sum - scrollBarHeight - count - 7;
  const int each = wide.size() == 2 ? w / 2 : w;
  // Below 80 pixels the columns would be too narrow, so the given widths stay.
  if (each >= 80) {
    for (int i : wide) widths[static_cast<size_t>(i)] = each;
  }
  return widths;
}

// Gives the bare text of a cell, without mark or colours. When asked for "コメント" it answers only
// for the comment items and the name meaning; otherwise it answers for names and the birth place,
// and other items give an empty text.
std::string DsnkCellEditText(DsnkList& list, int column, int gridRow, std::string_view asked) {
  const int item = list.ColumnItem(column);
  if (item < 0 || gridRow < 1 || gridRow > list.Count()) return {};
  const int index = list.RowToIndex(gridRow);
  TSankuData& row = list.Rows[static_cast<size_t>(index)];
  if (asked == SJ(u8"コメント")) {
    if (item == 22 || item == 23) return std::string(TrimBlanks(list.RowComment(item, index)));
    if (item == kDsnkItemNameMeaning) {
      list.LoadNameMeaning(index);
      return row.NameMeaning;
    }
    return {};
  }
  if (item == 2 || (item >= 6 && item <= 10) || item == 12) list.CompleteRow(index);
  switch (item) {
    case kDsnkItemHorseName:
      return SankuRows::DisplayName(row);
    case kDsnkItemSire:
      return row.SireName;
    case kDsnkItemDam:
      return row.DamName;
    case kDsnkItemDamSire:
      return row.DamSireName;
    case kDsnkItemBreeder:
      return row.BreederName;
    case kDsnkItemBirthPlace:
      return row.ProductionPlace;
    case kDsnkItemTrainer:
      return row.UXChokCode >= 1 ? StripSpacesIfOpt(Vlm().GetChok(row.UXChokCode).KCName.view(), 8)
                                 : std::string();
    case kDsnkItemSibling1:
    case kDsnkItemSibling2:
    case kDsnkItemSibling3:
    case kDsnkItemSibling4:
    case kDsnkItemSibling5: {
      const UmaIndexEntry e = list.SiblingEntry(row, item - 24);
      // The same rule as in SiblingCell: a name hidden in the grid is not handed out here either.
      if (e.UXPtr < 0 || (!list.DispNoWin && e.UXDosu[0] == 0)) return {};
      return StripSpaces(e.UXName.view(), 18);
    }
    default:
      return {};
  }
}

std::optional<GridCell> DsnkGrid::TitleCell(int column) const {
  const int item = list_.ColumnItem(column);
  // The test for item >= 0 keeps a column without an item from matching a SortItem of -1.
  const bool sorted = item >= 0 && item == list_.SortItem;
  return ColouredCell(DsnkItemTitle(item), sorted ? vga::kBlack : vga::kWhite,
                      sorted ? vga::kLime : vga::kGreen);
}

}  // namespace zelq
