/*
 * Shows the import candidates held by PmemImport and passes the user's choices back to it. Each
 * action, whether by mouse, key or button, changes import_ first and then calls Redraw, which
 * fills the table from import_ again; the dialog keeps no list of its own. Only btnOKClick touches
 * the memo, handing over the candidates and redrawing the owner window before it closes. Both the
 * owner and the import object are held by reference and must outlive the dialog.
 */
#include "screens/betmemo/ui/bet_memo_pmfd_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/race_key_text.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/ui/bet_memo_window.h"

namespace zelq {

TfmPmfd::TfmPmfd(TfmPmem& owner, PmemImport& import)
    : QDialog(&owner), owner_(owner), import_(import) {
  setObjectName(QStringLiteral("fmPmfd"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowTitle(ToQString(RaceKeyText(owner.memo().OpenRaceKey, 4)));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(Q(u8"買い目の取り込み"), this);
  heading->setObjectName(QStringLiteral("plTitle"));
  layout->addWidget(heading);
  dgPmfd_ = new QTableWidget(this);
  dgPmfd_->setObjectName(QStringLiteral("dgPmfd"));
  dgPmfd_->horizontalHeader()->hide();
  dgPmfd_->verticalHeader()->hide();
  dgPmfd_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgPmfd_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgPmfd_->setColumnCount(3);
  // Column widths are counted in digits of the table's font; the lower bound of 1 keeps them above
  // zero if the font reports no width.
  const int c = std::max(1, dgPmfd_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  dgPmfd_->setColumnWidth(0, c * 4 + 4);
  dgPmfd_->setColumnWidth(1, c * 10 + 4);
  dgPmfd_->setColumnWidth(2, c * 10 + 4);
  dgPmfd_->setMinimumWidth(c * 24 + 40);
  layout->addWidget(dgPmfd_, 1);
  auto* odds = new QHBoxLayout;
  odds->addWidget(new QLabel(Q(u8"合成オッズ"), this));
  lbKitai_ = new QLabel(this);
  lbKitai_->setObjectName(QStringLiteral("lbKitai"));
  odds->addWidget(lbKitai_, 1);
  layout->addLayout(odds);
  auto* tools = new QHBoxLayout;
  spbToWide_ = new QToolButton(this);
  spbToWide_->setObjectName(QStringLiteral("spbToWide"));
  spbToWide_->setText(Q(u8"馬連→ワイド(F5)"));
  tools->addWidget(spbToWide_);
  tools->addWidget(new QLabel(Q(u8"ｴﾘｱ"), this));
  cbxArea_ = new QComboBox(this);
  cbxArea_->setObjectName(QStringLiteral("cbxArea"));
  cbxArea_->setMaxVisibleItems(30);
  // One entry for each area of the memo, in order, so that the combo index can be passed to
  // SetArea as the area number.
  for (int a = 0; a < owner.memo().AreaCount(); ++a)
    cbxArea_->addItem(QString(QChar(AreaLetter(a))));
  cbxArea_->setCurrentIndex(0);
  tools->addWidget(cbxArea_);
  layout->addLayout(tools);
  auto* buttons = new QHBoxLayout;
  btnOK_ = new QPushButton(Q(u8"取り込む"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setDefault(true);
  btnCancel_ = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  layout->addLayout(buttons);
  connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(spbToWide_, &QToolButton::clicked, this, [this] { spbToWideClick(); });
  // activated fires on a user's choice but not on setCurrentIndex, which is why the F2 branch of
  // keyPressEvent calls cbxAreaChange itself.
  connect(cbxArea_, &QComboBox::activated, this, [this] { cbxAreaChange(); });
  connect(dgPmfd_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
    // Row 0 is not a candidate and column 2 does not toggle. The row number goes on as it is, so
    // candidates count from 1, as with the digit keys.
    if (row < 1 || col > 1) return;
    import_.ToggleCandidate(row);
    Redraw();
  });
  // The odds are divided by 100 for display: 1234 appears as 12.34.
  lbKitai_->setText(ToQString(StrFormat("%5.2f", import_.ImportCompositeOdds / 100)));
  Redraw();
}

void TfmPmfd::Redraw() {
  // One row more than there are candidates, because row 0 comes before them: three candidates make
  // four rows.
  const int rows = static_cast<int>(import_.ImportList.size()) + 1;
  dgPmfd_->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < 3; ++col) {
      const ImportChoiceCell cell = ImportChoiceCellAt(import_, col, r);
      auto* item = dgPmfd_->item(r, col);
      // Items are created once and reused by later redraws; the table owns them after setItem.
      if (item == nullptr) {
        item = new QTableWidgetItem;
        dgPmfd_->setItem(r, col, item);
      }
      item->setText(ToQString(cell.text));
      item->setBackground(ToQColor(cell.background));
      item->setForeground(ToQColor(cell.font));
    }
  }
}

void TfmPmfd::btnOKClick() {
  // The memo's current ticket is asked for at this moment, and the owner is redrawn afterwards
  // because its grid does not notice changes in the memo by itself.
  import_.TakeImportList(owner_.memo(), owner_.CurrentTicketIndex());
  owner_.Redraw();
  accept();
}

void TfmPmfd::spbToWideClick() {
  import_.QuinellaToWide();
  Redraw();
}

void TfmPmfd::cbxAreaChange() {
  import_.SetArea(cbxArea_->currentIndex(), owner_.memo().AreaCount());
  Redraw();
}

void TfmPmfd::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
  // Only the slash of the numeric keypad cancels; the one on the main keyboard goes to the base
  // class.
  const bool slash = key == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier) != 0;
  if (key == Qt::Key_Escape || key == Qt::Key_F12 || slash) {
    reject();
  } else if (key == Qt::Key_F5) {
    spbToWideClick();
  } else if (key == Qt::Key_F2 && cbxArea_->count() > 0) {
    const int n = cbxArea_->count();
    // Steps through the areas with wrapping. Shift adds n - 1 instead of subtracting 1, so the
    // value never turns negative: with 8 areas, 0 goes to 7.
    cbxArea_->setCurrentIndex((cbxArea_->currentIndex() + (shift ? n - 1 : 1)) % n);
    cbxAreaChange();
  } else if (key >= Qt::Key_1 && key <= Qt::Key_9 && !shift) {
    // The digit is the candidate's row number, so 1 is the first candidate below row 0.
    import_.ToggleCandidate(key - Qt::Key_0);
    Redraw();
  } else {
    QDialog::keyPressEvent(event);
  }
}

// Gives no result back; when the choice was accepted, btnOKClick has already updated the memo and
// the owner.
void RunImportChoice(TfmPmem& owner, PmemImport& import) {
  TfmPmfd dialog(owner, import);
  dialog.exec();
}

}  // namespace zelq
