/*
 * Converts four kinds of outside bet text into fixed-position import lines for one memo's race.
 * The free text, the WARS log and the telephone votes carry a race key from line to line, so the
 * order of the source lines matters there, while the CSV takes the race from each line's own id.
 * Where refusals are noted, the race has been checked first, so they concern the wanted race
 * alone. Outside the free text, numbers go through ImportNumber, whose -1 lies outside the
 * accepted ranges, so a malformed field needs no check of its own.
 */
#include "bets/bet_imports.h"

#include <cmath>

#include "app/tvlm.h"
#include "bets/bet_words.h"
#include "bets/fo_data.h"
#include "bets/multi_tickets.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

const std::string kNoRaceKey = "00000000";
const std::string kNoMmdd = "0000";

// The month-day of an import line where its source names none: the memo's,
// or zeros when the caller ignores the date, so that the line keeps its
// positions and the race-day menu completes it.
std::string ImportLineMmdd(std::string_view mmdd) { return mmdd.empty() ? kNoMmdd : std::string(mmdd); }

bool ImportDigit(char c) { return c >= '0' && c <= '9'; }

// " ID:" with a digit before it and a visible character after it that is
// not the line's last.
bool ImportIdLine(std::string_view line) {
  // "5 ID:ab" qualifies; "5 ID:a" does not, because its one character is also the last. The search
  // goes on after a failed place, as a later " ID:" may still fit.
  for (size_t at = line.find(" ID:"); at != std::string_view::npos; at = line.find(" ID:", at + 1)) {
    const size_t next = at + 4;
    if (at > 0 && ImportDigit(line[at - 1]) && next + 1 < line.size() &&
        static_cast<unsigned char>(line[next]) > 0x20) {
      return true;
    }
  }
  return false;
}

// A whole number of the text, or -1 when it is not one.
int64_t ImportNumber(std::string_view text) {
  const std::string_view t = TrimView(text);
  // Twelve digits stay far inside 64 bits. Signs and decimal points are not digits, so "-5" and
  // "1.5" also give -1.
  if (t.empty() || t.size() > 12) return -1;
  for (char c : t) {
    if (!ImportDigit(c)) return -1;
  }
  return StrToInt64Z(t);
}

// "<n>行目: <line>" of a refused source line (n counted from 1).
void NoteRefusedImportLine(std::vector<std::string>* refused, size_t index, std::string_view line) {
  // Callers that want no report pass nullptr.
  if (refused != nullptr) refused->push_back(ImportRefusedLine(index + 1, line));
}

// Ends the progress display on every way out of a converter, early returns and exceptions
// included.
class ProgressScope {
 public:
  explicit ProgressScope(size_t steps) { Vlm().BeginProgress(static_cast<int>(steps)); }
  ~ProgressScope() { Vlm().EndProgress(); }
};

}  // namespace

// The race, the date and the bet type last named stay in force for the following lines, so a
// header or a type word may stand on a line of its own. The result is true once any line with text
// was read, even if no ticket came of it.
bool ImportFocusText(std::string_view raceKey, std::string_view mmdd, int /*runners*/,
                     std::vector<std::string>* out, const std::vector<std::string>& source,
                     std::vector<std::string>* refused) {
  ProgressScope progress(source.size());
  std::string lineKey = kNoRaceKey, lineMmdd = kNoMmdd;
  int betType = -1, blanks = 0;
  bool met = false, justMarked = false;
  for (size_t n = 0; n < source.size(); ++n) {
    Vlm().SetProgressPosition(static_cast<int>(n + 1));
    const std::string_view line = TrimView(source[n]);
    if (line.empty() || line[0] == ';') {
      ++blanks;
      continue;
    }
    justMarked = false;
    // Comment lines count as blank here. After five or more in a row the earlier race no longer
    // applies and a new block begins.
    if (blanks >= 5) {
      out->emplace_back(kImportBlankBlock);
      lineKey = kNoRaceKey;
      lineMmdd = kNoMmdd;
      justMarked = true;
    }
    blanks = 0;
    const bool idLine = ImportIdLine(line);
    if (idLine) {
      // An identification line right after such a gap gets the blank-block mark only, not two
      // marks.
      if (!justMarked) out->emplace_back(kImportIdBlock);
      justMarked = true;
      lineKey = kNoRaceKey;
      lineMmdd = kNoMmdd;
    }
    const std::string text = NormalizeBetText(line);
    if (text.empty()) continue;
    met = true;
    // Taken after the resets above, so the first place named in a new block counts as a change and
    // drops the old bet type. Without a new place the type carries over.
    const std::string placeBefore = PartText(lineKey, race_key::Place);
    std::string rest;
    ParseRaceHeader(raceKey, mmdd, &lineKey, &rest, text, &lineMmdd);
    // An empty mmdd means that dates are ignored, so one found in the text must not reach the
    // comparison or the output.
    if (mmdd.empty()) lineMmdd = kNoMmdd;
    if (PartText(lineKey, race_key::Place) != placeBefore) betType = -1;
    std::string ticket;
    bool refusedTicket = false;
    ParseBetWords(&betType, &ticket, rest, &refusedTicket);
    // Lines of another race, or before any bet type is known, are left out without a refusal; this
    // has to precede the refusal check.
    if (betType < 0 || !RaceKeysMatch(raceKey, lineKey, mmdd, lineMmdd)) continue;
    // An identification line is no ticket: its text goes on unusable, as before.
    if (refusedTicket && !idLine) {
      NoteRefusedImportLine(refused, n, source[n]);
      continue;
    }
    // Text that has named no race is taken to be about the memo's own race, and likewise for the
    // day.
    const std::string key = lineKey == kNoRaceKey ? std::string(raceKey) : lineKey;
    const std::string day = lineMmdd == kNoMmdd ? ImportLineMmdd(mmdd) : lineMmdd;
    out->push_back(key + day + " " + std::to_string(betType) + ticket);
  }
  return met;
}

// Fields used: 0 race id, 2 type, 3 to 5 horses, 6 amount, 7 odds, 9 area, 10 mark. For multi
// tickets, fields 3 to 5 hold counts or axis horses instead, and the horses follow from field 11.
bool ImportFoCsv(std::string_view raceKey, std::string_view mmdd, int /*runners*/, std::vector<std::string>* out,
                 const std::vector<std::string>& source, std::vector<std::string>* refused) {
  ProgressScope progress(source.size());
  bool produced = false;
  std::vector<std::string> f;
  for (size_t n = 0; n < source.size(); ++n) {
    Vlm().SetProgressPosition(static_cast<int>(n + 1));
    // The extra commas guarantee fields 0 to 9 for a line that has only seven of its own, so the
    // reads below stay in range.
    const int count = SplitCsvLine(source[n] + ",,,", f);
    if (count <= 9) continue;
    const std::string id(StripIdPrefix(f[0]));
    if (!IsRaceId(id) || id.size() < 16) continue;
    const std::string key = RaceIdToRaceKey(PartText(id, race_id::Race));
    const std::string day = PartText(id, race_id::MonthDay);
    if (!RaceKeysMatch(raceKey, key, mmdd, day)) continue;
    // A ticket of the race that cannot be taken is named, never dropped unsaid.
    auto refuse = [&] { NoteRefusedImportLine(refused, n, source[n]); };
    // For a multi ticket this is the number of horses in the first column, which has the same
    // limits as a horse number, so one check serves both.
    const int64_t h1 = ImportNumber(f[3]);
    const int64_t type = ImportNumber(f[2]), amount = ImportNumber(f[6]);
    // A negative amount would widen the amount's ten digits; more than a
    // ticket holds is no ticket.
    if (h1 < 1 || h1 > kFoMaxHorse || type < 0 || amount < 0 ||
        amount > int64_t{kFoMaxAmount} * 100) {
      refuse();
      continue;
    }
    // A line of seven fields has ten with the appended commas: no mark.
    std::string mark = count > 10 ? f[10].substr(0, 2) : std::string();
    // Padded to two bytes because the odds after it have a fixed position.
    mark.resize(2, ' ');
    const double odds = StrToFloatZ(f[7]);
    // Odds "12.3" become 123 and are written "0000123". Rounding is used since 12.3 has no exact
    // binary form and truncation could lose one; the upper bound keeps the number within seven
    // digits.
    const long long odds10 = std::min(9'999'999LL, std::max(0LL, std::llround(odds * 10)));
    const std::string area(1, f[9].empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(f[9][0]))));
    std::string line = key + day + area;
    if (type <= 8) {
      // Unused horses must be written as 0 in the CSV; an empty field gives -1 and the ticket is
      // refused.
      const int64_t h2 = ImportNumber(f[4]), h3 = ImportNumber(f[5]);
      if (h2 < 0 || h2 > kFoMaxHorse || h3 < 0 || h3 > kFoMaxHorse ||
          (type <= 7 && !ImportTicketHorsesAllowed(static_cast<int>(type), h1, h2, h3))) {
        refuse();
        continue;
      }
      // Type 3, horses 4 and 11, amount 500 and odds 12.3 without a mark give "3041100",
      // "0000000500", two blanks and "0000123", which end at position 39.
      line += StrFormat("%1d%2.2d%2.2d%2.2d%10.10lld", static_cast<int>(type), static_cast<int>(h1),
                        static_cast<int>(h2), static_cast<int>(h3), static_cast<long long>(amount)) +
              mark + StrFormat("%7.7lld", odds10);
      out->push_back(line);
      produced = true;
      continue;
    }
    int code = static_cast<int>(type);
    int flag = 0;
    // The CSV has separate codes for these two multi forms; the import line uses the plain axis
    // code with the flag set to 1.
    if (code == kFoCsvTrifectaAxis1Multi || code == kFoCsvTrifectaAxis12Multi) {
      code = code == kFoCsvTrifectaAxis1Multi ? kFoTrifectaAxis1 : kFoTrifectaAxis12;
      flag = 1;
    }
    if (!IsKnownMultiBetType(code)) {
      refuse();
      continue;
    }
    const bool formation = code == kFoTrioFormation || code == kFoTrifectaFormation;
    const int64_t n1 = ImportNumber(f[3]), n2 = ImportNumber(f[4]), n3 = ImportNumber(f[5]);
    int axis1 = 0, axis2 = 0;
    if (!formation) {
      // Without a formation these fields name axis horses; 0 stands for no axis, also when the
      // field is empty or out of range.
      axis1 = n2 >= 1 && n2 <= kFoMaxHorse ? static_cast<int>(n2) : 0;
      axis2 = n3 >= 1 && n3 <= kFoMaxHorse ? static_cast<int>(n3) : 0;
    }
    // The columns' horses follow field 10, only as far as the line goes.
    std::string columns;
    size_t at = 11;
    // In a formation all three fields are column sizes; otherwise only the first is. A size of -1
    // makes the loop below take nothing.
    const int64_t sizes[3] = {n1, formation ? n2 : 0, formation ? n3 : 0};
    // Each column becomes 18 marks, one per horse: 3 and 7 give "001000100000000000". `at` runs on
    // across the columns, so sizes 1, 2 and 3 take fields 11, 12 to 13 and 14 to 16. A repeated
    // horse sets the same mark again.
    for (int c = 0; c < (formation ? 3 : 1); ++c) {
      std::string marks(18, '0');
      for (int64_t k = 0; k < sizes[c] && at < static_cast<size_t>(count); ++k, ++at) {
        const int64_t h = ImportNumber(f[at]);
        if (h >= 1 && h <= kFoMaxHorse) marks[static_cast<size_t>(h - 1)] = '1';
      }
      columns += marks;
    }
    const std::string spec = StrFormat("%2.2d%2.2d%2.2d", axis1, axis2, flag) + columns;
    // The count is made from the same code and marks that go into the line, not taken from the
    // CSV.
    const int points = CountMultiCombinations(StrFormat("%2.2d", code) + spec);
    // The fixed "9010000" fills the type and horse positions, so amount, mark and odds stand where
    // a single ticket has them. The combinations are capped at 9999 because a fifth digit would
    // shift the spec.
    line += StrFormat("9010000%10.10lld", static_cast<long long>(amount)) + mark + StrFormat("%7.7lld", odds10) +
            StrFormat("%2.2d%4.4d", code, std::min(points, 9999)) + spec;
    out->push_back(line);
    produced = true;
  }
  return produced;
}

// Lines that do not start with a race number are read as headers and supply the meeting for the
// race lines below them. Groups that do not fit are skipped without a report, and amounts are
// written as zeros.
bool ImportWarsText(std::string_view raceKey, std::string_view mmdd, int /*runners*/,
                    std::vector<std::string>* out, const std::vector<std::string>& source) {
  std::string lineKey = kNoRaceKey, lineMmdd = kNoMmdd;
  int blanks = 0;
  bool produced = false;
  for (const std::string& src : source) {
    // Lines shorter than two bytes and comments count as blank; three in a row are enough for a
    // new block, and the meeting must then be named again.
    if (src.size() < 2 || src[0] == ';') {
      ++blanks;
      continue;
    }
    if (blanks >= 3) {
      out->emplace_back(kImportBlankBlock);
      lineKey = kNoRaceKey;
      lineMmdd = kNoMmdd;
    }
    blanks = 0;
    // A race line: the race number 1-12 followed by "R" within the first four characters.
    const size_t r = src.find('R');
    size_t digitsStart = 0;
    while (digitsStart < src.size() && src[digitsStart] == ' ') ++digitsStart;
    // In " 1R" the digits start at 1 and the R is at 2, which gives race 1. Requiring the R after
    // digitsStart rules out a line without a number in front of it.
    const bool raceLine = r != std::string::npos && r < 4 && r > digitsStart &&
                          ImportNumber(std::string_view(src).substr(digitsStart, r - digitsStart)) >= 1 &&
                          ImportNumber(std::string_view(src).substr(digitsStart, r - digitsStart)) <= 12;
    if (!raceLine) {
      std::string rest;
      ParseRaceHeader(raceKey, mmdd, &lineKey, &rest, NormalizeBetText(src), &lineMmdd);
      continue;
    }
    const int race = static_cast<int>(ImportNumber(std::string_view(src).substr(digitsStart, r - digitsStart)));
    // Only the race number is replaced; the meeting stays from the last header.
    lineKey = PartText(lineKey, race_key::Meeting) + StrFormat("%2.2d", race);
    if (!RaceKeysMatch(raceKey, lineKey, mmdd, lineMmdd)) continue;
    const std::string head = lineKey + (lineMmdd == kNoMmdd ? ImportLineMmdd(mmdd) : lineMmdd);
    const std::string text = src.substr(r + 1);
    // The win horse is in the third and fourth bytes after the R. A bad number drops only this
    // ticket, and the pairs are still read.
    const int64_t win = text.size() >= 4 ? ImportNumber(std::string_view(text).substr(2, 2)) : -1;
    if (win >= 1 && win <= kFoMaxHorse) {
      out->push_back(head + StrFormat(" 0%2.2d00000000000000", static_cast<int>(win)));
      produced = true;
    }
    if (text.size() <= 8) continue;
    // The first group's separator decides for the whole line whether pairs are horses or brackets.
    const bool quinella = text[7] == '-';
    for (size_t g = 0; g < 30; ++g) {
      const size_t at = 4 + 6 * g;
      // A group cut off by the end of the line is not read.
      if (at + 6 > text.size()) break;
      const std::string_view group = std::string_view(text).substr(at, 6);
      int a = 0, b = 0;
      if (quinella) {
        // " 05-11" gives horses 5 and 11.
        a = static_cast<int>(ImportNumber(group.substr(1, 2)));
        b = static_cast<int>(ImportNumber(group.substr(4, 2)));
        // A pair must be in ascending order, which also rejects an unreadable second horse, as -1
        // is below any first one. An empty group is skipped and later ones still count.
        if (a < 1 || b > kFoMaxHorse || a >= b) continue;
        out->push_back(head + StrFormat(" 3%2.2d%2.2d000000000000", a, b));
      } else {
        // Brackets are single digits at the end of the group: "    35" gives 3 and 5.
        a = static_cast<int>(ImportNumber(group.substr(4, 1)));
        b = static_cast<int>(ImportNumber(group.substr(5, 1)));
        // Unlike horses, equal brackets pass, since two runners can share one.
        if (a < 1 || b > 8 || a > b) continue;
        out->push_back(head + StrFormat(" 2%2.2d%2.2d000000000000", a, b));
      }
      produced = true;
    }
  }
  return produced;
}

// A short line sets the place and stays in force; a longer one is a ticket: two digits race, one
// digit bet type, the horses, then three digits of amount in hundreds. "0140511010" is race 1,
// type 3, horses 5 and 11, 1000 yen.
bool ImportPhoneVoteText(std::string_view raceKey, std::string_view mmdd, int /*runners*/,
                         std::vector<std::string>* out, const std::vector<std::string>& source,
                         std::vector<std::string>* refused) {
  std::string lineKey = kNoRaceKey;
  bool produced = false;
  for (size_t n = 0; n < source.size(); ++n) {
    const std::string& raw = source[n];
    const std::string_view line = TrimView(raw);
    if (line.empty() || line[0] == ';') continue;
    // What follows the first two bytes decides: nothing or a comment makes this a place line, as
    // in "05" or "05 ;note".
    const std::string_view after = line.size() > 2 ? TrimView(line.substr(2)) : std::string_view();
    if (line.size() == 2 || after.empty() || after[0] == ';') {
      const int64_t place = ImportNumber(line.substr(0, 2));
      // A number outside 1 to 10 leaves the earlier place in force.
      if (place >= 1 && place <= 10) lineKey.replace(0, 2, StrFormat("%2.2d", static_cast<int>(place)));
      continue;
    }
    if (line.size() < 5) continue;
    const int64_t race = ImportNumber(line.substr(0, 2));
    if (race < 1 || race > 12) continue;
    // Only the place and race digits of this key are filled in; its other digits remain zeros in
    // the output as well.
    lineKey.replace(6, 2, StrFormat("%2.2d", static_cast<int>(race)));
    if (!RaceKeysMatch(raceKey, lineKey, mmdd, kNoMmdd)) continue;
    auto field = [&](size_t at, size_t n) {
      // A line that ends too early gives -1, so a missing amount is refused below, not read past
      // the end.
      return line.size() >= at + n ? ImportNumber(line.substr(at, n)) : -1;
    };
    // The keyed digits 1 to 8 stand for types 0 to 7; anything else falls through to the refusal.
    const int64_t type = field(2, 1) - 1;
    int64_t h1 = field(3, 2), h2 = 0, h3 = 0, amount = -1;
    if (type == 0 || type == 1) {
      amount = field(5, 3);
    } else if (type == 2) {
      // Both brackets share one two-digit field, so 35 splits into 3 and 5; h2 must be taken
      // before h1 is overwritten.
      h2 = h1 % 10;
      h1 = h1 / 10;
      amount = field(5, 3);
    } else if (type >= 3 && type <= 5) {
      h2 = field(5, 2);
      amount = field(7, 3);
    } else if (type == 6 || type == 7) {
      h2 = field(5, 2);
      h3 = field(7, 2);
      amount = field(9, 3);
    } else {
      NoteRefusedImportLine(refused, n, raw);
      continue;
    }
    // Brackets outside 1-8, horses outside 1-18 or named twice: named, not
    // dropped later without a word.
    if (amount < 0 || !ImportTicketHorsesAllowed(static_cast<int>(type), h1, h2, h3)) {
      NoteRefusedImportLine(refused, n, raw);
      continue;
    }
    // The keyed amount of at most 999 becomes 99900 yen, well within the ten digits.
    out->push_back(lineKey + ImportLineMmdd(mmdd) + " " + std::to_string(type) +
                   StrFormat("%2.2d%2.2d%2.2d%10.10lld", static_cast<int>(h1), static_cast<int>(h2),
                             static_cast<int>(h3), static_cast<long long>(amount * 100)));
    produced = true;
  }
  return produced;
}

std::string ImportRefusedLine(size_t lineNo, std::string_view line) {
  // Trimmed before the cut so that leading blanks do not use up the 80 bytes.
  return std::to_string(lineNo) + SJ(u8"行目: ") + std::string(SjisCut(TrimView(line), 80));
}

// With 13 refused lines, ten are listed and the last line counts the other 3. An empty list still
// gives the heading sentence, so callers should ask for the text only when something was refused.
std::string ImportRefusalText(const std::vector<std::string>& refused) {
  constexpr size_t kNamed = 10;
  std::string text = SJ(u8"次の行の買い目は金額または馬番・枠番が正しくないため読み込みませんでした");
  for (size_t i = 0; i < refused.size() && i < kNamed; ++i) text += "\r\n" + refused[i];
  if (refused.size() > kNamed) {
    text += "\r\n" + SJ(u8"ほか ") + std::to_string(refused.size() - kNamed) + SJ(u8" 行");
  }
  return text;
}

}  // namespace zelq
