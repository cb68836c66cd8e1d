#pragma once
// The real-time fetch: one JV-Link real-time request (a kind and a key) read
// whole and routed record by record, the core of the real-time download
// window ("リアルタイムデータのダウンロード").
//
// Kinds (the key is a date "yyyymmdd", its first 8 characters taken, or a
// 16-character race id):
//   0  "0B14" meeting information, date  WE AV JC TC CC -> the day's
//      change-notice file (EventFilePath), each trimmed line once
//   1, 3 "0B12" results, date; 4 the same by race id  RA SE HR -> writers,
//      the payout writer rewriting an equal record
//   2  "0B11" body weights, date  WH -> BataijuTempPath of its race
//   5  "0B51" WIN5, date  WF -> writer
//   8  "0B13" mining, date  DM -> DmTempPath of its race
//   9  "0B17" head-to-head mining, date  TM -> writer
//   10, 40 "0B30" all odds; 11-16 "0B31"-"0B36" one bet type; race id
//      O1-O6 -> RtOddsFilePath(race id, k), replaced
//   20 "0B41", 21 "0B42" time series, race id  O1 (O2) -> the JT (JU) file:
//      lines not yet there are added in the order received
//   30 "0B20" vote counts, race id  H1 H6 -> writer
// Results: 0 or more records registered as new or changed (lines received
// for 20 and 21); -1 no data offered; -2 records came but nothing was
// stored; -3 JV-Link's Init, RtOpen or a read failed (its error text is
// shown), the kind is unknown ("不正なデータの要求 : " + kind), or a write of
// the store failed (the store's error messages are gathered and shown as one
// summary at the end); -9 the stop button. Malformed records are not stored
// (store/record_checks.h).

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class JvLink;
class IntakeState;
class StoreErrorGathering;

// The request kinds above.
enum RealtimeRequestKind : int {
  kRealtimeMeetingInfo = 0,
  kRealtimeResults = 1,
  kRealtimeBodyWeights = 2,
  kRealtimeResultsAgain = 3,
  kRealtimeRaceResults = 4,
  kRealtimeWin5 = 5,
  kRealtimeMining = 8,
  kRealtimeMatchMining = 9,
  kRealtimeAllOdds = 10,
  kRealtimeOddsWinPlace = 11,  // win, place and bracket
  kRealtimeOddsQuinella = 12,
  kRealtimeOddsWide = 13,
  kRealtimeOddsExacta = 14,
  kRealtimeOddsTrio = 15,
  kRealtimeOddsTrifecta = 16,
  kRealtimeSeriesWinPlace = 20,
  kRealtimeSeriesQuinella = 21,
  kRealtimeVotes = 30,
  kRealtimeAllOddsAndSeries = 40,
};

constexpr int kRealtimeNoData = -1;
constexpr int kRealtimeNothingStored = -2;
constexpr int kRealtimeFailed = -3;
constexpr int kRealtimeStopped = -9;

struct RealtimeCounts {
  int payouts = 0;      // HR records registered
  int raceResults = 0;  // RA records of data kind 6, 7 or 9 registered
};

// What a fetch the user started by hand ends with, to say in one message:
// the records registered, or that nothing new came; empty after a failure
// (its own message was shown) or the stop button.
std::string RealtimeResultText(int result);

class RealtimeFetch {
 public:
  RealtimeFetch(IntakeState& vlm, JvLink& link) : vlm_(vlm), link_(link) {}

  int Run(int kind, std::string_view key);
  const RealtimeCounts& counts() const { return counts_; }

 private:
  // 1 when the record was stored at once; collected records count later.
  int Route(int kind, std::string_view record);
  bool SaveNotices(std::string_view date8);
  bool SaveSeries(int series, std::string_view raceId);

  IntakeState& vlm_;
  JvLink& link_;
  RealtimeCounts counts_;
  StoreErrorGathering* errors_ = nullptr;  // while a request lasts
  int failed_ = 0;
  std::vector<std::string> notices_;  // change notices of the request
  std::vector<std::string> series_;   // time-series lines of the request
};

}  // namespace zelq
