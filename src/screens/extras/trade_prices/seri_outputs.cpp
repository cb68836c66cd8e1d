// The trade-price list's CSV and HTML screen images.
#include "screens/extras/trade_prices/seri_list.h"
#include "screens/extras/trade_prices/seri_outputs.h"

#include <algorithm>
#include <span>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/color.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/race_names.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Turns the rows that the list shows into CSV lines or an HTML table, one cell at a time.
// RunSeriOutput opens the chosen file, gives a SeriOutputs a sink that writes to it and calls
// Write, which walks the 1-based grid rows and the tab's columns and hands finished lines to that
// sink. CsvFields and HtmlCellOf each render one cell by column id, and HtmlCellOf borrows many of
// its texts from CsvFields before adding colours. Both load the horse's details first where the
// column depends on them, so an output also fills in the list's own rows.
bool OutputNeedsDetails(int id) {
  // Ids 8 to 22 run from the sire to the number of runs; 31 is the birthplace, 33 the symbol, 34
  // and 35 compare price and prize. Ids left out, such as 5 (price) or 32 (trade count), come from
  // the sale record or are looked up by themselves, so an output of those columns reads no horse
  // record.
  return id == 6 || (id >= 8 && id <= 22) || id == 31 || (id >= 33 && id <= 35);
}

// UXBirth holds month and day without a year, so the year comes from the first two characters of
// the key: key "18104567" with birth "0305" gives "180305" for the dotted date. With a blank birth
// the result is the year alone, in four digits.
std::string BirthdayText(const TSeriData& r) {
  const std::string key = r.Uma.UXCode.str();
  if (!TrimBlanks(r.Uma.UXBirth.view()).empty())
    return Date6ToDotText(key.substr(0, 2) + r.Uma.UXBirth.str());
  return StrFormat("%4.4d", FullYear(std::string_view(key).substr(0, 2)));
}

// A negative index means that the horse is not among the check horses; the empty text then becomes
// an empty field or cell.
std::string CheckComment(std::string_view key) {
  const int k = CheckHorses().FindCheckHorse(key);
  return k < 0 ? std::string() : CheckHorses().GetCheckHorseComment(k);
}

std::string CheckDate(std::string_view key) {
  const int k = CheckHorses().FindCheckHorse(key);
  return k < 0 ? std::string() : Date6ToDotText(CheckHorses().GetCheckHorseDate(k));
}

// The text starts empty and the call's result is not tested, so a horse for which nothing is
// written gives an empty comment.
std::string HorseComment(std::string_view key) {
  std::string text;
  GetUmaComment(key, &text);
  return text;
}

// A cell that would be empty.
const std::string& EmptyCell() {
  // A full-width space gives the cell some content. The string is built once and stays alive,
  // which lets callers hold the returned reference.
  static const std::string cell = "<TD>" + SJ(u8"　") + "</TD>";
  return cell;
}

// Takes an opening tag that is still open and raw text, which is escaped here, so callers must not
// escape it first. An empty text drops the given opening tag, and with it the alignment.
std::string Opened(const std::string& opening, std::string_view text) {
  return text.empty() ? EmptyCell() : opening + HtmlEscape(text) + "</TD>";
}

// The short form cuts off the part below 10,000 yen without rounding: 12,345,678 yen becomes
// 1234万円.
std::string PriceText(const TSeriData& r, bool man) {
  return man ? StrFormat("%lld", static_cast<long long>(r.Price / 10000)) + SJ(u8"万円")
             : StrFormat("%lld", static_cast<long long>(r.Price)) + SJ(u8"円");
}

// The font of the difference and ratio columns.
const char* MoneyFont(const TSeriData& r) {
  // UXHonsho counts in 10,000 yen, so the price is brought to that unit before the two are
  // compared.
  const int64_t man = r.Price / 10000;
  if (SeriRaceCount(r) < 1 && r.Uma.UXHonsho == 0) return "#808080";
  // Red when the prize has passed the price, blue otherwise, a tie included: for 5,000,000 yen
  // (500) a prize of 501 is red and 500 is blue.
  return man < r.Uma.UXHonsho ? "#ff0000" : "#0000ff";
}

// A title must hold as many comma-separated parts as CsvFields returns for the same column: two
// for the trainer and for sex and age, four for the record. A different number would shift the
// titles against the data to their right.
std::string CsvTitleOf(int id) {
  switch (id) {
    case kSeriColTrainer:
      return SJ(u8"現在所属,現在調教師");
    case kSeriColSexAge:
      return SJ(u8"現在性,現在年齢");
    case kSeriColRecord:
      return SJ(u8"1着数,2着数,3着数,着外数");
    case kSeriColSaleCount:
      return SJ(u8"取引回数");
    default:
      return std::string(TrimBlanks(SeriList::LongTitle(id)));
  }
}

}  // namespace

std::string SeriOutputs::CsvTitleLine() const {
  std::string line;
  for (int c = 0; c < list_.ColumnCount(); ++c) {
    if (c > 0) line += ",";
    line += CsvTitleOf(list_.ColumnId(c));
  }
  return line;
}

std::string SeriOutputs::CsvFields(int id, int gridRow) {
  const int row = list_.RowToIndex(gridRow);
  if (row < 0) return {};
  // This has to come before the row is read below, because it fills in the status, birth date,
  // colour and names that the cases use.
  if (OutputNeedsDetails(id)) list_.LoadHorseDetails(row);
  TSeriData& r = list_.Rows[static_cast<size_t>(row)];
  const std::string key = r.Uma.UXCode.str();
  const bool noRaces = SeriRaceCount(r) < 1;
  // Shared by the two prize columns. A horse with races shows its number, even 0; without races
  // the status decides between the two texts, and other statuses leave the field empty.
  const auto money = [&](int value) {
    if (!noRaces) return StrFormat("%d", value);
    if (r.Status == kSeriLocal) return SJ(u8"地方のみ");
    if (r.Status == kSeriNamed) return SJ(u8"未登録");
    return std::string();
  };
  switch (id) {
    case kSeriColMeetingStart:
      return Date8ToDotText(r.FirstDay);
    case kSeriColMeetingEnd:
      // The two halves are read as numbers, which drops leading zeros: "0709" gives "7.9".
      return StrFormat("%d.%d", StrToIntZ(FieldView(r.LastDay, kSeriLastMonth)),
                       StrToIntZ(FieldView(r.LastDay, kSeriLastDate)));
    case kSeriColMarket:
      return QuoteCsvField(r.MarketName);
    case kSeriColOrganiser:
      return QuoteCsvField(r.OrganiserName);
    case kSeriColSaleAge:
      return r.Age == 0 ? SJ(u8"当歳") : StrFormat("%d", r.Age) + SJ(u8"歳");
    case kSeriColPrice:
      return PriceText(r, manPrice);
    case kSeriColHorseName:
      return QuoteCsvField(list_.HorseDisplayName(row));
    case kSeriColCheckType: {
      const int type = CheckHorses().CheckHorseType(key);
      return type < 0 ? std::string() : QuoteCsvField(CheckHorseList::CheckHorseTypeName(type));
    }
    case kSeriColSire:
      return QuoteCsvField(list_.SireNameOf(row));
    case kSeriColDam:
      return QuoteCsvField(list_.DamNameOf(row));
    case kSeriColDamSire:
      return QuoteCsvField(list_.DamSireNameOf(row));
    case kSeriColColour:
      return std::string(CoatColorName(r.Uma.UXKeiro));
    case kSeriColBirthday:
      return BirthdayText(r);
    case kSeriColDaysOld: {
      const int days = list_.DaysFromBirthOf(row);
      // Zero is the value of a row whose days could not be computed, so it is left empty like a
      // negative difference.
      return days < 1 ? std::string() : StrFormat("%d", days) + SJ(u8"日");
    }
    case kSeriColTrainer: {
      // The comma keeps both fields, stable and trainer, in place for a horse without a trainer
      // code.
      if (r.Uma.UXChokCode < 1) return ",";
      const KCRecord t = Vlm().GetChok(r.Uma.UXChokCode);
      return std::string(ShozokuMark(t.KCArea)) + "," + t.KCName.str();
    }
    case kSeriColOwner:
      return QuoteCsvField(list_.OwnerNameOf(row));
    case kSeriColBreeder:
      return QuoteCsvField(list_.BreederNameOf(row));
    case kSeriColSexAge:
      // The age is today's, worked out from the key; the age at the trade is the separate
      // kSeriColSaleAge column.
      return std::string(SexName(r.Uma.UXSex)) + "," + StrFormat("%d", UmaAgeNow(key));
    case kSeriColState:
      return SeriStatusText(r.Status);
    case kSeriColEarnedPrize:
      return money(r.Uma.UXShutoku);
    case kSeriColMainPrize:
      return money(r.Uma.UXHonsho);
    case kSeriColRecord:
      // Three commas make four empty fields, matching the four titles of this column.
      if (noRaces) return ",,,";
      return StrFormat("%d,%d,%d,%d", r.Uma.UXDosu[0], r.Uma.UXDosu[1], r.Uma.UXDosu[2],
                       r.Uma.UXDosu[3]);
    case kSeriColRuns:
      // The status is tested before the count here, so these texts win even when the horse has
      // races; in the prize columns the races win.
      if (r.Status == kSeriLocal) return SJ(u8"地方のみ");
      if (r.Status == kSeriNamed) return SJ(u8"未登録");
      return StrFormat("%d", SeriRaceCount(r));
    case kSeriColCheckDate:
      return CheckDate(key);
    case kSeriColCheckHorseComment:
      return QuoteCsvField(CheckComment(key));
    case kSeriColHorseComment:
      return QuoteCsvField(HorseComment(key));
    case kSeriColMarketCode:
      // The code is kept as a number, so padding to six digits brings back its leading zeros.
      return StrFormat("%6.6d", r.MarketCode);
    case kSeriColKettoNum:
      return UmaIdForCsv(UmaKeyToKettoNum(key));
    case kSeriColSireCode:
      return StrFormat("%8.8d", r.Uma.UXKtF1Code);
    case kSeriColDamCode:
      return StrFormat("%8.8d", r.Uma.UXKtM1Code);
    case kSeriColCreatedDate:
      return Date8ToDotText(r.MakeDate);
    case kSeriColBirthPlace:
      return QuoteCsvField(r.Birthplace);
    case kSeriColSaleCount: {
      const int n = list_.TradeCountOf(row);
      // The two markers, 98 and 99, must be caught before the number is formatted. Real counts
      // stop at 97 in TradeCountOf and cannot be mistaken for them.
      if (n == kSeriNoSaleData) return "E1";
      if (n == kSeriNoTrade) return "E2";
      return ZenkakuNum2(n);
    }
    case kSeriColHorseSymbol:
      return UmaSymbolMarks(r.SymbolCode);
    case kSeriColPriceMinusPrize:
      // Prize minus price in 10,000 yen, so a horse that has not earned its price is negative:
      // prize 300 against 5,000,000 yen gives -200.
      return StrFormat("%lld", static_cast<long long>(r.Uma.UXHonsho - r.Price / 10000)) +
             SJ(u8"万");
    case kSeriColPricePrizeRatio:
      // Below 10,000 yen the integer division would give a divisor of 0. Above that, 5,000,000 yen
      // (500) with a prize of 750 gives "150.0%".
      if (r.Price > 9999) {
        return StrFormat("%3.1f%%", static_cast<double>(r.Uma.UXHonsho) * 100 /
                                        static_cast<double>(r.Price / 10000));
      }
      // A prize against a price of less than one unit has no usable ratio, so a word stands in for
      // it; with no prize either, the field is empty.
      return r.Uma.UXHonsho > 0 ? std::string("OVER") : std::string();
    case kSeriColNumber:
      // The number is the position in the displayed order, not the index in Rows, so it runs from
      // 1 upwards under any sort.
      return StrFormat("%d", gridRow);
    default:
      return {};
  }
}

std::string SeriOutputs::HtmlCellOf(int id, int gridRow) {
  const int row = list_.RowToIndex(gridRow);
  if (row < 0) return EmptyCell();
  if (OutputNeedsDetails(id)) list_.LoadHorseDetails(row);
  TSeriData& r = list_.Rows[static_cast<size_t>(row)];
  const std::string key = r.Uma.UXCode.str();
  const HtmlCellTags& t = HtmlTags();
  const std::string left = t.HtmlTdNowrap, right = t.HtmlTdNowrapRight,
                    centre = t.HtmlTdNowrapCenter;
  const bool noRaces = SeriRaceCount(r) < 1;
  switch (id) {
    case kSeriColMeetingStart:
      return Opened(centre, Date8ToDotText(r.FirstDay));
    case kSeriColMeetingEnd:
      // The plain numbers passed to CsvFields are SeriColumnId values; 1 is kSeriColMeetingEnd.
      // They must follow the enum if its codes change.
      return Opened(centre, CsvFields(1, gridRow));
    case kSeriColMarket:
      return Opened(left, r.MarketName);
    case kSeriColOrganiser:
      return Opened(left, r.OrganiserName);
    case kSeriColSaleAge: {
      // Ages 1, 2 and 3 have their own colours; a foal (0) and horses of 4 or more keep the
      // default.
      const char* font = r.Age == 1 ? "blue" : r.Age == 2 ? "red" : r.Age == 3 ? "green" : "";
      return HtmlCell(CsvFields(4, gridRow), 12, font);
    }
    case kSeriColPrice: {
      // The limits are in yen whatever unit is displayed: red from 100,000,000 and blue from
      // 10,000,000.
      const char* font = r.Price > 99999999 ? "#ff0000" : r.Price > 9999999 ? "#0000ff" : "";
      return HtmlCell(PriceText(r, manPrice), 13, font);
    }
    case kSeriColHorseName: {
      const std::string name = list_.HorseDisplayName(row);
      // The first match wins. A horse in the index is maroon whatever its status; a name starting
      // with a bracket is the pedigree number used when neither horse nor dam has a name; blue is
      // left for the rest, such as a name built from the dam.
      const char* font = r.Uma.UXPtr >= 0                                   ? "maroon"
                         : name.starts_with("(")                            ? "gray"
                         : r.Status == kSeriLocal || r.Status == kSeriNamed ? "green"
                                                                            : "blue";
      // The option is tested first, so the check horses are not searched when it is off.
      const bool back = checkHorseBack && CheckHorses().FindCheckHorse(key) >= 0;
      return HtmlCell(name, 10, font, 0, 0, back ? "#80ffff" : "");
    }
    case kSeriColCheckType: {
      const int type = CheckHorses().CheckHorseType(key);
      if (type < 0) return EmptyCell();
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 102, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case kSeriColSire:
    case kSeriColDam:
    case kSeriColDamSire: {
      // Ids 8 and 9 are the sire and the dam. The getter returns a reference into the row, so the
      // colour is looked up with the very text that is shown, which may be a code in brackets.
      const std::string& name = id == 8   ? list_.SireNameOf(row)
                                : id == 9 ? list_.DamNameOf(row)
                                          : list_.DamSireNameOf(row);
      return HtmlCell(name, 10, {}, static_cast<int>(CheckKettoColor(name)));
    }
    case kSeriColColour:
      return Opened(centre, CoatColorName(r.Uma.UXKeiro));
    case kSeriColBirthday:
      return Opened(left, BirthdayText(r));
    case kSeriColDaysOld:
      return Opened(right, CsvFields(13, gridRow));
    case kSeriColTrainer: {
      // Stable and trainer share a single cell here, unlike the two CSV fields, so one empty cell
      // is enough.
      if (r.Uma.UXChokCode < 1) return EmptyCell();
      const KCRecord c = Vlm().GetChok(r.Uma.UXChokCode);
      return HtmlCell(std::string(ShozokuMark(c.KCArea)) + c.KCName.str(), 10, {},
                      static_cast<int>(GetCKColorDef(r.Uma.UXChokCode, 1)),
                      static_cast<int>(ShozokuColor(c.KCArea)));
    }
    case kSeriColOwner: {
      const std::string& owner = list_.OwnerNameOf(row);
      return left + (owner.empty() ? SJ(u8"　") : HtmlEscape(owner)) + "</TD>";
    }
    case kSeriColBreeder: {
      const std::string& breeder = list_.BreederNameOf(row);
      // The colour lookup gets the name as the row holds it, not the text fitted for display.
      return HtmlCell(FitUmaName18(breeder), 10, {}, static_cast<int>(CheckBreederColor(breeder)));
    }
    case kSeriColSexAge:
      return HtmlCell(std::string(SexName(r.Uma.UXSex)) + StrFormat("%d", UmaAgeNow(key)), 10, {},
                      0, static_cast<int>(SexFontColor(r.Uma.UXSex)));
    case kSeriColState: {
      // Indexed by the status, 0 to 6, so the order must match the kSeri status constants; 5 and 6
      // share a grey.
      static const char* const kBacks[] = {"#ffff80", "#80ffff", "#80ff80", "#ffc080",
                                           "#ff8080", "#c0c0c0", "#c0c0c0"};
      // The limit keeps a larger status on the last entry instead of reading past the table.
      return HtmlCell(SeriStatusText(r.Status), 12, {}, 0, 0,
                      kBacks[std::min<uint8_t>(r.Status, 6)]);
    }
    case kSeriColEarnedPrize:
    case kSeriColMainPrize: {
      const int value = id == 19 ? r.Uma.UXShutoku : r.Uma.UXHonsho;
      // The font follows the value, not the text, so a status text or an empty field shown for a
      // horse without prize money is grey as well.
      return HtmlCell(CsvFields(id, gridRow), 13, value == 0 ? "#c0c0c0" : "");
    }
    case kSeriColRecord:
      if (noRaces) return EmptyCell();
      // Two digits per count keep the records aligned, as in 03-01-00-12. Digits need no escaping,
      // so the cell is put together directly.
      return centre +
             StrFormat("%2.2d-%2.2d-%2.2d-%2.2d", r.Uma.UXDosu[0], r.Uma.UXDosu[1], r.Uma.UXDosu[2],
                       r.Uma.UXDosu[3]) +
             "</TD>";
    case kSeriColRuns:
      return HtmlCell(CsvFields(22, gridRow), 13, noRaces ? "#c0c0c0" : "");
    case kSeriColCheckDate:
      return Opened(left, CheckDate(key));
    case kSeriColCheckHorseComment:
    case kSeriColHorseComment: {
      const std::string text = id == 24 ? CheckComment(key) : HorseComment(key);
      return text.empty() ? EmptyCell() : "<TD>" + HtmlEscapeLines(text);
    }
    case kSeriColMarketCode:
      // The cell is left without a closing tag, which HTML permits: the next cell or the end of
      // the row closes it. The sire and dam code cells below do the same.
      return StrFormat("<TD>%6.6d", r.MarketCode);
    case kSeriColKettoNum:
      return "<TD>" + HtmlEscape(UmaIdForText(UmaKeyToKettoNum(key)));
    case kSeriColSireCode:
      return StrFormat("<TD>%8.8d", r.Uma.UXKtF1Code);
    case kSeriColDamCode:
      return StrFormat("<TD>%8.8d", r.Uma.UXKtM1Code);
    case kSeriColCreatedDate:
      return Opened(left, Date8ToDotText(r.MakeDate));
    case kSeriColBirthPlace:
      return Opened(left, r.Birthplace);
    case kSeriColSaleCount: {
      const int n = list_.TradeCountOf(row);
      if (n == kSeriNoSaleData) return HtmlCell("E1", 12, {}, 0, 0, "#80ff80");
      if (n == kSeriNoTrade) return HtmlCell("E2", 12, {}, 0, 0, "#8080ff");
      // A horse traded twice or more stands out by its background.
      return HtmlCell(ZenkakuNum2(n), 12, {}, 0, 0, n >= 2 ? "#00ffff" : "");
    }
    case kSeriColHorseSymbol: {
      const std::string marks = UmaSymbolMarks(r.SymbolCode);
      return left + (marks.empty() ? SJ(u8"　") : HtmlEscape(marks)) + "</TD>";
    }
    case kSeriColPriceMinusPrize:
      return HtmlCell(CsvFields(34, gridRow), 13, MoneyFont(r));
    case kSeriColPricePrizeRatio:
      if (r.Price > 9999) return HtmlCell(CsvFields(35, gridRow), 13, MoneyFont(r));
      // A prize above zero exceeds a price of less than one unit, so red agrees with what
      // MoneyFont gives for a prize above the price.
      if (r.Uma.UXHonsho > 0) return HtmlCell("OVER ", 13, "#ff0000");
      return HtmlCell(SJ(u8"　"), 13);
    case kSeriColNumber:
      return HtmlCell(StrFormat("%d", gridRow), 2, {}, 0, 0, "#0080ff");
    default:
      return EmptyCell();
  }
}

bool SeriOutputs::Write(bool html) {
  if (html) {
    out_(HtmlHeader(title));
    out_("<H3>" + HtmlEscape(title) + "</H3>");
    out_(HtmlTableTag());
    std::string head = "<TR BGCOLOR=\"silver\">";
    for (int c = 0; c < list_.ColumnCount(); ++c) {
      // The HTML head uses the grid's header titles, one per column, while the CSV line uses the
      // long titles split into fields.
      head += "<TH>" + HtmlEscape(SeriList::HeaderTitle(list_.ColumnId(c))) + "</TH>";
    }
    out_(head + "</TR>");
  } else if (csvTitle) {
    out_(CsvTitleLine());
  }
  SharedState& s = Shared();
  const int n = list_.ShownCount();
  // The progress call returns the number that row numbers are divided by. Both limits of 1 guard
  // the empty list and a zero divisor.
  const int divisor = std::max(1, s.BeginProgress(std::max(1, n), 1));
  s.BeginStoppable();
  bool stopped = false;
  for (int r = 1; r <= n; ++r) {
    s.SetProgressPosition(r / divisor);
    // Lets the window handle its input during the loop; without it a click on the stop button
    // would not be seen until the end.
    s.ProcessMessages();
    std::string line = html ? "<TR>\r\n" : std::string();
    for (int c = 0; c < list_.ColumnCount(); ++c) {
      const int id = list_.ColumnId(c);
      if (html) {
        line += HtmlCellOf(id, r);
      } else {
        // The comma depends on the column number, not on the text so far, so an empty first field
        // still keeps its place.
        if (c > 0) line += ",";
        line += CsvFields(id, r);
      }
    }
    if (html) line += "\r\n</TR>";
    out_(line);
    // Tested after the line is handed over, so a stopped output ends on a complete row.
    if (s.StopRequested) {
      stopped = true;
      break;
    }
  }
  if (html) {
    out_("</TABLE>");
    out_(list_.SortStatusText() + "<BR>");
    out_(HtmlFooter());
  }
  // The loop leaves by break rather than return, so a stopped run also reaches these two calls and
  // the progress display is taken down.
  s.EndStoppable();
  s.EndProgress();
  return !stopped;
}

void RunSeriOutput(SeriList& list, bool html, SeriOutputs settings) {
  if (list.ShownCount() == 0) return;
  const std::string name =
      html ? SelectHtmlOutputFile(SJ(u8"市場取引価格一覧・HTML形式出力ファイルの指定"), {})
           : SelectCsvOutputFile(SJ(u8"市場取引価格一覧・CSV形式出力ファイルの指定"), {});
  // An empty name means that no file was chosen.
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return;
  // The sink refers to the local file, so this object must not outlive it. That is why a new one
  // is built here and the caller's object serves just as a carrier of the options copied below.
  SeriOutputs out(list, [&file](const std::string& line) { file.WriteLine(line); });
  out.csvTitle = settings.csvTitle;
  out.manPrice = settings.manPrice;
  out.checkHorseBack = settings.checkHorseBack;
  out.title = settings.title;
  // A stopped output leaves the file as it was.
  if (!out.Write(html)) {
    file.Abandon();
    return;
  }
  file.Close();
}

}  // namespace zelq
