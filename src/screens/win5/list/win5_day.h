#pragma once
// One WIN5 day of the WIN5 data list "WIN5データ": the day's stored WF record
// and the stored race and runner data of its five leg races in one row
// (TDLW5Data), and the payout of a row as it would have been without the
// carry-over. "[5]" fields have one entry per leg; "[10]" fields two per leg:
// entry 2i the first winner of leg i, 2i + 1 the second one of a dead heat.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelq {

struct TDLW5Data {
  std::string Date;  // "yyyymmdd"
  // Racecourse, meeting, day and race number of each leg: Date + LegRace is
  // the leg's 16-character race id.
  std::array<std::string, 5> LegRace;
  int32_t Win5Rate = 0;  // tenths of a percent
  // The legs 0-4 by votes still alive after them, most first (the order in
  // which their results were settled).
  std::array<uint8_t, 5> VoteOrder{};
  int32_t TotalVotes = 0;  // 100-yen units
  int64_t CarryOverIn = 0, CarryOverOut = 0;
  std::array<int32_t, 4> Payout{};
  uint16_t ComboCount = 0;
  std::array<int32_t, 4> HitVotes{};
  int64_t HitVotesSum = 0;
  std::array<int32_t, 5> ValidVotes{};  // -1 when the record leaves it blank
  std::array<uint8_t, 10> Winner{};
  uint8_t Refund = 0;
  int32_t RefundVotes = 0;
  std::array<uint8_t, 5> DeadHeat{};
  std::array<int16_t, 5> TanRate{};
  std::string ComboText;  // the combinations when there are two or more
  uint8_t MainLeg = 4;
  uint8_t MainLeg2 = 99;  // 99: none
  std::array<char, 5> DataKubun{};
  std::array<std::string, 5> RaceName;
  std::array<int32_t, 5> Honsho{};  // 10,000 yen
  std::array<uint8_t, 5> Touroku{}, Tousu{};
  std::array<std::string, 5> StartTime;  // "hhmm"
  std::array<uint8_t, 10> WinNinki{};
  std::array<int32_t, 10> WinOdds{};  // x10
  std::array<double, 5> EstSupport{};
  std::array<int32_t, 5> FavOdds{};
  std::array<uint8_t, 5> FavOrder{};
  std::array<uint8_t, 5> CourseFlags{};  // bit 0 dirt, 1 jump, 2 Arab race, 3 outer loop
  std::array<uint8_t, 5> TrackCode{};
  std::array<int16_t, 5> Kyori{};
  std::array<uint8_t, 5> Baba{}, Tenki{};
  std::array<std::string, 5> CourseKubun;
  std::array<uint8_t, 5> ClassCode{};  // the class byte (foundation/class_code.h)
  std::array<uint8_t, 5> JuryoType{};
  std::array<char, 5> GradeCode{};
  std::array<std::string, 10> WinUmaKey;
  std::array<int32_t, 10> WinKisi{}, WinChok{};
  // Items 107-110's rank chains with the index number they were read from
  // (0: none yet). Each leg's rank reads the index file, so a row reads them
  // once instead of at every paint.
  mutable std::array<std::pair<int, std::string>, 4> ExtRankChain{};

  // The 16-character race id of leg 0-4.
  std::string LegRaceId(int leg) const { return Date + LegRace[leg]; }
  // Its short race key.
  std::string LegRaceKey(int leg) const;
  bool AnyDeadHeat() const;
};

// The first WIN5 day.
inline constexpr std::string_view kWin5FirstDay = "20110424";

// AddWin5Day: the row of a day's trimmed WF text, appended to `rows`; false
// (nothing appended) for a record too short, of another kind, of data kind
// '0' or '9', with an invalid leg race id, or, with `skipUnconfirmed`, of a
// day not yet settled.
bool AddWin5Day(std::string_view text, bool skipUnconfirmed, std::vector<TDLW5Data>& rows);

// The race and winner fields of leg `leg` (0-4) from the stored race record
// (or the race card's line of the race) and the runner index entries.
void FillLegFromRace(TDLW5Data& row, int leg, bool skipUnconfirmed);

// The leg of the day's main race: the largest first prize, the later leg on
// a tie.
uint8_t MainLegOf(const TDLW5Data& row);

// The number of combinations: the product of the legs' runner counts.
int64_t Win5Combinations(const TDLW5Data& row);

// The payout per 100 yen of combination `combo` (0 or 1), without the
// carry-over's share when `withoutCarryOver` and part of a carry-over was
// paid out that day; 0 for another combination.
int32_t PayoutWithoutCarryOver(const TDLW5Data& row, int combo, bool withoutCarryOver);

}  // namespace zelq
