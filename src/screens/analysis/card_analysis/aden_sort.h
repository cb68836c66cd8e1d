#pragma once
// The order of the card analysis rows: one text key per shown runner (the
// item's value, numbers right-aligned, missing values made to sort last,
// then the base key of race and horse number), the keys sorted as code page
// 932 text with ASCII case folding, `Rows` rewritten in key order. The
// display direction is a flag, so a reversal costs no sort.

#include <array>
#include <functional>
#include <string>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The options that change the keys.
struct AdenSortOptions {
  bool kcType = false;                // "騎手・調教師をタイプ順でソートする"
  bool withYear = false;              // "誕生日ソートに年を含める"
  bool jikeiNinki = false;            // "指定時系列オッズのソートを人気順で行う"
  std::array<bool, 4> workNumeric{};  // "ワークデータを数値としてソートする" 1 to 4
  // "ソート時にTypeを反映させる" of the check sire, owner and breeder lists.
  bool sireType = true, ownerType = true, breederType = true;
  // The comment text of a comment item (empty when none).
  std::function<std::string(const CardAnalysis&, const TADen&, int item)> commentText;
  // The demotion answer of the runner (item 173).
  std::function<bool(const CardAnalysis&, const TADen&)> isDemotionRace;
  // The first run after a trainer change (item 54) and the entry-vote
  // order (item 199, kept in `VoteCache`).
  std::function<bool(const CardAnalysis&, const TADen&)> firstRunAfterTransfer;
  std::function<int(const CardAnalysis&, const TADen&)> voteOrder;
  // The place order of the race-day window that opened the screen (item 0).
  std::string placeOrder;
  // The sibling items' progress: called once per runner with (done,
  // total); a true answer stops the sort.
  std::function<bool(int done, int total)> siblingStep;
};

// The base key: racecourse, day, race, horse number, the first 18 bytes of the name.
std::string AdenBaseKey(const TADen& d);

// The key of item `item` for runner `d`, its base key included unless the
// item's key replaces it (no race prefix).
std::string AdenSortKey(const CardAnalysis& a, const TADen& d, int item, const AdenSortOptions& o);

// The race prefix of a race-grouped sort.
std::string AdenRacePrefix(const TADen& d, bool invert);

// Whether the item starts descending.
bool AdenSortStartsDescending(int item);

// Whether the card source refuses the item (its values need a race day).
bool AdenSortRefused(int cardSource, int item);

// SortRows(key): key is an item 0 to 224, + 1000 to group by race. The same
// item again reverses the direction. False when nothing changed (no rows,
// a refused item); a stopped sibling sort clears `SortItem` and keeps the rows.
bool SortRows(CardAnalysis& a, int key, const AdenSortOptions& o);

// The sort in force again in its default direction (with two rows or more).
void Resort(CardAnalysis& a, const AdenSortOptions& o);

// The order of the keys: code page 932 text, ASCII letters folded.
bool AdenKeyLess(const std::string& x, const std::string& y);

}  // namespace zelq
