#pragma once
// The openers of list mode 3: they build the horse group of the race list
// (HorseGroup, in RaceSearch), collect the races its horses ran and set the
// caption. OpenSumaGroup, OpenHorseList and OpenSumaGroupByKind take the
// horse search's rows; OpenHorseGroup reads the horses of a key string from
// the horse store under the wait window (GroupOpenHost).

#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_txuma.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {

// The [MAIN_WINDOW] "WindowFlag" character of the several-owner option.
inline constexpr int kMainFlagMultiOwner = 18;
bool MultiOwnerSetting();

// What OpenHorseGroup asks of the window.
class GroupOpenHost {
 public:
  virtual ~GroupOpenHost() = default;
  // The caption is set: register the window in the history and show it.
  virtual void GroupCaptionSet() = 0;
  // The text of the window's main panel.
  virtual void ShowMainPanel(std::string_view text) = 0;
  // The wait window over the disabled main window, and its poll (true once
  // the stop button was pressed); EndWait closes it and enables the main
  // window again.
  virtual void StartWait() = 0;
  virtual bool PollWait(std::string_view text) = 0;
  virtual void EndWait() = 0;
};

// The group entry of a horse from its UM record and the index entry found
// for it; false (no entry) unless the record begins "UM".
bool GroupEntryFromHorseRecord(std::string_view record, const UmaIndexEntry& found, TUList& entry);

// Race keys (10 characters, with the horse number) of the horse's central
// runs (racecourses 01-10), from its race history, appended to `keys`.
void AddCentralRaceKeys(std::string_view horseKey, std::vector<std::string>& keys);

// The horse search's rows, keyed by UXCode. OpenSumaGroup takes the
// several-owner option; OpenSumaGroup and OpenHorseList fill a row's sale
// texts when they are not known yet ("-").
void OpenSumaGroup(RaceSearch& s, std::vector<TXuma>& rows);
// Also collects the rows' central race keys (range kind 6, fixed).
void OpenHorseList(RaceSearch& s, std::vector<TXuma>& rows);
// Collects each run as race id + horse key (range kind 8, fixed); with
// `localOnly` only runs outside the central racecourses.
void OpenSumaGroupByKind(RaceSearch& s, const std::vector<TXuma>& rows, bool localOnly);

// The horses of `keys` (8 characters each; a shorter rest is ignored) as a
// group of `kind` named `name`: false when no key is given (said) or the
// wait window's stop was pressed; the caller then closes the window.
bool OpenHorseGroup(RaceSearch& s, std::string_view keys, std::string_view name, int kind,
                    GroupOpenHost& host);

}  // namespace zelq
