#pragma once
// Race cards over a race-day menu held in memory: race lines and card
// runner lines built from JV-Data records, and the rows the menu keeps.

#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "screens/racecard/card/card_race_day.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq::test {

// An RA record of a race id with the fields a card reads filled in: a 1600 m
// turf race at 15:40 with `runners` entries.
devtools::JvRecordBuilder CardRa(std::string_view raceId, char dataKind, int runners);
// An SE record of horse n of the race: horse key 2020100000 + n, jockey
// 01000 + n, trainer 00500 + n, owner 300000 + n.
devtools::JvRecordBuilder CardSe(std::string_view raceId, char dataKind, int n);
// The 157-byte card runner line of an SE record.
std::string RunnerLineOf(const std::string& se);

// A race-day menu of races in index order.
class FakeRaceDay : public CardRaceDay {
 public:
  struct Race {
    std::string line;
    std::vector<std::string> runners;
    CardDayRow row;
    std::array<std::string, 3> marks;
  };
  std::vector<Race> races;
  std::vector<int> order;     // list order of race indexes; empty: index order
  bool plain = false;
  int selected = -1;

  // Adds a race from its RA record and card runner lines; the row is built
  // from the record.
  int Add(const std::string& ra, std::vector<std::string> runnerLines);

  int RaceCount() const override { return static_cast<int>(races.size()); }
  std::string RaceLine(int index) const override;
  std::string RunnerLine(int index, int horse) const override;
  bool RaceRow(int index, CardDayRow& row) const override;
  void SetRaceMarks(int index, const std::array<std::string, 3>& marks) override;
  int StepRace(int index, int step, bool placeOrder) const override;
  void SelectRace(int index) override { selected = index; }
  bool PlainMeetingColours() const override { return plain; }
};

// Registers a small generated season of `year` into the running state and
// returns its first racing day ("yymmdd"); empty (with a test failure) when
// the season cannot be made.
std::string RegisterGeneratedSeason(int year);

// Opens the card of a race as the race-day menu does and loads it.
void OpenCard(RaceCard& card, FakeRaceDay& day, int index);

// Registers record lines through the store's record dispatch, as a
// registration run does, and closes the store's files; false (with a test
// failure) when a record is not stored.
bool RegisterRecords(const std::vector<std::string>& records);

// A race-day menu that loads its day from the store, as the program's menu
// does, and opens cards of it.
struct StoredRaceDay {
  HeadlessDdenView view;
  TDden menu{view};
  DdenRaceDay day{menu};

  // Loads the day "yymmdd"; false when the menu cannot load it.
  bool Load(std::string_view date6) { return menu.LoadRaceDay(date6); }
  // The menu's index of the race with this race number; -1 when none.
  int IndexOfRace(int raceNo) const;
  // Opens the card of the race at `index` as the menu does (with the menu's
  // no-reproduction switch) and loads it.
  void Open(RaceCard& card, int index);
};

}  // namespace zelq::test
