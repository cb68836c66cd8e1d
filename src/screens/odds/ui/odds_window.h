#pragma once
// TfmDods: the odds window ("オッズ"). It shows what its OddsScreen holds:
// the view chooser, the display-mode buttons, the race buttons, the
// notices, the tabs and the odds grid laid out by the current view's frame,
// and hands keys, function keys, buttons and menu commands back to it.

#include <QPointer>
#include <QWidget>
#include <array>

#include "app/ui/spare_windows.h"
#include "foundation/ui/batch_tab_bar.h"
#include "screens/odds/odds_screen.h"

class QBoxLayout;
class QLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QWheelEvent;

namespace zelq {

class OddsChartPanels;
class OddsGridDelegate;
class OddsInfoBar;
class OddsRaceBars;
class OddsSeriesPanel;
class OddsBoxPanel;
class OddsVotePanel;
class ScreenRegistry;

class TfmDods : public QWidget, public OddsView {
  Q_OBJECT

 public:
  explicit TfmDods(QWidget* parent = nullptr);
  ~TfmDods() override;

  OddsScreen& screen() { return screen_; }
  // Off while the window is a spare made ahead: its end then leaves the
  // settings as they are.
  void SetKeepsSettings(bool on) { screen_.keepsSettings = on; }

  // HistoryWindow
  std::string FormName() const override { return "fmDods"; }
  void ShowWindow() override;
  void CloseWindow() override;
  // OddsView
  void OddsShown() override;
  void ViewLaidOut() override;
  void DispModeChanged() override;
  void* OwnerHandle() override { return static_cast<QWidget*>(this); }
  OddsScreen* NewOddsWindow() override;
  void PopupTextOutput() override;
  void PopupOddsSources() override;
  void FocusWindow() override { ShowWindow(); }
  void ShowOpener() override;
  void TimeSeriesFetched(bool showNewest) override;

  // The window it was opened from (the card), brought to the front again
  // when this one closes, and the owner of windows opened from this one.
  void SetOpener(QWidget* opener) { opener_ = opener; }
  // Brought to the front: its history node and its function keys.
  void Activated();

  // For tests and the walk.
  QTableWidget* grid() const { return dgDods_; }
  QTabBar* tabs() const { return tcDods_; }
  QComboBox* viewChooser() const { return cbxDods_; }
  QLabel* mainPanel() const { return plMain_; }
  QMenu* contentsMenu() const { return pmContents_; }
  QMenu* sourcesMenu() const { return pmOddsList_; }
  QMenu* textOutMenu() const { return pmTextOut_; }
  QMenu* jvDataMenu() const { return pmJvRtData_; }
  QPushButton* dispModeButton(int mode) const { return modeButtons_[static_cast<size_t>(mode)]; }
  OddsSeriesPanel* seriesPanel() const { return plJikeiPanels_; }
  OddsRaceBars* raceBars() const { return raceBars_; }
  // The charts, the bet list and the box panel (with the builder and the
  // payout memo) are made when a view first shows them.
  OddsChartPanels* chartPanels();
  OddsInfoBar* infoBar() const { return infoBar_; }
  OddsVotePanel* votePanel();
  OddsBoxPanel* boxPanel();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void EditTabs();
  void BuildMenus();
  // The charts, the box panel and the bet list shown or hidden by the view;
  // made only when shown.
  void RefreshCharts();
  void RefreshBoxPanel();
  void RefreshVotePanel();
  void FillContentsMenu();
  void FillGrid();
  void ShowTabs();
  void GridDoubleClicked(int row, int col);
  void GridContextMenu(const QPoint& at);
  void StepHorse(int step);
  // pmUMark: the palette of mark set `set`, "クリア(&C)" and "入力(&E)"; the
  // choice is the mark of `horse`.
  void PopupUMarkMenu(int set, int horse, const QPoint& pos);
  // odds_window_commands.cpp: the text-output and real-time menus, the
  // real-time, bet-memo and time-series buttons, the per-horse view's
  // buttons and the synthetic-odds panel, and the wheel over the grid.
  void BuildCommands(QLayout* buttonRow, QBoxLayout* column);
  void BuildTextOutMenu();
  void BuildJvRtDataMenu();
  // "優先的に使用する馬印": the eight mark sets, rebuilt when it opens.
  void BuildSelUMarkNoMenu(QMenu* options);
  void FillSelUMarkNoMenu();
  void ShowCommandPanels();
  void PopupJvRtData();
  // True when the wheel event was taken (time-series views).
  bool GridWheel(QWheelEvent* event);
  // The horse chooser's list opening: twice the box's width.
  bool SelUmaDropDown(QObject* watched, QEvent* event);

  // The widgets exist (the screen reports to the window while it is made,
  // so this comes before it).
  bool ready_ = false;
  OddsScreen screen_;
  QPointer<QWidget> opener_;
  QMenuBar* menuBar_;
  QComboBox* cbxDods_;
  std::array<QPushButton*, 5> modeButtons_{};
  QPushButton *spbDispChange_, *spbBackRace_, *spbNextRace_, *spbOtherRace_, *spSeiseki_;
  QPushButton *spbOtherOdds_, *spbUpdate_, *spbClose_;
  QLabel *plJraPremium_, *lbFukuSu_, *lbGuide_, *plMain_;
  BatchTabBar* tcDods_;
  QTableWidget* dgDods_;
  OddsGridDelegate* delegate_;
  OddsSeriesPanel* plJikeiPanels_ = nullptr;  // plJikei and plJikeiBar
  OddsRaceBars* raceBars_ = nullptr;          // plRMark and plRaceComm
  OddsChartPanels* plCharts_ = nullptr;       // plChart0..2, made by chartPanels()
  OddsInfoBar* infoBar_ = nullptr;            // lbOddsSource, the share statistics
  OddsVotePanel* plVoteList_ = nullptr;       // made by votePanel()
  QHBoxLayout* gridRow_ = nullptr;            // the grid, the box panel and memo, the bet list
  OddsBoxPanel* boxPanel_ = nullptr;          // plBox, plBuilder, memDods, made by boxPanel()
  QWidget* plNinkiJun_ = nullptr;
  QLabel *lbKumiawase_ = nullptr, *lbOddsTensu_ = nullptr, *lbSortTitle_ = nullptr;
  QMenu* mmSelUMarkNo_ = nullptr;
  QMenu *pmContents_, *pmOddsList_, *pmDods_;
  QMenu *pmTextOut_ = nullptr, *pmJvRtData_ = nullptr;
  QPushButton *spbLoadJvOdds_ = nullptr, *spbLoadJvMenu_ = nullptr, *spbPmem_ = nullptr;
  QPushButton* spbUpdateJikeiData_ = nullptr;
  QWidget* plUmaOddsBtn_ = nullptr;
  QPushButton *spbUOddsBamei_ = nullptr, *spbUOddsSide_ = nullptr;
  std::array<QPushButton*, 5> spbUOddsMode_{};
  QLabel* plUmaOdds_ = nullptr;
  QWidget* pl3TUNinC_ = nullptr;
  std::array<QPushButton*, 4> spb3TUNC_{};
  QAction *mmDispTab_, *mmFixedTab_, *mmLarge_, *mmUseLineCursor_, *mmNotDispRes_, *mm3DFlag_;
  QAction* pmOpenAsNew_;
  bool filling_ = false;
};

// A new odds window in the workspace of `owner` (or alone without one).
TfmDods* NewOddsWindow(QWidget* owner);

// The odds windows kept spare.
const SpareWindowKind& SpareOddsWindows();

// Installs the openers of the odds window: the odds of a race card and of
// a results window.
void RegisterOddsScreens(ScreenRegistry& registry);

}  // namespace zelq
