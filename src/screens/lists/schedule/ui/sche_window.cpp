/*
 * Hosts the schedule panel in two ways and wires each to the rest of the program. The panel knows
 * nothing of its host: it reaches out through callbacks set in the constructors, so these must be
 * in place before OpenYear runs. The child window goes through OpenYearAt, which registers it
 * under a parent node; the dialog is run modally, and its answer is the DialogResult string kept
 * in the panel's list. RegisterScheScreens ties both to the request and menu command that open
 * them.
 */
#include "screens/lists/schedule/ui/sche_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kScheImage = 4;

}  // namespace

TfmSche::TfmSche(QWidget* parent) : ScreenWindow("fmSche", parent) {
  setWindowTitle(Q(u8"年間重賞日程"));
  panel_ = new SchePanel(false, this);
  setWidget(panel_);
  panel_->node = [this] { return node(); };
  panel_->closeWindow = [this] { close(); };
  // While node() is 0 there is no entry to rename, so the caption goes straight to the title bar;
  // afterwards it goes through Rename.
  panel_->captionChanged = [this](const std::string& caption) {
    if (node() != 0) {
      Rename(caption);
    } else {
      setWindowTitle(ToQString(caption));
    }
  };
  TVLM& v = Vlm();
  resize(std::max(v.ClientWidthLimit(), 400), std::max(v.ClientHeightLimit(), 300));
  // Paired with Remove in the destructor, so the receiver list never keeps a pointer to a
  // destroyed window.
  v.receivers().Add(this);
}

TfmSche::~TfmSche() { Vlm().receivers().Remove(this); }

// Year 0 names CurYear in the caption but is passed on as 0, leaving the panel to settle the year.
// The panel is filled last, once the window is registered, has its keys and is shown.
void TfmSche::OpenYearAt(WindowHistory::NodeId parent, int year) {
  const std::string caption =
      year > 0 ? std::to_string(year) + SJ(u8"年 年間重賞スケジュール一覧")
               : std::to_string(Vlm().CurYear) + SJ(u8"年 年間重賞スケジュール一覧");
  Register(parent, kScheImage, caption);
  SetKeys();
  ShowWindow();
  panel_->OpenYear(year);
}

// Codes above 20 stand for Shift, so 23 is Shift+F3; they reach the panel unchanged.
void TfmSche::SetKeys() {
  std::vector<std::string> labels = KeyLabels({
      {3, u8"結果一覧"},
      {5, u8"成績"},
      {6, u8"出馬表"},
      {7, u8"本日メモ"},
      {8, u8"出力"},
      {11, u8"ソート"},
      {12, u8"閉じる"},
      {23, u8"全結果"},
  });
  ScreenWindow::SetKeys(24, labels, [this](int code) { panel_->FunctionKey(code); });
}

void TfmSche::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout) panel_->LayoutGrid();
}

TfmScheModal::TfmScheModal(QWidget* parent) : QDialog(parent) {
  setObjectName("fmScheModal");
  setWindowTitle(Q(u8"年間重賞日程"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  panel_ = new SchePanel(true, this);
  layout->addWidget(panel_, 1);
  auto* buttons = new QWidget(this);
  buttons->setObjectName("plSelDialog");
  auto* row = new QHBoxLayout(buttons);
  row->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), buttons);
  ok->setObjectName("btnOK");
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), buttons);
  cancel->setObjectName("btnCancel");
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addWidget(buttons);
  panel_->picked = [this] { Pick(); };
  panel_->closeWindow = [this] { reject(); };
  panel_->captionChanged = [this](const std::string& caption) {
    setWindowTitle(ToQString(caption));
  };
  connect(ok, &QPushButton::clicked, this, [this] { Pick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // Hooked to the signal rather than the button, so Esc and the panel's own close also leave
  // result() empty.
  connect(this, &QDialog::rejected, this, [this] { panel_->list().DialogResult.clear(); });
}

// A row that gives no result keeps the dialog open, so an accepted dialog has a non-empty result.
void TfmScheModal::Pick() {
  ScheSchedule& s = panel_->list();
  s.DialogResult = s.PickResult(s.ClickRow);
  if (s.DialogResult.empty()) return;
  accept();
}

void TfmScheModal::showEvent(QShowEvent* event) {
  // Centred on the screen, as wide as its columns want within it.
  QScreen* screen =
      parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  // The size must be set before the move, which centres by width() and height(). On an area 1920
  // wide the dialog gets at most 1880.
  resize(std::min(panel_->WantedWidth() + 8, area.width() - 40), std::min(600, area.height() - 40));
  move(area.center().x() - width() / 2, area.center().y() - height() / 2);
  QDialog::showEvent(event);
  panel_->grid()->setFocus();
}

void RegisterScheScreens(ScreenRegistry& registry) {
  registry.Set<ChooseGradedRaceReq>([](const ChooseGradedRaceReq&, const OpenContext& ctx) {
    QWidget* owner = static_cast<QWidget*>(ctx.owner);
    TfmScheModal dialog(owner != nullptr ? owner->window() : QApplication::activeWindow());
    dialog.panel()->OpenYear();
    dialog.exec();
    // Returned by value, since the dialog and its list end with this scope.
    return dialog.result();
  });
  Commands().Add({"mmSche", 0, SJ(u8"ファイル(&F)"), SJ(u8"年間重賞スケジュール"), false, false,
                  [](const OpenContext& ctx) {
                    QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
                    Vlm().ShowMenuPanel(false);
                    auto* w = new TfmSche;
                    if (area != nullptr) area->addSubWindow(w);
                    // At its own place, not where the workspace finds room.
                    w->move(ChildLeftDefault(), ChildTopDefault());
                    w->OpenYearAt(Vlm().RaceCardRoot);
                  }});
}

}  // namespace zelq
