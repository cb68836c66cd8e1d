#include "foundation/ui/qt_downloader.h"

#include <climits>

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_text.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr int kStallMilliseconds = 30000;

// The download panel, over the bottom of the owner's window.
class DownloadPanel final : public QFrame {
 public:
  DownloadPanel(QWidget* owner, const std::string& address, const std::string& file)
      : QFrame(owner != nullptr ? owner->window() : nullptr) {
    setObjectName(QStringLiteral("pnDownload"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(Q(u8"インターネットに接続中"), this));
    l->addWidget(new QLabel(QStringLiteral("From: ") + ToQString(address), this));
    l->addWidget(new QLabel(QStringLiteral("To:    ") + ToQString(file), this));
    bar = new QProgressBar(this);
    bar->setRange(0, 0);
    l->addWidget(bar);
    if (QWidget* p = parentWidget()) {
      const QSize s = sizeHint().expandedTo(QSize(p->width() / 2, 0));
      setGeometry((p->width() - s.width()) / 2, p->height() - s.height() - 40, s.width(), s.height());
    }
    show();
    raise();
  }
  QProgressBar* bar = nullptr;
};

}  // namespace

bool QtDownloader::Download(const std::string& address, const std::string& file, bool quiet) {
  if (!IsHttpAddress(address)) return false;
  QNetworkAccessManager net;
  QNetworkRequest request(QUrl(ToQString(address)));
  request.setTransferTimeout(kStallMilliseconds);
  std::unique_ptr<DownloadPanel> panel;
  if (!quiet) panel = std::make_unique<DownloadPanel>(owner_.data(), address, file);
  QNetworkReply* reply = net.get(request);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (panel) {
    QProgressBar* bar = panel->bar;
    QObject::connect(reply, &QNetworkReply::downloadProgress, bar, [bar](qint64 got, qint64 total) {
      if (total > 0 && total <= INT_MAX) {
        bar->setRange(0, static_cast<int>(total));
        bar->setValue(static_cast<int>(got));
      }
    });
  }
  if (!reply->isFinished()) loop.exec();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
  if (ok) {
    const QByteArray body = reply->readAll();
    ok = WriteWholeFile(Shared().files(), SjisToPath(file), std::string_view(body.constData(), body.size())).ok();
  }
  reply->deleteLater();
  return ok;
}

}  // namespace zelq
