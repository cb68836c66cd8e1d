#pragma once
// What the simulation's window tests share: the window opened from the main
// menu, a quick trio scan over a range of days and the answer to the range
// dialog.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/simulation/ui/simx_window.h"

namespace zelq::test {

// "ファイル" > "馬券シミュレーション" of the started program: the window shown last.
inline TfmSIMX* OpenSimulation(test::StartedProgram& program) {
  program.window().findAction(QStringLiteral("mmSimulation"))->trigger();
  test::Settle(program.window());
  TfmSIMX* found = nullptr;
  for (QMdiSubWindow* sub : program.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmSIMX*>(sub)) found = w;
  }
  return found;
}

// "簡易検索" > "３連複(全点)" with "検索終了日指定" from `from` back to `to`
// ("yyyymmdd"); false when the range dialog did not come.
inline bool ScanTrios(TfmSIMX* w, QWidget& main, const std::string& from, const std::string& to) {
  bool ranged = false;
  AnswerModal<TfmDlogS1>([&](TfmDlogS1* d) {
    ranged = true;
    d->item(2)->click();
    d->startEdit()->setDate(from);
    d->endEdit()->setDate(to);
    d->button("spbExecute")->click();
  });
  w->quickMenu()->findChild<QAction*>(QStringLiteral("pmAllScan6"))->trigger();
  Settle(main);
  return ranged;
}

// Answers the next range dialog "範囲入力" with the two texts.
inline void AnswerRange(const QString& low, const QString& high, bool* answered) {
  AnswerModal<QDialog>([=](QDialog* d) {
    if (d->objectName() != QStringLiteral("fmEntOdds")) return;
    d->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(low);
    d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(high);
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    *answered = true;
  });
}

}  // namespace zelq::test
