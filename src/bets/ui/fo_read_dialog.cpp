/*
 * Shows the tickets of a FoReadList in a table and turns clicks, keys and menu choices into calls
 * on that list. The list does the work on the tickets; after a call that may change them the
 * dialog runs Fill, which rebuilds the whole table and both sum labels. Table rows match the
 * list's line indexes, so a row number goes straight to the list. InstallFoReadDialog sets the
 * dialog up as the opener for a FoReadRequest, whose caller gets the list's result text back, or
 * an empty string after a cancel.
 */
#include "bets/ui/fo_read_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "app/enlarge_switches.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "bets/fo_read_output.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// Row colours by the race's running number, when "色分け表示" is checked.
constexpr int kFoReadScreenNo = 13;  // its "拡大" switch: app/enlarge_switches.h

// Three colours repeat by race, so races 0 and 3 share one while neighbouring races differ. seq
// must not be negative, as the remainder indexes the array.
QColor FoReadRaceColour(int seq) {
  static const QColor colours[3] = {QColor(0xC0, 0xFF, 0xC0), QColor(0xC0, 0xFF, 0xFF),
                                    QColor(0xFF, 0xFF, 0xC0)};
  return colours[seq % 3];
}

// The colours of the odds, amount, mark and payout cells.
void FoReadCellLook(const TFoRead& line, int column, QTableWidgetItem* item) {
  const TFoData& fo = line.Ticket;
  const bool refunded = (fo.Flags & kFoRefunded) != 0;
  const QColor maroon(0x80, 0, 0);
  switch (column) {
    case 4:
      // A refund comes first, then known odds; red is left for a payout on a ticket without odds.
      if (refunded) {
        item->setForeground(Qt::blue);
      } else if (fo.Odds10 > 0) {
        item->setForeground(maroon);
      } else if (line.Payout > 0) {
        item->setForeground(Qt::red);
      }
      break;
    case 5:
      if (!(IsMultiBetType(fo.BetType) && fo.Points > 0) && fo.Amount > 0 && line.Payout > 0) {
        item->setForeground(Qt::red);
      }
      break;
    case 7:
      item->setForeground(maroon);
      break;
    case 8:
      // A payout with no amount entered is blue like a refund; yellow is kept for a payout on a
      // ticket with an amount.
      if (refunded || (line.Payout > 0 && fo.Amount <= 0)) {
        item->setForeground(Qt::blue);
      } else if (line.Payout > 0) {
        item->setBackground(Qt::yellow);
      }
      break;
    default:
      break;
  }
}

}  // namespace

// The list is created in the initialiser because the message and the OK caption below are read
// from it. ApplyScale and Fill run last, since they need the check boxes, the grid and the sum
// labels made on the way.
FoReadDialog::FoReadDialog(const FoReadRequest& request, QWidget* parent)
    : QDialog(parent), list_(std::make_unique<FoReadList>(request)) {
  setObjectName(QStringLiteral("fmFoRead"));
  setWindowTitle(Q(u8"買い目一括処理(読込/投票/出力)"));
  resize(675, 565);
  auto* layout = new QVBoxLayout(this);

  auto* tools = new QHBoxLayout;
  const auto tool = [&](const char* name, const char8_t* caption) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(Q(caption));
    tools->addWidget(b);
    return b;
  };
  QToolButton* odds = tool("spbReadOdds", u8"オッズの読込");
  odds->setToolTip(Q(u8"オッズ・結果を読み込む"));
  connect(odds, &QToolButton::clicked, this, [this] { ReadOdds(); });
  QToolButton* vote = tool("spbIpatOut", u8"IPAT投票");
  connect(vote, &QToolButton::clicked, this, [this] {
    list_->Vote();
    Fill();
  });
  outText_ = tool("spbOutText", u8"買い目出力");
  connect(outText_, &QToolButton::clicked, this, [this] { ShowOutputMenu(); });
  connect(tool("spbSetAllBuy", u8"金額一括設定"), &QToolButton::clicked, this,
          [this] { EnterSameAmount(); });
  connect(tool("spbSumType", u8"券種別集計"), &QToolButton::clicked, this,
          [this] { ShowDispMes(list_->SumTypeText()); });
  colours_ = new QCheckBox(Q(u8"色分け表示"), this);
  colours_->setObjectName(QStringLiteral("cbBackColor"));
  colours_->setChecked(true);
  // Connected after setChecked(true), so that call can't reach Fill while the grid doesn't exist
  // yet.
  connect(colours_, &QCheckBox::toggled, this, [this] { Fill(); });
  tools->addWidget(colours_);
  keepRaceOrder_ = new QCheckBox(Q(u8"場所R単位でソート"), this);
  keepRaceOrder_->setObjectName(QStringLiteral("cbKeepRaceOrder"));
  keepRaceOrder_->setToolTip(Q(u8"ソートしたときに、場所・レースごとに内容をソートします"));
  tools->addWidget(keepRaceOrder_);
  tools->addStretch(1);
  layout->addLayout(tools);

  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("dgFoRead"));
  grid_->setColumnCount(9);
  QStringList titles;
  for (const std::string& t : FoReadList::ColumnTitles()) titles << ToQString(t);
  grid_->setHorizontalHeaderLabels(titles);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { Sort(column); });
  QFont fixed(QStringLiteral("monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  grid_->setFont(fixed);
  layout->addWidget(grid_, 1);
  // The table gets its keys before the dialog does and handles some itself, such as Space, so the
  // dialog takes them through an event filter.
  grid_->installEventFilter(this);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  gridMenu_ = new QMenu(this);
  gridMenu_->setObjectName(QStringLiteral("pmFoRead"));
  outputMenu_ = new QMenu(this);
  outputMenu_->setObjectName(QStringLiteral("pmOutText"));
  connect(grid_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    BuildGridMenu();
    gridMenu_->popup(grid_->viewport()->mapToGlobal(at));
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { OpenCell(row, column); });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column != 0) return;
    list_->InvertMark(row);
    Fill();
  });

  sum1_ = new QLabel(this);
  sum1_->setObjectName(QStringLiteral("lbSum1"));
  sum2_ = new QLabel(this);
  sum2_->setObjectName(QStringLiteral("lbSum2"));
  sum2_->setFont(fixed);
  layout->addWidget(sum1_);
  layout->addWidget(sum2_);

  auto* bottom = new QHBoxLayout;
  message_ = new QLabel(ToQString(list_->MessageText()), this);
  message_->setObjectName(QStringLiteral("lbMes"));
  bottom->addWidget(message_, 1);
  ok_ = new QPushButton(ToQString(list_->OkCaption()), this);
  ok_->setObjectName(QStringLiteral("btnOK"));
  auto* cancel = new QPushButton(Q(u8"キャンセル"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* help = new QPushButton(Q(u8"ヘルプ"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  large_ = new QCheckBox(Q(u8"拡大"), this);
  large_->setObjectName(QStringLiteral("ckbLarge"));
  large_->setChecked(EnlargeSwitchOn(Vlm(), kFoReadScreenNo));
  bottom->addWidget(ok_);
  bottom->addWidget(cancel);
  bottom->addWidget(help);
  bottom->addWidget(large_);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelpContext(HelpContextOf(this)); });
  connect(large_, &QCheckBox::toggled, this, [this] { ApplyScale(); });
  layout->addLayout(bottom);
  connect(ok_, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // In modes 1 and 2 the separate vote button is hidden and OK is the default button; mode 3 makes
  // OK the default but keeps the vote button.
  const bool voting = list_->mode() == 1 || list_->mode() == 2;
  vote->setVisible(!voting);
  ok_->setDefault(voting || list_->mode() == 3);
  ApplyScale();
  Fill();
}

// large_ is a child widget, deleted only by the base class destructor, so it can still be read
// here. The switch is stored whether the dialog was accepted or cancelled.
FoReadDialog::~FoReadDialog() { SetEnlargeSwitch(Vlm(), kFoReadScreenNo, large_->isChecked()); }

// Makes a new item for every cell; setItem takes ownership and deletes the item it replaces, so no
// item pointer may be kept across a call. The colours are laid in layers, later ones overriding
// earlier ones: the mark or race background, grey text for a refund, then FoReadCellLook. A
// refunded ticket's odds cell is thus set to grey first and ends up blue.
void FoReadDialog::Fill() {
  const std::vector<TFoRead>& lines = list_->Lines();
  grid_->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
    const TFoRead& line = lines[static_cast<size_t>(r)];
    const bool refunded = (line.Ticket.Flags & kFoRefunded) != 0;
    for (int c = 0; c < 9; ++c) {
      auto* item = new QTableWidgetItem(ToQString(list_->CellText(r, c)));
      if (c == 0 && FoReadList::Marked(line)) {
        item->setBackground(Qt::red);
        item->setForeground(Qt::white);
      } else if (c == 0) {
        item->setBackground(refunded ? QColor(Qt::lightGray) : QColor(0xC0, 0xC0, 0xFF));
      } else if (colours_->isChecked()) {
        item->setBackground(FoReadRaceColour(line.RaceSeq));
      }
      if (refunded && !(c == 0 && FoReadList::Marked(line))) item->setForeground(Qt::gray);
      FoReadCellLook(line, c, item);
      grid_->setItem(r, c, item);
    }
  }
  grid_->resizeColumnsToContents();
  sum1_->setText(ToQString(list_->Sum1Text()));
  sum2_->setText(ToQString(list_->Sum2Text()));
}

void FoReadDialog::OkClicked() {
  // A false result keeps the dialog open, with the table refilled to show what the call left in
  // the list.
  if (list_->Ok()) {
    accept();
  } else {
    Fill();
  }
}

void FoReadDialog::EnterSameAmount() {
  if (list_->EnterSameAmount()) Fill();
}

void FoReadDialog::OpenCell(int row, int column) {
  if (column == 5) {
    if (list_->EditAmount(row)) Fill();
    return;
  }
  // The developers' look at a multi ticket's stored make-up.
  if (!Shared().DeveloperMode || row < 0 || static_cast<size_t>(row) >= list_->Lines().size())
    return;
  const TFoData& fo = list_->Lines()[static_cast<size_t>(row)].Ticket;
  if (IsMultiBetType(fo.BetType)) ShowDispMes(fo.MultiSpec);
}

// Only a deletion that empties the list closes the dialog, and it does so as a rejection, so the
// opener returns an empty string. In the other cases, a deletion that removed nothing included,
// the table is refilled.
void FoReadDialog::Changed(bool deleted) {
  if (deleted && list_->Lines().empty()) {
    Vlm().messenger().Show(SJ(u8"有効な買い目がありませんので、画面を閉じます"));
    reject();
    return;
  }
  Fill();
}

void FoReadDialog::ReadOdds() {
  // Override cursors form a stack, so each one set needs its own restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_->ReadOdds();
  QApplication::restoreOverrideCursor();
  Fill();
}

void FoReadDialog::ShowOutputMenu() {
  // clear() deletes the menu's own actions along with their connections, so opening the menu again
  // doesn't make one choice write its output twice.
  outputMenu_->clear();
  const auto item = [this](const char8_t* caption, int tag) {
    connect(outputMenu_->addAction(Q(caption)), &QAction::triggered, this, [this, tag] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      WriteFoReadOutput(*list_, tag);
      QApplication::restoreOverrideCursor();
    });
  };
  item(u8"整形テキスト形式(買い目・金額)", 0);
  item(u8"整形テキスト形式(買い目・金額・オッズ)", 4);
  item(u8"整形テキスト形式(買い目・金額・オッズ・払戻額)", 5);
  item(u8"買い目CSV形式", 3);
  outputMenu_->popup(outText_->mapToGlobal(QPoint(0, outText_->height())));
}

void FoReadDialog::Sort(int code) {
  list_->Sort(code, keepRaceOrder_->isChecked());
  Fill();
}

// Scales the font relative to the scale in force and records the new one last: from 100 to 150
// percent 10 points become 15, and on the way back 15 * 100 / 150 gives 10. The window size is
// worked out from the fixed 675 by 565 instead, whatever size the user has dragged it to. An
// unchanged scale returns early and leaves the window as it is.
void FoReadDialog::ApplyScale() {
  const int now = large_->isChecked() ? GetLargeScalePercent() : 100;
  if (now == scalePercent_) return;
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * now / scalePercent_);
  setFont(f);
  int percent = now;
  CenterOnMainMonitor(this, ScaleByPercent(675, percent), ScaleByPercent(565, percent), false);
  scalePercent_ = now;
}

bool FoReadDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space) {
      list_->InvertMark(grid_->currentRow());
      Fill();
      return true;
    }
    if (key->key() == Qt::Key_F2) {
      if (list_->EditAmount(grid_->currentRow())) Fill();
      return true;
    }
    // Consumed here, as Enter could otherwise go on to the dialog and press its default button.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      OpenCell(grid_->currentRow(), grid_->currentColumn());
      return true;
    }
    if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ShiftModifier)) {
      Changed(list_->DeleteLines(30, grid_->currentRow()) > 0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Gets the keys that the grid's filter and the focused child left unhandled; the default branch
// keeps QDialog's own handling, such as Enter for the default button.
void FoReadDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F10:
      OkClicked();
      return;
    case Qt::Key_F12:
    case Qt::Key_Slash:
      reject();
      return;
    case Qt::Key_Escape:
      reject();
      return;
    case Qt::Key_F5:
      ReadOdds();
      return;
    case Qt::Key_F8:
      ShowOutputMenu();
      return;
    case Qt::Key_F4:
      EnterSameAmount();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void InstallFoReadDialog() {
  SetFoReadOpener([](const FoReadRequest& request) -> std::string {
    FoReadDialog dialog(request, QApplication::activeWindow());
    if (request.mode == 4) {
      // Taken in silently: shown minimised, its OK pressed at once.
      dialog.showMinimized();
      // click() runs OkClicked before it returns, so the result text is read after the list's
      // Ok(). exec() isn't called in this mode, and the text is returned whether or not the dialog
      // was accepted.
      dialog.okButton()->click();
      return dialog.list().ResultText();
    }
    return dialog.exec() == QDialog::Accepted ? dialog.list().ResultText() : std::string();
  });
}

}  // namespace zelq
