#pragma once
// TfmSelSei, the meeting selection "開催成績選択": two year grids of
// racecourse by meeting number beside the list "選択開催リスト", the season
// buttons, the meeting list file and "拡大". Its rules and state are
// SelSeiForm's (screens/analysis/meeting_pick/sel_sei_form.h); this window shows them and
// hands the user's actions on. Every caller reaches it through
// SelectMeetings (app/open_screens.h).

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "app/open_requests_races.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace zelq {

class ScreenRegistry;

class TfmSelSei : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSelSei(QWidget* parent = nullptr);
  // The two switches go back to the settings.
  ~TfmSelSei() override;

  SelSeiForm& form() { return form_; }
  // SetSelection and ClearSelection of the form, with the grids shown anew.
  void SetSelection(const std::vector<std::string>& list);
  void ClearSelection();
  int percent() const { return percent_; }

  // The widgets a test looks at.
  QTableWidget* yearGrid(int grid) const { return grids_[grid]; }
  QTableWidget* listGrid() const { return sgDRL_; }
  QStackedWidget* listPanel() const { return plDRL_; }
  QLabel* countLabel() const { return lbDRL_; }
  QLabel* infoLabel() const { return lbKaiDate_; }
  QLabel* secondYearLabel() const { return lbSelSei2_; }
  QSpinBox* yearBox() const { return udYear_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  QCheckBox* seasonBox() const { return ckbSeason_; }
  // By object name: "btnDone", "btnCancel", "btnHelp", "btnOK", "btnListOut",
  // "btnListIn"; a grid's "btnAll<g>", "btnSpring<g>", "btnSummer<g>",
  // "btnAutumn<g>", "btnReset<g>" (g 1 left, 2 right).
  QPushButton* button(const QString& name) const;
  // Reads a meeting list file as a dropped one.
  void DropFiles(const std::vector<std::string>& names);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakeYearPanel(int grid);
  void ShowGrid(int grid);
  void ShowGrids();
  void ShowList();
  void ShowAll();
  void ApplySizes();
  void ckbLargeClick(bool on);
  void btnDoneClick();
  void btnCancelClick();
  bool FormKeyDown(QKeyEvent* event);

  SelSeiForm form_;
  int percent_ = 100;
  double baseFont_ = 0;
  bool shown_ = false;
  std::array<QTableWidget*, 2> grids_{};
  QTableWidget* sgDRL_ = nullptr;
  QStackedWidget* plDRL_ = nullptr;
  QWidget* plRight_ = nullptr;
  QLabel* lbDRL_ = nullptr;
  QLabel* lbKaiDate_ = nullptr;
  QLabel* lbSelSei2_ = nullptr;
  QSpinBox* udYear_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  QCheckBox* ckbSeason_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnDone_ = nullptr;
  QPushButton* btnOK_ = nullptr;
};

// The dialog behind SelectMeetingsReq, by the callers' protocol: its year
// from and back to SelSeiYear, the caller's meetings preset, in add mode
// the selection cleared, shown modally over ctx.owner.
MeetingSelection RunSelSei(const SelectMeetingsReq& req, const OpenContext& ctx);
void RegisterAnalysisScreens(ScreenRegistry& registry);

}  // namespace zelq
