#pragma once
// How each opener of the race list window prepares it: the list mode, the
// conditions and range it hands over, and the run operation that follows
// (RunList with a code, or the condition dialog before a period read).

#include <string>
#include <string_view>
#include <vector>

#include "app/open_requests.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {

struct SearchStart {
  enum Kind {
    kRunList,                         // continue/re-search at once, then `code`
    kEditConditionThenReadPeriodSum,  // the condition dialog first
    kEditConditionThenSearch,         // the condition dialog, then continue/re-search
    kStartCommentSearch,              // the condition dialog, then the period search
  };
  Kind kind = kRunList;
  int code = 0;
};

// The lines of a CR LF (or LF) separated text, empty lines left out.
std::vector<std::string> SplitKeyLines(std::string_view text);

// The caller's conditions written into the window's record after its reset;
// empty sets and zero values leave the reset's value.
void ApplyRaceSearchCond(const RaceSearchCond& c, RaceSearch& s);

SearchStart PrepareSearch(const DispRaceSearchReq& r, RaceSearch& s);
SearchStart PrepareSearch(const DispKisiDlogReq& r, RaceSearch& s);
SearchStart PrepareSearch(const DispSireDlogReq& r, RaceSearch& s);
SearchStart PrepareSearch(const DispRaceListDlogReq& r, RaceSearch& s);
SearchStart PrepareSearch(const DispRaceListDlogExReq& r, RaceSearch& s);
SearchStart PrepareSearch(const DispDayRunnersDlogReq& r, RaceSearch& s);
// The list tab a comment search of `commentKind` opens on: result comments
// on their own tab, every other kind on the tab of all comments.
int CommentSearchListTab(int commentKind);
// The main window's "レース検索": list mode 4, the condition dialog first.
SearchStart PrepareMainSearch(RaceSearch& s);

}  // namespace zelq
