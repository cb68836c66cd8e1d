/*
 * Puts the edit and search menus on the horse window's menu bar and adds video and check-list
 * items to a context menu handed in from outside. Each click is passed straight to the screen, and
 * what depends on the horse is asked from the screen when a menu opens. The context menu must go
 * through PrepareKettoMenu before each opening: it adds the items the first time, then words and
 * shows those that fit the control. It also stores the tag that the check-list clicks use later.
 */
#include "screens/horse/data/ui/uma_outside_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "app/ui/shared_menus.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_data_screen.h"
#include "store/uma_name_template.h"

namespace zelq {
namespace {

// The object name matters beyond labelling: later code finds several of these actions again by it.
QAction* AddOutsideItem(QMenu* menu, const char* name, const char8_t* caption) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

}  // namespace

// The menu bar is the parent and so deletes this object. The handlers refer to the screen itself
// through the local reference, so the screen must live as long as the menus.
UmaOutsideMenus::UmaOutsideMenus(UmaDataScreen& screen, QMenuBar* bar) : QObject(bar), screen_(screen) {
  UmaDataScreen& s = screen_;
  mnEdit_ = bar->addMenu(Q(u8"編集(&E)"));
  mnEdit_->setObjectName(QStringLiteral("mmEdit"));
  QAction* bookmark = AddOutsideItem(mnEdit_, "mmBookMark", u8"この馬をしおりに登録");
  bookmark->setCheckable(true);
  connect(bookmark, &QAction::triggered, this, [&s](bool checked) { s.mmBookMarkClick(checked); });
  // Sets the check mark from the screen at each opening. setChecked does not emit triggered, so
  // this does not register or remove a bookmark.
  connect(mnEdit_, &QMenu::aboutToShow, this, [&s, bookmark] { bookmark->setChecked(s.mmEditClick()); });
  mnEdit_->addSeparator();
  connect(AddOutsideItem(mnEdit_, "mmCopyYurai", u8"馬名の意味由来をクリップボードにコピーする"), &QAction::triggered, this,
          [&s] { s.mmCopyYuraiClick(); });

  mnScan_ = bar->addMenu(Q(u8"検索(&S)"));
  mnScan_->setObjectName(QStringLiteral("mnScan"));
  // The text after the tab is shown in the shortcut column and does not itself bind the key.
  connect(AddOutsideItem(mnScan_, "mmThisWeek", u8"今週のレース登録検索\tShift+F5"), &QAction::triggered, this,
          [&s] { s.spbThisWeekClick(); });
  connect(AddOutsideItem(mnScan_, "mmDownloadFukuDta", u8"勝負服データの取得・更新\tShift+F3"), &QAction::triggered, this,
          [&s] { s.spbDownloadFukuDataClick(); });
  connect(AddOutsideItem(mnScan_, "mmDispILinkUmaV", u8"インターネットリンク変数"), &QAction::triggered, this,
          [&s] { s.mmDispILinkUmaVClick(); });
  // Named so that the handler below can find where the user's links start.
  QAction* bar2 = mnScan_->addSeparator();
  bar2->setObjectName(QStringLiteral("pmILinkUmaVBar"));
  connect(mnScan_, &QMenu::aboutToShow, this, [this, &s] {
    const QList<QAction*> items = mnScan_->actions();
    // With the three items and the separator at index 3, the links go in at position 4. Without
    // the separator they would go to the end.
    int position = static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
      if (items[i]->objectName() == QStringLiteral("pmILinkUmaVBar")) position = i + 1;
    }
    mnScan_->findChild<QAction*>(QStringLiteral("mmThisWeek"))->setVisible(s.Header().commands.weekRace);
    BuildUmaVarLinkMenu(mnScan_, position, UmaTemplateDataOf(s.Horse()));
  });
}

// Runs once per menu, since the menu is remembered here. The row is read at the click and not now,
// so the actions follow the current row.
void UmaOutsideMenus::AddKettoItems(QMenu* menu) {
  kettoItemsOf_ = menu;
  UmaDataScreen& s = screen_;
  connect(AddOutsideItem(menu, "pmLinkRacingViewer", u8"このレースの映像をレーシングビュアーで再生"), &QAction::triggered,
          this, [&s] { s.pmLinkRacingViewerClick(s.CurrentRow()); });
  connect(AddOutsideItem(menu, "pmLinkRacingViewerP", u8"このレースのパドック映像をレーシングビュアーで再生"),
          &QAction::triggered, this, [&s] { s.pmLinkRacingViewerPClick(s.CurrentRow()); });
  // Registering and changing the colour lead to the same call for each list; they differ in name
  // and caption.
  for (const char* name : {"pmEntryCKL", "pmChangeCKColor", "pmDeleteCKL", "pmEntryCOL", "pmChangeCOColor",
                           "pmDeleteCOL", "pmEntryCBL", "pmChangeCBColor", "pmDeleteCBL"}) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setVisible(false);
    const std::string n(name);
    // checkTag_ is read at the click, so it is the tag of the last control that had check-list
    // items.
    connect(a, &QAction::triggered, this, [this, &s, n] {
      if (n == "pmEntryCKL" || n == "pmChangeCKColor") s.pmEntryCKLClick(checkTag_);
      if (n == "pmDeleteCKL") s.pmDeleteCKLClick(checkTag_);
      if (n == "pmEntryCOL" || n == "pmChangeCOColor") s.pmEntryCOLClick();
      if (n == "pmDeleteCOL") s.pmDeleteCOLClick();
      if (n == "pmEntryCBL" || n == "pmChangeCBColor") s.pmEntryCBLClick();
      if (n == "pmDeleteCBL") s.pmDeleteCBLClick();
    });
  }
}

void UmaOutsideMenus::PrepareKettoMenu(QMenu* menu, int tag, bool onGrid) {
  if (kettoItemsOf_ != menu) AddKettoItems(menu);
  const int row = screen_.CurrentRow();
  auto item = [menu](const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); };
  item("pmLinkRacingViewer")->setVisible(onGrid && screen_.RunVideoOffered(row, false));
  item("pmLinkRacingViewerP")->setVisible(onGrid && screen_.RunVideoOffered(row, true));
  // Hides all nine first, so that nothing remains from an earlier opening on another control or
  // list.
  for (const char* name : {"pmEntryCKL", "pmChangeCKColor", "pmDeleteCKL", "pmEntryCOL", "pmChangeCOColor",
                           "pmDeleteCOL", "pmEntryCBL", "pmChangeCBColor", "pmDeleteCBL"}) {
    item(name)->setVisible(false);
  }
  if (onGrid) return;
  const UmaDataScreen::CheckListItems c = screen_.UmaCheckListItems(tag);
  // A negative list means the control has no check-list items, and they stay hidden.
  if (c.list < 0) return;
  // Rows are the list numbers 0 to 2, and columns must keep the order of captions below. List 1
  // with i = 2, for example, gives "pmChangeCOColor" the text of c.change.
  static constexpr const char* kNames[3][3] = {{"pmEntryCKL", "pmDeleteCKL", "pmChangeCKColor"},
                                               {"pmEntryCOL", "pmDeleteCOL", "pmChangeCOColor"},
                                               {"pmEntryCBL", "pmDeleteCBL", "pmChangeCBColor"}};
  checkTag_ = c.tag;
  const std::string* captions[3] = {&c.entry, &c.remove, &c.change};
  for (int i = 0; i < 3; ++i) {
    QAction* a = item(kNames[c.list][i]);
    a->setText(ToQString(*captions[i]));
    // An empty caption is how the screen says that an item does not apply.
    a->setVisible(!captions[i]->empty());
  }
}

}  // namespace zelq
