#pragma once
// The race card's search links and small commands beyond its main links
// (card_links.h): course records, the record race, the runners in the horse
// search, the runners' past runs and the meeting's races in the race search,
// siblings and offspring of all runners, the same graded race over ten
// years, the header copied to the clipboard, the last jockeys taken over on
// a virtual card and the colour base of the corrected-time colouring.

#include <optional>
#include <string>

#include "app/open_requests_card.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// "当競馬場・レコード一覧(&R)" and "当コースレコード履歴一覧".
bool OpenCourseRecordList(RaceCard& card);
bool OpenCourseRecordHistory(RaceCard& card);
// "コースレコードを記録したレース": the results of the latest race before this
// one that set the course record; a message when there is none or it cannot
// be shown.
bool OpenRecordRace(RaceCard& card);

// "出走馬を馬データ検索で一覧(&U)", "全馬の兄弟馬一覧(&B)" and
// "全馬の種牡馬の産駒を一覧": the runners' horse keys (or sire codes), or the
// message "有効な馬データがありません".
bool SendRunnersToSuma(RaceCard& card);
bool OpenAllSiblings(RaceCard& card);
bool OpenAllSiresOffspring(RaceCard& card);

// The three race lists of the runners' past runs at the central racecourses
// (the first `limit` runs of each runner; 0 all): run keys; run key and
// the runner's race id in this race; run key and a description of this race.
struct PastRunLists {
  std::string keys, pairs, texts;
};
PastRunLists RunnerPastRunLists(const RaceCard& card, int limit);
// "出走馬の全戦歴をレース検索で一覧" (Tag 0), "出走馬の最大過去～走をレース検索で
// 一覧" (Tag 1, which asks for the number of runs) and "出走馬の同コース成績を
// レース検索で一覧(馬別集計)" (Tag 2).
bool SearchRunnersPastRuns(RaceCard& card, int tag);
// The request of Tag 2 for the lists.
DispRaceSearchReq RunnersSameCourseSearch(const RaceCard& card, const PastRunLists& lists);

// "開催内レース一覧(1着馬)" (Tag 0) and "開催内レース一覧(全馬)" (Tag 1).
DispRaceSearchReq MeetingRacesSearch(const RaceCard& card, int tag);
bool OpenMeetingRaces(RaceCard& card, int tag);

// "同重賞・過去10年" (Tag 0), "(同コースのみ)" (1), "(同コース・タイム)" (2),
// "(全着順)" (3): nothing without a special race number; the races of the
// ten years before from the schedule files (none: a message).
std::optional<DispRaceSearchReq> GradeRaceSearch(const RaceCard& card, int tag, bool* noneFound);
bool SearchSameGradedRace(RaceCard& card, int tag);

// "レース名・条件等をクリップボードにコピー": the header panels' texts.
std::string CardUpperText(const RaceCard& card);
void CopyCardUpper(RaceCard& card);

// "前走の騎手を取り込む" (virtual cards only): each runner whose newest past
// run is loaded and names a jockey takes that jockey; the number changed.
int TakeLastJockeys(RaceCard& card);

// The colour-base edit (edHTST, 0 to 1000): the card's base becomes the
// position; with the shared setting on the shared base does too, and a
// position outside 1 to 999 snaps both back to 100 without a repaint.
struct ColourBaseChange {
  int position = 100;   // what the edit shows afterwards
  bool repaint = false;
};
ColourBaseChange ColourBaseEdited(RaceCard& card, int position);

}  // namespace zelq
