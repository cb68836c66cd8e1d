// Reading a WIN5 formation out of free text. The text is code page 932, so
// every search walks it character by character: a byte search could match
// the trail byte of one character and the lead byte of the next.
#include "bets/w5_formation_text.h"

#include <array>
#include <cctype>

#include "foundation/cp932.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {
namespace {

constexpr int kFoLegs = 5;
constexpr int kFoHorses = 18;

// A lead byte at the very end of the text counts as one byte, so a walk with this step never
// passes the end, even in a truncated string.
size_t CharLength(std::string_view s, size_t at) {
  if (at + 1 < s.size() && IsSjisLead(static_cast<unsigned char>(s[at]))) return 2;
  return 1;
}

// The byte position of `sought` starting on a character boundary, or npos.
size_t FindAligned(std::string_view text, std::string_view sought, size_t from = 0) {
  // An empty word would match at once at any position, so it counts as not found. `from` must
  // itself lie on a character boundary, or the walk reads trail bytes as characters.
  if (sought.empty()) return std::string_view::npos;
  for (size_t at = from; at + sought.size() <= text.size(); at += CharLength(text, at)) {
    if (text.compare(at, sought.size(), sought) == 0) return at;
  }
  return std::string_view::npos;
}

// The replacement of one character of a line, or empty to keep it.
std::string FoCharReplacement(std::string_view ch) {
  static const std::array<std::pair<const char8_t*, const char*>, 17> kWordsU8 = {{
      {u8"壱", "1"},
      {u8"一", "1"},
      {u8"弐", "2"},
      {u8"二", "2"},
      {u8"参", "3"},
      {u8"三", "3"},
      {u8"四", "4"},
      {u8"五", "5"},
      {u8"六", "6"},
      {u8"七", "7"},
      {u8"八", "8"},
      {u8"九", "9"},
      {u8"〇", "0"},
      {u8"・", ","},
      {u8"　", " "},
      {u8"Ｒ", "R"},
      {u8"ｒ", "R"},
  }};
  // The table is converted to code page 932 once, on the first call, so that the comparisons below
  // work directly on the bytes of the text.
  static const std::vector<std::pair<std::string, std::string>> kWords = [] {
    std::vector<std::pair<std::string, std::string>> words;
    for (const auto& [from, to] : kWordsU8)
      words.emplace_back(Utf8ToSjis(reinterpret_cast<const char*>(from)), to);
    return words;
  }();
  for (const auto& [from, to] : kWords) {
    if (ch == from) return to;
  }
  // The blanks around a circled number keep neighbours apart: ① followed by ② becomes " 1  2 ",
  // not 12. Other digits get no blanks, so 一 followed by 二 does read as 12.
  if (ch.size() == 2) {
    const auto first = static_cast<unsigned char>(ch[0]);
    const auto second = static_cast<unsigned char>(ch[1]);
    // The circled numbers 1 to 20 of the code page's row 13.
    if (first == 0x87 && second >= 0x40 && second <= 0x53)
      return StrFormat(" %d ", second - 0x40 + 1);
    if (const char c = ZenkakuCharToAscii(first, second); c != 0) return std::string(1, c);
  }
  if (ch == "\t") return " ";
  if (ch == "r") return "R";
  return {};
}

// One line made plain; empty when the line is left out.
std::string NormaliseFoLine(std::string_view raw) {
  // Tabs and wide blanks become plain blanks before the trim, so that the test for a leading ";"
  // sees the first real character.
  std::string line;
  for (size_t at = 0; at < raw.size();) {
    const size_t n = CharLength(raw, at);
    const std::string_view ch = raw.substr(at, n);
    if (ch == "\t" || ch == SJ(u8"　")) {
      line += ' ';
    } else {
      line += ch;
    }
    at += n;
  }
  std::string_view text = TrimView(line);
  if (text.empty() || text.front() == ';') return {};
  // A ";" further on starts a remark, which is cut off before its digits could be taken for
  // horses.
  if (const size_t semi = FindAligned(text, ";"); semi != std::string_view::npos)
    text = TrimView(text.substr(0, semi));
  std::string plain;
  for (size_t at = 0; at < text.size();) {
    const size_t n = CharLength(text, at);
    const std::string_view ch = text.substr(at, n);
    std::string to = FoCharReplacement(ch);
    plain += to.empty() ? std::string(ch) : to;
    at += n;
  }
  for (const std::string& word : {SJ(u8"レース"), SJ(u8"ﾚｰｽ")}) {
    // The replacement "R" is one byte long, so at + 1 is again a character boundary and the search
    // can go on from there.
    for (size_t at = FindAligned(plain, word); at != std::string::npos;
         at = FindAligned(plain, word, at + 1))
      plain.replace(at, word.size(), "R");
  }
  return plain;
}

// Racecourse and race number of one leg, taken from the first two and last two characters of its
// race key; 0 where these are not digits.
struct FoLeg {
  int place = 0;
  int race = 0;
};

// The numbers 1..18 and the words with "全" or "ALL" of the rest of a line.
bool ScanFoHorses(std::string_view rest, std::string& result, int leg) {
  // Adds to the picks already in `result` and never clears any, so several lines can build up one
  // leg. The answer is true when this line chose at least one horse, which is what lets the caller
  // count the leg as filled.
  bool chose = false;
  const auto choose = [&](int horse) {
    result[static_cast<size_t>(leg * kFoHorses + horse - 1)] = '1';
    chose = true;
  };
  for (size_t at = 0; at < rest.size();) {
    const auto c = static_cast<unsigned char>(rest[at]);
    if (std::isdigit(c) != 0) {
      size_t end = at;
      while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])) != 0) ++end;
      const std::string_view digits = rest.substr(at, end - at);
      // A run of three or more digits is dropped whole, so "123" gives neither 12 nor 3.
      if (digits.size() <= 2) {
        const int n = std::stoi(std::string(digits));
        if (n >= 1 && n <= kFoHorses) choose(n);
      }
      at = end;
      continue;
    }
    if (c == ' ' || c == ',') {
      ++at;
      continue;
    }
    // A word: everything up to the next blank, comma or digit.
    size_t end = at;
    // The first character is no blank, comma or digit, so the word is at least one character long
    // and the outer loop moves on.
    while (end < rest.size()) {
      const auto e = static_cast<unsigned char>(rest[end]);
      if (e == ' ' || e == ',' || std::isdigit(e) != 0) break;
      end += CharLength(rest, end);
    }
    // Upper-cased character by character: a trail byte stays as it is.
    std::string word(rest.substr(at, end - at));
    for (size_t w = 0; w < word.size(); w += CharLength(word, w)) {
      if (CharLength(word, w) == 1)
        word[w] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[w])));
    }
    if (FindAligned(word, SJ(u8"全")) != std::string::npos ||
        FindAligned(word, "ALL") != std::string::npos) {
      // Marks the full 18 horses, however many start in the race.
      for (int h = 1; h <= kFoHorses; ++h) choose(h);
    }
    at = end;
  }
  return chose;
}

}  // namespace

// Works in three steps: the lines are made plain, the race keys decide whether lines are assigned
// by racecourse or in order, and each line then marks horses in one leg until the five are filled.
bool ParseW5FormationText(std::string_view raceKeys, const std::vector<std::string>& lines,
                          std::string& result) {
  result.assign(kFoLegs * kFoHorses, '0');
  if (lines.size() <= 3 || raceKeys.size() < 8 * kFoLegs) return false;
  std::vector<std::string> plain;
  for (const std::string& raw : lines) {
    std::string line = NormaliseFoLine(raw);
    if (!line.empty()) plain.push_back(std::move(line));
  }
  // Counted again because remarks and blank lines have dropped out. This only rejects short texts
  // early: a line fills at most one leg, so success takes five lines that name horses.
  if (plain.size() <= 3) return false;

  std::array<FoLeg, kFoLegs> legs{};
  int lettersFound = 0;
  for (int leg = 0; leg < kFoLegs; ++leg) {
    const std::string_view key = raceKeys.substr(static_cast<size_t>(8 * leg), 8);
    FoLeg& l = legs[static_cast<size_t>(leg)];
    if (std::isdigit(static_cast<unsigned char>(key[0])) != 0 &&
        std::isdigit(static_cast<unsigned char>(key[1])) != 0)
      l.place = (key[0] - '0') * 10 + (key[1] - '0');
    if (std::isdigit(static_cast<unsigned char>(key[6])) != 0 &&
        std::isdigit(static_cast<unsigned char>(key[7])) != 0)
      l.race = (key[6] - '0') * 10 + (key[7] - '0');
    const bool known = l.place >= 1 && l.place <= 10;
    bool found = false;
    for (size_t i = 0; known && !found && i < plain.size(); ++i)
      found = FindAligned(plain[i], PlaceLetter(l.place)) != std::string::npos;
    if (found) ++lettersFound;
  }
  // Letters for some legs but not for others leave the assignment unclear, so neither reading is
  // tried. Legs at the same racecourse each count, as each looks for its letter itself.
  if (lettersFound != 0 && lettersFound != kFoLegs) return false;
  const bool byPlace = lettersFound == kFoLegs;

  std::array<bool, kFoLegs> filled{};
  int filledCount = 0;
  for (const std::string& line : plain) {
    if (filledCount == kFoLegs) break;
    // The first unfilled leg is the default; by racecourse it also serves when no race number
    // identifies the leg.
    int leg = 0;
    while (leg < kFoLegs && filled[static_cast<size_t>(leg)]) ++leg;
    std::string_view rest = line;
    if (byPlace) {
      int place = 0;
      size_t after = std::string_view::npos;
      // Full names are tried for every leg before the single letters, so that the rest of the line
      // starts behind the whole name where it is written out.
      for (const bool fullName : {true, false}) {
        for (const FoLeg& l : legs) {
          const std::string name = fullName ? PlaceName(l.place) : PlaceLetter(l.place);
          const size_t at = FindAligned(line, name);
          if (at == std::string::npos) continue;
          place = l.place;
          after = at + name.size();
          break;
        }
        if (place != 0) break;
      }
      if (place == 0) continue;
      // Text in front of the racecourse is not read for horses.
      rest = std::string_view(line).substr(after);
      for (int i = 0; i < kFoLegs; ++i) {
        const FoLeg& l = legs[static_cast<size_t>(i)];
        if (l.place != place) continue;
        bool cut = false;
        // Legs at one racecourse are told apart by the race number directly behind the name. For
        // race 11 at 東京, "東京11R 3,5" leaves "R 3,5"; the R is then passed over as a word, and 3
        // and 5 are chosen.
        for (const std::string& number : {StrFormat("%2.2d", l.race), StrFormat("%d", l.race)}) {
          if (!rest.starts_with(number)) continue;
          const std::string_view next = rest.substr(number.size());
          // Race 1 must not match the start of "11", so a further digit rejects the number.
          if (!next.empty() && std::isdigit(static_cast<unsigned char>(next[0])) != 0) continue;
          rest.remove_prefix(number.size());
          leg = i;
          cut = true;
          break;
        }
        if (cut) break;
      }
    }
    if (leg >= kFoLegs) continue;
    // The scan comes first in the condition because it must also run for a leg already filled: its
    // horses are added, but the leg is not counted twice.
    if (ScanFoHorses(rest, result, leg) && !filled[static_cast<size_t>(leg)]) {
      filled[static_cast<size_t>(leg)] = true;
      ++filledCount;
    }
  }
  if (filledCount == kFoLegs) return true;
  // Legs filled so far are wiped, so a caller never sees a partial formation.
  result.assign(kFoLegs * kFoHorses, '0');
  return false;
}

}  // namespace zelq
