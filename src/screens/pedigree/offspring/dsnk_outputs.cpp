/*
 * Writes the rows of the offspring list as CSV or HTML text, one output line or table row per grid
 * row. An output item number selects a field; the item lists come either from the visible grid
 * columns or from a stored item set, and each item is turned into text by a CSV or an HTML
 * formatter. A shared row loop drives the writers: it maps grid rows to stored rows, completes
 * each row before it is formatted, shows progress and honours a stop request. Formatting a field
 * may load data into the row, so the list is changed while it is written out. The entry function
 * picks the file, ties it to the writer and chooses the format.
 */
#include "screens/pedigree/offspring/dsnk_outputs.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/busy_scope.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/item_strings.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/pedigree/offspring/dsnk_settings.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// The position in this table is the item number, used by the field switches, by kOutImageItems and
// by the stored item sets, so a new name belongs at the end. The five sibling headings hold a
// comma on purpose: CsvField gives name and wins as two columns for each of them.
constexpr const char8_t* kOutFieldNames[kDsnkOutputItems] = {
    u8"No.",
    u8"状態",
    u8"馬名",
    u8"性別",
    u8"年齢",
    u8"生年月日",
    u8"毛色",
    u8"父名",
    u8"母名",
    u8"母父名",
    u8"生産者",
    u8"産地",
    u8"更新日",
    u8"調教師",
    u8"所属",
    u8"取引価格",
    u8"血統登録番号",
    u8"父コード",
    u8"母コード",
    u8"母父コード",
    u8"生産者コード",
    u8"Ｃ馬",
    u8"チェック日",
    u8"チェック馬コメント",
    u8"馬コメント",
    u8"父チェックType",
    u8"母父チェックType",
    u8"馬名の意味由来",
    u8"兄弟馬(収得1位),勝数",
    u8"兄弟馬(収得2位),勝数",
    u8"兄弟馬(収得3位),勝数",
    u8"兄弟馬(収得4位),勝数",
    u8"兄弟馬(収得5位),勝数",
    u8"兄弟5頭本賞合計",
    u8"兄弟5頭本賞平均",
    u8"誕生時母年齢",
    u8"誕生時父年齢",
    u8"由来更新日",
    u8"セール名",
};

// The output items of each grid column item (kDsnkNoItem: none).
constexpr uint8_t kNoOut = kDsnkNoItem;
// The row index is the grid column item. Two columns split in the output: item 4 into sex and age
// (3, 4), item 12 into affiliation and trainer (14, 13). Items 0 and 16 both give the row number,
// and the outputs 25 and 26 belong to no grid column.
constexpr uint8_t kOutImageItems[kDsnkItems][2] = {
    {0, kNoOut},  {1, kNoOut},  {2, kNoOut},  {21, kNoOut}, {3, 4},       {6, kNoOut},
    {7, kNoOut},  {8, kNoOut},  {9, kNoOut},  {10, kNoOut}, {11, kNoOut}, {5, kNoOut},
    {14, 13},     {15, kNoOut}, {16, kNoOut}, {12, kNoOut}, {0, kNoOut},  {17, kNoOut},
    {18, kNoOut}, {19, kNoOut}, {20, kNoOut}, {22, kNoOut}, {23, kNoOut}, {24, kNoOut},
    {27, kNoOut}, {28, kNoOut}, {29, kNoOut}, {30, kNoOut}, {31, kNoOut}, {32, kNoOut},
    {33, kNoOut}, {34, kNoOut}, {35, kNoOut}, {36, kNoOut}, {37, kNoOut}, {38, kNoOut},
};

// Comments up to this many bytes stay on one line in HTML.
constexpr size_t kOutNowrapBytes = 30;

// "未登録未出走地方  既出走抹消  未登録": six bytes per status, trimmed.
std::string OutStatusText(uint8_t status) {
  // Status 2 reads bytes 12 to 17, "地方" and its two blanks. A status above 5 is read as 5, which
  // keeps substr inside the text, so the blanks that fill up the short words must stay.
  static const std::string kTexts = SJ(u8"未登録未出走地方  既出走抹消  未登録");
  return std::string(TrimBlanks(kTexts.substr(std::min<size_t>(status, 5) * 6, 6)));
}

// A status without a case of its own, such as kRowNamedUnregistered, takes the default colour.
int OutStatusBack(uint8_t status) {
  switch (status) {
    case kRowNotStarted:
      return 0x80FF80;
    case kRowLocal:
      return 0xC0C0C0;
    case kRowStarted:
      return 0xFFFF80;
    case kRowDeregistered:
      return 0x8080FF;
    default:
      return 0x80FFFF;
  }
}

// The year is worked out from the horse key and the month and day come from the row, as the row
// holds no full birth date here.
std::string OutBirthDate8(const TSankuData& row) {
  return FullYearStr(row.UXCode.view()) + row.BirthMonthDay;
}

std::string OutRegNumber(const TSankuData& row) { return UmaKeyToKettoNum(row.UXCode.view()); }

// The sale price with its first "円" removed; empty without a sale (looked up
// here, so the file does not depend on what the grid drew before).
std::string OutSalePrice(TSankuData& row) {
  SankuRows::LoadSaleTexts(row);
  // A row without a sale holds a marker text, not an empty one, so it is compared with the marker
  // after the load.
  if (row.SalePriceText == kNoSaleText) return {};
  std::string text = row.SalePriceText;
  const std::string yen = SJ(u8"円");
  const size_t at = text.find(yen);
  if (at != std::string::npos) text.erase(at, yen.size());
  return text;
}

// The sale is loaded here as well, so the name comes out right whether or not the price is among
// the chosen items.
std::string OutSaleName(TSankuData& row) {
  SankuRows::LoadSaleTexts(row);
  return row.SalePriceText == kNoSaleText ? std::string() : row.SaleName;
}

std::string OutTrainerName(const TSankuData& row) {
  // A code below 1 means the horse has no trainer, and the trainer store is not asked.
  if (row.UXChokCode < 1) return {};
  return StripSpaces(Vlm().GetChok(row.UXChokCode).KCName.view(), 16);
}

// Ages 0 and 1 both count as unknown; HtmlCellOf applies the same limit to its own cells.
std::string OutAgeText(uint8_t age) { return age <= 1 ? SJ(u8"不明") : StrFormat("%d", age); }

// The opener is a complete tag and goes out as it is, while the text is escaped here, so callers
// pass it unescaped.
std::string OutTd(const std::string& opener, std::string_view text) {
  return opener + HtmlEscape(text) + "</TD>";
}

std::string OutEmptyCell() { return SJ(u8"<TD>　</TD>"); }

}  // namespace

std::string DsnkOutputFieldName(int item) {
  return item >= 0 && item < kDsnkOutputItems ? detail::SjisFromU8(kOutFieldNames[item])
                                              : std::string();
}

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& DsnkOutputFieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 0; i < kDsnkOutputItems; ++i) n.push_back(DsnkOutputFieldName(i));
    return n;
  }();
  return names;
}

// Each item number stands here once, with the later additions placed beside related fields: 38
// after the price 15, 37 after 26, and 36 before 35. It is an order for display; the numbers
// themselves keep their meaning.
const std::vector<int>& DsnkItemSetDialogOrder() {
  static const std::vector<int> order = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                         13, 14, 15, 38, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                         25, 26, 37, 27, 28, 29, 30, 31, 32, 33, 34, 36, 35};
  return order;
}

// The items follow the grid's column order. One column can add two items, and the same item can
// come twice.
std::vector<int> DsnkScreenImageItems(const DsnkList& list) {
  std::vector<int> items;
  for (int c = 0; c < list.ColumnCount(); ++c) {
    const int item = list.ColumnItem(c);
    // The range check also drops kDsnkNoItem (255), which would otherwise index past the end of
    // kOutImageItems.
    if (item < 0 || item >= kDsnkItems) continue;
    for (uint8_t out : kOutImageItems[item]) {
      if (out != kNoOut) items.push_back(out);
    }
  }
  return items;
}

// An empty setting selects the default set. Items outside the name table are removed afterwards,
// so a setting with further flags set cannot ask for a field that does not exist.
std::vector<int> ItemSetFromSettings(std::string_view itemSet) {
  std::vector<int> items =
      ItemsOn(itemSet.empty() ? std::string_view(kDsnkItemSetDefault) : itemSet, kDsnkItemSetMost);
  std::erase_if(items, [](int i) { return i < 0 || i >= kDsnkOutputItems; });
  return items;
}

// gridRow counts from 1 in reading order. RowToIndex turns it into a place in Rows and counts from
// the end when the sort is reversed: with 10 rows, grid row 1 is then index 9. Text that may
// contain commas or quotes is passed through QuoteCsvField.
std::string DsnkOutputs::CsvField(int item, int gridRow) {
  TSankuData& row = list_.Rows[static_cast<size_t>(list_.RowToIndex(gridRow))];
  const int index = list_.RowToIndex(gridRow);
  switch (item) {
    case kDsnkOutNumber:
      // The number is the grid row, not the index, so it counts upwards in the file under either
      // sort direction.
      return StrFormat("%d", gridRow);
    case kDsnkOutState:
      return OutStatusText(row.RowStatus);
    case kDsnkOutHorseName:
      return QuoteCsvField(SankuRows::DisplayName(row));
    case kDsnkOutSex:
      return std::string(SexName(row.UXSex));
    case kDsnkOutAge:
      return StrFormat("%d", UmaAgeNow(row.UXCode.view())) + SJ(u8"歳");
    case kDsnkOutBirthday:
      return OutBirthDate8(row);
    case kDsnkOutColour:
      return std::string(CoatColorName(row.UXKeiro));
    case kDsnkOutSire:
      return QuoteCsvField(row.SireName);
    case kDsnkOutDam:
      return QuoteCsvField(row.DamName);
    case kDsnkOutDamSire:
      return QuoteCsvField(row.DamSireName);
    case kDsnkOutBreeder:
      return QuoteCsvField(row.BreederName);
    case kDsnkOutBirthPlace:
      return QuoteCsvField(row.ProductionPlace);
    case kDsnkOutUpdatedDate:
      return row.RecordMadeDate;
    case kDsnkOutTrainer:
      return OutTrainerName(row);
    case kDsnkOutAffiliation:
      // The code is tested first, as in OutTrainerName, so a horse without a trainer gets an empty
      // field rather than the area of an empty record.
      return row.UXChokCode > 0 ? std::string(ShozokuName(Vlm().GetChok(row.UXChokCode).KCArea))
                                : std::string();
    case kDsnkOutMarketPrice:
      return OutSalePrice(row);
    case kDsnkOutKettoNum:
      return UmaIdForCsv(OutRegNumber(row));
    case kDsnkOutSireCode:
      return StrFormat("%8.8d", row.SireCode());
    case kDsnkOutDamCode:
      return StrFormat("%8.8d", row.DamCode());
    case kDsnkOutDamSireCode:
      return StrFormat("%8.8d", row.DamSireCode());
    case kDsnkOutBreederCode:
      return StrFormat("%6.6d", row.UXBrdrCode);
    case kDsnkOutCheckHorse: {
      const int type = CheckHorses().CheckHorseType(row.UXCode.view());
      // A negative type means the horse is not on the check list.
      return type < 0 ? std::string() : QuoteCsvField(CheckHorseList::CheckHorseTypeName(type));
    }
    case kDsnkOutCheckDate: {
      const int k = CheckHorses().FindCheckHorse(row.UXCode.view());
      return k < 0 ? std::string() : Date6ToDotText(CheckHorses().GetCheckHorseDate(k));
    }
    case kDsnkOutCheckHorseComment:
    case kDsnkOutHorseComment:
      // RowComment takes a grid column item, which is one below the output item for both comments:
      // 23 asks for column 22 and 24 for column 23, as in kOutImageItems.
      return QuoteCsvField(list_.RowComment(item - 1, index));
    case kDsnkOutSireCheckType:
    case kDsnkOutDamSireCheckType:
      return QuoteCsvField(
          CheckTypeName(CheckKettoType(item == 25 ? row.SireName : row.DamSireName), "Type"));
    case kDsnkOutNameMeaning:
      // The meaning is loaded on demand. The call fills the same row that the reference above
      // points to, so it has to come before the field is read.
      list_.LoadNameMeaning(index);
      return QuoteCsvField(row.NameMeaning);
    case kDsnkOutSibling1:
    case kDsnkOutSibling2:
    case kDsnkOutSibling3:
    case kDsnkOutSibling4:
    case kDsnkOutSibling5: {
      // Items 28 to 32 become the sibling ranks 1 to 5.
      const UmaIndexEntry e = list_.SiblingEntry(row, item - 27);
      // A lone comma is two empty columns. Without it a horse with fewer siblings, or a winless
      // one while DispNoWin is off, would shift the columns after it.
      if (e.UXPtr < 0 || (!list_.DispNoWin && e.UXDosu[0] == 0)) return ",";
      return StripSpaces(e.UXName.view(), 18) + "," + StrFormat("%d", e.UXDosu[0]);
    }
    case kDsnkOutSiblingsPrizeSum:
    case kDsnkOutSiblingsPrizeAverage: {
      std::string text;
      int n = 0;
      // The number n is not needed in CSV; HtmlCellOf uses it to choose the font colour.
      list_.SiblingPrizeText(
          row, item == 33 ? suma::kSiblingPrizeSum : suma::kSiblingPrizeAverage, &text, &n);
      return std::string(TrimBlanks(text));
    }
    case kDsnkOutDamAge:
      // The age is computed into the row first and read after; OutAgeText then writes 0 and 1 as
      // unknown.
      list_.ComputeDamAge(row);
      return OutAgeText(row.DamAgeAtBirth);
    case kDsnkOutSireAge:
      list_.ComputeSireAge(row);
      return OutAgeText(row.SireAgeAtBirth);
    case kDsnkOutMeaningUpdatedDate:
      list_.LoadNameMeaning(index);
      return row.MeaningDate;
    case kDsnkOutSaleName:
      return QuoteCsvField(OutSaleName(row));
    default:
      return {};
  }
}

// Returns one whole table cell for any item, including unknown ones, so each table row has as many
// cells as the heading. Colours and alignment are added here; the values come from the same
// helpers as in CsvField.
std::string DsnkOutputs::HtmlCellOf(int item, int gridRow) {
  const int index = list_.RowToIndex(gridRow);
  TSankuData& row = list_.Rows[static_cast<size_t>(index)];
  const HtmlCellTags& t = HtmlTags();
  switch (item) {
    case kDsnkOutNumber:
      return OutTd(t.HtmlTdRight, StrFormat("%d", gridRow));
    case kDsnkOutState:
      return HtmlCell(OutStatusText(row.RowStatus), 12, {}, OutStatusBack(row.RowStatus));
    case kDsnkOutHorseName:
      return OutTd(t.HtmlTdNowrap, SankuRows::DisplayName(row));
    case kDsnkOutSex:
      return HtmlCell(SexName(row.UXSex), 12, {}, 0, static_cast<int>(SexFontColor(row.UXSex)));
    case kDsnkOutAge:
      return OutTd(t.HtmlTdNowrapRight, StrFormat("%d", UmaAgeNow(row.UXCode.view())) + SJ(u8"歳"));
    case kDsnkOutBirthday:
      return OutTd("<TD>", OutBirthDate8(row));
    case kDsnkOutColour:
      return OutTd(t.HtmlTdNowrap, CoatColorName(row.UXKeiro));
    case kDsnkOutSire:
      // Sire and dam's sire are coloured by CheckKettoColor, while the dam goes through
      // CheckKettoColorIfOn.
      return HtmlCell(row.SireName, 10, {}, static_cast<int>(CheckKettoColor(row.SireName)));
    case kDsnkOutDam:
      return HtmlCell(row.DamName, 10, {}, static_cast<int>(CheckKettoColorIfOn(row.DamName)));
    case kDsnkOutDamSire:
      return HtmlCell(row.DamSireName, 10, {}, static_cast<int>(CheckKettoColor(row.DamSireName)));
    case kDsnkOutBreeder:
      return OutTd(t.HtmlTdNowrap, row.BreederName);
    case kDsnkOutBirthPlace:
      return OutTd(t.HtmlTdNowrap, row.ProductionPlace);
    case kDsnkOutUpdatedDate:
      return OutTd(t.HtmlTdNowrapRight, row.RecordMadeDate);
    case kDsnkOutTrainer:
    case kDsnkOutAffiliation: {
      if (row.UXChokCode < 1 || (item == 14 && row.UXChokCode <= 0)) return OutEmptyCell();
      const KCRecord r = Vlm().GetChok(row.UXChokCode);
      const int font = static_cast<int>(ShozokuColor(r.KCArea));
      // Item 14 is the affiliation; past this line the cell is the trainer's. Both take the font
      // colour of the trainer's area, and the trainer's cell also has a background looked up by
      // the trainer code.
      if (item == 14) return HtmlCell(ShozokuName(r.KCArea), 10, {}, 0, font);
      return HtmlCell(OutTrainerName(row), 10, {},
                      static_cast<int>(GetCKColorDef(row.UXChokCode, 1)), font);
    }
    case kDsnkOutMarketPrice: {
      // OutSalePrice is called for its load as well as for the test. The cell then shows the row's
      // own text, still with the "円" that the CSV field drops.
      const std::string price = OutSalePrice(row);
      return price.empty() ? OutEmptyCell() : OutTd(t.HtmlTdNowrapRight, row.SalePriceText);
    }
    case kDsnkOutKettoNum:
      return OutTd(t.HtmlTdNowrap, UmaIdForText(OutRegNumber(row)));
    case kDsnkOutSireCode:
    case kDsnkOutDamCode:
    case kDsnkOutDamSireCode:
    case kDsnkOutBreederCode:
      // The codes, as the CSV field writes them.
      return "<TD>" + CsvField(item, gridRow) + "</TD>";
    case kDsnkOutCheckHorse: {
      const int type = CheckHorses().CheckHorseType(row.UXCode.view());
      if (type < 0) return OutEmptyCell();
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 2, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case kDsnkOutCheckDate: {
      const int k = CheckHorses().FindCheckHorse(row.UXCode.view());
      if (k < 0) return OutEmptyCell();
      return OutTd(t.HtmlTdNowrapRight, Date6ToDotText(CheckHorses().GetCheckHorseDate(k)));
    }
    case kDsnkOutCheckHorseComment:
    case kDsnkOutHorseComment: {
      const std::string text = list_.RowComment(item - 1, index);
      if (text.empty()) return OutEmptyCell();
      // 30 bytes are 15 full-width characters. The reference may bind to a temporary string here,
      // which C++ keeps alive as long as the reference.
      const std::string& opener = text.size() <= kOutNowrapBytes ? t.HtmlTdNowrap : "<TD>";
      return opener + HtmlEscapeLines(text) + "</TD>";
    }
    case kDsnkOutSireCheckType:
    case kDsnkOutDamSireCheckType: {
      const std::string& name = item == 25 ? row.SireName : row.DamSireName;
      const int type = CheckKettoType(name);
      // Types outside 0 to 98 give an empty cell, while CsvField passes whatever type it gets to
      // CheckTypeName.
      if (type < 0 || type > 98) return OutEmptyCell();
      return HtmlCell(CheckTypeName(type, "Type"), 10, {}, static_cast<int>(CheckKettoColor(name)));
    }
    case kDsnkOutNameMeaning:
      list_.LoadNameMeaning(index);
      return OutTd(t.HtmlTdNowrap, row.NameMeaning);
    case kDsnkOutSibling1:
    case kDsnkOutSibling2:
    case kDsnkOutSibling3:
    case kDsnkOutSibling4:
    case kDsnkOutSibling5: {
      const UmaIndexEntry e = list_.SiblingEntry(row, item - 27);
      if (e.UXPtr < 0) return OutEmptyCell();
      const int wins = e.UXDosu[0];
      // A winless sibling is shown as a grey "[0]" without its name when DispNoWin is off; the CSV
      // field leaves it blank.
      if (!list_.DispNoWin && wins == 0) return HtmlCell("[0]", 10, "gray");
      int back = 0;
      // The later test wins: a sibling with 5 wins and a UXShutoku of 2000 gets 0x00FFFF, one with
      // 5 wins and 1600 gets 0xFFFF80. Three wins or fewer with 1600 or less leave 0.
      if (wins > 3) back = 0xFFFF80;
      if (e.UXShutoku > 1600) back = 0x00FFFF;
      return HtmlCell(StrFormat("[%d]", wins) + StripSpaces(e.UXName.view(), 18), 10,
                      e.UXSex == 2 ? "red" : "", back);
    }
    case kDsnkOutSiblingsPrizeSum:
    case kDsnkOutSiblingsPrizeAverage: {
      std::string text;
      int n = 0;
      list_.SiblingPrizeText(
          row, item == 33 ? suma::kSiblingPrizeSum : suma::kSiblingPrizeAverage, &text, &n);
      // The higher limit is tested first: 5000 is red, 4999 down to 1601 blue, and 1600 or less
      // has no colour of its own.
      return HtmlCell(TrimBlanks(text), 13, n > 4999 ? "red" : n > 1600 ? "blue" : "");
    }
    case kDsnkOutDamAge:
    case kDsnkOutSireAge: {
      uint8_t age = 0;
      // Item 35 is the dam's age and 36 the sire's. Each is computed into the row before it is
      // read.
      if (item == 35) {
        list_.ComputeDamAge(row);
        age = row.DamAgeAtBirth;
      } else {
        list_.ComputeSireAge(row);
        age = row.SireAgeAtBirth;
      }
      if (age <= 1) return SJ(u8"<TD>不明</TD>");
      return OutTd(t.HtmlTdNowrapRight, StrFormat("%d", age) + SJ(u8"歳"));
    }
    case kDsnkOutMeaningUpdatedDate:
      list_.LoadNameMeaning(index);
      return OutTd(t.HtmlTdNowrapRight, row.MeaningDate);
    case kDsnkOutSaleName: {
      const std::string name = OutSaleName(row);
      return name.empty() ? OutEmptyCell() : OutTd(t.HtmlTdNowrap, name);
    }
    default:
      return OutEmptyCell();
  }
}

// The frame shared by all the writers. It returns false when a stop was requested, and the lines
// handed out up to then remain written.
bool DsnkOutputs::EachRow(const std::function<void(int gridRow, TSankuData& row)>& line) {
  SharedState& s = Shared();
  const int divisor = std::max(1, s.BeginProgress(list_.Count(), 0));
  s.BeginStoppable();
  bool stopped = false;
  for (int r = 1; r <= list_.Count(); ++r) {
    s.SetProgressPosition((r + 1) / divisor);
    // Messages are handled once per row, which gives the window a chance to repaint and to take a
    // stop request.
    s.ProcessMessages();
    const int index = list_.RowToIndex(r);
    // The row is completed before the callback sees it, so the writers need not ask for the fields
    // this fills in. The reference is taken after that call.
    list_.CompleteRow(index);
    line(r, list_.Rows[static_cast<size_t>(index)]);
    // The stop is looked at after the row was written, so a file ends with a whole row. A stop
    // during the last row still counts as stopped.
    if (s.StopRequested) {
      stopped = true;
      break;
    }
  }
  // The loop is left by break rather than return, so a stop passes through these two calls as
  // well.
  s.EndStoppable();
  s.EndProgress();
  return !stopped;
}

// An empty list writes nothing, not even headings, and counts as done. The heading and the rows
// walk the same item list, which keeps them aligned.
bool DsnkOutputs::WriteItems(const std::vector<int>& items, bool html) {
  if (list_.Count() == 0) return true;
  if (html) {
    out_(HtmlHeader(WindowCaption));
    out_("<TT><H3>" + HtmlEscape(list_.Title) + "</H3>");
    out_(HtmlTableTag());
    std::string head = "<TR BGCOLOR=\"silver\">";
    for (int item : items)
      head += "<TH>" + HtmlEscape(TrimBlanks(DsnkOutputFieldName(item))) + "</TH>";
    out_(head + "</TR>");
  } else if (FieldNames) {
    std::vector<std::string> names;
    for (int item : items) names.push_back(DsnkOutputFieldName(item));
    out_(JoinCsvFields(names, ","));
  }
  const bool done = EachRow([&](int r, TSankuData&) {
    if (html) {
      std::string cells;
      // The cells are joined before the row is opened, so each table row goes out as three lines:
      // start tag, cells, end tag.
      for (int item : items) cells += HtmlCellOf(item, r);
      out_("<TR>");
      out_(cells);
      out_("</TR>");
    } else {
      std::vector<std::string> fields;
      for (int item : items) fields.push_back(CsvField(item, r));
      out_(JoinCsvFields(fields, ","));
    }
  });
  // The table and page are closed after a stop too, so a shortened HTML file is still complete.
  if (html) {
    out_("</TABLE>");
    out_("</TT>" + HtmlFooter());
  }
  return done;
}

// Writes 15 fixed columns. The heading and the field list below are two separate lists in the same
// order, so a change to one needs the same change to the other.
bool DsnkOutputs::WriteFixedCsv() {
  if (list_.Count() == 0) return true;
  if (FieldNames) {
    out_(
        SJ(u8"状態,馬名,性別,年齢,毛色,父名,母名,母父名,生産者,産地,生年月日,血統登録番号,登録日,"
           u8"調教師,取引価格"));
  }
  return EachRow([&](int, TSankuData& row) {
    std::string trainer;
    if (row.UXChokCode > 0) {
      const KCRecord r = Vlm().GetChok(row.UXChokCode);
      // Here the trainer is the area mark joined to the name cut to 8 bytes, unlike the item set,
      // which keeps affiliation and a 16-byte name as two fields.
      trainer = std::string(ShozokuMark(r.KCArea)) + StripSpacesIfOpt(r.KCName.view(), 8);
    }
    out_(JoinCsvFields(
        {OutStatusText(row.RowStatus), QuoteCsvField(SankuRows::DisplayName(row)),
         std::string(SexName(row.UXSex)), StrFormat("%d", UmaAgeNow(row.UXCode.view())),
         std::string(CoatColorName(row.UXKeiro)), QuoteCsvField(row.SireName),
         QuoteCsvField(row.DamName), QuoteCsvField(row.DamSireName), QuoteCsvField(row.BreederName),
         QuoteCsvField(row.ProductionPlace), OutBirthDate8(row), UmaIdForCsv(OutRegNumber(row)),
         row.RecordMadeDate, trainer, OutSalePrice(row)},
        ","));
  });
}

// The heading depends on the parameter, not on FieldNames. The 14 ancestors are three generations,
// 2 + 4 + 8.
bool DsnkOutputs::WritePedigreeCsv(bool names) {
  if (list_.Count() == 0) return true;
  if (names) {
    out_(
        SJ(u8"状態,馬名,性別,年齢,毛色,生年月日,血統登録番号,登録日,調教師,生産者,産地,父,母,父父,"
           u8"父母,母父,母母,父父父,父父母,父母父,父母母,母父父,母父母,母母父,母母母"));
  }
  TVLM& v = Vlm();
  return EachRow([&](int, TSankuData& row) {
    std::string trainer;
    if (row.UXChokCode > 0) {
      const KCRecord r = v.GetChok(row.UXChokCode);
      trainer = std::string(ShozokuMark(r.KCArea)) + r.KCName.str();
    }
    // Even positions of the codes are the male ancestors.
    const auto ancestor = [&](int at) {
      // The second argument asks for a male name at even positions (1) and a female one at odd
      // positions (2), so position 3, the sire's dam, is looked up with 2.
      return QuoteCsvField(ZenkakuFieldText(
          v.GetHanshokuName(row.AncestorCodes[static_cast<size_t>(at)], at % 2 == 0 ? 1 : 2), 72));
    };
    std::vector<std::string> fields = {OutStatusText(row.RowStatus),
                                       QuoteCsvField(SankuRows::DisplayName(row)),
                                       std::string(SexName(row.UXSex)),
                                       StrFormat("%d", UmaAgeNow(row.UXCode.view())),
                                       std::string(CoatColorName(row.UXKeiro)),
                                       OutBirthDate8(row),
                                       UmaIdForCsv(OutRegNumber(row)),
                                       row.RecordMadeDate,
                                       trainer,
                                       QuoteCsvField(row.BreederName),
                                       QuoteCsvField(row.ProductionPlace),
                                       QuoteCsvField(row.SireName),
                                       QuoteCsvField(row.DamName),
                                       ancestor(2),
                                       ancestor(3),
                                       QuoteCsvField(row.DamSireName)};
    // Sire, dam and dam's sire were written from the names in the row. The remaining ancestors,
    // from the dam's dam to position 13, follow in the order of the codes, which is also the order
    // of the heading.
    for (int at = kAncestorDamDam; at < 14; ++at) fields.push_back(ancestor(at));
    out_(JoinCsvFields(fields, ","));
  });
}

// Writes name, registration number and comment, without a heading, for horses that have a comment.
bool DsnkOutputs::WriteCommentCsv() {
  if (list_.Count() == 0) return true;
  return EachRow([&](int, TSankuData& row) {
    std::string comment;
    GetUmaComment(row.UXCode.view(), &comment);
    // This return leaves the callback for one horse; EachRow goes on with the next.
    if (TrimBlanks(comment).empty()) return;
    out_(QuoteCsvField(SankuRows::DisplayName(row)) + "," + UmaIdForCsv(OutRegNumber(row)) + "," +
         QuoteCsvField(comment));
  });
}

// The checks run from cheap to lasting: an empty list is refused before a file is asked for, and a
// cancelled choice or a file that does not open ends the call before anything is written.
void RunDsnkOutput(DsnkList& list, DsnkOutput kind, std::string_view windowCaption,
                   const std::function<void(bool on)>& busy) {
  if (list.Count() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  const bool html = kind == DsnkOutput::kItemSetHtml || kind == DsnkOutput::kImageHtml;
  const std::string name =
      html ? SelectHtmlOutputFile(SJ(u8"産駒データ・HTML形式出力ファイルの指定"), {})
           : SelectCsvOutputFile(SJ(u8"産駒データ・CSV形式出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  // The writer sends each line to the file through a reference, so file has to outlive out, which
  // the order of declaration ensures.
  DsnkOutputs out(list, [&file](const std::string& line) { file.WriteLine(line); });
  const DsnkState& settings = DsnkSettings();
  out.FieldNames = settings.WindowFlag.IsOn(dsnk_flag::kCsvTitle);
  out.WindowCaption = std::string(windowCaption);
  // The busy callback is held by a scope object, so its end is tied to leaving the function rather
  // than to a call at each exit.
  const BusyScope shown(busy);
  switch (kind) {
    case DsnkOutput::kFixedCsv:
      out.WriteFixedCsv();
      break;
    case DsnkOutput::kItemSetCsv:
    case DsnkOutput::kItemSetHtml:
      out.WriteItemSetOutput(settings.CsvOutFieldFlag, html);
      break;
    case DsnkOutput::kImageCsv:
    case DsnkOutput::kImageHtml:
      out.WriteScreenImage(html);
      break;
    case DsnkOutput::kPedigreeCsv:
      // Whether the pedigree has headings is decided by the output kind, so the stored CSV title
      // flag has no effect here.
      out.WritePedigreeCsv(false);
      break;
    case DsnkOutput::kPedigreeCsvNamed:
      out.WritePedigreeCsv(true);
      break;
    case DsnkOutput::kCommentCsv:
      out.WriteCommentCsv();
      break;
  }
  // The results of the writers are not looked at: after a stop the file is closed in the same way
  // and keeps the rows written so far.
  file.Close();
}

}  // namespace zelq
