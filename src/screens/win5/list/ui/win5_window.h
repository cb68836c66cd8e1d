#pragma once
// The WIN5 data list "WIN5データ": TfmDLW5 shows what its Win5Screen holds
// (the period label and the tabs above, the grid of the WIN5 days below)
// and hands the user's actions back to it.

#include <QPoint>
#include <QPointer>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/win5/list/win5_detail.h"
#include "screens/win5/list/win5_leg_panel.h"
#include "screens/win5/list/win5_screen.h"

class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace zelq {

class GridModel;
struct Win5Search;
class ScreenRegistry;

class TfmDLW5 : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDLW5(QWidget* parent = nullptr);
  ~TfmDLW5() override;

  Win5Screen& screen() { return screen_; }
  // OpenWin5Data: joins the window history under `parent`, loads the period
  // and asks about missing data.
  void OpenWin5Data(WindowHistory::NodeId parent);
  // LoadRange and the grid shown again.
  void Reload();
  // tcDLW5Change.
  void ChangeTab(int tab);
  // A double click or Enter on the grid's current cell.
  void OpenCurrent();
  // The grid's pop-up for the current cell.
  QMenu* BuildPopup();
  // The window's menu bar items ("表示" and the commands of the leg panel).
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgDLW5_; }
  QTabBar* tabs() const { return tcDLW5_; }
  QLabel* periodLabel() const { return lbPeriod_; }
  QLabel* sortLabel() const { return lbSort_; }
  QPushButton* itemButton() const { return spbSetDispItem_; }
  // The current data row (1-based), 0 on none.
  int CurrentRow() const;
  int CurrentColumn() const;

  // ShowDayDetail: the header strip of the day at list index `index`; a day
  // already shown is left as it is (a load forgets it).
  void ShowDayDetail(int index);
  QWidget* dayPanel() const { return plRaceTop_; }

  // ---- the leg grid under the header strip ----
  QTableView* legGrid() const { return dgRace_; }
  QPushButton* legItemButton() const { return spbSelItemsR_; }
  // The item menu's entry of `item` toggled: hidden or shown again.
  void pmSelItemRClick(int item);
  QMenu* legItemMenu() const { return pmSelItemsR_; }
  // dgRaceDblClick (also Enter): the leg's results, horse, jockey or trainer.
  void dgRaceDblClick();

  // ---- commands over the period ----
  // "集計": the statistics of the loaded days, and of the selected ones.
  void spbDispSumClick();
  // "出力" (F8): the output menu under the button; "データがありません"
  // without days.
  void spbTextOutClick();
  // The output menu's entry of `tag` (60, 50, 5, 2, 52, 102, 112).
  void pmTextOutCSVClick(int tag);
  QMenu* textOutMenu() const;
  // "期間指定": the period dialog, then a reload; Cancel changes nothing.
  void spbSetRangeClick();
  // "過去のWIN5データを再構築する": asks, rebuilds and reloads.
  void mmRestructClick();
  // The rebuild of the WIN5 records through the registration window; true
  // when it ran.
  bool RebuildWin5Data();
  // "全対象レースの単複時系列オッズデータを一括ダウンロードする".
  void mmDownloadJikeiClick();

  // "全て選択" (Ctrl+A): every cell of the data rows; "この列を全て選択":
  // the current column over them.
  void pmSelAllClick();
  void pmSelThisColClick();

  // ---- race searches over the legs ----
  // The searches of the menus and keys, by tag (list/win5_searches.h).
  void mmW5DlogClick(int tag);
  // "単独レース(５回中１場のみのレース)を条件を設定して検索する".
  void mmDlogSingleRaceClick();
  // The tallies of every leg's runners.
  void pmDlogSumSClick(int tallyKind);
  // "対象レース集計▼" (F7): its menu under the button; "データがありません"
  // without rows.
  void spbDlogSumClick();
  QMenu* BuildDlogSumMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The modes and layouts go back to the settings as the window closes.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTop(QWidget* top);
  void ApplyLayout();
  void Refresh();
  // A left press on the header of `column` sorts the days by its item.
  void SortByColumn(int column);
  void SetKeys();
  void DoFunctionKey(int code);
  void SetTabTitles();
  void SetRowHeights();
  void LayoutChanged();
  // The output entries of "出力"; with `selectionOnly` those of the selection.
  void AddTextOutEntries(QMenu* menu, bool selectionOnly);
  // The list rows a selection of several cells covers; false without one.
  bool SelectedListRows(int* first, int* last) const;
  void AddSettingMenus(QMenu* menu);
  void RunSearch(const Win5Search& search);
  void AddSearchItems(QMenu* menu);
  void AddRangeSearchItems(QMenu* menu);

  Win5Screen screen_;
  Win5Grid cells_{screen_};
  GridModel* model_ = nullptr;
  QLabel* lbPeriod_ = nullptr;
  QLabel* lbSort_ = nullptr;
  QPushButton* spbSetDispItem_ = nullptr;
  QPushButton* spbDlogSum_ = nullptr;
  QPushButton* spbTextOut_ = nullptr;
  QPointer<QMenu> pmTextOut_;
  QTabBar* tcDLW5_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QTableView* dgDLW5_ = nullptr;
  QLabel* empty_ = nullptr;
  QWidget* top_ = nullptr;
  // The leg panel's header strip.
  void BuildDayPanel(QWidget* panel);
  QWidget* plRaceTop_ = nullptr;
  void BuildLegGrid(QWidget* panel);
  void ApplyLegLayout();
  void RefreshLegGrid();
  // plRaceMainResize: the race comment takes the rest of the width.
  void StretchCommentColumn();
  void PopupLegItemMenu();
  // The leg grid's resizes and keys; true when taken.
  bool LegGridEvent(QEvent* event);
  Win5LegGrid legCells_;
  GridModel* legModel_ = nullptr;
  QTableView* dgRace_ = nullptr;
  QPushButton* spbSelItemsR_ = nullptr;
  QMenu* pmSelItemsR_ = nullptr;
  QLabel *lbDate_ = nullptr, *plDouchaku_ = nullptr, *plHenkan_ = nullptr;
  QLabel *lbAllCount_ = nullptr, *lbHitNo_ = nullptr;
  QLabel *plCarryOver1_ = nullptr, *plCarryOver2_ = nullptr;
  Win5ShownDay shownDay_;
  int scale_ = 100;
};

// The main window's "WIN5データ一覧" (its tool bar's "WIN5データ", the menu
// panel's button) and the request "WIN5データ".
void RegisterWin5Screens(ScreenRegistry& registry);

}  // namespace zelq
