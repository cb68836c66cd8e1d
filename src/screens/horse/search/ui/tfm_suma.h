#pragma once
// TfmSuma: the horse search window "馬データ検索". It shows what its SumaList
// holds, one horse a row below the title row, in the columns of the current
// tab; the status line counts horses and marks and says the sort state; a
// light green panel reports the result of a load for 1.8 seconds.

#include <QAbstractTableModel>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/flag_string.h"
#include "foundation/refresh.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"

class QCheckBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;

namespace zelq {

class FrozenColumns;
class ScreenRegistry;
class SumaGridDelegate;
class SumaLowerView;
class SumaModel;

class TfmSuma : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmSuma(QWidget* parent = nullptr);
  ~TfmSuma() override;

  SumaList& list() { return list_; }

  // The start after the opener set the list's StartMode, StartText and
  // IncludeUnregistered.
  void StartByMode();
  // The horses whose keys begin the lines, each with the rest of its line
  // as work data; gives the number listed.
  int OpenKeyList(std::string_view lines);

  // Caption "馬データ検索" + text + the unregistered note; joins the window
  // history under the main window's fixed root.
  void RegisterWindow(const std::string& text);
  void BuildTabItems();
  void ApplyLayout();
  void UpdateControls();
  void UpdateRowCount();
  void ShowMessagePanel(const std::string& text);
  void HideMessagePanel();
  void ShowCursorStatus();
  // The lower one-horse panel: filled from the cursor row while shown;
  // shown or hidden by the switch "下段１頭データ表示" (F10, "下パネル").
  void ShowLowerPanel();
  void UpdateLowerPanel();
  void mnUDPClick();
  SumaLowerView* lowerPanel() const { return lower_; }
  // The load command "馬データ読み込み": the load condition dialog, then the
  // load when it was closed by "読込実行".
  void spbReadDataClick();
  // The load under the list's conditions, after the question of
  // ConfirmNewLoad; false when the user stopped it before it began.
  bool btStartClick();
  // The function keys: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  void SelectTab(int tab);
  void OnRefresh(int code, intptr_t param) override;

  // The grid row of the cursor (1-based; 0 none).
  int CursorRow() const;
  const std::vector<SumaColumn>& columns() const { return columns_; }
  QTableView* grid() const { return grid_; }
  SumaModel* model() const { return model_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* statusPanel(int i) const { return status_[static_cast<size_t>(i)]; }
  QLabel* messagePanel() const { return message_; }
  QTabBar* tabs() const { return tabs_; }
  QMenu* editMenu() const { return edit_; }
  QMenu* searchMenu() const { return search_; }
  QMenu* toolMenu() const { return tools_; }
  QCheckBox* addLoadBox() const { return addLoad_; }
  bool newScanButtons() const { return newScanButtons_; }

 protected:
  bool CanCloseScreen() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus(QMenu* file, QMenu* view);
  void SetKeys();
  void NotBuilt(const char8_t* screen);
  void ToggleCursorMark();
  void SetAllMarks(uint8_t mark);
  void PlaceMessagePanel();
  // The model read again; the cursor stays on its row.
  void ResetModel();
  template <class Job>
  auto WithWait(Job&& job);

  SumaList list_;
  FlagString flags_;  // WindowFlag while the window is open
  std::vector<SumaColumn> columns_;
  std::array<std::string, 8> layouts_;
  SumaModel* model_;
  SumaGridDelegate* delegate_ = nullptr;
  SumaLowerView* lower_ = nullptr;
  QAction* lowerItem_ = nullptr;
  QToolButton* lowerButton_ = nullptr;
  QTabBar* tabs_;
  QStackedWidget* stack_;
  QTableView* grid_;
  FrozenColumns* frozen_ = nullptr;
  QLabel *empty_, *message_;
  std::array<QLabel*, 3> status_{};
  QTimer* messageTimer_;
  QToolButton *searchButton_, *tallyButton_, *historyButton_, *fixLeft_, *itemSetting_;
  // The new-scan buttons of start mode 0.
  QToolButton *readData_, *readList_;
  QCheckBox* addLoad_;
  QMenu *edit_, *search_, *tools_;
  std::vector<QAction*> loadItems_, markItems_;
  bool newScanButtons_ = false;
  double basePointSize_ = 9;
};

// Puts the horse search window behind SendToSumaReq, SendListToSumaReq and
// DispSumaModeReq, and its main menu commands: "馬データ検索" (start mode 0)
// and the preset searches (start mode 99).
void RegisterHorseSearchScreens(ScreenRegistry& registry);

}  // namespace zelq
