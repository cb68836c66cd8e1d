#pragma once
// TfmDhan: the hill-training list "調教一覧". It shows what its DhanList
// holds in a coloured grid with the filter buttons, the day and add-days
// buttons, the pop-up and main menus, and in race-card mode the runner
// guide with its horse-mark buttons; "出力" writes the shown rows as CSV
// or HTML.

#include <QAbstractTableModel>
#include <array>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/training/dhan_cells.h"
#include "screens/lists/training/dhan_list.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmDhan : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDhan(QWidget* parent = nullptr);
  ~TfmDhan() override;

  // The opening protocol: the list opened one way, then the window
  // registered under `parent` (image 1) with its caption and shown.
  void OpenDay(std::string_view date6, WindowHistory::NodeId parent);
  void OpenHorses(std::string_view lines, std::string_view date, int days,
                  WindowHistory::NodeId parent);
  void OpenRaceCard(int days, int row, std::string_view lines, RaceCard& card,
                    WindowHistory::NodeId parent);
  void OpenTrainer(int code, std::string_view date6, int days, WindowHistory::NodeId parent);
  // "過去1週間の好タイム一覧" and its items: Tag mod 100 days (0 asks),
  // "チェック馬のみ" from 1000, two- or three-year-olds by the hundreds digit.
  void OpenGoodTimes(int tag, WindowHistory::NodeId parent);

  // n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  // "出力": the output pop-up; its items.
  void PopupTextOut();
  void WriteCsv();
  void WriteHtml();
  void SetCsvItems();
  // "未登録馬読込".
  void LoadUnregisteredHorses();
  // Name lists (Tag 0 all, 1 to the cursor, 2 from it).
  void CopyNames(int tag);
  void SendToSuma(int tag);
  // The runner guide.
  void SelectRunner(int index);
  void StepRunner(int step);
  void ToggleAllRunners(bool down);
  void PopupMarks(int set);
  void OnRefresh(int code, intptr_t param) override;
  // The race card went away.
  void ForgetCard();

  DhanList& list() { return list_; }
  QTableView* grid() const { return grid_; }
  QLabel* titleText() const { return lbTitle_; }
  QLabel* runnerLine() const { return lbDenOdds_; }
  QComboBox* runnerSelector() const { return cbxSelUma_; }
  QToolButton* markButton(int set) const { return marks_[static_cast<size_t>(set - 1)]; }
  // The grid's data row of the cursor (1-based; 0 none).
  int CurrentRow() const;
  // Filters set from outside as the controls set them, then applied.
  void ApplyFilters();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus(QMenu* file, QMenu* view, QMenu* options);
  void PreparePopup(QMenu* menu, int row, int col);
  void LayoutGrid();
  void Refill();
  void ShowOpened(WindowHistory::NodeId parent, const std::string& caption);
  void SetKeys();
  void OpenCell(int row, int col);
  void UpdateRunnerGuide();
  void AddDays(int days);

  DhanList list_;
  DhanGrid cells_{list_};
  GridModel* model_;
  QStackedWidget* stack_;
  QTableView* grid_;
  QLabel *empty_, *lbTitle_, *lbCourse_, *lbDenOdds_;
  QWidget *plChangeDate_, *plMore_, *plDenGuide_;
  QToolButton *spbAllUma_, *spbBackUma_, *spbNextUma_, *spbTextOut_, *spbMoreWeek_;
  std::array<QToolButton*, 3> centres_{}, ages_{};
  std::array<QToolButton*, 8> marks_{};
  QCheckBox *ckbSelOikiri_, *ckbLapLimit_, *cbxSelCheckUma_, *ckbSelHard_;
  QLineEdit* meLapLimit_;
  QComboBox *cbxSelType_, *cbxSelUma_;
  QAction *mmLarge_, *pmAddCsvTitle_;
  bool filling_ = false;
};

// Puts the hill-training list behind its open requests and its main-menu
// items.
void RegisterHanroScreens(ScreenRegistry& registry);

}  // namespace zelq
