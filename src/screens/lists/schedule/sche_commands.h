#pragma once
// The commands of the graded-race schedule without widgets: what a double
// click on a row opens, the hand-overs to the race search, the race-link
// key and the file outputs of the listed rows.

#include <optional>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "screens/lists/schedule/sche_list.h"

namespace zelq {

// The meeting day of a row: its results menu when the day is past and the
// calendar knows it; else whether special registrations near the date exist.
struct ScheDayOpen {
  enum Kind { kMeetingResults, kNoResults, kAskSpecialRegistrations };
  Kind kind = kNoResults;
  std::string meetingKey;  // kMeetingResults
  std::string date6;
};
ScheDayOpen ScheDayOpenOf(const ScheRaceRec& r);

// Columns 10 to 15 of a row whose winner is known: the winner's horse data,
// jockey, trainer or pedigree table (the winner looked up first); nothing
// for other columns.
std::optional<OpenRequest> ScheWinnerOpen(ScheRaceRec& r, int col);

// "このレースと同一の重賞レースを検索": tag 0, 1, 3 since 2000, 10, 11, 13 the
// last ten years ("１着馬", "１着馬(同コースのみ)", "全馬"). Nothing for a race
// without a special race number; `none` is set when no meeting day was found.
std::optional<DispRaceSearchReq> ScheSameGradedRaceSearch(const ScheRaceRec& r, int tag,
                                                          bool* none);
// "このレースと同条件のレースの検索(条件・期間指定)".
DispRaceSearchReq ScheSameConditionSearch(const ScheRaceRec& r);
// "当該条件レースの一覧" (tag 0: the listed races already run, their winners
// looked up first) and "当該年の全重賞レースの一覧" (tag 1); nothing while the
// list is empty.
std::optional<DispRaceSearchReq> ScheListedRacesSearch(ScheSchedule& s, int tag);

// The 18-character key of the race links.
std::string ScheLinkKey(const ScheRaceRec& r);

// The output items of "出力" (caption and tag) and the lines an item writes,
// in display order; tags above 19 are formatted text, the others CSV.
enum ScheOutputTag : int {
  kScheOutCsv = 0, kScheOutCsvTitled = 1, kScheOutNames = 2, kScheOutNamesShort = 3, kScheOutText = 20,
};
struct ScheOutputItem {
  const char8_t* caption;
  int tag;
};
const std::vector<ScheOutputItem>& ScheOutputItems();
std::vector<std::string> ScheOutputLines(const ScheSchedule& s, int tag);

}  // namespace zelq
