#pragma once
// The program's downloader (foundation/downloads.h): HTTP GET with Qt
// Network while the event loop keeps running, shown in a small download
// panel over the owner's window ("インターネットに接続中", "From: ",
// "To:    ", a bar and "中止"). The answer streams into a temporary file
// beside the target and replaces it only when it came whole: within the
// size cap of its kind (told by Content-Length or found while reading), as
// long as Content-Length said, before the overall deadline, not cancelled
// and finished (not cut short by the window or the program going away).
// Redirects are followed only to the same origin; a transfer that stalls
// fails.

#include <QPointer>
#include <QWidget>

#include "foundation/downloads.h"

namespace zelq {

class QtDownloader final : public Downloader {
 public:
  using LimitsRule = DownloadLimits (*)(DownloadKind kind);
  explicit QtDownloader(QWidget* owner, LimitsRule limits = LimitsOf)
      : owner_(owner), limits_(limits) {}
  bool Download(const std::string& address, const std::string& file, bool quiet,
                DownloadKind kind) override;

 private:
  QPointer<QWidget> owner_;
  LimitsRule limits_;
};

}  // namespace zelq
