#pragma once
// The texts of the race card's result-and-payout window ("レース結果・払い戻し"):
// a row per arrival place from the card's odds record and runner rows, the
// laps and their sums, every paid combination, the scratched horses and
// the data sources. Nothing here reads a stored record.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "intake/odds/odds_record.h"
#include "screens/results/race/results_header.h"

namespace zelq {

struct O_UD;
struct Denma;

// The header of the window from the card's race header.
struct TseiHeader {
  std::string date, meeting, postTime, raceNo, title, classLine, distance, runnerCount;
  bool turf = false;  // the distance on aqua, else white
  bool jump = false;
};
TseiHeader TseiHeaderTexts(const Denma& d);

// The cells of arrival row `row` (1-based) in column order: "着", "枠",
// "馬", "    馬 名", "タイム", "着差", "性齢", "  騎手", "斤量", "    調教師",
// "人", "オッズ", "通過順", "馬体重", "種牡馬", "馬主" ("印" and "Ｃ" are
// drawn; the name is the mark, the name and any additional name text).
// `runner` is the card's row of the row's horse (null: only the
// odds record's part); `yy` the race's two-digit year.
struct TseiRow {
  int horse = 0;        // horse number, 0 for an empty row
  bool normal = true;   // abnormality code not 1..5
  std::string arrival, waku, umaban, name, time, margin, sexAge, jockey, kinryo, trainer, ninki, odds,
      corners, weight, sire, owner;
};
TseiRow TseiRowTexts(const TOddsData& odds, int row, const O_UD* runner, std::string_view yy);

// "馬体重": empty for 0, "軽量不" for 999, else "%3d" and the change.
std::string TseiWeightText(int weight, int change);

// The lap strip's hint: the laps as "%4.1f-" without the last character;
// empty for a jump race.
std::string TseiLapHint(const std::array<int16_t, kLapTimes>& laps, bool jump);
// The lap strip's pieces as the results window colours them; none for a
// jump race or without laps.
std::vector<LapPiece> TseiLapPieces(const std::array<int16_t, kLapTimes>& laps, bool jump);
// "通過" of a flat race; with `adjust` and a distance of 100 m over a
// multiple of 200, the sums corrected for the short first lap, "*" first.
std::string TseiPassText(const std::array<int16_t, kLapTimes>& laps, int distance, bool jump, bool adjust);
// "上り" of a flat race: up to four sums of the last furlongs, longest first.
std::string TseiLastText(const std::array<int16_t, kLapTimes>& laps, int distance, bool jump);
// "平均": "1F:%5.2f / 3F:%5.2f"; empty without a time or distance.
std::string TseiAverageText(int winnerTime, int distance);

// The payout texts of the eight pools (win, place, bracket quinella,
// quinella, wide, exacta, trio, trifecta), a line per combination, each
// line ending in CR LF.
std::array<std::string, 8> TseiPayoutTexts(const TOddsData& odds);
// "%2d番 " of every scratched horse number; empty when none.
std::string TseiScratchedText(const TOddsData& odds);
// The data-source text (also the history node's caption).
std::string TseiSourceText(const TOddsData& odds);
// The formatted text of the result (the developer's "出力"): the header,
// a line per row, the laps and sums, a line per pool with its payouts
// joined by " / ", and an empty line at the end; lines end in CR LF.
std::string TseiFormattedText(const TseiHeader& h, const std::vector<TseiRow>& rows, const std::string& laps,
                              const std::string& pass, const std::string& last, const std::string& average,
                              const std::array<std::string, 8>& payouts);

// The number of data rows the window shows: the unbroken run of filled
// arrival rows from row 3 when the result counts at least three runners,
// else 5.
int TseiDataRows(const TOddsData& odds, int runnerCount);

}  // namespace zelq
