#pragma once
// The commands of a check list of names that its grid's pop-up menu and tool
// button offer, as core routines: each asks through the messenger or the
// user's-data dialogs and then changes the list and tells the screens.

#include <string_view>

namespace zelq {

class CheckNameList;

// "&Type(色)指定の変更": the type picker (change mode) for the entry; a chosen
// type is stored, announced, and the list re-sorted. False when cancelled.
bool ChangeCheckNameType(CheckNameList& list, int index);
// "...から外す(&D)": removes the entry, re-sorts and announces it.
void RemoveCheckName(CheckNameList& list, int index);
// "このTypeのタイトルの入力・変更(&N)": asks the title of the entry's type
// (closing the question keeps it); no notice.
void EditCheckNameTitle(CheckNameList& list, int index);
// "タイプ名・色設定の指定・変更": the type picker in its editing mode.
void EditCheckNameTypes(CheckNameList& list);
// "CSV形式出力..." (tag 0 all, 1 entries, 2 titles and colours): asks the file
// and writes the lines; false when nothing was written.
bool ExportCheckNames(CheckNameList& list, int tag);
// "CSV形式読み込み..." (same tags): asks the file and takes its lines; an
// entry refused at the limit ends the import. False when nothing was read.
bool ImportCheckNames(CheckNameList& list, int tag);
// "全...の削除": with both confirmations the list is emptied; the grid is laid
// out and the change announced whatever the answers.
void DeleteAllCheckNames(CheckNameList& list);
// "タイトルと色の初期化": asks, resets the titles and colours on Yes, and lays
// the grid out and announces whatever the answer.
void ResetCheckNameTitles(CheckNameList& list);
// "起動時(最終ファイル変更時)の状態に戻す" (check sires): asks, and on Yes
// empties the list and loads the file again.
void ReloadCheckNames(CheckNameList& list);
// The colour option's check box: stores the state and announces it.
void SetCheckNameColouring(CheckNameList& list, bool on);

}  // namespace zelq
