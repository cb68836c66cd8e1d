#pragma once
// Marks over the whole horse list: horses that share a key ("重複データを
// マーク") and horses whose finish counts disagree with their race index
// ("戦歴異常馬"). Existing marks stay; MarkCount is counted again.

#include <optional>
#include <string>

#include "screens/horse/search/suma_list.h"

namespace zelq {

// The menu tags of "重複データをマーク".
inline constexpr int kSumaDupHorse = 0;      // 競走馬の重複(コードの一致)
inline constexpr int kSumaDupOwner = 1;      // 馬主の重複
inline constexpr int kSumaDupBreeder = 2;    // 生産者の重複
inline constexpr int kSumaDupTrainer = 3;    // 調教師の重複
inline constexpr int kSumaDupSire = 4;       // 種牡馬の重複
inline constexpr int kSumaDupDamSire = 5;    // 母父馬の重複
inline constexpr int kSumaDupDam = 6;        // 母馬の重複
inline constexpr int kSumaDupGrandDam = 7;   // 母母馬の重複
inline constexpr int kSumaDupWorkData = 8;   // ワークデータの重複(ブランク以外)
inline constexpr int kSumaDupName = 9;       // 馬名の重複

// The key a horse is compared by for the tag, or none: the horse key when
// it reads as a number other than 0, a code other than 0, the trimmed work
// data when not empty, the whole name when its first part without blanks
// is not blank.
std::optional<std::string> SumaDuplicateKey(const TXuma& horse, int tag);

// Marks every horse whose key occurs more than once in the list (as a walk
// of each entry to the first later one with the same key marks both).
// Gives the number of horses that share a key.
int MarkSumaDuplicates(SumaList& list, int tag);

// mmMarkDupClick: " 重複データをマークしますか？ " first; false when not run.
bool MarkDuplicateData(SumaList& list, int tag);

// True when the horse's counts disagree with its race index (its race
// summary read first): no races while its overall counts are above 0, or
// central flat plus jump starts minus central races above 0 or below -4.
bool IsBadSenreki(TXuma& horse);

// mmMarkBadSenrekiClick: marks those horses in display order behind the
// progress bar; when any: n + " 件 見つかりました". Gives n.
int MarkBadSenreki(SumaList& list);

}  // namespace zelq
