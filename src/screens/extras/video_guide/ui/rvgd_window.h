#pragma once
// The race-video guide "レース映像ガイド" (TfmRVGD): a small stay-on-top
// window shown modally beside a race or paddock video over the minimised
// main window: the race header, the runners in six tabs, and the corner,
// payout, lap and comment pages; it moves from race to race, plays the
// videos again, sets horse marks and check horses, edits its two user
// layouts and opens the racing-silks list.

#include <QDialog>
#include <array>
#include <string>

#include "screens/extras/video_guide/rvgd_guide.h"

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableView;
class QAction;

namespace zelq {

class LapStripView;
class GridModel;
class TfmFuku;

class TfmRvgd : public QDialog {
  Q_OBJECT

 public:
  TfmRvgd(QWidget* parent, const std::string& raceKey, const std::string& monthDay);
  ~TfmRvgd() override;

  RvgdGuide& guide() { return guide_; }
  QTableView* grid() const { return dgRVGD_; }
  QTabBar* tabs() const { return tcRVGD_; }
  QTabWidget* pages() const { return pcBottom_; }
  QLabel* label(const char* name) const;
  QMenu* markMenu() const { return pmUMark_; }
  TfmFuku* silks() const { return fuku_; }
  QAction* envItem(const char* name) const;

  // ---- commands ----
  void FormShow();
  void spbBackRaceClick();
  void spbNextRaceClick();
  void MoveOtherPlace(int item);  // 0-2 the racecourses, 3 the first race
  void spbPlayMovieClick();
  void pmPaddockClick();
  void spbSetDispItemClick();
  void pmUnvisibleThisClick();
  void spbDispFukuClick();
  void EditRaceComment();
  // The grid pop-up over a 1-based row and a column, built as it opens.
  void PreparePopup(int row, int col);
  void OpenMarkMenu();
  void pmUMarkSClick(int tag);
  void SelectTab(int tab);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int r) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void BuildMenus();
  void ShowRace();
  void ShowNoData();
  void ShowGuidePanels();
  void ApplyLayout();
  void ApplyTransparency();
  void RenewSilks();
  void Reload();
  void SaveSettings();

  RvgdGuide guide_;
  RvgdGrid grid_{guide_};
  GridModel* model_ = nullptr;
  char savedGuideFlag_ = '0';
  int clickedRow_ = 0, clickedCol_ = -1;
  int markSet_ = 1;
  bool silksOpen_ = false;
  TfmFuku* fuku_ = nullptr;
  QWidget* plGuide_ = nullptr;
  QWidget* plBottom_ = nullptr;
  QTabBar* tcRVGD_ = nullptr;
  QTableView* dgRVGD_ = nullptr;
  QLabel* lbNoData_ = nullptr;
  QTabWidget* pcBottom_ = nullptr;
  QPlainTextEdit* meCornerPos_ = nullptr;
  std::array<QLabel*, 8> payouts_{};
  LapStripView* pbLap_ = nullptr;
  QLabel* lbRaceComm_ = nullptr;
  QPushButton* spbPlayMovie_ = nullptr;
  QPushButton* spbSetDispItem_ = nullptr;
  QPushButton* spbOtherPlace_ = nullptr;
  QMenu* pmOtherPlace_ = nullptr;
  std::array<QAction*, 4> placeItems_{};
  QMenu* pmSetEnv_ = nullptr;
  QMenu* pmRVGD_ = nullptr;
  QMenu* pmUMark_ = nullptr;
  QAction* pmSetUMark_ = nullptr;
  QAction* pmDelCheckUma_ = nullptr;
  QAction* pmEntryCheckUma_ = nullptr;
  QAction* pmUnvisibleThis_ = nullptr;
  QAction* pmSetThisItem_ = nullptr;
};

// Installs the guide as the intake's guide of a race or paddock video.
void RegisterRvgdScreens();

}  // namespace zelq
