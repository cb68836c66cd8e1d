// The card analysis window's data of the day: "オッズ・結果読" (F10), the
// stored odds and results read under the wait panel, the result columns
// shown, the summary on show built again; "同週の他の開催のデータを追加する"
// (Shift+F5), the other meeting days of the week as the race-day menu
// loads them.
#include <QApplication>
#include <QLabel>
#include <QTableView>

#include "app/tvlm.h"
#include "foundation/date_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_meeting_days.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/ui/tfm_aden.h"
#include "screens/racecard/dden_race_day.h"
#include "screens/raceday/race_day_menu.h"

namespace zelq {

void TfmAden::spbOddsClick() {
  if (a_.CardSource != kAdenDayList) return;
  ShowWait(u8"オッズ・結果データ読み込み中");
  TVLM& v = Vlm();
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
    if (a_.DayIndex(date) != 0) continue;
    HeadlessDdenView view;
    TDden menu(view);
    if (!menu.LoadRaceDay(date, true)) continue;
    ShowWait(u8"出馬表・各馬データ読み込み中");
    plWait_->setText(ToQString("[ " + Date6ToJpText(date) + " ]\r\n") +
                     Q(u8"出馬表・各馬データ読み込み中"));
    plWait_->adjustSize();
    const DdenRaceDay day(menu);
    v.BeginProgress(std::max(1, day.RaceCount()));
    added =
        AddMeetingDay(a_, day, date, [&v](int done, int) { v.SetProgressPosition(done); }) || added;
    v.EndProgress();
    plWait_->hide();
    QApplication::restoreOverrideCursor();
  }
  if (!added) return;
  MarkAddedDays(a_);
  lbDate_->setText(ToQString(a_.DateLabel));
  Rename(a_.Caption);
  BuildPlaceMenu();
  zelq::Resort(a_, EngineEnv().sort);
  RowsChanged();
  Repaint();
}

}  // namespace zelq
