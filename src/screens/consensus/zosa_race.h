#pragma once
// The bet consensus of one race: the programs read from a bet log beside
// the race's odds and result, each program's synthetic odds and winning
// pick, the tally of win and pair picks by horse with a consensus odds
// estimate, the tally by pair with its marks, the orders of both lists and
// the programs behind a chosen horse or pair.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "intake/odds/odds_record.h"
#include "screens/consensus/zosa_log.h"

namespace zelq {

struct ZosaWinTally {
  int32_t WinCount = 0;   // programs whose win pick is the horse
  int32_t SoftCount = 0;  // programs with the horse in a counted pick
  int32_t PairCount = 0;  // counted picks holding the horse
  double ZosaOdds = 0;    // consensus odds estimate; 0 none
};

struct ZosaPairTally {
  uint8_t Horse1 = 0, Horse2 = 0;  // lower first; 0 no pair in this record
  int32_t AdoptCount = 0;
  bool Marked = false;
};

// Records 0-152 are the horse pairs by UmarenPairIndex; 153-160 the equal
// bracket pairs 1-1 .. 8-8, tallied while quinella is not sold.
inline constexpr int kZosaPairRecords = kUmarenPairCount + 8;
inline constexpr int kZosaWinRecords = 21;  // horses 1-20

// One program of a side list and the pick (1-based) that put it there.
struct ZosaSideEntry {
  int soft = 0;  // index into Softs
  int pick = 0;  // 0 for the win list
};


// The four grids' columns, in the order of their titles.
// clang-format off
enum ZosaSoftColumn : int {
  kZosaSoftName = 0, kZosaSoftCode = 1, kZosaSoftWin = 2, kZosaSoftPick1 = 3, kZosaSoftPick2 = 4,
  kZosaSoftPick3 = 5, kZosaSoftPick4 = 6, kZosaSoftPick5 = 7, kZosaSoftPick6 = 8, kZosaSoftSynOdds = 9,
  kZosaSoftComment = 10,
};
enum ZosaWinColumn : int {
  kZosaWinUmaban = 0, kZosaWinCount = 1, kZosaWinShare = 2, kZosaWinPicked = 3, kZosaWinPickRate = 4,
  kZosaWinPicks = 5, kZosaWinPickShare = 6, kZosaWinZOdds = 7, kZosaWinTanOdds = 8,
};
enum ZosaPairColumn : int {
  kZosaPairNo = 0, kZosaPairFocus = 1, kZosaPairPicked = 2, kZosaPairPickRate = 3, kZosaPairOdds = 4,
};
enum ZosaSideColumn : int {
  kZosaSideName = 0, kZosaSideCode = 1, kZosaSidePick = 2, kZosaSideSynOdds = 3,
};
// clang-format on

class ZosaRace {
 public:
  // ---- the race ----
  std::string Key;         // short race key, 8 characters
  std::string Month, Day;  // "MM", "DD"
  int Runners = 0;
  uint8_t ClassByte = 0;
  TOddsData Odds;
  bool UmarenSold = true;  // IsUmarenSold for the runner count

  // ---- the programs ----
  std::vector<ZosaSoft> Softs;  // in display order after a sort
  int DisplayMode = 0;          // 0 picks, 1 odds
  int SortColumn = -1;          // 0-10, -1 none yet
  int SortDirection = 1;        // 1 in sort order, 0 reversed
  int ValidCount = 6;           // picks counted: 1-5, 6 all

  // ---- the tallies ----
  std::array<ZosaWinTally, kZosaWinRecords> Win{};
  int32_t SW = 0, SoftTotal = 0, SC = 0;
  std::array<ZosaPairTally, kZosaPairRecords> Pairs{};
  std::vector<int> PairOrder;  // record indices in display order
  int PairRows = 0;
  int PairSortColumn = 1;
  int PairDirection = 0;
  int ChosenA = 0, ChosenB = 0;  // the pair behind the side list

  int RaceNumber() const;
  // "結果 : 1-2-3-4-5  単 \..." or "結果 : 未確定".
  std::string ResultText() const;
  // The date and meeting labels ("2024年 1月 5日", "1回中山1日目 １１Ｒ").
  std::string DateLabel() const;
  std::string MeetingLabel() const;

  bool IsWinHit(int h) const;
  bool IsWakurenHit(int a, int b) const;
  bool IsUmarenHit(int a, int b) const;
  // Whether a program's picks count for this race, and pick i of it does.
  bool KindFits(const ZosaSoft& s) const;
  bool Counts(const ZosaSoft& s, int i) const;

  // Odds x 10 of the program's win pick and pair pick i (0 none).
  int32_t WinOdds(int horse) const;
  int32_t PairOdds(uint8_t kind, const ZosaPick& p) const;
  // The odds x 10 of a pair of the pair tally (quinella when sold).
  int32_t TallyPairOdds(const ZosaPairTally& p) const;

  void ComputeSyntheticOdds();
  void TallyWin();
  void TallyPairs();
  // The grids' sorts: a second sort by the same column only reverses.
  void SortSofts(int column);
  void ResortSofts();
  void SortPairs(int column);
  int SoftIndexOfRow(int row) const;
  int PairIndexOfRow(int row) const;  // a record index, -1 outside

  // Counts and tallies again after the valid pick count changed.
  void SetValidCount(int count);

  // ---- marks ----
  void TogglePairMark(int record);
  void ClearMarks();
  // Marks the pairs with at least `adopt` picks and odds low..high, up to
  // `most` of them (marks already set stay).
  void MarkByConditions(int low, int high, int adopt, int most);
  int MarkCount() const;
  // "%2dR    " and the marked pairs in display order, at most 30; `more`
  // tells whether a 31st was left out. Empty when none is marked.
  std::string MarkedPairsText(bool* more) const;

  // ---- side lists ----
  std::vector<ZosaSideEntry> SoftsOfWinPick(int horse) const;
  std::vector<ZosaSideEntry> SoftsOfPair(int a, int b) const;
  std::string WinSideTitle(int horse, size_t entries) const;
  std::string PairSideTitle(size_t entries) const;
  // The display row (1-based) of the program of a side-list entry.
  int RowOfSoft(int soft) const;
};

}  // namespace zelq
