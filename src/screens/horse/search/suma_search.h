#pragma once
// The condition search over the horses of the list: TSearchData holds the
// window's conditions, and a horse matches when it meets any one of them.
// The search marks every match, steps the cursor to the next or previous
// matching row, or copies or moves the matches into a new window.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/horse/search/suma_list.h"

namespace zelq {

// Sets of TSearchData, by bit.
namespace suma_search {
inline constexpr uint8_t kAtCentre = 0x01, kAway = 0x02, kDeleted = 0x04;  // Statuses
}  // namespace suma_search

struct TSearchData {
  std::string Bamei, KettoF, KettoM, KettoMF, Umanushi, Seisan;  // "begins with"
  std::string Keiro;          // coat name, up to 4 bytes
  int32_t ShutokuLow = 0, ShutokuHigh = 9999999;  // earned money, 10,000 yen
  int32_t HonshoLow = 0, HonshoHigh = 9999999;    // prize money, 10,000 yen
  uint8_t AgeLow = 2, AgeHigh = 99;
  uint8_t WinLow = 0, WinHigh = 99;
  int32_t CareerLow = 0, CareerHigh = 999;
  std::string Seigetsu;       // birth month "01".."12"
  uint8_t Sexes = 0;          // bit 1 colt, 2 filly, 3 gelding
  std::string Chokyo;         // beginning of the trainer's short name, up to 8 bytes
  uint8_t Shozoku = 0;        // bit 1 美浦, 2 栗東, 3 地方, 4 海外
  uint16_t Kigou = 0;         // 0x02 マル外 .. 0x100 マル父
  uint8_t CommScope = 0;      // 0 all texts .. 9 the sale market names
  std::string CommText;
  uint8_t Statuses = 0;       // bit 0 在厩, 1 不在, 2 抹消
  uint8_t Mishusou = 0;       // 1: horses without runs match
  enum SearchAction : uint8_t {
    kActionMark = 0,
    kActionBack = 1,
    kActionNext = 2,
    kActionCopy = 3,
    kActionMove = 4
  };
  uint8_t Action = kActionMark;
};

void ResetSearchData(TSearchData& data);
// Any field but the scope and the action away from its neutral value; a
// comment text of blanks does not count.
bool HasSearchConditions(const TSearchData& data);

// Matches entries against one record: the condition texts' keys are made
// once. An invalid comment pattern is said once, cleared from the record
// and not tested again.
class SumaMatcher {
 public:
  // `dosuSet`: the finish-count group of the wins and career conditions.
  SumaMatcher(TSearchData& data, int dosuSet);
  bool Match(TXuma& horse);

 private:
  bool MatchComment(TXuma& horse);
  TSearchData& d_;
  int dosuSet_;
  bool matchCase_, regex_;
  std::string pattern_;
  std::string bamei_, kettoF_, kettoM_, kettoMF_, umanushi_, seisan_;
};

// The search over the whole list by the record's action (0, 3 or 4).
struct SumaSearchResult {
  int found = 0;
  std::string copyKeys;        // action 3: the keys of the matches, in list order
  std::vector<TXuma> moved;    // action 4: the matching entries, taken out
};
// Without conditions nothing is found (the window says
// SumaNoConditionsText). Action 0 marks the matches (other marks stay); 3 and 4 leave the marks.
// The progress bar runs over the list.
SumaSearchResult SearchAll(SumaList& list, TSearchData& data, int dosuSet);
// The first matching row below (next) or above (back) `row`; 0 when none.
int SearchNext(SumaList& list, TSearchData& data, int dosuSet, int row);
int SearchBack(SumaList& list, TSearchData& data, int dosuSet, int row);
// "検索データを入力してください"
const std::string& SumaNoConditionsText();
// n + " 頭見つかりました"
std::string SumaFoundText(int found);

}  // namespace zelq
