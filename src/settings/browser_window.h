#pragma once
// The rules of the browser window "ブラウザ" that need no window: its first
// bounds and how it is kept on the screen, its caption, and the page counter
// that drives its back button. The window itself is settings/ui/tfm_brows.h.
//
// The bounds live in [MAIN_WINDOW] BrowsLeft, BrowsTop, BrowsWidth and
// BrowsHeight (-99 until the window was first closed); the text size 0-4 in
// character 18 of [MAIN_WINDOW] WindowFlag2.

#include <string>
#include <string_view>

namespace zelq {

struct BrowserBounds {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const BrowserBounds&) const = default;
};

// The first window on a screen: 1024 x 640, or 80 % of a screen at most 1000
// wide and 75 % of one at most 700 high (rounded), centred.
BrowserBounds DefaultBrowserBounds(int screenWidth, int screenHeight);
// The stored bounds; when none are stored (a size below 0) the defaults are
// written into the settings first.
BrowserBounds StoredBrowserBounds(int screenWidth, int screenHeight);
// Keeps the stored bounds when the window closes neither minimised nor
// maximised.
void KeepBrowserBounds(const BrowserBounds& b);
// On activation: a size far beyond the screen becomes the screen's, a tiny
// one a small usable one, and a window off the screen comes back to 0.
BrowserBounds KeepBrowserOnScreen(BrowserBounds b, int screenWidth, int screenHeight);

// The text size of the settings (0-4), -1 when the stored digit is not one.
int StoredBrowserTextSize();
void KeepBrowserTextSize(int size);
// The zoom factor of a text size, 0 smallest to 4 largest.
double BrowserZoomOfTextSize(int size);

inline constexpr int kBrowserTextSizeFlag = 18;  // WindowFlag2

class BrowserCore {
 public:
  // Opened as online help: the caption follows the page title.
  bool HelpMode = false;
  // +1 on every navigation, -2 on back, +2 on forward.
  int PageCounter = -1;

  // The opener's caption: "HELP" in any letter case is the online help.
  // Returns the caption to show now (empty: leave it).
  std::string OpenCaption(std::string_view caption);
  // The caption once a page has loaded.
  std::string CaptionAfterLoad(std::string_view pageTitle) const;
  void NavigationStarted() { ++PageCounter; }
  // Back: whether "戻る" stays enabled.
  bool Back() {
    PageCounter -= 2;
    return PageCounter > 0;
  }
  void Forward() { PageCounter += 2; }

 private:
  std::string caption_;
};

// Only http and https addresses are followed.
bool IsBrowsableAddress(std::string_view url);

}  // namespace zelq
