#pragma once
// The program's downloader (foundation/downloads.h): HTTP GET with Qt
// Network while the event loop keeps running, shown in a small download
// panel over the owner's window ("インターネットに接続中", "From: ",
// "To:    ", a bar). A transfer that stalls for 30 seconds fails.

#include <QPointer>
#include <QWidget>

#include "foundation/downloads.h"

namespace zelq {

class QtDownloader final : public Downloader {
 public:
  explicit QtDownloader(QWidget* owner) : owner_(owner) {}
  bool Download(const std::string& address, const std::string& file, bool quiet) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace zelq
