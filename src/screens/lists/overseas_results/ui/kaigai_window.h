#pragma once
// The overseas results list "海外成績一覧": TfmKaigai shows what its
// KaigaiList holds (the year and the filters above, the grid below) and
// hands the user's actions back to it.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/overseas_results/kaigai_list.h"
#include "screens/lists/ui/list_cell_grid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmKaigai : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmKaigai(QWidget* parent = nullptr);
  ~TfmKaigai() override;

  KaigaiList& list() { return list_; }
  // Joins the window history under the race-card root and loads the year.
  void Open();
  // Loads the year of the year box.
  void LoadYear();
  // The filters applied from the controls.
  void ApplyFilter();
  // A year older (+1) or newer (-1) in the year box.
  void StepYear(int older);
  // A double click or Enter on the grid's current cell.
  void OpenCurrent();
  // The pop-up of the current cell.
  QMenu* BuildPopup();
  void OnRefresh(int code, intptr_t param) override;

  QComboBox* yearBox() const { return cbxYear_; }
  QComboBox* placeBox() const { return cbxPlace_; }
  QTableView* grid() const { return dgKaigai_; }
  QLabel* countLabel() const { return lbKensu_; }
  QLabel* emptyText() const { return empty_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTop(QWidget* top);
  void ApplyLayout();
  void Refresh();
  void SetKeys();
  int CurrentRow() const;
  int CurrentColumn() const;

  KaigaiList list_;
  KaigaiGrid grid_{list_};
  GridModel* model_ = nullptr;
  QComboBox* cbxYear_ = nullptr;
  QComboBox* cbxPlace_ = nullptr;
  QLabel* lbKensu_ = nullptr;
  QToolButton* spbOnlyJapan_ = nullptr;
  QToolButton* spbHaveCode_ = nullptr;
  QToolButton* spbAllData_ = nullptr;
  QCheckBox* ckbWinner_ = nullptr;
  QCheckBox* ckbGradeRace_ = nullptr;
  QCheckBox* ckbHeichi_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QTableView* dgKaigai_ = nullptr;
  QLabel* empty_ = nullptr;
  QWidget* top_ = nullptr;
  int scale_ = 100;
  bool large_ = false;
  CellDragStart drag_;
};

// "ファイル" > "海外競馬成績" and the main tool bar's "海外".
void RegisterKaigaiScreens(ScreenRegistry& registry);

}  // namespace zelq
