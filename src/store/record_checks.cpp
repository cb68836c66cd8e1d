#include "store/record_checks.h"

#include <cstdint>

#include "foundation/digit_words.h"
#include "foundation/jv_layout.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

// What a key field holds.
enum class FieldKind : uint8_t {
  kDigits,    // digits only
  kRaceKey,   // year (4), month and day (4), racecourse (2), meeting, day, race (2 each)
  kMeetDay,   // a race key without its race number
  kDate,      // yyyymmdd
  kPedigree,  // birth year (4) and six more digits
  kCourse,    // a racecourse code
};

struct KeyField {
  FieldKind field;
  uint16_t at;
  uint16_t len;  // for kDigits
};

struct KindShape {
  char kind[2];
  uint32_t body;  // the published length less CR LF
  KeyField keys[4];
};

constexpr KeyField kNone{FieldKind::kDigits, 0, 0};

// Kinds the writers take. The header (kind, data kind, make date at 3) is
// checked for every kind.
constexpr KindShape kShapes[] = {
    {{'R', 'A'}, 1270, {{FieldKind::kRaceKey, 11, 0}, kNone, kNone, kNone}},
    {{'S', 'E'}, 553, {{FieldKind::kRaceKey, 11, 0}, {FieldKind::kDigits, 28, 2}, {FieldKind::kDigits, 30, 10}, kNone}},
    {{'H', 'R'}, 717, {{FieldKind::kRaceKey, 11, 0}, kNone, kNone, kNone}},
    {{'H', '1'}, 28953, {{FieldKind::kRaceKey, 11, 0}, kNone, kNone, kNone}},
    {{'H', '6'}, 102888, {{FieldKind::kRaceKey, 11, 0}, kNone, kNone, kNone}},
    {{'T', 'K'}, 21655, {{FieldKind::kRaceKey, 11, 0}, kNone, kNone, kNone}},
    {{'T', 'M'}, 139, {{FieldKind::kRaceKey, 11, 0}, kNone, kNone, kNone}},
    {{'J', 'G'}, 78, {{FieldKind::kRaceKey, 11, 0}, {FieldKind::kDigits, 27, 10}, kNone, kNone}},
    {{'W', 'F'}, 7213, {{FieldKind::kDate, 11, 0}, kNone, kNone, kNone}},
    {{'R', 'C'}, 499, {{FieldKind::kDigits, 11, 1}, {FieldKind::kCourse, 20, 0}, kNone, kNone}},
    {{'U', 'M'}, 1575, {{FieldKind::kPedigree, 11, 0}, kNone, kNone, kNone}},
    {{'K', 'S'}, 4171, {{FieldKind::kDigits, 11, 5}, kNone, kNone, kNone}},
    {{'C', 'H'}, 3860, {{FieldKind::kDigits, 11, 5}, kNone, kNone, kNone}},
    {{'B', 'N'}, 475, {{FieldKind::kDigits, 11, 6}, kNone, kNone, kNone}},
    {{'B', 'R'}, 535, {{FieldKind::kDigits, 11, 6}, kNone, kNone, kNone}},
    {{'H', 'N'}, 243, {{FieldKind::kDigits, 11, 8}, kNone, kNone, kNone}},
    {{'S', 'K'}, 176, {{FieldKind::kPedigree, 11, 0}, kNone, kNone, kNone}},
    {{'Y', 'S'}, 380, {{FieldKind::kMeetDay, 11, 0}, kNone, kNone, kNone}},
    {{'H', 'S'}, 194, {{FieldKind::kPedigree, 11, 0}, {FieldKind::kDate, 167, 0}, kNone, kNone}},
    {{'H', 'Y'}, 121, {{FieldKind::kPedigree, 11, 0}, kNone, kNone, kNone}},
    {{'C', 'S'}, 6827, {{FieldKind::kCourse, 11, 0}, {FieldKind::kDigits, 13, 6}, {FieldKind::kDate, 19, 0}, kNone}},
    {{'B', 'T'}, 6885, {{FieldKind::kDigits, 11, 8}, kNone, kNone, kNone}},
    {{'H', 'C'}, 58, {{FieldKind::kDigits, 11, 1}, {FieldKind::kDate, 12, 0}, {FieldKind::kDigits, 20, 4}, {FieldKind::kDigits, 24, 10}}},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Digits(std::string_view s) {
  // Eight at a time: every record's make date and race key are checked.
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    if (!EightDigits(EightBytes(s.data() + i))) return false;
  }
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return false;
  }
  return true;
}

int Number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

bool YearInWindow(int year) {
  const int now = Shared().CurYear;
  return year >= now - 89 && year <= now + 1;
}

bool MonthDayInRange(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

bool MonthDay(std::string_view mmdd) {
  return Digits(mmdd) && MonthDayInRange(Number(mmdd.substr(0, 2)), Number(mmdd.substr(2, 2)));
}

bool Date(std::string_view d) {
  if (d.size() == 8) {
    // yyyymmdd as one word: its digits, then its value's parts.
    const uint64_t w = EightBytes(d.data());
    if (!EightDigits(w)) return false;
    const auto v = static_cast<int>(EightDigitsValue(w));
    return YearInWindow(v / 10000) && MonthDayInRange(v / 100 % 100, v % 100);
  }
  return Digits(d.substr(0, 4)) && YearInWindow(Number(d.substr(0, 4))) && MonthDay(d.substr(4, 4));
}

bool Course(std::string_view c) {
  return Digits(c) || (c[0] >= 'A' && c[0] <= 'M' && IsDigit(c[1]));
}

constexpr std::string_view kMalformed = "malformed key field";
constexpr std::string_view kOutOfRange = "meeting, day or race number out of range";
constexpr std::string_view kUnknownCourse = "racecourse code not in the course table";

// The store keeps meeting and day as one code character each (1-9, A-Z), so
// only 1 to 35 stay apart; central races have 12 slots a day, and race ids
// of local racecourses number at most 16 races. Overseas races are kept by
// their whole id, and their meeting and day may be 00.
std::string_view RaceKeyRange(std::string_view k, bool withRace) {
  const bool overseas = !IsDigit(k[8]);
  const int place = overseas ? 0 : Number(k.substr(8, 2));
  const int meeting = Number(k.substr(10, 2)), day = Number(k.substr(12, 2));
  const int least = overseas ? 0 : 1;
  if (meeting < least || meeting > 35 || day < least || day > 35) return kOutOfRange;
  if (withRace && !overseas) {
    const int race = Number(k.substr(14, 2));
    if (race < 1 || race > (place <= 10 ? 12 : 16)) return kOutOfRange;
  }
  return {};
}

std::string_view CourseCheck(std::string_view c) {
  if (!Course(c)) return kMalformed;
  return IsKnownPlaceCode(c) ? std::string_view() : kUnknownCourse;
}

std::string_view RaceKey(std::string_view k, bool withRace) {
  if (!Date(k.substr(0, 8)) || !Course(k.substr(8, 2)) || !Digits(k.substr(10, withRace ? 6 : 4))) {
    return kMalformed;
  }
  if (!IsKnownPlaceCode(k.substr(8, 2))) return kUnknownCourse;
  return RaceKeyRange(k, withRace);
}

bool Pedigree(std::string_view p) {
  if (!Digits(p)) return false;
  const int year = Number(p.substr(0, 4));
  return YearInWindow(year);
}

std::string_view Malformed(bool ok) { return ok ? std::string_view() : kMalformed; }

// Why the key field is refused; empty when it is sound.
std::string_view KeyRefusal(std::string_view body, const KeyField& k) {
  switch (k.field) {
    case FieldKind::kDigits: return Malformed(Digits(body.substr(k.at, k.len)));
    case FieldKind::kRaceKey: return RaceKey(body.substr(k.at, 16), true);
    case FieldKind::kMeetDay: return RaceKey(body.substr(k.at, 14), false);
    case FieldKind::kDate: return Malformed(Date(body.substr(k.at, 8)));
    case FieldKind::kPedigree: return Malformed(Pedigree(body.substr(k.at, 10)));
    case FieldKind::kCourse: return CourseCheck(body.substr(k.at, 2));
  }
  return kMalformed;
}

const KindShape* ShapeOf(std::string_view body) {
  if (body.size() < 2) return nullptr;
  for (const KindShape& s : kShapes) {
    if (body[0] == s.kind[0] && body[1] == s.kind[1]) return &s;
  }
  return nullptr;
}

}  // namespace

std::string_view RecordRefusal(std::string_view body) {
  const KindShape* shape = ShapeOf(body);
  if (shape == nullptr) return {};
  if (body.size() < shape->body) return "shorter than its layout";
  if (body.find('\0') != std::string_view::npos) return "NUL byte in the record";
  if (!Date(jv::HeadView(body).Text(jv::Head::MakeDate))) return "malformed make date";
  for (const KeyField& k : shape->keys) {
    if (k.field == FieldKind::kDigits && k.len == 0) continue;
    const std::string_view why = KeyRefusal(body, k);
    if (!why.empty()) return why;
  }
  return {};
}

std::string UnreadKindText(std::string_view line) {
  const auto plain = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  return line.size() >= 2 && plain(line[0]) && plain(line[1]) ? std::string(line.substr(0, 2))
                                                              : std::string("??");
}

}  // namespace zelq
