#pragma once
// The choices the condition dialog fills its boxes and lists with: the
// items of its two external-index boxes, the index rows' labels in the
// chosen index's value type, the horse-mark set items and the items of the
// horse- and race-mark lists. Texts are code page 932.

#include <string>
#include <vector>

#include "screens/racelist/dlog_sr.h"

namespace zelq {

// " M : マイニング", " T : 対戦型マイニング", then one item per definition
// line: its first field trimmed ("(名称未設定)" when empty), numbered from 1
// in a width by the number of definitions (none below 5, "%1d : ", "%2.2d : "
// from 10, "%3.3d : " from 100, "%4.4d : " from 1000).
std::vector<std::string> ExtIndexChoiceItems(const std::vector<std::string>& definitions);
// The value type of the labels: 2 for item 0 (mining), 3 for item 1, else
// the loaded definition's.
int ExtIndexChoiceValueType(int item, int loadedType);

// The index rows' labels: value ranges as both ends in the value type,
// width 6, joined by "～"; popularity "%1d ～ %1d 人気"; ranks "%1d位～%1d位";
// odds "%3.1f～%3.1f".
struct IndexRangeTexts {
  std::string vr1, vr2, nr1, nr2, or1, nn1;  // race page
  std::string v, r;                          // horse page
};
IndexRangeTexts IndexRangeLabels(const TSrDlog& c, int valueType);

// The eight items of a horse-mark set box: "馬印%1s :%-2s" with the
// full-width digit and the set's mark symbol.
std::vector<std::string> UMarkSetItems();
// The marks of a horse-mark set's palette (at most 128); a set outside 1..8
// is read as 1. Empty when the palette has none.
std::vector<std::string> UMarkListItems(int set);

// The race-mark palette (at most 512 marks) with each mark's colour code.
struct RaceMarkListItem {
  std::string text;
  int colour = 0;
};
std::vector<RaceMarkListItem> RaceMarkListItems();

}  // namespace zelq
