// The horse list's commands on the check lists: the "ﾂｰﾙ(&T)" items, the
// marking by type and the list pop-up's check-horse items.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QTableView>

#include <functional>
#include <utility>

#include "app/ui/shared_menus.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_check_lists.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {
namespace {

// Builds the tools menu items that register, change or remove check horses, sires, owners and
// breeders, and runs them on the whole list or on marked horses. Commands that need a check-horse
// type first open a type menu, whose callback goes on to the method doing the work. Bulk handlers
// hide the message panel, pass the list and a scope to a list function together with Hourglass,
// and repaint only if it returns true. Hourglass pushes and pops Qt's override cursor stack, so
// each call with true needs one with false. Marking by type ends in AfterMarks instead, because it
// changes marks.
void Hourglass(bool on) {
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace

void TfmSuma::BuildCheckListMenus() {
  QMenu* t = tools_;
  t->addSeparator();
  AddNamedItem(t, "mmSetCUTypeAll", Q(u8"タイプを指定して全馬をチェック馬に登録/変更する"),
               [this] { mmSetCUTypeAllClick(); });
  AddNamedItem(t, "mmDelCUmaAll", Q(u8"全馬をチェック馬から削除する"), [this] { mmDelCUmaAllClick(); });
  markItems_.push_back(AddNamedItem(t, "mmSetCUTypeMark", Q(u8"タイプを指定してマーク馬をチェック馬に登録/変更する"),
                                    [this] { mmSetCUTypeMarkClick(); }));
  markItems_.push_back(
      AddNamedItem(t, "mmDelCUmaMark", Q(u8"マーク馬をチェック馬から削除する"), [this] { mmDelCUmaMarkClick(); }));

  // Per list: set (all, marked), then clear (all, marked); the tag is the scope.
  struct Item {
    const char* name;
    const char8_t* caption;
    int tag;
    // A member pointer lets one loop wire all twelve items to six handlers, each shared by two
    // items that differ only in tag.
    void (TfmSuma::*click)(int);
  };
  // One row each for sires, owners and breeders. Tag 0 means all horses and 1 marked ones, so
  // "N169" ends up calling mmSetCOTypeAllClick(1).
  const Item groups[3][4] = {
      {{"mmSetCkTypeAll", u8"全馬の父を同一タイプのチェック種牡馬に設定する", 0, &TfmSuma::mmSetCkTypeAllClick},
       {"N179", u8"マーク馬の父を同一タイプのチェック種牡馬に設定する", 1, &TfmSuma::mmSetCkTypeAllClick},
       {"mmDelCkAll", u8"全馬の父のチェック種牡馬の指定を外す", 0, &TfmSuma::mmDelCkAllClick},
       {"N181", u8"マーク馬の父のチェック種牡馬の指定を外す", 1, &TfmSuma::mmDelCkAllClick}},
      {{"mmSetCOTypeAll", u8"全馬の馬主を同一タイプのチェック馬主に設定する", 0, &TfmSuma::mmSetCOTypeAllClick},
       {"N169", u8"マーク馬の馬主を同一タイプのチェック馬主に設定する", 1, &TfmSuma::mmSetCOTypeAllClick},
       {"mmDelCOAll", u8"全馬のチェック馬主の指定を外す", 0, &TfmSuma::mmDelCOAllClick},
       {"N170", u8"マーク馬のチェック馬主の指定を外す", 1, &TfmSuma::mmDelCOAllClick}},
      {{"mmSetCBTypeAll", u8"全馬の生産者を同一タイプのチェック生産者に設定する", 0, &TfmSuma::mmSetCBTypeAllClick},
       {"N193", u8"マーク馬の生産者を同一タイプのチェック生産者に設定する", 1, &TfmSuma::mmSetCBTypeAllClick},
       {"mmDelCBAll", u8"全馬のチェック生産者の指定を外す", 0, &TfmSuma::mmDelCBAllClick},
       {"N194", u8"マーク馬のチェック生産者の指定を外す", 1, &TfmSuma::mmDelCBAllClick}}};
  for (const auto& group : groups) {
    t->addSeparator();
    for (const Item& it : group) {
      // Copied out because the lambda outlives the table, which is local to this method; a
      // captured reference would dangle.
      const auto click = it.click;
      const int tag = it.tag;
      AddNamedItem(t, it.name, Q(it.caption), [this, click, tag] { (this->*click)(tag); })->setData(tag);
    }
  }

  // Beside "全チェック馬をマークする" among the mark items.
  auto* markType = new QAction(Q(u8"Typeを指定してチェック馬をマークする"), edit_);
  // Made by hand since it goes into the middle of the menu, so the object name and the connection
  // are set here too.
  markType->setObjectName("mmMarkCheckUmaT");
  connect(markType, &QAction::triggered, this, [this] { mmMarkCheckUmaTClick(); });
  const QList<QAction*> items = edit_->actions();
  QAction* before = nullptr;
  // Stops one short of the end so that items[i + 1] exists; if the item is last or absent, before
  // stays null.
  for (qsizetype i = 0; i + 1 < items.size(); ++i) {
    if (items[i]->objectName() == QLatin1String("mmMarkCheckUma")) before = items[i + 1];
  }
  // With a null position Qt appends the action, so the item still appears, at the end of the menu.
  // The edit menu has to be filled beforehand for the intended place.
  edit_->insertAction(before, markType);
}

// Returns as soon as the menu is shown; the work happens later in the callback, and closing the
// menu without a choice changes nothing.
void TfmSuma::PopCheckTypeMenu(std::function<void(int type)> chosen) {
  QMenu* types = MakeCheckHorseTypeMenu(this, std::move(chosen));
  // A new menu is made for each call, so it must free itself on closing or it would pile up under
  // the window.
  types->setAttribute(Qt::WA_DeleteOnClose);
  types->popup(markLabel_->mapToGlobal(QPoint(0, markLabel_->height() + 20)));
}

void TfmSuma::pmEntryCheckUmaClick() {
  PopCheckTypeMenu([this](int type) { pmSetCUTypeClick(type); });
}

// Works on the cursor row alone, so it needs no hourglass, and it repaints without testing a
// result.
void TfmSuma::pmSetCUTypeClick(int type) {
  ShowCursorStatus();
  SetSumaCursorCheckHorse(list_, CursorRow(), type);
  grid_->viewport()->update();
}

void TfmSuma::pmDelCheckUmaClick() {
  ShowCursorStatus();
  DeleteSumaCursorCheckHorse(list_, CursorRow());
  grid_->viewport()->update();
}

void TfmSuma::mmSetCUTypeAllClick() {
  PopCheckTypeMenu([this](int type) { mmSetCUTypeAllSClick(type); });
}

void TfmSuma::mmSetCUTypeAllSClick(int type) {
  HideMessagePanel();
  if (SetSumaCheckHorses(list_, SumaScope::kAll, type, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmSetCUTypeMarkClick() {
  PopCheckTypeMenu([this](int type) { mmSetCUTypeMarkSClick(type); });
}

void TfmSuma::mmSetCUTypeMarkSClick(int type) {
  HideMessagePanel();
  if (SetSumaCheckHorses(list_, SumaScope::kMarked, type, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmDelCUmaAllClick() {
  HideMessagePanel();
  if (DeleteSumaCheckHorses(list_, SumaScope::kAll, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmDelCUmaMarkClick() {
  HideMessagePanel();
  if (DeleteSumaCheckHorses(list_, SumaScope::kMarked, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmMarkCheckUmaTClick() {
  PopCheckTypeMenu([this](int type) { mmMarkCUTypeSClick(type); });
}

void TfmSuma::mmMarkCUTypeSClick(int type) {
  MarkSumaCheckHorseType(list_, type);
  // Marks changed, so the count and controls need refreshing too, which a plain repaint would not
  // do.
  AfterMarks();
}

void TfmSuma::mmSetCkTypeAllClick(int tag) {
  HideMessagePanel();
  if (SetSumaCheckNames(list_, SumaNameKind::kSire, tag, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmDelCkAllClick(int tag) {
  HideMessagePanel();
  if (DeleteSumaCheckNames(list_, SumaNameKind::kSire, tag, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmSetCOTypeAllClick(int tag) {
  HideMessagePanel();
  if (SetSumaCheckNames(list_, SumaNameKind::kOwner, tag, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmDelCOAllClick(int tag) {
  HideMessagePanel();
  if (DeleteSumaCheckNames(list_, SumaNameKind::kOwner, tag, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmSetCBTypeAllClick(int tag) {
  HideMessagePanel();
  if (SetSumaCheckNames(list_, SumaNameKind::kBreeder, tag, &Hourglass)) grid_->viewport()->update();
}

void TfmSuma::mmDelCBAllClick(int tag) {
  HideMessagePanel();
  if (DeleteSumaCheckNames(list_, SumaNameKind::kBreeder, tag, &Hourglass)) grid_->viewport()->update();
}

}  // namespace zelq
