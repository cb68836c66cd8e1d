#include "foundation/packed_race_uma.h"

#include "foundation/digit_text.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {

constexpr int kModernFirstYear = 1972;
constexpr int kLastYear = 2099;
constexpr int kOldFirstYear = 1844;

}  // namespace

bool PackRaceUmaId(std::string_view id, std::span<uint8_t, 6> out) {
  if (!IsRaceId(id)) return false;
  const int year = StrToIntZ(PartOf(id, race_id::Year));
  const bool modern = year >= kModernFirstYear && year <= kLastYear;
  if (!modern && (year < kOldFirstYear || year >= kModernFirstYear)) return false;
  const int month = StrToIntZ(PartOf(id, race_id::Month));
  const int day = StrToIntZ(PartOf(id, race_id::Day));
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const int offset = modern ? year - kModernFirstYear : kModernFirstYear - 1 - year;
  out[0] = static_cast<uint8_t>(((month & 7) << 5) | day);
  out[1] = static_cast<uint8_t>((offset << 1) | (month >> 3));

  const unsigned char first = static_cast<unsigned char>(id[8]);
  int digit = 0;
  if (modern) {
    out[2] = first;
    digit = StrToIntZ(id.substr(9, 1));
  } else if (IsAsciiLetter(first)) {
    out[2] = static_cast<uint8_t>((first & ~0x20) - 'A' + 2);
    digit = StrToIntZ(id.substr(9, 1));
  } else {
    out[2] = 1;
    digit = StrToIntZ(PartOf(id, race_id::Place)) - 1;
    if (digit < 0 || digit > 12) return false;
  }

  const int meeting = StrToIntZ(PartOf(id, race_id::Kaiji));
  const int meetingDay = StrToIntZ(PartOf(id, race_id::Nichiji));
  const int race = id.size() >= 16 ? StrToIntZ(PartOf(id, race_id::RaceNum)) : 0;
  const int horse = id.size() >= 18 ? StrToIntZ(PartOf(id, race_id::Umaban)) : 0;
  // A number that overflowed its field would be read back as another runner:
  // such ids are refused rather than stored wrong.
  const bool lettered = IsAsciiLetter(out[2]);
  if (meeting > 63 || horse > 63) return false;
  if (lettered ? (meetingDay != 0 || race > 255) : (meetingDay > 15 || race > 15)) return false;

  const uint32_t value =
      ((((static_cast<uint32_t>(digit) * 64 + meeting) * 16 + meetingDay) * 16 + race) * 64) +
      horse;
  PutUInt24(value, out.data() + 3);
  return true;
}

std::string UnpackRaceUmaId(std::span<const uint8_t, 6> packed) {
  char id[18];
  if (!UnpackRaceUmaId(packed, id)) return {};
  return std::string(id, sizeof id);
}

bool UnpackRaceUmaId(std::span<const uint8_t, 6> packed, std::span<char, 18> id) {
  bool exact = false;
  return UnpackRaceUmaId(packed, id, &exact);
}

bool UnpackRaceUmaId(std::span<const uint8_t, 6> packed, std::span<char, 18> id, bool* exact) {
  const uint32_t value = GetUInt24(packed.data() + 3);
  const int horse = static_cast<int>(value % 64);
  const int meeting = static_cast<int>((value >> 14) % 64);
  const int digit = static_cast<int>(value >> 20);
  const uint8_t kind = packed[2];
  int race = 0, meetingDay = 0;
  if (IsAsciiLetter(kind)) {
    race = static_cast<int>((value >> 6) % 256);
  } else {
    race = static_cast<int>((value >> 6) % 16);
    meetingDay = static_cast<int>((value >> 10) % 16);
  }
  const int month = (packed[1] % 2) * 8 + (packed[0] >> 5);
  const int dayOfMonth = packed[0] % 32;
  const int offset = packed[1] >> 1;

  const bool oldForm = kind >= 1 && kind <= 27;
  const int year = oldForm ? kModernFirstYear - 1 - offset : kModernFirstYear + offset;
  // Old numeric codes are the digit + 1 as two digits; every other code is a
  // byte and one digit, so a digit beyond 9 cannot be written.
  if (kind != 1 && digit > 9) return false;
  // What IsRaceId would ask of the id written below: every number fits its
  // digits, so only the racecourse byte and the date can fail. Checked on
  // the numbers, since a history's every slot is read this way.
  if (!oldForm && !IsAsciiLetter(kind) && !(kind >= '0' && kind <= '9')) return false;
  if (month < 1 || month > 12 || dayOfMonth < 1) return false;
  // Packing takes old numeric codes up to 13 and two-digit race numbers only.
  *exact = (kind != 1 || digit <= 12) && race <= 99;
  const char courseLetter = oldForm ? static_cast<char>('A' + kind - 2) : static_cast<char>(kind);
  char* p = PutDigits(id.data(), static_cast<unsigned>(year), 4);
  p = PutDigits(p, static_cast<unsigned>(month), 2);
  p = PutDigits(p, static_cast<unsigned>(dayOfMonth), 2);
  if (kind == 1) {
    p = PutDigits(p, static_cast<unsigned>(digit + 1), 2);
  } else {
    *p++ = courseLetter;
    p = PutDigits(p, static_cast<unsigned>(digit), 1);
  }
  p = PutDigits(p, static_cast<unsigned>(meeting), 2);
  p = PutDigits(p, static_cast<unsigned>(meetingDay), 2);
  p = PutDigits(p, static_cast<unsigned>(race), 2);
  PutDigits(p, static_cast<unsigned>(horse), 2);
  return true;
}

}  // namespace zelq
