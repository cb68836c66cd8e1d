#pragma once
// The window of the data service's sire lines "血統系統解説一覧(by Data Lab)":
// the grid of the lines, the switch of its explanation column, the
// drill-downs of a row and the fetch of the sire-line data.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/extras/sire_lines/djbt_list.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace zelq {

class ScreenRegistry;
class GridModel;

class TfmDjbt : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDjbt(QWidget* parent = nullptr);
  ~TfmDjbt() override;

  DjbtList& list() { return list_; }
  void OpenList(WindowHistory::NodeId parent);
  bool AskRebuildWhenEmpty();
  bool RebuildFromDataLab();
  void mmRebuildClick();
  void ApplyLayout();
  // Double click and Enter: the pedigree table, or the explanation from
  // column 4.
  void OpenCell(int row, int column);
  void OpenPedigree(int row);
  void OpenLine(int row);
  void OpenExplanation(int row);
  void SwapColumn4();
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgDJBT_; }
  bool gridShown() const;
  int CurrentRow() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowLines();
  void FitColumn4();
  void SetKeys();

  DjbtList list_;
  DjbtGrid grid_{list_};
  GridModel* model_ = nullptr;
  QTableView* dgDJBT_ = nullptr;
  QLabel* empty_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QPushButton* spbExplain_ = nullptr;
  QPushButton* spbUpper_ = nullptr;
  QCheckBox* ckbHint_ = nullptr;
  int columnWidth4_ = 0;
};

void RegisterDjbtScreens(ScreenRegistry& registry);

}  // namespace zelq
