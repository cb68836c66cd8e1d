#pragma once
// TfmVden: the virtual race card maker's window ("仮想出馬表作成"). It shows
// what its VdenMaker holds: the race conditions, the horse grid dgVden, the
// entry panel plUmaEdit and the status bar, and hands every command, key,
// click and drop back to the maker.

#include <QWidget>

#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "app/ui/child_windows.h"
#include "foundation/refresh.h"
#include "screens/racecard/virtual/vden_maker.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace zelq {

class TfmVden : public QWidget, public HistoryWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmVden(QWidget* parent = nullptr);
  ~TfmVden() override;

  VdenMaker& maker() { return maker_; }
  WindowHistory::NodeId node() const { return node_; }

  // HistoryWindow
  std::string FormName() const override { return "fmVden"; }
  void ShowWindow() override;
  void CloseWindow() override;
  // A layout change arranges the window again; changed jockey and trainer
  // marks repaint the grid.
  void OnRefresh(int code, intptr_t param) override;

  // Registers the window under `parent` (the race-card root) and shows the
  // empty list; OpenWithList then adds the list's horses.
  void Open(WindowHistory::NodeId parent);
  void OpenWithList(WindowHistory::NodeId parent, const std::vector<std::string>& lines);
  // Brought to the front: its node is selected and its function keys set.
  void Activated();
  // F2-F12 as 2-12.
  void FunctionKey(int code);

  // The commands of the menus, buttons and keys.
  void SaveFile();
  void ReadFile();
  void ReadClipboard();
  void LoadFile(const std::string& sjisName);
  void ReadNameListFile();
  void ReadNameListClipboard();
  void OpenCard();
  void OpenAnalysis();
  void ShowEntryPanel(bool edit);
  void HideEntryPanel();
  void EnterHorse();
  void ShowHorseData();
  void SetJockeys();
  void SetJockeyOfCursor();
  void SetWeights(int tag);
  void ToggleMarkOfCursor();
  void DeleteHorseOfCursor();
  void DeleteAll();
  void ClearMarks();
  void DeleteMarked();
  void SelectGradedRace();
  // The grid and the status bar again.
  void RefreshList();

  // For tests.
  QTableWidget* grid() const { return dgVden_; }
  QWidget* entryPanel() const { return plUmaEdit_; }
  QComboBox* nameBox() const { return cbUmaName_; }
  QComboBox* jockeyBox() const { return cbKisi_; }
  QLineEdit* weightBox() const { return edKinryo_; }
  QPushButton* okButton() const { return btnOk_; }
  QLabel* fileLabel() const { return lbFileName_; }
  QLabel* countLabel() const { return lbCount_; }
  QLabel* sortLabel() const { return lbSort_; }
  QMenu* gridMenu() const { return pmVden_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildInputs(QWidget* box);
  void BuildMenus();
  void BuildEntryPanel();
  void ReadInputs();
  void ShowInputs();
  void InstallFunctionKeys();
  void ArrangeWindow();
  // The entry at the grid's cursor; -1 when none.
  int CursorEntry() const;
  void GridDoubleClicked(int row, int column);
  QWidget* Frame();

  VdenMaker maker_;
  WindowHistory::NodeId node_ = 0;
  bool editMode_ = false;
  int editEntry_ = -1;
  int jockeyCode_ = 0;  // the code the jockey box holds

  QWidget* inputs_;
  QLineEdit *meDate_, *meNKai_, *edRaceName_;
  QComboBox *cbxKai_, *cbxPlace_, *cbxNichi_, *cbxRaceNo_, *cbxAgeGentei_, *cbxClass_;
  QComboBox *cbxGentei_, *cbxJuryo_, *cbxTrack_;
  QSpinBox* udKyori_;
  QCheckBox *ckbHinba_, *ckbLarge_;
  QLabel* lbFileName_;
  QStackedWidget* listArea_;
  QTableWidget* dgVden_;
  QLabel *lbCount_, *lbSort_;
  QMenu* pmVden_;
  QWidget* plUmaEdit_ = nullptr;
  QLabel* lbUmaNo_ = nullptr;
  QComboBox *cbUmaName_ = nullptr, *cbKisi_ = nullptr;
  QLineEdit* edKinryo_ = nullptr;
  QSpinBox* udKinryo_ = nullptr;
  QPushButton* btnOk_ = nullptr;
};

// Opens a new maker in the workspace of `owner` under the race-card root,
// with the horses of `lines` (names or 8-digit horse keys).
TfmVden* OpenVdenMaker(QWidget* owner, const std::vector<std::string>& lines = {});

// The main menu's "仮想出馬表(&V)" and the horse lists' DispVdenMaker.
void RegisterVdenMaker(ScreenRegistry& registry);

}  // namespace zelq
