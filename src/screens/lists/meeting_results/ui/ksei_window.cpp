/*
 * Shows one meeting's results in a grid and lets the user switch to another meeting. A meeting key
 * comes in through Open or OtherKaisai and is put into list_; LoadMeeting then fills the slots and
 * ends in Redraw, which renews the label and makes the model read its cells again through cells_.
 * ApplyLayout sizes the grid from the settings, once while the window is built and again on each
 * layout refresh. The window receives those refreshes from the end of its constructor until its
 * destructor.
 */
#include "screens/lists/meeting_results/ui/ksei_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/font_mapping.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"

namespace zelq {

// Row 0 of the list is the grid's header; rows 1-48 are the race blocks.
namespace {

// Column widths in character units: the race labels, then the eight days.
int KSeiColumnUnits(int column) { return column == 0 ? 2 : 16; }

}  // namespace

// The label, model and grid have to exist before ApplyLayout, which uses all three. Joining the
// refresh receivers comes last, so a refresh finds a finished window.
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
  model_ = new GridModel(cells_, this);
  dgKSei_ = NewListCellGrid(body, "dgKSei", model_);
  dgKSei_->setShowGrid(true);
  dgKSei_->horizontalHeader()->setSectionsClickable(false);
  // The unit sets the sizes, small as they come at the smallest table size.
  dgKSei_->horizontalHeader()->setMinimumSectionSize(1);
  dgKSei_->verticalHeader()->setMinimumSectionSize(1);
  dgKSei_->installEventFilter(this);
  layout->addWidget(dgKSei_, 1);
  setWidget(body);
  // The filter sits on the window as well as on the grid, so the closing keys work whichever of
  // the two gets the key event.
  installEventFilter(this);
  connect(other, &QPushButton::clicked, this, &TfmKSei::OtherKaisai);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  SetKeys(24, KeyLabels({{12, u8"閉じる"}}), [this](int code) {
    if (code != 12) return;
    setFocus();
    this->close();
  });
  TVLM& v = Vlm();
  move(ChildLeftDefault(), ChildTopDefault());
  // The window starts no smaller than 400 by 300, even where the client area's limits are lower.
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  ApplyLayout();
  v.receivers().Add(this);
}

TfmKSei::~TfmKSei() { Vlm().receivers().Remove(this); }

// The window is shown first, so it stays open and empty when the user leaves the meeting selection
// without a choice. A key given here is stored as it is, without the conversion SetMeeting does
// for a selected one.
void TfmKSei::Open(const std::string& key) {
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
  // With nothing chosen the meeting on display stays; of several chosen, the first is taken.
  if (got.keys.empty()) return;
  list_.SetMeeting(got.keys.front());
  LoadMeeting();
}

// The result of the list's load is not used: a meeting without races is still redrawn, so the
// previous one does not stay on screen.
void TfmKSei::LoadMeeting() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadMeeting();
  QApplication::restoreOverrideCursor();
  Redraw();
}

void TfmKSei::ApplyLayout() {
  TVLM& v = Vlm();
  const int unit = std::max(4, v.GridFontSize(0));
  dgKSei_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1))));
  // The cast is unchecked, so the grid must keep a ListCellDelegate as its delegate.
  static_cast<ListCellDelegate*>(dgKSei_->itemDelegate())->gridBack =
      ToQColor(static_cast<Color>(v.MainWindow.BackColor));
  int sum = 0;
  for (int c = 0; c < kKSeiColumns; ++c) {
    // With a unit of 8 the label column is 2 * 8 + 4 = 20 pixels and a day 16 * 8 + 4 = 132,
    // together 1076. The width is read back for the sum because the header can enforce its own
    // minimum.
    dgKSei_->setColumnWidth(c, KSeiColumnUnits(c) * unit + 4);
    sum += dgKSei_->columnWidth(c);
  }
  dgKSei_->verticalHeader()->setDefaultSectionSize(unit * 2 + 2);
  // The window is as wide as its days, where the client area has the room.
  const int wide = sum + 32 + (width() - dgKSei_->width());
  if (!isMaximized() && sum + 32 < v.ClientWidthLimit()) resize(wide, height());
  Redraw();
}

void TfmKSei::Redraw() {
  lbKaisai_->setText(ToQString(list_.Label()));
  model_->Reset();
}

void TfmKSei::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) ApplyLayout();
}

bool TfmKSei::eventFilter(QObject* watched, QEvent* event) {
  ChildWindowKeys keys;
  keys.functionKey = [this](int code) {
    if (code == 12) {
      setFocus();
      close();
    }
  };
  keys.close = [this] { close(); };
  // A key handled here is consumed; other events go on to the base class.
  if (FilterChildWindowKey(event, keys)) return true;
  return ScreenWindow::eventFilter(watched, event);
}

void RegisterKSeiCommand() {
  Commands().Add({"mmKSei", 0, SJ(u8"ファイル(&F)"), SJ(u8"開催成績"), false, false,
                  [](const OpenContext& ctx) {
                    auto* w = NewChildScreen<TfmKSei>(ctx);
                    w->move(ChildLeftDefault(), ChildTopDefault());
                    // The empty key makes Open ask for the meeting at once.
                    w->Open("");
                  }});
}

}  // namespace zelq
