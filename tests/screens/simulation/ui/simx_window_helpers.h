#pragma once
// What the simulation's window tests share: the answer to the range dialog.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "../../../app/ui/session_fixture.h"

namespace zelq::test {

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
