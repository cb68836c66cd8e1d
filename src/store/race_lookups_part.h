#pragma once
// Race and runner lookups, the store state's part (store_state.h) of small
// lookups on stored races and on a horse's race history: the lap and
// pace texts of a race, its name forms and corner passing orders, items of a
// runner's record, the rank of a runner's last three furlongs, the rest
// before a run and its place in the horse's career, and the main race of a
// racing day. They keep no state; a key that is not valid or a record that
// is not stored gives an empty text, or -1 (0 for GetAgariRank).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/shared_state.h"

namespace zelq {

class StoreState;

// The three pace texts of a central race, each "(データ無し)" when it has no
// value: the lap times; the times from the start at 600 to 1200 m (with
// interpolation a race whose distance is no multiple of 200 m starts with a
// short first lap, and the times are worked out at whole furlongs, marked
// "*"); the times to the finish over the last 1200, 1000, 800 and 600 m. A
// jumps race gives its mile time and its last four and three furlongs.
struct RacePaceTexts {
  std::string laps;
  std::string fromStart;
  std::string toFinish;
};

class RaceLookupsPart : public virtual SharedState {
 public:
  RacePaceTexts GetRacePaceText(std::string_view raceKey, bool interpolate);

  // A name form of a central race: 0 the abbreviated main title, 1 the title in
  // Latin letters, 2 the main title, 3 with its edition ("第n回"), 4 the
  // subtitle, 5 the text in brackets, 6 edition, title, subtitle and bracket
  // text together; 11-14 the passing order at corner 1-4 ("２角 : ..." with
  // horse numbers 10 to 18 written A to I).
  std::string GetRaceNameText(std::string_view raceKey, int kind);

  // An item of a runner's record (18-character runner id; local and overseas
  // runners by horse key): 0 the first placed-horse block, 1 owner code and
  // name, 2 jockey short name, 3 trainer code and short name, 4 racing-silks
  // description, 5 jockey before a change.
  std::string GetRaceUmaItem(std::string_view runnerId, std::string_view horseKey, int kind);

  // Rank of the runner's last three furlongs in its central race, decoded as
  // the race rows decode them; 0 when the runner has none or is not stored.
  uint8_t GetAgariRank(std::string_view runnerId);

  // Weeks between the run and the horse's previous run (0 for its debut).
  int GetRestWeeks(std::string_view horseKey, std::string_view runnerId);
  // Which run after the horse's last layoff (of at least the layoff weeks of
  // the [MAIN_WINDOW] WindowFlag characters 111-112) this run is; 0 for the
  // debut, -1 when there was no layoff before it.
  int GetRunsSinceRest(std::string_view horseKey, std::string_view runnerId);
  // The run's place in the career: mode 0 counts from the debut (1), mode 1
  // from the latest run (1).
  int GetCareerRunNo(std::string_view horseKey, std::string_view runnerId, int mode);

  // The main race of a meeting day (6-character key): of races 11, 10, 12, 9,
  // 8, 7 and 6, the one with the largest prize money (with `preferOpen`, an
  // open flat race of more than 1600 outranks a race of a low class, and a
  // graded jumps race never takes the place of another). Its text is grade,
  // name and class. When `winner` is "S" it becomes the winner's name; it
  // stays "S" when no race or no winner is found.
  std::string GetMainRaceText(std::string_view dayKey, std::string& winner, bool preferOpen);

 protected:
  virtual StoreState& store() = 0;
};

}  // namespace zelq
