#include "foundation/race_keys.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/date_checks.h"
#include "foundation/digit_text.h"
#include "foundation/digit_words.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool AllAlnum(std::string_view s) {
  for (char c : s) {
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c)) return false;
  }
  return true;
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A two-digit part of a race id: "00", or a number from 1 to `high`.
bool IdPartInRange(std::string_view part, int high) {
  if (part == "00") return true;
  const int v = StrToIntZ(part);
  return v >= 1 && v <= high;
}

}  // namespace

bool IsRaceKey(std::string_view k) {
  if ((k.size() != 6 && k.size() != 8 && k.size() != 10) || !AllAlnum(k)) return false;
  if (IsAsciiLetter(k[0]) || k.size() == 6) return true;
  const int race = StrToIntZ(PartOf(k, race_key::RaceNum));
  if (race < 1 || race > 32) return false;
  if (k.size() == 8) return true;
  const int horse = StrToIntZ(PartOf(k, race_key::Umaban));
  return horse >= 1 && horse <= 64;
}

bool IsRaceKeyMsg(std::string_view text) {
  if (IsRaceKey(text)) return true;
  std::string message = SJ(u8"不正な開催IDです[");
  message.append(text).append("]");
  Shared().messenger().Show(message);
  return false;
}

namespace {

// A race id of plain digits but for the course's first byte: true with
// *valid set as the grammar below would find. Every race, runner and payout
// record of a registration asks for its id twice or more, and two digits of
// the meeting and day numbers are always in range.
// REQUIRES: id.size() >= 14.
bool PlainRaceId(std::string_view id, bool* valid) {
  const uint64_t date = EightBytes(id.data());
  if (!EightDigits(date)) return false;
  for (size_t i = 9; i < id.size(); ++i) {
    if (!IsAsciiDigit(id[i])) return false;
  }
  const auto two = [id](size_t at) { return (id[at] - '0') * 10 + (id[at + 1] - '0'); };
  const uint64_t ymd = EightDigitsValue(date);
  const uint64_t year = ymd / 10000, month = ymd / 100 % 100, day = ymd % 100;
  const bool overseas = IsAsciiLetter(id[8]);
  *valid = (overseas || IsAsciiDigit(id[8])) && year >= 1800 && year <= 3000 && month >= 1 &&
           month <= 12 && day >= 1 && day <= 31 && (id.size() == 14 || overseas || two(14) <= 16) &&
           (id.size() != 18 || two(16) <= 64);
  return true;
}

}  // namespace

bool IsRaceId(std::string_view id) {
  if (id.size() != 14 && id.size() != 16 && id.size() != 18) return false;
  if (bool valid = false; PlainRaceId(id, &valid)) return valid;
  if (!AllAlnum(id)) return false;
  if (!IsDate8(PartOf(id, race_id::Date)) || !IsAsciiDigit(id[9])) return false;
  if (!IdPartInRange(PartOf(id, race_id::Kaiji), 99) ||
      !IdPartInRange(PartOf(id, race_id::Nichiji), 99))
    return false;
  if (id.size() == 14) return true;
  if (!IsAsciiLetter(id[8]) && !IdPartInRange(PartOf(id, race_id::RaceNum), 16)) return false;
  if (id.size() == 16) return true;
  return IdPartInRange(PartOf(id, race_id::Umaban), 64);
}

std::string RaceIdToRaceKey(std::string_view id) {
  if (id.size() < 14) return {};
  // Put together in place and made a string once: every race, payout and
  // runner record of a registration asks for its key.
  char key[10] = {id[8],
                  id[9],
                  id[2],
                  id[3],
                  NumStrToCodeChar(PartOf(id, race_id::Kaiji)),
                  NumStrToCodeChar(PartOf(id, race_id::Nichiji))};
  const std::string_view tail = id.substr(14, 4);
  tail.copy(key + 6, tail.size());
  return std::string(key, 6 + tail.size());
}

std::string RaceKeyToRaceId(std::string_view key, std::string_view mmdd) {
  if (key.size() <= 5) return {};
  if (!(key[0] >= 'A' && key[0] <= 'Z') && !IsRaceKey(key)) return {};
  const std::string_view tail = key.substr(6, 4);
  std::string id(4 + mmdd.size() + 6 + tail.size(), '\0');
  char* p = id.data();
  const int year = FullYear(PartOf(key, race_key::Year2));  // 1891 to 2099: always four digits
  p = PutDigits(p, static_cast<unsigned>(year), 4);
  p = std::copy(mmdd.begin(), mmdd.end(), p);
  *p++ = key[0];
  *p++ = key[1];
  p = PutDigits(p, static_cast<unsigned>(CodeCharToInt(AsciiUpper(key[4]))), 2);
  p = PutDigits(p, static_cast<unsigned>(CodeCharToInt(AsciiUpper(key[5]))), 2);
  std::copy(tail.begin(), tail.end(), p);
  return id;
}

std::string PlaceDigitToCode(std::string_view text) {
  static constexpr const char* kCodes[] = {"08", "09", "07", "10", "05",
                                           "06", "03", "04", "01", "02"};
  const int n = StrToIntZ(text);
  return n >= 0 && n <= 9 ? kCodes[n] : "  ";
}

}  // namespace zelq
