/*
 * Turns outside text into memo tickets by two paths. On the direct path ImportBetLines has the
 * text converted to import lines, fits their heads to the memo's race and lets AppendImportLines
 * write the tickets. On the other, ImportWarsText, ImportWarsLines or ImportOddsMarks fills
 * ImportList, the choice's commands change it, ImportChoiceCellAt draws it and TakeImportList
 * writes the tickets. The fillers empty the list first, so a failed read leaves no old candidates
 * behind. Both paths check horses against the same runner count, place rows by the same rule and
 * finish with RefreshTickets.
 */
#include "screens/betmemo/bet_memo_import.h"

#include <algorithm>
#include <cctype>

#include "app/tvlm.h"
#include "bets/bet_imports.h"
#include "bets/bet_texts.h"
#include "bets/fo_data.h"
#include "bets/multi_tickets.h"
#include "bets/odds_vote_import.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/input_text.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_reader.h"
#include "foundation/vga_colors.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_odds.h"

namespace zelq {
namespace {

// The positions of an import line (0-based).
constexpr size_t kImpArea = 12, kImpType = 13, kImpHorse1 = 14, kImpHorse2 = 16, kImpHorse3 = 18;
// The fields from the amount on adjoin without gaps: amount 20-29, mark 30-31, odds 32-38, multi
// type 39-40, points 41-44, then the multi text. Widening one shifts all behind it.
constexpr size_t kImpAmount = 20, kImpMark = 30, kImpOdds = 32, kImpMultiType = 39, kImpPoints = 41;
constexpr size_t kImpMultiSpec = 45, kImpMultiSpecSize = 60;
constexpr int kWarsMaxGroups = 100;

// substr throws when it starts behind the end, so a line too short for a field yields an empty
// part; a field cut off by the line's end yields what is there.
std::string_view ImpPart(std::string_view line, size_t at, size_t size) {
  return at < line.size() ? line.substr(at, size) : std::string_view();
}
int ImpNumber(std::string_view line, size_t at, size_t size) {
  return StrToIntZ(TrimBlanks(ImpPart(line, at, size)));
}

// The runner count of the memo's own data wins; only when it is 0 does the count of the opened
// race serve.
int ImportRunners(const BetMemo& memo) {
  return memo.Memo.RunnerCount != 0 ? memo.Memo.RunnerCount : memo.OpenRunners;
}

// How many numbers a single bet type names.
int ImportHorseCount(int type) {
  // Relies on the order of the bet type constants: single-horse types up to kFoPlace, pairs up to
  // kFoExacta, threes behind. A new type has to be placed accordingly.
  if (type <= kFoPlace) return 1;
  if (type <= kFoExacta) return 2;
  return 3;
}

// Every number the bet type names lies in the field (brackets in 1-8).
bool ImportHorsesInField(int type, int runners, int h1, int h2, int h3) {
  // Brackets run to 8 whatever the number of runners. Numbers beyond those the type uses are not
  // looked at, so callers may pass 0 for them.
  const int top = type == kFoBracket ? 8 : runners;
  const int hs[3] = {h1, h2, h3};
  for (int i = 0; i < ImportHorseCount(type); ++i) {
    if (hs[i] < 1 || hs[i] > top) return false;
  }
  return true;
}

// Only the first 42 characters count; a longer line may end in anything.
bool IsHyphenLine(std::string_view line) {
  return line.size() >= 42 &&
         std::all_of(line.begin(), line.begin() + 42, [](char c) { return c == '-'; });
}

// A WARS race line of race `race`: blanks, the race number, "R".
bool IsWarsRaceLine(std::string_view line, int race) {
  // The whole number is compared, so race 1 does not match " 11R". The cast to unsigned char is
  // needed because isdigit is undefined for negative values, which Shift-JIS bytes can be in a
  // plain char.
  size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  const size_t digits = at;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  if (at == digits || at >= line.size() || line[at] != 'R') return false;
  return StrToIntZ(line.substr(digits, at - digits)) == race;
}

}  // namespace

void PmemImport::NormalizeImportKeys(const BetMemo& memo, std::vector<std::string>& lines) {
  const std::string_view key = memo.OpenRaceKey;
  const auto keyNumber = [&](IdPart part) { return StrToIntZ(PartOf(key, part)); };
  const auto keyDigit = [&](IdPart part) {
    const std::string_view c = PartOf(key, part);
    return c.empty() ? 0 : Base36Digit(c[0]);
  };
  for (std::string& line : lines) {
    std::string head = line.substr(0, std::min<size_t>(line.size(), 12));
    // Padding to twelve characters lets the fixed positions below be read from a line of any
    // length.
    head.resize(12, ' ');
    const int place = StrToIntZ(TrimBlanks(head.substr(0, 2)));
    const int race = StrToIntZ(TrimBlanks(head.substr(6, 2)));
    // Place and race number must be given and must match; 0 stands for any only in the year,
    // meeting, day and date parts.
    if (race < 1 || race > 12 || place < 1 || place > 10) continue;
    if (place != keyNumber(race_key::Place) || race != keyNumber(race_key::RaceNum)) continue;
    const int year = StrToIntZ(TrimBlanks(head.substr(2, 2)));
    const int kaiji = Base36Digit(head[4]), nichiji = Base36Digit(head[5]);
    const int month = StrToIntZ(TrimBlanks(head.substr(8, 2))),
              day = StrToIntZ(TrimBlanks(head.substr(10, 2)));
    // For a memo of place 5, race 11, the head "050000110000" passes: year, meeting, day, month
    // and date are all 0 and so fit any value.
    const auto anyOr = [](int value, int own) { return value == 0 || value == own; };
    if (!anyOr(year, keyNumber(race_key::Year2)) || !anyOr(kaiji, keyDigit(race_key::Kaiji)) ||
        !anyOr(nichiji, keyDigit(race_key::Nichiji)) || !anyOr(month, StrToIntZ(memo.OpenMonth)) ||
        !anyOr(day, StrToIntZ(memo.OpenDay)))
      continue;
    // The full key makes the line pass the exact comparison in AppendImportLines. The text from
    // position 12 on is kept, so the ticket fields stay where they are read.
    line = memo.OpenRaceKey + memo.OpenMonth + memo.OpenDay +
           (line.size() > 12 ? line.substr(12) : std::string());
  }
}

int PmemImport::ImportBetLines(BetMemo& memo, int kind, const std::vector<std::string>& source,
                               int index) {
  std::vector<std::string> lines;
  const std::string mmdd = memo.OpenMonth + memo.OpenDay;
  const int runners = ImportRunners(memo);
  bool found = false;
  std::vector<std::string> refused;
  // An empty source skips the converters and ends in the message that nothing was found.
  if (!source.empty()) {
    if (kind == kBetCsv)
      found = ImportFoCsv(memo.OpenRaceKey, mmdd, runners, &lines, source, &refused);
    else if (kind == kPhoneVotes)
      found = ImportPhoneVoteText(memo.OpenRaceKey, mmdd, runners, &lines, source, &refused);
    else
      found = ImportFocusText(memo.OpenRaceKey, mmdd, runners, &lines, source, &refused);
  }
  // The lines of the race that name a ticket no memo can hold, named once.
  if (!refused.empty()) Vlm().messenger().Show(ImportRefusalText(refused));
  int taken = 0;
  if (found && !lines.empty()) {
    // The heads must be completed before appending, since AppendImportLines skips every line that
    // does not begin with the memo's race key.
    NormalizeImportKeys(memo, lines);
    taken = AppendImportLines(memo, index, lines);
  }
  // This also covers lines that were converted but all skipped while appending, so it can follow
  // the refusal message above.
  if (taken == 0) Vlm().messenger().Show(SJ(u8"有効な買い目データが見つかりませんでした"));
  return taken;
}

bool PmemImport::LoadImportFile(const std::string& name, std::vector<std::string>* lines) {
  std::string text;
  // On failure the caller's lines are left untouched.
  if (!LoadTextFile(name, &text)) {
    Vlm().messenger().Show(SJ(u8"指定されたファイル\r\n\n") + name + SJ(u8"\r\n\n") +
                           SJ(u8"が見つかりません."));
    return false;
  }
  *lines = SplitTextLines(InputTextToSjis(text));
  return true;
}

int PmemImport::AppendImportLines(BetMemo& memo, int index, const std::vector<std::string>& lines) {
  const int runners = ImportRunners(memo);
  int taken = 0;
  for (const std::string& line : lines) {
    // More than 15 characters after trimming also guarantees that the bet type at position 13
    // exists, which is read below without a check.
    if (line.size() < 8 || line.compare(0, 8, memo.OpenRaceKey) != 0 ||
        TrimBlanks(line).size() <= 15)
      continue;
    const char digit = line[kImpType];
    // Digits 0-7 are single bet types; 9 marks a multi ticket, whose real bet type stands further
    // back in the line. An 8 is skipped.
    if (digit < '0' || (digit > '7' && digit != '9')) continue;
    const int type = digit - '0';
    int h[3] = {ImpNumber(line, kImpHorse1, 2), ImpNumber(line, kImpHorse2, 2),
                ImpNumber(line, kImpHorse3, 2)};
    // A multi ticket has only its first number checked against the field here.
    if (type == 9 ? (h[0] < 1 || h[0] > runners)
                  : !ImportHorsesInField(type, runners, h[0], h[1], h[2]))
      continue;
    // More than a ticket holds is no ticket.
    const int64_t units = StrToInt64Z(ImpPart(line, kImpAmount, 10)) / 100;
    if (units < 0 || units > kFoMaxAmount) continue;
    // The index is replaced by the one InsertTicket returns, and the reference to the ticket is
    // taken only afterwards, so it belongs to the row actually filled.
    if (!memo.IsTicketIndex(index) || memo.Tickets[static_cast<size_t>(index)]->Horse1 != 0)
      index = memo.InsertTicket(index);
    TFoData& fo = *memo.Tickets[static_cast<size_t>(index)];
    // Types without a finishing order are stored ascending: 7-3 becomes 3-7. The other types keep
    // the order of the line, where it is part of the bet.
    if (type == kFoBracket || type == kFoQuinella || type == kFoWide) {
      if (h[0] > h[1]) std::swap(h[0], h[1]);
    } else if (type == kFoTrio) {
      std::sort(h, h + 3);
    }
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h[0]);
    fo.Horse2 = static_cast<uint8_t>(h[1]);
    fo.Horse3 = static_cast<uint8_t>(h[2]);
    fo.Amount = static_cast<int32_t>(units);
    fo.Odds10 = ImpNumber(line, kImpOdds, 7);
    fo.Mark = std::string(ImpPart(line, kImpMark, 2));
    const char area = line.size() > kImpArea ? line[kImpArea] : ' ';
    if (area >= 'A' && area < 'A' + kFoAreas) fo.Area = static_cast<uint8_t>(area - 'A');
    // This must come after the general assignments, because it replaces the 9 stored as the bet
    // type with the real one.
    if (type == 9) {
      fo.BetType = static_cast<uint8_t>(ImpNumber(line, kImpMultiType, 2));
      fo.Points = ImpNumber(line, kImpPoints, 4);
      fo.MultiSpec = std::string(TrimBlanks(ImpPart(line, kImpMultiSpec, kImpMultiSpecSize)));
    }
    // Moving on after each ticket keeps the tickets in the order of the lines.
    ++index;
    ++taken;
  }
  memo.RefreshTickets();
  return taken;
}

// The first line with the race's number decides, even if parsing it fails. With `headings` set, a
// hyphen line ends the search as the end of the block.
bool PmemImport::FindWarsRaceLine(BetMemo& memo, const std::vector<std::string>& lines, size_t from,
                                  size_t to, bool headings) {
  const int race = StrToIntZ(PartOf(memo.OpenRaceKey, race_key::RaceNum));
  for (size_t i = from; i < to && i < lines.size(); ++i) {
    if (headings && IsHyphenLine(lines[i])) return false;
    if (IsWarsRaceLine(lines[i], race)) return ParseWarsRaceLine(memo, lines[i]);
  }
  return false;
}

bool PmemImport::ImportWarsText(BetMemo& memo, const std::vector<std::string>& lines) {
  ClearImportList();
  if (lines.empty()) return false;
  const int race = StrToIntZ(PartOf(memo.OpenRaceKey, race_key::RaceNum));
  size_t i = 0;
  // The walk stops before the last three lines: a block needs its heading,
  // its closing hyphens and a race line.
  while (i + 3 < lines.size()) {
    // A block is a hyphen line, the heading, a second hyphen line and then race lines up to the
    // next hyphens or the end of the text.
    if (!IsHyphenLine(lines[i])) {
      ++i;
      continue;
    }
    std::string heading = lines[i + 1];
    if (!MatchKaisaiHeaderLine(heading, memo.OpenRaceKey, memo.OpenMonth, memo.OpenDay)) {
      // Skipping two lines lands on the line behind the heading, so a hyphen line that closes one
      // heading is still tried as the start of the next block.
      i += 2;
      continue;
    }
    if (!IsHyphenLine(lines[i + 2])) {
      i += 2;
      continue;
    }
    for (size_t r = i + 3; r < lines.size() && !IsHyphenLine(lines[r]); ++r) {
      if (IsWarsRaceLine(lines[r], race)) return ParseWarsRaceLine(memo, lines[r]);
    }
    // The meeting matched but this block lacks the race, so the walk goes on behind its closing
    // hyphens and may find a later block.
    i += 3;
  }
  return false;
}

bool PmemImport::ImportWarsLines(BetMemo& memo, const std::vector<std::string>& lines) {
  ClearImportList();
  size_t end = 0;
  while (end < lines.size() && end < 12 && !lines[end].empty()) ++end;
  return FindWarsRaceLine(memo, lines, 0, end, false);
}

bool PmemImport::ParseWarsRaceLine(BetMemo& memo, std::string_view line) {
  ClearImportList();
  const size_t r = line.find('R');
  if (r == std::string_view::npos) return false;
  // The odds are read again before any candidate is built, because the win and pair odds below
  // come from the memo.
  ReloadPmemOdds(memo);
  // The text of interest starts three characters from the "R": first two for the win horse, then
  // one passed over, then the groups.
  std::string_view rest = r + 3 < line.size() ? line.substr(r + 3) : std::string_view();
  if (rest.size() < 2) return false;
  const int runners = ImportRunners(memo);
  const int win = StrToIntZ(TrimBlanks(rest.substr(0, 2)));
  // The number indexes the odds array, so it must also stay within kFoMaxHorse. A number out of
  // range costs only the win candidate; the groups are still read.
  if (win > 0 && win <= runners && win <= kFoMaxHorse) {
    ImportCandidate c;
    c.Taken = 1;
    c.BetType = kFoWin;
    c.Horse1 = static_cast<uint8_t>(win);
    c.Odds10 = memo.Memo.Odds10[static_cast<size_t>(win - 1)];
    ImportList.push_back(c);
  }
  rest = rest.size() > 3 ? rest.substr(3) : std::string_view();
  // Groups lie six characters apart, but five are enough, so the last one may lack its separator.
  // " 3- 7" is quinella 3-7, and "   37" is bracket quinella 3-7.
  for (size_t at = 0, groups = 0; at + 5 <= rest.size() && groups < kWarsMaxGroups;
       at += 6, ++groups) {
    const std::string_view g = rest.substr(at, std::min<size_t>(6, rest.size() - at));
    ImportCandidate c;
    c.Taken = 1;
    int a = 0, b = 0;
    if (g[2] == '-') {
      c.BetType = kFoQuinella;
      a = StrToIntZ(TrimBlanks(g.substr(0, 2)));
      b = StrToIntZ(TrimBlanks(g.substr(3, 2)));
    } else if (g.substr(0, 3) == "   ") {
      c.BetType = kFoBracket;
      a = StrToIntZ(g.substr(3, 1));
      b = StrToIntZ(g.substr(4, 1));
    } else {
      break;
    }
    // A zero ends the list, while a number outside the field only skips its group.
    if (a == 0 || b == 0) break;
    if (!ImportHorsesInField(c.BetType, runners, a, b, 0)) continue;
    c.Horse1 = static_cast<uint8_t>(std::min(a, b));
    c.Horse2 = static_cast<uint8_t>(std::max(a, b));
    c.Odds10 = SingleTicketOdds(memo.Odds(), c.BetType, c.Horse1, c.Horse2, 0);
    ImportList.push_back(c);
  }
  // The win candidate is left out of the composite odds, which here cover the two pair types
  // alone.
  SumCompositeOdds(true);
  return true;
}

bool PmemImport::ImportOddsMarks(const BetMemo& memo, const std::vector<std::string>& lines) {
  ClearImportList();
  std::vector<TFoData> tickets;
  if (lines.size() < 2 || !ParseOddsVotes(memo.OpenRaceKey, lines, tickets, nullptr)) return false;
  const int runners = ImportRunners(memo);
  for (const TFoData& fo : tickets) {
    if (!ImportHorsesInField(fo.BetType, runners, fo.Horse1, fo.Horse2, fo.Horse3)) continue;
    ImportCandidate c;
    c.Taken = 1;
    c.BetType = fo.BetType;
    c.Horse1 = fo.Horse1;
    c.Horse2 = fo.Horse2;
    c.Horse3 = fo.Horse3;
    c.Odds10 = fo.Odds10;
    ImportList.push_back(c);
  }
  SumCompositeOdds(false);
  return true;
}

void PmemImport::SumCompositeOdds(bool pairsOnly) {
  double sum = 0;
  for (const ImportCandidate& c : ImportList) {
    if (c.Horse1 == 0 || c.Odds10 <= 0) continue;
    if (pairsOnly && c.BetType != kFoBracket && c.BetType != kFoQuinella) continue;
    // Odds10 holds tenths, so 10 / Odds10 is 1 / odds. Odds of 4.0 and 6.0 add 0.25 and 0.1667,
    // and 100 / 0.4167 gives 240, that is 2.4 times 100. Candidates without odds were skipped
    // above, which also keeps the divisor from being 0.
    sum += 10.0 / c.Odds10;
  }
  ImportCompositeOdds = sum > 0 ? 100.0 / sum : 0;
}

int PmemImport::TakeImportList(BetMemo& memo, int index) const {
  const int runners = ImportRunners(memo);
  int taken = 0;
  for (const ImportCandidate& c : ImportList) {
    // The horses are checked again because the runner count is read from the memo at the time of
    // taking.
    if (c.Taken != 1 || c.Horse1 == 0 ||
        !ImportHorsesInField(c.BetType, runners, c.Horse1, c.Horse2, c.Horse3))
      continue;
    if (!memo.IsTicketIndex(index) || memo.Tickets[static_cast<size_t>(index)]->Horse1 != 0)
      index = memo.InsertTicket(index);
    TFoData& fo = *memo.Tickets[static_cast<size_t>(index)];
    fo.BetType = c.BetType;
    fo.Horse1 = c.Horse1;
    fo.Horse2 = c.Horse2;
    fo.Horse3 = c.Horse3;
    // The candidate's area is always written, even 0, whereas an import line without an area
    // letter leaves the row's own.
    fo.Area = c.Area;
    ++index;
    ++taken;
  }
  memo.RefreshTickets();
  return taken;
}

void PmemImport::ToggleCandidate(int number) {
  // The number equals the grid row, as row 0 holds the titles; a click on the titles or below the
  // list changes nothing.
  if (number < 1 || number > static_cast<int>(ImportList.size())) return;
  ImportCandidate& c = ImportList[static_cast<size_t>(number - 1)];
  c.Taken = c.Taken == 0 && c.Horse1 != 0 ? 1 : 0;
}

void PmemImport::QuinellaToWide() {
  for (ImportCandidate& c : ImportList) {
    if (c.BetType != kFoQuinella) continue;
    c.BetType = kFoWide;
    // The odds belonged to the quinella and do not hold for the wide bet, so the grid shows none
    // for it.
    c.Odds10 = 0;
  }
}

void PmemImport::SetArea(int area, int areaCount) {
  // With three areas, 2 is kept and 3 falls back to 0. Candidates not taken get the area as well.
  const uint8_t value = area >= 0 && area < areaCount ? static_cast<uint8_t>(area) : 0;
  for (ImportCandidate& c : ImportList) c.Area = value;
}

ImportChoiceCell ImportChoiceCellAt(const PmemImport& import, int col, int row) {
  ImportChoiceCell cell;
  if (row == 0) {
    static const char8_t* const kTitles[] = {u8" No", u8"買い目", u8" オッズ"};
    cell.background = vga::kBlue;
    cell.font = vga::kWhite;
    if (col >= 0 && col < 3) cell.text = detail::SjisFromU8(kTitles[col]);
    return cell;
  }
  // Rows below the last candidate keep the default colours and no text.
  if (row > static_cast<int>(import.ImportList.size())) return cell;
  const ImportCandidate& c = import.ImportList[static_cast<size_t>(row - 1)];
  const bool taken = c.Taken == 1;
  cell.background = taken ? vga::kWhite : vga::kSilver;
  cell.font = vga::kBlack;
  if (col == 0) {
    cell.text = StrFormat("%3d", row);
    cell.background = taken ? vga::kAqua : vga::kSilver;
    if (!taken) cell.font = vga::kWhite;
  } else if (col == 1) {
    if (c.Horse1 != 0) cell.text = ShortTicketText(c.BetType, c.Horse1, c.Horse2, c.Horse3);
  } else if (col == 2 && c.Odds10 > 0) {
    cell.text = StrFormat("%9.1f", c.Odds10 / 10.0);
    // Red is tested first because such odds also pass the blue limit: 1000 is 100.0 and red, 500
    // is 50.0 and blue, 499 stays black.
    if (c.Odds10 > 999)
      cell.font = vga::kRed;
    else if (c.Odds10 > 499)
      cell.font = vga::kBlue;
  }
  return cell;
}

}  // namespace zelq
