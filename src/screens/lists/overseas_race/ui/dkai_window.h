#pragma once
// The result of one overseas race "海外成績": TfmDKai shows what its
// DkaiRace holds (the header panel above, the runners' grid below) and hands
// the user's actions back to it.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/overseas_race/dkai_race.h"
#include "screens/lists/ui/list_cell_grid.h"

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmDKai : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmDKai(QWidget* parent = nullptr);
  ~TfmDKai() override;

  DkaiRace& race() { return race_; }
  // Joins the window history under the parent node and shows the race.
  void OpenRace(WindowHistory::NodeId parent, const std::string& raceId,
                const std::string& horseKey);
  // A double click or Enter on the grid's current cell.
  void OpenCurrent();
  // The pop-up of the grid's current cell, or of a header label.
  QMenu* BuildPopup(const QWidget* label = nullptr);
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgDKai_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* titleLabel() const { return lbTitle_; }
  QAction* bookmarkItem() const { return mmBookMark_; }
  QMenu* editMenu() const { return edit_; }
  std::string GetRaceId() const override;
  std::string GetRaceTitle() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildHeader(QWidget* panel);
  void BuildMenus(QWidget* body);
  void ShowHeader();
  void ApplyLayout();
  void SetKeys();
  int CurrentRow() const;
  int CurrentColumn() const;

  DkaiRace race_;
  DkaiGrid grid_{race_};
  GridModel* model_ = nullptr;
  QWidget* header_ = nullptr;
  QLabel* lbDate_ = nullptr;
  QLabel* lbCountry_ = nullptr;
  QLabel* lbPlace_ = nullptr;
  QLabel* lbTitle_ = nullptr;
  QLabel* lbRaceName_ = nullptr;
  QLabel* lbRaceNum_ = nullptr;
  QLabel* lbField_ = nullptr;
  QLabel* lbWeather_ = nullptr;
  QLabel* lbGoing_ = nullptr;
  QLabel* lbTrack_ = nullptr;
  QLabel* lbDistance_ = nullptr;
  QLabel* lbClass_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QTableView* dgDKai_ = nullptr;
  QLabel* empty_ = nullptr;
  QMenu* edit_ = nullptr;
  QAction* mmBookMark_ = nullptr;
  QAction* mmLarge_ = nullptr;
  int scale_ = 100;
  bool large_ = false;
  CellDragStart drag_;
};

// The window behind DispKaigaiRaceReq.
void RegisterDkaiScreens(ScreenRegistry& registry);

}  // namespace zelq
