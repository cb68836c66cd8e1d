#pragma once
// TfmDHin: the pedigree search window "血統検索". A guide bar with the word
// box, the sire and broodmare buttons and "検索開始" (shown when the window
// is opened from the menu), a title bar with the count and the expansion
// buttons, and one owner-drawn grid of breeding horses, which the user
// sorts by a title, opens by a double click or the pop-up, and drags names
// from. The rows, searches and cells are the core's (search/hin_search.h,
// search/hin_cells.h, search/hin_popup.h).

#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/pedigree/search/hin_cells.h"
#include "screens/pedigree/search/hin_commands.h"
#include "screens/pedigree/search/hin_search.h"
#include "screens/pedigree/search/hin_tree.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class HinTreePanel;
class ScreenRegistry;

class TfmDHin : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDHin(QWidget* parent = nullptr);
  ~TfmDHin() override;

  HinSearch& search() { return search_; }

  // ---- the entry operations; each false when the window closed itself ----
  // mode 1: the broodmare button down.
  void OpenFromMenu(int mode, WindowHistory::NodeId parent);
  bool OpenByHanshoku(int number, const std::string& name, bool autoExpand, int kind,
                      WindowHistory::NodeId parent);
  // which: 0 sires, 1 broodmares, 2 both; side 2 the dam's side.
  bool OpenOffspring(int which, int number, const std::string& name, int side,
                     WindowHistory::NodeId parent);
  bool OpenCodeList(const std::string& numbers, int kind, WindowHistory::NodeId parent);

  // ---- operations ----
  // "検索開始": the sire or broodmare word search of the box, after the clear
  // question when 2 or more rows are listed.
  void Scan();
  // 検索 > "全種牡馬を読み込む" and its siblings (Tag 0 to 4).
  void ReadAllSires(int tag);
  void SelectMode(bool mares);
  bool maresMode() const;
  void SortByColumn(int column);
  void ShowResult();
  void ApplyLayout();
  void SetKeyGuide();
  void FunctionKeyPressed(int key);
  // The double click on a cell of grid row `row` (from 1).
  void OpenCell(int row, int column);
  void OpenKettoHyo(int row);
  // pmDhin for the grid row and column (row from 1).
  QMenu* BuildPopup(int row, int column);
  // The offspring lists of all rows (検索 menu).
  void OpenOffspringLists(bool mares, bool registeredOnly);
  void OnRefresh(int code, intptr_t param) override;

  // ---- expansion and the sire-line tree; t: 0 both, 1 sires, 2 broodmares ----
  void ExpandOneGeneration(int t);   // the ﾂｰﾙ menu's one-generation items
  void SweepGenerations(int t);      // "牡展開", "牝展開", "全展開"
  void ExpandAllGenerations(int t);  // the opening for a whole line
  void OpenMothersOffspring();       // "同一画面内に各馬の母の産駒を検索する"
  void BuildLineTree();              // "再構築"
  // The grid-tree link: a click on grid row `row` (from 1), on a node.
  void ClickRow(int row);
  void ClickNode(int node);
  const HinLineTree& lineTree() const { return lineTree_; }

  // ---- the commands on the rows and the check-sire list (hin_window_commands.cpp) ----
  void ChooseRowCheckType();  // F2, pmCheckKetto
  void BulkCheckTypes(HinCheckBulk command);
  void DeleteByRule(int tag);  // mmDelData and its siblings, N26, N27
  void DeleteDuplicates();     // mmDelDup
  void DeleteRow(int row);     // pmDelThis (Shift+Del)
  void DeleteOthers(int row);  // pmDelOthers
  void ShowDuplicates();       // mmDispDup
  void SameNames(int tag);     // mmDispSameName and its siblings
  void ShowLongestName();      // mmDispMaxLengthName
  // ---- outputs, name lists and the lists handed on ----
  void WriteCsv();  // F8
  // pmTextOutLine, the four tree outputs.
  QMenu* BuildTreeOutputMenu();
  void OpenTreeOutputMenu();  // Shift+F8, "系統図出力"
  void WriteTree(int tag);
  void CopyAllNames();
  void ReadNameList(int tag);  // 0 a file, 1 the clipboard (Ctrl+V)
  void SendToSuma();
  void OpenRecentSires();
  void OpenSuppliedParents();
  HinTreePanel* treePanel() const { return treePanel_; }

  int CursorRow() const;
  int CursorColumn() const;
  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  QComboBox* wordBox() const { return word_; }
  QLabel* titleLabel() const { return title_; }
  QLabel* countLabel() const { return count_; }
  QLabel* emptyText() const { return empty_; }
  QWidget* guideBar() const { return guide_; }
  QPushButton* scanButton() const { return scan_; }
  int percent() const { return percent_; }

 protected:
  bool CanCloseScreen() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void Join(WindowHistory::NodeId parent, const std::string& caption);
  void SetCaption(const std::string& caption);
  void AfterSearch();
  void AfterExpansion();
  // The grid, the count and the tree again after rows were deleted.
  void AfterDeletion();
  // Runs a command whose questions the user answers: no hourglass, the
  // window's other commands refused meanwhile.
  void Run(const std::function<void()>& job);
  // While an output or a list reading runs: the window disabled, the hourglass.
  void Disable(bool on);
  bool GridEvent(QEvent* event);
  void OpenPopup(const QPoint& at);
  // The pop-up's items of this screen's own commands, by item name.
  void PopupCommand(const std::string& item, int row);
  // Runs a search or an expansion under the wait cursor, the window's
  // commands refused meanwhile.
  void Busy(const std::function<void()>& job);
  // The frame of the openers: the guide bar hidden, the history node, the
  // search; the window closes when it found nothing.
  template <class Search>
  bool OpenWith(WindowHistory::NodeId parent, Search&& search);

  HinSearch search_;
  HinGrid cells_{search_};
  GridModel* model_;
  QWidget* guide_;
  QComboBox* word_;
  QToolButton *sires_, *mares_, *close2_;
  QPushButton* scan_;
  QLabel *title_, *count_, *empty_;
  QStackedWidget* stack_;
  QTableView* grid_;
  QSplitter* splitter_;
  HinTreePanel* treePanel_;
  HinLineTree lineTree_;
  QAction *stripes_, *large_;
  // The buttons and items that act on the rows: enabled only while there are rows.
  std::vector<QToolButton*> rowButtons_;
  std::vector<QAction*> rowItems_;
  QPoint pressAt_;
  bool dragArmed_ = false;
  bool busy_ = false;
  int lastPressRow_ = -1;  // the grid row of the last press; 0 the title row
  int percent_ = 100;
  double basePointSize_ = 9;
};

// Puts the pedigree search behind DispKettoSearchReq, DispSameParentReq and
// DispKettoSearchListReq, and adds the main menu's "血統検索" items.
void RegisterDHinScreens(ScreenRegistry& registry);

}  // namespace zelq
