#pragma once
// The logic of the store's commands on the developer menu (the hidden test
// menu "TEST"), headless; store/ui/store_commands.h puts them on the menu.
// Their dialogs go through the common dialogs (foundation/input_dialogs.h).

#include <string>

namespace zelq {

// "馬データインデックスの更新": nothing while child windows are open
// (`childrenOpen`, which has told the user); else OfferUmaIndexRebuild.
void UpdateUmaIndexCommand(bool childrenOpen);
// "項目表示幅リストの表示": the whole column-width list in the data dump
// window titled "項目表示幅リスト".
void DumpItemSizeListCommand();
// "画面位置・サイズ": "[ X:%1d Y:%1d ] %1d x %1d" of the main window.
std::string PosSizeText(int left, int top, int width, int height);
// "カレンダーテーブル": asks for a year ("年指定", the current year as
// default) and shows its calendar lines (DumpCalendarYear) in the data dump
// window titled "カレンダーテーブル [" + year + "年]". Nothing when
// cancelled, or for a year that has no lines.
void DumpCalendarCommand();
// "産駒データインデックスの再構築": asks for a range of ages 0 to Y - 1970
// (the whole range preset) and rebuilds the offspring parents indexes of
// the birth years Y - highest age to Y - lowest age.
void RestructSankuIndexCommand();
// "馬毎レース情報の再構築": the same range of ages for the race histories
// (RebuildUmaRaceIndex); nothing while child windows are open.
void RestructUmaRaceIndexCommand(bool childrenOpen);

}  // namespace zelq
