// The list's two windows, a child window of the workspace and the modal
// chooser, and the requests and menu commands that open them.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/people/ui/kc_kcsel_window.h"

namespace zelq {

// Only builds the window and wires the panel's callbacks. The caller must then fill
// panel()->list(), call ShowOpened and finally ShowList, which sizes, registers and shows it.
TfmKCSel::TfmKCSel(int kind, QWidget* parent) : ScreenWindow("fmKCSel", parent) {
  // The result lives in the shared TVLM, so creating a list window wipes what an earlier chooser
  // left there. A caller must read it before another list opens.
  Vlm().KCSelResult = 0;
  panel_ = new KCSelPanel(kind, false, this);
  setWidget(panel_);
  setWindowTitle(ToQString(panel_->list().title));
  // Evaluated at each call and not stored once, because the history node is given only when
  // ShowList registers the window.
  panel_->context = [this] { return OpenContext{node(), this}; };
  panel_->closeWindow = [this] { close(); };
  panel_->captionChanged = [this](const std::string& caption) {
    // Before registration there is no node to rename, so the caption goes straight to the title
    // bar. Afterwards Rename takes it.
    if (node() != 0) {
      Rename(caption);
    } else {
      setWindowTitle(ToQString(caption));
    }
  };
}

void TfmKCSel::ShowList(WindowHistory::NodeId parent) {
  TVLM& v = Vlm();
  // The width the window needs beyond its panel, measured before resizing. A negative difference
  // counts as 0 below.
  const int frame = width() - panel_->width();
  // The floor of 400 is applied to the limit too. A wanted 900 with frame 10 and limit 800 gives
  // 800, a wanted 300 gives 400, and a limit of 350 still gives 400. The height takes the whole
  // client limit, at least 300.
  resize(std::min(std::max(400, panel_->WantedWidth() + std::max(0, frame)),
                  std::max(400, v.ClientWidthLimit())),
         std::max(300, v.ClientHeightLimit()));
  move(ChildLeftDefault(), ChildTopDefault());
  Register(parent, panel_->list().image, panel_->list().title);
  SetKeys();
  ShowWindow();
  // An empty list has no row to stand on, so the grid is not given the focus.
  if (panel_->list().RowCount() > 0) panel_->grid()->setFocus();
}

void TfmKCSel::SetKeys() {
  std::vector<std::string> labels = KeyLabels({
      {2, u8"ﾁｪｯｸ状態"},
      {4, u8"成績"},
      {5, u8"戦歴"},
      {8, u8"出力"},
      {9, u8"↑選択"},
      {10, u8"選択↓"},
      {11, u8"ソート"},
      {12, u8"閉じる"},
      {22, u8"ｺﾒﾝﾄ編集"},
  });
  // The labels are captions only. Whatever code arrives goes to the panel's FunctionKey, so a new
  // label needs its action there.
  ScreenWindow::SetKeys(24, labels, [this](int code) { panel_->FunctionKey(code); });
}

// Unlike TfmKCSel, this dialog joins no window history and gives the panel no context callback.
// Its outcome travels through Vlm().KCSelResult.
TfmKCSelModal::TfmKCSelModal(int kind, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmKCSelModal"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  panel_ = new KCSelPanel(kind, true, this);
  layout->addWidget(panel_);
  setWindowTitle(ToQString(panel_->list().title));
  panel_->closeWindow = [this] {
    done(Vlm().KCSelResult > 0 ? QDialog::Accepted : QDialog::Rejected);
  };
  panel_->captionChanged = [this](const std::string& caption) {
    setWindowTitle(ToQString(caption));
  };
  // 0 means nothing was chosen, so a dialog dismissed without a choice makes SelectCKReq answer
  // false.
  Vlm().KCSelResult = 0;
}

void TfmKCSelModal::showEvent(QShowEvent* event) {
  // Sorted by name as a click on its header would, centred on the main
  // window's screen and kept within it. The place is set again once shown:
  // the dialog is first centred on its parent at its size before.
  panel_->list().SortByColumn(kc_col::kName);
  panel_->Refresh();
  Place();
  QDialog::showEvent(event);
  // Runs once control is back in the event loop, when the frame's real size can be known. With the
  // dialog as context object, the call is dropped if the dialog is gone by then.
  QTimer::singleShot(0, this, [this] { Place(); });
  panel_->grid()->setFocus();
}

void TfmKCSelModal::Place() {
  QScreen* screen =
      parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const int w = std::min(panel_->WantedWidth() + 8, area.width() - 40);
  // Keeps the present height within bounds: with 768 available, 300 becomes 480 and 900 becomes
  // 728.
  const int h = std::min(std::max(480, height()), area.height() - 40);
  resize(w, h);
  // Centred by the frame actually given, kept within the screen.
  const QRect frame = frameGeometry();
  // On an area from 0 to 1919 a frame 908 wide lands at 959 - 454 = 505. The outer max comes last,
  // so a frame too wide for the area keeps its left edge visible.
  const int left = std::max(
      area.left(), std::min(area.center().x() - frame.width() / 2, area.right() - frame.width()));
  const int top = std::max(
      area.top(), std::min(area.center().y() - frame.height() / 2, area.bottom() - frame.height()));
  move(left, top);
}

namespace {

TfmKCSel* NewListWindow(int kind, QWidget* owner) { return NewChildScreen<TfmKCSel>(owner, kind); }

// The main menu's lists: under the race-card root, the menu panel hidden.
void OpenFromMenu(int kind, bool comments, const OpenContext& ctx) {
  TVLM& v = Vlm();
  v.ShowMenuPanel(false);
  // The owner is cast without a test, so whoever sends the context must put a QWidget there.
  TfmKCSel* w = NewListWindow(kind, static_cast<QWidget*>(ctx.owner));
  if (comments) {
    w->panel()->list().OpenCommentList();
  } else {
    w->panel()->list().OpenList();
  }
  w->panel()->ShowOpened();
  // The list is filled by now, as ShowList needs its width, image and title. The parent is the
  // race-card root, not ctx.parent.
  w->ShowList(v.RaceCardRoot);
}

}  // namespace

void RegisterPeopleScreens(ScreenRegistry& registry) {
  RegisterKCDataScreens(registry);
  registry.Set<OpenCKListReq>([](const OpenCKListReq& r, const OpenContext& ctx) {
    TfmKCSel* w = NewListWindow(r.kind, static_cast<QWidget*>(ctx.owner));
    w->panel()->list().OpenSearch(r.codes, r.name, r.title);
    w->panel()->ShowOpened();
    w->ShowList(ctx.parent);
    return true;
  });
  registry.Set<SelectCKReq>([](const SelectCKReq& r, const OpenContext& ctx) {
    QWidget* owner = static_cast<QWidget*>(ctx.owner);
    // Taking the owner's top-level window lets Place find the right screen. Without an owner the
    // active window serves.
    TfmKCSelModal chooser(r.kind,
                          owner != nullptr ? owner->window() : QApplication::activeWindow());
    // No codes means the whole list, otherwise just the search result.
    if (r.codes.empty()) {
      chooser.panel()->list().OpenList();
    } else {
      chooser.panel()->list().OpenSearch(r.codes, r.name, r.title);
    }
    chooser.panel()->ShowOpened();
    chooser.exec();
    // exec has blocked until the dialog closed. The answer says only whether something was chosen;
    // the choice itself stays in KCSelResult.
    return Vlm().KCSelResult > 0;
  });
  const std::string file = SJ(u8"ファイル(&F)");
  // OpenFromMenu's kind is 0 for jockeys and 1 for trainers, and its flag switches from the plain
  // list to the comments.
  Commands().Add({"mmKisiList", 0, file, SJ(u8"騎手一覧"), false, true,
                  [](const OpenContext& ctx) { OpenFromMenu(0, false, ctx); }});
  Commands().Add({"mmChokList", 0, file, SJ(u8"調教師一覧"), false, false,
                  [](const OpenContext& ctx) { OpenFromMenu(1, false, ctx); }});
  Commands().Add({"mmKisiComment", 0, file, SJ(u8"騎手コメント"), false, false,
                  [](const OpenContext& ctx) { OpenFromMenu(0, true, ctx); }});
  Commands().Add({"mmChokComment", 0, file, SJ(u8"調教師コメント"), false, false,
                  [](const OpenContext& ctx) { OpenFromMenu(1, true, ctx); }});
}

}  // namespace zelq
