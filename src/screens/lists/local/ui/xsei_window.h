#pragma once
// The local results screen "地方競馬成績": TfmXSEI shows what its XseiScreen
// holds (the race list of the mode on top, the guide panel and the
// 17-column grid of the race below) and hands the user's actions back.

#include <string>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/local/xsei_screen.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace zelq {

class GridModel;
class ScreenRegistry;

class TfmXSEI : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmXSEI(QWidget* parent = nullptr);
  ~TfmXSEI() override;

  XseiScreen& screen() { return screen_; }

  // The openers: true when a race is shown (the caller reports and closes
  // otherwise).
  bool OpenByPlace();
  bool OpenByMonth();
  bool OpenMonthOfDate(const std::string& date6);
  bool OpenGraded(int kind);
  bool OpenRace(const std::string& raceId);
  // The parent history node an opener hands in.
  void setParentNode(WindowHistory::NodeId parent) { parentNode_ = parent; }

  // The main form's bookmark pop-up asks these.
  std::string GetRaceId() const override { return screen_.GetRaceId(); }
  std::string GetRaceTitle() const override { return screen_.GetRaceTitle(); }

  // A list item chosen in the mode's box; a step back (-1) or on (+1).
  void ChooseItem(int mode, int index);
  void StepRace(int mode, int delta);
  // "他場・年" and F10.
  void OtherPlace();
  // The F-key guide's handler.
  void FunctionKey(int code);
  // A double click or Enter on the grid's current cell.
  void OpenCurrent();
  // The pop-up of the current cell.
  QMenu* BuildPopup();
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgXSEI_; }
  QComboBox* raceBox(int mode) const;
  QComboBox* monthBox() const { return cbxMonth_; }
  QComboBox* yearBox(int mode) const { return mode == 1 ? cbxYear_ : cbxYear2_; }
  QToolButton* backButton(int mode) const;
  QToolButton* nextButton(int mode) const;
  QLabel* label(const char* name) const;
  QAction* action(const char* name) const;
  QMenu* editMenu() const { return editMenu_; }
  QMenu* searchMenu() const { return searchMenu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPanels(QWidget* body);
  void BuildGuide(QWidget* guide);
  void BuildMenus(QWidget* body);
  void ShowPanel(int mode);
  void Place();
  // The lists, month box and buttons again from the screen; the race shown.
  void Refresh();
  void ShowRaceView();
  void ApplyLayout();
  void SetKeys();
  void ScanSanku();
  void LoadMonthYear();
  void LoadGradedYear();
  int CurrentRow() const;
  int CurrentColumn() const;

  XseiScreen screen_;
  LocalRaceGrid cells_{screen_.view(), screen_.marked, stripes_};
  GridModel* model_ = nullptr;
  WindowHistory::NodeId parentNode_ = 0;
  QWidget* plSelPlace_ = nullptr;
  QWidget* plSelMonth_ = nullptr;
  QWidget* plSelJusho_ = nullptr;
  QWidget* guide_ = nullptr;
  QComboBox* cbxXsei_[3] = {};
  QToolButton* back_[3] = {};
  QToolButton* next_[3] = {};
  QComboBox* cbxYear_ = nullptr;
  QComboBox* cbxYear2_ = nullptr;
  QComboBox* cbxMonth_ = nullptr;
  QLabel* lbPlace_ = nullptr;
  QLabel* lbTop_ = nullptr;
  QToolButton* spbPlayRV_ = nullptr;
  QToolButton* spbClose3_ = nullptr;
  QStackedWidget* main_ = nullptr;
  QTableView* dgXSEI_ = nullptr;
  QLabel* empty_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QMenu* searchMenu_ = nullptr;
  QAction* raceLinkBar_ = nullptr;
  int raceLinks_ = 0;
  bool large_ = false, hRules_ = false, vRules_ = true, stripes_ = true;
  int scale_ = 100;
  QPoint pressAt_;
  int pressColumn_ = -1, pressRow_ = 0;
};

// The main menu's "地方成績(場所別)", "地方成績(年月別)" and graded lists, and
// the chooser; DispLocalRaceResultReq opens one race.
void RegisterXseiScreens(ScreenRegistry& registry);
// The month of a date (the meeting calendar's "地方成績を開く").
bool OpenLocalResultsMonth(const std::string& date6, const OpenContext& ctx);

}  // namespace zelq
