#pragma once
// A racing day for the race-day menu's tests, built with the record builder
// and stored through the store's own writers into the running state's data
// folder.
//
// Card day (race-card files): 東京 (05) and 京都 (08), races 1-12 each, 3
// registered runners per race with horse numbers 1-3 in frames 1-3.
// 東京 5R is cancelled (data kind 9); 京都 11R is still at the entries stage
// (kind 1: no frames or numbers, runners stored in an order that is not
// their name order); 東京 3R has a fourth runner that was excluded before
// the draw (runner kind 1, horse number 0).

#include <string>
#include <vector>

#include "screens/raceday/dden_race_day_menu.h"

namespace zelq::test {

// A race-day window without Qt: counts its loads, repaints and closes.
class FakeDdenView final : public DdenView {
 public:
  std::string FormName() const override { return "Dden"; }
  void ShowWindow() override {}
  void CloseWindow() override { ++closed; }
  void DayLoaded() override { ++loads; }
  void RefreshGrids() override { ++repaints; }
  void BringToFront() override {}
  void* OwnerHandle() override { return this; }
  int CursorRace() const override { return cursor; }
  int cursor = -1;
  int closed = 0, loads = 0, repaints = 0;
};

struct DayRace {
  std::string place;  // "05"
  int raceNo = 0;
  char kind = '2';
  int runners = 3;
};

// The 16-character race id of a race of a day ("yyyymmdd", place, meeting 3,
// day 1).
std::string DayRaceId(const std::string& date8, const std::string& place, int raceNo);
// An RA record (1272 bytes) of a race: name "第<n>レース特別", post time
// 10:00 + 30 minutes per race, turf (or dirt for even races) 1600 m.
std::string DayRaRecord(const std::string& date8, const DayRace& race, char kind,
                        const std::string& makeDate);
// An SE record (555 bytes): horse number, frame, name, jockey short name.
std::string DaySeRecord(const std::string& date8, const DayRace& race, char kind,
                        const std::string& makeDate, int horseNo, int frame,
                        const std::string& name, const std::string& jockey, int horseSerial);

// The card day above, by default on 2024-06-02 (a day after the tests'
// today), written to the race-card files; `runners` registered runners in
// every race (horses past the third named "ゼルクホース<n>").
void StoreCardDay(const std::string& date8 = "20240602", int runners = 3);
inline constexpr const char* kCardDay6 = "240602";
// Races of the card day in race-id order.
std::vector<DayRace> CardDayRaces();

// The horse record (UM) of the card day's runner of a serial (horse key
// "211" + "%5.5d" of it), so that it can be put on the check-horse list.
void StoreDayHorse(int horseSerial, const std::string& name);
// Runner `horseNo` of a race of the card day becomes the horse of a serial
// (so one horse runs in two races).
void StoreSecondRun(const std::string& place, int raceNo, int horseNo, int horseSerial);

// A day of stored results on `date8` (calendar entries included): one
// meeting per place given, `races` races each with 3 runners (kind 7).
void StoreResultDay(const std::string& date8, const std::vector<std::string>& places, int races);

}  // namespace zelq::test
