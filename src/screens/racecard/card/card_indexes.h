#pragma once
// The figures a race card derives from its runners' past runs: the finish
// counts of seven categories with the hole-tendency verdict and the best
// time at the race's distance, and the best corrected times of the last 3,
// 5 and 7 runs. Each runner's figures are computed on first use and kept in
// the card's tables (RaceCard::indexes) until the next race load, so that a
// tab full of such items scans a runner's runs once.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/place_tallies.h"
#include "screens/racecard/card/card_ext_indexes.h"

namespace zelq {

class RaceCard;

inline constexpr int kVlxCells = 18;
inline constexpr int kVlxPaceCell = 9;   // developer mode: the pace letter
inline constexpr int kVlxCodeCell = 10;  // the pattern code
inline constexpr int kVlxRatingCell = 11;  // developer mode: cells 11 to 17, the horse-type rating

// One runner's computed figures.
struct CardIndexRow {
  bool dosuDone = false;
  std::array<Dosu4, 7> dosu{};     // categories 0 to 6 (items 187 to 193)
  std::string hole;                      // "穴傾向", "大穴傾向" or empty
  int bestTime = 0;                      // tenths of a second; 0 none
  bool bestHoseiDone = false;
  // VLX cells 0 to 17 and, per cell, 1 + the index of the past run that gave
  // its value (0 none). Cells 7 and 8 stay empty.
  bool vlxDone = false;
  std::array<std::string, kVlxCells> vlx{};
  std::array<int, kVlxCells> vlxRun{};
};

// The card's tables; a race load starts them afresh.
struct CardIndexTables {
  std::vector<CardIndexRow> rows;  // index = row - 1
  // "地方成績を含めない(距離)": local and overseas runs count nowhere.
  bool notLocal = false;
  // The standard-time guide: 0, 1, 3 or 5; it only rises while a race is
  // shown.
  int guideState = 0;
  // The external-index slots, each read for all runners at first use.
  CardExtSlots ext{};
  // Every row's counts computed again on next use (the local-runs option
  // changed).
  void MarkStale();
};

// Computes runner `row`'s finish counts (1-based); nothing outside the runners.
void CalcDosuRow(RaceCard& card, int row);
// The four counts of item 187 to 193 or 220 to 222 of runner `row` and their
// sum as fifth; five zeros outside the runners or for another item.
std::array<int, 5> GetDosuCounts(RaceCard& card, int row, int item);
// The title of item 187 to 193 for the card's race; empty for another item.
std::string DosuItemTitle(const RaceCard& card, int item);
// Column 0 to 6 (rate texts in the card's rate mode), 7 (hole tendency) or 8
// (best time at the race's distance) of runner `row`'s finish-count row.
std::string DosuCell(RaceCard& card, int row, int column);
// Fills the runner's six best corrected times (O_UD::OUHoseiMax) once.
void CalcBestHoseiTimes(RaceCard& card, int row);

// The VLX index of runner `row`: cell 0 the ZI mark and value, 1 the best
// recent corrected time of the race's surface (in brackets the other
// surface's), 2 to 5 the turf short, turf middle, dirt short and dirt middle
// bands (a 1600 m run counts in both), 6 the running style of the best run.
// It reads at most 16 runs and stops at the first corrected run before the
// window of the horse's age. Raises the card's standard-time guide.
void CalcVlxRow(RaceCard& card, int row);
// Cell 0 to 17 of runner `row`'s VLX index, computed on first use: cell 9
// the developer's pace letter, cells 11 to 17 its horse-type rating
// (ReadVlrRating), cell 10 the pattern code (dirt races: "A",
// "B", "C" with the dirt score, "D16a", "D16b"; turf mile codes "T_M1" to
// "T_M3"; "同_1" for a horse good at the course).
std::string VlxCell(RaceCard& card, int row, int column);
// Developer mode: cells 11 to 17 of runner `row`'s VLX index from the
// horse-type rating file of its trainer's side and age for the month before
// the race (two months before until the 12th): five rating fields, the
// running style and the file's name. Nothing for a newcomer or maiden race,
// a jump race, a horse under 4 (old counting), a trainer of neither side, a
// missing file or a horse not in it.
void ReadVlrRating(RaceCard& card, int row);
// The first day number of the runs the VLX index of runner `row` reads.
int VlxWindowStartOf(const RaceCard& card, int row);

// The index of the past run of runner `runner` (0-based) that lies `weeks`
// weeks before the race (weeks counted Sunday to Sunday, a Monday run in the
// week before): -1 when the horse ran in no race that week, -2 when its list
// ends (or holds no run) before that week.
int RunIndexAtWeek(RaceCard& card, int runner, int weeks);

// Index lines of the card's runners for the race-day menu's index export.
// Value kind 0 ZI value, 1 body weight, 2 best corrected time of the last 7
// runs on the race's surface side, 3 the VLX cell of the race's band (kinds
// 2 and 3 give nothing for a jump race). Line mode 0: one line per runner,
// race key + "%2.2d,%1d" of row and value; 1: one line, race key + ",%1d" per
// runner; 2: the same with ",%4d" (modes 1 and 2 only when a value is above
// 0). True when some runner has a value above 0.
enum IndexValueKind : int {
  kIndexZi = 0,
  kIndexBodyWeight = 1,
  kIndexBestHosei = 2,
  kIndexVlx = 3
};
bool BuildIndexLines(RaceCard& card, std::vector<std::string>& lines, int lineMode, int valueKind);

}  // namespace zelq
