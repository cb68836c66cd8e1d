#pragma once
// CardRaceDay: what a race card asks of the race-day menu that owns it. The
// menu holds the day's race lines (RA records), the card runner lines of
// every race and one row per race with its latest real-time state; the card
// reads them by race index (0-based, the menu's order) and horse number.
//
// The card runner line is the day's "U" file line (card_runner in
// screens/raceday/dden_race_table.h): pieces of the runner (SE) record.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "screens/raceday/dden_race_table.h"

namespace zelq {

// Card runner line fields: 0-based offsets of the SE fields the card reads.
namespace den_line {
using card_runner::FromSe;
inline constexpr int At(const jv::Field<jv::SeKind>& f) { return static_cast<int>(FromSe(f)); }
inline constexpr int kWakuban = At(jv::Se::Wakuban), kUmaban = At(jv::Se::Umaban);
inline constexpr int kKettoNum = At(jv::Se::KettoNum), kBamei = At(jv::Se::Bamei);
inline constexpr int kUmaKigo = At(jv::Se::UmaKigoCD), kSex = At(jv::Se::SexCD);
inline constexpr int kTozai = At(jv::Se::TozaiCD), kChokCode = At(jv::Se::ChokyosiCode);
inline constexpr int kChokName = At(jv::Se::ChokyosiRyakusyo), kOwnerCode = At(jv::Se::BanusiCode);
inline constexpr int kFutan = At(jv::Se::Futan), kBlinker = At(jv::Se::Blinker);
inline constexpr int kKisiCode = At(jv::Se::KisyuCode), kKisiName = At(jv::Se::KisyuRyakusyo);
inline constexpr int kMinarai = At(jv::Se::MinaraiCD), kMiningKind = At(jv::Se::DMKubun);
inline constexpr int kMiningTime = At(jv::Se::DMTime), kMiningRank = At(jv::Se::DMJyuni);
static_assert(kBamei == 40 && kFutan == 104 && kKisiName == 122 && kMiningTime == 141);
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
  // Whether the race (8-byte race key) is a leg of the day's WIN5.
  virtual bool IsWin5Race(std::string_view /*raceKey*/) const { return false; }
};

}  // namespace zelq
