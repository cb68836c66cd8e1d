#pragma once
// Open requests of the screens a race card links to: the race search with
// the conditions the card sets, the meeting analyses, and the per-race
// screens that read the card itself (rankings, odds, bet memo and the like).
// The card travels as an opaque pointer (a screens/racecard RaceCard); the
// shell only hands it on. Dates are "yyyymmdd", keys code page 932.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/open_request_base.h"

namespace zelq {

// The conditions a caller sets on a new race search window before starting
// it. Empty sets and zero values leave the search's own initial value.
struct RaceSearchCond {
  int listMode = 0;             // what the list shows (0 jockeys, 1 trainers, 2 pairs, 5 races, 7 sires)
  int raceMode = 0;             // 4: races
  int rangeKind = 0;            // 1 every race stored, 2 between start and end, 5 the races of
                                // meetings, 6 the races of raceKeys
  std::string start, end;       // range kind 2: from start (the newest day) back to end
  int finishFrom = 0, finishTo = 0;
  int popularityFrom = 0, popularityTo = 0;
  int distanceFrom = 0, distanceTo = 0;
  int trackCode = 0;
  std::vector<int> places;      // racecourse codes 1 to 10
  std::vector<int> months;      // 1 to 12
  std::vector<int> classes;     // class groups 1 to 10
  std::vector<int> ages;        // age set of the race kind
  std::vector<int> raceKinds;   // 1 special races, 2 ordinary races
  std::vector<int> symbols;     // race-symbol set
  std::vector<int> surfaces;    // 0 turf, 1 dirt, 2 jumps
  int handicap = 0;             // 2: handicaps only
  std::string raceName;         // without spaces
  int specialRaceNo = 0;
  std::string jockeyCodes, trainerCodes, sireCodes;  // "%5.5d" / "%8.8d" codes joined
  bool pairs = false;           // jockey and trainer codes taken as pairs
  std::vector<int> raceNumbers; // race numbers 1 to 12
  // The race lists of range kind 6, CR LF after each entry: race keys (or
  // meeting keys); race key and runner id pairs; race key and description.
  std::string raceKeys, raceKeyPairs, raceKeyTexts;
  // Range kind 5: the meetings as KaisaiSelKey (YYPPK).
  std::vector<std::string> meetings;
};

// A race search started by a caller: `runAtOnce` runs the list at once
// (RunList with `item`), otherwise the condition editor opens before the
// period's sum is read (EditConditionThenReadPeriodSum with `item`).
struct DispRaceSearchReq {
  ZELQ_SCREEN(bool, u8"成績検索");
  RaceSearchCond cond;
  bool runAtOnce = false;
  int item = 0;
};

// The race search of the races or meeting days of `cond.raceKeys`, run at
// once, finishing positions 1 to `finishTo`.
inline DispRaceSearchReq RaceListSearch(int finishTo) {
  DispRaceSearchReq req;
  req.cond.listMode = 5;
  req.cond.rangeKind = 6;
  req.cond.finishFrom = 1;
  req.cond.finishTo = finishTo;
  req.runAtOnce = true;
  return req;
}

// The central results of a group of horses (8-character keys joined) in the
// race search under a caption: group kind 10 every run, 11 the runs after
// the condition's end date, 12 the runs before its start date; the
// condition editor opens before the period is read.
struct DispHorseGroupReq {
  ZELQ_SCREEN(bool, u8"成績検索");
  std::string keys, caption;
  int groupKind = 10;
  RaceSearchCond cond;
};

// Meeting analysis over meeting keys (Tag 0: a race key; others 6-character
// meeting-day keys) or, with `days`, over 14-character meeting-day ids with a
// title. `persons` are the runners' keys (jockey "%5.5d0", trainer
// "%5.5d1", owner "%6.6d5", sire "%8.8d4") with their horse numbers.
struct DispMeetingAnalysisReq {
  ZELQ_SCREEN(bool, u8"開催分析");
  std::vector<std::string> meetings;
  bool days = false;
  std::string title;
  std::vector<std::pair<std::string, int>> persons;
};
// Time analysis of the meeting of a race key.
struct DispMeetingTimeAnalysisReq {
  ZELQ_SCREEN(bool, u8"開催タイム分析");
  std::string raceKey;
  int distance = 0;
  bool dirt = false;
};

// The per-race screens of a card. `card` is the card (RaceCard*).
struct DispTimeRankReq { ZELQ_SCREEN(bool, u8"タイムランク"); void* card = nullptr; };
struct DispHeadToHeadReq { ZELQ_SCREEN(bool, u8"対戦成績"); void* card = nullptr; };
struct DispOtherRankReq { ZELQ_SCREEN(bool, u8"その他ランク"); void* card = nullptr; };
struct DispPrizeReq { ZELQ_SCREEN(bool, u8"入着賞金"); void* card = nullptr; };
// Odds of the card's race: `mode` 0 odds, 1 odds and voting, 10 from the
// menu; `horseNo` above 0 opens the odds of that horse.
struct DispCardOddsReq {
  ZELQ_SCREEN(bool, u8"オッズ");
  void* card = nullptr;
  std::string raceKey, mmdd;
  int mode = 0, horseNo = 0;
};
// The bet memo of a race: what the opener knows of it (the header of a memo
// the store does not hold yet), and who opened it (0 the race card or a
// window of it, 2 the results window).
struct DispBetMemoReq {
  ZELQ_SCREEN(bool, u8"買い目");
  void* card = nullptr;
  std::string raceKey;
  std::string month, day;  // "mm", "dd"
  int runners = 0;
  uint8_t ageLimit = 0;  // race-kind (age-limit) code
  char grade = ' ';
  uint8_t raceCond = 0;  // race condition (class) code
  char raceDataKind = '\0';
  int openerKind = 0;
};
// The bet consensus of a race: its key, month and day ("mm", "dd"), class
// (condition) code and runner count.
struct DispZosaReq {
  ZELQ_SCREEN(bool, u8"ZOSA");
  void* card = nullptr;
  std::string raceKey;
  std::string month, day;
  uint8_t classCode = 0;
  int runners = 0;
};
// The horse data of runner `row` (1-based) of the card, in card mode: the
// window reads the card's own runner row and steps through its runners.
struct DispCardUmaReq {
  ZELQ_SCREEN(bool, u8"馬データ");
  void* card = nullptr;
  int row = 0;
};
struct DispFlashResultsReq { ZELQ_SCREEN(bool, u8"速報成績"); void* card = nullptr; };
// The card analysis over the cards of the card's source (race-day menu,
// special-registration list or virtual card maker): `kind` 0 every card,
// else the runners' key `key` of that analysis kind (1 jockey, 3 trainer, 6
// owner, 7 breeder, 8 sire, 10 dam's sire).
struct DispCardAnalysisReq {
  ZELQ_SCREEN(bool, u8"出馬表分析");
  void* card = nullptr;
  int kind = 0;
  std::string key;
};
// Hill training of the card's runners: one line per runner, `row` the
// runner to show first.
struct DispCardHanroReq {
  ZELQ_SCREEN(bool, u8"坂路調教一覧");
  void* card = nullptr;
  std::string lines;
  int row = 1;
};

}  // namespace zelq
