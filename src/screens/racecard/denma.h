#pragma once
// Denma: the header of the race a race card shows, built from the race's
// RA record (normal and entry-list cards) or TK record (special-registration
// cards). Positions below are those of the data service's records, counted
// from 1.
//
// RA record (the card-file line holds its first 890 bytes):
//     3  data kind ("9" cancelled, "0" withdrawn, "1" entries before the draw)
//    12-27 race id: year 12-15, month 16-17, day 18-19, racecourse 20-21,
//          meeting 22-23, day of the meeting 24-25, race number 26-27
//    28  weekday code          29-32 special race number
//    33-92 race name           213-332 race name in Latin letters
//   612-614 edition            615 grade code
//   617-618 race kind          619-621 race symbol        622 weight type
//   635-637 youngest-age condition code
//   698-701 distance           706-707 track code          710-711 course division
//   714, 722, 730, 738, 746: 8-digit prizes of places 1-5 in hundreds of yen
//   810, 818, 826: 8-digit added prizes of places 1-3 in hundreds of yen
//   874-877 start time "hhmm"  882-883 registered runners
// TK record: as RA up to 615; race kind 616-617, race symbol 618-620, weight
//   type 621, condition code 634-636, distance 637-640, track code 641-642,
//   course division 643-644, entries of 70 bytes from 656 (up to 300).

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
