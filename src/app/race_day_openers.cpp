/*
 * Opens the race-day menu window through a maker and an optional day chooser, both installed at
 * run time and shared by the openers. Each opener turns its arguments into one call on the window
 * and hands that call to OpenOrClose, which makes the window, runs the call and closes the window
 * if it failed. Until a maker is set, an attempt to open ends in a message and a false or 0
 * result.
 */
#include "app/race_day_openers.h"

#include <string>

#include "app/screen_registry.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

// The function-local static is built on first use, so a maker may be installed before other
// globals are ready.
RaceDayMenuMaker& Maker() {
  static RaceDayMenuMaker maker;
  return maker;
}

RaceDayChooser& Chooser() {
  static RaceDayChooser chooser;
  return chooser;
}

// The window, or nullptr after saying that it is not built yet.
RaceDayMenu* Make(void* owner) {
  RaceDayMenu* menu = Maker() ? Maker()(owner) : nullptr;
  if (menu == nullptr) {
    Shared().messenger().Show(ScreenRegistry::NotBuiltText(u8"出馬表レース選択メニュー"));
  }
  return menu;
}

// The result type follows the operation: bool for the day openers, int for the horse search. `{}`
// therefore means false or 0, and a search that lists nothing (0) closes the window just as false
// does.
template <class Open>
auto OpenOrClose(void* owner, Open open) -> decltype(open(std::declval<RaceDayMenu&>())) {
  RaceDayMenu* menu = Make(owner);
  if (menu == nullptr) return {};
  const auto result = open(*menu);
  if (!result) menu->Close();
  return result;
}

}  // namespace

void SetRaceDayMenuMaker(RaceDayMenuMaker maker) { Maker() = std::move(maker); }

void SetRaceDayChooser(RaceDayChooser chooser) { Chooser() = std::move(chooser); }

// The length is tested before the parts are cut out, and a longer text passes if its race part is
// valid. "2023052805021211" gives date6 "230528", place 5 and race 11.
bool OpenDdenForRaceId(std::string_view raceId, WindowHistory::NodeId parent, void* owner) {
  if (raceId.size() < 16 || !IsRaceId(PartText(raceId, race_id::Race))) return false;
  const std::string date6(PartText(raceId, race_id::Date6));
  const int place = StrToIntZ(PartOf(raceId, race_id::Place));
  const int race = StrToIntZ(PartOf(raceId, race_id::RaceNum));
  return OpenOrClose(owner,
                     [&](RaceDayMenu& m) { return m.OpenRaceDayAt(date6, place, parent, race); });
}

bool OpenDdenForDayNode(std::string_view date6, int place, WindowHistory::NodeId parent,
                        void* owner) {
  return OpenOrClose(owner,
                     [&](RaceDayMenu& m) { return m.OpenRaceDayAt(date6, place, parent, 0); });
}

bool OpenDdenForDay(std::string_view date6) {
  return OpenOrClose(nullptr, [&](RaceDayMenu& m) { return m.OpenRaceDay(date6); });
}

bool OpenDdenForChosenDay() {
  // Both must be set: without a maker the user would choose a day for a window that cannot appear,
  // so that case falls through to the "not built" message.
  if (Maker() && Chooser()) {
    const std::optional<std::string> day = Chooser()();
    if (!day) return false;
    return OpenOrClose(nullptr, [&](RaceDayMenu& m) { return m.OpenChosenDay(*day); });
  }
  return OpenOrClose(nullptr, [](RaceDayMenu& m) { return m.OpenChosenDay(); });
}

int OpenDdenForHorses(std::string_view joinedKeys, std::string_view caption,
                      WindowHistory::NodeId parent, void* owner) {
  return OpenOrClose(
      owner, [&](RaceDayMenu& m) { return m.OpenHorseSearch(joinedKeys, caption, parent); });
}

}  // namespace zelq
