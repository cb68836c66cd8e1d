/*
 * Fetches one address into a file while a local event loop keeps the windows alive. The reply's
 * signals feed BodySink, which writes to a temporary file and counts the bytes; a limit, a write
 * error, the deadline or the cancel button ends the transfer through one shared lambda. After the
 * loop the outcome is checked step by step, and only a complete answer is committed over the
 * target. In every other case the sink's destructor removes the temporary file.
 */
#include "foundation/ui/qt_downloader.h"

#include <climits>

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/ui/plain_text.h"
#include "foundation/ui/qt_text.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr int kMaxRedirects = 5;
// 65536 bytes, used both as the reply's buffer limit and as the largest piece read at once.
constexpr qint64 kReadChunk = 1 << 16;

// The download panel, over the bottom of the owner's window.
class DownloadPanel final : public QFrame {
 public:
  DownloadPanel(QWidget* owner, const std::string& address, const std::string& file)
      : QFrame(owner != nullptr ? owner->window() : nullptr) {
    setObjectName(QStringLiteral("pnDownload"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(NewPlainLabel(Q(u8"インターネットに接続中"), this));
    l->addWidget(NewPlainLabel(QStringLiteral("From: ") + ToQString(address), this));
    l->addWidget(NewPlainLabel(QStringLiteral("To:    ") + ToQString(file), this));
    bar = new QProgressBar(this);
    // A range of 0 to 0 makes the bar show a busy movement until a total is known.
    bar->setRange(0, 0);
    l->addWidget(bar);
    cancel = new QPushButton(Q(u8"中止"), this);
    cancel->setObjectName(QStringLiteral("btnDownloadCancel"));
    l->addWidget(cancel, 0, Qt::AlignRight);
    if (QWidget* p = parentWidget()) {
      // The panel is at least half as wide as its window and ends 40 pixels above the bottom. In a
      // window of 800 by 600, a hint of 300 by 120 becomes 400 by 120 at x 200, y 440.
      const QSize s = sizeHint().expandedTo(QSize(p->width() / 2, 0));
      setGeometry((p->width() - s.width()) / 2, p->height() - s.height() - 40, s.width(), s.height());
    }
    show();
    raise();
  }
  QProgressBar* bar = nullptr;
  QPushButton* cancel = nullptr;
};

// The answer's bytes on their way into the temporary file.
class BodySink {
 public:
  // The temporary path is derived from target_, so target_ has to be declared, and thus
  // initialised, before temp_.
  BodySink(FileSystem& fs, std::filesystem::path target)
      : fs_(fs), target_(std::move(target)), temp_(TemporaryPathFor(target_)) {
    ok_ = fs_.OpenForWrite(temp_, WriteMode::kTruncate, &file_).ok();
  }
  ~BodySink() { Discard(); }
  bool ok() const { return ok_; }
  qint64 size() const { return size_; }

  // False once the cap is passed or the disk refuses.
  bool Add(const QByteArray& bytes, qint64 cap) {
    if (!ok_) return false;
    // The size grows before the test, so a piece that would pass the cap is not written. After one
    // failure ok_ stays false and later pieces are turned away.
    size_ += bytes.size();
    if (size_ > cap || !file_->Append(std::string_view(bytes.constData(), bytes.size())).ok()) {
      ok_ = false;
    }
    return ok_;
  }

  // The temporary file becomes the target.
  bool Commit() {
    if (!ok_) return false;
    // Closing comes before the rename, because a close can still report a failed write and such a
    // file must not replace the target.
    ok_ = file_->Close().ok();
    file_.reset();
    if (ok_) ok_ = fs_.Rename(temp_, target_).ok();
    if (!ok_) return false;
    committed_ = true;
    // A bare file name has no parent path; its folder is the current one.
    fs_.SyncFolder(target_.has_parent_path() ? target_.parent_path() : std::filesystem::path("."));
    return true;
  }

 private:
  void Discard() {
    // After a commit the temporary name no longer exists, so there is nothing to remove.
    if (committed_) return;
    if (file_) file_->Close();
    file_.reset();
    fs_.Remove(temp_);
  }

  FileSystem& fs_;
  std::filesystem::path target_, temp_;
  std::unique_ptr<WritableFile> file_;
  qint64 size_ = 0;
  bool ok_ = false;
  bool committed_ = false;
};

}  // namespace

// Returns true only once the target has been replaced. The call blocks its caller, yet events run
// meanwhile, so the owner or the panel may be gone when the loop returns.
bool QtDownloader::Download(const std::string& address, const std::string& file, bool quiet,
                            DownloadKind kind) {
  if (!IsHttpAddress(address)) return false;
  const QUrl url(ToQString(address));
  const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
  if (!url.isValid() || !web) return false;
  const DownloadLimits limits = limits_(kind);
  QNetworkAccessManager net;
  QNetworkRequest request(url);
  // This limit is for a transfer in which no bytes move; the timer below bounds the whole
  // download, however steadily it runs.
  request.setTransferTimeout(limits.stallMilliseconds);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::SameOriginRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  // The bytes as sent, so that Content-Length counts what is stored.
  request.setRawHeader("Accept-Encoding", "identity");

  BodySink sink(Shared().files(), SjisToPath(file));
  if (!sink.ok()) return false;
  // The owner's window may take the panel with it.
  QPointer<DownloadPanel> panel;
  if (!quiet) panel = new DownloadPanel(owner_.data(), address, file);
  QNetworkReply* reply = net.get(request);
  // With a bounded buffer a fast server cannot pile up the body in memory before it is written.
  reply->setReadBufferSize(kReadChunk);
  bool refused = false;
  // The flag is set before abort(), because abort() emits finished, which ends the loop, and the
  // checks afterwards must already see the refusal.
  const auto refuse = [&refused, reply] {
    refused = true;
    reply->abort();
  };
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared length over the cap ends the transfer before its body is stored. A missing length
    // passes here, and the sink counts instead.
    if (length.isValid() && length.toLongLong() > limits.maxBytes) refuse();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    while (!refused && reply->bytesAvailable() > 0) {
      if (!sink.Add(reply->read(kReadChunk), limits.maxBytes)) refuse();
    }
  });
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, refuse);
  deadline.start(limits.deadlineMilliseconds);
  // The owner going away (the program ending) ends the wait, not the reply.
  if (owner_) QObject::connect(owner_.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  if (panel) {
    QProgressBar* bar = panel->bar;
    QObject::connect(reply, &QNetworkReply::downloadProgress, bar, [bar](qint64 got, qint64 total) {
      // The bar counts in int, and an unknown total arrives as -1; in both cases it stays in its
      // busy state.
      if (total > 0 && total <= INT_MAX) {
        bar->setRange(0, static_cast<int>(total));
        bar->setValue(static_cast<int>(got));
      }
    });
    QObject::connect(panel->cancel, &QPushButton::clicked, &loop, refuse);
  }
  // A reply that has already finished would not emit the signal again, and the loop would never
  // end.
  if (!reply->isFinished()) loop.exec();
  deadline.stop();
  // The loop also ends when the owner is destroyed, so the reply may still be unfinished here.
  bool ok = !refused && reply->isFinished() && reply->error() == QNetworkReply::NoError;
  if (ok) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    ok = status >= 200 && status < 300;
  }
  while (ok && reply->bytesAvailable() > 0) ok = sink.Add(reply->read(kReadChunk), limits.maxBytes);
  if (ok) {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A connection that closes early can look like a normal end; comparing the declared length
    // with the stored bytes catches it.
    ok = !length.isValid() || length.toLongLong() == sink.size();
  }
  // The handlers refer to local variables, so they are cut off before abort() can emit anything
  // more.
  QObject::disconnect(reply, nullptr, nullptr, nullptr);
  if (!reply->isFinished()) reply->abort();
  reply->deleteLater();
  // The pointer is null if the owner's window has already deleted the panel, and deleting null
  // does nothing.
  delete panel.data();
  return ok && sink.Commit();
}

}  // namespace zelq
