#include "app/ui/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/cell_hint_filter.h"
#include "app/ui/child_windows.h"
#include "app/ui/function_key_bar.h"
#include "app/ui/help_key.h"
#include "app/ui/help_search_bar.h"
#include "app/ui/history_panel.h"
#include "app/ui/main_menus.h"
#include "app/ui/main_progress.h"
#include "app/ui/menu_panel.h"
#include "app/ui/program_icon.h"
#include "app/ui/screen_window.h"
#include "app/ui/side_panel_room.h"
#include "app/ui/window_help_view.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/column_fit.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("TVLM"));
  setWindowTitle(QStringLiteral("ZELQ"));
  // Every window of the program, dialogs too, shows its own icon.
  QApplication::setWindowIcon(ProgramIcon());
  setCentralWidget(mdi_);
  KeepWindowsWithinWorkspace(mdi_);
  KeepOpenersInFront(mdi_);
  mdi_->setBackground(ToQColor(MainWindowSettings{}.BackColor3));
  BuildStatusBar();
  BuildToolBar();
  BuildMainMenus(*this);
  menuPanel_ = new MenuPanel(*this);
  menuDock_ = new QDockWidget(QStringLiteral("メニュー"), this);
  menuDock_->setObjectName(QStringLiteral("dkMenu"));
  menuDock_->setWidget(menuPanel_);
  menuDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  addDockWidget(Qt::LeftDockWidgetArea, menuDock_);
  historyPanel_ = new HistoryPanel(this);
  historyDock_ = new QDockWidget(QStringLiteral("ウインドウ履歴"), this);
  historyDock_->setObjectName(QStringLiteral("dkHistory"));
  historyDock_->setWidget(historyPanel_);
  addDockWidget(Qt::RightDockWidgetArea, historyDock_);
  historyDock_->hide();
  KeepWorkspaceUsable(this, mdi_, menuDock_, [this](QDockWidget* dock) {
    if (dock == menuDock_) {
      Vlm().ShowMenuPanel(false);
    } else {
      dock->hide();
    }
  });
  keys_ = new FunctionKeyBar(this);
  addToolBar(Qt::BottomToolBarArea, keys_);
  progress_ = std::make_unique<MainProgress>(bar_, statusText_, dateText_,
                                             [this](bool on) { SetStoppable(on); });
  resize(kDefaultWidth, kDefaultHeight);
}

MainWindow::~MainWindow() {
  if (!attached_) return;
  // The screens close with the window; they must not reach back into it.
  qApp->removeEventFilter(this);
  TVLM& v = Vlm();
  v.receivers().Remove(this);
  v.MenuPanelHandler = nullptr;
  v.ShellChangedHandler = nullptr;
  v.SetShellWindow(nullptr);
  attached_ = false;
  delete mdi_;
  mdi_ = nullptr;
}

ProgressSink& MainWindow::progressSink() { return *progress_; }

OpenContext MainWindow::MenuContext() { return OpenContext{Vlm().GeneralRoot, this}; }

void MainWindow::BuildStatusBar() {
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("pbMain"));
  bar_->setTextVisible(false);
  bar_->setMaximumWidth(200);
  bar_->setVisible(false);
  statusText_ = new QLabel(this);
  dateText_ = new QLabel(this);
  dateText_->setObjectName(QStringLiteral("stDate"));
  statusBar()->addWidget(bar_);
  statusBar()->addWidget(statusText_, 1);
  statusBar()->addPermanentWidget(dateText_);
}

void MainWindow::BuildToolBar() {
  QToolBar* tools = addToolBar(QStringLiteral("tbMain"));
  tools_ = tools;
  tools->setObjectName(QStringLiteral("tbMain"));
  tools->setMovable(false);
  auto add = [&](const char8_t* caption, const char* name) {
    QAction* a = tools->addAction(ToQString(detail::SjisFromU8(caption)));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  back_ = add(u8"戻る", "tbBack");
  forward_ = add(u8"進む", "tbForward");
  connect(back_, &QAction::triggered, this, &MainWindow::GoBack);
  connect(forward_, &QAction::triggered, this, &MainWindow::GoForward);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  tools->addSeparator();
  closeChild_ = add(u8"閉じる", "tbCloseWindow");
  connect(closeChild_, &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
  exit_ = add(u8"終了", "tbExit");
  connect(exit_, &QAction::triggered, this, &QWidget::close);
  stop_ = add(u8" 中止", "tbStop");
  stop_->setVisible(false);
  connect(stop_, &QAction::triggered, this, [] { Vlm().StopRequested = true; });
  AddHelpSearchBar(*this);
}

void MainWindow::SetStoppable(bool on) {
  stop_->setVisible(on);
  exit_->setEnabled(!on);
  closeChild_->setEnabled(!on);
  if (QAction* menuExit = findAction(QStringLiteral("mmExit"))) menuExit->setEnabled(!on);
}

void MainWindow::SetDeveloperMode(bool on) { developerMenu_->menuAction()->setVisible(on); }

QAction* MainWindow::findAction(const QString& name) const { return findChild<QAction*>(name); }

void MainWindow::Attach() {
  TVLM& v = Vlm();
  BuildMainMenus(*this);  // with the commands the screen families added
  if (v.GeneralRoot == 0) v.GeneralRoot = v.History.AddRoot(SJ(u8"メニューから開いた画面"), 0);
  if (v.RaceCardRoot == 0) v.RaceCardRoot = v.History.AddRoot(SJ(u8"出馬表から開いた画面"), 0);
  v.MenuPanelHandler = [this](bool show) { ShowMenuPanel(show); };
  v.ShellChangedHandler = [this] { RefreshShell(); };
  connect(historyDock_, &QDockWidget::visibilityChanged, this,
          [](bool on) { Vlm().HistoryPanelVisible = on; });
  connect(keys_, &QToolBar::visibilityChanged, this,
          [](bool on) { Vlm().FunctionKeys.visible = on; });
  connect(mdi_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* w) {
    if (auto* screen = qobject_cast<ScreenWindow*>(w)) screen->Activated();
  });
  v.SetShellWindow(this);
  v.receivers().Add(this);
  qApp->installEventFilter(this);
  qApp->installEventFilter(new CellHintFilter(this));
  InstallColumnFitting(this);
  attached_ = true;
  SetDeveloperMode(v.DeveloperMode);
  ApplySettings();
  v.ApplyToolbarSettings();
  RefreshShell();
  menuPanel_->RefreshStatus();
  RestorePlace();
}

void MainWindow::RestorePlace() {
  const MainWindowSettings& m = Vlm().MainWindow;
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shown == nullptr) return;
  // The window with its frame (title bar and borders) fits the available
  // area, the kept size as the default one. Before the window is first shown
  // the frame is not known yet: room for a usual one is left.
  QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) {
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    frame = QMargins(border, title + border, border, border);
  }
  const QRect a = shown->availableGeometry();
  const int frameWidth = frame.left() + frame.right(), frameHeight = frame.top() + frame.bottom();
  const ScreenRect place =
      MainWindowPlace({m.MainLeft, m.MainTop, m.MainWidth, m.MainHeight},
                      {a.x(), a.y(), a.width() - frameWidth, a.height() - frameHeight},
                      kDefaultWidth, kDefaultHeight);
  resize(place.width, place.height);
  move(place.left, place.top);
  if (m.MainMaximized == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::KeepPlace() {
  MainWindowSettings& m = Vlm().MainWindow;
  // The place it comes back to from maximised is the one kept.
  const QRect r = (isMaximized() || isMinimized()) ? normalGeometry() : QRect(pos(), size());
  if (r.width() > 0 && r.height() > 0) {
    m.MainLeft = r.x();
    m.MainTop = r.y();
    m.MainWidth = r.width();
    m.MainHeight = r.height();
  }
  m.MainMaximized = isMaximized() ? 1 : 0;
}

void MainWindow::AddScreen(ScreenWindow* screen) {
  mdi_->addSubWindow(screen);
  screen->show();
}

ShellFrame MainWindow::Frame() const {
  // The client area is where the screens live: the MDI area with the bars
  // and the history panel that take room from it.
  ShellFrame f;
  f.historyPanelVisible = historyDock_->isVisible();
  f.historyPanelWidth = historyDock_->width();
  f.functionKeysVisible = keys_->isVisible();
  f.functionKeysHeight = keys_->height();
  f.toolBarVisible = tools_->isVisible();
  f.toolBarHeight = tools_->height();
  f.statusBarVisible = statusBar()->isVisible();
  f.statusBarHeight = statusBar()->height();
  f.clientWidth = mdi_->width() + (f.historyPanelVisible ? f.historyPanelWidth + 6 : 0);
  f.clientHeight = mdi_->height() + (f.functionKeysVisible ? f.functionKeysHeight : 0) +
                   (f.toolBarVisible ? f.toolBarHeight : 0) +
                   (f.statusBarVisible ? f.statusBarHeight : 0);
  return f;
}

int MainWindow::OpenChildCount() const { return static_cast<int>(mdi_->subWindowList().size()); }

bool MainWindow::CtrlHeld() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

std::vector<std::string> MainWindow::FormCaptions() const {
  std::vector<std::string> captions;
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    captions.push_back(FromQString(w->windowTitle()));
  }
  return captions;
}

void MainWindow::MinimizeWhileVoting(bool on) {
  if (on) {
    stateBeforeVote_ = windowState();
    showMinimized();
  } else {
    setWindowState(stateBeforeVote_);
  }
}

void MainWindow::ApplyToolbar(const ToolbarStyle& style) {
  Qt::ToolButtonStyle look = Qt::ToolButtonIconOnly;
  if (style.captions) {
    look = style.besideIcons ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon;
  }
  tools_->setToolButtonStyle(look);
  for (QToolButton* b : tools_->findChildren<QToolButton*>()) {
    b->setAutoRaise(style.flat);
    b->adjustSize();
  }
  tools_->updateGeometry();
  menuPanel_->update();
}

void MainWindow::OnRefresh(int code, intptr_t) {
  if (code != kRefreshLayout) return;
  ApplySettings();
  CheckTableSize();
}

void MainWindow::CheckTableSize() {
  const int size = Vlm().MainWindow.WindowFlag.Digit(6);
  if (QAction* a = findAction(QStringLiteral("mmTableSize%1").arg(size))) a->setChecked(true);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // F1 in a dialog: its own help (a modal dialog holds back the shortcut).
  if (widget->window() != this) {
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_F1 &&
        key->modifiers() == Qt::NoModifier && widget->window() != ShownWindowHelp() &&
        !widget->inherits("QMenu")) {
      ShowHelpFor(widget);
      return true;
    }
    return false;
  }
  const bool press = event->type() == QEvent::KeyPress;
  bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
  bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
  // The modifier's own key: pressed or released now, whatever the platform
  // reports in the event's modifiers.
  if (key->key() == Qt::Key_Shift) shift = press;
  if (key->key() == Qt::Key_Control) ctrl = press;
  Vlm().UpdateFunctionKeyRow(shift, ctrl);
  // F1 that reached a control (the application's shortcut takes it first
  // where the window system delivers it).
  if (press && key->key() == Qt::Key_F1 && !ctrl && !shift) {
    ShowHelpFor(widget);
    return true;
  }
  if (press && key->key() >= Qt::Key_F2 && key->key() <= Qt::Key_F12 && !ctrl) {
    return Vlm().FunctionKeys.Press(key->key() - Qt::Key_F1 + 1, shift);
  }
  return false;
}

void MainWindow::ShowMenuPanel(bool show) {
  if (menuDock_->isHidden() != show) return;
  menuDock_->setVisible(show);
  // At exit the screens close one by one and save their places as they go:
  // the panel coming back beside the last one must not move it first.
  if (Vlm().Closing) return;
  // A window about to open sizes itself to the client area as it stands: the
  // workspace takes its new size now, not at the next layout pass.
  layout()->activate();
  // The panel back beside a window still open (it returns with one left)
  // takes room from the workspace: the window keeps within it.
  if (show) {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) KeepWithinClientArea(sub);
  }
}

void MainWindow::RefreshShell() {
  historyPanel_->Refresh();
  UpdateHistoryButtons();
  keys_->Refresh();
}

void MainWindow::ApplySettings() {
  ApplyBackground();
  CheckTableSize();
}

void MainWindow::ApplyBackground() { mdi_->setBackground(ToQColor(Vlm().MainWindow.BackColor3)); }

void MainWindow::UpdateHistoryButtons() {
  const WindowHistory& h = Vlm().History;
  back_->setEnabled(h.BackEnabled());
  forward_->setEnabled(h.ForwardEnabled());
  back_->setToolTip(ToQString(h.BackHint()));
  forward_->setToolTip(ToQString(h.ForwardHint()));
}

void MainWindow::GoBack() {
  if (HistoryWindow* w = Vlm().History.Back()) w->ShowWindow();
  UpdateHistoryButtons();
}

void MainWindow::GoForward() {
  if (HistoryWindow* w = Vlm().History.Forward()) w->ShowWindow();
  UpdateHistoryButtons();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A stoppable job holds the stop button; it must end before the program does.
  if (progress_->stoppable()) {
    event->ignore();
    return;
  }
  if (CanClose && !CanClose()) {
    event->ignore();
    return;
  }
  event->accept();
  if (attached_) KeepPlace();
  if (Closed) Closed();
}

}  // namespace zelq
