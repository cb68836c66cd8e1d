/*
 * Shows web pages in free-standing windows that delete themselves when closed. A request from the
 * screen registry creates and shows a window; OpenPage then sets the caption and passes through
 * Navigate to a GET or POST load, and LoadFinished ends the load. BrowserCore keeps the caption
 * and the navigation count, while the web engine keeps the real history. Position and text size
 * are read from the settings in the constructor and stored on closing. The windows share
 * g_lastBrowser, through which the help search reuses the newest window, and the window count and
 * activation flag in Shared().
 */
#include "settings/ui/tfm_brows.h"

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>

#include "app/help_search.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/system_links.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

// A page that follows only http and https addresses; every navigation it
// takes counts for the back button.
class BrowserPage final : public QWebEnginePage {
 public:
  // The core belongs to the window and is not owned here, so the page must be deleted while the
  // window's members still exist.
  BrowserPage(BrowserCore* core, QObject* parent) : QWebEnginePage(parent), core_(core) {}

 protected:
  // Returning false cancels the navigation. Frames inside a page face the same address test but
  // are not counted, because the count follows main-frame navigation only.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (!IsBrowsableAddress(url.toString().toStdString())) return false;
    if (isMainFrame) core_->NavigationStarted();
    return true;
  }

 private:
  BrowserCore* core_;
};

class BrowserView final : public QWebEngineView {
 public:
  using QWebEngineView::QWebEngineView;
};

namespace {

// The window kept for the help search's reuse: the last one made.
QPointer<TfmBROWS> g_lastBrowser;

// The position in this list is the size number: it is stored in the settings and turned into a
// zoom by BrowserZoomOfTextSize. Reordering the entries would change the meaning of stored values.
const char8_t* const kBrowserTextSizes[] = {u8"小", u8"中", u8"大", u8"やや大", u8"極大"};

// Falls back from the widget's own screen to the primary one, and to 1024 x 768 if there is no
// screen at all, so callers always get a usable size.
QSize BrowserScreenSize(const QWidget* w) {
  const QScreen* s = w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
  return s != nullptr ? s->geometry().size() : QSize(1024, 768);
}

}  // namespace

TfmBROWS::TfmBROWS() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("fmBROWS"));
  setWindowTitle(Q(u8"ブラウザ"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The session closes windows with this mark when the program ends.
  setProperty("freeStandingWindow", true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The panel goes on in a second row in a narrow window.
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("plTop"));
  auto* panel = new FlowLayout(top, 4);
  panel->setContentsMargins(4, 4, 4, 0);
  layout->addWidget(top);
  // Takes a handler of this class or null. The close button passes null because QWidget::close
  // returns bool and does not fit the pointer type; it is connected separately.
  const auto add = [&](const char8_t* caption, const char* name, void (TfmBROWS::*click)()) {
    auto* b = new QPushButton(Q(caption), top);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (click != nullptr) connect(b, &QPushButton::clicked, this, click);
    panel->addWidget(b);
    return b;
  };
  QPushButton* closeButton = add(u8"閉じる", "btnClose", nullptr);
  closeButton->setToolTip(Q(u8"閉じる"));
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  back_ = add(u8"戻る", "btnBack", &TfmBROWS::BackClick);
  forward_ = add(u8"進む", "btnForward", &TfmBROWS::ForwardClick);
  update_ = add(u8"更新", "btnUpdate", &TfmBROWS::UpdateClick);
  stop_ = add(u8"中止", "btnStop", &TfmBROWS::StopClick);
  source_ = add(u8"ソース", "btnSource", &TfmBROWS::SourceClick);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  stop_->setEnabled(false);
  source_->setVisible(Shared().DeveloperMode);
  topmost_ = new QCheckBox(Q(u8"この画面を常に手前に表示"), top);
  topmost_->setObjectName(QStringLiteral("cbTopmost"));
  connect(topmost_, &QCheckBox::toggled, this, &TfmBROWS::SetTopmost);
  panel->addWidget(topmost_);
  panel->addWidget(new QLabel(Q(u8"文字の大きさ"), top));
  textSize_ = new QComboBox(top);
  textSize_->setObjectName(QStringLiteral("cbTextSize"));
  for (const char8_t* s : kBrowserTextSizes) textSize_->addItem(Q(s));
  panel->addWidget(textSize_);

  view_ = new BrowserView(this);
  view_->setPage(new BrowserPage(&core_, view_));
  layout->addWidget(view_, 1);
  QWebEnginePage* page = view_->page();
  connect(page, &QWebEnginePage::loadStarted, this, [this] { stop_->setEnabled(true); });
  connect(page, &QWebEnginePage::loadFinished, this, &TfmBROWS::LoadFinished);
  // The engine's own Back and Forward actions know whether there is history to move in, so the
  // buttons copy their state whenever the actions change.
  connect(page->action(QWebEnginePage::Back), &QAction::changed, this,
          [this, page] { back_->setEnabled(page->action(QWebEnginePage::Back)->isEnabled()); });
  connect(page->action(QWebEnginePage::Forward), &QAction::changed, this, [this, page] {
    forward_->setEnabled(page->action(QWebEnginePage::Forward)->isEnabled());
  });

  const QSize screen = BrowserScreenSize(this);
  // The bounds are applied now and kept for the first show, when the frame's size is known.
  // placedSize_ records the resulting size so that a later resize by someone else can be noticed.
  placed_ = StoredBrowserBounds(screen.width(), screen.height());
  Place(placed_);
  placedSize_ = size();
  const int size = StoredBrowserTextSize();
  // A negative value means no usable stored size, and the box then stays on its first entry.
  if (size >= 0) textSize_->setCurrentIndex(size);
  // Called directly because the box is not connected yet, and a stored index equal to the current
  // one would raise no signal anyway.
  SetTextSize(textSize_->currentIndex());
  connect(textSize_, &QComboBox::currentIndexChanged, this, &TfmBROWS::SetTextSize);
  g_lastBrowser = this;
}

// Deleting the view also deletes the page, its child, which holds a pointer to core_. Left to
// QWidget's own cleanup of children, this would happen only after core_ was gone.
TfmBROWS::~TfmBROWS() {
  // The page ends before the view that shows it.
  delete view_;
}

QPushButton* TfmBROWS::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

QString TfmBROWS::pageTitle() const { return view_->page()->title(); }
QString TfmBROWS::pageUrl() const { return view_->page()->url().toString(); }
double TfmBROWS::zoom() const { return view_->page()->zoomFactor(); }

// A false result means the window has closed itself and will be deleted once events are processed,
// so the caller must drop its pointer.
bool TfmBROWS::OpenPage(const std::string& url, const std::string& postData,
                        const std::string& caption) {
  const std::string shown = core_.OpenCaption(caption);
  if (!shown.empty()) setWindowTitle(ToQString(shown));
  // Without a connection the window that was to show the page closes.
  if (!Navigate(url, postData)) {
    close();
    return false;
  }
  return true;
}

// Tells the user why nothing is loaded and returns false; true means only that a load was started.
// Unlike OpenPage it leaves the window open on failure, which suits a window being reused.
bool TfmBROWS::Navigate(const std::string& url, const std::string& postData) {
  if (!IsInternetConnected()) {
    Shared().messenger().Show(SJ(u8"インターネットに接続されていません"));
    return false;
  }
  // Only web pages are shown: anything else would leave a blank window.
  if (!IsBrowsableAddress(url)) {
    Shared().messenger().Show(SJ(u8"アドレスが正しくありません") + "\r\n" + url);
    return false;
  }
  // Empty post data selects GET, so a POST without a body cannot be asked for.
  if (postData.empty()) {
    NavigateGet(url);
  } else {
    NavigatePost(url, postData);
  }
  return true;
}

void TfmBROWS::NavigateGet(const std::string& url) {
  if (!IsBrowsableAddress(url)) return;
  view_->load(QUrl(QString::fromStdString(url)));
}

void TfmBROWS::NavigatePost(const std::string& url, const std::string& postData) {
  if (!IsBrowsableAddress(url)) return;
  QWebEngineHttpRequest request(QUrl(QString::fromStdString(url)), QWebEngineHttpRequest::Post);
  // QByteArray copies the bytes, so the vector may end with this function. The declared content
  // type requires the caller to supply data that is already form-encoded, such as a=1&b=2.
  const std::vector<uint8_t> bytes = StrToByteArray(postData);
  request.setPostData(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size())));
  request.setHeader("Content-Type", "application/x-www-form-urlencoded");
  view_->load(request);
}

// Runs after failed loads too; ok is not examined here but passed on with the signal. Bringing the
// window to the front also triggers the activation branch of event().
void TfmBROWS::LoadFinished(bool ok) {
  stop_->setEnabled(false);
  const std::string caption = core_.CaptionAfterLoad(FromQString(pageTitle()));
  setWindowTitle(ToQString(caption));
  if (Shared().DeveloperMode) update_->setToolTip(pageUrl());
  raise();
  activateWindow();
  Q_EMIT PageLoaded(ok);
}

void TfmBROWS::BackClick() {
  view_->back();
  // The core's answer sets the button at once; the Back action's handler sets it again when the
  // engine's history changes.
  back_->setEnabled(core_.Back());
}

void TfmBROWS::ForwardClick() {
  view_->forward();
  core_.Forward();
}

void TfmBROWS::StopClick() { view_->stop(); }

void TfmBROWS::UpdateClick() {
  if (!IsInternetConnected()) {
    Shared().messenger().Show(SJ(u8"インターネットに接続されていません"));
    return;
  }
  view_->reload();
}

// The script's result arrives later, when the window may be gone or showing another page. Hence
// the guarded pointer, and the address taken at the click.
void TfmBROWS::SourceClick() {
  const QString address = pageUrl();
  QPointer<TfmBROWS> self(this);
  view_->page()->runJavaScript(QStringLiteral("document.body ? document.body.outerHTML : ''"),
                               [self, address](const QVariant& html) {
                                 if (self.isNull()) return;
                                 ShowDataDump(FromQString(html.toString()), FromQString(address));
                               });
}

// Changing a window flag makes Qt hide the window, so its bounds and visibility are noted first
// and restored afterwards. A window not yet shown stays hidden.
void TfmBROWS::SetTopmost(bool on) {
  const BrowserBounds kept = Bounds();
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  Place(kept);
  if (shown) show();
}

void TfmBROWS::SetTextSize(int size) { view_->page()->setZoomFactor(BrowserZoomOfTextSize(size)); }

// The bounds are the window's with its frame, as the window system has it
// once the window is shown (until then the frame counts nothing).
BrowserBounds TfmBROWS::Bounds() const {
  const QRect f = frameGeometry();
  return {f.x(), f.y(), f.width(), f.height()};
}

// resize() sets the inner size, so the frame's share is taken off. With a frame of 816 x 639
// around 800 x 600, bounds of 1000 x 700 give 984 x 661. The result is at least 1 each way. move()
// already counts the frame, so left and top go in unchanged.
void TfmBROWS::Place(const BrowserBounds& b) {
  const QRect f = frameGeometry();
  resize(std::max(1, b.width - (f.width() - width())),
         std::max(1, b.height - (f.height() - height())));
  move(b.left, b.top);
}

void TfmBROWS::KeepOnScreen() {
  const QSize screen = BrowserScreenSize(this);
  const BrowserBounds b = KeepBrowserOnScreen(Bounds(), screen.width(), screen.height());
  // Moves the window only if the corrected bounds differ, since this runs at every activation.
  if (b != Bounds()) Place(b);
}

bool TfmBROWS::event(QEvent* event) {
  if (event->type() == QEvent::Show && !shown_) {
    // The frame is known now: the stored bounds are the framed window's.
    shown_ = true;
    // Compared before the show is handled: a different size means someone resized the window after
    // the constructor, and that choice is then left alone.
    const bool untouched = size() == placedSize_;
    const bool done = QWidget::event(event);
    if (untouched) Place(placed_);
    return done;
  }
  if (event->type() == QEvent::WindowActivate) {
    Shared().FreeStandingWindow = true;
    KeepOnScreen();
  }
  // The main window's grid hints come back once another window is active
  // (a browser window that takes over sets the flag again).
  if (event->type() == QEvent::WindowDeactivate) Shared().FreeStandingWindow = false;
  return QWidget::event(event);
}

void TfmBROWS::closeEvent(QCloseEvent* event) {
  // A window can receive more than one close event; the mark makes the count drop and the settings
  // be stored once only.
  if (!kept_) {
    kept_ = true;
    SharedState& v = Shared();
    if (counted_ && v.BrowserWindowCount > 0) --v.BrowserWindowCount;
    // Deletion on close happens later, so the pointer is cleared now to keep the help search from
    // using a closing window. An older window that is still open does not take its place.
    if (g_lastBrowser == this) g_lastBrowser = nullptr;
    // Minimized or maximized bounds are not the normal ones, so the previously stored bounds stay.
    if (!isMinimized() && !isMaximized()) KeepBrowserBounds(Bounds());
    if (textSize_->currentIndex() >= 0) KeepBrowserTextSize(textSize_->currentIndex());
  }
  QWidget::closeEvent(event);
}

void RegisterBrowserScreens(ScreenRegistry& registry) {
  registry.Set<OpenBrowserWindowReq>([](const OpenBrowserWindowReq& r, const OpenContext&) {
    auto* w = new TfmBROWS();
    w->show();
    if (!w->OpenPage(r.url, r.postData, r.caption)) return false;
    // Comes last because a window whose page could not be opened has already closed itself and
    // must not be touched or counted.
    w->MarkCounted();
    return true;
  });
  // False reports that there is no window to reuse. True is returned even if Navigate refuses the
  // address, as the user has been told by then.
  HelpSearch().navigateOpenWindow = [](const std::string& url, const std::string& postData) {
    if (g_lastBrowser.isNull()) return false;
    g_lastBrowser->Navigate(url, postData);
    return true;
  };
}

// Has to be called before the application object is created: Qt requires the shared-context
// attribute by then, and the variable must be set before the engine starts.
void PrepareBrowserEngine() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Chromium does not start as root with its sandbox on, so it is switched off for that user
  // alone. A value already in the environment is kept.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
}

}  // namespace zelq
