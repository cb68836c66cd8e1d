// The horse-group opener of the race list window under the wait window.
#include "screens/racelist/ui/dlog_group.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <memory>

#include "app/ui/child_windows.h"
#include "app/ui/wait_window.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_group_openers.h"
#include "screens/racelist/dlog_search_openers.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// The window's side of the group read: its history node, main panel and
// the wait window with the busy cursor.
class DlogGroupHost : public GroupOpenHost {
 public:
  DlogGroupHost(TfmDlog& w, WindowHistory::NodeId parent) : w_(w), parent_(parent) {}
  // Ends the wait on every way out of the opener. The qualified call names this class's version,
  // the one that virtual dispatch in a destructor would reach anyway.
  ~DlogGroupHost() override { DlogGroupHost::EndWait(); }

  void GroupCaptionSet() override { w_.ShowUnder(parent_, kDlogGroupImage); }
  void ShowMainPanel(std::string_view text) override {
    w_.mainPanel()->setText(ToQString(text));
    w_.mainPanel()->setVisible(true);
    // repaint draws at once instead of waiting for the event loop, so the text shows even if a
    // long read follows.
    w_.mainPanel()->repaint();
  }
  void StartWait() override {
    wait_ = std::make_unique<WaitWindow>(&w_, false);
    wait_->Begin();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    cursor_ = true;
  }
  bool PollWait(std::string_view text) override { return wait_ != nullptr && wait_->session().PollWait(text); }
  // May be called repeatedly: Qt stacks override cursors, so cursor_ makes sure that the one
  // pushed by StartWait is popped just once, and a missing wait window is skipped.
  void EndWait() override {
    if (cursor_) QApplication::restoreOverrideCursor();
    cursor_ = false;
    if (wait_ != nullptr) wait_->End();
    wait_.reset();
  }

 private:
  TfmDlog& w_;
  WindowHistory::NodeId parent_;
  std::unique_ptr<WaitWindow> wait_;
  bool cursor_ = false;
};

}  // namespace

bool TfmDlog::OpenHorseGroup(std::string_view keys, std::string_view name, int kind, WindowHistory::NodeId parent) {
  // The host lives on the stack, so its destructor closes the wait window before the caller goes
  // on.
  DlogGroupHost host(*this, parent);
  // The zelq:: prefix is needed because the member of the same name hides the free function.
  return zelq::OpenHorseGroup(search_, keys, name, kind, host);
}

bool OpenDlogHorseGroup(const DispHorseGroupReq& r, const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmDlog;
  if (area != nullptr) area->addSubWindow(w);
  w->search().Create();
  if (!w->OpenHorseGroup(r.keys, r.caption, r.groupKind, ctx.parent)) {
    w->CloseWindow();
    return false;
  }
  // The results window's runs after or before its race: the read range ends
  // or starts at the race's date.
  ApplyRaceSearchCond(r.cond, w->search());
  // Comes after the condition is applied, so that the range shown is the new one.
  w->ShowRangeInfo();
  w->EditConditionThenReadPeriod();
  return true;
}

bool OpenDlogSumaGroup(const DispSumaGroupReq& r, const OpenContext& ctx) {
  if (r.rows == nullptr || r.rows->empty()) return false;
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmDlog;
  if (area != nullptr) area->addSubWindow(w);
  RaceSearch& s = w->search();
  s.Create();
  // A kind of 0 or more decides alone, with 1 passed on as true; only a negative kind looks at
  // severalOwners.
  if (r.kind >= 0) {
    OpenSumaGroupByKind(s, *r.rows, r.kind == 1);
  } else if (r.severalOwners) {
    OpenSumaGroup(s, *r.rows);
  } else {
    OpenHorseList(s, *r.rows);
  }
  w->ShowUnder(ctx.parent, kDlogGroupImage);
  // With a kind given the list runs straight away. Otherwise RangeKind is set to 1 before the
  // range is shown, and the condition dialog gets its turn.
  if (r.kind >= 0) {
    w->RunList(0);
    return true;
  }
  s.RangeKind = 1;
  w->ShowRangeInfo();
  w->EditConditionThenReadPeriod();
  return true;
}

}  // namespace zelq
