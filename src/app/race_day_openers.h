#pragma once
// The four ways of opening the race-day menu window "出馬表レース選択メニュー"
// on a day, a race or a set of horses. Each opener makes the window (its
// screen family installs the maker), calls one of its open operations and
// closes the window again when that operation fails; the result is the
// operation's. Dates are "yymmdd".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/window_history.h"

namespace zelq {

// The race-day menu window as its openers see it.
class RaceDayMenu {
 public:
  using NodeId = WindowHistory::NodeId;
  virtual ~RaceDayMenu() = default;
  // Registers under the race-card root and loads the day; false for an
  // invalid date or a day that cannot be loaded.
  virtual bool OpenRaceDay(std::string_view date6) = 0;
  // Registers under `parent` and loads the day; with race number 0 true at
  // once, otherwise selects that race of that racecourse (false when no row
  // matches).
  virtual bool OpenRaceDayAt(std::string_view date6, int place, NodeId parent, int raceNo) = 0;
  // Registers under the race-card root and lets the user choose the day;
  // false when the choice was cancelled or the day could not be loaded.
  virtual bool OpenChosenDay() = 0;
  // The same with the day already chosen ("yymmdd"): false when it could
  // not be loaded.
  virtual bool OpenChosenDay(std::string_view date6) = 0;
  // Asks for a day and lists its races in which the horses run: 1 listed, 0 not.
  virtual int OpenHorseSearch(std::string_view joinedKeys, std::string_view caption,
                              NodeId parent) = 0;
  // Closes (and frees) the window.
  virtual void Close() = 0;
};

// Makes a race-day menu window owned by `owner` (nullptr: the application).
using RaceDayMenuMaker = std::function<RaceDayMenu*(void* owner)>;
// Installs the maker (an empty one removes it). Until one is installed the
// openers say that the window is not built yet and fail.
void SetRaceDayMenuMaker(RaceDayMenuMaker maker);
// Lets the user choose the day to open ("yymmdd"), nothing when cancelled.
// Installed with the maker, it runs before the window is made, so that the
// chooser shows at once and a cancelled choice makes no window; without
// one the window asks.
using RaceDayChooser = std::function<std::optional<std::string>()>;
void SetRaceDayChooser(RaceDayChooser chooser);

// A 16-character race id: the day (characters 3-8), its racecourse
// (characters 9-10) and race (characters 15-16) selected.
bool OpenDdenForRaceId(std::string_view raceId, WindowHistory::NodeId parent, void* owner);
// The day only, under the given node (the schedule screen).
bool OpenDdenForDayNode(std::string_view date6, int place, WindowHistory::NodeId parent,
                        void* owner);
// The day, owned by the application, under the race-card root.
bool OpenDdenForDay(std::string_view date6);
// The day the user chooses, owned by the application, under the race-card
// root (the main menu's "出馬表").
bool OpenDdenForChosenDay();
// The races of a chosen day in which the horses of the joined keys run.
int OpenDdenForHorses(std::string_view joinedKeys, std::string_view caption,
                      WindowHistory::NodeId parent, void* owner);

}  // namespace zelq
