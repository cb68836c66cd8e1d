#pragma once
// The sibling search "兄弟馬検索" / "産駒検索": TfmDBro shows what its BroList
// holds (the search controls above, the upper grid of rows by birth year,
// the info or dam panel and the lower grid of the selected row's foals) and
// hands the user's commands to it and to the screens it opens.

#include <array>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/pedigree/siblings/bro_list.h"
#include "screens/pedigree/siblings/bro_window.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class FrozenColumns;
class ScreenRegistry;

class TfmDBro : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDBro(QWidget* parent = nullptr);
  ~TfmDBro() override;

  BroList& list() { return list_; }
  // The three openings: the rows built, the window shown under `parent`
  // (sibling mode searches at once); false when it found no row and closed.
  bool StartBrotherSearch(std::string_view keys, WindowHistory::NodeId parent);
  bool StartDamSearch(std::string_view keys, WindowHistory::NodeId parent);
  bool StartDamListSearch(bool fromClipboard, WindowHistory::NodeId parent);

  // The three search buttons (kBroStep*).
  void RunSearch(int step);
  void ClearAllData();
  void SortByColumn(int col);
  void SetDisplayItem(int item);
  // The clicked cell (grid row 0 the header) and the row shown below.
  void ClickCell(int col, int gridRow);
  void ShowRowInfo(int row);
  void ShowCellHorseData();
  void ShowLowerHorseData();
  void ShowCellKettoHyo();
  // Horse lists in other screens: kind 0 the horse-data search, 1 the
  // offspring list, 2 the race history.
  enum SendKind : int { kSendHorseSearch = 0, kSendOffspringList = 1, kSendRaceHistory = 2 };
  void SendHorses(int kind, const std::string& keys, const std::string& name);
  void PopupMenu(const QPoint& global);
  void OutputMenu();
  void Output(int tag);
  void FunctionKeyPressed(int code);
  void ApplyLayout();
  void OnRefresh(int code, intptr_t param) override;

  QTableView* upper() const { return dgDBro_; }
  QTableView* lower() const { return dgDBro2_; }
  QMenu* popup() const { return pmDBro_; }
  QMenu* outputs() const { return pmTextOut_; }
  QSpinBox* ageLow() const { return seAgeLow_; }
  QSpinBox* ageHigh() const { return seAgeHigh_; }
  QToolButton* itemButton(int item) const { return items_[static_cast<size_t>(item)]; }
  QCheckBox* dispMaster() const { return ckbDispMaster_; }
  int selectedRow() const { return selected_; }
  const std::vector<int>& slotList() const { return slotList_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool CanCloseScreen() override;

 private:
  void BuildToolBar(QWidget* bar);
  void BuildPanels(QWidget* lowerPage);
  void BuildMenus(QWidget* body);
  void BuildPopup();
  void SwitchToOffspring();
  bool Started(bool ok, const std::string& failure, WindowHistory::NodeId parent);
  void UpdateSearchButtons();
  void SetAges(int low, int high);
  void Redraw();
  void SetKeys();
  bool UpperMouse(QTableView* view, QEvent* event);
  bool LowerMouse(QEvent* event);
  std::string UpperDragText(int col, int gridRow);
  std::string LowerDragText(int col, int gridRow);
  void ShowHorseData(const BroHorseData& d);

  BroList list_;
  BroUpperGrid upperCells_{list_};
  BroLowerGrid lowerCells_{list_};
  GridModel* upperModel_ = nullptr;
  GridModel* lowerModel_ = nullptr;
  QWidget* top_ = nullptr;
  QSpinBox* seAgeLow_ = nullptr;
  QSpinBox* seAgeHigh_ = nullptr;
  QLabel* lbAgeLow_ = nullptr;
  QLabel* lbAgeHigh_ = nullptr;
  QToolButton* spbReadData_ = nullptr;
  QToolButton* spbScanSanku_ = nullptr;
  QToolButton* spbScanSankuName_ = nullptr;
  std::array<QToolButton*, 3> haba_{};   // L, M, S
  std::array<QToolButton*, 3> fixed_{};  // 0, 1, 2
  std::array<QToolButton*, 9> items_{};
  QCheckBox* ckbDispMaster_ = nullptr;
  QStackedWidget* plMain_ = nullptr;
  QWidget* mainPage_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QTableView* dgDBro_ = nullptr;
  FrozenColumns* frozen_ = nullptr;
  QWidget* panel5_ = nullptr;
  QWidget* panel2_ = nullptr;
  QLabel* lbName_ = nullptr;
  QLabel* lbKettoF_ = nullptr;
  QLabel* lbKettoM_ = nullptr;
  QLabel* lbKettoMF_ = nullptr;
  QLabel* lbSeisan_ = nullptr;
  QLabel* lbSeirei_ = nullptr;
  QLabel* lbKettoM2_ = nullptr;
  QLabel* lbKettoMF2_ = nullptr;
  QStackedWidget* lowerStack_ = nullptr;
  QLabel* noData_ = nullptr;
  QTableView* dgDBro2_ = nullptr;
  FrozenColumns* frozen2_ = nullptr;
  QMenu* pmDBro_ = nullptr;
  QMenu* pmTextOut_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QAction* mmReadData_ = nullptr;
  int clickedCol_ = -1;
  int clickedRow_ = -1;  // grid row, 0 the header
  int selected_ = -1;
  std::vector<int> slotList_;
  int scale_ = 100;
  bool busy_ = false;
  bool popupOnLower_ = false;
  CellDragStart drag_;
  CellDragStart drag2_;
};

// The sibling search behind DispAllBrosReq and the main menu's
// "母馬産駒検索" items.
void RegisterBroScreens(ScreenRegistry& registry);

}  // namespace zelq
