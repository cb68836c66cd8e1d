#pragma once
// The race-card rankings' commands without widgets: what a double click
// opens per item, the comment editors, the pop-up's items, the user-tab
// layout commands (hide, reset, copy, fixed columns, rename) and the lists
// handed to the horse search. The window (ui/tfm_derk*.cpp) asks these and
// shows the result.

#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"

namespace zelq {

class DerkRanking;

// Space (1) and Shift+Space (-1): the next or previous of the 20 tabs, round.
int StepDerkTab(int tab, int step);

// What a double click (or Enter) on a data cell of an item does.
enum class DerkDblClick {
  kMarkMenu,    // the mark menu of the item's set
  kPrevResult,  // the previous race's results with the card's runners
  kJockey,
  kTrainer,
  kComment,   // EditCommentOfItem
  kSale,      // the sale details in a message
  kVlxRun,    // the past run the VLX cell came from
  kPedigree,  // the pedigree table
  kOwner,
  kBreeder,
  kHorse,  // the horse data screen
};
DerkDblClick DerkDblClickOf(int item);
// Runs the double click on grid row `gridRow` of `item`, the screens opened
// under `ctx` (the rankings' node and window); kMarkMenu is left to the
// window (true: it should pop the menu up). False when nothing was done.
bool DoubleClickDerkCell(DerkRanking& m, int item, int gridRow, const OpenContext& ctx);

// EditCommentOfItem: the editor of comment item 38 to 48 (96 to 106 as 38 to
// 48) of the runner of grid row `gridRow`, with the card's refusals. True
// when a comment changed.
bool EditCommentOfItem(DerkRanking& m, int item, int gridRow);
// Item 49: the sale details, or "市場価格データはありません".
std::string DerkSaleMessage(DerkRanking& m, int gridRow);

// The cell text that copying, dragging and the pop-up's captions take
// (dgDerk1GetEditText); `comments` answers the comment items only.
std::string DerkCellText(DerkRanking& m, int item, int gridRow, bool comments);
// The folder kind of ShowExternalFile for the memo and outside files of an
// item (255 for none): the same for the pop-up's test and for opening.
int DerkExternalFileKind(int item);
// The items that can be dragged out as a name (4, 7, 8, 88 to 91).
bool IsDerkDraggableItem(int item);

// pmDERKPopup's visibility of an item by its name and tag: with more than
// one cell selected only the separators (tag >= 0) and the pmRange items;
// otherwise every tag >= 0 item but the pmRange ones.
bool DerkPopupShows(std::string_view name, int tag, bool separator, bool multiSelection);
// The tab-dependent items: user tabs only ("この項目を非表示にする", the
// layout dialog, reset, rename) or any tab but 0 (copy, fixed columns).
bool DerkPopupOnTab(std::string_view name, int tab);

// "この項目を非表示にする": the first layout entry of `item` on user tab
// `tab` (8 to 19) is switched off. False when there is none.
bool HideDerkItem(int tab, int item);
// "この画面の項目表示順等を初期値に戻す": the layout of user tab `tab` back to
// its default and the tab's stored widths deleted.
bool ResetDerkUserTab(int tab);
// "この画面の項目レイアウトをユーザー設定にコピーする": user tab n (1 to 12)
// gets `items` in order; false without items.
bool CopyDerkLayout(int n, const std::vector<int>& items);

// The answer to "左端スクロール固定項目数の指定".
struct DerkFixedAnswer {
  bool ignored = false;  // empty or no number: nothing changes
  int value = 0;         // the count to store (99: automatic)
  std::string refusal;   // "固定項目数 [n] の指定は無効です"
};
DerkFixedAnswer CheckFixedColumnAnswer(std::string_view answer, int columns, int visible,
                                       int fixed);

// "この★タブの名前を変更する" on user tab `tab`: the answer trimmed and cut to
// 20 bytes becomes the title (empty: the default). False when nothing
// changed.
bool RenameDerkUserTab(int tab, std::string_view answer);
// The current title of a user tab for the question: the stored one, or its
// default digit.
std::string DerkUserTabTitleText(int tab);

// mmToSumaClick: tag 0 every row, 1 the cursor row and below, 2 up to it;
// the runners' horse keys in display order, joined. Empty: none.
std::string DerkHorseSearchList(DerkRanking& m, int tag, int cursorRow);
// Opens the horse search with that list, or says "有効な馬データがありません".
bool DerkSendToSuma(DerkRanking& m, int tag, int cursorRow, void* owner);

}  // namespace zelq
