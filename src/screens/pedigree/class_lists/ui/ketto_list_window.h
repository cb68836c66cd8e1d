#pragma once
// TfmKetto: the class list window "種牡馬検索". An age range bar ("単一",
// "全", "参照", "追加読込"), the status filter and the count, five tabs over
// one owner-drawn grid of rows; a click on a title sorts by that column. The
// rows, counts, cells and the sort are the core's (class_lists/ketto_list.h,
// class_lists/ketto_list_cells.h).

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/pedigree/class_lists/ketto_list.h"
#include "screens/pedigree/class_lists/ketto_list_cells.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTableView;
class QToolButton;

namespace zelq {

class FrozenColumns;
class GridModel;
class KettoSilksPanel;
class KettoHorsePanel;
class ScreenRegistry;
struct KettoOpen;

class KettoListDelegate : public QStyledItemDelegate {
 public:
  KettoListDelegate(const KettoListGrid& cells, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool lineCursor = false;
  int currentRow = -1;

 private:
  const KettoListGrid& cells_;
};

class TfmKetto : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmKetto(int kind, QWidget* parent = nullptr);
  ~TfmKetto() override;

  KettoList& list() { return list_; }
  // Joins the history, sets up the kind's tabs and reads the age range.
  void ShowClassList(WindowHistory::NodeId parent);
  void spbReadDataClick();
  // The tab of index 0..4 (a tab the kind does not keep is ignored).
  void SelectTab(int tab);
  void SortRows(int column);
  void LayoutGrid();
  void ClearAllData();
  void DeleteMarkedRows();
  void SetAgeRange(int low, int high);
  void SetStatusGroup(int group);
  // The "表示限定" panel: check type (0 "指定なし"), name text and mode.
  void SetTypeFilter(int item);
  void SetNameFilter(const std::string& text, int mode);
  void OnRefresh(int code, intptr_t param) override;

  // ---- the commands (ketto_list_window_commands.cpp) ----
  // ShowClassList, then the name search (contains).
  void ShowClassListAndSearch(WindowHistory::NodeId parent);
  void ApplyKindCaptions();
  void RegisterFunctionKeys();
  // 2..12 plain, 22..32 with Shift.
  void FunctionKey(int key);
  // On the current cell (grid row 1-based, column).
  void dgKettoDblClick();
  void SetCurrentCell(int r, int column);
  void ShowHorseList(int category, const std::string& numbers, const std::string& label,
                     const std::string& name);
  // The row pop-up for grid row r and column, made anew each time.
  QMenu* pmKettoPopup(int r, int column);
  void RunPopupItem(const std::string& item);
  void mmDispMarkClick(int tag);
  void mmDlogMarkClick(int tag);
  void mmDHinClick(int tag);
  // 0 contains, 10 prefix, 1 next, 2 previous.
  void mmScanWordClick(int tag);
  void mmClearAllMarkClick(int tag);
  void pmMark1TlgClick();
  void mmListMarkClick(int tag);
  void mmMarkCheckClick();
  void mmSetMarkCheckClick();
  void mmClearMarkCheckClick();
  // The filter items of the kind (FillSireTypeFilter and its twins).
  void FillTypeFilter();
  KettoHorsePanel* horsePanel() const { return horses_; }
  QComboBox* typeFilter() const { return types_; }
  int currentRow() const { return currentRow_; }

  QTableView* grid() const { return grid_; }
  QTabBar* tabs() const { return tabs_; }
  QLabel* dataCount() const { return count_; }
  GridModel* model() const { return model_; }
  FrozenColumns* frozen() const { return frozen_; }
  bool flag(int pos) const;
  void SetFlag(int pos, bool on);

  // ---- silks, duplicates and outputs (ketto_list_window_silks.cpp) ----
  void ShowOwnerSilks();
  void spbDownloadFukuDataClick();
  void mmDownloadAllFukuClick();
  // Tag 0 owners of equal silks, tag 1 equal names.
  void mmScanDupFukuClick(int tag);
  // F8: the output menu over the grid.
  void mmOutKettoClick();
  void pmTextOutTousuClick(int format);
  KettoSilksPanel* silksPanel() const { return silks_; }
  QMenu* outputMenu() const { return outputs_; }

 private:
  void BuildSilksAndOutputs(QMenu* file);
  void BuildMenus();
  void ShowRows();
  void UpdateAgeLabels();
  void BuildCommandMenus(QMenuBar* bar);
  QMenu* SearchMenu();
  void InstallCommandInput();
  void Open(const KettoOpen& open);

  KettoList list_;
  KettoListGrid cells_{list_};
  GridModel* model_;
  KettoListDelegate* delegate_;
  QTableView* grid_;
  FrozenColumns* frozen_;
  QTabBar* tabs_;
  QSpinBox *ageLow_, *ageHigh_;
  QLabel *lowLabel_, *highLabel_, *count_, *message_;
  QComboBox *status_, *types_;
  QWidget* gentei_;
  QLabel *typeLabel_, *genteiText_;
  std::array<QRadioButton*, 3> modes_{};
  QToolButton *ages_, *years_;
  std::string flags_;
  int percent_ = 100;
  double basePointSize_ = 9;
  bool busy_ = false;
  KettoSilksPanel* silks_ = nullptr;
  QMenu* outputs_ = nullptr;
  // The commands' state.
  KettoHorsePanel* horses_ = nullptr;
  QObject* input_ = nullptr;
  std::vector<std::pair<std::string, QAction*>> kindItems_;
  std::string searchText_;
  int searchKind_ = 0;
  int currentRow_ = 0, currentColumn_ = 1, previousRow_ = 0;
};

void RegisterKettoListScreens(ScreenRegistry& registry);
// "&S : 種牡馬(現役産駒有)", "&O : 馬主", "&B : 生産者": the list, then the name search.
void RegisterKettoSearchCommands();

}  // namespace zelq
