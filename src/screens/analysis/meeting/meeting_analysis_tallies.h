#pragma once
// The tallies of the meeting analysis "開催分析" (form `TfmDRNK`): the stored
// results of meetings, races or racing days added race by race to the person
// tallies (jockeys, trainers, owners, sires), the race-class tallies with
// their three totals and the runner classes. Every reader adds to what is
// there; only ClearTallies removes it.
//
// The person and class lists keep the order in which their entries first
// appeared (the screen's "読み込み順"); an index beside each list finds an
// entry, so that a list of many seasons' owners is not searched per runner.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "screens/analysis/meeting/meeting_analysis_tally.h"

namespace zelq {

// What a reading takes from the screen's options, read at tally time.
struct DrnkReadOptions {
  bool byArrival = false;   // order basis "入線順位" (else "確定着順")
  bool flash = false;       // "速報成績も集計対象にする"
  bool addedPrize = false;  // "賞金に付加賞金も追加する"
  bool highSpeed = false;   // no sire tallies
};

// A list of person tallies in order of first appearance, found by code.
class DrnkPersonList {
 public:
  // The tally of `code`, or nullptr.
  KAKC_RD* Find(int32_t code);
  const KAKC_RD* Find(int32_t code) const;
  // Appends a zero-filled tally for `code` (not yet in the list).
  KAKC_RD& Add(int32_t code);
  void Clear();
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const KAKC_RD& operator[](size_t i) const { return items_[i]; }
  KAKC_RD& operator[](size_t i) { return items_[i]; }
  const std::vector<KAKC_RD>& items() const { return items_; }

 private:
  std::vector<KAKC_RD> items_;
  std::unordered_map<int32_t, size_t> index_;
};

class MeetingAnalysisTallies {
 public:
  DrnkReadOptions options;
  // Called once per payout slot of a meeting or day read (done, slots), for
  // the screen's progress bar.
  std::function<void(int, int)> slotProgress;

  // A meeting by the short race key of one of its days ("PPYYKD"): its
  // payout, race and runner files read whole. True when a race was tallied;
  // the meeting's KaisaiSelKey is then added to the meeting list.
  bool ReadMeeting(std::string_view key);
  // One race by its race key; true when tallied (and added to the tallied
  // race keys).
  bool ReadRace(std::string_view raceKey);
  // One racing day by a race id of that day; true when a race was tallied.
  bool ReadDay(std::string_view raceId);

  // Adds one race (its RA and HR records and its runners' SE records back to
  // back, 555 bytes apart) to every tally.
  void TallyRace(std::string_view ra, std::string_view hr, std::string_view runners);
  // The race's class key; empty for a race in no class (a steeplechase,
  // another age or class code).
  static std::string ClassKeyOfRace(std::string_view ra);
  // The jockey's tally of a code, or nullptr.
  KAKC_RD* FindKisiTally(int32_t code) { return jockeys.Find(code); }
  // The section a section button's tag picks.
  static DosuTally SectionOf(const KAKC_RD& person, int tag);

  // Empties every tally and list.
  void ClearTallies();
  // The class tallies regrouped by course and distance (key characters 1-7)
  // or by age class and class (characters 8-9), in order of first
  // appearance, each group keeping its first member's key.
  void GroupByCourse();
  void GroupByCondition();

  DrnkPersonList jockeys, trainers, owners, sires;
  std::vector<KaisaiClassTally> classes;
  std::vector<KaisaiClassTally> grouped;
  RunnerClassTally runnerClasses{};
  KaisaiClassTally totalAll, totalTurf, totalDirt;
  int64_t races = 0;
  // KaisaiSelKey (YYPPK) of every meeting or day that tallied a race.
  std::vector<std::string> meetings;
  std::vector<std::string> requestedRaceKeys;
  std::vector<std::string> talliedRaceKeys;

 private:
  // The records of one slot (payout, race, runners), accepted and tallied.
  bool TallySlot(std::string_view hr, std::string_view ra, std::string_view runnerSlot);
  bool AcceptsPayout(std::string_view hr) const;
  bool AcceptsRace(std::string_view ra) const;
  bool AcceptsRunners(std::string_view runners) const;
  void TallyRunner(std::string_view ra, std::string_view hr, std::string_view se, int n,
                   KAKC_RD& person) const;
  void TallyRunnerClasses(std::string_view ra, std::string_view hr, std::string_view se, int n);
  void TallyClass(KaisaiClassTally& t, std::string_view ra, std::string_view hr,
                  std::string_view runners, int count) const;
  KaisaiClassTally& FindClassTally(const std::string& key);
  void Regroup(size_t from, size_t length);

  std::unordered_map<std::string, size_t> classIndex_;
};

// The sire's breeding number of a runner record (SE) by its horse entry; 0
// when the horse data does not know the horse or its sire.
int32_t SireOfRunner(std::string_view se);

// The KaisaiSelKey (YYPPK) of a race key (PPYYK…).
std::string KaisaiSelKeyOfRaceKey(std::string_view raceKey);

}  // namespace zelq
