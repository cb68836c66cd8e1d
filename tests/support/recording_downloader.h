#pragma once
// A downloader for tests: installed while it lives, it records every
// address asked for and, unless told to fail, writes `body` (or the body
// given for the address's file name) into the file. Nothing reaches the
// network.

#include <map>
#include <string>
#include <vector>

#include "foundation/downloads.h"
#include "support/temp_dir.h"

namespace zelq::test {

struct RecordingDownloader final : Downloader {
  RecordingDownloader() : before(SetDownloader(this)) {}
  ~RecordingDownloader() override { SetDownloader(before); }
  RecordingDownloader(const RecordingDownloader&) = delete;
  RecordingDownloader& operator=(const RecordingDownloader&) = delete;

  bool Download(const std::string& address, const std::string& file, bool,
                DownloadKind kind) override {
    addresses.push_back(address);
    kinds.push_back(kind);
    files.push_back(file);
    if (!ok) return false;
    const auto it = bodies.find(address.substr(address.find_last_of('/') + 1));
    WriteAll(file, it == bodies.end() ? body : it->second);
    return true;
  }

  Downloader* before;
  std::vector<std::string> addresses, files;
  std::vector<DownloadKind> kinds;
  std::string body = "COPY A B\r\n";
  std::map<std::string, std::string> bodies;  // by the address's last part
  bool ok = true;
};

}  // namespace zelq::test
