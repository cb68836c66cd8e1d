// The data screen's menus, keys, pop-up and commands, and the requests that
// open it.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/external_files.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "userdata/comment_edit.h"

namespace zelq {
namespace {

// Captions are turned into Shift_JIS first because ToQString takes the program's text in that
// encoding.
QString KCDataCaption(const char8_t* text) { return ToQString(detail::SjisFromU8(text)); }

}  // namespace

// The constructor calls this before the pages and buttons exist, so an item only stores what to do
// on a click. The actions kept in members are the ones ShowPage, ApplyScale and UpdateMemoState
// read or change later.
void TfmKCData::BuildMenus(QMenuBar* bar) {
  QMenu* file = bar->addMenu(KCDataCaption(u8"ファイル(&F)"));
  mmExternal_ = AddNamedItem(file, "mmExternal", KCDataCaption(u8"外部ファイル(&E)"), [this] { ExternalFile(0); });
  mmMemo_ = AddNamedItem(file, "mmMemo", KCDataCaption(u8"外部メモを開く"), [this] { ExternalFile(1); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", KCDataCaption(u8"閉じる(&X)"), [this] { close(); });

  QMenu* view = bar->addMenu(KCDataCaption(u8"表示(&V)"));
  mmDosu_ = AddNamedItem(view, "mmDosu", KCDataCaption(u8"成績"), [this] { ShowPage(0); });
  mmWinData_ = AddNamedItem(view, "mmWinData", KCDataCaption(u8"重賞等"), [this] { ShowPage(1); });
  mmDosu_->setCheckable(true);
  mmWinData_->setCheckable(true);
  view->addSeparator();
  AddNamedItem(view, "mmHistoryThisYear", KCDataCaption(u8"戦歴・本年全成績"), [this] { data_.PeriodHistory(0, Ctx()); });
  AddNamedItem(view, "mmHistoryTwoYears", KCDataCaption(u8"戦歴・本年+昨年全成績"),
               [this] { data_.PeriodHistory(1, Ctx()); });
  AddNamedItem(view, "mmHistoryGraded", KCDataCaption(u8"戦歴・重賞成績(2000年～/高速)"),
               [this] { data_.GradedHistory(0, Ctx()); });
  AddNamedItem(view, "mmHistoryG1", KCDataCaption(u8"戦歴・Ｇ１ 成績(2000年～/高速)"),
               [this] { data_.GradedHistory(1, Ctx()); });
  view->addSeparator();
  // The handler passes no state: ApplyScale reads the check mark, which Qt has already flipped
  // when the click is reported.
  mmLarge_ = AddNamedItem(view, "mmLarge", KCDataCaption(u8"拡大表示"), [this] { ApplyScale(); });
  mmLarge_->setCheckable(true);
  mmDump_ = AddNamedItem(view, "mmDump", KCDataCaption(u8"JRA-VANデータ"), [this] {
    std::string text, title;
    if (data_.MasterDump(&text, &title)) ShowDataDump(text, title);
  });

  QMenu* edit = bar->addMenu(KCDataCaption(u8"編集(&E)"));
  AddNamedItem(edit, "mmEditComment", KCDataCaption(u8"コメントの編集"), [this] { EditComment(); });
  AddNamedItem(edit, "mmCheckType", KCDataCaption(u8"チェックタイプの変更"), [this] { ChangeCheckType(); });

  // The trainer's horses, hill training and stable jockeys (hidden for jockeys).
  QMenu* chok = bar->addMenu(KCDataCaption(u8"管理馬(&H)"));
  // The tag and the age switch are copied into the inner lambda because the arguments are gone
  // when the item is clicked. Each action also joins trainerItems_, which ShowData hides for a
  // jockey and the ▼ button lists.
  const auto horses = [this, chok](const char* name, const char8_t* caption, int tag, bool all) {
    trainerItems_.push_back(
        AddNamedItem(chok, name, KCDataCaption(caption), [this, tag, all] { data_.ManagedHorses(tag, all, Ctx()); }));
  };
  horses("mmHorses", u8"管理馬一覧(指定年齢範囲)", 0, false);
  horses("mmHorsesAll", u8"管理馬一覧(全年齢範囲)", 0, true);
  horses("mmHorsesClass", u8"管理馬・年齢・クラス別頭数分布", 2000, false);
  horses("mmHorsesOwner", u8"管理馬・馬主別集計", 2002, false);
  horses("mmHorsesBreeder", u8"管理馬・生産者別集計", 2003, false);
  horses("mmHorsesSire", u8"管理馬・種牡馬別集計", 2004, false);
  trainerItems_.push_back(
      AddNamedItem(chok, "mmHanro", KCDataCaption(u8"坂路調教"), [this] { data_.HillTraining(Ctx()); }));
  trainerItems_.push_back(AddNamedItem(chok, "mmStable", KCDataCaption(u8"所属騎手"), [this] { ShowStableJockeys(); }));
  // The menu's own entry in the bar joins the list too, so that a jockey's window shows no empty
  // menu.
  trainerItems_.push_back(chok->menuAction());
}

void TfmKCData::SetFunctionKeys() {
  ScreenWindow::SetKeys(24, data_.FunctionKeyLabels(), [this](int code) { FunctionKey(code); });
}

// Both the callback given to SetKeys and the window's event filter end here. Codes without a case
// do nothing.
void TfmKCData::FunctionKey(int code) {
  switch (code) {
    case kKeyF2: EditComment(); break;
    case kKeyF3: ShowPage(0); break;
    case kKeyF4: ShowPage(1); break;
    case kKeyF5: data_.RaceHistory(Ctx()); break;
    case kKeyF6: data_.ManagedHorses(0, false, Ctx()); break;
    case kKeyF7: data_.HillTraining(Ctx()); break;
    case kKeyF9: ChangeCheckType(); break;
    case kKeyF10: ChooseOther(); break;
    case kKeyF11: ExternalFile(0); break;
    case kKeyF12: close(); break;
    case kKeyShiftF6: data_.ManagedHorses(0, true, Ctx()); break;
    default: break;
  }
}

void TfmKCData::EditComment() {
  // The comment is read and drawn again only when the edit reports true.
  if (EditKisiChokComment(data_.kind, data_.person.KCCode, data_.person.KCName.view())) ShowComment();
}

void TfmKCData::ChangeCheckType() {
  QMenu* menu = MakeKCCheckTypeMenu(this, data_.kind, StripSpaces(data_.person.KCName.view(), 8), data_.person.KCCode);
  // popup() returns at once, so the menu must live on the heap and delete itself on closing.
  // Nothing is redrawn here: OnRefresh does that on kRefreshKCCheck.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(btCheck_->mapToGlobal(QPoint(0, btCheck_->height())));
}

void TfmKCData::ChooseOther() {
  // The window is already registered by now, so ShowKCData only renames it and the parent 0 is not
  // used.
  if (data_.ChooseOther()) ShowKCData(0);
}

void TfmKCData::ExternalFile(int option) {
  ShowExternalFile(data_.ExternalName(), data_.ExternalKey(), "", data_.ExternalKind(), this, option);
  // Runs whatever the call did, because a file may have come into being or gone meanwhile.
  UpdateMemoState();
}

void TfmKCData::ShowStableJockeys() {
  if (data_.IsJockey()) return;
  Vlm().messenger().Show(data_.StableJockeys());
}

QMenu* TfmKCData::BuildPopup() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmKCData"));
  const std::string name = std::string(TrimBlanks(data_.person.KCName.view()));
  const std::string focused = StripSpaces(GetFocusedControlText(QApplication::focusWidget()), 200);
  // The focused control's text wins unless it is empty or is the person's name. Both sides go
  // through StripSpaces for the comparison, and in the name's case the trimmed name is used as it
  // stands.
  const std::string text = !focused.empty() && focused != StripSpaces(name, 200) ? focused : name;
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS"));
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE"));
  BuildUmaLinkMenu(menu, text);
  if (!text.empty()) {
    // The text is captured by value because the menu outlives this method. The clipboard gets it
    // through StripSpaces with limit 40, while the caption shows it whole.
    AddNamedItem(menu, "pmCopy", ToQString(text + SJ(u8" をクリップボードにコピーする(&C)")), [text] {
      CopyToClipboard(StripSpaces(text, 40));
    });
  }
  return menu;
}

void TfmKCData::contextMenuEvent(QContextMenuEvent* event) {
  // Built anew on each request, so the items fit the control that has the focus now.
  QMenu* menu = BuildPopup();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

bool TfmKCData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label("lbComment") && event->type() == QEvent::MouseButtonDblClick) {
    EditComment();
    return true;
  }
  // Keys arrive at the body, which holds the focus, or at the scroll area around it, which
  // widget() returns. A handled key stops here with true.
  if (watched == body_ || watched == widget()) {
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

namespace {

// Kind and person must be set before ShowData, which reads the record by them. The window is
// filled once here as a test and again by ShowKCData when it is displayed.
bool OpenKCData(int kind, const KCRecord& person, const OpenContext& ctx) {
  auto* w = new TfmKCData;
  w->data().kind = kind;
  w->data().person = person;
  // A person without a readable record never joins the workspace, so the
  // window in front stays in front.
  if (!w->data().ShowData()) {
    // Plain delete is right at this point, as no workspace holds the window yet.
    delete w;
    return false;
  }
  if (QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner))) {
    AddChildSubWindow(area, w, [w] { w->Activated(); });
  }
  if (w->ShowKCData(ctx.parent)) return true;
  // By now the workspace may hold the window, so it is closed rather than deleted.
  w->close();
  return false;
}

}  // namespace

// Both requests share one screen; kind 0 is the jockey and kind 1 the trainer. The returned flag
// tells the opener whether a window came up.
void RegisterKCDataScreens(ScreenRegistry& registry) {
  registry.Set<DispKisiDataReq>([](const DispKisiDataReq& r, const OpenContext& ctx) {
    return OpenKCData(0, r.person, ctx);
  });
  registry.Set<DispChokDataReq>([](const DispChokDataReq& r, const OpenContext& ctx) {
    return OpenKCData(1, r.person, ctx);
  });
}

}  // namespace zelq
