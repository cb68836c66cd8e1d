#pragma once
// HTTP downloads as the shared routines use them (TVLM.DownloadToFile). Core
// code reaches the network only through Downloader, which the program
// installs (foundation/ui/qt_downloader.h, Qt Network, with the main
// window's download panel); without one nothing is fetched (tools, tests
// that install none). Only http and https addresses are fetched. Texts are
// code page 932.

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// What is fetched, for the bounds a download must keep: lists and texts
// (the update list, help topics, repair files) or data archives.
enum class DownloadKind { kText, kArchive };

// The most bytes an answer may bring, how long the whole download may take
// and how long it may stall.
struct DownloadLimits {
  std::int64_t maxBytes = 0;
  int deadlineMilliseconds = 0;
  int stallMilliseconds = 0;
};
DownloadLimits LimitsOf(DownloadKind kind);

class Downloader {
 public:
  virtual ~Downloader() = default;
  // HTTP GET of the address into the file, shown in the download panel
  // ("インターネットに接続中", "From: " + address, "To:    " + file, a bar)
  // unless `quiet`. The file is written whole or not at all (an old one is
  // kept when the download fails, is cancelled, is cut short or breaks the
  // limits of its kind). True on success.
  virtual bool Download(const std::string& address, const std::string& file, bool quiet,
                        DownloadKind kind) = 0;
};

// The installed downloader, else one that fetches nothing and gives false.
Downloader& Downloads();
// Installs `downloader` (nullptr: back to none) and returns the one before.
Downloader* SetDownloader(Downloader* downloader);

// True for an address the downloads take: "http://" or "https://" (either
// case) followed by a host.
bool IsHttpAddress(std::string_view address);

// TVLM.DownloadToFile: the address into the file through the installed
// downloader; false for an address that is not http or https.
bool DownloadToFile(std::string_view address, std::string_view file, bool quiet,
                    DownloadKind kind = DownloadKind::kText);

}  // namespace zelq
