#pragma once
// TfmDUMA: the horse data window "競走馬データ", an MDI child showing what its
// UmaDataScreen holds: the horse name and next/back buttons, the 21 tabs,
// the past-run grid or the finish-count panel, the bottom status bar with
// the row counter; its menus carry the window's switches. Keys, function
// keys and buttons go back to the screen.

#include <QPointer>
#include <QWidget>

#include <vector>

#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_window_frame.h"

class QLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QRect;
class QMenuBar;
class QTabBar;
class QTableWidget;
class QToolButton;

namespace zelq {

class DividerBar;
class FrozenColumns;
class ScreenRegistry;
class SideScrollArea;
class UmaDosuPanel;
class UmaGenteiPanel;
class UmaGridDelegate;
class UmaHeaderPanel;
class UmaLinkControls;
class UmaOutsideMenus;
class UmaUserPanels;

class TfmDUMA : public QWidget, public UmaDataView {
  Q_OBJECT

 public:
  explicit TfmDUMA(QWidget* parent = nullptr);
  ~TfmDUMA() override;

  UmaDataScreen& screen() { return screen_; }

  // HistoryWindow
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override;
  void CloseWindow() override;
  // UmaDataView
  void UmaShown() override;
  void TabShown() override;
  void DosuShown() override;
  void FlagsChanged(bool relayout) override;
  void SetBusy(bool busy) override;
  void* OwnerHandle() override { return static_cast<QWidget*>(this); }
  void CloseChildren() override;
  // F8: the output pop-up at (20, 40) of the window.
  void mmTextOutClick() override;
  void HeaderShown() override;
  void TabTitlesShown() override;
  void LayoutApplied() override;
  void GenteiShown() override;
  void UserDataShown() override;
  void PopupUMarkMenu(int set) override;

  // Draws the lap text of a flat race's lap item into a grid cell, each lap
  // in the colour of its speed.
  static void DrawLapCell(std::string_view lapText, QPainter& canvas, int indent, const QRect& cell);

  // The window it was opened from: brought to the front when this one closes.
  void SetOpener(QWidget* opener) { opener_ = opener; }
  // Brought to the front: history node and function keys.
  void Activated();
  // The sub-window it lies in (or itself) is placed as the settings say.
  void PlaceFrame();

  // For tests and the walk.
  int shownCount() const { return shown_; }
  QTabBar* tabs() const { return tcUD_; }
  QTableWidget* grid() const { return dgUDS_; }
  QLabel* mainPanel() const { return plMain_; }
  // The finish-count panel of the tabs "度数1" to "度数3".
  UmaDosuPanel* dosuPanel() const { return plDosu_; }
  QLabel* statusText() const { return sbUD_; }
  QLabel* nameLabel() const;
  UmaHeaderPanel* header() const { return plUD_; }
  // The splitter bar at the header's foot.
  DividerBar* headerSplitter() const { return panel1_; }
  // The display-limit panel "表示集計限定" (its button "表示限定" beside it).
  UmaGenteiPanel* genteiPanel() const { return plGentei_; }
  QLineEdit* meaningField() const { return edYurai_; }
  // The grid's pop-up menu of the tab shown (the rename item on user tabs).
  QMenu* tabMenu();
  QToolButton* nextButton() const { return spbNextUma_; }
  QToolButton* backButton() const { return spbBackUma_; }
  QMenu* settingsMenu() const { return mnSettings_; }
  QMenu* viewMenu() const { return mnView_; }
  QMenuBar* menuBar() const { return menuBar_; }
  QMenu* outputMenu() const { return pmOutUD_; }
  // The grid's pop-up menu "pmKetto" with the layout commands.
  QMenu* gridMenu();
  QMenu* layoutMenu() const { return mnLayout_; }
  // The links to the screens around the horse (menu, buttons, pop-ups).
  UmaLinkControls* links() const { return links_; }
  UmaOutsideMenus* outsideMenus() const { return outside_; }
  QToolButton* setItemButton() const { return spbSetDispItem_; }
  // The mark panels, the check-horse button and the comment bars.
  UmaUserPanels* userPanels() const { return user_; }
  // The columns right of the fixed ones that are wholly in view.
  int VisibleColumns() const;
  int fixedColumns() const;
  // The window's enlargement percent now.
  int scalePercent() const { return scalePercent_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildMenus();
  void BuildViewMenu();
  void FillGrid();
  void ShowRowCounter();
  void StoreGeometry();
  // plUDSResize: the comment columns fill the grid.
  void FitCommentColumns();
  // The widths after a drag are kept (SaveColWidths).
  void KeepColumnWidths();
  void ApplyScale(int percent);
  // The window's frame (data/uma_window_frame.cpp): the tabs above or below the
  // grid ("タブを上部に表示する"), the tool bar at the scale percent
  // (ScaleToolBar) and the header's splitter bar Panel1.
  void PlaceTabs();
  void ScaleToolBar();
  // The tool buttons' widths as first laid out, before any enlargement.
  void TakeToolWidths();
  void FitLeastHeight();
  void Panel1MouseMove(int offset);
  // "画面の横幅を自動調整する" checked: the window as wide as the client area allows.
  void mmAutoWidthClick(bool on);

  UmaDataScreen screen_;
  QMenuBar* menuBar_ = nullptr;
  QMenu* mnSettings_ = nullptr;
  QMenu* mnView_ = nullptr;
  QMenu* pmOutUD_ = nullptr;
  QLabel* lbUmaName_ = nullptr;
  QLabel* plMassyo_ = nullptr;
  UmaHeaderPanel* plUD_ = nullptr;
  SideScrollArea* scUD_ = nullptr;  // holds plUD_
  UmaGenteiPanel* plGentei_ = nullptr;
  QLineEdit* edYurai_ = nullptr;
  QMenu* pmTab_ = nullptr;
  QMenu* pmKetto_ = nullptr;
  QMenu* pmCopyItemOrder_ = nullptr;
  QMenu* mnLayout_ = nullptr;
  QToolButton* spbSetDispItem_ = nullptr;
  FrozenColumns* frozen_ = nullptr;
  UmaLinkControls* links_ = nullptr;
  UmaOutsideMenus* outside_ = nullptr;
  UmaUserPanels* user_ = nullptr;
  int lastColumn_ = -1;  // the column under the mouse at the last press
  int scalePercent_ = 100;
  double baseFont_ = 0;
  QToolButton* spbBackUma_ = nullptr;
  QToolButton* spbNextUma_ = nullptr;
  QTabBar* tcUD_ = nullptr;
  QTableWidget* dgUDS_ = nullptr;
  UmaGridDelegate* delegate_ = nullptr;
  QLabel* plMain_ = nullptr;
  UmaDosuPanel* plDosu_ = nullptr;
  QLabel* sbUD_ = nullptr;
  QWidget* frame_ = nullptr;
  QLayout* toolBar_ = nullptr;
  DividerBar* panel1_ = nullptr;
  std::vector<UmaToolButtonWidth> toolWidths_;
  bool toolWidthsTaken_ = false;
  QPointer<QWidget> opener_;
  bool ready_ = false;
  int shown_ = 0;
  bool geometryKept_ = false;
};

// Installs the window behind the five horse data wrappers and the card's.
void RegisterUmaDataScreens(ScreenRegistry& registry);

}  // namespace zelq
