#pragma once
// TDsumData: one race of the day summary ("出馬表・本日集計"), built from the
// race-day menu's race row, the race's odds and result, its stored bet line,
// race and horse marks and the first three finishers' runner lines.
//
// Indexing: arrays by finishing slot, horse number or popularity rank are
// 1-based (element 0 unused), so Order[1] is the winner and WinOdds[3] the
// odds of horse 3. Payout arrays hold the first, second ... payout of their
// kind from element 0. Payouts are yen per 100-yen ticket, times tenths of a
// second, odds times 10.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

struct TOddsData;
struct RaceTable;

inline constexpr int kDsumSlots = 18;     // finishing slots 1-18
inline constexpr int kDsumHorses = 28;    // horse numbers and ranks 1-28
inline constexpr int kDsumMarkSets = 8;
inline constexpr int kDsumReturnRateUnknown = 788;  // 78.8 %

using DsumPair = std::array<std::uint8_t, 2>;
using DsumTriple = std::array<std::uint8_t, 3>;

struct TDsumData {
  std::string RaceKey;            // 8 characters
  char DataKind = ' ';            // the race-day menu's race record ("0" withdrawn, "9" cancelled)
  char ResultKind = '\0';         // data kind of the stored race record; '\0' when nothing loaded
  std::uint8_t PlaceCode = 0;
  std::uint8_t PlaceGroup = 0;    // 0-2
  std::uint8_t RaceNo = 0;
  std::string ShortName;          // up to 12 bytes
  std::string StartTime;          // "hhmm"
  std::int32_t Distance = 0;
  zelq::CourseFlags CourseFlags = 0;
  std::uint8_t RaceKind = 0;
  char GradeCode = ' ';
  std::uint8_t TrackCode = 0;
  std::uint8_t Going = 0;
  std::string CourseDivision;
  std::uint8_t RunnerCount = 0;
  zelq::ClassCode ClassCode = 0;
  std::array<std::string, 3> RaceMarks;  // 6 bytes each: blank, colour code, mark text

  std::array<std::uint8_t, kDsumSlots + 1> Order{};  // horse number in slot n; 0 empty
  std::array<std::uint8_t, 7> TieFlags{};            // slot n ties with slot n - 1 (n = 2..5)
  std::array<std::int32_t, 2> WinPay{};
  std::array<std::int32_t, 4> PlacePay{};
  std::array<std::int32_t, 2> WakuPay{}, UmarenPay{};
  std::array<std::int32_t, 5> WidePay{};
  std::array<std::int32_t, 2> UmatanPay{}, SanpukuPay{}, SantanPay{};
  std::array<std::int32_t, 2> WinHorses{};
  std::array<std::int32_t, 4> PlaceHorses{};
  std::array<DsumPair, 2> WakuPairs{}, UmarenPairs{};
  std::array<DsumPair, 5> WidePairs{};
  std::array<DsumPair, 2> UmatanPairs{};
  std::array<DsumTriple, 2> SanpukuSets{}, SantanSets{};
  std::array<std::int32_t, 3> UmarenOddsPay{};  // 1st-2nd, 1st-3rd, 2nd-3rd

  std::array<KCRecord, 3> Jockeys{}, Trainers{};
  std::array<std::string, 3> SireNames, DamSireNames;  // "?" until looked up
  std::uint16_t WinnerTime = 0;
  std::uint16_t WinnerLast3F = 0;
  std::uint8_t WinnerLast3FRank = 0;
  std::int32_t Rpci = 0;          // tenths; 0 not computed
  std::uint16_t StandardTime = 0;
  std::array<UmaIndexEntry, 3> TopHorses{};
  std::array<std::array<std::string, kDsumMarkSets>, 3> TopMarks;  // 2 bytes each
  std::array<std::int32_t, 3> TopWinOdds{};
  std::array<std::uint8_t, 3> TopWinPop{};
  std::uint8_t PlaceFavourite = 0;
  std::array<std::array<std::uint8_t, 4>, 3> TopCorners{};
  std::array<std::uint16_t, 25> Laps{};
  std::int32_t UmatanRevOddsPay = 0;

  // The user's bet balance of the race.
  std::int64_t Stake = 0;         // units of 100 yen
  std::int64_t Return = 0;        // units of 10 yen
  std::int32_t MaxPayout = 0;     // units of 10 yen
  std::uint16_t HitTypes = 0;     // bit n single bet type n, 64 trio multi, 128 trifecta multi
  std::int32_t TicketCount = 0;

  std::array<std::int32_t, kDsumHorses + 1> WinOdds{}, PlaceOdds{};
  std::string OddsTiming;         // kind character + "hhmm"
  std::int32_t WinReturnRate = 0; // tenths of a per cent
  double WinShareSD = 0;
  std::array<std::uint8_t, kDsumHorses + 1> PopOrder{};  // horse number at win popularity rank n
  std::array<std::uint8_t, kDsumHorses + 1> WinPop{}, PlacePop{}, FinishPos{};
  std::int64_t WinVotes = 0, PlaceVotes = 0;  // units of 100 yen

  // A race has a result when a horse is in slot 1.
  bool HasResult() const { return Order[1] != 0; }
};

// The standard deviation of the runners' win shares: each horse with win
// odds O (x 10) has the share (R / 1000) x 10 / (O + 0.5), R the entry's win
// return rate in tenths of a per cent (788 when it is 0); with n such horses
// and S the sum of the squared shares, sqrt((S - 1/n) / n) when that is
// positive, else 0.
double CalcWinShareDeviation(const TDsumData& entry);

// Copies the race row's fields into the entry.
void FillDsumFromRow(TDsumData& entry, const RaceTable& row);

// The result part of a loaded odds record: order without scratched,
// excluded, stopped or disqualified horses, dead heats, payouts and their
// combinations, quinella and reversed exacta odds of the first three,
// winner's time and last 600 m with its rank, going, laps, pace figure and
// the win and place pools. Sets the record's race-void flag first when the
// race-day menu shows the race withdrawn or cancelled.
void FillDsumResult(TDsumData& entry, TOddsData& odds);

// Finishing position, odds and popularities by horse number, the
// popularity order, the odds timing, the win return rate (788 when the
// record has none) and the win-share deviation. Tied slots share the
// position of the slot before them: a three-way dead heat for first gives
// 1, 1, 1 and the next horse 4.
void FillDsumRunners(TDsumData& entry, const TOddsData& odds);

// The bet balance from the race's stored bet line `line` (empty: none). With
// `oddsLoaded` the result of `odds` is copied in and judged, and the line is
// written back when judging changed it; without it the line's own result is
// judged (a withdrawn or cancelled race refunds every ticket) and nothing is
// written. `expand` expands multi tickets once the race has a winner.
// A race without a result of its own takes the line's order, dead heats,
// payouts and winner's time. False when the line does not parse.
bool FillDsumBets(TDsumData& entry, std::string_view line, const TOddsData& odds,
                  bool oddsLoaded, bool expand);

}  // namespace zelq
