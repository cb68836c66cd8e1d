#pragma once
// The tests of a race search: a race record, a payout record, the result of
// a race over all its runners, and one runner, each against the held
// conditions (TSrDlog). A condition at its neutral value is not tested; the
// first failing condition rejects. Records are read through their declared
// layouts; a missing or malformed field reads as 0.
//
// What lies outside the race's own records (masters, marks, comments,
// external indexes, a horse's history, bet tickets) comes through
// SearchLookups, so the tests run over fixtures without those stores.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "screens/racelist/dlog_sr.h"

namespace zelq {

// One external-index value of a horse: value, rank (0 none) and gap.
struct ExtIndexValue {
  int32_t value = 0;
  int rank = 0;
  int32_t gap = 0;
};

class SearchLookups {
 public:
  virtual ~SearchLookups() = default;
  // Affiliation 1..4 of a jockey or trainer in the masters; 0 when unknown.
  virtual int KisiArea(int code) = 0;
  virtual int ChokArea(int code) = 0;
  // Runner lookups by the 18-character runner id.
  virtual int AgariRank(std::string_view runnerId) = 0;
  virtual int WeeksSincePrevRun(std::string_view horseKey, std::string_view runnerId) = 0;
  virtual int RunsSinceLayoff(std::string_view horseKey, std::string_view runnerId) = 0;
  virtual int CareerRunNumber(std::string_view horseKey, std::string_view runnerId, int kind) = 0;
  virtual std::string PrevJockey(std::string_view runnerId) = 0;
  // The sire's breeding number of a horse; 0 when unknown.
  virtual int SireOf(std::string_view horseKey) = 0;
  virtual bool IsCheckHorse(std::string_view horseKey) = 0;
  // Whether the course (the racecourse of the 16-character race id, track
  // code and distance) belongs to the course group.
  virtual bool IsCourseInGroup(std::string_view group, std::string_view raceId, int trackCode, int distance) = 0;
  // External index `kind` (TSrDlog.ExtIndex) of horse `no` of a race of
  // `runners` registered runners; value -999998 when the index file is
  // missing.
  virtual ExtIndexValue ExtIndex(int kind, std::string_view raceId, int no, int runners) = 0;
  // Estimated place odds (x10) of horse `no` from the race's place vote
  // counts, with the registered runners and the horse's abnormality code;
  // `notP10` never applies the minimum-payout adjustment. 0 when none.
  virtual int FukuOddsLow(std::string_view raceId, int no, int runners, int abnormality, bool notP10) = 0;
  virtual int FukuOddsHigh(std::string_view raceId, int no, int runners, int abnormality) = 0;
  // Marks: the 6-character race mark of kind 1..3, the palette position of
  // a race-mark text (9998 not in the palette, 9999 empty), of a horse mark
  // in set 1..8 (999 not in the palette).
  virtual std::string RaceMark(std::string_view raceKey, int kind) = 0;
  virtual int RaceMarkIndex(std::string_view text) = 0;
  virtual int UmaMarkIndex(int set, std::string_view mark) = 0;
  // The horse-mark record of a race key and set 1..8 (6 characters of race
  // mark, then 2 per horse number); empty when none.
  virtual std::string UmaMarkRecord(std::string_view raceKey, int set) = 0;
  // The race comment of an 8-character race key, and whether a word is in it.
  virtual std::string RaceComment(std::string_view raceKey) = 0;
  virtual bool MatchText(std::string_view word, std::string_view text, bool ignoreCase, bool regex) = 0;
  // Bet tickets stored for a race id, and the WIN5 leg of a race id (0 none).
  virtual bool HasBetTickets(std::string_view raceId) = 0;
  virtual int Win5Leg(std::string_view raceId) = 0;
  // Loads user index definition n into the search's slot; its title. A
  // negative n readies the slot for the built-in indexes.
  virtual bool SelectExtIndex(int n, std::string* title) = 0;
};

// Lookups with nothing stored: every lookup finds nothing.
class NoSearchLookups : public SearchLookups {
 public:
  int KisiArea(int) override { return 0; }
  int ChokArea(int) override { return 0; }
  int AgariRank(std::string_view) override { return 0; }
  int WeeksSincePrevRun(std::string_view, std::string_view) override { return -1; }
  int RunsSinceLayoff(std::string_view, std::string_view) override { return -1; }
  int CareerRunNumber(std::string_view, std::string_view, int) override { return -1; }
  std::string PrevJockey(std::string_view) override { return {}; }
  int SireOf(std::string_view) override { return 0; }
  bool IsCheckHorse(std::string_view) override { return false; }
  bool IsCourseInGroup(std::string_view, std::string_view, int, int) override { return false; }
  ExtIndexValue ExtIndex(int, std::string_view, int, int) override { return {}; }
  int FukuOddsLow(std::string_view, int, int, int, bool) override { return 0; }
  int FukuOddsHigh(std::string_view, int, int, int) override { return 0; }
  std::string RaceMark(std::string_view, int) override { return {}; }
  int RaceMarkIndex(std::string_view) override { return 9999; }
  int UmaMarkIndex(int, std::string_view) override { return 999; }
  std::string UmaMarkRecord(std::string_view, int) override { return {}; }
  std::string RaceComment(std::string_view) override { return {}; }
  bool MatchText(std::string_view word, std::string_view text, bool, bool) override {
    return text.find(word) != std::string_view::npos;
  }
  bool HasBetTickets(std::string_view) override { return false; }
  int Win5Leg(std::string_view) override { return 0; }
  bool SelectExtIndex(int, std::string*) override { return false; }
};

// The per-race external index arrays, by horse number 1..18 (index 0 unused).
struct RaceExtIndex {
  std::array<int32_t, 19> value{};
  std::array<uint8_t, 19> rank{};
  std::array<int32_t, 19> gap{};
};

// Code lists of 5-character codes: the 1-based position of the first equal
// code (0 absent), and whether the n-th code equals `code`.
int FindCodeInList(std::string_view list, std::string_view code);
bool CodeAtPosition(std::string_view list, std::string_view code, int n);

// Early pace of `furlongs` furlongs (sum of the first laps, plus the share
// of the next lap when the distance is not a multiple of 200 m, halves to
// even); closing time of the last `furlongs` laps.
int EarlyPace(std::string_view ra, int furlongs);
int ClosingTime(std::string_view ra, int furlongs);
// The runaway-leader test over the race's corner passing orders.
bool HasRunawayLeader(std::string_view ra);

// The race tests that the bet simulation shares: the class (EncodeClassCode
// masked with 0xFC) against items 1 新馬 .. 11 全重賞, the race-symbol code
// against the restriction items, the race kind against the age items, and a
// race-mark palette position (0..511) against a set in two halves.
bool ClassMatches(uint16_t set, int c);
bool GenteiMatches(uint16_t set, std::string_view sym);
bool ShubetsuMatches(uint8_t set, int k);
bool InHalves(const std::bitset<256> (&set)[2], int q);

bool RaceMatches(const TSrDlog& c, std::string_view ra, SearchLookups& lookups);
bool NeedsPayoutTest(const TSrDlog& c);
bool PayoutMatches(const TSrDlog& c, std::string_view hr);
// The race-mark conditions of a race key.
bool RaceMarksMatch(const TSrDlog& c, std::string_view raceKey, SearchLookups& lookups);
// The same over the fields: the second list (`all2` or `set2`, of race-mark
// kind kind2 + 1), then the first (any of the kinds 1..3).
bool RaceMarkListsMatch(bool all1, const std::bitset<256> (&set1)[2], bool all2, const std::bitset<256> (&set2)[2],
                        int kind2, std::string_view raceKey, SearchLookups& lookups);
// The result over the entries E (102 bytes per runner); fills `ext`.
bool ResultMatches(const TSrDlog& c, std::string_view raceId, std::string_view entries,
                   RaceExtIndex& ext, SearchLookups& lookups);
// One runner: its entry, horse number p, the horse-mark records of sets
// UMark3Kind+1, UMark2Kind+1 and 1, the race id and the registered runners.
bool RunnerMatches(const TSrDlog& c, std::string_view entry, int p, std::string_view marks3,
                   std::string_view marks2, std::string_view marks1, std::string_view raceId, int n,
                   const RaceExtIndex& ext, SearchLookups& lookups);

}  // namespace zelq
