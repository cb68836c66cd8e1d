#pragma once
// The course-record list "コースレコード一覧": TfmDrec shows what its
// CourseRecordList holds (the racecourse and the switches above, or the
// course of a record history; the grid below) and hands the user's actions
// back to it.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/courses/records/course_records.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmDrec : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDrec(QWidget* parent = nullptr);
  ~TfmDrec() override;

  CourseRecordList& list() { return list_; }
  // OpenList: joins the window history under `parent` and shows the list
  // of racecourse `place` (-1: none chosen yet; 0 all), or in single-course
  // mode the history of the course set on the list.
  void OpenList(WindowHistory::NodeId parent, int place);
  // cbxSelPlaceChange: the chosen racecourse loaded with the switches.
  void LoadChosen();
  // A click on a title.
  void SortByColumn(int column);
  // A double click or Enter on the current cell.
  void OpenCurrent();
  QMenu* BuildPopup();
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgDrec_; }
  QComboBox* placeBox() const { return cbxSelPlace_; }
  QCheckBox* arabBox() const { return ckbArabu_; }
  QCheckBox* jumpBox() const { return ckbShougai_; }
  QCheckBox* oldNiigataBox() const { return ckbOldNiigata_; }
  QCheckBox* historyBox() const { return ckbAll_; }
  QLabel* panelLabel() const { return panel2_; }
  QLabel* courseLabel() const { return courseCaption_; }
  // The current data row (1-based), 0 on none.
  int CurrentRow() const;
  int CurrentColumn() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTop(QWidget* body);
  void BuildMenu(QWidget* body);
  void ApplyLayout();
  void ShowRows();
  void SetKeys();
  void DoFunctionKey(int code);
  void SwitchesToList();

  CourseRecordList list_;
  CourseRecordGrid cells_{list_};
  GridModel* model_ = nullptr;
  QWidget* plRecords_ = nullptr;
  QWidget* plPlace_ = nullptr;
  QWidget* pl1Course_ = nullptr;
  QLabel* courseCaption_ = nullptr;
  QComboBox* cbxSelPlace_ = nullptr;
  QCheckBox* ckbArabu_ = nullptr;
  QCheckBox* ckbShougai_ = nullptr;
  QCheckBox* ckbOldNiigata_ = nullptr;
  QCheckBox* ckbAll_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QLabel* panel2_ = nullptr;
  QTableView* dgDrec_ = nullptr;
  QAction* mmLarge_ = nullptr;
  int scale_ = 100;
};

// The requests of the course-record list and of the record race of a race,
// and the main menu's "コースレコード一覧" and "G1レコード一覧".
void RegisterCourseRecordScreens(ScreenRegistry& registry);

}  // namespace zelq
