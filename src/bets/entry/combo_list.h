#pragma once
// The combination list "買い目リスト" without its window: the single tickets a
// multi ticket (or the entry grid's combination lines) covers, each with its
// odds, whether it hit and whether it is listed twice, the count line and
// the composite odds.

#include <string>
#include <vector>

#include "bets/fo_data.h"

namespace zelq {

struct TOddsData;

struct ComboList {
  TFoList tickets;
  std::vector<bool> hits;
  int duplicates = 0;  // tickets marked as duplicates
  double composite = 0;
  // "点数 : 4 点" (" (重複 1 組)"), "合成オッズ : 0.00".
  std::string countText, oddsText;
};

// The ticket's combinations (its type, horses, multi spec and points only).
void ListTicketCombinations(const TFoData& fo, const TOddsData& odds, ComboList* out);
// One ticket per line longer than 3 characters: a code above 7 a multi
// ticket of the rest as its spec, else a single ticket of its horses
// (skipped without the horses its type needs); then expanded.
void ListLineCombinations(const std::vector<std::string>& lines, const TOddsData& odds,
                          ComboList* out);

}  // namespace zelq
