#pragma once
// The race list window's summary view: the guide with the period, the
// aggregation filters and "最少レース機会数", and the groups of the kind on
// show in a plain table (the summary grid dgDlog3 in its simplest form: a
// fixed set of summary items, one group per row). The groups come from the
// window's SumEngine.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "app/open_requests.h"
#include "screens/racelist/sum_engine.h"
#include "screens/racelist/sum_kind_menus.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace zelq {

class DlogSumView : public QWidget {
  Q_OBJECT

 public:
  // `context` gives the window's history node for the screens a double
  // click opens; `showList` shows the list again (Esc).
  DlogSumView(std::function<OpenContext()> context, std::function<void()> showList, QWidget* parent = nullptr);

  SumEngine& engine() { return engine_; }
  // Builds and shows kind 1-155 over `rows`; kind 0 only keeps the grid
  // position of the kind being left.
  void ShowSumKind(int kind, const std::vector<OS_UD>& rows);
  // The kind again after a change of filters, period or count.
  void RefreshSumKind();
  QTableWidget* grid() const { return grid_; }
  // The summary item of each grid column.
  const std::vector<int>& columnItems() const { return items_; }

  // The text a drag from cell (row, col) carries: the group's name, for the
  // kinds whose names may be dragged out; nullptr for no drag.
  QMimeData* DragData(int row, int col) const;

  // A kind picked from a kind menu; by default the kind is shown here. The
  // window sets it to show the summary view as well.
  std::function<void(int)> onPickKind;
  // The kind menus of the selection bar ("全項目▼" the full menu).
  QMenu* kindMenu(SumMenu menu) const { return kindMenus_[static_cast<size_t>(menu)]; }
  // "項目別集計" (F3): the full menu at the kind panel.
  void PopupFullMenu();

  // Handlers.
  void spbEnterOddsRangeClick();
  void spbEnterPriceRangeClick();
  void dgDlog3DblClick(int row, int col);
  void TitleClick(int col);
  void btnShukeiExecClick();
  void edRaceCountDialog();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGuide();
  QWidget* BuildKindBar();
  QWidget* BuildKindButtons();
  void ShowKindButtons();
  void PickKind(int kind);
  void CheckKindItem(QMenu* menu);
  void ShowGroups();
  void ShowFilterState();
  void ShowMessage(const std::string& text);
  QString GroupName(const TDLDosu& g) const;

  SumEngine engine_;
  std::function<OpenContext()> context_;
  std::function<void()> showList_;
  std::vector<int> items_;
  QLabel* kindPanel_;
  QLabel* sortLabel_;
  QLabel* message_;
  QTableWidget* grid_;
  QRadioButton *allRange_, *someRange_;
  QLineEdit *start_, *end_, *raceCount_;
  QPushButton* exec_;
  QButtonGroup *track_, *sex_, *eastWest_, *mark_;
  QCheckBox *multi_, *foreign_, *noFilly_;
  QToolButton* subCond_;
  std::array<QMenu*, 6> kindMenus_{};
  QToolButton *oddsButton_ = nullptr, *rangeButton_ = nullptr;
  QComboBox* trend_ = nullptr;
};

}  // namespace zelq
