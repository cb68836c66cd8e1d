#pragma once
// "JV-Data等一括出力": the listed horses written for other programs, one
// line a horse in display order: the stored horse master record (UM, 1575
// bytes without its line end, trimmed) or the 10-digit registration
// number, with or without the horse's race ids (18 characters each, newest
// first). Texts are code page 932.

#include <string>
#include <string_view>

#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_list_output.h"

namespace zelq {

// The menu tags of "JV-Data等一括出力".
inline constexpr int kSumaJvMaster = 0;        // 競走馬マスタ
inline constexpr int kSumaJvMasterRaces = 1;   // 競走馬マスタ+全レースID
inline constexpr int kSumaJvKettoRaces = 2;    // 血統登録番号+全レースID
inline constexpr int kSumaJvKettoRacesCsv = 3; // 血統登録番号+全レースID(CSV形式)

// "JV-Data競走馬マスタ一括出力ファイル名の指定"
const std::string& SumaJvDataOutTitle();

// The line of one horse for the tag; empty when there is nothing to write
// (tag 0 or 1 for a horse the horse master does not hold, tag 1 then with
// no races either). The horse's own entry is not changed.
std::string SumaJvDataLine(const TXuma& horse, int tag);

// "JV-Data一括出力中 処理 %2d/%2d頭 出力"
std::string SumaJvDataProgressText(int row, int rows);

// Every grid row from 1 to the last, all horses marked or not: the wait
// text through `poll` before each horse, the progress bar over the rows,
// and each non-empty line to `out`. A stop answered by `poll` ends the run
// after that horse; what was written stays. False when a write failed or
// the run was stopped.
bool WriteSumaJvData(const SumaList& list, int tag, const SumaLineSink& out, const SumaWaitPoll& poll);

}  // namespace zelq
