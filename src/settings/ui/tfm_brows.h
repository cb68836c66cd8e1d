#pragma once
// The browser window "ブラウザ" (TfmBROWS): a free-standing window of its own
// (not owned by the main window) that shows web pages inside the program,
// the help search's answers among them. One window is kept for reuse while
// it is open. Only http and https addresses are followed.
//
// Its top panel: "閉じる", "戻る", "進む", "更新", "中止", "ソース" (developer
// mode), "この画面を常に手前に表示" and the text size "小" .. "極大". Its bounds
// and text size are kept in the settings (settings/browser_window.h) when it
// closes. The page itself is Qt WebEngine, which only tfm_brows.cpp sees.

#include <QString>
#include <QWidget>
#include <string>

#include "settings/browser_window.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zelq {

class ScreenRegistry;
class BrowserView;

class TfmBROWS : public QWidget {
  Q_OBJECT

 public:
  TfmBROWS();
  ~TfmBROWS() override;

  // TfmBROWS.OpenPage: the caption rule, then the page; without a connection
  // "インターネットに接続されていません" and the window closes (false).
  bool OpenPage(const std::string& url, const std::string& postData, const std::string& caption);
  // A new search in the open window; without a connection the message, and
  // the window stays (false).
  bool Navigate(const std::string& url, const std::string& postData);
  void NavigateGet(const std::string& url);
  // The form data posted as "application/x-www-form-urlencoded".
  void NavigatePost(const std::string& url, const std::string& postData);

  // The buttons' actions.
  void BackClick();
  void ForwardClick();
  void StopClick();
  void UpdateClick();
  void SourceClick();
  void SetTopmost(bool on);
  void SetTextSize(int size);

  BrowserCore& core() { return core_; }
  QPushButton* button(const char* name) const;
  QCheckBox* topmostBox() const { return topmost_; }
  QComboBox* textSizeBox() const { return textSize_; }
  // The page as loaded last.
  QString pageTitle() const;
  QString pageUrl() const;
  double zoom() const;
  // Counted among the main form's open browser windows (OpenBrowserWindow
  // counts a window once it opened its page); closing uncounts it.
  void MarkCounted() { counted_ = true; }

 Q_SIGNALS:
  // A page finished loading (ok: it loaded).
  void PageLoaded(bool ok);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LoadFinished(bool ok);
  void KeepOnScreen();
  BrowserBounds Bounds() const;
  void Place(const BrowserBounds& b);

  BrowserCore core_;
  BrowserView* view_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* update_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* source_ = nullptr;
  QCheckBox* topmost_ = nullptr;
  QComboBox* textSize_ = nullptr;
  bool kept_ = false;
  bool counted_ = false;
  bool shown_ = false;
  // The bounds given before the window was first shown.
  BrowserBounds placed_;
  QSize placedSize_;
};

// The browser window of the program: OpenBrowserWindowReq opens a new one,
// the help search reuses the one kept while it is open.
void RegisterBrowserScreens(ScreenRegistry& registry);

// Before the application is made: what Qt WebEngine needs, and the browser's
// own sandbox off only for root, where its engine refuses to start with it.
void PrepareBrowserEngine();

}  // namespace zelq
