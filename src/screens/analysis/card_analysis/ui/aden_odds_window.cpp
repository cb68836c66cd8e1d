// The card analysis window's data of the day: "オッズ・結果読" (F10), the
// stored odds and results read under the wait panel, the result columns
// shown, the summary on show built again; "同週の他の開催のデータを追加する"
// (Shift+F5), the other meeting days of the week as the race-day menu
// loads them; the real-time downloads of "▼" (results and odds through the
// intake's fetch, the odds under the wait window).
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "intake/intake_state.h"
#include "intake/odds/odds_cache.h"
#include "screens/analysis/card_analysis/aden_meeting_days.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/aden_realtime.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {

// Works only on a day's list. pmJvDownloadClick also calls it after a download, to bring the newly
// stored results or odds into the rows.
void TfmAden::spbOddsClick() {
  if (a_.CardSource != kAdenDayList) return;
  ShowWait(u8"オッズ・結果データ読み込み中");
  TVLM& v = Vlm();
  // The range is at least 1, so an empty list still gives the progress bar a valid range.
  v.BeginProgress(std::max(1, a_.RunnerCount()));
  ReadAdenOddsAndResults(a_, LoadAdenRaceOdds,
                         [&v](int done, int) { v.SetProgressPosition(done); });
  v.EndProgress();
  plWait_->hide();
  QApplication::restoreOverrideCursor();
  // The result columns appear once results are there.
  if (a_.OddsLoaded) ApplyLayout();
  if (SummaryView()) {
    RefreshSummary();
  } else {
    RowsChanged();
    Repaint();
  }
}

void TfmAden::mmAddkaisaiClick() {
  if (a_.CardSource != kAdenDayList) return;
  if (SummaryView()) SetSummaryView(false);
  TVLM& v = Vlm();
  bool added = false;
  for (const std::string& date : AdenWeekDays(a_.LoadDate)) {
    // DayIndex gives 0 for a day that is not in the list yet; the days already loaded are passed
    // over so their runners are not added twice.
    if (a_.DayIndex(date) != 0) continue;
    // The headless view lets the race-day menu's own loader run without a window. A date it cannot
    // load is skipped and the loop goes on with the next.
    HeadlessDdenView view;
    TDden menu(view);
    if (!menu.LoadRaceDay(date, true)) continue;
    ShowWait(u8"出馬表・各馬データ読み込み中");
    // Set after ShowWait, whose general text it replaces with one naming the day being read; the
    // panel is then resized to fit.
    plWait_->setText(ToQString("[ " + Date6ToJpText(date) + " ]\r\n") +
                     Q(u8"出馬表・各馬データ読み込み中"));
    plWait_->adjustSize();
    const DdenRaceDay day(menu);
    v.BeginProgress(std::max(1, day.RaceCount()));
    // AddMeetingDay stands left of the || on purpose: the other way round, the first day added
    // would short-circuit the call and the later days would be left out.
    added =
        AddMeetingDay(a_, day, date, [&v](int done, int) { v.SetProgressPosition(done); }) || added;
    v.EndProgress();
    plWait_->hide();
    QApplication::restoreOverrideCursor();
  }
  // With no day added, the label, title, place menu and sort order all stay as they were.
  if (!added) return;
  MarkAddedDays(a_);
  lbDate_->setText(ToQString(a_.DateLabel));
  Rename(a_.Caption);
  BuildPlaceMenu();
  zelq::Resort(a_, EngineEnv().sort);
  RowsChanged();
  // The added runners get the automatic mining and indexes too.
  RunAutoLoads();
  Repaint();
}

QMenu* TfmAden::BuildJvDownloadMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmJvRtData"));
  struct Item {
    const char8_t* caption;
    int tag;
  };
  for (const Item& i : {Item{u8"速報成績のダウンロードと読み込み", 1},
                        Item{u8"速報マイニングのダウンロードと読み込み", 8},
                        Item{u8"速報単複オッズのダウンロードと読み込み", 11},
                        Item{u8"時系列オッズ(単複枠)のダウンロード", 20}}) {
    // The tag is copied into the lambda because the menu item outlives the loop. It also makes the
    // object name, as in "pmJvDownload11".
    const int tag = i.tag;
    AddNamedItem(menu, QStringLiteral("pmJvDownload%1").arg(tag), Q(i.caption),
                 [this, tag] { pmJvDownloadClick(tag); });
  }
  return menu;
}

void TfmAden::spbJvDownloadClick() {
  if (a_.CardSource != kAdenDayList) return;
  auto* b = findChild<QToolButton*>(QStringLiteral("spbOdds"));
  // The menu is built at the first click and kept in pmJvRtData_ for later ones.
  if (pmJvRtData_ == nullptr) pmJvRtData_ = BuildJvDownloadMenu();
  pmJvRtData_->popup(b->mapToGlobal(QPoint(0, b->height())));
}

// Tags 1 and 8 are fetched by day and the other tags race by race under the wait window. In both
// cases the download comes first and the list is then filled by the ordinary loading methods.
void TfmAden::pmJvDownloadClick(int tag) {
  if (a_.CardSource != kAdenDayList) return;
  IntakeState& in = Intake();
  if (!in.JvLinkRecognised) {
    in.ShowJvLinkMissing();
    return;
  }
  TVLM& v = Vlm();
  const AdenRealtimeFetch fetch = [&in](int kind, std::string_view id) {
    return in.DownloadRealtimeData(kind, id);
  };
  if (tag == 1 || tag == 8) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AdenRealtimeOutcome out = AdenFetchByDay(a_, tag, fetch);
    QApplication::restoreOverrideCursor();
    // A message ends the by-day branch with no reload. The odds branch below differs: it shows its
    // message and still reads whatever was fetched.
    if (!out.message.empty()) {
      v.messenger().Show(out.message, MessageKind::kInformation);
      return;
    }
    if (tag == 8) {
      mmLoadMiningClick();
      return;
    }
    v.LoadCalendar();
    spbOddsClick();
    return;
  }
  // Without drawn races there is nothing to ask for, so the wait window is not opened.
  if (AdenDrawnRaceIds(a_).empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const AdenOddsDownload out = RunWithWait(window(), true, [&](WaitSession& wait) {
    v.BeginProgress(std::max(1, static_cast<int>(AdenDrawnRaceIds(a_).size())));
    wait.PollWait(SJ(u8"速報オッズデータのダウンロード中"));
    AdenOddsDownload d = AdenDownloadOdds(a_, tag, fetch, [&](int n, int total) {
      v.SetProgressPosition(n);
      // PollWait's result goes back to AdenDownloadOdds as the callback's answer. Numbers are
      // padded to two places, so race 3 of 12 reads " 3Ｒ/12Ｒ".
      return wait.PollWait(SJ(u8"ダウンロード＆登録中 ") + StrFormat("%2d", n) + SJ(u8"Ｒ/") +
                           StrFormat("%2d", total) + SJ(u8"Ｒ  "));
    });
    v.EndProgress();
    return d;
  });
  QApplication::restoreOverrideCursor();
  if (!out.message.empty()) v.messenger().Show(out.message, MessageKind::kInformation);
  // Cleared before spbOddsClick reads the odds again, and for tag 20 even when nothing was
  // fetched.
  if (tag == 20) ClearOddsCache();
  if (out.fetched > 0) spbOddsClick();
}

}  // namespace zelq
