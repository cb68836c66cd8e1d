#pragma once
// The results window's commands on its grid's item layout: the user tab's
// item-layout dialog ("★項目設定", the pop-up's "この画面の項目レイアウトを
// 設定する" and "ユーザー★１".."８" of the settings menu), copying the
// shown columns to a user tab, hiding a column's item, going back to the
// default layout and the temporary count of fixed columns. The layouts are
// the settings' "DispFieldFlag1".."8" (race/results_settings.h).

class QMenu;

namespace zelq {

class TfmDsei;

// On a user tab: its layout in the item-layout dialog; a confirmed
// choice lays the grid out again. Nothing on the fixed tabs.
void EditResultsTabLayout(TfmDsei& w);
// User tab k (1..8) in the results view, then its layout dialog.
void EditResultsUserLayout(TfmDsei& w, int k);
// The shown columns become user tab k's layout; the tab shown stays.
void CopyResultsLayout(TfmDsei& w, int k);
// Asks for the number of fixed columns, kept until the next re-layout.
void ChangeResultsFixedColumns(TfmDsei& w);

// The grid pop-up's layout items for the cursor column's item.
void AddResultsLayoutPopupItems(TfmDsei& w, QMenu& menu, int item);
// "表示項目レイアウトの設定" with "ユーザー★１".."ユーザー★８".
void AddResultsLayoutOptionItems(TfmDsei& w, QMenu& options);

}  // namespace zelq
