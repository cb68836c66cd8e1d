#pragma once
// The window of the fetched training videos "調教映像リスト": the grid of the
// list's entries, its two ranges, the weekly fetch of the lists and the
// double click that plays a video or opens the horse.

#include "app/ui/screen_window.h"
#include "screens/extras/training_videos/dcml_grid.h"
#include "screens/extras/training_videos/dcml_list.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace zelq {

class ScreenRegistry;
class GridModel;

class TfmDcml : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmDcml(QWidget* parent = nullptr);

  DcmlList& list() { return list_; }
  // Opens this year's list, or every year's of one horse with `horseKey`.
  void OpenList(WindowHistory::NodeId parent, const std::string& horseKey);
  void spbThisYearClick();
  void spbDispAllClick();
  void pmUpdateListClick();
  void pmDownloadAllListClick();
  void pmDownloadbyYearClick();
  // A double click on a data row (1 = the first).
  void OpenCell(int row, int column);

  QTableView* grid() const { return dgDCML_; }
  bool gridShown() const;
  QLabel* countLabel() const { return lbKensu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowList();
  void DownloadLists(std::string_view from, std::string_view to);
  void ApplyLayout();

  DcmlList list_;
  DcmlGrid cells_;
  GridModel* model_ = nullptr;
  QTableView* dgDCML_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* lbKensu_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QPushButton* spbThisYear_ = nullptr;
  QPushButton* spbDispAll_ = nullptr;
  QPushButton* spbUpdateList_ = nullptr;
  QWidget* plRange_ = nullptr;
};

void RegisterDcmlScreens(ScreenRegistry& registry);

}  // namespace zelq
