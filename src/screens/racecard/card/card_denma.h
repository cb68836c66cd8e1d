#pragma once
// Denma: the header of the race a race card shows, built from the race's
// RA record (normal and entry-list cards) or TK record (special-registration
// cards), read through their published layouts (jv::Ra, jv::Tk). The card
// file's line holds an RA record's first 890 bytes: up to the runner counts.
// Prizes are kept in tens of thousands of yen (the first six of the eight
// digits in hundreds), added prizes in yen; the condition code is that of
// the youngest age group (the fifth).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

// Card kinds: what a race card shows and offers.
inline constexpr uint8_t kCardNormal = 0;
inline constexpr uint8_t kCardTokubetsu = 1;  // special-registration card
inline constexpr uint8_t kCardVirtual = 2;    // the virtual race card maker's card
inline constexpr uint8_t kCardEntryList = 3;  // entries still before the draw

inline bool IsVirtualCard(uint8_t kind) { return kind == kCardTokubetsu || kind == kCardVirtual; }

struct Denma {
  char dataKind = '\0';
  std::string raceKey;       // 8 characters
  uint8_t place = 0;         // racecourse code
  std::string year;          // two digits
  char meeting = '\0';       // code characters
  char day = '\0';
  std::string raceNo;        // two digits
  std::string month;         // "mm"
  std::string dayOfMonth;    // "dd"
  uint8_t weekday = 0;
  std::string startTime;     // "hh:mm"; empty on virtual cards
  bool startTimeChanged = false;
  std::string raceName;      // abbreviated, up to 60 bytes
  std::string englishName;   // trimmed
  std::string shortName;     // the race-day menu's short name; the virtual name on virtual cards
  int32_t edition = 0;
  ClassCode classCode = 0;
  int32_t conditionCode = 0;
  uint8_t raceKind = 0;
  uint8_t restriction = 0;   // EncodeRaceSymbolWeight
  std::string raceSymbol;    // three characters
  uint8_t weightType = 0;
  int32_t distance = 0;
  CourseFlags courseFlags = 0;
  bool courseChanged = false;
  uint8_t trackCode = 0;
  std::string courseDivision;  // trimmed ("A", "B", ...)
  char grade = ' ';
  int32_t runnerCount = 0;
  std::array<int32_t, 5> prize{};       // places 1-5, 10,000 yen
  std::array<int64_t, 3> addedPrize{};  // places 1-3, yen
  int32_t specialRaceNo = 0;

  // "yymmdd" of the race day.
  std::string Date6() const { return year + month + dayOfMonth; }
  // The 16-character race id; empty before a race was loaded.
  std::string RaceId() const;
  bool IsDirt() const { return (courseFlags & 0x03) == kCourseDirt; }
  bool IsG1() const { return (classCode & 0xFC) == 0xC0; }
};

// The header of an RA record; a record that is not one (or is short) gives
// the fields it holds and blanks for the rest.
void LoadRaceHeaderRA(Denma& header, std::string_view record);
// The header of a TK record, with the given runner count (the horses chosen
// on the special-registration list); start time, prizes and added prizes 0.
void LoadRaceHeaderTK(Denma& header, std::string_view record, int runnerCount);

// The kind of a normal card once its race record is read: entries before the
// draw make an entry-list card, except for a G1 race, which stays normal.
uint8_t SettleCardKind(const Denma& header);

}  // namespace zelq
