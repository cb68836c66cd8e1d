/*
 * Turns race keys and meeting-day keys into the headings shown above races and meetings.
 * RaceKeyText splits the key once into KeyParts, and the style helpers only join those parts, the
 * longer styles building on the shorter ones. KaisaiText reads a meeting-day key directly, and
 * OrderDayMeetings only reorders keys without making a heading.
 */
#include "foundation/race_key_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "foundation/code_chars.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {


std::string Int(int n) { return std::to_string(n); }

std::string Format(const char* fmt, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, n);
  return buf;
}

// The parts of a race key that the styles combine.
struct KeyParts {
  // Zero makes RaceKeyText return an empty text, so the styles can count on a nonzero number.
  int place = 0;  // racecourse number kept to one byte
  std::string code;
  int kai = 0, nichi = 0, race = 0;
  char kaiChar = 0, nichiChar = 0;
  std::string year;  // "%4d年"
};

// REQUIRES: at least six characters, since key[4] and key[5] are read without a check; RaceKeyText
// tests this first.
KeyParts Split(std::string_view key) {
  KeyParts p;
  p.code = std::string(PartOf(key, race_key::Place));
  p.place = StrToIntZ(p.code) & 0xFF;
  p.kaiChar = key[4];
  p.nichiChar = key[5];
  p.kai = Base36Digit(p.kaiChar);
  p.nichi = Base36Digit(p.nichiChar);
  // A meeting-day key has no race number and gets 0, which styles 5, 12 and 15 show as blanks.
  p.race = key.size() > 6 ? StrToIntZ(PartOf(key, race_key::RaceNum)) : 0;
  p.year = Format("%4d", FullYear(PartOf(key, race_key::Year2))) + SJ(u8"年");
  return p;
}

std::string Style2(const KeyParts& p) {
  return Int(p.kai) + SJ(u8"回") + PlaceCodeName(p.code) + Int(p.nichi) + SJ(u8"日目");
}

std::string Style3(const KeyParts& p) {
  return ZenkakuNum2(p.kai) + SJ(u8"回") + PlaceCodeName(p.code) + ZenkakuNum2(p.nichi) +
         SJ(u8"日目");
}

std::string Style4(const KeyParts& p) { return Style3(p) + ZenkakuNum2(p.race) + SJ(u8"Ｒ"); }

// Styles 5 and 12: the day as a number or as the stored character.
std::string YearCourseRace(const KeyParts& p, bool dayChar) {
  std::string s = p.year;
  // Only courses 1 to 10 are written with meeting number, letter and day; any other course shows
  // its name alone, without meeting and day.
  if (p.place >= 1 && p.place <= 10) {
    s += Int(p.kai) + PlaceLetter(p.place) +
         (dayChar ? std::string(1, p.nichiChar) : Int(p.nichi));
  } else {
    s += PlaceCodeName(p.code);
  }
  // Four blanks are as wide as " 11R", so texts with and without a race number keep the same
  // length.
  s += p.race == 0 ? std::string("    ") : Format(" %2dR", p.race);
  return s;
}

}  // namespace

std::string RaceKeyText(std::string_view raceKey, uint8_t style) {
  if (raceKey.size() < 6) return {};
  const KeyParts p = Split(raceKey);
  if (p.place == 0) return {};
  switch (style) {
    case 1:
      // The day is put in as the stored character, so it stays one column wide; styles 10, 11 and
      // 14 write it as a number, which may take two.
      return Int(p.kai) + PlaceName(p.place) + p.nichiChar;
    case 2:
      return Style2(p);
    case 3:
      return Style3(p);
    case 4:
      return Style4(p);
    case 5:
      return YearCourseRace(p, false);
    case 6:
      return p.year + Style3(p);
    case 7:
      return p.year + Style4(p);
    case 8:
      return p.year + Style2(p) + Format("%2dR", p.race);
    case 10:
      return Int(p.kai) + PlaceLetter(p.place) + Int(p.nichi);
    case 11:
      return Int(p.kai) + PlaceCodeName(p.code) + Int(p.nichi);
    case 12:
      return YearCourseRace(p, true);
    case 13:
      return p.kaiChar + SJ(u8"回") + PlaceCodeName(p.code) + p.nichiChar + SJ(u8"日目");
    case 14:
      return Int(p.kai) + PlaceLetter(p.place) + Int(p.nichi) + Format(" %2dR", p.race);
    case 15:
      return PlaceName(p.place) + (p.race == 0 ? std::string("   ") : Format("%2dR", p.race));
    default:  // 0, 9 and 16 and above
      return Int(p.kai) + PlaceLetter(p.place) + p.nichiChar;
  }
}

std::string KaisaiText(std::string_view meetingKey) {
  // A key of nothing but blanks counts as empty, so an unused calendar entry gives no heading.
  if (meetingKey.size() < 6 || meetingKey.find_first_not_of(' ') == std::string_view::npos) {
    return {};
  }
  const std::string name = PlaceName(StrToIntZ(PartOf(meetingKey, race_key::Place)));
  char buf[64];
  // The width in %4s counts bytes, so a name of two double-byte characters already fills it and
  // gets no padding.
  std::snprintf(buf, sizeof buf, "%4d%s%1d%s%4s%1d%s",
                FullYear(PartOf(meetingKey, race_key::Year2)), SJ(u8"年").c_str(),
                Base36Digit(meetingKey[4]), SJ(u8"回").c_str(), name.c_str(),
                Base36Digit(meetingKey[5]), SJ(u8"日目").c_str());
  return buf;
}

std::string OrderDayMeetings(std::string_view keys) {
  // Only 12 or 18 characters make two or three whole keys, which also keeps `n` within the three
  // entries of the array.
  if (keys.size() != 12 && keys.size() != 18) return std::string(keys);
  std::array<std::string_view, 3> entries;
  const size_t n = keys.size() / 6;
  for (size_t i = 0; i < n; ++i) entries[i] = keys.substr(i * 6, 6);
  std::stable_sort(entries.begin(), entries.begin() + n,
                   [](std::string_view a, std::string_view b) {
                     // Only the racecourse code is compared, and the stable sort keeps keys of the
                     // same course in their given order. For example "082311052321" becomes
                     // "052321082311".
                     return a.substr(0, 2) < b.substr(0, 2);
                   });
  std::string out;
  for (size_t i = 0; i < n; ++i) out += entries[i];
  return out;
}

}  // namespace zelq
