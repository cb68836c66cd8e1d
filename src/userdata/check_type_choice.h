#pragma once
// The rows of the check-type picker "背景色の選択" (TfmSelColor) in its
// choosing modes: one row per type 01-99 of a check list of names, each
// with the name being placed and the type's title. Texts are code page 932.

#include <string>
#include <string_view>

namespace zelq {

class CheckNameList;

// "チェック種牡馬", "チェック馬主" or "チェック生産者" by list kind 0, 1, 2.
std::string CheckTypeKindName(int family);
// The caption of the choosing modes: the kind's name + "・背景色の選択".
std::string CheckTypeChoiceCaption(int family);
// " [ nn ] " + " " + the name (empty: "TEST テスト") + "  " + the type's
// title, or "　  (タイプ nn)" for a type without one.
std::string CheckTypeRowText(const CheckNameList& list, int type, std::string_view sample);
// The row a letter key chooses ("A"-"Z" either case: types 01-26), or -1.
int CheckTypeOfLetter(int key);

}  // namespace zelq
