// The WIN5 data list's commands over the whole period: the statistics, the
// period dialog, the rebuild of the WIN5 records through the registration
// window and the download of the leg races' time-series odds.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/date_checks.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/registration_plan.h"
#include "intake/ui/ent_jvsd_dialog.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/list/win5_period.h"
#include "screens/win5/list/win5_stats.h"

namespace zelq {

namespace {

// The main window minimised and disabled while a job runs outside the
// screen; both come back however the job ends.
class MainWindowAside {
 public:
  // The window state is read before minimising, otherwise the destructor would bring back a
  // minimised window. The widget must not be null and must outlive this object.
  explicit MainWindowAside(QWidget* main) : main_(main), state_(main->windowState()) {
    main_->showMinimized();
    main_->setEnabled(false);
  }
  // Runs on every way out of the scope, and the saved state also brings back a maximised window.
  ~MainWindowAside() {
    main_->setEnabled(true);
    main_->setWindowState(state_);
  }
  MainWindowAside(const MainWindowAside&) = delete;
  MainWindowAside& operator=(const MainWindowAside&) = delete;

 private:
  QWidget* main_;
  Qt::WindowStates state_;
};

}  // namespace

// With fewer than two cells selected, the outputs stay untouched; pmTextOutCSVClick relies on this
// by presetting them to the current row. Rows count from 0.
bool TfmDLW5::SelectedListRows(int* first, int* last) const {
  const QModelIndexList cells = dgDLW5_->selectionModel()->selectedIndexes();
  if (cells.size() < 2) return false;
  *first = cells.front().row();
  *last = *first;
  // The selected cells come in no fixed order, so the extremes are searched: rows 4, 2 and 3 give
  // 2 to 4. Unselected rows in between fall into the range too.
  for (const QModelIndex& i : cells) {
    *first = std::min(*first, i.row());
    *last = std::max(*last, i.row());
  }
  return true;
}

void TfmDLW5::spbDispSumClick() {
  int first = 0, last = 0;
  const bool selection = SelectedListRows(&first, &last);
  ShowDataDump(Win5StatisticsText(screen_.rows(), selection, first, last), screen_.PeriodText());
}

void TfmDLW5::spbSetRangeClick() {
  // A bound that is not a valid date goes into the dialog empty.
  std::string from = IsDate8(screen_.FromDate) ? screen_.FromDate : std::string();
  std::string to = IsDate8(screen_.ToDate) ? screen_.ToDate : std::string();
  // Both dates are checked before either is stored, so a refused entry leaves the old period
  // whole.
  if (!AskPeriod(this, &from, &to) || !IsDate8(from) || !IsDate8(to)) return;
  screen_.FromDate = from;
  screen_.ToDate = to;
  Reload();
}

void TfmDLW5::mmRestructClick() {
  if (Vlm().messenger().Ask(
          SJ(u8"過去のWIN5データをData Labからダウンロードして再構築します.\r\n\r\n"
             u8"再構築には数分程度時間がかかる場合があります． 行しますか？")) != Answer::kYes) {
    return;
  }
  if (RebuildWin5Data()) Reload();
}

// True means the registration window was run; its outcome is not examined here.
bool TfmDLW5::RebuildWin5Data() {
  TVLM& v = Vlm();
  // Must come first: the refusal check and the mode below both depend on today's date.
  v.UpdateToday();
  if (const std::string refused = Win5RebuildClockRefusal(v.TodayDate6); !refused.empty()) {
    v.messenger().Show(refused);
    return false;
  }
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return false;
  }
  // Made after the refusals, so their messages appear over a normal main window. Declared before
  // the dialog, it is destroyed after it, and the main window returns last.
  const MainWindowAside aside(window());
  // Its own window: the minimised, disabled main window would take a child
  // with it.
  EntJvsdDialog intake(nullptr);
  intake.SetMode(Win5RebuildMode(v.TodayDate6));
  intake.show();
  // The choices are set on the dialog's own controls, then its execute handler is called directly,
  // so no user input is needed to start.
  intake.kindChoice()->setCurrentIndex(1);
  intake.win5Box()->setChecked(true);
  intake.kettoTextBox()->setChecked(false);
  intake.saleBox()->setChecked(false);
  intake.fromTimeEdit()->setText(QString::fromLatin1(kWin5FromTime));
  intake.spbExecuteClick();
  intake.close();
  return true;
}

void TfmDLW5::mmDownloadJikeiClick() {
  TVLM& v = Vlm();
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return;
  }
  const std::vector<std::string> ids = Win5LegRaceIds(screen_.rows());
  if (ids.empty()) {
    v.messenger().Show(SJ(u8"データがありません"));
    return;
  }
  // Progress is counted in steps of this divisor: with a divisor of 5, 250 races done put the bar
  // at 50.
  const int divisor = v.BeginProgress(static_cast<int>(ids.size()), 0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const OpenContext ctx{node(), this};
  const Win5DownloadResult result = RunWithWait(this, true, [&](WaitSession& wait) {
    Win5DownloadHooks h;
    h.poll = [&](const std::string& text) { return wait.PollWait(text); };
    h.fetch = [&](const std::string& id) {
      return v.Screens().Call(RealtimeFetchReq{20, id}, ctx);
    };
    h.askStop = [&](const std::string& q) {
      // The wait cursor is lifted while the question is open and set again afterwards, which keeps
      // the override calls paired with the final restore.
      QApplication::restoreOverrideCursor();
      const bool stop = v.messenger().Ask(q) == Answer::kYes;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      return stop;
    };
    h.progress = [&](int done) { v.SetProgressPosition(done / std::max(1, divisor)); };
    return RunWin5Download(ids, h);
  });
  // Progress and cursor are cleared before the closing messages wait for the user.
  v.EndProgress();
  QApplication::restoreOverrideCursor();
  for (const std::string& said : Win5DownloadEndTexts(result)) v.messenger().Show(said);
}

}  // namespace zelq
