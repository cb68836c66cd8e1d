#pragma once
// The bet consensus window "ZOSA/brisvale": other programs' picks for one
// race read from a WARS bet log, beside the race's odds and result, in three
// tabs (the programs, the win tally, the pair tally with its marks) and a
// side list of the programs behind a horse or pair.

#include <QString>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/consensus/zosa_race.h"

class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QToolButton;
class QAction;

namespace zelq {

class ScreenRegistry;

class TfmZosa : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmZosa(QWidget* parent = nullptr);
  ~TfmZosa() override;

  // Registers under `parent`, loads the race's odds and reads the last log.
  void OpenRace(const std::string& key, const std::string& month, uint8_t classByte, int runners,
                const std::string& day, WindowHistory::NodeId parent);
  void ReadLogFile(const std::string& name);
  void mmReadFileClick();
  void mmReadOddsClick();
  void SelectTab(int tab);
  void SetDisplayMode(int mode);
  void SetValidCount(int count);
  void SortSofts(int column);
  void SortPairs(int column);
  void SendSoftToBetMemo(int row);
  void SendMarkedPairs();
  void MarkByConditions();
  void SaveConditions();
  void ClearAllMarks();
  void TogglePairMarkOfRow(int row);
  void DoFunctionKey(int code);

  const ZosaRace& race() const { return z_; }
  QTableWidget* softGrid() const { return dgZosa1_; }
  QTableWidget* winGrid() const { return dgZosa2_; }
  QTableWidget* pairGrid() const { return dgZosa3_; }
  QTableWidget* sideGrid() const { return dgZosa4_; }
  QLabel* noDataLabel() const { return lbNoData_; }
  QLabel* softCountLabel() const { return lbSoftCount_; }
  QLabel* resultLabel() const { return lbResult_; }
  QLabel* sideTitle() const { return lbSideTitle_; }
  QComboBox* fileBox() const { return cbxZosa_; }
  int tab() const;
  // The last text handed to the bet memo.
  const std::string& lastSent() const { return lastSent_; }

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus(QWidget* body);
  void ApplyLayout();
  void ShowTabPanels();
  void RefreshGrid();
  void FocusGrid();
  void ShowSoftCount();
  void ShowMarkCount();
  void ShowLists(bool shown, const std::string& behind);
  void ListSoftsOfWinPick();
  void ListSoftsOfPair();
  void ShowSide(const std::string& title);
  void SideDoubleClicked(int row);
  void SoftPressed(int row, int col);
  void PairPressed(int row, int col);
  void SendToBetMemo(const std::string& text);
  void PopupSoftMenu(const QPoint& at);
  void InstallKeys();

  ZosaRace z_;
  std::vector<ZosaSideEntry> side_;
  QLabel* lbDate_ = nullptr;
  QLabel* lbMeeting_ = nullptr;
  QComboBox* cbxZosa_ = nullptr;
  QToolButton* spbDispFocus_[2] = {nullptr, nullptr};
  QTabBar* tcZosa_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QTableWidget* dgZosa1_ = nullptr;
  QTableWidget* dgZosa2_ = nullptr;
  QTableWidget* dgZosa3_ = nullptr;
  QTableWidget* dgZosa4_ = nullptr;
  QWidget* side_panel_ = nullptr;
  QLabel* lbSideTitle_ = nullptr;
  QLabel* lbNoData_ = nullptr;
  QLabel* lbMarkCount_ = nullptr;
  QLabel* lbSoftCount_ = nullptr;
  QLabel* lbResult_ = nullptr;
  QSpinBox* seOddsLow_ = nullptr;
  QSpinBox* seOddsHigh_ = nullptr;
  QSpinBox* seSoftCount_ = nullptr;
  QSpinBox* seFocusCount_ = nullptr;
  std::vector<QAction*> modeItems_, rangeItems_, sortItems_;
  QAction* sortRev_ = nullptr;
  bool listsShown_ = false;
  WindowHistory::NodeId parent_ = 0;
  std::string lastSent_;
};

void RegisterZosaScreens(ScreenRegistry& registry);

}  // namespace zelq
