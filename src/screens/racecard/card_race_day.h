#pragma once
// CardRaceDay: what a race card asks of the race-day menu that owns it. The
// menu holds the day's race lines (RA records), the card runner lines of
// every race and one row per race with its latest real-time state; the card
// reads them by race index (0-based, the menu's order) and horse number.
//
// Card runner line (157 bytes, positions from 1): the runner (SE) record's
// bytes 1-104, then its bytes 289-324, then its bytes 537-553:
//     1-2 "SE"   3 data kind   12-27 race id   28 frame number
//    29-30 horse number   31-40 pedigree registration number
//    41-76 horse name   77-78 horse symbol   79 sex   85 east/west code
//    86-90 trainer code   91-98 trainer short name   99-104 owner code
//   105-107 weight carried (0.1 kg)   111 blinkers   113-117 jockey code
//   123-130 jockey short name   139 apprentice code
//   141 mining kind   142-146 mining time (1 digit minutes, 4 digits
//   hundredths)   155-156 mining rank

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/course_flags.h"

namespace zelq {

// Card runner line fields (0-based offsets and lengths).
namespace den_line {
inline constexpr int kWakuban = 27, kUmaban = 28, kKettoNum = 30, kBamei = 40;
inline constexpr int kUmaKigo = 76, kSex = 78, kTozai = 84, kChokCode = 85, kChokName = 90;
inline constexpr int kOwnerCode = 98, kFutan = 104, kBlinker = 110, kKisiCode = 112;
inline constexpr int kKisiName = 122, kMinarai = 138, kMiningTime = 141, kMiningRank = 154;
}  // namespace den_line

// The fields of a race row that the card reads.
struct CardDayRow {
  std::string raceKey;         // 8 characters
  int raceNo = 0;
  int placeCode = 0;
  std::string shortName;
  std::string postTime;        // "hh:mm"
  bool postTimeChanged = false;
  int distance = 0;
  CourseFlags courseFlags = 0;
  bool courseChanged = false;
  uint8_t trackCode = 0;
  std::string courseDivision;
  uint8_t going = 0;           // going code; +16 while provisional
  uint8_t weather = 0;         // weather code; +16 while provisional
};

class CardRaceDay {
 public:
  virtual ~CardRaceDay() = default;
  virtual int RaceCount() const = 0;
  // The race line (RA record) of a race; empty outside.
  virtual std::string RaceLine(int index) const = 0;
  // The card runner line of horse n (1-based, in the menu's runner order) of
  // a race; empty when there is none.
  virtual std::string RunnerLine(int index, int horse) const = 0;
  // The row of a race; false outside.
  virtual bool RaceRow(int index, CardDayRow& row) const = 0;
  // Race marks 1-3 (six bytes each) copied into the race's row.
  virtual void SetRaceMarks(int index, const std::array<std::string, 3>& marks) = 0;
  // The race after (step 1) or before (step -1) `index`: in place-and-race
  // order when `placeOrder` or the menu shows its parallel display, else in
  // the order of its list; -1 when there is none.
  virtual int StepRace(int index, int step, bool placeOrder) const = 0;
  // Moves the menu's own cursor to the race.
  virtual void SelectRace(int index) = 0;
  // True when the menu shows its parallel display or is set to colour no
  // meeting by its place; the card then shows its meeting panel in white.
  virtual bool PlainMeetingColours() const = 0;
  // Loads the menu's day again (its cards close); nothing without a menu.
  virtual void ReloadDay() {}
  // The menu's training-video list of the day (lines whose characters 11
  // to 18 are a horse key); empty until it is fetched.
  virtual std::vector<std::string> ChokyoVideoLines() const { return {}; }
  // Lets the menu fetch its training-video lists; false when it cannot.
  virtual bool UpdateChokyoVideoLists() { return false; }
  // Completes a going or weather of the race's row that is missing (0 or
  // above 9) from what the menu holds: the stored results once the race has
  // started, else the day's announcements.
  virtual void CompleteGoingWeather(int /*index*/) {}
  // When the menu's day last received its meeting information, as
  // "yyyy/mm/dd hh:mm:ss"; empty when unknown.
  virtual std::string MeetingInfoTime() const { return {}; }
  // The menu's fetch of the day's meeting information ("開催情報"); false
  // when it did not run (it has said why).
  virtual bool FetchMeetingInfo() { return false; }
};

}  // namespace zelq
