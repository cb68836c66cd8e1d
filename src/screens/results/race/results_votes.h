#pragma once
// The vote counts of the race shown in the results window ("票数"): the
// window's vote-count record with its refunds taken from the race result,
// the return-rate class, the display divisors, the popularity lists of the
// combination pools, temporary changes of one runner's votes, and the small
// texts every vote view and output shares (money, shares of combinations
// holding a runner, hit tests against the paid combinations).
//
// Bet types are numbered 0..7 in the fixed order win, place, bracket
// quinella, quinella, wide, exacta, trio, trifecta.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "intake/votes/hyosu_record.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

inline constexpr int kVoteWin = 0, kVotePlace = 1, kVoteBracket = 2, kVoteQuinella = 3, kVoteWide = 4,
                     kVoteExacta = 5, kVoteTrio = 6, kVoteTrifecta = 7;

// One combination of a popularity list: its votes and numbers (c 0 for pairs).
struct VotePopEntry {
  int64_t votes = 0;
  int a = 0, b = 0, c = 0;
};

// The view's tabs, in the order of their captions.
// clang-format off
enum VoteTab : int {
  kVoteTabTanFuku = 0, kVoteTabWakuren = 1, kVoteTabUmaren = 2, kVoteTabWide = 3, kVoteTabUmatan = 4,
  kVoteTabSanrenpuku = 5, kVoteTabSanrentan = 6, kVoteTabWakurenPop = 7, kVoteTabUmarenPop = 8,
  kVoteTabWidePop = 9, kVoteTabUmatanPop = 10, kVoteTabSanrenpukuPop = 11, kVoteTabSanrentanPop = 12,
  kVoteTabFukushoCombo = 13,
};
// clang-format on

// The display modes, in the order of their buttons.
enum VoteDisplayMode : int {
  kVoteModeOdds = 0, kVoteModeColouredOdds = 1, kVoteModeShare = 2, kVoteModeVotes = 3,
  kVoteModeAmount = 4, kVoteModeReturnRate = 5,
};

class ResultVotes {
 public:
  HyosuRecord rec;
  int tab = 0;   // 0..13, survives race changes
  int mode = 0;  // 0..5, survives race changes
  int row = 1;   // the vote grid's remembered runner row
  int selected = 1;         // the horse chosen in the selector
  bool premiumOff = false;  // "JRAプレミアムをオフにしてみる": classes 4-9 count as 3
  // Display divisors by bet type (place, bracket, quinella, exacta, trio,
  // trifecta; the others stay 1).
  std::array<int, 8> divisors{1, 1, 1, 1, 1, 1, 1, 1};

  // Loaded parts above 0.
  bool loaded() const { return rec.LoadedParts > 0; }
  // Runners of the vote data: the race's runner count, at most 18.
  int runners() const;

  // keep false: reads the race's stored votes, fetching them in real time
  // first when the race holds flash results only (a fetch that fails with
  // JV-Link's error says "票数データの取得ができないため、処理を中止しました");
  // keep true: only recomputes refunds, class and lists from the record
  // (after a temporary change). True when the record is usable.
  bool LoadHyosu(const S_SD& sd, bool keep);
  // Back to not loaded (a reload, another race).
  void Forget();
  // Refunded flags from the race result (abnormality 1-3), the refunded
  // votes, places paid when the data has none, and the divisors.
  void ComputeRefunds(const S_SD& sd);

  // The popularity list of bet type 2..7, built on first use after a load:
  // most votes first, equal votes in ascending numbers; brackets, quinella
  // and wide only with votes, the others with their zero-vote combinations
  // last. Refunded combinations are left out.
  const std::vector<VotePopEntry>& Popularity(int bet);

  // A temporary change of the win (bet 0) or place (bet 1) votes of a
  // horse: refused with "この値は指定できません" (false) for votes of 0 or
  // less or above 100,000,000; ignored when the pool would pass
  // 100,000,000; otherwise the record is recomputed.
  bool SetRunnerVotes(const S_SD& sd, int bet, int horse, int64_t votes);

 private:
  std::array<std::vector<VotePopEntry>, 8> popularity_;
  std::array<bool, 8> popularityBuilt_{};
};

// 1 below 10,000,000, 10 below 100,000,000, 100 up to 999,999,999, else 1000.
int HyosuDisplayScale(int64_t votes);

// Votes (units of 100 yen) as an amount: below 100 "%6d" yen (green), below
// 1,000,000 "%4d万" (blue), below 100,000,000 "%4.1f億", else "%4d億"
// (red). Callers append "円" where they need it.
struct HyosuMoney {
  std::string text;
  Color color = 0;
};
HyosuMoney FormatHyosuMoney(int64_t votes);

// "%5.1f%%" of the votes of the combinations holding horse n against the
// pool's total: code 15 quinella (bracket pairs when quinella was not sold),
// 16 wide, 17 exactas either way, 18 exactas with n first, 19 with n
// second, 20 trios (the results grid's items 129-134 mean the same). Empty
// for a pool without sales or a horse outside the field.
enum RunnerShareCode : int {
  kShareQuinella = 15, kShareWide = 16, kShareExacta = 17, kShareExactaFirst = 18,
  kShareExactaSecond = 19, kShareTrio = 20,
};
std::string RunnerComboShareText(const ResultVotes& v, const S_SD& sd, int code, int n);

// Hit tests against the race's paid combinations (pairs in either order
// except the exacta; the trio in any order).
bool IsWakurenHit(const S_SD& sd, int a, int b);
bool IsUmarenHit(const S_SD& sd, int a, int b);
bool IsWideHit(const S_SD& sd, int a, int b);
bool IsUmatanHit(const S_SD& sd, int first, int second);
bool IsSanrenpukuHit(const S_SD& sd, int a, int b, int c);
bool IsSanrentanHit(const S_SD& sd, int first, int second, int third);

// The votes of a combination of bet type 2..7 (c unused for pairs); 0 for
// numbers outside the tables.
int64_t ComboVotes(const HyosuRecord& rec, int bet, int a, int b, int c = 0);
// Its refunded flag.
bool ComboRefunded(const HyosuRecord& rec, int bet, int a, int b, int c = 0);
// Whether runner `r`'s win and place votes were refunded: the race result
// says so, or the vote record's refund of its horse number.
bool RunnerVotesRefunded(const HyosuRecord& rec, const SU_SD& r);

}  // namespace zelq
