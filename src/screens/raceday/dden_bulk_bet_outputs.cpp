/*
 * Writes the stored bets of a racing day into one file, in a form the user picks or in the WARS
 * form. Both outputs let PrepareBetSelection fill the menu's selection, have the user choose races
 * and a file, and then read and write race by race. One memo and one ticket list serve all races,
 * so each read has to replace what the race before left. The closing message counts the races
 * written and appears only when the file closed without failure.
 */
#include "screens/raceday/dden_bulk_bet_outputs.h"

#include <memory>
#include <vector>

#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/fo_data.h"
#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/code_chars.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/html_pieces.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/output_name_templates.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "screens/raceday/dden_fo_list_html.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"

namespace zelq {
namespace {

// The race's stored tickets; false when it has none or its line does not read.
bool ReadDayRaceBets(const RaceTable& row, TPmemData& memo, TFoList& list) {
  // Cleared before reading, so a race without a stored line does not keep the tickets of the race
  // before.
  ClearFoList(list);
  const std::string line = ReadPdCsvLine(RaceKeyToRaceId(row.RaceKey, row.Month + row.Day));
  return !line.empty() && ParsePmemCsv(line, memo, list) == kPmemParsed;
}

std::string BetDoneText(std::string_view file, int count) {
  return std::string(file) + SJ(u8" へ") + "\r\n\n" + " " + std::to_string(count) +
         SJ(u8" レース分の出力が終了しました");
}

// Reads two digits as a number: at 4 in "20240512" gives 5. A text too short gives 0; the
// characters are not checked to be digits.
int BetDayNumber(std::string_view date8, size_t at) {
  return date8.size() >= at + 2 ? (date8[at] - '0') * 10 + (date8[at + 1] - '0') : 0;
}

}  // namespace

// Fills the selection's states by race row: no bets means not choosable, bets on a cancelled race
// choosable but not chosen, other bets chosen. The result is true as soon as one race has bets,
// even if it is cancelled.
bool PrepareBetSelection(TDden& menu) {
  const RaceDay& day = menu.Day;
  menu.InitRaceSelection(menu.Selection);
  menu.Selection.Note = SJ(u8"買い目データが無いレースは出力されません");
  bool any = false;
  for (int i = 0; i < day.RaceCount; ++i) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(i)];
    std::uint8_t state = kRaceNotChoosable;
    if (row.BetState != 0) {
      any = true;
      state = IsCancelledKind(row.DataKind) ? kRaceNotChosen : kRaceChosen;
    }
    menu.Selection.State[static_cast<size_t>(i)] = state;
  }
  return any;
}

// Proposes the full path the file dialog starts with; empty for a date that is not eight
// characters or an unknown form.
std::string BulkBetFileName(int form, std::string_view date8) {
  if (date8.size() != 8) return {};
  TVLM& v = Vlm();
  const std::string yymmdd(date8.substr(2));
  switch (form) {
    case kBetFormPatBet: {
      // A blank folder setting for this form falls back to PmemDir.
      const std::string folder(TrimView(v.PatBetDir).empty() ? v.PmemDir : v.PatBetDir);
      // The template gets the year as "00" plus two digits and then month and day: "20240512"
      // passes "0024" and "0512". When the name comes out blank, "240512.BET" is used.
      std::string name = OutputFileNameTemplate(v.PatBetDayFName, "00" + yymmdd.substr(0, 2),
                                                date8.substr(4), 0, 0);
      if (TrimView(name).empty()) name = yymmdd + ".BET";
      return AddBackslash(folder) + name;
    }
    case kBetFormList: return AddBackslash(v.TextOutDir) + "FL" + yymmdd + ".TXT";
    case kBetFormCsv: return AddBackslash(v.TextOutDir) + "FF" + yymmdd + ".CSV";
    case kBetFormHtml: return AddBackslash(v.TextOutDir) + "FH" + yymmdd + ".htm";
    default: return {};
  }
}

std::string WarsHeading(const RaceTable& row, std::string_view date8) {
  // The fifth character of the race key is the meeting as a decimal digit and the sixth the day in
  // base 36, so that day 10 still fits one character as "A". A key too short gives 0 for the part
  // it lacks.
  const char meeting = row.RaceKey.size() > 4 ? row.RaceKey[4] : '0';
  const int meetingNo = meeting >= '0' && meeting <= '9' ? meeting - '0' : 0;
  const int dayNo = row.RaceKey.size() > 5 ? Base36Digit(row.RaceKey[5]) : 0;
  const std::string weekday = date8.size() == 8 ? WeekdayOfDate6(date8.substr(2)) : std::string();
  // The year is put together from two pairs of digits: "2024" is 20 * 100 + 24.
  const int year = date8.size() == 8 ? BetDayNumber(date8, 0) * 100 + BetDayNumber(date8, 2) : 0;
  return StrFormat(SJ(u8"%4s %4.4d年 %2d回 %2d日目 %2d月 %2d日(%2s) [9999] ").c_str(), PlaceName(row.PlaceCode).c_str(),
                   year, meetingNo, dayNo, BetDayNumber(date8, 4), BetDayNumber(date8, 6), weekday.c_str());
}

void OutputDayBets(TDden& menu, int form) {
  const RaceDay& day = menu.Day;
  // Limiting the form here is what lets the default branches of the switches below stand for HTML.
  if (day.DayDate.size() != 8 || form < kBetFormPatBet || form > kBetFormHtml) return;
  TVLM& v = Vlm();
  if (!PrepareBetSelection(menu)) {
    v.messenger().Show(SJ(u8"買い目データのあるレースがありません"));
    return;
  }
  if (!menu.SelectRaces(menu.Selection, form + 2000)) return;
  int mode = 0;
  if (form == kBetFormList) {
    mode = SelectItem(SJ(u8"出力モードの選択"), SJ(u8"出力する項目を選択して下さい"),
                      {SJ(u8"  &0 : 自動(買い目＋入力されている項目)"), SJ(u8"  &1 : 買い目＋金額"),
                       SJ(u8"  &2 : 買い目＋オッズ"), SJ(u8"  &3 : 買い目のみ"), SJ(u8"  &4 : 買い目＋オッズ＋金額")},
                      0);
    // A negative result ends the output before a file is asked for. The other forms skip the
    // question and leave the mode at 0, which they do not use.
    if (mode < 0) return;
  }
  const std::string initial = BulkBetFileName(form, day.DayDate);
  std::string file;
  switch (form) {
    case kBetFormPatBet:
      file = SelectTextOutputFile(SJ(u8"パっとベっと形式買い目テキスト一括出力ファイル名の指定"), initial);
      break;
    case kBetFormList:
      file = SelectTextOutputFile(SJ(u8"買い目リスト形式テキスト一括出力ファイル名の指定"), initial);
      break;
    case kBetFormCsv: file = SelectCsvOutputFile(SJ(u8"買い目CSV形式一括出力ファイル名の指定"), initial); break;
    default: file = SelectHtmlOutputFile(SJ(u8"買い目HTML形式一括出力ファイル名の指定"), initial); break;
  }
  if (file.empty()) return;
  OutputTextFile out;
  if (!OpenOutputTextFile(file, &out, 1)) return;
  // Read after the dialog, when the selection holds the user's choice. The numbers are indexes
  // into RaceRows, not race numbers.
  const std::vector<int> races = ChosenRaces(menu.Selection, day.RaceCount);
  const int step = v.BeginProgress(day.RaceCount);
  TPmemData memo;
  TFoList list;
  int count = 0;
  if (form == kBetFormHtml) out.WriteLine(HtmlHeader(menu.WindowCaption()));
  // A write failure ends the loop, but the progress display is still closed below.
  for (int p = 1; p <= static_cast<int>(races.size()) && !out.failed(); ++p) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(races[static_cast<size_t>(p - 1)])];
    v.SetProgressPosition(p / step);
    // A race without bets or whose stored line does not parse is passed over silently, so the
    // final count can be lower than the number of races chosen.
    if (row.BetState == 0 || !ReadDayRaceBets(row, memo, list)) continue;
    // The tally works on the list just read, so it has to run for each race and before its text is
    // made.
    TallyFoList(memo, list);
    std::string text;
    switch (form) {
      case kBetFormPatBet:
        // This form and HTML count a race only when their writer reports success; the list and CSV
        // forms count every race that reaches them.
        if (WritePatBetText(memo, list, 0, &text)) ++count;
        break;
      case kBetFormList:
        WriteFoListText(memo, list, 0, &text, row.PostTime, mode);
        ++count;
        break;
      case kBetFormCsv:
        WriteFoCsv(memo, list, 0, &text);
        ++count;
        break;
      default: {
        // Every ticket with the totals; the odds are read when a column needs them.
        auto odds = std::make_unique<TOddsData>();
        if (WriteFoListHtml(&text, 1, true, 0, memo, list, *odds, row.ShortName, 0)) ++count;
        break;
      }
    }
    out.Write(text);
  }
  // Header and footer stand outside the loop, so the page is closed even when no race gave any
  // text.
  if (form == kBetFormHtml) out.WriteLine(HtmlFooter());
  ClearFoList(list);
  v.EndProgress();
  // A failed close ends here, without the message that the output is finished.
  if (!out.Close()) return;
  v.messenger().Show(BetDoneText(file, count));
}

// Unlike OutputDayBets, this ignores the result of PrepareBetSelection, so the race choice opens
// even on a day without bets, and the file dialog starts with no name.
void OutputDayWarsBets(TDden& menu) {
  const RaceDay& day = menu.Day;
  if (day.DayDate.size() != 8) return;
  PrepareBetSelection(menu);
  // Set after PrepareBetSelection, since that initialises the selection anew.
  menu.Selection.ShowOrderChoice = false;
  if (!menu.SelectRaces(menu.Selection, 2500)) return;
  const std::string file = SelectTextOutputFile(SJ(u8"WARS形式一括出力ファイル名の指定"), {});
  if (file.empty()) return;
  OutputTextFile out;
  if (!OpenOutputTextFile(file, &out, 0)) return;
  TVLM& v = Vlm();
  const std::vector<int> races = ChosenRaces(menu.Selection, day.RaceCount);
  const int step = v.BeginProgress(day.RaceCount);
  const std::string rule(76, '-');
  TPmemData memo;
  TFoList list;
  int count = 0;
  int place = 0;
  bool headed = false;
  for (int p = 1; p <= static_cast<int>(races.size()) && !out.failed(); ++p) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(races[static_cast<size_t>(p - 1)])];
    v.SetProgressPosition(p / step);
    // A heading is written when the racecourse differs from that of the race before, so races of
    // one course must follow each other to share it. It comes ahead of the bet test, so a course
    // whose races are all passed over still has its heading.
    if (row.PlaceCode != place) {
      // Puts a blank line between courses but none at the top of the file.
      if (headed) out.WriteLine("");
      out.WriteLine(rule);
      out.WriteLine(WarsHeading(row, day.DayDate));
      out.WriteLine(rule);
      place = row.PlaceCode;
      headed = true;
    }
    if (row.BetState == 0 || !ReadDayRaceBets(row, memo, list)) continue;
    std::string text;
    WriteWarsRaceLine(memo, list, &text);
    out.Write(text);
    ++count;
  }
  out.WriteLine("");
  ClearFoList(list);
  v.EndProgress();
  if (!out.Close()) return;
  v.messenger().Show(BetDoneText(file, count));
}

}  // namespace zelq
