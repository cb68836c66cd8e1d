#pragma once
// The voting browser `TfmIPBL2` "IPAT投票ログイン": a modal window over the
// betting service's pages, carrying the flow of bets/voting/vote_flow.h over
// to Qt WebEngine. Each loaded page of the main frame is read once (its
// body's HTML, by a page script) and handed to the flow; the flow's posts,
// submits, fills and scripts go back to the page. The page runs in a profile
// of its own kept in memory only, so nothing of the service's pages or its
// cookies reaches the disk; certificate errors are refused. While a job runs
// the main frame goes only to the service's hosts (VoteFlow::AllowNavigation);
// the program's scripts (reading, filling, submitting) run in an isolated
// script world and a fill checks the page's origin as it runs.
//
// Only this file's source (and the browser window's) sees WebEngine.

#include <QDialog>
#include <memory>
#include <string>

#include "bets/voting/vote_flow.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace zelq {

class ScreenRegistry;
class VotePage;
class VoteView;

class TfmIPBL2 : public QDialog, private VoteBrowser {
  Q_OBJECT

 public:
  TfmIPBL2(VoteJob job, QWidget* parent);
  ~TfmIPBL2() override;

  VoteFlow& flow() { return *flow_; }
  QPushButton* button(const char* name) const;
  QLabel* label(const char* name) const;
  QWidget* pageView() const;
  double zoom() const;
  // Runs a script in the page (tests press the service's vote button so).
  void RunScript(const QString& script);

  // Closing goes through the flow's question.
  void reject() override;

 Q_SIGNALS:
  // The flow has handled a loaded page.
  void PageHandled();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class VotePage;
  // VoteBrowser
  void OpenUrl(const std::string& url) override;
  void PostForm(const std::string& url, const std::string& body) override;
  void SubmitForm(const std::string& name) override;
  void RunPageScript(const std::string& script) override;
  void FillPage(const VoteFill& fill) override;
  std::string CurrentUrl() override;
  void ScrollDownLater(int ms) override;
  void StartTimer(int ms) override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  bool AskPin(std::string* pin) override;
  void ShowDump(const std::string& text, const std::string& caption) override;
  void CloseWindow() override;
  bool InternetConnected() override;
  void WriteHistory(int kind, int receipt, const std::string& win5Text) override;

  bool Navigating(const QUrl& url, bool mainFrame);
  void LoadFinished(bool ok);
  void Refresh();
  void SetLarge(bool on);
  void ApplyZoom();
  void BuildDeveloperBar(QWidget* bar);

  std::unique_ptr<VoteFlow> flow_;
  VoteView* view_ = nullptr;
  QLabel* lbMes_ = nullptr;
  QLabel* lbAccount_ = nullptr;
  QLabel* lbZandaka_ = nullptr;
  QLabel* lbZandaka2_ = nullptr;
  QLabel* lbRenzoku_ = nullptr;
  QPushButton* btnNext_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnGoBack_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
  QCheckBox* ckbCheck_ = nullptr;
  bool started_ = false;
  bool pageLoaded_ = false;
  bool closing_ = false;
  // A navigation that PostForm started, not yet seen by the guard.
  bool pendingPost_ = false;
  int scale_ = 0;
};

// The window for the request "IPAT投票ログイン".
void RegisterVoteBrowser(ScreenRegistry& registry);

// The service's login addresses the window opens; empty: [IPAT]
// `IpatServiceUrl` and `IpatServiceUrl2`. Tests point it at a local service.
void SetVoteBrowserAddresses(std::string login, std::string second);

}  // namespace zelq
