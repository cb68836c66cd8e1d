/*
 * Shows the state of an UpdateCheck core as a scrolled list of panels and hands the user's pick
 * back as an UpdateChoice. The constructor builds all the widgets once; FormShow reads the list
 * file into the core, and ShowUpdateList then copies the core's state into the widgets, again
 * after a checkbox or size change. A download button asks the core to choose, and the dialog
 * closes only if the core agrees. ShowUpdateDialog runs these steps in their required order. The
 * checkbox states outlive the dialog in WindowFlag2, read by the constructor and written by the
 * destructor.
 */
#include "settings/ui/tfm_ckud.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "foundation/process_launcher.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/plain_text.h"
#include "foundation/ui/qt_text.h"
#include "settings/update_run.h"

namespace zelq {
namespace {

constexpr int kCkudHelpContext = 90006;
constexpr int kCkudWidth = 640, kCkudHeight = 600;

// Panels start explicitly hidden and are only shown once a list has loaded, so without one the
// lbNone_ text stands alone.
QFrame* Panel(QWidget* parent, const char* name) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(QFrame::StyledPanel);
  f->setVisible(false);
  return f;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  // The server's version labels, titles and notes are shown as they are.
  QLabel* l = NewPlainLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  return l;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Buttons in a QDialog are auto-default, so Enter would press the focused one. With that off,
  // Enter goes to the default button, which is Close.
  b->setAutoDefault(false);
  return b;
}

// A link label: its text underlined, opening `address()` when clicked.
QLabel* Link(QWidget* parent, const char* name, const QString& text) {
  QLabel* l = Label(parent, name);
  l->setTextFormat(Qt::RichText);
  // The label is rich text here, unlike the plain ones from Label(), so the text is escaped to
  // keep a "<" from being read as markup.
  l->setText(QStringLiteral("<a href=\"#\">") + text.toHtmlEscaped() + QStringLiteral("</a>"));
  l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  // The address is read from the property at the time of the click, so ShowUpdateList can change
  // it later without a new connection.
  QObject::connect(l, &QLabel::linkActivated, l,
                   [l] { Launcher().OpenUrl(l->property("address").toString().toStdString()); });
  return l;
}

// Without colour the bold argument is ignored: (false, "red", true) gives "color: black;", while
// (true, "red", true) gives "color: red; font-weight: bold;".
QString Style(bool coloured, const char* colour, bool bold) {
  if (!coloured) return QStringLiteral("color: black;");
  return QStringLiteral("color: %1;%2")
      .arg(QString::fromLatin1(colour), bold ? QStringLiteral(" font-weight: bold;") : QString());
}

}  // namespace

TfmCKUD::TfmCKUD(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmCKUD"));
  setWindowTitle(Q(u8"更新情報確認"));
  setProperty("helpContext", kCkudHelpContext);
  resize(kCkudWidth, kCkudHeight);
  const FlagString& flags = Vlm().MainWindow.WindowFlag2;
  core_.showTest = flags.IsOn(kCkudShowTestFlag);
  core_.showOld = flags.IsOn(kCkudShowOldFlag);

  auto* layout = new QVBoxLayout(this);
  sbList_ = new QScrollArea(this);
  sbList_->setObjectName(QStringLiteral("sbList"));
  sbList_->setWidgetResizable(true);
  list_ = new QWidget;
  auto* ll = new QVBoxLayout(list_);
  ll->setSpacing(0);
  lbNone_ = Label(list_, "lbNone", Q(u8"現在、更新情報は無いか取得できません"));
  lbNone_->setAlignment(Qt::AlignCenter);
  ll->addWidget(lbNone_);

  plRunning_ = Panel(list_, "plRunning");
  auto* rl = new QHBoxLayout(plRunning_);
  rl->addWidget(Label(plRunning_, "lbRunningTitle", Q(u8"ご使用中のバージョン：")));
  lbRunning_ = Label(plRunning_, "lbRunning");
  rl->addWidget(lbRunning_, 1);
  ll->addWidget(plRunning_);
  plExplain_ = Panel(list_, "plExplain");
  (new QHBoxLayout(plExplain_))
      ->addWidget(Label(plExplain_, "lbExplain",
                        Q(u8"以下はサイトで公開されている最新のプログラムと提供データです．")));
  ll->addWidget(plExplain_);

  // A non-null `box` makes this the test panel: it gets the checkbox, and its link leads to
  // AllReleasePage() instead of OfficialReleasePage(). The button clicks are connected further
  // down, once both panels exist.
  const auto versionPanel = [&](VersionWidgets& w, const char* name, const QString& title,
                                const char* button, const QString& caption, QCheckBox** box,
                                const QString& boxText) {
    w.panel = Panel(list_, name);
    auto* g = new QGridLayout(w.panel);
    g->addWidget(Label(w.panel, "lbTitle", title), 0, 0);
    if (box != nullptr) {
      *box = new QCheckBox(boxText, w.panel);
      (*box)->setObjectName(QStringLiteral("ckbShowTest"));
      g->addWidget(*box, 0, 1);
    }
    w.version = Label(w.panel, "lbVersion");
    w.message = Label(w.panel, "lbMessage");
    w.button = Button(w.panel, button, caption);
    QLabel* link = Link(w.panel, "lbLink", Q(u8"追加機能(サポートサイト内)"));
    link->setProperty("address",
                      ToQString(box == nullptr ? OfficialReleasePage() : AllReleasePage()));
    g->addWidget(w.version, 1, 0);
    g->addWidget(w.message, 2, 0, 1, 2);
    g->addWidget(w.button, 1, 1);
    g->addWidget(link, 3, 0);
    // The empty last row takes up the spare height, so the contents stay at the top of a panel
    // whose height is fixed.
    g->setRowStretch(4, 1);
    ll->addWidget(w.panel);
  };
  versionPanel(official_, "plOfficial", Q(u8"正式版"), "btnOfficial",
               Q(u8"最新バージョンを取得する"), nullptr, {});
  versionPanel(test_, "plTest", Q(u8"テスト版"), "btnTest", Q(u8"テスト版を取得する"),
               &ckbShowTest_, Q(u8"テスト版を表示する"));
  plTest_ = test_.panel;

  plOld_ = Panel(list_, "plOld");
  auto* ol = new QGridLayout(plOld_);
  ol->addWidget(Label(plOld_, "lbOldTitle", Q(u8"旧版")), 0, 0);
  ckbShowOld_ = new QCheckBox(Q(u8"旧版を表示する"), plOld_);
  ckbShowOld_->setObjectName(QStringLiteral("ckbShowOld"));
  ol->addWidget(ckbShowOld_, 0, 1);
  for (int j = 0; j < kUpdateOldButtons; ++j) {
    oldButtons_[j] = Button(plOld_, "btnOld", {});
    // Replaces the shared name with a numbered one: j = 0 becomes "btnOld1" and sits in grid row
    // 1, below the title row.
    oldButtons_[j]->setObjectName(QStringLiteral("btnOld%1").arg(j + 1));
    oldButtons_[j]->setVisible(false);
    ol->addWidget(oldButtons_[j], 1 + j, 0);
    // j is captured by value, because the loop variable is gone by the time of a click.
    connect(oldButtons_[j], &QPushButton::clicked, this, [this, j] { Choose(core_.ChooseOld(j)); });
  }
  ol->setRowStretch(1 + kUpdateOldButtons, 1);
  ll->addWidget(plOld_);

  for (int n = 0; n < kUpdateDataPanels; ++n) {
    DataWidgets& d = data_[n];
    d.panel = Panel(list_, "plData");
    d.panel->setObjectName(QStringLiteral("plData%1").arg(n + 1));
    auto* g = new QGridLayout(d.panel);
    d.date = Label(d.panel, "lbDate");
    d.title = Label(d.panel, "lbTitle");
    d.description = Label(d.panel, "lbDescription");
    d.link = Link(d.panel, "lbLink", Q(u8"詳細説明(サポートサイト内)"));
    d.button = Button(d.panel, "btnDownload", Q(u8"ダウンロードする"));
    g->addWidget(d.date, 0, 0);
    g->addWidget(d.title, 1, 0);
    g->addWidget(d.button, 0, 1, 2, 1);
    g->addWidget(d.description, 2, 0, 1, 2);
    g->addWidget(d.link, 3, 0);
    ll->addWidget(d.panel);
    connect(d.button, &QPushButton::clicked, this, [this, n] { Choose(core_.ChooseData(n)); });
  }
  ll->addStretch(1);
  // list_ has had no parent until now; the scroll area takes ownership of it here.
  sbList_->setWidget(list_);
  layout->addWidget(sbList_, 1);

  auto* bottom = new QHBoxLayout;
  lbDate_ = Label(this, "lbListDate");
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  QPushButton* close = Button(this, "btnClose", Q(u8"閉じる"));
  close->setDefault(true);
  bottom->addWidget(lbDate_, 1);
  bottom->addWidget(ckbLarge_);
  bottom->addWidget(close);
  layout->addLayout(bottom);

  connect(official_.button, &QPushButton::clicked, this,
          [this] { Choose(core_.ChooseOfficial()); });
  connect(test_.button, &QPushButton::clicked, this, [this] { Choose(core_.ChooseTest()); });
  // clicked is sent for the user's action only, so the setChecked() calls in ShowUpdateList do not
  // start another pass.
  connect(ckbShowTest_, &QCheckBox::clicked, this, [this](bool on) {
    core_.showTest = on;
    ShowUpdateList();
  });
  connect(ckbShowOld_, &QCheckBox::clicked, this, [this](bool on) {
    core_.showOld = on;
    ShowUpdateList();
  });
  // toggled, unlike clicked, also answers setChecked(), which the restored flag below relies on.
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmCKUD::SetLarge);
  connect(close, &QPushButton::clicked, this, [this] {
    core_.CloseWithoutChoice();
    reject();
  });
  // Must be taken before the first enlargement, since SetLarge passes it on as the base size.
  baseFont_ = font().pointSizeF();
  // The switch applies at once, so the dialog opens enlarged.
  if (flags.IsOn(kCkudLargeFlag)) ckbLarge_->setChecked(true);
  // A filter on the application sees the events of widgets in other windows too, so eventFilter
  // has to check the window itself.
  qApp->installEventFilter(this);
}

// Keeps the switches however the dialog ended. ckbLarge_ can still be read here, as child widgets
// are deleted later, in the base class destructor.
TfmCKUD::~TfmCKUD() {
  qApp->removeEventFilter(this);
  FlagString& flags = Vlm().MainWindow.WindowFlag2;
  flags.SetOn(kCkudShowTestFlag, core_.showTest);
  flags.SetOn(kCkudShowOldFlag, core_.showOld);
  flags.SetOn(kCkudLargeFlag, ckbLarge_->isChecked());
}

// Call once per dialog, before exec(). If the core refuses the lines, the method stops early: the
// panels stay hidden and the date stays empty.
void TfmCKUD::FormShow() {
  CenterOnMainMonitor(this, width(), height(), false);
  std::string path = DownloadListPath();
  if (Shared().DeveloperMode) {
    // Asks for the keys held right now, not those of the last event. Holding Ctrl while the dialog
    // opens selects the developer's list, in developer mode only.
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)
      path = UpdateSettings().DeveloperList;
    setWindowTitle(windowTitle() + QStringLiteral("  [") + ToQString(path) + QStringLiteral("]"));
  }
  std::vector<std::string> lines;
  AppendFileToStrings(&lines, path, false);
  if (Shared().DeveloperMode) {
    // The check has to come before Load, which is given the lines by move. A fault is only
    // reported; loading goes on with the same lines.
    const std::string fault = UpdateListFault(lines);
    if (!fault.empty()) Shared().messenger().Show(fault);
  }
  if (!core_.Load(std::move(lines))) return;
  lbDate_->setText(ToQString(core_.dateText()));
  lbRunning_->setText(ToQString(core_.runningText()));
  ShowUpdateList();
  sbList_->verticalScrollBar()->setValue(0);
}

// Fills one version panel. A version that is not visible leaves its panel as it was, as nothing
// here hides a panel again.
void TfmCKUD::ShowVersion(const VersionWidgets& w, const UpdateVersionPanel& p,
                          const char* newColour) {
  if (!p.visible) return;
  w.panel->setVisible(true);
  // The colour doubles as the switch between the two panels: a name starting with 'r' means the
  // official one. Only there does a newer version colour the message. With "blue" the label and
  // the button are coloured and the message stays black, so a new colour name must keep this first
  // letter in mind.
  const bool official = newColour[0] == 'r';
  w.version->setText(ToQString(p.label));
  w.version->setStyleSheet(Style(p.newer, newColour, false));
  w.message->setText(ToQString(p.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  w.message->setStyleSheet(Style(p.newer && official, newColour, true));
  w.button->setStyleSheet(Style(p.newer, newColour, true));
  if (Shared().DeveloperMode) w.version->setToolTip(QString::number(p.number));
}

// Needs a loaded core, with showTest, showOld and percent already set. The core's own
// ShowUpdateList runs first, and the widgets then read its results. Fixed panel heights are scaled
// here, while testHeight(), oldHeight() and listHeight() are used as the core gives them.
void TfmCKUD::ShowUpdateList() {
  core_.ShowUpdateList();
  int percent = core_.percent;
  lbNone_->setVisible(false);
  plRunning_->setVisible(true);
  plRunning_->setFixedHeight(ScaleByPercent(kCkudRunningHeight, percent));
  plExplain_->setVisible(true);
  plExplain_->setFixedHeight(ScaleByPercent(kCkudExplainHeight, percent));
  if (Shared().DeveloperMode) lbRunning_->setToolTip(QString::number(core_.runningNumber()));
  ShowVersion(official_, core_.official(), "red");
  official_.panel->setFixedHeight(ScaleByPercent(kCkudOfficialHeight, percent));
  ShowVersion(test_, core_.test(), "blue");
  ckbShowTest_->setChecked(core_.showTest);
  plTest_->setFixedHeight(core_.testHeight());
  // With showTest off only these parts disappear; the title and the checkbox remain, so the user
  // can switch the panel on again. The link is not kept in VersionWidgets and is looked up by
  // name, from plTest_ because other panels use the same name.
  for (QWidget* w :
       {static_cast<QWidget*>(test_.version), static_cast<QWidget*>(test_.message),
        static_cast<QWidget*>(test_.button),
        static_cast<QWidget*>(plTest_->findChild<QLabel*>(QStringLiteral("lbLink")))}) {
    w->setVisible(core_.showTest);
  }
  if (core_.oldVisible()) plOld_->setVisible(true);
  ckbShowOld_->setChecked(core_.showOld);
  plOld_->setFixedHeight(core_.oldHeight());
  for (int j = 0; j < kUpdateOldButtons; ++j) {
    const UpdateOldButton& b = core_.oldButtons()[j];
    oldButtons_[j]->setText(ToQString(b.caption));
    // Both conditions count: an old version the core offers still stays hidden while the checkbox
    // is off.
    oldButtons_[j]->setVisible(b.visible && core_.showOld);
  }
  for (int n = 0; n < kUpdateDataPanels; ++n) {
    const UpdateDataPanel& p = core_.data()[n];
    if (!p.visible) continue;
    DataWidgets& d = data_[n];
    d.panel->setVisible(true);
    d.panel->setFixedHeight(ScaleByPercent(kCkudDataHeight, percent));
    d.date->setText(ToQString(p.date));
    d.title->setText(ToQString(p.title));
    d.description->setText(ToQString(p.description));
    // The panel's height is fixed, so a long description may be cut off; the tooltip carries the
    // full text.
    d.description->setToolTip(EscapedToolTip(ToQString(p.description)));
    d.link->setProperty("address", ToQString(p.address));
  }
  // The scroll area fits list_ to its viewport but never below this minimum, so a list taller than
  // the viewport scrolls instead of being squeezed.
  list_->setMinimumHeight(core_.listHeight());
}

// A refused choice leaves the dialog open for another one.
void TfmCKUD::Choose(bool chosen) {
  if (chosen) accept();
}

// accept(), reject(), Esc and the window's close button all end here. The dialog's own Close
// button has already called CloseWithoutChoice, so that call must bear being repeated. Closing()
// comes after the choice is settled and before the dialog is hidden.
void TfmCKUD::done(int result) {
  if (result != QDialog::Accepted) core_.CloseWithoutChoice();
  core_.Closing();
  QDialog::done(result);
}

// Negative moves up. The scroll bar limits the value to its range, so the ends of the list need no
// check.
void TfmCKUD::ScrollLines(int lines) {
  QScrollBar* bar = sbList_->verticalScrollBar();
  bar->setValue(bar->value() + lines * bar->singleStep());
}

bool TfmCKUD::eventFilter(QObject* watched, QEvent* event) {
  // The hook over the application's events while the dialog is up: the
  // arrow and page keys and the wheel move the list one line.
  if (isVisible() && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
    if (event->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
          ScrollLines(-1);
          // Returning true consumes the key; otherwise the arrows would also move the focus among
          // the buttons.
          return true;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
          ScrollLines(1);
          return true;
        default:
          break;
      }
    } else if (event->type() == QEvent::Wheel) {
      // Only the direction counts: a delta of 120 or of 240 moves the list up by the same single
      // line. The event is consumed so that the scroll area does not scroll as well.
      ScrollLines(static_cast<QWheelEvent*>(event)->angleDelta().y() > 0 ? -1 : 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// EnlargeWidget is given core_.percent to update, and a false result ends the change here. When
// the constructor restores the switch no list is loaded yet, so the layout waits for FormShow,
// which uses the new percent.
void TfmCKUD::SetLarge(bool on) {
  if (!EnlargeWidget(this, baseFont_, on, &core_.percent)) return;
  if (core_.loaded()) ShowUpdateList();
  CenterOnMainMonitor(this, width(), height(), false);
}

// ChildWindowsOpen is set before FormShow so that the core has it when the list is loaded. The
// choice is returned by value, and the flags are saved as the dialog goes out of scope.
UpdateChoice ShowUpdateDialog(QWidget* owner, bool childWindowsOpen) {
  TfmCKUD dialog(owner);
  dialog.core().ChildWindowsOpen = childWindowsOpen;
  dialog.FormShow();
  dialog.exec();
  return dialog.core().choice();
}

void RegisterUpdateCheckCommands() {
  MenuCommand check;
  check.name = "mmCheckUpdate";
  check.menu = SJ(u8"ヘルプ(&H)");
  check.caption = SJ(u8"最新バージョンと提供データ更新の確認");
  check.toolButton = SJ(u8"更新確認");
  check.run = [](const OpenContext& ctx) {
    // The cast is unchecked: the opener must really pass a QWidget. CheckForUpdates receives the
    // dialog as a callback and supplies the child window flag itself.
    QWidget* owner = static_cast<QWidget*>(ctx.owner);
    CheckForUpdates([owner](bool children) { return ShowUpdateDialog(owner, children); });
  };
  Commands().Add(std::move(check));
  MenuCommand auto_;
  auto_.name = "mmAutoVersionUp";
  auto_.menu = SJ(u8"ヘルプ(&H)");
  auto_.caption = SJ(u8"半自動バージョンアップ");
  auto_.run = [](const OpenContext&) { AutoVersionUp(); };
  Commands().Add(std::move(auto_));
}

}  // namespace zelq
