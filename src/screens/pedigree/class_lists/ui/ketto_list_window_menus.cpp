// The class list window's menus "検索(&F)" and "ﾏｰｸ(&M)", and the main
// menu's name searches that open a class list.
#include <QMenu>
#include <QMenuBar>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"

namespace zelq {

// Looks the menu up by its caption in the layout's menu bar and adds it only when no entry
// matches. BuildCommandMenus and BuildSilksAndOutputs both go through here, so whichever runs
// first creates the menu and the other extends it. The layout must already have its menu bar,
// because the pointer is used without a null test.
QMenu* TfmKetto::SearchMenu() {
  // One menu for the duplicate searches and the name searches.
  auto* bar = static_cast<QMenuBar*>(widget()->layout()->menuBar());
  const QString title = Q(u8"検索(&F)");
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == title) return a->menu();
  }
  return bar->addMenu(title);
}

void TfmKetto::BuildCommandMenus(QMenuBar* bar) {
  // Notes the action in kindItems_ under a group name and hands it back, so a call can wrap
  // AddNamedItem. Items added without it carry no group.
  const auto kindItem = [this](const char* group, QAction* a) {
    kindItems_.emplace_back(group, a);
    return a;
  };
  QMenu* search = SearchMenu();
  search->addSeparator();
  // What is recorded here is the menu's own entry in the bar, so the group covers the menu as a
  // whole and not its single items.
  kindItems_.emplace_back("search", search->menuAction());
  // Qt shows the text after the tab in the shortcut column; the caption alone binds no key. The
  // argument tells the four searches apart: 0 by name, 10 by the start of the name, 1 next, 2
  // previous.
  AddNamedItem(search, "mmScanWord", Q(u8"名前検索(&F)\tF3"), [this] { mmScanWordClick(0); });
  AddNamedItem(search, "mmScanWordTop", Q(u8"名前検索(先頭一致)\tShift+F3"),
               [this] { mmScanWordClick(10); });
  AddNamedItem(search, "mmScanNext", Q(u8"次を検索(&N)\tF5"), [this] { mmScanWordClick(1); });
  AddNamedItem(search, "mmScanPrev", Q(u8"前を検索(&P)\tShift+F5"), [this] { mmScanWordClick(2); });

  QMenu* marks = bar->addMenu(Q(u8"ﾏｰｸ(&M)"));
  // The tens digit of a tag gives the range (0 all rows, 1 from the cursor down, 2 from the cursor
  // up) and the units digit the action (0 clear, 1 mark, 2 flip). So 12 flips the marks from the
  // cursor down and 20 clears them from the cursor up.
  static constexpr struct {
    const char* name;
    const char8_t* caption;
    int tag;
  } kRanges[] = {{"mmClearAllMark", u8"全マークのクリア(&C)", 0},
                 {"mmFlipAllMark", u8"全マークの反転", 2},
                 {"mmMarkBelow", u8"カーソル以下をマーク", 11},
                 {"mmMarkAbove", u8"カーソル以上をマーク", 21},
                 {"mmFlipBelow", u8"カーソル以下のマークを反転", 12},
                 {"mmFlipAbove", u8"カーソル以上のマークを反転", 22},
                 {"mmClearBelow", u8"カーソル以下のマークをクリア", 10},
                 {"mmClearAbove", u8"カーソル以上のマークをクリア", 20}};
  for (const auto& item : kRanges) {
    // The handler runs long after the loop has ended, so it captures its own copy of the number.
    const int tag = item.tag;
    AddNamedItem(marks, item.name, Q(item.caption), [this, tag] { mmClearAllMarkClick(tag); });
  }
  marks->addSeparator();
  // Both list items share one handler: 0 reads the list from a file, 1 from the clipboard.
  kindItem("search", AddNamedItem(marks, "mmListMarkFile", Q(u8"リストファイルの名前をマーク"),
                                  [this] { mmListMarkClick(0); }));
  kindItem("search",
           AddNamedItem(marks, "mmListMarkClip", Q(u8"リスト(クリップボード)の名前をマーク"),
                        [this] { mmListMarkClick(1); }));
  // The sire, owner and breeder versions call the same handler without an argument, so the handler
  // is not told which item was clicked; only name, caption and group differ.
  kindItem("sire", AddNamedItem(marks, "mmMarkCheckKetto", Q(u8"チェック種牡馬タイプ別にマーク"),
                                [this] { mmMarkCheckClick(); }));
  kindItem("owner", AddNamedItem(marks, "mmMarkCheckOwner", Q(u8"チェック馬主タイプ別にマーク"),
                                 [this] { mmMarkCheckClick(); }));
  kindItem("breeder",
           AddNamedItem(marks, "mmMarkCheckBreeder", Q(u8"チェック生産者タイプ別にマーク"),
                        [this] { mmMarkCheckClick(); }));
  marks->addSeparator();
  // These six items are created with an empty caption, so they need a text from elsewhere before
  // they can be read. The argument 0, 1 or 2 matches the name's ending: none, F or A.
  AddNamedItem(marks, "mmDispMark", QString(), [this] { mmDispMarkClick(0); });
  AddNamedItem(marks, "mmDispMarkF", QString(), [this] { mmDispMarkClick(1); });
  AddNamedItem(marks, "mmDispMarkA", QString(), [this] { mmDispMarkClick(2); });
  AddNamedItem(marks, "mmDlogMark", QString(), [this] { mmDlogMarkClick(0); });
  AddNamedItem(marks, "mmDlogMarkF", QString(), [this] { mmDlogMarkClick(1); });
  AddNamedItem(marks, "mmDlogMarkA", QString(), [this] { mmDlogMarkClick(2); });
  // The separator joins the group too, so it can be treated together with the items below it.
  kindItem("sire", marks->addSeparator());
  kindItem("sire", AddNamedItem(marks, "mmDHinAll", Q(u8"全種牡馬を血統検索で一覧"),
                                [this] { mmDHinClick(0); }));
  kindItem("sire", AddNamedItem(marks, "mmDHinMark", Q(u8"マークした種牡馬を血統検索で一覧"),
                                [this] { mmDHinClick(1); }));
  kindItem("owner", marks->addSeparator());
  kindItem("owner", AddNamedItem(marks, "mmSetMarkCheckOwner",
                                 Q(u8"マークした馬主を一括してチェック馬主に登録する"),
                                 [this] { mmSetMarkCheckClick(); }));
  kindItem("owner", AddNamedItem(marks, "mmClearMarkCheckOwner",
                                 Q(u8"マークした馬主を一括してチェック馬主から外す"),
                                 [this] { mmClearMarkCheckClick(); }));
  kindItem("breeder", marks->addSeparator());
  kindItem("breeder", AddNamedItem(marks, "mmSetMarkCheckBreeder",
                                   Q(u8"マークした生産者を一括してチェック生産者に登録する"),
                                   [this] { mmSetMarkCheckClick(); }));
  kindItem("breeder", AddNamedItem(marks, "mmClearMarkCheckBreeder",
                                   Q(u8"マークした生産者を一括してチェック生産者から外す"),
                                   [this] { mmClearMarkCheckClick(); }));
}

// The main menu's name searches of the class lists.
void RegisterKettoSearchCommands() {
  // Makes the handler for one list kind. The kind is fixed at registration, while Vlm() and the
  // window are obtained only when the command runs. The window is shown before its list is loaded
  // and searched.
  const auto open = [](int kind) {
    return [kind](const OpenContext& ctx) {
      TVLM& v = Vlm();
      v.ShowMenuPanel(false);
      auto* w = NewChildScreen<TfmKetto>(ctx, kind);
      w->ShowWindow();
      w->ShowClassListAndSearch(v.GeneralRoot);
    };
  };
  const std::string& menu = SJ(u8"ファイル(&F)");
  const std::string& lists = SJ(u8"種牡馬/馬主/生産者一覧等");
  // The three commands share one name and differ by the number after it, which equals the kind
  // passed to open.
  Commands().Add(
      {"pmScanOwnerClick", 0, menu, SJ(u8"&S : 種牡馬(現役産駒有)"), false, true, open(0), lists});
  Commands().Add({"pmScanOwnerClick", 1, menu, SJ(u8"&O : 馬主"), false, false, open(1), lists});
  Commands().Add({"pmScanOwnerClick", 2, menu, SJ(u8"&B : 生産者"), false, false, open(2), lists});
}

}  // namespace zelq
