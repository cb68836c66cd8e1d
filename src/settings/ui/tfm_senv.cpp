/*
 * Shows the settings dialog: a tree on the left, a stack of scrollable pages on the right. The
 * SetEnvModel keeps the working values and the selected page; tree clicks go to the model, which
 * switches pages through two hooks set by the constructor. Controls are filled once at
 * construction and stored back on OK alone, followed by ApplySettings. An application-wide event
 * filter gives F1 and Enter their meaning before the focused control sees them. RunSetEnvDialog
 * owns the model, which outlives the dialog, and carries out the follow-up work from the recorded
 * changes.
 */
#include "settings/ui/tfm_senv.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "app/ui/history_panel.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_panel.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/screen_fit.h"
#include "settings/setenv_closing.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_page.h"

namespace zelq {
namespace {

constexpr int kBaseWidth = 780;
constexpr int kBaseHeight = 540;
constexpr int kMenuWidth = 200;
// Holds the item's index in model_.tree().
constexpr int kNodeRole = Qt::UserRole;

// The main window's side lists in background colour 1, and the busy cursor.
class MainWindowClosingView final : public SetEnvClosingView {
 public:
  // The history panels get the new colour in their palette, while the lists in the docks are just
  // redrawn. The update goes to the viewport, since that is the widget an item view paints its
  // rows on.
  void RepaintSideLists() override {
    const QColor back = ToQColor(static_cast<Color>(Vlm().MainWindow.BackColor));
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<MainWindow*>(top) == nullptr) continue;
      for (HistoryPanel* h : top->findChildren<HistoryPanel*>()) {
        QPalette p = h->palette();
        p.setColor(QPalette::Base, back);
        h->setPalette(p);
      }
      for (QDockWidget* dock : top->findChildren<QDockWidget*>()) {
        for (QAbstractItemView* view : dock->findChildren<QAbstractItemView*>()) view->viewport()->update();
      }
    }
  }
  // Override cursors form a stack in Qt, so a call with true needs a matching call with false.
  void SetBusy(bool busy) override {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
};

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

}  // namespace

TfmSEnv::TfmSEnv(SetEnvModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("fmSEnv"));
  setWindowTitle(QStringLiteral("環境設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  plMenu_ = new QWidget(this);
  plMenu_->setObjectName(QStringLiteral("plMenu"));
  plMenu_->setFixedWidth(kMenuWidth);
  tree_ = new QTreeWidget(plMenu_);
  tree_->setObjectName(QStringLiteral("tvSetEnv"));
  auto* menuLabel = new QLabel(QStringLiteral("環境設定項目メニュー(&M)"), plMenu_);
  menuLabel->setBuddy(tree_);
  auto* menuBox = new QVBoxLayout(plMenu_);
  menuBox->setContentsMargins(0, 0, 0, 0);
  menuBox->addWidget(menuLabel);
  menuBox->addWidget(tree_);
  BuildTree();

  pcSetEnv_ = new QStackedWidget(this);
  pcSetEnv_->setObjectName(QStringLiteral("pcSetEnv"));
  for (int i = 0; i < kSetEnvPageCount; ++i) {
    auto* scroll = new QScrollArea(pcSetEnv_);
    scroll->setObjectName(QString::fromLatin1(SetEnvPageInfoAt(i).tabSheet));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A page may be null, yet its scroll area is added all the same, so that the stack index stays
    // equal to the page number. This is why uses of pages_ test the pointer.
    pages_[i] = MakeSetEnvPage(i, model_, scroll);
    if (pages_[i] != nullptr) scroll->setWidget(pages_[i]);
    pcSetEnv_->addWidget(scroll);
  }

  ckbLarge_ = new QCheckBox(QStringLiteral("拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  btnOK_ = new QPushButton(QStringLiteral("OK"), this);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnCancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  btnHelp_ = new QPushButton(QStringLiteral("ﾍﾙﾌﾟ(&H)"), this);
  btnHelp_->setObjectName(QStringLiteral("btnHelp"));
  for (QPushButton* b : {btnOK_, btnCancel_, btnHelp_}) {
    // Enter is the form's own key (it goes to "OK"), never a default button's.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ckbLarge_);
  buttons->addStretch(1);
  buttons->addWidget(btnOK_);
  buttons->addWidget(btnCancel_);
  buttons->addWidget(btnHelp_);
  auto* body = new QHBoxLayout;
  body->addWidget(plMenu_);
  body->addWidget(pcSetEnv_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  connect(btnOK_, &QPushButton::clicked, this, &TfmSEnv::btnOKClick);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp_, &QPushButton::clicked, this, &TfmSEnv::btnHelpClick);
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { tvSetEnvClick(item); });
  // The groups never collapse.
  connect(tree_, &QTreeWidget::itemCollapsed, tree_, &QTreeWidget::expandItem);

  resize(kBaseWidth, kBaseHeight);
  // The font size at 100 percent. Rescale multiplies this value and not the current size, so
  // repeated switching does not add up rounding.
  baseFontSize_ = font().pointSizeF();

  // The controls are filled from inside LoadSettings through the callback; AfterLoad follows in a
  // loop of its own once LoadSettings has returned.
  model_.LoadSettings([this] {
    for (SetEnvPage* p : pages_) {
      if (p) p->LoadControls();
    }
  });
  for (SetEnvPage* p : pages_) {
    if (p) p->AfterLoad();
  }
  // The first hook prepares a page, the second brings it to the front, fits the dialog to it,
  // updates the help context and tells the page. They are set after loading and before
  // SelectLastUsedPage, so that the first selection can already use them.
  model_.SetPageHooks(
      [this](int page) {
        if (pages_[page]) pages_[page]->Prepare();
      },
      [this](int page) {
        pcSetEnv_->setCurrentIndex(page);
        FitPage(page);
        SetHelpContext(this, model_.helpContext());
        if (pages_[page]) pages_[page]->Shown();
      });
  SetHelpContext(this, model_.helpContext());
  model_.SelectLastUsedPage();
  SyncTree();
  // The form sees every key of its controls first, also of controls a page
  // makes later.
  qApp->installEventFilter(this);
  // Ticked before the signal is connected, so this does not scale the dialog; the explicit call
  // below does it once.
  ckbLarge_->setChecked(model_.large());
  if (model_.large()) ckbLargeClick(true);
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmSEnv::ckbLargeClick);
}

// The hooks capture this dialog, and the model lives on after it, so they have to be removed here.
TfmSEnv::~TfmSEnv() { model_.SetPageHooks({}, {}); }

// items runs parallel to the model's nodes. A parent has to come before its children, as
// items[n.parent] is looked up while the list is still being built; a negative parent makes a
// top-level group.
void TfmSEnv::BuildTree() {
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  tree_->setItemsExpandable(false);
  std::vector<QTreeWidgetItem*> items;
  const std::vector<SetEnvTreeNode>& nodes = model_.tree();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const SetEnvTreeNode& n = nodes[i];
    QTreeWidgetItem* item = n.parent >= 0 ? new QTreeWidgetItem(items[n.parent])
                                          : new QTreeWidgetItem(tree_);
    item->setText(0, ToQString(n.title));
    item->setData(0, kNodeRole, static_cast<int>(i));
    items.push_back(item);
  }
  tree_->expandAll();
}

// Moves the tree's selection to the model's node. While syncing_ is set, tvSetEnvClick returns at
// once, so the change is not sent back to the model. Without a matching item the selection stays.
void TfmSEnv::SyncTree() {
  const int node = model_.selectedNode();
  QTreeWidgetItemIterator it(tree_);
  for (; *it != nullptr; ++it) {
    if ((*it)->data(0, kNodeRole).toInt() == node) {
      syncing_ = true;
      tree_->setCurrentItem(*it);
      syncing_ = false;
      return;
    }
  }
}

void TfmSEnv::tvSetEnvClick(QTreeWidgetItem* item) {
  if (item == nullptr || syncing_) return;
  // The page is not switched here; the model does that through the hooks.
  model_.ClickNode(item->data(0, kNodeRole).toInt());
}

void TfmSEnv::OpenAtPage(int page, bool showTree) {
  // isHidden is asked rather than isVisible, which is false for all children until the dialog
  // itself is shown.
  const bool wasShown = !plMenu_->isHidden();
  plMenu_->setVisible(showTree);
  // Takes the tree's width off the dialog so the pages keep theirs: 780 less 200 leaves 580. A
  // further call with the tree already hidden does not shrink it again.
  if (wasShown && !showTree) resize(width() - plMenu_->width(), height());
  model_.OpenAtPage(page, showTree);
  SyncTree();
}

// All pages write to the model before ApplySettings reads it. Pages that were never opened are
// stored too, which works because the constructor loaded them all.
void TfmSEnv::btnOKClick() {
  for (SetEnvPage* p : pages_) {
    if (p) p->StoreControls();
  }
  model_.ApplySettings();
  accept();
}

void TfmSEnv::btnHelpClick() { ShowHelpContext(model_.helpContext()); }

// The model decides whether the larger size is allowed for the available height. If it declines,
// the tick is taken back with signals blocked, so this slot is not entered again. Equal
// percentages mean there is nothing to rescale.
void TfmSEnv::ckbLargeClick(bool ticked) {
  const QScreen* s = screen() != nullptr ? screen() : QApplication::primaryScreen();
  const int available = s != nullptr ? s->availableGeometry().height() : height();
  const SetEnvModel::Rescale r = model_.SetLarge(ticked, height(), available);
  if (ticked && !model_.large()) {
    const QSignalBlocker quiet(ckbLarge_);
    ckbLarge_->setChecked(false);
  }
  if (r.from != r.to) Rescale(r.from, r.to);
}

void TfmSEnv::Rescale(int from, int to) {
  QFont f = font();
  // Always computed from the 100 percent size: 9 points at 150 give 13.5, and going back to 100
  // gives 9 again.
  f.setPointSizeF(baseFontSize_ * to / 100.0);
  setFont(f);
  int percent = to;
  // Leaving 100 percent remembers the current size, including any resizing by the user, and
  // returning restores it. If the dialog is at another scale and nothing is remembered, the size
  // is calculated back: 1200 x 900 at 150 becomes 800 x 600.
  if (from == 100 || !unscaled_.isValid()) unscaled_ = from == 100 ? size() : size() * 100 / from;
  const int w = ScaleByPercent(unscaled_.width(), percent);
  const int h = ScaleByPercent(unscaled_.height(), percent);
  resize(w, h);
  for (SetEnvPage* p : pages_) {
    if (p) p->Rescale(from, to);
  }
  pcSetEnv_->currentWidget()->update();
}

bool TfmSEnv::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The filter sees the events of the whole application, so anything but key events is passed on
  // first.
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) {
    return QDialog::eventFilter(watched, event);
  }
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Limits the rules to controls inside this dialog. Popups and other dialogs are windows of their
  // own and keep their keys; keys sent to the dialog itself are handled in event() and
  // keyPressEvent().
  if (widget == nullptr || widget == this || widget->window() != this) {
    return QDialog::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // Releasing Up or Down in the tree shows the newly selected page.
  if (watched == tree_ && type == QEvent::KeyRelease &&
      (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
    // The tree moved its selection on the key press but emits no itemClicked for it, so the click
    // handler is called here. Returning false still lets the tree have the event.
    tvSetEnvClick(tree_->currentItem());
    return false;
  }
  if (key->key() == Qt::Key_F1) {
    // F1 is the dialog's help button, before the program's own F1.
    if (type == QEvent::ShortcutOverride) {
      // Accepting the override claims the key: no shortcut fires, and F1 comes back as an ordinary
      // key press, which clicks the help button below.
      event->accept();
      return true;
    }
    if (type == QEvent::KeyPress) btnHelp_->click();
    return true;
  }
  // A memo that takes line breaks takes them with Ctrl+Enter.
  if (IsEnter(key) && (key->modifiers() & Qt::ControlModifier) && widget->property("ctrlEnterBreaks").toBool()) {
    return QDialog::eventFilter(watched, event);
  }
  // Enter in a control moves the focus to OK, and a second Enter there presses it, so a single
  // Enter while typing does not close the dialog.
  if (type == QEvent::KeyPress && IsEnter(key)) {
    if (watched == btnOK_) {
      btnOK_->click();
    } else {
      btnOK_->setFocus(Qt::OtherFocusReason);
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Claims F1 in the same way when the event is sent to the dialog itself, which the filter leaves
// out.
bool TfmSEnv::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

void TfmSEnv::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    btnHelp_->click();
    return;
  }
  // Consumed here so that QDialog does not apply its own Enter handling.
  if (IsEnter(event)) {
    btnOK_->setFocus(Qt::OtherFocusReason);
    return;
  }
  QDialog::keyPressEvent(event);
}

void TfmSEnv::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  for (SetEnvPage* p : pages_) {
    if (p) p->DialogShown();
  }
  // FitPage calls made before the dialog was visible returned without effect, so the current page
  // is fitted now.
  FitPage(pcSetEnv_->currentIndex());
}

// Enlarges the dialog until the page fits into its view; it never shrinks it. Pages that are null
// or out of range are skipped.
void TfmSEnv::FitPage(int page) {
  if (!isVisible() || page < 0 || page >= kSetEnvPageCount || pages_[page] == nullptr) return;
  auto* scroll = qobject_cast<QScrollArea*>(pcSetEnv_->widget(page));
  if (scroll == nullptr) return;
  // The laid-out sizes of the dialog and of the page's view.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // The view's size as if no scroll bars were shown, so bars that the growth will remove are not
  // counted.
  const QSize view = scroll->maximumViewportSize();
  QWidget* p = pages_[page];
  // A page whose rows wrap is as wide as it asks, as far as the screen has
  // room, and as high as it then needs; another page as large as its
  // controls need at least (its lists and boxes give up their extra room).
  const QScreen* s = screen() != nullptr ? screen() : QApplication::primaryScreen();
  int viewWidth = 0, viewHeight = 0;
  if (p->property(kWrappingRowsProperty).toBool()) {
    // Everything around the view is taken off the screen width: with a 1280 screen, an 800 frame
    // and a 560 view, 240 are taken and 1040 remain. A page asking for 1200 then gets 1040, and
    // its height is worked out for that width.
    const int room = s != nullptr
                         ? s->availableGeometry().width() - (frameGeometry().width() - view.width())
                         : p->sizeHint().width();
    viewWidth = std::max(view.width(), std::min(p->sizeHint().width(), room));
    viewHeight = p->heightForWidth(viewWidth);
  } else {
    viewWidth = std::max(view.width(), p->minimumSizeHint().width());
    viewHeight = p->minimumSizeHint().height();
  }
  // Height that is not needed counts as zero: a 560 x 450 view and a page of 600 x 430 give a
  // growth of 40 x 0.
  const QSize grow(viewWidth - view.width(), std::max(0, viewHeight - view.height()));
  if (!grow.isNull()) {
    resize(size() + grow);
    // The larger dialog may now reach past the screen edge.
    KeepWithinScreenNow(this);
  }
  RecheckScrollBars(scroll);
}

int RunSetEnvDialog(QWidget* owner, int page, bool showTree) {
  TVLM& v = Vlm();
  if (owner == nullptr) owner = QApplication::activeWindow();
  // Copied before the dialog can change it, for the comparison at the end.
  const std::string dataFolder = v.VelmorDir;
  SetEnvModel model(v);
  SetEnvChanges changes;
  int last = page;
  {
    // The inner block destroys the dialog before the follow-up work starts; the model stays for
    // its changes and chosen folders.
    TfmSEnv dialog(model, owner);
    dialog.OpenAtPage(page, showTree);
    const bool ok = dialog.exec() == QDialog::Accepted;
    last = model.activePage();
    // After Cancel every flag is clear.
    if (ok) changes = model.changes();
    // The enlarged state is stored after Cancel as well as after OK.
    model.StoreLarge();
  }
  const ShellFolders& chosen = model.work().Folders;
  MainWindowClosingView view;
  // Also called after Cancel, then with the untouched default changes.
  RunSetEnvClosing(v, changes,
                   SetEnvCheckFiles{chosen.CheckUmaFile, chosen.CheckKettoFile, chosen.CheckOwnerFile,
                                    chosen.CheckBreederFile},
                   &view);
  // The menu panel tells what the data folder holds.
  if (v.VelmorDir != dataFolder) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* main = qobject_cast<MainWindow*>(top)) main->menuPanel()->RefreshStatus();
    }
  }
  // The page that was active when the dialog closed, which may differ from the one asked for.
  return last;
}

}  // namespace zelq
