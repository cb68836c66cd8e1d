#pragma once
// The check-type dialog "背景色の選択" (TfmSelColor): one row per type 01-99
// of a check list of names, each with the name being placed and the type's
// title; in its settings mode the titles and background colours of the
// types, changed in the list's own tables at once (the list file keeps them
// when the lists are saved). Every colour change repaints the list's grid
// and sends the list's refresh notice (0x608 sires, 0x60D owners and
// breeders); a title change sends nothing. A settings change of a `type`
// outside 0-98 does nothing. Texts are code page 932.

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

// ---- settings mode ----
// The kind's name + "・タイトル・背景色の指定・変更".
std::string CheckTypeSettingsCaption(int family);
// The developer's row text: " [ nn ]    bbggrr" + "　( 赤：rrr, 緑：ggg, 青：bbb )"
// of the colour the row is drawn in.
std::string CheckTypeColourCodeText(const CheckNameList& list, int type);

// The title asked in "<kind>タイトル設定" and stored as typed (no trimming);
// true when confirmed.
bool EditCheckTypeTitle(CheckNameList& list, int type);
// The shared colour dialog preset with the stored colour; the chosen colour
// is stored. Cancelled or not, the change is announced.
bool ChangeCheckTypeColour(CheckNameList& list, int type);
// "カラーコード入力": six hexadecimal digits in BGR order, preset with the
// stored colour; an entry that does not read stores 0 (the type's default
// shows again), a blank one keeps the colour.
bool EnterCheckTypeHexColour(CheckNameList& list, int type);
// "タイプの指定": the number 01-99 of the type whose colour as it shows
// (stored or default) is copied; any other entry does nothing (false).
bool CopyCheckTypeColour(CheckNameList& list, int type);
// The type's initial colour: the fixed colour of types 01-20, the grid
// background for the others.
bool ResetCheckTypeColour(CheckNameList& list, int type);

}  // namespace zelq
