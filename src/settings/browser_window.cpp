/*
 * Works out where the browser window opens, brings it back onto the screen, and turns its text
 * size and caption rules into values. Bounds and text size pass through the shared main window
 * settings, while the caption state stays in BrowserCore, whose OpenCaption must run before
 * CaptionAfterLoad has anything to return.
 */
#include "settings/browser_window.h"

#include <cmath>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"

namespace zelq {

BrowserBounds DefaultBrowserBounds(int screenWidth, int screenHeight) {
  BrowserBounds b;
  b.width = screenWidth <= 1000 ? static_cast<int>(std::lround(screenWidth * 0.8)) : 1024;
  b.height = screenHeight <= 700 ? static_cast<int>(std::lround(screenHeight * 0.75)) : 640;
  b.left = (screenWidth - b.width) / 2;
  b.top = (screenHeight - b.height) / 2;
  return b;
}

BrowserBounds StoredBrowserBounds(int screenWidth, int screenHeight) {
  MainWindowSettings& m = Shared().MainWindow;
  // One negative size is enough to replace all four stored values, the position included.
  if (m.BrowsWidth < 0 || m.BrowsHeight < 0) {
    KeepBrowserBounds(DefaultBrowserBounds(screenWidth, screenHeight));
  }
  return {m.BrowsLeft, m.BrowsTop, m.BrowsWidth, m.BrowsHeight};
}

void KeepBrowserBounds(const BrowserBounds& b) {
  MainWindowSettings& m = Shared().MainWindow;
  m.BrowsLeft = b.left;
  m.BrowsTop = b.top;
  m.BrowsWidth = b.width;
  m.BrowsHeight = b.height;
}

// Sizes are corrected before positions because the left test uses the final width. With width 1024
// and left -1020 only 4 pixels would show, so left becomes 0.
BrowserBounds KeepBrowserOnScreen(BrowserBounds b, int screenWidth, int screenHeight) {
  if (b.width > screenWidth + 100) b.width = screenWidth;
  if (b.width < 100) b.width = 200;
  if (b.height > screenHeight + 50) b.height = screenHeight;
  if (b.height < 50) b.height = 100;
  if (b.top < -10 || b.top > screenHeight - 10) b.top = 0;
  if (b.left + b.width < 10 || b.left > screenWidth - 10) b.left = 0;
  return b;
}

int StoredBrowserTextSize() {
  const char c = Shared().MainWindow.WindowFlag2.At(kBrowserTextSizeFlag);
  return c >= '0' && c <= '4' ? c - '0' : -1;
}

void KeepBrowserTextSize(int size) {
  if (size >= 0 && size <= 4) {
    Shared().MainWindow.WindowFlag2.Set(kBrowserTextSizeFlag, static_cast<char>('0' + size));
  }
}

double BrowserZoomOfTextSize(int size) {
  static constexpr double kZoom[] = {0.75, 0.875, 1.0, 1.25, 1.5};
  return size >= 0 && size <= 4 ? kZoom[size] : 1.0;
}

std::string BrowserCore::OpenCaption(std::string_view caption) {
  std::string shown(caption);
  if (UpperCaseSjis(caption) == "HELP") {
    HelpMode = true;
    shown = SJ(u8"オンラインヘルプ for ZELQ");
  }
  caption_ = shown;
  return shown;
}

std::string BrowserCore::CaptionAfterLoad(std::string_view pageTitle) const {
  if (HelpMode) return SJ(u8"◆ヘルプ:") + std::string(pageTitle);
  return caption_;
}

bool IsBrowsableAddress(std::string_view url) {
  const std::string u = UpperCaseSjis(url.substr(0, 8));
  return u.starts_with("HTTP://") || u.starts_with("HTTPS://");
}

}  // namespace zelq
