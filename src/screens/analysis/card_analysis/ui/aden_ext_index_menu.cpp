// The card analysis's external-index and mining commands: the four
// "外部指数ｎをファイルから読み込む" menus of "ファイル(&F)" (their definition
// entries built each time one opens, the number box and the clear item),
// "マイニングの読み込み(&M)" and the automatic loads of a race-day card.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/common_dialogs.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/ext_index_menu_items.h"
#include "screens/analysis/card_analysis/aden_ext_indexes.h"
#include "screens/analysis/card_analysis/aden_texts.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/marks_state.h"

namespace zelq {

// Builds one menu per external-index slot and leaves the definition entries to be filled in when a
// menu opens, so they follow the current list in Marks(). A definition can be chosen by entry or
// by typed number, and both ways meet in LoadExtIndexClick. Loads write into a_ and return whether
// anything changed; if so, AfterExtIndexChange brings the status line, columns and summary into
// step. The slot is zero-based in code and one-based in captions.
void TfmAden::BuildExtIndexMenus(QMenu* file) {
  for (int slot = 0; slot < kAdenExtSlots; ++slot) {
    const std::string n = ZenkakuDigits(slot + 1);
    QMenu* menu = file->addMenu(ToQString(SJ(u8"外部指数") + n + SJ(u8"をファイルから読み込む")));
    menu->setObjectName(QStringLiteral("pmLoadExtIndex%1").arg(slot + 1));
    menu->menuAction()->setObjectName(slot == 0 ? QStringLiteral("mmLoadExtIndex")
                                                : QStringLiteral("mmLoadExtIndex%1").arg(slot + 1));
    menu->setToolTipsVisible(true);
    QAction* guide = menu->addAction(ToQString(SJ(u8"<<<　外部指数") + n + SJ(u8"の選択　>>>")));
    guide->setObjectName(QStringLiteral("mmExtIndexGuide"));
    guide->setEnabled(false);
    menu->addSeparator();
    QAction* byNumber =
        menu->addAction(ToQString(SJ(u8"番号を指定して外部指数") + n + SJ(u8"を読み込む(&N)")));
    byNumber->setObjectName(QStringLiteral("mmLoadExtIndexByNum%1").arg(slot + 1));
    connect(byNumber, &QAction::triggered, this, [this, slot] {
      std::string answer;
      if (!Dialogs().InputText(
              SJ(u8"番号による外部指数") + std::to_string(slot + 1) + SJ(u8"の指定"),
              SJ(u8"読み込む外部指数の番号を指定して下さい"), &answer))
        return;
      // A negative result means the typed answer matched no definition, and nothing is loaded.
      if (const int d = AdenExtIndexOfNumber(answer); d >= 0) LoadExtIndexClick(slot, d);
    });
    QAction* clear =
        menu->addAction(ToQString(SJ(u8"読み込んだ外部指数") + n + SJ(u8"をクリアする(&C)")));
    clear->setObjectName(QStringLiteral("mmClearExtIndex%1").arg(slot + 1));
    connect(clear, &QAction::triggered, this, [this, slot] {
      ClearAdenExtIndexSlot(a_, slot);
      AfterExtIndexChange();
    });
    menu->addSeparator();
    menu->addSeparator()->setObjectName(QStringLiteral("ExtIndexDummyS"));
    menu->addSeparator()->setObjectName(QStringLiteral("ExtIndexDummyE"));
    connect(menu, &QMenu::aboutToShow, this, [this, menu, slot] { FillExtIndexMenu(menu, slot); });
  }
  AddNamedItem(file, "mmLoadMining", Q(u8"マイニングの読み込み(&M)"),
               [this] { mmLoadMiningClick(); });
}

// Earlier entries are cleared before new ones go in, since the menu would otherwise grow with each
// opening. The guide text is updated before the position check, so it is current even when no
// place for entries is found.
void TfmAden::FillExtIndexMenu(QMenu* menu, int slot) {
  const std::vector<std::string>& lines = Marks().ExtIndexList;
  int at = ClearExtIndexMenu(menu, !lines.empty());
  const ExtIndexMenu built = AdenExtIndexMenu(slot, lines);
  if (auto* guide = menu->findChild<QAction*>(QStringLiteral("mmExtIndexGuide")))
    guide->setText(ToQString(built.guide));
  if (at < 0) return;
  // The last decimal digit of an entry's tag is dropped to get the definition: a tag of 30 loads
  // definition 3.
  InsertExtIndexItems(menu, at, built.items, [this, slot](int tag) { LoadExtIndexClick(slot, tag / 10); });
}

// Returns a callback that shows progress text in a label over the window. It holds this window's
// pointer, so it must not be kept beyond the window's life.
AdenWaitText TfmAden::WaitText() {
  return [this](const std::string& text) {
    plWait_->setText(ToQString(text));
    plWait_->adjustSize();
    // adjustSize comes first because the position uses the label's new width. In a window 1000
    // wide and 600 high, a label 200 wide lands at x 400, y 200.
    plWait_->move((width() - plWait_->width()) / 2, height() / 3);
    plWait_->show();
    plWait_->raise();
    // repaint draws at once, whereas update would wait for an event loop that is busy until the
    // load returns.
    plWait_->repaint();
  };
}

void TfmAden::LoadExtIndexClick(int slot, int definition) {
  if (!AdenDayControlsEnabled(a_.CardSource)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool changed = LoadAdenExtIndex(a_, slot, definition, WaitText());
  plWait_->hide();
  QApplication::restoreOverrideCursor();
  if (changed) AfterExtIndexChange();
}

void TfmAden::mmLoadMiningClick() {
  if (!AdenDayControlsEnabled(a_.CardSource)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Both loads run and their results are kept apart. Joining the calls directly with || would skip
  // the second whenever the first had changed something.
  const bool time = LoadAdenMining(a_, false, Vlm().TodayDate6, WaitText());
  const bool match = LoadAdenTaisenMining(a_, false, WaitText());
  plWait_->hide();
  QApplication::restoreOverrideCursor();
  if (time || match) AfterExtIndexChange();
}

void TfmAden::RunAutoLoads() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool loaded = RunAdenAutoLoads(a_, Vlm().TodayDate6, WaitText());
  QApplication::restoreOverrideCursor();
  if (loaded) AfterExtIndexChange();
}

void TfmAden::AfterExtIndexChange() {
  UpdateStatusLine();
  ApplyLayout();
  if (SummaryView()) RefreshSummary();
  Repaint();
}

}  // namespace zelq
