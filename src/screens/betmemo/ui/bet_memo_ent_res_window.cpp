/*
 * Builds one ordered list of edit boxes, boxes_, and lets that list drive display, focus movement,
 * the start box and reading back. Typed text passes through TakeText into work_, and
 * ShowResultBoxes and ShowPayoutPanel then fill the widgets from work_ again, so a box shows what
 * the model kept and not what was typed. The event filter turns focus and key events of the boxes
 * into these steps, while keyPressEvent handles the function keys. Layout order matters: the
 * constructor fills boxes_ in the sequence that Step and showEvent count on.
 */
#include "screens/betmemo/ui/bet_memo_ent_res_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/help_key.h"
#include "bets/bets_state.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/bet_memo_result_entry.h"

namespace zelq {
namespace {

constexpr int kEntResHelp = 20708;

// The payout rows: name, first tag, box count.
struct EntryPayRow {
  const char8_t* name;
  int tag;
  int boxes;
};
// A box's tag is its row's first tag plus its place, so the five ワイド boxes have the tags 40 to 44.
// The keys F4 to F9 look up first tags in keyPressEvent, and the row number also picks the object
// name from kNames in the constructor, so the three have to change together.
constexpr EntryPayRow kEntryPayRows[] = {
    {u8"単勝", 0, 2},    {u8"複勝", 30, 4}, {u8"枠連", 10, 2},   {u8"馬連", 20, 2},
    {u8"ワイド", 40, 5}, {u8"馬単", 50, 2}, {u8"３連複", 60, 2}, {u8"３連単", 70, 2}};

}  // namespace

TfmEntRes::TfmEntRes(TPmemData& memo, int startBox, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      memo_(memo),
      startBox_(startBox) {
  setObjectName(QStringLiteral("fmEntRes"));
  SetHelpContext(this, kEntResHelp);
  CopyResultFields(memo_, work_);
  // Month and day are set apart from the result fields and must be in place before the caption is
  // built from work_.
  work_.Month = memo_.Month;
  work_.Day = memo_.Day;
  setWindowTitle(ToQString(ResultEntryCaption(work_)));
  auto* layout = new QVBoxLayout(this);

  auto* result = new QHBoxLayout;
  // Makes a box and hooks it to the event filter. Without the filter, a box would neither hand
  // over its text on leaving nor step with Enter and the arrow keys.
  const auto edit = [this](const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    e->installEventFilter(this);
    return e;
  };
  for (int i = 1; i <= 5; ++i) {
    QLineEdit* e = edit(i == 2 ? QStringLiteral("ed2c") : QStringLiteral("ed%1C").arg(i), 2);
    e->setMaximumWidth(36);
    result->addWidget(e);
    // The push order fixes the indexes used by showEvent: 0 to 4 the order boxes, 5 the time, 6
    // and 7 the furlongs, 8 to 28 the payout boxes.
    boxes_.push_back({e, false, i, nullptr, nullptr});
    if (i < 5) {
      auto* dh = new QLabel(this);
      dh->setObjectName(QStringLiteral("lb%1%2SA").arg(i).arg(i + 1));
      dh->installEventFilter(this);
      // Label i stands between the order boxes i and i + 1 and belongs to entry i - 1 of the dead
      // heat flags: lb12SA is entry 0.
      deadHeat_[static_cast<size_t>(i - 1)] = dh;
      result->addWidget(dh);
    }
  }
  QLineEdit* time = edit(QStringLiteral("meTime"), 6);
  // The mask keeps its dots in text(), so ShowResultBoxes has to put them in and TakeText has to
  // strip them.
  time->setInputMask(QStringLiteral("9.99.9"));
  time->setMaximumWidth(64);
  result->addWidget(new QLabel(Q(u8"タイム"), this));
  result->addWidget(time);
  boxes_.push_back({time, false, kResultTime, nullptr, nullptr});
  for (int tag : {kResult3F, kResult4F}) {
    QLineEdit* e = edit(tag == kResult3F ? QStringLiteral("ed3F") : QStringLiteral("ed4F"), 4);
    e->setMaximumWidth(48);
    result->addWidget(new QLabel(tag == kResult3F ? Q(u8"3F") : Q(u8"4F"), this));
    result->addWidget(e);
    boxes_.push_back({e, false, tag, nullptr, nullptr});
  }
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  // Set before the toggled signal is connected, so the scale is applied once, at the end of the
  // constructor, when baseFont_ is known.
  ckbLarge_->setChecked(Bets().WindowFlag.IsOn(pmem_flag::kLargeResultEntry));
  result->addStretch(1);
  result->addWidget(ckbLarge_);
  layout->addLayout(result);

  auto* pay = new QGridLayout;
  static constexpr const char* kNames[] = {"Tan",  "Fuku", "Waku",  "Uma",
                                           "Wide", "Utan", "3RenF", "3RenT"};
  const int digitWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000")) + 8;
  for (size_t r = 0; r < std::size(kEntryPayRows); ++r) {
    const EntryPayRow& row = kEntryPayRows[r];
    pay->addWidget(new QLabel(Q(row.name), this), static_cast<int>(r), 0);
    for (int i = 0; i < row.boxes; ++i) {
      const QString n = QLatin1String(kNames[r]) + QString::number(i + 1);
      auto* combination = new QLabel(this);
      combination->setObjectName(QStringLiteral("lbFocus") + n);
      QLineEdit* e = edit(QStringLiteral("ed") + n, row.tag >= 70 ? 7 : 6);
      e->setMaximumWidth(digitWidth);
      e->setAlignment(Qt::AlignRight);
      auto* yen = new QLabel(Q(u8"0円"), this);
      yen->setStyleSheet(QStringLiteral("background: white"));
      auto* cell = new QHBoxLayout;
      cell->setSpacing(0);
      cell->addWidget(combination);
      cell->addSpacing(4);
      cell->addWidget(e);
      cell->addWidget(yen);
      pay->addLayout(cell, static_cast<int>(r), i + 1);
      boxes_.push_back({e, true, row.tag + i, combination, yen});
    }
  }
  layout->addLayout(pay);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(Q(u8"Ｆ２：着順　Ｆ３：タイム　Ｆ４：単勝　Ｆ５：枠連　Ｆ６：ワイド"
                                 u8"　Ｆ７：馬単　Ｆ８：３連複　Ｆ９：３連単"),
                               this));
  bottom->addStretch(1);
  btnOK_ = new QPushButton(QStringLiteral("OK(F12)"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  // With auto default off, Enter does not press OK by way of the dialog; in the boxes it means the
  // next box.
  btnOK_->setAutoDefault(false);
  btnCancel_ = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  btnCancel_->setAutoDefault(false);
  btnOK_->installEventFilter(this);
  btnCancel_->installEventFilter(this);
  bottom->addWidget(btnOK_);
  bottom->addWidget(btnCancel_);
  layout->addLayout(bottom);
  connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(ckbLarge_, &QCheckBox::toggled, this, [this] { ApplyScale(); });

  // The size before any scaling. ApplyScale starts from it each time, so switching back and forth
  // does not add up rounding or growth.
  baseFont_ = font().pointSizeF();
  ShowResultBoxes();
  ShowPayoutPanel();
  ApplyScale();
}

// Keeps the enlarged setting however the dialog was closed, by OK or by Cancel.
TfmEntRes::~TfmEntRes() {
  Bets().WindowFlag.Set(pmem_flag::kLargeResultEntry, ckbLarge_->isChecked() ? '1' : '0');
}

// Gives null for a watched object that is no box, such as a button or a dead heat label. The
// pointer leads into boxes_, which does not change after the constructor.
const TfmEntRes::Box* TfmEntRes::BoxOf(const QObject* edit) const {
  for (const Box& b : boxes_) {
    if (b.edit == edit) return &b;
  }
  return nullptr;
}

// The payout flag is part of the search because the two tag ranges overlap: tag 1 is both the
// first order box and the second 単勝 box.
QLineEdit* TfmEntRes::resultBox(int tag) const {
  for (const Box& b : boxes_) {
    if (!b.payout && b.tag == tag) return b.edit;
  }
  return nullptr;
}

QLineEdit* TfmEntRes::payoutBox(int tag) const {
  for (const Box& b : boxes_) {
    if (b.payout && b.tag == tag) return b.edit;
  }
  return nullptr;
}

QLabel* TfmEntRes::combinationLabel(int tag) const {
  for (const Box& b : boxes_) {
    if (b.payout && b.tag == tag) return b.combination;
  }
  return nullptr;
}

void TfmEntRes::ShowResultBoxes() {
  for (const Box& b : boxes_) {
    if (b.payout) continue;
    std::string text = ResultBoxText(work_, b.tag);
    // The stored time has no dots, so "1345" becomes "1.34.5" to fit the mask. A text of another
    // length is set as it is.
    if (b.tag == kResultTime && text.size() == 4)
      text = text.substr(0, 1) + "." + text.substr(1, 2) + "." + text.substr(3);
    b.edit->setText(ToQString(text));
  }
  for (size_t i = 0; i < deadHeat_.size(); ++i)
    deadHeat_[i]->setText(work_.DeadHeat[i] != 0 ? Q(u8"＝") : Q(u8"－"));
}

// Matches boxes and panel entries by tag. An entry that is not shown hides its edit, its yen label
// and its combination together, and Step and the function keys then pass over that box.
void TfmEntRes::ShowPayoutPanel() {
  const std::vector<ResultPayoutBox> panel = ResultPayoutPanel(work_);
  for (const Box& b : boxes_) {
    if (!b.payout) continue;
    for (const ResultPayoutBox& p : panel) {
      if (p.tag != b.tag) continue;
      b.combination->setText(ToQString(p.combination));
      b.edit->setVisible(p.shown);
      b.yen->setVisible(p.shown);
      b.combination->setVisible(p.shown);
      b.edit->setText(ToQString(ResultPayoutText(work_, b.tag)));
    }
  }
}

void TfmEntRes::TakeText(const Box& box) {
  const std::string text = FromQString(box.edit->text());
  if (box.payout) {
    TakePayoutBox(work_, box.tag, text);
  } else if (box.tag == kResultTime) {
    // Undoes the mask: "1.34.5" is taken as "1345", and an emptied time box, whose text is just
    // the dots, as an empty string.
    std::string digits;
    for (char c : text) {
      if (c >= '0' && c <= '9') digits += c;
    }
    TakeResultBox(work_, box.tag, digits);
  } else {
    TakeResultBox(work_, box.tag, text);
  }
}

void TfmEntRes::TakeOver(const Box& box) {
  TakeText(box);
  // Only the half that the box belongs to is redrawn; the other half keeps any text that has not
  // been taken over yet.
  if (box.payout) {
    ShowPayoutPanel();
  } else {
    ShowResultBoxes();
  }
}

// Moves the focus to the next box in the given direction that is not hidden, wrapping at both
// ends. With 29 boxes, going back from index 0 gives -1, then 28. The loop tries each other box
// once, so it ends without a move when all of them are hidden.
void TfmEntRes::Step(const QLineEdit* from, int delta) {
  int at = -1;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (boxes_[i].edit == from) at = static_cast<int>(i);
  }
  const int n = static_cast<int>(boxes_.size());
  for (int k = 1; at >= 0 && k < n; ++k) {
    QLineEdit* e = boxes_[static_cast<size_t>(((at + delta * k) % n + n) % n)].edit;
    if (!e->isHidden()) {
      e->setFocus();
      e->selectAll();
      return;
    }
  }
}

void TfmEntRes::ApplyScale() {
  const int next = ckbLarge_->isChecked() ? GetLargeScalePercent() : 100;
  // percent_ starts at 100, so an unticked box at the start changes nothing. A 9 point font at 150
  // percent becomes 13.5 points.
  if (next == percent_) return;
  percent_ = next;
  QFont f = font();
  if (baseFont_ > 0) f.setPointSizeF(baseFont_ * percent_ / 100.0);
  setFont(f);
  adjustSize();
}

void TfmEntRes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  // Start codes: 1 the order, 2 the time, 3, 4 the furlongs, then the
  // payout boxes in the panel's order.
  size_t at = 0;
  // Both ranges add 3 to reach the index in boxes_: 2 gives 5, the time, 5 gives 8, the first
  // payout box, and 25 gives 28, the last one. Codes 0 and 1 stay at index 0.
  if (startBox_ >= 2 && startBox_ <= 4) at = static_cast<size_t>(startBox_ + 3);
  if (startBox_ >= 5 && startBox_ <= 25) at = static_cast<size_t>(startBox_ + 3);
  if (at < boxes_.size()) {
    boxes_[at].edit->setFocus();
    boxes_[at].edit->selectAll();
  }
}

bool TfmEntRes::eventFilter(QObject* watched, QEvent* event) {
  for (size_t i = 0; i < deadHeat_.size(); ++i) {
    if (watched == deadHeat_[i] && event->type() == QEvent::MouseButtonDblClick) {
      ToggleDeadHeat(work_, static_cast<int>(i) + 1);
      ShowResultBoxes();
      ShowPayoutPanel();
      return true;
    }
  }
  // Escape works in two steps: on OK it moves to Cancel, and only on Cancel does it close the
  // dialog.
  if ((watched == btnOK_ || watched == btnCancel_) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    if (watched == btnCancel_) {
      reject();
    } else {
      btnCancel_->setFocus();
    }
    return true;
  }
  const Box* box = BoxOf(watched);
  if (box == nullptr) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusOut) {
    // The event is not consumed, so the line edit still does its own focus handling afterwards.
    TakeOver(*box);
  } else if (event->type() == QEvent::FocusIn) {
    QLineEdit* e = box->edit;
    // Queued because a mouse click that brings the focus places the cursor after FocusIn and would
    // drop the selection. With the box as context, the call is discarded if the box is gone.
    QMetaObject::invokeMethod(
        e, [e] { e->selectAll(); }, Qt::QueuedConnection);
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
      Step(box->edit, 1);
      return true;
    }
    if (key == Qt::Key_Up) {
      Step(box->edit, -1);
      return true;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Slash) {
      // Moving the focus sends FocusOut to the box, so its text is still taken into work_.
      // Consuming the key keeps the slash out of the text.
      btnCancel_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Receives the keys that the focused widget leaves unused. A jump to another box takes over the
// one being left through its FocusOut, and a hidden target is ignored.
void TfmEntRes::keyPressEvent(QKeyEvent* event) {
  const auto focusBox = [this](QLineEdit* e) {
    if (e != nullptr && !e->isHidden()) {
      e->setFocus();
      e->selectAll();
    }
  };
  switch (event->key()) {
    case Qt::Key_F2:
      return focusBox(resultBox(1));
    case Qt::Key_F3:
      return focusBox(resultBox(kResultTime));
    case Qt::Key_F4:
      return focusBox(payoutBox(0));
    case Qt::Key_F5:
      return focusBox(payoutBox(10));
    case Qt::Key_F6:
      return focusBox(payoutBox(40));
    case Qt::Key_F7:
      return focusBox(payoutBox(50));
    case Qt::Key_F8:
      return focusBox(payoutBox(60));
    case Qt::Key_F9:
      return focusBox(payoutBox(70));
    case Qt::Key_F12:
      return btnOKClick();
    case Qt::Key_Escape:
      // Esc leaves the boxes for Cancel first (the boxes' filter).
      if (btnCancel_->hasFocus()) reject();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void TfmEntRes::btnOKClick() {
  // Every box as it reads now (a box not left yet among them; the others
  // show what they hold), before the copy goes back.
  for (const Box& b : boxes_) TakeText(b);
  ShowResultBoxes();
  ShowPayoutPanel();
  // The one place where memo_ is written; until here a cancel leaves the memo untouched.
  CopyResultFields(work_, memo_);
  accept();
}

bool RunResultEntry(QWidget* owner, TPmemData& memo, int startBox) {
  TfmEntRes dialog(memo, startBox, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zelq
