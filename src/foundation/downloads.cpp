/*
 * Checks a request's address and file name, then passes it to the installed Downloader, or to a
 * fallback that refuses. The installed pointer is not owned: whoever installs an object must keep
 * it alive until another is installed.
 */
#include "foundation/downloads.h"

#include <cctype>

namespace zelq {
namespace {

class NoDownloader final : public Downloader {
 public:
  bool Download(const std::string&, const std::string&, bool, DownloadKind) override {
    return false;
  }
};

Downloader* installedDownloader = nullptr;

// Only the text is lowered, so `head` must be given in lower case. The cast is needed because
// tolower is undefined for negative values other than EOF.
bool StartsWithNoCase(std::string_view text, std::string_view head) {
  if (text.size() < head.size()) return false;
  for (size_t i = 0; i < head.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != head[i]) return false;
  }
  return true;
}

}  // namespace

Downloader& Downloads() {
  static NoDownloader none;
  return installedDownloader != nullptr ? *installedDownloader : none;
}

Downloader* SetDownloader(Downloader* downloader) {
  Downloader* before = installedDownloader;
  installedDownloader = downloader;
  return before;
}

bool IsHttpAddress(std::string_view address) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithNoCase(address, scheme) && address.size() > scheme.size()) return true;
  }
  return false;
}

DownloadLimits LimitsOf(DownloadKind kind) {
  constexpr int kStall = 30 * 1000;
  switch (kind) {
    case DownloadKind::kText:
      return {16LL << 20, 2 * 60 * 1000, kStall};
    case DownloadKind::kArchive:
      break;
  }
  return {512LL << 20, 30 * 60 * 1000, kStall};
}

bool DownloadToFile(std::string_view address, std::string_view file, bool quiet,
                    DownloadKind kind) {
  if (!IsHttpAddress(address) || file.empty()) return false;
  return Downloads().Download(std::string(address), std::string(file), quiet, kind);
}

}  // namespace zelq
