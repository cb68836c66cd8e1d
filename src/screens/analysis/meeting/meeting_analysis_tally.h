#pragma once
// The counter blocks of the meeting analysis "開催分析": the place counts,
// money and popularity figures of a person (`DosuTally`, nine sections in a
// `KAKC_RD`), the payout bands and first-two distributions of a race class
// (`KaisaiClassTally`) and the runner classes (`RunnerClassTally`), with the
// values the screens and outputs derive from them. Plain values; the
// tallying itself is MeetingAnalysisTallies (meeting_analysis_tallies.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/place_tallies.h"
#include "store/kc_record.h"

namespace zelq {

// One counter block. Orders are finishing positions (0 for none); prize
// money is in 10,000 yen; payouts are yen per 100-yen stake.
struct DosuTally {
  Dosu places{};         // 1st to 5th, then 6th or worse or no position
  // Sums over many races: 64-bit, as every sum of yen.
  int64_t winPay = 0;    // win payout sum
  int64_t placePay = 0;  // place payout sum
  int64_t prize = 0;
  int64_t orderSum = 0;  // a missing position counts as the starters
  int64_t popularitySum = 0;
  int64_t fav3 = 0;         // runs with popularity 1 to 3
  int64_t fav5 = 0;         // runs with popularity 1 to 5
  int64_t reliability = 0;  // points of the popularity reliability
  double expectedWins = 0;  // sum of 1000 / (odds x 10) over runs with odds above 0.9
};

// Adds one run: its place, the prize and payouts, and, for a popularity of
// 1 or more, the popularity figures (order 0 adds `starters` to the order
// sum). `odds` is the stored value, odds x 10.
void AddDosuTally(DosuTally& t, int order, int prize, int odds, int popularity, int placePay,
                  int winPay, int starters);

// Sections of a person tally.
inline constexpr int kDrnkSections = 9;
namespace drnk_section {
inline constexpr int kAll = 0;
inline constexpr int kTurf = 1;
inline constexpr int kDirt = 2;
inline constexpr int kSpecial = 3;
inline constexpr int kOrdinary = 4;
inline constexpr int kGraded = 5;
inline constexpr int kFavourite = 6;
inline constexpr int kTwoYearOld = 7;
inline constexpr int kThreeYearOld = 8;
}  // namespace drnk_section

// One person: a jockey or trainer (its KCRecord in `header`), an owner
// (key code the owner code, its name) or a sire (key code the breeding
// number; the name is read when it is first shown).
struct KAKC_RD {
  KCRecord header{};
  int32_t keyCode = 0;
  std::string name;
  std::array<DosuTally, kDrnkSections> sections{};
};

// The section buttons' tags, in the buttons' order ("全成績" 0 … "3歳戦" 8).
enum DrnkSectionTag : int {
  kSectionTagAll = 0,
  kSectionTagTurf = 1,
  kSectionTagDirt = 2,
  kSectionTagFavourite = 3,
  kSectionTagGraded = 4,
  kSectionTagSpecial = 5,
  kSectionTagOrdinary = 6,
  kSectionTagTwoYearOld = 7,
  kSectionTagThreeYearOld = 8,
};
// The section of a section button's tag; other tags give section 0.
int SectionOfTag(int tag);

// Counters of a race class, by index (kClass* below).
inline constexpr int kClassCounters = 79;
namespace drnk_class {
inline constexpr int kWinBands = 0;  // 0-5
inline constexpr int kQuinellaSum = 6;
inline constexpr int kQuinellaBands = 7;  // 7-12
// The bet types with several payouts: sum, six bands, races with a
// payout, number of payouts.
inline constexpr int kBracketSum = 13;
inline constexpr int kWideSum = 22;
inline constexpr int kExactaSum = 31;
inline constexpr int kTrioSum = 40;
inline constexpr int kTrifectaSum = 49;
inline constexpr int kPopularity = 58;  // 58-65: 1 to 7, 8 or worse
inline constexpr int kRunStyle = 66;    // 66-70: 逃げ 先行 差し 追込 マクリ
inline constexpr int kFrame = 71;       // 71-78: frames 1 to 8
}  // namespace drnk_class

// The 9-character class key: racecourse, surface ("0" turf, "1" dirt),
// distance, age class ("0"-"2") and class ("0" 新馬 … "5" オープン).
struct KaisaiClassTally {
  std::string key;
  // Payout sums and counts over every race of the seasons: 64-bit.
  int64_t races = 0;
  int64_t winSum = 0;
  std::array<int64_t, kClassCounters> c{};
};
// Adds every counter of `from` to `to` (the key stays).
void AddClassTally(KaisaiClassTally& to, const KaisaiClassTally& from);

// Runner classes: 0 all, 1-2 sex, 3-5 affiliation, 6-11 age, 12-18 weight
// carried, 19-25 the same one band higher for females, 26-34 body weight.
// Only the place counts and the win and place payout sums are used.
inline constexpr int kRunnerClasses = 35;
using RunnerClassTally = std::array<DosuTally, kRunnerClasses>;

// Payout band tables: 0 win, 1 quinella, 2 wide, 3 exacta, 4 trio,
// 5 trifecta, 6 bracket quinella.
namespace drnk_band {
inline constexpr int kWin = 0;
inline constexpr int kQuinella = 1;
inline constexpr int kWide = 2;
inline constexpr int kExacta = 3;
inline constexpr int kTrio = 4;
inline constexpr int kTrifecta = 5;
inline constexpr int kBracket = 6;
}  // namespace drnk_band
// The band 0-5 of a payout: below the table's first limit 0, and so on; at
// or above the fifth limit 5.
int PayoutBand(int table, int payout);
// The five limits of a table.
const std::array<int, 5>& PayoutBandLimits(int table);

// Values of one bet type (drnk_band) of a class tally. The denominator is
// the number of races for win and quinella and the number of payouts for
// the other types; the races shown are the races, or the races with a
// payout. A band's share and the average payout (integer division) are
// empty where the denominator is 0.
int64_t ClassBetDenominator(const KaisaiClassTally& t, int bet);
int64_t ClassBetRaces(const KaisaiClassTally& t, int bet);
int64_t ClassBandCount(const KaisaiClassTally& t, int bet, int band);
std::optional<double> ClassBandShare(const KaisaiClassTally& t, int bet, int band);
std::optional<int> ClassAveragePayout(const KaisaiClassTally& t, int bet);
// The share of a first-two counter (drnk_class::kPopularity … kFrame + 7):
// count / races / b, b 1 for popularity and 2 for running style and frame.
std::optional<double> ClassFirstTwoShare(const KaisaiClassTally& t, int counter);

// Values derived from one block; empty where the denominator is 0.
int64_t RunsOf(const DosuTally& t);
std::optional<double> DrnkRate(const DosuTally& t, int n);    // 勝率 1, 連対率 2, 複勝率 3
std::optional<int> WinReturn(const DosuTally& t);             // 単勝回収値
std::optional<int> PlaceReturn(const DosuTally& t);           // 複勝回収値
std::optional<double> FairWinReturn(const DosuTally& t);      // 適正単勝回収値
std::optional<double> Fav3Rate(const DosuTally& t);           // ３人気以内率
std::optional<double> Reliability(const DosuTally& t);        // 人気信頼度
std::optional<double> AverageOrder(const DosuTally& t);       // 平均着順
std::optional<double> AveragePopularity(const DosuTally& t);  // 平均人気
std::optional<int> PrizePerRun(const DosuTally& t);           // 1走当賞金
int32_t FourthOrWorse(const DosuTally& t);                    // 4着以下数
int32_t SixthOrWorse(const DosuTally& t);                     // 6着以下数

}  // namespace zelq
