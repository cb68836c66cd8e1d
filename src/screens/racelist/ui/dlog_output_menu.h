#pragma once
// The race list window's output menus: "基本ファイル出力(&O)" (F8, pmTextOut)
// writes the list or the tally on show through the output engines into a
// file the user names; "拡張ファイル出力(&E)" (Shift+F8, pmTextOut2) holds
// the batch outputs through other screens. The range items of the list and
// summary pop-ups write a selected block to a file or to the clipboard.
// The check options are characters of [DLOG] "WindowFlag" (kept with the
// window's other switches when it closes) and reopen the menu.

#include <array>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QTableView;
class QTableWidget;

namespace zelq {

class TfmDlog;

// The output codes of the list's menus: a form, 100 more for the tally, 200
// more for a range to the clipboard. Each twenty codes share one form of file.
enum TextOutCode : int {
  kTextOutText = 3,
  kTextOutCsvFixed = 20,
  kTextOutCsv = 23,
  kTextOutHtml = 43,
  kTextOutTab = 63,
  kTextOutBare = 83,
  kTextOutSummary = 100,
  kTextOutTotalsText = 101,
  kTextOutClipboard = 200,
};
inline constexpr int kTextOutFormWidth = 20;
enum TextOutForm : int { kFormText = 0, kFormCsv = 1, kFormHtml = 2, kFormTab = 3, kFormBare = 4 };

class DlogOutputMenu {
 public:
  explicit DlogOutputMenu(TfmDlog& w);

  // F8 and Shift+F8: "データがありません" while the list is empty, else
  // the menu at the list panel's point (20, 15).
  void mmTextOutClick();
  void mmTextOut2Click();
  // One whole output by its code (43, 23, 3 list; 143, 123, 103 tally;
  // 101 the totals panel as text; 31-39 and 81-83 the comment and race-mark
  // exports).
  void spbTextOutClick(int code);
  // A selected block by its code: 3, 23, 43 to a file, 203..283 to the
  // clipboard (list); 100 more for the tally.
  void pmRangeOutTextClick(int code);
  // The range items added to the list's pop-up and the tally's; they show
  // only while a block of more than one cell is selected.
  void AddRangeItems(QMenu* menu, bool summary);
  // The summary grid's selected block as "選択範囲をクリップボードにコピー
  // (整形テキスト/データのみ)" writes it, one line per selected row, in
  // memory; empty when nothing is selected.
  std::vector<std::string> SelectedSummaryLines();

  QMenu* basicMenu() const { return basic_; }
  QMenu* extendedMenu() const { return extended_; }

  // The check options of the basic menu.
  enum Option { kRuleLinesL, kCsvTitleL, kExIdx, kPickUpComm, kUnits, kRuleLinesS, kCsvTitleS, kOptionCount };
  bool option(Option o) const;
  // A check option of the menu toggled: kept, and the menu opens again.
  void pmCsvOutTitleLClick(Option o, bool on);
  void setOption(Option o, bool on);

 private:
  void BuildBasic();
  void BuildExtended();
  bool ListEmpty() const;
  void Popup(QMenu* menu);
  void ShowRangeItems(QMenu* menu, bool summary);

  TfmDlog& w_;
  QMenu* basic_ = nullptr;
  QMenu* extended_ = nullptr;
};

}  // namespace zelq
