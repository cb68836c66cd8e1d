#include "screens/raceday/ui/dden_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "foundation/course_flags.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

QString Q(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

enum GridColumn { kColRace, kColTime, kColName, kColCourse, kColRunners, kColState, kColCount };

QTableWidget* MakeGrid(QWidget* parent, int column) {
  auto* g = new QTableWidget(0, kColCount, parent);
  g->setObjectName(QStringLiteral("dg%1").arg(column + 1));
  g->setHorizontalHeaderLabels({Q(u8"R"), Q(u8"発走"), Q(u8"レース名"), Q(u8"コース"), Q(u8"頭数"),
                                Q(u8"状態")});
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(caption));
  return b;
}

// The main window of an owner (a screen of the program) or of the program.
MainWindow* FindMainWindow(void* owner) {
  if (auto* w = static_cast<QWidget*>(owner); w != nullptr) {
    if (auto* main = qobject_cast<MainWindow*>(w->window())) return main;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<MainWindow*>(w)) return main;
  }
  return nullptr;
}

}  // namespace

DdenWindow::DdenWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Dden"));
  setWindowTitle(Q(u8"出馬表レース選択メニュー"));
  core_ = std::make_unique<TDden>(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  BuildMenus(layout);

  auto* tools = new QHBoxLayout;
  auto* other = MakeButton(this, "SpeedButton1", u8"他開催");
  auto* aden = MakeButton(this, "spbAden", u8"出馬表分析");
  jvKaisai_ = MakeButton(this, "spbJvKaisai", u8"開催情報");
  auto* close = MakeButton(this, "spbClose", u8"閉じる");
  dayLabel_ = new QLabel(this);
  dayLabel_->setObjectName(QStringLiteral("lbDate"));
  for (QWidget* w : {static_cast<QWidget*>(other), static_cast<QWidget*>(aden),
                     static_cast<QWidget*>(jvKaisai_), static_cast<QWidget*>(dayLabel_)}) {
    tools->addWidget(w);
  }
  tools->addStretch();
  tools->addWidget(close);
  layout->addLayout(tools);
  connect(other, &QToolButton::clicked, this, [this] { core_->DenMFileClick(); });
  connect(aden, &QToolButton::clicked, this, [this] { core_->OpenCardAnalysis(0, 0); });
  connect(close, &QToolButton::clicked, this, [this] { CloseWindow(); });

  auto* columns = new QHBoxLayout;
  for (int c = 0; c < kMaxDayMeetings; ++c) {
    auto* box = new QVBoxLayout;
    heads_[c] = new QLabel(this);
    heads_[c]->setObjectName(QStringLiteral("lbPlace%1").arg(c + 1));
    grids_[c] = MakeGrid(this, c);
    box->addWidget(heads_[c]);
    box->addWidget(grids_[c]);
    columns->addLayout(box);
    connect(grids_[c], &QTableWidget::cellDoubleClicked, this,
            [this, c](int row, int) { OpenCardAt(c, row); });
    grids_[c]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grids_[c], &QWidget::customContextMenuRequested, this, [this, c](const QPoint& at) {
      QMenu menu(this);
      QAction* open = menu.addAction(Q(u8"出馬表を開く"));
      if (menu.exec(grids_[c]->viewport()->mapToGlobal(at)) == open) {
        OpenCardAt(c, grids_[c]->currentRow());
      }
    });
  }
  layout->addLayout(columns, 1);

  notices_ = new QListWidget(this);
  notices_->setObjectName(QStringLiteral("lbxEvent"));
  notices_->setMaximumHeight(90);
  layout->addWidget(notices_);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("plStbDden0"));
  status_->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(status_);
}

DdenWindow::~DdenWindow() { core_.reset(); }

void DdenWindow::BuildMenus(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  QAction* other = file->addAction(Q(u8"別の日の出馬表を開く"));
  other->setObjectName(QStringLiteral("DenMFile"));
  connect(other, &QAction::triggered, this, [this] { core_->DenMFileClick(); });
  QAction* exit = file->addAction(Q(u8"出馬表レース選択メニューを閉じる(&X)"));
  exit->setObjectName(QStringLiteral("DenMExit"));
  connect(exit, &QAction::triggered, this, [this] { CloseWindow(); });

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  auto checkItem = [&](const char* name, const char8_t* caption, bool on) {
    QAction* a = view->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(on);
    return a;
  };
  normalOnly_ = checkItem("mmNormalOnly", u8"中止・無効のレースを表示しない", core_->NormalOnly);
  useUnfixed_ = checkItem("mmUseMikakutei", u8"枠順未確定のデータがある場合、そちらを表示する",
                          core_->UseMikakutei);
  notReold_ = checkItem("mmNotReold", u8"ここから開く出馬表では再現処理をしない", core_->NotReold);
  // The two switches of the loader take effect with a reload of the day.
  connect(normalOnly_, &QAction::toggled, this, [this](bool on) {
    core_->NormalOnly = on;
    core_->ReloadRaceDay();
  });
  connect(useUnfixed_, &QAction::toggled, this, [this](bool on) {
    core_->UseMikakutei = on;
    core_->ReloadRaceDay();
  });
  connect(notReold_, &QAction::toggled, this, [this](bool on) { core_->NotReold = on; });
  layout->setMenuBar(bar);
}

void DdenWindow::ShowWindow() {
  if (sub_ != nullptr) {
    sub_->show();
    if (sub_->mdiArea() != nullptr) sub_->mdiArea()->setActiveSubWindow(sub_);
  } else {
    show();
    raise();
  }
}

void DdenWindow::CloseWindow() {
  if (sub_ != nullptr) {
    sub_->close();
  } else {
    close();
  }
}

void DdenWindow::BringToFront() { ShowWindow(); }

void DdenWindow::DayLoaded() {
  const RaceDay& day = core_->Day;
  setWindowTitle(ToQString(core_->WindowCaption()));
  dayLabel_->setText(ToQString(core_->DayText()));
  QFont bold = jvKaisai_->font();
  bold.setBold(day.DayDate == Vlm().Today);
  jvKaisai_->setFont(bold);
  for (int c = 0; c < kMaxDayMeetings; ++c) FillGrid(c);
  notices_->clear();
  for (const std::string& line : SplitTextLines(day.NoticeText)) notices_->addItem(ToQString(line));
  for (auto [action, on] : {std::pair{normalOnly_, core_->NormalOnly},
                            std::pair{useUnfixed_, core_->UseMikakutei},
                            std::pair{notReold_, core_->NotReold}}) {
    const QSignalBlocker block(action);
    action->setChecked(on);
  }
  UpdateStatusBar();
  if (sub_ != nullptr && !sub_->isVisible()) {
    // The saved bounds, or the whole area; a negative top becomes 0.
    const DenmaMenuSettings& saved = Vlm().DenmaMenu;
    if (saved.WindowWidth > 0 && saved.WindowHeight > 0) {
      sub_->setGeometry(saved.WindowLeft, std::max(saved.WindowTop, 0), saved.WindowWidth,
                        saved.WindowHeight);
    } else {
      sub_->resize(sub_->mdiArea() != nullptr ? sub_->mdiArea()->size() : QSize(1000, 600));
    }
    sub_->show();
  }
}

void DdenWindow::FillGrid(int column) {
  const RaceDay& day = core_->Day;
  QTableWidget* g = grids_[column];
  const bool used = column < day.MeetingCount;
  g->setVisible(used);
  heads_[column]->setVisible(used);
  g->setRowCount(0);
  if (!used) return;
  const std::string key = day.MeetingKeys.substr(column * 6, 6);
  std::string head = RaceKeyText(key, 3);
  if (!day.MeetingCourse[column].empty()) head += "  " + day.MeetingCourse[column] + SJ(u8"コース");
  heads_[column]->setText(ToQString(head));
  const int first = day.MeetingFirstRace[column];
  g->setRowCount(day.MeetingRaceCount[column]);
  for (int r = 0; r < day.MeetingRaceCount[column]; ++r) {
    const RaceTable& row = day.RaceRows[first + r];
    const std::string cells[kColCount] = {
        StrFormat("%2dR", row.RaceNo),
        row.PostTime,
        row.ShortName,
        std::string(SurfaceLetterJ(row.CourseFlags)) + StrFormat("%4d", row.Distance),
        StrFormat("%2d", row.EntryCount),
        IsCancelledKind(row.DataKind) ? SJ(u8"中止") : row.DataKind == '1' ? SJ(u8"枠順未確定")
                                                                           : std::string()};
    for (int c = 0; c < kColCount; ++c) {
      auto* item = new QTableWidgetItem(ToQString(cells[c]));
      if (IsCancelledKind(row.DataKind)) item->setForeground(Qt::gray);
      g->setItem(r, c, item);
    }
  }
  g->resizeColumnsToContents();
}

void DdenWindow::UpdateStatusBar() { status_->setText(ToQString(core_->StatusBarText())); }

void DdenWindow::OpenCardAt(int column, int row) {
  const RaceDay& day = core_->Day;
  if (column >= day.MeetingCount || row < 0 || row >= day.MeetingRaceCount[column]) return;
  core_->OpenRaceCard(day.MeetingFirstRace[column] + row, 0);
}

int DdenWindow::RaceAtCursor() const {
  const RaceDay& day = core_->Day;
  for (int c = 0; c < day.MeetingCount; ++c) {
    if (grids_[c]->hasFocus() && grids_[c]->currentRow() >= 0) {
      return day.MeetingFirstRace[c] + grids_[c]->currentRow();
    }
  }
  return core_->CurrentRaceIndex();
}

void DdenWindow::SetCursorRace(int raceIndex) {
  const RaceDay& day = core_->Day;
  const int column = day.ColumnOf(raceIndex);
  if (column < 0) return;
  grids_[column]->setCurrentCell(raceIndex - day.MeetingFirstRace[column], 0);
  grids_[column]->setFocus();
  core_->SetCurrentRaceIndex(raceIndex);
}

void DdenWindow::Activated() {
  TVLM& v = Vlm();
  if (core_->OwnNode != 0) v.SelectHistoryNode(core_->OwnNode);
  v.SetFunctionKeys(this, [this](void*, int code) { core_->RunFunctionKey(code); }, 24,
                    TDden::FunctionKeyLabels());
  if (core_->pendingColumn() > 0) {
    const int column = core_->pendingColumn() - 1;
    SetCursorRace(core_->Day.MeetingFirstRace[column] + core_->pendingRow() - 1);
    core_->ClearPendingSelection();
  }
  UpdateStatusBar();
}

QMenu* DdenWindow::BuildRaceListMenu(int raceIndex) {
  delete raceList_;
  raceList_ = new QMenu(this);
  raceList_->setObjectName(QStringLiteral("pmRaceList"));
  auto* action = new QWidgetAction(raceList_);
  auto* panel = new QWidget(raceList_);
  auto* row = new QHBoxLayout(panel);
  QVBoxLayout* column = nullptr;
  for (const RaceListItem& item : core_->BuildRaceListMenu(raceIndex + 1)) {
    if (column == nullptr || item.newColumn) {
      auto* box = new QWidget(panel);
      box->setObjectName(QStringLiteral("raceListColumn"));
      column = new QVBoxLayout(box);
      column->setSpacing(0);
      row->addWidget(box, 0, Qt::AlignTop);
    }
    if (item.kind == RaceListItem::Kind::kHeader) {
      column->addWidget(new QLabel(ToQString(item.caption), panel));
    } else if (item.kind == RaceListItem::Kind::kSeparator) {
      auto* line = new QFrame(panel);
      line->setFrameShape(QFrame::HLine);
      column->addWidget(line);
    } else {
      auto* b = new QToolButton(panel);
      b->setObjectName(QStringLiteral("raceItem"));
      b->setText(ToQString(item.caption));
      b->setToolTip(ToQString(item.hint));
      b->setCheckable(true);
      b->setChecked(item.checked);
      b->setAutoRaise(true);
      b->setProperty("tag", item.tag);
      const int tag = item.tag;
      connect(b, &QToolButton::clicked, this, [this, tag] {
        raceList_->close();
        core_->pmSelRaceListClick(tag);
      });
      column->addWidget(b);
    }
  }
  action->setDefaultWidget(panel);
  raceList_->addAction(action);
  return raceList_;
}

// Shift and Ctrl bring the guide's row of their keys to the front.
static void UpdateKeyRow(QKeyEvent* event) {
  const Qt::KeyboardModifiers m = event->modifiers();
  Vlm().FunctionKeys.UpdateFunctionKeyRow(m & Qt::ShiftModifier, m & Qt::ControlModifier);
  Vlm().NotifyShell();
}

void DdenWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) UpdateKeyRow(event);
  QWidget::keyReleaseEvent(event);
}

void DdenWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) {
    UpdateKeyRow(event);
    return;
  }
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Slash) {
    CloseWindow();
    return;
  }
  if (event->key() >= Qt::Key_F2 && event->key() <= Qt::Key_F12) {
    const int n = event->key() - Qt::Key_F1 + 1;
    core_->RunFunctionKey((event->modifiers() & Qt::ShiftModifier) ? 20 + n : n);
    return;
  }
  QWidget::keyPressEvent(event);
}

void DdenWindow::closeEvent(QCloseEvent* event) {
  // The sub-window passes its close on to this widget while it is whole.
  if (sub_ != nullptr && sub_->isVisible() && !sub_->isMinimized() && !sub_->isMaximized()) {
    DenmaMenuSettings& saved = Vlm().DenmaMenu;
    const QRect r = sub_->geometry();
    saved.WindowLeft = r.left();
    saved.WindowTop = r.top();
    saved.WindowWidth = r.width();
    saved.WindowHeight = r.height();
  }
  event->accept();
}

void RegisterRaceDayScreens() {
  SetRaceDayMenuMaker([](void* owner) -> RaceDayMenu* {
    auto* window = new DdenWindow;
    if (MainWindow* main = FindMainWindow(owner)) {
      QMdiArea* area = main->mdiArea();
      QMdiSubWindow* sub = area->addSubWindow(window);
      sub->setAttribute(Qt::WA_DeleteOnClose);
      window->SetSubWindow(sub);
      QObject::connect(area, &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow* active) {
        if (active != nullptr && active == window->subWindow()) window->Activated();
      });
    } else {
      window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return &window->core();
  });
}

}  // namespace zelq
