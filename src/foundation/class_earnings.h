#pragma once
// Class earnings (収得賞金): the sum that the rules of central racing credit
// for a win and, in some races, a second place, and that decides a horse's
// class. The rules changed with the date of the race (1991, 1995, 2001, June
// 2006, June 2014), so every routine here takes the date.
//
// Units: prize money and every result are in 10,000 yen. A class is the
// ClassCode masked with 0xFC: 144 and above graded, 128 to 143 open, below
// 128 a class with an earnings limit of class / 4 * 100. The June 2014 rule
// tests the whole byte for exactly 128 (an open race built without its two
// low bits), which an open race of EncodeClassCode (131) does not meet.

#include <cstdint>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

// One result as the rules read it.
struct ClassEarningsCase {
  int placeCode = 0;          // racecourse code; above 10 a local course
  int year = 0;               // four-digit year of the race
  std::string_view monthDay;  // "mmdd"
  int prize = 0;              // prize money won, 10,000 yen
  int finishPosition = 0;     // confirmed order; 0 counts as 2
  bool deadHeat = false;
  char grade = ' ';                   // grade code; "E" a graded jump race
  std::uint8_t raceSymbolWeight = 0;  // EncodeRaceSymbolWeight; low 4 bits 4 Kyushu-bred
  std::uint8_t raceKind = 0;
  CourseFlags courseFlags = 0;
  ClassCode classCode = 0;           // the whole byte
  std::uint8_t trainerEastWest = 0;  // the trainer's affiliation; 1 and 2 central
  int currentEarnings = 0;           // the horse's class earnings before the race
};

// The class earnings that the result adds (0 for a prize of 0 or less and for
// places below second).
int ClassEarningsOf(const ClassEarningsCase& c);

// The same rules for a coming race at a central racecourse: the racecourse is
// the first two characters of the race key, the two-digit year the next two.
// 0 for a local or foreign key. A set deadHeat scales the prize as for a
// stored result.
int CalcClassEarnings(std::string_view raceKey, std::string_view monthDay, int prize, bool deadHeat,
                      char grade, std::uint8_t raceSymbolWeight, std::uint8_t raceKind,
                      CourseFlags courseFlags, int finishPosition, ClassCode classCode);

// Earnings against the limit of a race's class: 1 above it (the horse moves
// up), 2 within it, 0 when the rule does not apply (no earnings or age, open
// or graded class, maiden class, a race kind other than 11 to 14). Before
// 14 June 2006 the limit doubles for horses older than the race kind's base
// age. `date6` is "yymmdd".
int JudgeClassByEarnings(int earnings, int age, ClassCode classCode, std::string_view date6,
                         std::uint8_t raceKind);

// True when the earnings of the horse were halved by the age rule of 14 June
// 2006 on `date6` ("yymmdd"): from five years on always, at four from the
// summer series on.
bool IsEarningsHalved(std::string_view horseKey, std::string_view date6);

}  // namespace zelq
