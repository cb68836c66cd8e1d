// The race-day menu's work on the bet tickets of the whole day: focus lines
// (the import-line form of bets/bet_imports.h) completed against the day's
// races and checked, imports from files and the clipboard, deletions and
// the batch online vote.

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "bets/bet_imports.h"
#include "bets/fo_data.h"
#include "bets/fo_line.h"
#include "bets/fo_read.h"
#include "bets/ipat_gate.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "bets/pw_store.h"
#include "foundation/clipboard.h"
#include "foundation/code_chars.h"
#include "foundation/date_texts.h"
#include "foundation/file_chooser.h"
#include "foundation/input_text.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// The largest horse number the importers accept for a day's tickets.
constexpr int kFocusMaxHorse = 18;

// A field of a ticket import line; short or empty beyond the line.
std::string_view DayFocusField(std::string_view line, TextPart f) { return FieldView(line, f); }
int DayFocusNumber(std::string_view line, TextPart f) { return StrToIntZ(DayFocusField(line, f)); }
// A code character of the line's race key as a number.
int DayFocusBase36(std::string_view line, IdPart p) {
  // These parts of the key are a single character, read in base 36 so that values above 9 fit.
  const std::string_view c = PartOf(DayFocusField(line, fo_line::RaceKey), p);
  return c.empty() ? 0 : Base36Digit(c[0]);
}
// A part of the line's race key as a number.
int DayFocusKeyNumber(std::string_view line, IdPart p) {
  return StrToIntZ(PartOf(DayFocusField(line, fo_line::RaceKey), p));
}

// A part the line gives (non-zero) that differs from the race's.
bool DayFocusPartDiffers(int lineValue, int raceValue) {
  return lineValue != 0 && lineValue != raceValue;
}

// Overwrites the line from the start of the field for as long as the text is, not as long as the
// field is. Callers use this to fill several neighbouring fields in one go. A short line is first
// padded with blanks, so later columns keep their positions.
void DayFocusRewrite(std::string& line, TextPart f, std::string_view text) {
  const auto pos = static_cast<size_t>(f.at);
  if (line.size() < pos + text.size()) line.resize(pos + text.size(), ' ');
  line.replace(pos, text.size(), text);
}

// Whether a ticket of type t with numbers a, b, c is one the day's race of
// n runners can have; pair and trio numbers are put in order in the line.
bool DayFocusTicketValid(std::string& line, int n) {
  const std::string_view type = DayFocusField(line, fo_line::Type);
  const char typeChar = type.empty() ? ' ' : type[0];
  // The type must be a digit from 0 to 9 other than 8; a missing type counts as a blank and fails.
  if (typeChar < '0' || typeChar > '9' || typeChar == '8') return false;
  const int t = typeChar - '0';
  int a = DayFocusNumber(line, fo_line::Horse1), b = DayFocusNumber(line, fo_line::Horse2),
      c = DayFocusNumber(line, fo_line::Horse3);
  if (a < 1 || a > n) return false;
  // Both rules capture by reference, so they test the numbers as they stand after any swap or sort
  // below.
  const auto exactaRule = [&] { return b >= 1 && b <= n && a != b && c == 0; };
  const auto trifectaRule = [&] {
    return b >= 1 && b <= n && c >= 1 && c <= n && a != b && b != c && a != c;
  };
  switch (t) {
    case kFoWin:
    case kFoPlace:
      return b == 0 && c == 0;
    case kFoBracket:
      if (b < a) {
        std::swap(a, b);
        // Four digits written at the first number cover the second as well: 7 and 3 become "0307".
        DayFocusRewrite(line, fo_line::Horse1, StrFormat("%2.2d%2.2d", a, b));
      }
      // Both numbers may be the same here, as two runners can share a bracket; the quinella and
      // wide cases refuse equal numbers.
      return b >= 1 && a <= 8 && b <= 8 && b <= n && c == 0;
    case kFoQuinella:
    case kFoWide:
      if (b < a) {
        std::swap(a, b);
        DayFocusRewrite(line, fo_line::Horse1, StrFormat("%2.2d%2.2d", a, b));
      }
      return exactaRule();
    case kFoExacta:
      return exactaRule();
    case kFoTrio:
      // Three numbers are sorted and written back together: 7, 2, 5 becomes "020507".
      if (b < a || c < b) {
        std::array<int, 3> sorted{a, b, c};
        std::sort(sorted.begin(), sorted.end());
        a = sorted[0];
        b = sorted[1];
        c = sorted[2];
        DayFocusRewrite(line, fo_line::Horse1, StrFormat("%2.2d%2.2d%2.2d", a, b, c));
      }
      return trifectaRule();
    case kFoTrifecta:
      return trifectaRule();
    default:  // 9: a multi ticket
      // Only the first number has been checked at this point; the other fields of a multi ticket
      // are not examined here.
      return true;
  }
}

// The importer of a format: 0 bet text, 1 bet CSV, 2 WARS, 3 phone vote.
bool DayFocusImport(int format, std::string_view mmdd, std::vector<std::string>* out,
                    const std::vector<std::string>& source, std::vector<std::string>* refused) {
  // A key of zeros names no race, so a source line may name any race; the
  // day's races are found afterwards.
  constexpr std::string_view anyRace = "00000000";
  // The WARS importer takes no refusal list, so that format never adds to it. Any format other
  // than the three named goes to the phone vote importer.
  switch (format) {
    case TDden::kFocusBetText:
      return ImportFocusText(anyRace, mmdd, kFocusMaxHorse, out, source, refused);
    case TDden::kFocusBetCsv:
      return ImportFoCsv(anyRace, mmdd, kFocusMaxHorse, out, source, refused);
    case TDden::kFocusWarsLog:
      return ImportWarsText(anyRace, mmdd, kFocusMaxHorse, out, source);
    default:
      return ImportPhoneVoteText(anyRace, mmdd, kFocusMaxHorse, out, source, refused);
  }
}

}  // namespace

// Completes race keys that name a race only in part. A line needs a place and a race number; its
// other parts may be zero and are filled in from a meeting of the day. For a race day of 3 June,
// "05000011" can become "05232111" followed by "0603". Lines that match no meeting stay as they
// are and are left to ValidateFocusLines.
void TDden::NormalizeFocusRaces(std::vector<std::string>& lines) const {
  for (std::string& line : lines) {
    const int place = DayFocusKeyNumber(line, race_key::Place);
    const int year = DayFocusKeyNumber(line, race_key::Year2);
    const int kai = DayFocusBase36(line, race_key::Kaiji);
    const int nichi = DayFocusBase36(line, race_key::Nichiji);
    const int raceNo = DayFocusKeyNumber(line, race_key::RaceNum);
    const int month = DayFocusNumber(line, fo_line::MonthDay.Part(0, 2));
    const int day = DayFocusNumber(line, fo_line::MonthDay.Part(2, 2));
    // Without a race number from 1 to 12 and a place from 1 to 10 there is nothing to complete, so
    // the line is passed over.
    if (raceNo < 1 || raceNo > 12 || place < 1 || place > 10) continue;
    for (const RaceTable& row : Day.RaceRows) {
      if (row.RaceKey.size() < 8 || StrToIntZ(PartOf(row.RaceKey, race_key::Place)) != place)
        continue;
      // A zero in the line agrees with anything; a part that is given must equal the row's, so a
      // ticket for another day or meeting is not bent to fit this one.
      if (DayFocusPartDiffers(year, StrToIntZ(PartOf(row.RaceKey, race_key::Year2))) ||
          DayFocusPartDiffers(kai, Base36Digit(row.RaceKey[4])) ||
          DayFocusPartDiffers(nichi, Base36Digit(row.RaceKey[5])) ||
          DayFocusPartDiffers(month, StrToIntZ(row.Month)) ||
          DayFocusPartDiffers(day, StrToIntZ(row.Day))) {
        continue;
      }
      // Writes twelve characters, the eight of the key and then month and day, so the date field
      // has to follow the key directly. The race number is the line's own, not the row's.
      DayFocusRewrite(line, fo_line::RaceKey,
                      StrFormat("%2.2d%2.2d%1s%1s%2.2d%2.2d%2.2d", place,
                                StrToIntZ(PartOf(row.RaceKey, race_key::Year2)),
                                PartText(row.RaceKey, race_key::Kaiji).c_str(),
                                PartText(row.RaceKey, race_key::Nichiji).c_str(), raceNo,
                                StrToIntZ(row.Month), StrToIntZ(row.Day)));
      // The first row of the meeting is enough, since only meeting parts are taken from it.
      // Whether the race itself exists is checked later, against the full key.
      break;
    }
  }
}

// Removes the lines that fit no race of the day and returns, for each line kept, the index of its
// race row. The result and the lines stay the same length and in the same order, which
// FocusBatchRequest depends on. Pair and trio numbers may also be reordered within the lines.
std::vector<int> TDden::ValidateFocusLines(std::vector<std::string>& lines) const {
  std::vector<int> races(lines.size(), -1);
  const int step = Vlm().BeginProgress(static_cast<int>(lines.size()));
  // Runs from the last line to the first, so that erasing one does not shift those still to be
  // checked.
  for (size_t i = lines.size(); i-- > 0;) {
    Vlm().SetProgressPosition(static_cast<int>(lines.size() - i) / step);
    std::string& line = lines[i];
    // A view into the line itself. It must not be used after DayFocusTicketValid, which may
    // rewrite the line.
    const std::string_view key = DayFocusField(line, fo_line::RaceKey);
    const auto row =
        std::find_if(Day.RaceRows.begin(), Day.RaceRows.end(),
                     [key](const RaceTable& r) { return key.size() == 8 && r.RaceKey == key; });
    if (row != Day.RaceRows.end() && DayFocusTicketValid(line, row->EntryCount)) {
      races[i] = static_cast<int>(row - Day.RaceRows.begin());
      continue;
    }
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    races.erase(races.begin() + static_cast<std::ptrdiff_t>(i));
  }
  Vlm().EndProgress();
  return races;
}

// Changes the caller's lines: afterwards they hold only the completed and accepted tickets.
void TDden::ShowFocusBatch(std::vector<std::string>& lines, int mode) {
  ShowFoRead(FocusBatchRequest(lines, mode));
}

FoReadRequest TDden::FocusBatchRequest(std::vector<std::string>& lines, int mode) const {
  // Completion has to come first, because the check compares the full eight-character key and
  // would drop partly filled ones.
  NormalizeFocusRaces(lines);
  const std::vector<int> races = ValidateFocusLines(lines);
  FoReadRequest request;
  request.mode = mode;
  request.raceDate = Day.DayDate;
  request.lines = lines;
  // One race entry per ticket line, at the same index; a race with three tickets appears three
  // times.
  for (const int index : races) {
    const RaceTable& row = Day.RaceRows[static_cast<size_t>(index)];
    FoReadRace race;
    race.RaceKey = row.RaceKey;
    race.Month = row.Month;
    race.Day = row.Day;
    race.RunnerCount = row.EntryCount;
    race.Grade = row.GradeCode;
    race.RaceCond = static_cast<uint8_t>(row.ClassCode);
    race.AgeLimit = row.RaceKind;
    race.PostTime = row.PostTime;
    request.races.push_back(race);
  }
  return request;
}

// Turns source lines into ticket lines. False means that nothing usable was found and the user has
// been told so, and the lines are then empty.
bool TDden::ImportFocusSource(int format, const std::vector<std::string>& source,
                              std::string_view mmdd, std::vector<std::string>* lines) const {
  lines->clear();
  std::vector<std::string> refused;
  if (!source.empty()) DayFocusImport(format, mmdd, lines, source, &refused);
  // Tickets that cannot be taken are named before anything else is said.
  if (!refused.empty()) Vlm().messenger().Show(ImportRefusalText(refused), MessageKind::kWarning);
  // Block markers name no race; the check removes them with the other strays.
  if (std::all_of(lines->begin(), lines->end(), [](const std::string& l) {
        // For an empty list all_of is true, so an empty source and a source that yields only block
        // markers both end in the same message.
        return l == kImportBlankBlock || l == kImportIdBlock;
      })) {
    lines->clear();
    Vlm().messenger().Show(SJ(u8"有効な買い目データが見つかりませんでした"));
    return false;
  }
  return true;
}

void TDden::ImportFocusFile(int format, std::string_view title, bool ignoreDate) {
  const std::string name = SelectFile(0, title, false);
  // An empty name means no file was chosen, and the import ends without a message.
  if (name.empty()) return;
  std::string text;
  if (!LoadTextFile(name, &text)) {
    Vlm().messenger().Show(SJ(u8"指定されたファイル\r\n\n") + name + "\r\n\n" +
                           SJ(u8"が見つかりません."));
    return;
  }
  std::vector<std::string> lines;
  // Month and day are cut from the loaded date: "20230603" gives "0603". An empty text is handed
  // on when the date is to be ignored.
  const std::string mmdd = ignoreDate ? std::string() : Day.DayDate.substr(4, 4);
  // A file saved as UTF-8 is read as such; a byte order mark is no line's.
  if (ImportFocusSource(format, SplitTextLines(InputTextToSjis(text)), mmdd, &lines))
    ShowFocusBatch(lines, 0);
}

void TDden::ImportFocusClipboard(int format) {
  // An empty clipboard has no tickets either, and says so.
  std::vector<std::string> source;
  PasteClipboardLines(source, true, false);
  std::vector<std::string> lines;
  if (ImportFocusSource(format, source, Day.DayDate.substr(4, 4), &lines)) ShowFocusBatch(lines, 0);
}

void TDden::mmReadFocusClick(int tag) {
  // Tag 1 is the menu item that ignores the date.
  ImportFocusFile(kFocusBetText, SJ(u8"買い目ファイルの選択"), tag == 1);
}
void TDden::mmReadClipFocusClick() { ImportFocusClipboard(kFocusBetText); }
void TDden::mmReadFocusCSVClick(int tag) {
  ImportFocusFile(kFocusBetCsv, SJ(u8"買い目CSV形式ファイルの選択"), tag == 1);
}
void TDden::mmReadFocusWarsClick() {
  ImportFocusFile(kFocusWarsLog, SJ(u8"買い目WARS形式ファイルの選択"), false);
}
void TDden::mmReadClipWarsClick() { ImportFocusClipboard(kFocusWarsLog); }
void TDden::mmReadFocusARSClick() {
  ImportFocusFile(kFocusPhoneVote, SJ(u8"電話投票形式買い目ファイルの選択"), false);
}

void TDden::pmDelPmemDataClick() {
  const RaceTable* row = Row(CurrentRaceIndex());
  if (row == nullptr) return;
  if (Vlm().messenger().Ask(SJ(u8"データを削除してもよろしいですか？")) != Answer::kYes) return;
  DeleteRacePmem(row->RaceId());
}

void TDden::mmDelPmemDataClick() {
  // Races with tickets are chosen beforehand; the others cannot be chosen.
  InitRaceSelection(Selection);
  Selection.Title = SJ(u8"買い目を削除するレースの選択");
  Selection.Note = SJ(u8"選択したレースの買い目データを一括して削除します");
  Selection.ShowOrderChoice = false;
  bool any = false;
  for (int i = 0; i < Day.RaceCount; ++i) {
    const bool bets = Day.RaceRows[static_cast<size_t>(i)].BetState > 0;
    // Only races with tickets can be picked, and they are chosen from the start. The flag gathered
    // alongside avoids opening a selection in which nothing could be chosen.
    Selection.State[static_cast<size_t>(i)] = bets ? kRaceChosen : kRaceNotChoosable;
    any = any || bets;
  }
  if (!any) {
    Vlm().messenger().Show(SJ(u8"買い目データのあるレースがありません"));
    return;
  }
  if (SelectRaces(Selection, 2501)) DeleteRaceBets(ChosenRaces(Selection, Day.RaceCount));
}

// Asks once for all the chosen races and returns how many were really deleted, which can be fewer
// than the question named when a deletion fails.
int TDden::DeleteRaceBets(const std::vector<int>& races) {
  int count = 0;
  // Counts only races that have tickets, so the question names the true number; with none there is
  // no question at all.
  for (const int index : races) count += Row(index) != nullptr && Row(index)->BetState > 0 ? 1 : 0;
  if (count == 0) return 0;
  if (Vlm().messenger().Ask(SJ(u8"選択した ") + std::to_string(count) +
                            SJ(u8" のレースの買い目データを削除しますか？")) != Answer::kYes) {
    return 0;
  }
  const int step = Vlm().BeginProgress(Day.RaceCount);
  // Each deletion sends the bet-change notice; the grids are repainted once, at the end.
  BulkDeleting = true;
  int deleted = 0;
  for (const int index : races) {
    // The position follows the race's index in the day, not the number of races handled, because
    // the range was set to RaceCount. Choosing only index 8 moves it to 9 / step.
    Vlm().SetProgressPosition((index + 1) / step);
    // The row is looked up and tested again for each race, so an index without a row or a race
    // without tickets is passed over.
    const RaceTable* row = Row(index);
    if (row != nullptr && row->BetState > 0 && DeleteRacePmem(row->RaceId())) ++deleted;
  }
  BulkDeleting = false;
  view_.DayLoaded();
  Vlm().EndProgress();
  return deleted;
}

void TDden::mmDelWin5PmemDataClick() {
  if (Vlm().messenger().Ask(SJ(u8"この日のWIN5の買い目データを削除しますか？")) != Answer::kYes)
    return;
  if (!DeletePwCsvLine(Day.DayDate)) {
    Vlm().messenger().Show(Date8ToJpText(Day.DayDate) +
                           SJ(u8"のWIN5の買い目データを削除できませんでした."));
  }
  // Runs after a failed deletion too, so the button shows what is really stored.
  UpdateWin5Button();
}

bool TDden::HasWin5Bets() const {
  return Day.DayDate.size() == 8 && ReadPwCsvValue(Day.DayDate) > 0;
}

// Builds import lines from the stored tickets, in the same fixed columns the importers produce, so
// that voting can use the same completion and check. A race whose stored line is empty or cannot
// be parsed is left out.
std::vector<std::string> TDden::VoteFocusLines(const std::vector<int>& races) const {
  std::vector<std::string> lines;
  for (const int index : races) {
    const RaceTable* row = Row(index);
    if (row == nullptr) continue;
    const std::string pd = ReadPdCsvLine(row->RaceId());
    TPmemData memo;
    TFoList list;
    if (pd.empty() || ParsePmemCsv(pd, memo, list) != kPmemParsed) continue;
    for (const auto& ticket : list) {
      const TFoData& fo = *ticket;
      // Tickets without a first number, without an amount or struck out are not voted.
      if (fo.Horse1 == 0 || fo.Amount <= 0 || IsStruckOut(fo)) continue;
      std::string mark = fo.Mark.substr(0, 2);
      // The mark is cut or padded to exactly two characters; any other length would shift the
      // columns behind it.
      mark.resize(2, ' ');
      // The type column has one digit, so types above 8 are written as 9 there, and the real type
      // follows in two digits after the seven blanks. Amounts are kept in hundreds: an amount of 5
      // is written as "0000000500".
      lines.push_back(row->RaceKey + row->Month + row->Day + AreaLetter(fo.Area) +
                      StrFormat("%1d%2.2d%2.2d%2.2d%10.10lld", fo.BetType > 8 ? 9 : fo.BetType,
                                fo.Horse1, fo.Horse2, fo.Horse3,
                                static_cast<long long>(fo.Amount) * 100) +
                      mark + StrFormat("       %2.2d%4.4d", fo.BetType, fo.Points) + fo.MultiSpec);
    }
  }
  return lines;
}

void TDden::mmSomeIpatBetClick() {
  if (!IpatLinkEnabled()) return;
  InitRaceSelection(Selection);
  Selection.Title = SJ(u8"IPAT一括投票レースの選択");
  Selection.Note = SJ(u8"買い目データが無いレースは出力されません");
  Selection.ShowOrderChoice = false;
  bool any = false;
  for (int i = 0; i < Day.RaceCount; ++i) {
    const RaceTable& r = Day.RaceRows[static_cast<size_t>(i)];
    // Unlike the deletion, a cancelled race cannot be chosen here even if it has tickets.
    const bool votable = r.BetState > 0 && !IsCancelledKind(r.DataKind);
    Selection.State[static_cast<size_t>(i)] = votable ? kRaceChosen : kRaceNotChoosable;
    any = any || votable;
  }
  if (!any) {
    Vlm().messenger().Show(SJ(u8"買い目データのあるレースがありません"));
    return;
  }
  if (!SelectRaces(Selection, 2502)) return;
  // Needs a variable of its own, because ShowFocusBatch takes the lines by reference and changes
  // them.
  std::vector<std::string> lines = VoteFocusLines(ChosenRaces(Selection, Day.RaceCount));
  // Mode 1 marks the batch as a vote; the imports pass 0.
  ShowFocusBatch(lines, 1);
}

}  // namespace zelq
