#pragma once
// The race-day menu window "出馬表レース選択メニュー": an MDI child of the main
// window showing the day its core (TDden) holds: one grid of races per
// meeting column (or the list view of every race), the notices of the load,
// the status bar, the function keys and the race-list menu that race cards
// pop up.

#include <QWidget>
#include <array>
#include <memory>

#include "app/ui/spare_windows.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_parallel_view.h"

class QAction;
class QLabel;
class QScrollArea;
class QListWidget;
class QMdiSubWindow;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace zelq {
class CheckHorseDayView;
class DayVideoView;
class EventPage;
class WeatherPanelsView;
class RaceFilterPanel;
class RaceItemMenus;
class RaceSidePanel;
class RaceListView;
}

namespace zelq {

class DdenWindow : public QWidget, public DdenView {
  Q_OBJECT

 public:
  // A window in the MDI area of the main window (hidden until shown).
  explicit DdenWindow(QWidget* parent = nullptr);
  ~DdenWindow() override;

  TDden& core() { return *core_; }
  QMdiSubWindow* subWindow() const { return sub_; }
  void SetSubWindow(QMdiSubWindow* sub) { sub_ = sub; }
  // Off while the window is a spare made ahead (app/ui/spare_windows.h).
  void SetKeepsSettings(bool on) { core_->SetKeepsSettings(on); }

  // DdenView
  std::string FormName() const override { return "Dden"; }
  void ShowWindow() override;
  void CloseWindow() override;
  void DayLoaded() override;
  void RefreshGrids() override;
  void BringToFront() override;
  void* OwnerHandle() override { return this; }
  int CursorRace() const override { return RaceAtCursor(); }
  void EventsChanged() override;
  void DiaryChanged() override;
  void VideosChanged() override;
  // The memo page also takes the focus into the memo ("本日メモ入力").
  void ShowPage(int page) override;
  int CurrentPage() const override;
  void RunWaited(const std::function<void(WaitSession&)>& job) override;

  // The window became the active one: history node, function keys, pending
  // selection, status bar.
  void Activated();
  // The race-list menu for a card showing race `raceIndex` (-1: none); the
  // caller pops it up. One column per racecourse.
  QMenu* BuildRaceListMenu(int raceIndex);
  // The race at the grids' cursor; -1 when none.
  int RaceAtCursor() const;
  // Moves the grids' cursor to a race.
  void SetCursorRace(int raceIndex);
  // "買い目・オッズ一括出力" (F9): its pop-up at the window's top left.
  void PopupBetOddsOutput();
  QMenu* betOddsOutputMenu() const { return betOddsOutput_; }

  // The parallel view's grid of a meeting column (0-2).
  ParallelGrid* grid(int column) const;
  ParallelView* parallelView() const { return parallel_; }
  // The list view, shown instead of the grids while the parallel view is off.
  // It and its side panel are made when first shown or asked for here.
  RaceListView* raceList();
  // The list view's side panel (date, meetings, filter panel, the pages
  // unless "[→]" put them under the list) in a splitter beside the list.
  RaceSidePanel* sidePanel();
  RaceFilterPanel* filterPanel();
  QSplitter* listSplitter();
  // "[→]" / "[←]": the pages under the list or back in the side panel.
  void SetExtended(bool extended);
  // The sort menu the sort label pops up.
  QMenu* sortMenu() const { return sortMenu_; }
  // "表示項目▼": the item menu of the current view under its button.
  void PopupItemMenu();
  RaceItemMenus* itemMenus() const { return itemMenus_; }
  // "並列表示形式(旧表示形式)にする" (also "表示切換"): the parallel grids or the list.
  void SetParallelView(bool on);
  QLabel* statusLabel() const { return status_; }
  // The event list of the page "開催情報" (the day's notes first).
  QListWidget* noticeList() const;
  EventPage* eventPage() const { return events_; }
  WeatherPanelsView* weatherPanels() const { return baba_; }
  // The training videos' page, made when first shown or asked for here.
  DayVideoView* videoPage();
  // "JV一括取得▼" (Shift+F5): its pop-up under the button.
  void PopupJvDownload();
  QMenu* jvDownloadMenu() const { return jvMenu_; }
  QAction* normalOnlyAction() const { return normalOnly_; }
  QAction* largeAction() const { return large_; }
  QTabWidget* pages() const { return pcDenma_; }
  QPlainTextEdit* memo() const { return memDden_; }
  CheckHorseDayView* checkHorses() const { return checks_; }
  int scalePercent() const { return scale_; }

  // Scale, fonts, row heights (after loads and the layout refresh).
  void ArrangeWindow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus(QVBoxLayout* layout);
  // The side panel and the list in their splitter, made once.
  void EnsureListArea();
  // The notices and pages: under the grids (parallel view), in the side
  // panel, or under the list when extended.
  void PlacePages();
  QTabWidget* BuildPages();
  // Space and Esc as the window takes them before its controls; true when
  // the key was used.
  bool HandleKey(QKeyEvent* event);
  void UpdateStatusBar();
  // The day's race list reloaded, or marked to be when it is next shown.
  void ReloadList();
  // The window's width by the width mode (not while maximized or minimized).
  void ApplyWidthMode();
  // "場数で自動" 0, "３場サイズに固定する" 1, "任意のサイズを記憶する" 2:
  // stores the mode (mode 2 remembers the parallel view's present width)
  // and lays the window out again.
  void mmMaxWidthClick(int tag);
  // The grids' pop-up, on the race at the cursor.
  void GridPopup(int column, QPoint at);
  // The file menu's bet items: batch vote, imports, deletions.
  void BuildBetFileItems(QMenu* file);

  std::unique_ptr<TDden> core_;
  QMdiSubWindow* sub_ = nullptr;
  QLabel* dayLabel_ = nullptr;
  QScrollArea* parallelScroll_ = nullptr;
  ParallelView* parallel_ = nullptr;
  QWidget* listArea_ = nullptr;  // the splitter of the list, once made
  RaceListView* list_ = nullptr;
  bool listStale_ = false;  // the day's list not loaded while hidden
  RaceFilterPanel* filters_ = nullptr;
  RaceSidePanel* side_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QWidget* bottom_ = nullptr;         // "plNewBottom": the pages when extended
  QVBoxLayout* pageSlot_ = nullptr;   // the pages in the parallel view
  QVBoxLayout* pagesAt_ = nullptr;    // where the pages are now
  QMenu* sortMenu_ = nullptr;
  RaceItemMenus* itemMenus_ = nullptr;
  QToolButton* selItems_ = nullptr;
  QAction* dispOldType_ = nullptr;
  EventPage* events_ = nullptr;
  WeatherPanelsView* baba_ = nullptr;
  QWidget* videoSlot_ = nullptr;  // the videos' tab page
  DayVideoView* videos_ = nullptr;
  QMenu* jvMenu_ = nullptr;
  QToolButton* jvBulk_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* lbSort_ = nullptr;
  QToolButton* jvKaisai_ = nullptr;
  QAction* normalOnly_ = nullptr;
  QAction* useUnfixed_ = nullptr;
  QAction* notReold_ = nullptr;
  QMenu* raceList_ = nullptr;
  QMenu* betOddsOutput_ = nullptr;
  QAction* large_ = nullptr;
  QTabWidget* pcDenma_ = nullptr;
  QPlainTextEdit* memDden_ = nullptr;
  CheckHorseDayView* checks_ = nullptr;
  QPlainTextEdit* memWin5_ = nullptr;
  QToolButton* vwin5_ = nullptr;
  int scale_ = 100;      // percent of the texts other than the grids
  double basePointSize_ = 0;
  bool layoutBusy_ = false;
};

// The race-day menus kept spare (app/ui/spare_windows.h): the next menu
// opened in a workspace takes one instead of making its grids, pages and
// menus while the user waits.
const SpareWindowKind& SpareRaceDayMenus();

// Installs the window's maker for the openers (app/race_day_openers.h).
void RegisterRaceDayScreens();

}  // namespace zelq
