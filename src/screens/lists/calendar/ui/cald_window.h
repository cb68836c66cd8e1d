#pragma once
// TfmCald: the meeting calendar "開催日程", a year's meeting days as twelve
// months of three area rows by 31 days. It shows what its CaldCalendar
// holds; a day opens its meeting results menu, local results, race-day
// menu, special registrations, hill training or day memo.

#include <QAbstractTableModel>
#include <QFont>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/calendar/cald_calendar.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class ScreenRegistry;
class GridModel;

class TfmCald : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmCald(QWidget* parent = nullptr);
  ~TfmCald() override;

  // Registers under `parent` and loads the year (0: the year box's own).
  void OpenYear(WindowHistory::NodeId parent, int year = 0);
  void LoadYear();
  // A double click or Enter on the current cell.
  void OpenDay();
  // n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  // The grid's pop-up on the current cell.
  void PreparePopup(QMenu* menu);
  void PopupTextOut();
  void WriteSchedule(int tag);
  void StepYear(int step);
  void LayoutGrid();
  void OnRefresh(int code, intptr_t param) override;

  CaldCalendar& calendar() { return cald_; }
  QTableView* grid() const { return grid_; }
  QLabel* dateLabel() const { return lbDate_; }
  QLabel* gradedLabel() const { return lbJushou_; }
  QLabel* emptyText() const { return empty_; }
  QComboBox* yearBox() const { return year_; }
  // The current cell's month, day and area row; false off the day cells.
  bool CurrentDay(int* month, int* day, int* area) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus(QMenu* file, QMenu* view);
  void CellClicked();
  void SetKeys();
  // The window as large as the grid wants, within the client area.
  void FitWindow();
  void ShowMeetingResults(const std::string& id);
  void ShowLocalResults(const std::string& date6);

  CaldCalendar cald_;
  CaldGrid cells_{cald_};
  GridModel* model_;
  QFont gridFont_;
  QComboBox *year_, *place_;
  QCheckBox* dispDate_;
  QLabel *lbDate_, *lbJushou_, *empty_;
  QToolButton *kaisaiDays_, *jushoSche_, *textOut_, *up_, *down_;
  QStackedWidget* stack_;
  QTableView* grid_;
  QAction *diary_, *large_, *backYear_, *nextYear_, *notUseSchedule_, *premium_, *season_,
      *mainPlace_;
};

// Puts the calendar behind DispMeetingCalendarReq and adds "ファイル" >
// "開催日程".
void RegisterCaldScreens(ScreenRegistry& registry);

}  // namespace zelq
