/*
 * Reads the programs' picks for one race out of a WARS bet log, and writes a program back as a
 * race line. ReadZosaLog walks the blocks, matches each heading to the meeting day, finds the race
 * line beneath it and hands both to ParseZosaSoft, which cuts them at fixed byte columns. Numbers
 * out of range become 0, which the rest of the code treats as an empty pick.
 */
#include "screens/consensus/zosa_log.h"

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_reader.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"

namespace zelq {

namespace {

const std::string kZosaSeparator(42, '-');

// Positions are 1-based like the format's columns. A start past the end gives an empty view, where
// substr alone would throw.
std::string_view Chars(std::string_view s, size_t from1, size_t count) {
  return from1 - 1 < s.size() ? s.substr(from1 - 1, count) : std::string_view();
}

uint8_t NumberIn(std::string_view digits, int high) {
  const int n = StrToIntZ(TrimView(digits));
  return n >= 1 && n <= high ? static_cast<uint8_t>(n) : 0;
}

// A half-filled pair becomes empty. The same number twice is dropped for a quinella but kept for
// brackets, since one bracket can hold both horses.
ZosaPick PairOf(uint8_t a, uint8_t b, bool quinella) {
  if (a == 0 || b == 0 || (quinella && a == b)) return {};
  return {a, b};
}

bool IsSeparator(std::string_view line) { return line.starts_with(kZosaSeparator); }

// The race line of race `race`: blanks, its number, then "R".
bool IsRaceLine(std::string_view line, int race) {
  // The whole run of digits is compared, so race 1 does not match "11R".
  size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  size_t end = at;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  return end > at && end < line.size() && line[end] == 'R' &&
         StrToIntZ(line.substr(at, end - at)) == race;
}

}  // namespace

ZosaSoft ParseZosaSoft(std::string_view h, std::string_view s) {
  ZosaSoft soft;
  if (s.size() <= 6) return soft;
  size_t pos = 1;  // 1-based: after the code, its separator
  soft.SoftCode = ScanInt(h, pos);
  soft.SoftName = std::string(TrimView(ExpandZenkakuSpaces(SjisCut(Chars(h, pos + 1, 36), 36))));
  soft.WinPick = NumberIn(Chars(s, 6, 2), 18);
  if (s.size() > 46) soft.SoftComment = SjisCut(Chars(s, 45, 34), 34);
  // Must come before the test of s[10], which needs at least 11 bytes.
  if (s.size() <= 10) {
    soft.PickKind = kZosaNoPairs;
    return soft;
  }
  // Starts at character 9, past the first cell's leading blank. In "11R   5 03-07 01-02" this
  // gives "03-07 01-02": cell 1 has its numbers at 7 and 10 and its dash at 9.
  const std::string_view t = Chars(s, 9, 35);
  const auto at = [&](size_t from1, size_t n) { return Chars(t, from1, n); };
  // The first cell's dash decides the kind for the whole line.
  if (s[10] == '-') {
    soft.PickKind = kZosaQuinella;
    for (size_t i = 0; i < kZosaPicks; ++i) {
      if (t.size() < 6 * i + 5 || at(6 * i + 3, 1) != "-") break;
      soft.Picks[i] = PairOf(NumberIn(at(6 * i + 1, 2), 18), NumberIn(at(6 * i + 4, 2), 18), true);
    }
  } else {
    soft.PickKind = kZosaBrackets;
    for (size_t i = 0; i < kZosaPicks; ++i) {
      if (t.size() < 6 * i + 5) break;
      // A bracket cell is four blanks and two digits, hence offsets 4 and 5.
      soft.Picks[i] = PairOf(NumberIn(at(6 * i + 4, 1), 8), NumberIn(at(6 * i + 5, 1), 8), false);
    }
  }
  return soft;
}

ZosaLog ReadZosaLog(std::string_view fileName, std::string_view raceKey, std::string_view mm,
                    std::string_view dd) {
  ZosaLog log;
  InputTextFile file;
  if (!file.Open(fileName)) return log;
  log.opened = true;
  // Characters 7-8 of the key are the race number.
  const int race = raceKey.size() >= 8 ? StrToIntZ(raceKey.substr(6, 2)) : 0;
  if (SkipToLineStartingWith(kZosaSeparator, file).empty()) return log;
  std::string line;
  while (ReadTextLine(file, &line)) {
    if (!MatchKaisaiHeaderLine(line, raceKey, mm, dd, HeadingYear::FourOrTwoDigits)) continue;
    std::string last;
    if (!ReadTextLine(file, &last)) break;
    if (IsSeparator(last)) {
      // Race lines go into `last` so that `line` still holds the heading for ParseZosaSoft. The
      // search ends at a separator, a blank line or after 12 lines.
      for (int n = 0; n < 12 && ReadTextLine(file, &last); ++n) {
        if (IsSeparator(last) || TrimView(last).empty()) break;
        if (IsRaceLine(last, race)) {
          log.softs.push_back(ParseZosaSoft(line, last));
          break;
        }
      }
    }
    // Moves on to the block's closing separator, unless `last` already is one; skipping again
    // would lose the next block.
    if (!IsSeparator(last) && SkipToLineStartingWith(kZosaSeparator, file).empty()) break;
  }
  CloseTextFile(file);
  return log;
}

// Empty cells are written as six blanks so later picks keep their columns. Race 11, win pick 5 and
// quinella 3-7 begin "11R   5  3- 7".
std::string ZosaSoftLineText(int raceNumber, const ZosaSoft& soft) {
  std::string t = StrFormat("%2dR  ", raceNumber);
  t += soft.WinPick != 0 ? StrFormat("%2d", soft.WinPick) : std::string("  ");
  for (const ZosaPick& p : soft.Picks) {
    if (!p.Set() || soft.PickKind == kZosaNoPairs) {
      t += "      ";
    } else if (soft.PickKind == kZosaBrackets) {
      t += StrFormat("    %1d%1d", p.a, p.b);
    } else {
      t += StrFormat(" %2d-%2d", p.a, p.b);
    }
  }
  return t + " | " + SjisCut(soft.SoftName, 30);
}

}  // namespace zelq
