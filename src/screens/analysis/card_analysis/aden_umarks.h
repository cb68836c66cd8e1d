#pragma once
// The card analysis's horse marks and race marks in bulk: the mark write
// routed by card source, one mark set or deleted over the shown or the
// selected rows, per-runner values copied into a mark set, one race mark
// over the races of the shown rows, and the marks read again when another
// screen changed them. Questions and messages go through AdenWorkHost.
// While a bulk operation runs `BulkMarking` is set, so that the screen's
// own refresh does not read back what it has just written.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelq {

class AdenWorkHost;
class CardAnalysis;
struct TADen;

// Writes mark set `set` of runner `d`: drawn runners to the horse-mark
// store, undrawn special registrations to their entry, other undrawn
// runners to the marks kept before the draw. The runner's copy follows a
// stored mark only.
bool WriteAdenUmaMark(CardAnalysis& a, TADen& d, std::string_view mark, bool quiet, int set);

// The runner key of a runner: race key + "%2.2d" horse number.
std::string AdenRunnerKeyOf(const CardAnalysis& a, const TADen& d);

// The position of every shown runner among its race's shown rows, counted
// from the top of the grid (runner index -> 1-based order).
std::unordered_map<int, int> AdenOrderInRace(const CardAnalysis& a);

// The `Rows` positions of the selected grid rows top..bottom (1-based) in
// the display direction, in increasing order.
std::vector<int> AdenSelectedPositions(const CardAnalysis& a, int top, int bottom);

// "同一馬印の設定": `mark` into set `set` of the runners of `positions`
// (all shown rows when `selected` is false); the writes, or -1 when
// refused or declined. One announcement follows the run.
int SetAdenUmaMarks(CardAnalysis& a, AdenWorkHost& host, int set, std::string_view mark,
                    bool selected, const std::vector<int>& positions);
// "馬印の一括削除": the marks of set `set` deleted the same way.
int DeleteAdenUmaMarks(CardAnalysis& a, AdenWorkHost& host, int set, bool selected,
                       const std::vector<int>& positions);
// "馬印へのコピー": source tag / 10 (0-9) into mark set tag % 10 of every
// shown runner; the writes, or -1.
int CopyToAdenUMark(CardAnalysis& a, AdenWorkHost& host, int tag);
// The copy sources of "馬印へのコピー" by their numbers, named after their
// captions; the external index slots are 3 (index 1) and 5-7 (2-4).
// clang-format off
enum AdenUMarkSource : int {
  kAdenUmSrcCheckHorseMark = 0, kAdenUmSrcCheckHorseComment = 1, kAdenUmSrcHorseComment = 2,
  kAdenUmSrcIndex1Rank = 3, kAdenUmSrcDisplayOrder = 4, kAdenUmSrcIndex2Rank = 5,
  kAdenUmSrcIndex3Rank = 6, kAdenUmSrcIndex4Rank = 7, kAdenUmSrcMiningRank = 8,
  kAdenUmSrcTaisenMiningRank = 9,
};
// clang-format on
// The caption of copy source `source` (0-9) under "馬印へのコピー".
std::string AdenUMarkSourceCaption(int source);
// "同一レース印の設定": race mark `mark` (6 bytes) of kind tag % 10 on the
// races of the shown rows, only where there is none when the tens digit is
// 1; the writes, or -1.
int SetAdenRaceMarks(CardAnalysis& a, AdenWorkHost& host, int tag, std::string mark);
// The refresh of changed marks: set `kind` (1-8) of the runners of race
// `raceKey` (every runner when empty) read again; nothing for other kinds,
// a virtual card or while a bulk operation runs. False when nothing was read.
bool ReloadAdenUmaMarks(CardAnalysis& a, std::string_view raceKey, int kind);

}  // namespace zelq
