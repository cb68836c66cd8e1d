/*
 * Shows the results of one meeting in a read-only table filled from a KSeiList. Open() and
 * OtherKaisai() settle which meeting it is, LoadMeeting() has the list read it, and Redraw() then
 * rebuilds label, headings and cells from the list. The menu command opens the window with an
 * empty key, so the meeting choice comes up at once.
 */
#include "screens/lists/ui/tfm_ksei.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// An ink without a case of its own comes out black.
QColor KSeiInkColor(KSeiInk ink) {
  switch (ink) {
    case KSeiInk::kGreen:
      return QColor(0x00, 0x80, 0x00);
    case KSeiInk::kBlue:
      return QColor(Qt::blue);
    case KSeiInk::kMaroon:
      return QColor(0x80, 0x00, 0x00);
    case KSeiInk::kRed:
      return QColor(Qt::red);
    default:
      return QColor(Qt::black);
  }
}

}  // namespace

TfmKSei::TfmKSei(QWidget* parent) : ScreenWindow("fmKSei", parent) {
  setWindowTitle(Q(u8"開催成績一覧"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  lbKaisai_ = new QLabel(body);
  lbKaisai_->setObjectName(QStringLiteral("lbKaisai"));
  auto* other = new QPushButton(Q(u8"他開催"), body);
  other->setObjectName(QStringLiteral("spbOtherKaisai"));
  auto* close = new QPushButton(Q(u8"閉じる"), body);
  close->setObjectName(QStringLiteral("btnClose"));
  close->setToolTip(Q(u8"開催成績一覧を閉じる"));
  top->addWidget(lbKaisai_, 1);
  top->addWidget(other);
  top->addWidget(close);
  layout->addLayout(top);
  // kKSeiRows includes the list's heading row 0, which becomes the table's header, so the table
  // has one row fewer.
  dgKSei_ = new QTableWidget(kKSeiRows - 1, kKSeiColumns, body);
  dgKSei_->setObjectName(QStringLiteral("dgKSei"));
  dgKSei_->verticalHeader()->hide();
  dgKSei_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgKSei_->setShowGrid(true);
  const int unit = fontMetrics().averageCharWidth();
  dgKSei_->setColumnWidth(0, 2 * unit + 4);
  // With an average character of 7 pixels, column 0 is 18 wide and the others 116.
  for (int c = 1; c < kKSeiColumns; ++c) dgKSei_->setColumnWidth(c, 16 * unit + 4);
  dgKSei_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
  layout->addWidget(dgKSei_, 1);
  setWidget(body);
  connect(other, &QPushButton::clicked, this, &TfmKSei::OtherKaisai);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  SetKeys(24, KeyLabels({{12, u8"閉じる"}}), [this](int code) {
    if (code != 12) return;
    setFocus();
    this->close();
  });
  // Needs the label and table built above; it gives the window its headings and cells before a
  // meeting is loaded.
  Redraw();
}

TfmKSei::~TfmKSei() = default;

void TfmKSei::Open(const std::string& key) {
  // Shown before the choice, so cancelling that leaves the window open with nothing loaded.
  ShowWindow();
  if (key.empty()) {
    OtherKaisai();
    return;
  }
  list_.MeetingKey = key;
  LoadMeeting();
}

void TfmKSei::OtherKaisai() {
  const MeetingSelection got = SelectMeetings(kSelectMeetingsAdd, {}, OpenContext{0, this});
  // No choice keeps the present meeting; of several chosen, the first is taken.
  if (got.keys.empty()) return;
  list_.SetMeeting(got.keys.front());
  LoadMeeting();
}

void TfmKSei::LoadMeeting() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadMeeting();
  // Qt stacks override cursors, so each one set needs its own restore.
  QApplication::restoreOverrideCursor();
  Redraw();
}

void TfmKSei::Redraw() {
  lbKaisai_->setText(ToQString(list_.Label()));
  QStringList heads;
  for (int c = 0; c < kKSeiColumns; ++c) heads << ToQString(list_.Cell(c, 0).text);
  dgKSei_->setHorizontalHeaderLabels(heads);
  for (int r = 1; r < kKSeiRows; ++r) {
    for (int c = 0; c < kKSeiColumns; ++c) {
      const KSeiCell cell = list_.Cell(c, r);
      // The table owns the item after setItem() and deletes the one it replaces, so repeated
      // redraws do not pile up items.
      auto* item = new QTableWidgetItem(ToQString(cell.text));
      // Column 0 is white on blue whatever ink or fill the cell gives.
      if (c == 0) {
        item->setForeground(QColor(Qt::white));
        item->setBackground(QColor(Qt::blue));
      } else if (cell.filled) {
        item->setForeground(KSeiInkColor(cell.ink));
        if (cell.smaller) {
          QFont f = item->font();
          // Two points below the window's font but at least 6: 9 gives 7, and 7 gives 6.
          f.setPointSize(std::max(6, font().pointSize() - 2));
          item->setFont(f);
        }
      }
      dgKSei_->setItem(r - 1, c, item);
    }
  }
}

void TfmKSei::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape ||
      (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier))) {
    close();
    return;
  }
  ScreenWindow::keyPressEvent(event);
}

void RegisterKSeiCommand() {
  Commands().Add({"mmKSei", 0, SJ(u8"ファイル(&F)"), SJ(u8"開催成績"), false, false,
                  [](const OpenContext& ctx) {
                    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
                    auto* w = new TfmKSei;
                    // Placed in the workspace and moved before Open(), which may wait in the
                    // meeting choice.
                    if (area != nullptr) AddChildSubWindow(area, w, [w] { w->Activated(); });
                    w->move(ChildLeftDefault(), ChildTopDefault());
                    w->Open("");
                  }});
}

}  // namespace zelq
