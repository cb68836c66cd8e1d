#pragma once
// The extraction edited by hand: display rows taken out, the marks of a
// range of rows, the extraction reversed, and the condition of the
// same-item extraction for a cell. Every change by hand leaves `SelCode`
// at 0, so the title shows a partial extraction.

#include <string>

#include "screens/analysis/card_analysis/aden_extract.h"

namespace zelq {

// Drops the display rows a..b (either order; row 0 is the title row and
// drops nothing) and tallies the rest.
void RemoveRows(CardAnalysis& a, int rowA, int rowB);
// Keeps exactly the display rows top..bottom ("選択行の馬のみを抽出する"):
// the rows below and the rows above go.
void KeepRows(CardAnalysis& a, int top, int bottom);

enum class AdenMarkOp { kSet, kClear, kToggle };
// The user mark of the runners on the display rows a..b.
void MarkRows(CardAnalysis& a, int rowA, int rowB, AdenMarkOp op);

// "現在表示されている全データをマークする" (kSet: Mark 1), "…クリアする"
// (kClear: Mark 0) and "…反転させる" (kToggle: bit 0); nothing while every
// runner is shown. False when nothing changed.
bool MarkShownRows(CardAnalysis& a, AdenMarkOp op);
// "全データのマークをクリアする" (kClear) and "全データのマーク状態を反転させる"
// (kToggle) over every loaded runner, the other bits kept.
void MarkAllRunners(CardAnalysis& a, AdenMarkOp op);

// "抽出状態を反転させる": the loaded runners not shown become the rows, in
// the sort in force; false (nothing changed) with every runner or none shown.
bool ReverseRows(CardAnalysis& a, const AdenEngineEnv& env);

// The condition of "同一項目馬の抽出" on item `item` of runner `d`: its code
// (0 for an item without one, or without a value) and text.
struct AdenSameItem {
  int code = 0;
  std::string text;
};
AdenSameItem SameItemCondition(const TADen& d, int item);

}  // namespace zelq
