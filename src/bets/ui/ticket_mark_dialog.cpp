/*
 * Runs the modal picker behind PickTicketMark: a mark is typed, or taken from a list filled from
 * the selected source. OK, Enter in the input line and a double click on an entry lead to
 * Accept(), which fills result_ and then closes the dialog, so the result is read after exec() has
 * returned Accepted. The view mode, the source and the window position are kept outside the dialog
 * and read back by the constructor. A switch of the view is stored at once; source and position
 * are stored on acceptance.
 */
#include "bets/ui/ticket_mark_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/help_key.h"
#include "bets/bets_state.h"
#include "bets/ticket_mark_picker.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kTicketMarkHelp = 20703;
constexpr int kTicketMarkMode = 3;  // the mode's slot of the stored positions

}  // namespace

TicketMarkDialog::TicketMarkDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmEntFocus"));
  setWindowTitle(Q(u8"買い目入力"));
  SetHelpContext(this, kTicketMarkHelp);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q(u8"買い目印"), this));
  input_ = new QLineEdit(this);
  input_->setObjectName(QStringLiteral("edInput2"));
  top->addWidget(input_, 1);
  view_ = new QPushButton(Q(u8"表示切替"), this);
  view_->setObjectName(QStringLiteral("spbDispMode1"));
  top->addWidget(view_);
  layout->addLayout(top);

  source_ = new QComboBox(this);
  source_->setObjectName(QStringLiteral("cbxMarkType"));
  for (const std::string& s : TicketMarkSources()) source_->addItem(ToQString(s));
  source_->setCurrentIndex(TicketMarkSource());
  layout->addWidget(source_);
  marks_ = new QListWidget(this);
  marks_->setObjectName(QStringLiteral("lbxFoMark"));
  marks_->setFlow(QListView::LeftToRight);
  marks_->setWrapping(true);
  marks_->setResizeMode(QListView::Adjust);
  marks_->setUniformItemSizes(true);
  layout->addWidget(marks_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK3"));
  auto* cancel = new QPushButton(Q(u8"キャンセル"), this);
  cancel->setObjectName(QStringLiteral("btnCancel3"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // Connected after source_ received its stored index, so restoring that index does not fill the
  // list; the FillMarks() call below does.
  connect(source_, &QComboBox::currentIndexChanged, this, [this] { FillMarks(); });
  connect(marks_, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
  connect(input_, &QLineEdit::returnPressed, this, [this] { Accept(); });
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(view_, &QPushButton::clicked, this, [this] {
    SetTicketMarkView(TicketMarkView() == 0 ? 1 : 0);
    ApplyView();
  });
  // The list must be filled before ApplyView(), which looks at its count to decide where the focus
  // goes.
  FillMarks();
  ApplyView();
  resize(320, 260);
  const BetsState& b = Bets();
  // A negative coordinate counts as no stored position, and the placing is left to Qt.
  if (b.FinLeft[kTicketMarkMode] >= 0 && b.FinTop[kTicketMarkMode] >= 0) {
    move(b.FinLeft[kTicketMarkMode], b.FinTop[kTicketMarkMode]);
  }
}

TicketMarkDialog::~TicketMarkDialog() = default;

// Clearing the list drops the selection too, so after a change of source Accept() takes the typed
// text until an entry is selected again.
void TicketMarkDialog::FillMarks() {
  marks_->clear();
  for (const std::string& m : TicketMarkChoices(source_->currentIndex())) marks_->addItem(ToQString(m));
}

void TicketMarkDialog::ApplyView() {
  const bool list = TicketMarkView() == 0;
  source_->setVisible(list);
  marks_->setVisible(list);
  if (list && marks_->count() > 0) {
    marks_->setFocus();
  } else {
    input_->setFocus();
  }
}

void TicketMarkDialog::Accept() {
  // In Qt a current item need not be a selected one, so a row counts only when it is also selected
  // and the list is showing. Otherwise -1 stands for "no entry".
  const int entry = marks_->isVisible() && marks_->currentItem() != nullptr && marks_->currentItem()->isSelected()
                        ? marks_->currentRow()
                        : -1;
  result_ = PickedTicketMark(entry, source_->currentIndex(), FromQString(input_->text()));
  SetTicketMarkSource(source_->currentIndex());
  BetsState& b = Bets();
  // x() and y() include the window frame just as move() does, so the position does not drift from
  // one opening to the next.
  b.FinLeft[kTicketMarkMode] = x();
  b.FinTop[kTicketMarkMode] = y();
  accept();
}

void TicketMarkDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F12:
      reject();
      return;
    case Qt::Key_Slash:
      if (event->modifiers() & Qt::KeypadModifier) {
        reject();
        return;
      }
      break;
    default: break;
  }
  QDialog::keyPressEvent(event);
}

// `mark` is written on acceptance alone; after a cancel the caller's text is as it was.
bool PickTicketMark(QWidget* parent, std::string* mark) {
  TicketMarkDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  *mark = dialog.ResultMark();
  return true;
}

}  // namespace zelq
