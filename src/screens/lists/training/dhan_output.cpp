/*
 * Turns the list's shown rows into lines of a text file, as CSV or as an HTML table. WriteHanroCsv
 * and WriteHanroHtml both check first that there is something to write, then hand a callback to
 * ForEachShownRow, which walks the rows, reports progress, loads missing offspring data and
 * watches for a stop. For CSV the callback asks HanroCsvValue for one chosen item at a time; for
 * HTML it calls HtmlRow, whose cells must keep the order of the heading written before them. Rows
 * are changed on the way, because loading and look-up store their results in the row itself.
 */
#include "screens/lists/training/dhan_output.h"

#include <algorithm>
#include <functional>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/item_strings.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "screens/lists/training/dhan_cells.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "store/ck_colors.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

constexpr int kHanroCsvEntriesMax = 255;
// Background of the place cell for a TrainCenter other than 0; centre 0 takes kDhanMihoBack.
constexpr Color kHanroHtmlRitto = 0xFFFF80;

// A horse counts as having run when either money field is positive or its first four UXDosu
// tallies add up to more than zero. A horse that has run but earned nothing is thus shown with the
// prize 0 and not with the not-yet-started text.
bool HasRecord(const UmaIndexEntry& u) {
  return u.UXShutoku > 0 || u.UXHonsho > 0 || SumBytes(u.UXDosu, 4) > 0;
}

// Times and laps are held as whole tenths of a second: 523 becomes 52.3, and 0 becomes 0.0.
std::string Tenths(int value) { return StrFormat("%3.1f", value / 10.0); }

// Every shown row in display order, each with its offspring data first;
// false when stopped.
bool ForEachShownRow(DhanList& list, const std::function<void(THanroData&)>& write) {
  SharedState& s = Shared();
  // The result divides the row number below, so it is raised to at least 1 to keep a zero from
  // reaching the division.
  const int divisor = std::max(s.BeginProgress(list.ShownCount()), 1);
  s.BeginStoppable();
  bool done = true;
  for (int r = 1; r <= list.ShownCount(); ++r) {
    // Integer division moves the bar once per divisor rows: with a divisor of 4, rows 1 to 3 give
    // 0 and row 4 gives 1.
    s.SetProgressPosition(r / divisor);
    s.ProcessMessages();
    THanroData* row = list.RowAt(r);
    if (row == nullptr) continue;
    list.LoadUnregisteredHorse(*row);
    // Tested after the messages have run and the load is over, but before the write, so a stop
    // drops the current row whole and never leaves half a line in the file.
    if (s.StopRequested) {
      done = false;
      break;
    }
    write(*row);
  }
  // Reached after a stop as well, since the loop is left by break; the stoppable state and the
  // progress display have to be closed on both paths.
  s.EndStoppable();
  s.EndProgress();
  return done;
}

// The flag first marks the Total4F column. A missing time there is left blank if the row has no
// four-furlong times, because none was to be expected; in the other columns it is written as
// unknown. A good-time row gets its background in each of the four time cells, also in those
// without a value.
std::string HtmlTimeCell(const THanroData& row, int value, bool first) {
  const bool good = IsGoodTime(row);
  std::string text;
  if (value > 0) {
    text = Tenths(value);
  } else {
    text = first && !HanroTimes4F(row) ? SJ(u8"　") : SJ(u8"不明");
  }
  return HtmlCell(text, 13, "maroon", good ? 0x80FFFF : 0);
}

std::string HtmlLapCell(const THanroData& row, int lap, bool first) {
  if (lap <= 0) {
    // Blank needs all three conditions: the Lap4 column, centre 0 and no four-furlong times. At
    // another centre a missing Lap4 is written as unknown.
    if (first && row.TrainCenter == 0 && !HanroTimes4F(row)) return HtmlCell(SJ(u8"　"), 13);
    return HtmlCell(SJ(u8"不明"), 13, "gray");
  }
  // The limits are in tenths and exclusive: 119 (11.9) is yellow, 120 to 129 aqua, 130 to 139 blue
  // text, and from 140 on the cell is plain.
  if (lap < 120) return HtmlCell(Tenths(lap), 13, {}, static_cast<int>(kDhanYellow));
  if (lap < 130) return HtmlCell(Tenths(lap), 13, {}, static_cast<int>(kDhanAqua));
  if (lap < 140) return HtmlCell(Tenths(lap), 13, "blue");
  return HtmlCell(Tenths(lap), 13);
}

// Builds one table row of 18 cells. The closing row tag is left out, which HTML permits: the next
// row or the end of the table closes it.
std::string HtmlRow(THanroData& row) {
  const UmaIndexEntry& u = row.uma;
  const HtmlCellTags& tags = HtmlTags();
  std::string line = "<TR>\r\n";
  line += HtmlCell(HanroCenterName(row.TrainCenter), 10, {},
                   static_cast<int>(row.TrainCenter == 0 ? kDhanMihoBack : kHanroHtmlRitto));
  // The date and the weekday cell share this background, so the two weekdays stand out as one
  // block.
  const std::string_view dayBack = row.TrainWeekday == 3 || row.TrainWeekday == 4 ? "yellow" : "";
  line += HtmlCell(Date8ToDotText(row.TrainDate), 12, {}, 0, 0, dayBack);
  line += HtmlCell(HanroWeekdayText(row), 2, {}, 0, 0, dayBack);
  line += tags.HtmlTdNowrapRight + HanroTimeText(row, false) + "</TD>";
  std::string name = StripSpaces(u.UXName.view(), 18);
  std::string_view nameFont;
  // Two special UXPtr values change the name cell: an unregistered horse shows its registration
  // number in red in place of a name, while one known from the offspring data keeps its name, in
  // blue.
  if (u.UXPtr == kHanroUnregistered) {
    name = SJ(u8"未登録(") + UmaKeyToKettoNum(row.Key()) + ")";
    nameFont = "red";
  } else if (u.UXPtr == kHanroFromSanku) {
    nameFont = "blue";
  }
  // The highlight needs both the main window's flag and a hit in the check list; FindCheckHorse
  // returns a negative number for no hit.
  const bool highlight =
      Shared().MainWindow.WindowFlag.IsOn(25) && CheckHorses().FindCheckHorse(row.Key()) >= 0;
  line += HtmlCell(name, 10, nameFont, highlight ? static_cast<int>(kDhanLightAqua) : 0);
  const int type = CheckHorses().CheckHorseType(row.Key());
  if (type >= 0) {
    line += HtmlCell(CheckHorseList::CheckHorseTypeName(type), 112, {},
                     static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                     static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
  } else {
    // A horse without a check type still gets a cell, or the rest of the row would move one column
    // to the left.
    line += "<TD>" + SJ(u8"　") + "</TD>";
  }
  line += HtmlCell(SexName(u.UXSex), 12, u.UXSex == 2 ? "red" : "");
  line += tags.HtmlTdNowrapRight + std::to_string(UmaAgeNow(row.Key())) + SJ(u8"歳") + "</TD>";
  // The registration test comes first, so a negative UXPtr is reported as unregistered whatever
  // the money and tally fields hold. For a horse with a record, a prize of 2999 is blue and 3000
  // is red.
  if (u.UXPtr < 0) {
    line += HtmlCell(SJ(u8"未登録"), 13, "green");
  } else if (HasRecord(u)) {
    line += HtmlCell(StrFormat("%1d", u.UXShutoku), 13, u.UXShutoku < 3000 ? "blue" : "red");
  } else {
    line += HtmlCell(SJ(u8"未出走"), 13);
  }
  // Without a trainer code the trainer column shows the sire's name in red instead. The cell
  // receives ready markup for the smaller font, so the name is escaped before it is put between
  // the tags.
  if (u.UXChokCode <= 0) {
    const std::string sire = ZenkakuFieldText(Store().GetHanshokuName(u.UXKtF1Code, 1), 36);
    line += HtmlCellMarkup("<FONT SIZE=-1>" + HtmlEscape(sire) + "</FONT>", 10, "red");
  } else {
    const KCRecord chok = Store().GetChok(u.UXChokCode);
    line += HtmlCell(std::string(ShozokuMark(chok.KCArea)) + chok.KCName.str(), 10, {},
                     static_cast<int>(GetCKColorDef(u.UXChokCode, 1)),
                     static_cast<int>(ShozokuColor(chok.KCArea)));
  }
  // Only the leading cell of the times and of the laps passes true, as only the fourth furlong can
  // be rightly absent.
  line += HtmlTimeCell(row, row.Total4F, true) + HtmlTimeCell(row, row.Total3F, false) +
          HtmlTimeCell(row, row.Total2F, false) + HtmlTimeCell(row, row.Total1F, false);
  line += HtmlLapCell(row, row.Lap4, true) + HtmlLapCell(row, row.Lap3, false) +
          HtmlLapCell(row, row.Lap2, false) + HtmlLapCell(row, row.Lap1, false);
  return line;
}

}  // namespace

// The position in this list is the item code, so the order must match the HanroCsvItem enum;
// WriteHanroCsv indexes it by code for the title line. The list is built on the first call and
// lives until the program ends, so the returned reference stays valid.
const std::vector<std::string>& HanroCsvItemNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char8_t* name :
         {u8"場所",         u8"年月日",     u8"曜日",
          u8"時刻",         u8"馬名",       u8"Ｃ",
          u8"性別",         u8"年齢",       u8"収得賞金",
          u8"調教師",       u8"Time1",      u8"Time2",
          u8"Time3",        u8"Time4",      u8"Lap4",
          u8"Lap3",         u8"Lap2",       u8"Lap1",
          u8"血統登録番号", u8"日付S",      u8"所属",
          u8"種牡馬名",     u8"母名",       u8"現馬主名",
          u8"生産者名",     u8"関連データ", u8"馬番/仮番(出馬表モード時のみ)"}) {
      n.push_back(detail::SjisFromU8(name));
    }
    return n;
  }();
  return names;
}

std::vector<int> HanroCsvItems() { return ItemsOn(Hanro().CsvOutFieldFlag, kHanroCsvEntriesMax); }

// The default set is handed out for editing only. HanroCsvItems reads the stored string itself and
// does not fall back to it.
std::string HanroCsvItemsToEdit() {
  const std::string& items = Hanro().CsvOutFieldFlag;
  return items.empty() ? std::string(kHanroCsvDefaultItems) : items;
}

std::string HanroCsvValue(DhanList& list, THanroData& row, int code) {
  // Codes 4 to 9, horse name to trainer, have the row looked up before it is read. The entry u
  // below is a reference into the row, so it shows what the look-up stored there.
  if (code >= 4 && code <= 9) list.LookUp(row);
  const UmaIndexEntry& u = row.uma;
  StoreState& store = Store();
  switch (code) {
    case kHanroCsvPlace:
      return HanroCenterName(row.TrainCenter);
    case kHanroCsvDate:
      return row.TrainDate;
    case kHanroCsvWeekday:
      return HanroWeekdayText(row);
    case kHanroCsvTime:
      return HanroTimeText(row, false);
    case kHanroCsvHorseName:
      if (u.UXPtr == kHanroUnregistered) return SJ(u8"未登録(") + UmaIdForCsv(row.Key()) + ")";
      return StripSpaces(u.UXName.view(), 18);
    case kHanroCsvCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(row.Key());
      return type >= 0 ? CheckHorseList::CheckHorseTypeName(type) : std::string();
    }
    case kHanroCsvSex:
      return std::string(SexName(u.UXSex));
    case kHanroCsvAge:
      return std::to_string(UmaAgeNow(row.Key()));
    case kHanroCsvEarnedPrize:
      if (u.UXPtr < 0) return SJ(u8"未登録");
      return HasRecord(u) ? StrFormat("%1d", u.UXShutoku) : SJ(u8"未出走");
    case kHanroCsvTrainer:
      return HanroTrainerName(row);
    case kHanroCsvTime1:
      // Times and laps are written as they are in CSV: a 0 appears as 0.0, where the HTML table
      // has a blank or the unknown text.
      return Tenths(row.Total4F);
    case kHanroCsvTime2:
      return Tenths(row.Total3F);
    case kHanroCsvTime3:
      return Tenths(row.Total2F);
    case kHanroCsvTime4:
      return Tenths(row.Total1F);
    case kHanroCsvLap4:
      return Tenths(row.Lap4);
    case kHanroCsvLap3:
      return Tenths(row.Lap3);
    case kHanroCsvLap2:
      return Tenths(row.Lap2);
    case kHanroCsvLap1:
      return Tenths(row.Lap1);
    case kHanroCsvKettoNum:
      return UmaIdForCsv(UmaKeyToKettoNum(row.Key()));
    case kHanroCsvDateS:
      // Drops the century from the eight-digit date, so 20240131 goes on as 240131. The date must
      // have at least two characters, as substr throws beyond the end.
      return QuoteCsvField(DateToStyleText(std::string_view(row.TrainDate).substr(2)));
    case kHanroCsvAffiliation:
      return u.UXChokCode > 0 ? std::string(ShozokuName(store.GetChok(u.UXChokCode).KCArea))
                              : std::string();
    case kHanroCsvSire:
      return QuoteCsvField(ZenkakuFieldText(store.GetHanshokuName(u.UXKtF1Code, 1), 36));
    case kHanroCsvDam:
      return QuoteCsvField(ZenkakuFieldText(store.GetHanshokuName(u.UXKtM1Code, 2), 36));
    case kHanroCsvOwner:
      return QuoteCsvField(ZenkakuNameText(store.GetOwnerName(u.UXOwnrCode), 64));
    case kHanroCsvBreeder:
      return QuoteCsvField(ZenkakuNameText(store.GetBreederName(u.UXBrdrCode), 70));
    case kHanroCsvRelated:
      return QuoteCsvField(list.RelatedData(row.Key()));
    case kHanroCsvUmaban: {
      // Runner numbers exist only with a race card. The number is found by name and counts from 1;
      // a horse that is not on the card gives an empty field.
      if (!list.RaceCardMode()) return {};
      const int n = list.RunnerNumberOfName(u.UXName.view());
      return n >= 1 ? StrFormat("%1d", n) : std::string();
    }
    default:
      return {};
  }
}

bool WriteHanroCsv(DhanList& list, OutputTextFile& out, bool withTitle) {
  const std::vector<int> items = HanroCsvItems();
  // Both tests stand before the first write, so false means that the file was not touched.
  if (items.empty() || list.ShownCount() == 0) return false;
  if (withTitle) {
    std::string title;
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) title += ",";
      // An unknown code adds no title but its comma is already there, matching the empty value
      // HanroCsvValue gives for it, so titles and values stay in line.
      if (items[i] >= 0 && items[i] < kHanroCsvItemCount)
        title += HanroCsvItemNames()[static_cast<size_t>(items[i])];
    }
    out.WriteLine(title);
  }
  // The result is not used: a stopped export also returns true, since the rows up to the stop have
  // been written.
  ForEachShownRow(list, [&](THanroData& row) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0) line += ",";
      line += HanroCsvValue(list, row, items[i]);
    }
    out.WriteLine(line);
  });
  return true;
}

bool WriteHanroHtml(DhanList& list, OutputTextFile& out) {
  if (list.ShownCount() == 0) return false;
  const std::string title = list.UpdateTitle();
  out.WriteLine(HtmlHeader(title));
  out.WriteLine("<H3>" + HtmlEscape(title) + "</H3>");
  out.WriteLine(HtmlTableTag());
  std::string head = "<TR BGCOLOR=\"silver\">";
  // Ten single headings, one over the four times and four for the laps make the 18 columns that
  // HtmlRow fills; change both together.
  for (const char8_t* name : {u8"場所", u8"日付", u8"曜", u8"時刻", u8"馬名", u8"Ｃ", u8"性",
                              u8"年齢", u8"収得賞", u8"調教師"}) {
    head += "<TH>" + detail::SjisFromU8(name) + "</TH>";
  }
  head += "<TH COLSPAN=\"4\">" + SJ(u8"調教タイム") + "</TH>";
  for (const char* name : {"Lap4", "Lap3", "Lap2", "Lap1"})
    head += std::string("<TH>") + name + "</TH>";
  out.WriteLine(head + "</TR>");
  ForEachShownRow(list, [&](THanroData& row) { out.WriteLine(HtmlRow(row)); });
  // The table is closed and the page foot written also after a stop, so the
  // file is a whole page.
  out.WriteLine("</TABLE>");
  const std::string foot = HtmlFooter();
  if (!foot.empty()) out.WriteLine(foot);
  return true;
}

}  // namespace zelq
