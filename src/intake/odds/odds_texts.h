#pragma once
// Display texts of odds: the names of the odds sources, the timing of a set
// of odds, and odds (a real number, not tenths) in fixed widths.

#include <string>
#include <string_view>

namespace zelq {

// Odds source codes: 1 votes, 2 real-time, 3 time series, 4 PAT Win95/98,
// 5 PAT for WIN, 7 MJH, 8 FHWARS log, 9 FHRACE log, 10 the program's CSV
// odds, 11/12 KOL final/forecast, 13 FKEIBADO log, 14 IPAT, 15 PAT V50,
// 16 PAT V60, 17 the ad-hoc series condition, 18-21 series conditions
// PART 1-4, 22 a series snapshot picked by a condition.
inline constexpr int kSourceNone = 0;
inline constexpr int kSourceVotes = 1;
inline constexpr int kSourceRealtime = 2;
inline constexpr int kSourceSeries = 3;
inline constexpr int kSourceMjh = 7;
inline constexpr int kSourceCsv = 10;
inline constexpr int kSourcePatV50 = 15;
inline constexpr int kSourceConditionFirst = 17;
inline constexpr int kSourceConditionLast = 21;
inline constexpr int kSourcePickedSnapshot = 22;

// "データ無し" for 0, the menu caption of 1-22, "不明" for other codes.
const std::string& OddsSourceName(int code);

// Timing texts: a kind character and "hhmm". Kind "0" gives "hh:mm現在",
// "1" "hh:mm発走", "6" "hh:mm前日"; "4" "確定", "5" "予想ｵｯｽﾞ", "7" "前売最終",
// "8" "発走10分前", "9" "推定ｵｯｽﾞ"; other kinds "??:??"; an empty text empty.
std::string OddsTimingName(std::string_view timing);
// Short form: "0" " hh:mm", "1" "hh:mm発", "4" " 確定", "5" "予想ｵｯｽﾞ",
// "6" "hh:mm前", "7" "前売終", "8" "10分前", "9" "推定ｵｯｽﾞ"; others " ??:??".
std::string OddsTimingNameShort(std::string_view timing);

// "%5.1f" below 1000, "%5d" of the truncated odds from 1000; empty below 1.
std::string FormatOdds5(double odds);
// "%6.1f"; empty below 1.0; "9999.9" from 10000.
std::string FormatOdds6(double odds);
// "%7.1f"; empty when not positive; "99999.9" from 100000.
std::string FormatOdds7(double odds);
// "%8.1f"; empty when not positive; "999999.9" from 1000000.
std::string FormatOdds8(double odds);
// "%9.1f"; empty when not positive.
std::string FormatOdds9(double odds);

}  // namespace zelq
