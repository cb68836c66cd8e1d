/*
 * The window of the voting browser, which carries out what a VoteFlow decides. Page loads, script
 * answers, timers and buttons are passed to the flow; the flow answers by calling the window's
 * VoteBrowser methods and by changing its view, which Refresh then copies to the widgets. Scripts
 * answer later, so their callbacks first check that the window still exists. The flow starts once
 * the window has been shown, and closing asks it for leave. At the end the request handler reads
 * the result and the interruption from the flow, after the dialog has ended and before it is
 * destroyed.
 */
#include "bets/voting/ui/tfm_ipbl2.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "bets/bets_state.h"
#include "bets/ipat_accounts.h"
#include "bets/ui/tfm_ent_pas.h"
#include "bets/voting/ipat_voting.h"
#include "bets/voting/vote_history.h"
#include "foundation/common_dialogs.h"
#include "foundation/html_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/system_links.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

// The page of the voting browser: every navigation passes the flow's guard.
class VotePage final : public QWebEnginePage {
 public:
  // The window is both parent and target. The plain pointer holds because the window deletes its
  // page in its own destructor.
  VotePage(QWebEngineProfile* profile, TfmIPBL2* window)
      : QWebEnginePage(profile, window), window_(window) {}

 protected:
  // Returning false drops the navigation, and the present page stays.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    return window_->Navigating(url, isMainFrame);
  }

 private:
  TfmIPBL2* window_;
};

class VoteView final : public QWebEngineView {
 public:
  using QWebEngineView::QWebEngineView;
};

namespace {

constexpr int kVoteBrowserHelp = 80032;
// A document without a body gives an empty text instead of a script error.
const QString kPageHtml = QStringLiteral("document.body ? document.body.outerHTML : ''");
// The address and the body read together, so that they are of one document.
const QString kPageAndAddress =
    QStringLiteral("[location.href, document.body ? document.body.outerHTML : '']");
// The program's own scripts run where the page's scripts cannot reach them
// (nor change what they call); only the page's own functions run beside it.
constexpr quint32 kOwnWorld = QWebEngineScript::ApplicationWorld;

// Created at the first use, so setting it does not depend on the order in which static objects are
// built.
std::string& LoginOverride() {
  static std::string url;
  return url;
}
std::string& SecondOverride() {
  static std::string url;
  return url;
}

// Numbers outside 0 to 2 take the nearest colour: -1 gives blue and 7 gives green.
const QString& AccountColour(int account) {
  static const QString colours[] = {QStringLiteral("blue"), QStringLiteral("red"),
                                    QStringLiteral("green")};
  return colours[std::clamp(account, 0, 2)];
}

}  // namespace

// Takes effect from the next login request. An empty text brings back the address from the
// settings.
void SetVoteBrowserAddresses(std::string login, std::string second) {
  LoginOverride() = std::move(login);
  SecondOverride() = std::move(second);
}

// Builds the widgets and wires them, but loads no page; that waits for showEvent. The flow has to
// exist before the widgets, since the developer bar asks it for the job.
TfmIPBL2::TfmIPBL2(VoteJob job, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmIPBL2"));
  setWindowTitle(Q(u8"IPAT投票ログイン"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(true);
  SetHelpContext(this, kVoteBrowserHelp);
  // Replaces whatever the caller put there, and must come before the job is moved into the flow.
  job.developer = Shared().DeveloperMode;
  flow_ = std::make_unique<VoteFlow>(std::move(job), static_cast<VoteBrowser*>(this));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Built in either case and merely hidden for normal users, so ckbCheck_ exists for showEvent.
  auto* developer = new QWidget(this);
  developer->setObjectName(QStringLiteral("tbDeveloper"));
  developer->setVisible(flow_->job().developer);
  layout->addWidget(developer);

  auto* plMain = new QWidget(this);
  plMain->setObjectName(QStringLiteral("plMain"));
  plMain->setToolTip(Q(u8"右上の×ボタンで画面を閉じてください"));
  auto* mainLayout = new QVBoxLayout(plMain);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  // A profile of this window only, in memory: no cookie or page of the
  // service is written to the disk.
  auto* profile = new QWebEngineProfile(this);
  view_ = new VoteView(plMain);
  view_->setObjectName(QStringLiteral("wbIPBL"));
  // The page is bound to its profile here for good; the destructor has to end them in the opposite
  // order.
  auto* page = new VotePage(profile, this);
  view_->setPage(page);
  mainLayout->addWidget(view_);
  layout->addWidget(plMain, 1);
  connect(page, &QWebEnginePage::loadFinished, this, &TfmIPBL2::LoadFinished);
  // A certificate error ends the load at once; the user is not offered a way to go on.
  connect(page, &QWebEnginePage::certificateError, this,
          [](QWebEngineCertificateError error) { error.rejectCertificate(); });

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("plBottom"));
  auto* bottomLayout = new QHBoxLayout(bottom);
  lbAccount_ = new QLabel(Q(u8"【】"), bottom);
  lbAccount_->setObjectName(QStringLiteral("lbIpatAccName"));
  lbMes_ = new QLabel(bottom);
  lbMes_->setObjectName(QStringLiteral("lbMes"));
  lbMes_->setAlignment(Qt::AlignCenter);
  lbMes_->setWordWrap(true);
  lbMes_->setAutoFillBackground(true);
  lbMes_->setStyleSheet(QStringLiteral("background-color: #87ceeb;"));
  auto* balances = new QVBoxLayout;
  lbZandaka_ = new QLabel(Q(u8"購入限度額"), bottom);
  lbZandaka_->setObjectName(QStringLiteral("lbZandaka"));
  lbZandaka2_ = new QLabel(Q(u8"購入限度額"), bottom);
  lbZandaka2_->setObjectName(QStringLiteral("lbZandaka2"));
  lbZandaka_->hide();
  lbZandaka2_->hide();
  balances->addWidget(lbZandaka_);
  balances->addWidget(lbZandaka2_);
  lbRenzoku_ = new QLabel(Q(u8"連続投票中"), bottom);
  lbRenzoku_->setObjectName(QStringLiteral("lbRenzoku"));
  lbRenzoku_->hide();
  const auto add = [&](const char8_t* caption, const char* name) {
    auto* b = new QPushButton(Q(caption), bottom);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default otherwise, and Enter could press one of them.
    b->setAutoDefault(false);
    return b;
  };
  btnGoBack_ = add(u8"前のﾍﾟｰｼﾞ", "btnGoBack");
  btnGoBack_->hide();
  btnGoBack_->setEnabled(false);
  btnNext_ = add(u8"接続", "btnNext");
  btnCancel_ = add(u8"ｷｬﾝｾﾙ", "btnCancel");
  QPushButton* help = add(u8"ﾍﾙﾌﾟ", "btnHelp");
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), bottom);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  bottomLayout->addWidget(lbAccount_);
  bottomLayout->addWidget(lbMes_, 1);
  bottomLayout->addLayout(balances);
  bottomLayout->addWidget(lbRenzoku_);
  bottomLayout->addWidget(btnGoBack_);
  bottomLayout->addWidget(btnNext_);
  bottomLayout->addWidget(btnCancel_);
  bottomLayout->addWidget(help);
  bottomLayout->addWidget(ckbLarge_);
  layout->addWidget(bottom);
  BuildDeveloperBar(developer);

  connect(btnNext_, &QPushButton::clicked, this, [this] {
    // Covers the Connect call alone. Each override needs its own restore, as Qt keeps these
    // cursors on a stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    flow_->Connect();
    QApplication::restoreOverrideCursor();
    Refresh();
  });
  connect(btnCancel_, &QPushButton::clicked, this, &TfmIPBL2::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kVoteBrowserHelp); });
  connect(btnGoBack_, &QPushButton::clicked, this, [this] {
    // The flow decides whether going back is allowed now; the view moves only then.
    if (flow_->GoBack()) view_->back();
    Refresh();
  });
  // The size at 100 percent, which SetLarge scales, so it has to be set first.
  resize(900, 640);
  ckbLarge_->setChecked(Bets().IpatLarge == 1);
  // Called directly because the toggle is not connected yet, and an unchecked box would send no
  // signal anyway. This first call also gives scale_ its starting value.
  SetLarge(ckbLarge_->isChecked());
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmIPBL2::SetLarge);
}

TfmIPBL2::~TfmIPBL2() {
  // Read here while the check box still exists; the choice applies to the next voting window.
  Bets().IpatLarge = ckbLarge_->isChecked() ? 1 : 0;
  // The page ends before its profile, and the view that shows it first.
  QWebEnginePage* page = view_->page();
  // Deleted by hand, as leaving these objects to the parent's cleanup would not state the order
  // they need.
  delete view_;
  view_ = nullptr;
  delete page;
}

void TfmIPBL2::BuildDeveloperBar(QWidget* bar) {
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 2, 4, 2);
  const auto add = [&](const char8_t* caption, const char* name, std::function<void()> act) {
    auto* b = new QPushButton(Q(caption), bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(act));
    row->addWidget(b);
  };
  add(u8"ブラウザ有効", "tbEnable", [this] {
    flow_->FreeNavigation();
    Refresh();
  });
  add(u8"URL入力", "tbUrl", [this] {
    std::string url;
    // A cancelled or empty entry leaves the flow's navigation state as it was.
    if (!Dialogs().InputText(SJ(u8"URL入力"), "URL", &url) || url.empty()) return;
    // Must come before OpenUrl, because that load passes Navigating, which asks the flow.
    flow_->FreeNavigation();
    btnGoBack_->show();
    btnGoBack_->setEnabled(true);
    OpenUrl(url);
    Refresh();
  });
  add(u8"ソース", "tbSource", [this] {
    // The answer comes after this handler has returned, and the window may be gone by then, hence
    // the guarded pointer.
    view_->page()->runJavaScript(kPageHtml, [self = QPointer<TfmIPBL2>(this)](const QVariant& v) {
      if (!self.isNull()) ShowDataDump(FromQString(v.toString()), SJ(u8"ソース"));
    });
  });
  add(u8"ソース(CSV/テキスト)", "tbSourceCsv", [this] {
    // Markup and plain text are fetched by one script, so both come from the same document. The
    // dump shows the tables as CSV, a line of 47 dashes, then the text.
    view_->page()->runJavaScript(QStringLiteral("[document.body ? document.body.outerHTML : '',"
                                                " document.body ? document.body.innerText : '']"),
                                 [self = QPointer<TfmIPBL2>(this)](const QVariant& v) {
                                   if (self.isNull()) return;
                                   const QVariantList parts = v.toList();
                                   const std::string html = FromQString(parts.value(0).toString());
                                   ShowDataDump(HtmlTableToCsv(html) + "\r\n" +
                                                    std::string(47, '-') + "\r\n" +
                                                    FromQString(parts.value(1).toString()),
                                                SJ(u8"ソース(CSV/テキスト)"));
                                 });
  });
  add(u8"サイズ", "tbSize",
      [this] { ShowMessage(std::to_string(width()) + " x " + std::to_string(height())); });
  ckbCheck_ = new QCheckBox(Q(u8"移動先確認"), bar);
  ckbCheck_->setObjectName(QStringLiteral("ckbCheck"));
  // Also fires when showEvent checks the box, which is how the flow learns of the Ctrl key at
  // opening.
  connect(ckbCheck_, &QCheckBox::toggled, this, [this](bool on) {
    flow_->SetDestinationCheck(on);
    Refresh();
  });
  row->addWidget(ckbCheck_);
  row->addStretch(1);
}

// Searches the children by object name, and gives null for a name that no button has.
QPushButton* TfmIPBL2::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}
QLabel* TfmIPBL2::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}
QWidget* TfmIPBL2::pageView() const { return view_; }
double TfmIPBL2::zoom() const { return view_->page()->zoomFactor(); }

void TfmIPBL2::RunScript(const QString& script) { view_->page()->runJavaScript(script); }

void TfmIPBL2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can be shown more than once, for example after being hidden; the flow must start a
  // single time.
  if (started_) return;
  started_ = true;
  const VoteJob& job = flow_->job();
  lbAccount_->setText(Q(u8"IPAT【") + ToQString(IpatAccountName(job.account, 0)) + Q(u8"】"));
  lbAccount_->setStyleSheet(QStringLiteral("color: %1;").arg(AccountColour(job.account)));
  QFont f = btnCancel_->font();
  f.setBold(false);
  btnCancel_->setFont(f);
  // The WIN5 pages get a window of up to 1024 by 700 in the middle of the screen. Its size
  // replaces the one set in the constructor, but scale_ stays, so a later toggle scales from here.
  if (job.mode == kVoteModeWin5 || job.mode == kVoteModeWin5Today ||
      job.mode == kVoteModeWin5Yesterday) {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s != nullptr ? s->geometry() : QRect(0, 0, 1024, 768);
    // On a screen of 800 by 600 the window becomes 780 by 550; on one of 1366 by 768 it is 1024 by
    // 700.
    const int w = area.width() < 1024 ? area.width() - 20 : 1024;
    const int h = area.height() < 720 ? area.height() - 50 : 700;
    resize(w, h);
    move(area.center() - QPoint(w / 2, h / 2));
  }
  // A developer who holds Ctrl while the window opens gets the destination check before the first
  // page is asked for.
  if (job.developer && (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)) {
    ckbCheck_->setChecked(true);
  }
  // The first page is asked for once the window is there.
  QTimer::singleShot(0, this, [this] {
    flow_->Start();
    Refresh();
  });
}

void TfmIPBL2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpContext(kVoteBrowserHelp);
    return;
  }
  // Escape goes on to QDialog, which calls reject, so it meets the same question as the cancel
  // button.
  QDialog::keyPressEvent(event);
}

// The cancel button, Escape, the window's close button and CloseWindow all end up here. While the
// flow refuses, the window stays open.
void TfmIPBL2::reject() {
  if (!closing_) {
    if (!flow_->MayClose()) return;
    // Remembered so that a further call, such as one queued by CloseWindow, does not ask the flow
    // again.
    closing_ = true;
  }
  QDialog::reject();
}

// Has to follow each call into the flow that may change its view; nothing else brings those
// changes to the widgets.
void TfmIPBL2::Refresh() {
  const VoteFlowView& v = flow_->view();
  // An empty caption means no change, so the title from before stays.
  if (!v.caption.empty()) setWindowTitle(ToQString(v.caption));
  lbMes_->setText(ToQString(v.message));
  btnCancel_->setText(ToQString(v.cancelCaption));
  QFont f = btnCancel_->font();
  f.setBold(v.cancelBold);
  btnCancel_->setFont(f);
  btnNext_->setVisible(v.nextVisible);
  btnNext_->setEnabled(v.nextEnabled);
  // The view can bring the button up but not hide it again; afterwards only its enabled state
  // follows.
  if (v.goBackVisible) btnGoBack_->show();
  btnGoBack_->setEnabled(v.goBackEnabled);
  // Switches mouse and keyboard input to the page off while the flow does not want the user to
  // act.
  view_->setEnabled(v.inputOn);
  lbZandaka_->setVisible(!v.balanceBefore.empty());
  lbZandaka_->setText(ToQString(v.balanceBefore));
  lbZandaka_->setStyleSheet(v.balanceBeforeRed ? QStringLiteral("color: red;")
                                               : QStringLiteral("color: black;"));
  lbZandaka2_->setVisible(!v.balanceAfter.empty());
  lbZandaka2_->setText(ToQString(v.balanceAfter));
  lbRenzoku_->setVisible(!v.splitRun.empty());
  lbRenzoku_->setText(ToQString(v.splitRun));
}

// Resizes by the ratio of the new scale to the old one. If the large scale is 125, 900 by 640
// becomes 1125 by 800, and switching back gives 900 by 640 again.
void TfmIPBL2::SetLarge(bool on) {
  // Zero marks the first call, when the window still has its plain size.
  if (scale_ == 0) scale_ = 100;
  const int next = on ? GetLargeScalePercent() : 100;
  if (next != scale_) {
    resize(width() * next / scale_, height() * next / scale_);
    // Updated after the resize, which still divides by the old scale.
    scale_ = next;
  }
  // Before the first page there is nothing to zoom; LoadFinished applies the scale then.
  if (pageLoaded_) ApplyZoom();
}

void TfmIPBL2::ApplyZoom() { view_->page()->setZoomFactor(VoteZoomFactor(scale_)); }

bool TfmIPBL2::Navigating(const QUrl& url, bool mainFrame) {
  // A frame moves freely while the vote runs, but not once it has ended;
  // the program never reads or fills a frame.
  if (!mainFrame) return !flow_->done();
  // The mark from PostForm counts for one main-frame navigation. It is cleared before the flow is
  // asked, so the next navigation is not taken for a post.
  const bool post = pendingPost_;
  pendingPost_ = false;
  const bool allowed = flow_->AllowNavigation(FromQString(url.toString()), post);
  // The flow's answer may come with a new message or button state, so the widgets follow whether
  // or not the page may load.
  Refresh();
  return allowed;
}

// The success flag is ignored: the flow is told about a failed load too, and judges by the address
// and body it gets.
void TfmIPBL2::LoadFinished(bool) {
  pageLoaded_ = true;
  // Set again for each page, so the scale does not depend on what the view keeps across a
  // navigation.
  ApplyZoom();
  view_->page()->runJavaScript(
      kPageAndAddress, kOwnWorld, [self = QPointer<TfmIPBL2>(this)](const QVariant& page) {
        if (self.isNull()) return;
        // If the script gives no list, value() yields empty entries, and the flow receives an
        // empty address and body.
        const QVariantList parts = page.toList();
        self->flow_->PageLoaded(FromQString(parts.value(0).toString()),
                                FromQString(parts.value(1).toString()));
        self->Refresh();
        // Sent last, so a listener finds the flow and the widgets already up to date for this
        // page.
        Q_EMIT self->PageHandled();
      });
}

// The load still passes Navigating, so the flow must be ready to allow this address before it asks
// for it.
void TfmIPBL2::OpenUrl(const std::string& url) { view_->load(QUrl(ToQString(url))); }

// The body must already be form-encoded; it is sent byte for byte with its full length.
void TfmIPBL2::PostForm(const std::string& url, const std::string& body) {
  QWebEngineHttpRequest request(QUrl(ToQString(url)), QWebEngineHttpRequest::Post);
  request.setPostData(QByteArray(body.data(), static_cast<qsizetype>(body.size())));
  request.setHeader("Content-Type", "application/x-www-form-urlencoded");
  // Set before the load, since the navigation request that reads it may arrive as soon as the load
  // begins.
  pendingPost_ = true;
  view_->load(request);
}

void TfmIPBL2::SubmitForm(const std::string& name) {
  // The name is turned into a script literal first, so quotes in it cannot break the script. A
  // missing form does nothing. By the DOM standard submit() does not run the form's onsubmit
  // handler.
  view_->page()->runJavaScript(ToQString("(function(){var f=document.forms[" + ScriptString(name) +
                                         "];if(f)f.submit();})()"),
                               kOwnWorld);
}

void TfmIPBL2::RunPageScript(const std::string& script) {
  // The page's own function: in the page's world, and only on its pages.
  if (!flow_->IsServicePage(CurrentUrl())) return;
  // No world is given, so the script runs beside the page's own scripts and can call their
  // functions, which kOwnWorld could not see.
  view_->page()->runJavaScript(ToQString(script));
}

std::string TfmIPBL2::CurrentUrl() { return FromQString(view_->page()->url().toString()); }

// The script answers with a word. "moved" means the page was no longer the expected one and goes
// to FillMoved; "filled" reports success; any other answer, an empty one included, reports
// failure.
void TfmIPBL2::FillPage(const VoteFill& fill) {
  view_->page()->runJavaScript(ToQString(VoteFillScript(fill)), kOwnWorld,
                               [self = QPointer<TfmIPBL2>(this)](const QVariant& answer) {
                                 if (self.isNull()) return;
                                 const QString a = answer.toString();
                                 if (a == QLatin1String("moved")) {
                                   self->flow_->FillMoved();
                                 } else {
                                   self->flow_->Filled(a == QLatin1String("filled"));
                                 }
                                 self->Refresh();
                               });
}

// Scrolls 2000 pixels further, or to the end of a shorter page, and reports back after the script
// has run, not when the timer fires.
void TfmIPBL2::ScrollDownLater(int ms) {
  QTimer::singleShot(ms, this, [this] {
    view_->page()->runJavaScript(
        QStringLiteral("(function(){var e=document.scrollingElement||document.body;"
                       "window.scrollTo(0,e.scrollTop+2000);})()"),
        kOwnWorld, [self = QPointer<TfmIPBL2>(this)](const QVariant&) {
          if (self.isNull()) return;
          self->flow_->Scrolled();
          self->Refresh();
        });
  });
}

// One tick per call; the flow has to ask again for another. With the window as context, a tick due
// after its end is dropped.
void TfmIPBL2::StartTimer(int ms) {
  QTimer::singleShot(ms, this, [this] {
    flow_->TimerTick();
    Refresh();
  });
}

void TfmIPBL2::ShowMessage(const std::string& text) { Shared().messenger().Show(text); }

bool TfmIPBL2::AskYesNo(const std::string& text) {
  // Closing the question without choosing yes counts as no.
  return Shared().messenger().Ask(text, Buttons::kYesNo) == Answer::kYes;
}

// The entry starts empty. The text is handed over even after a cancel, so the caller must go by
// the return value.
bool TfmIPBL2::AskPin(std::string* pin) {
  QString typed;
  const bool ok = EnterPin(this, &typed);
  *pin = FromQString(typed);
  return ok;
}

void TfmIPBL2::ShowDump(const std::string& text, const std::string& caption) {
  ShowDataDump(text, caption);
}

void TfmIPBL2::CloseWindow() {
  // Not from inside the page's own answer.
  QTimer::singleShot(0, this, &TfmIPBL2::reject);
}

bool TfmIPBL2::InternetConnected() { return IsInternetConnected(); }

// Puts the job's lines, account and race date together with the flow's cannotVote; kind, receipt
// and WIN5 text come from the flow as they are.
void TfmIPBL2::WriteHistory(int kind, int receipt, const std::string& win5Text) {
  const VoteJob& job = flow_->job();
  VoteHistoryVote vote;
  vote.lines = job.vote.lines;
  vote.account = job.account;
  vote.raceDate = job.vote.raceDate;
  vote.cannotVote = flow_->cannotVote();
  WriteVoteHistory(vote, kind, receipt, win5Text);
}

// The handler blocks its caller until the window has closed, which is what makes the vote senders
// modal.
void RegisterVoteBrowser(ScreenRegistry& registry) {
  registry.Set<IpatVoteLoginReq>([](const IpatVoteLoginReq& r, const OpenContext&) {
    VoteJob job;
    job.mode = r.mode;
    job.account = r.account;
    job.vote = r.vote;
    // The overrides are read at each request and win over the settings. Without one, an address
    // that is not https arrives here as an empty text.
    job.loginUrl = LoginOverride().empty() ? IpatServiceUrl() : LoginOverride();
    job.secondLoginUrl = SecondOverride().empty() ? IpatServiceUrl2() : SecondOverride();
    TfmIPBL2 window(std::move(job), QApplication::activeWindow());
    window.exec();
    // Replaces the text the caller passed in, also after an interruption, so that RunVoteBrowser
    // can see whether the fate of the vote is unknown.
    if (r.result != nullptr) *r.result = window.flow().result();
    return !window.flow().interrupted();
  });
}

}  // namespace zelq
