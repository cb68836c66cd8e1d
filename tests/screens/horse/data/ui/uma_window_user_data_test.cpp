// The user's data on the horse data window in the program as main() starts
// it: a runner of a generated card opened by a double click, mark 1 set
// through Shift+F2, the horse comment edited with F2 and the horse made a
// check horse with "ﾁｪｯｸ馬"; the mark panels right after "他馬", the
// check-horse type items painted by their own painting, and the menu items
// the header names after the horse or takes away by mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/data/ui/uma_check_type_item_style.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/data/ui/uma_header_panel.h"
#include "screens/horse/data/ui/uma_user_panels.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_user_data.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "support/answering_editor.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class TfmDumaUserDataTest : public test::SessionFixture {
 protected:
  static int ColumnOf(CardGridView* g, int code) {
    for (int c = 0; c < g->model()->columnCount(); ++c) {
      if (g->CodeAt(c) == code) return c;
    }
    return -1;
  }
  static void DoubleClick(CardGridView* g, int col, int row) {
    const QPointF at = g->visualRect(g->model()->index(row, col)).center();
    QMouseEvent e(QEvent::MouseButtonDblClick, at, g->viewport()->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  }
  static void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
  }
};

TEST_F(TfmDumaUserDataTest, MarkCommentAndCheckHorseFromTheWindowOfACardRunner) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* cardWindow = test::OpenGeneratedCard(s);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  CardGridView* left = cardWindow->grid();
  const int horse = ColumnOf(left, 3), markColumn = ColumnOf(left, 2);
  ASSERT_GE(horse, 0);
  DoubleClick(left, horse, 1);
  test::Settle(s.window());
  const std::vector<TfmDUMA*> windows = test::ChildWindows<TfmDUMA>(s);
  ASSERT_EQ(windows.size(), 1u);
  TfmDUMA* w = windows[0];
  ASSERT_TRUE(w->screen().CardMode());
  O_UD& runner = card.runners[0];
  const std::string umaKey = runner.OUIndex.UXCode.str();
  UmaUserPanels* user = w->userPanels();
  ASSERT_NE(user, nullptr);

  // Shift+F2: the mark pop-up of set 1 under its panel; its first mark.
  EXPECT_TRUE(user->markPanel(1)->isVisibleTo(w));
  PressKey(w, Qt::Key_F2, Qt::ShiftModifier);
  auto* pmUMark = w->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(pmUMark, nullptr);
  EXPECT_NE(pmUMark->findChild<QAction*>(), nullptr);
  auto* first = pmUMark->findChild<QToolButton*>(QStringLiteral("pmUMarkS0"));
  ASSERT_NE(first, nullptr);
  first->click();
  test::Settle(s.window());
  const std::string mark = GetUmaMarkChars(1).substr(0, 2);
  EXPECT_EQ(GetUmaMark(card.raceKey + StrFormat("%2.2d", runner.OUUmaban), 1), mark);
  EXPECT_EQ(runner.OUUmaMark[0].str(), mark);
  EXPECT_EQ(user->markPanel(1)->text(), ToQString(mark));
  if (markColumn >= 0) {
    EXPECT_EQ(left->CellAt(markColumn, 1, false, false).text, mark);
  }

  // F2: the horse comment in the editor; the bar at the bottom shows it.
  w->screen().SetFlag(uma_flag::kStatusBar, true);
  test::AnsweringEditor editor;
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  editor.answers.push_back(SJ(u8"先行力あり|注目"));
  PressKey(w, Qt::Key_F2);
  Comments().editor = before;
  ASSERT_EQ(editor.requests.size(), 1u);
  EXPECT_TRUE(editor.requests[0].title.starts_with(SJ(u8"【"))) << editor.requests[0].title;
  std::string stored;
  ASSERT_TRUE(GetUmaComment(umaKey, &stored));
  EXPECT_EQ(stored, SJ(u8"先行力あり|注目"));
  EXPECT_TRUE(user->bottom()->isVisibleTo(w));
  EXPECT_EQ(user->label("lbUmaComm")->text(), Q(u8"先行力あり|注目"));
  EXPECT_EQ(user->label("lbUmaComm")->toolTip(), Q(u8"先行力あり｜注目"));

  // "ﾁｪｯｸ馬": the type pop-up; type 2 registers the horse.
  QToolButton* check = user->checkButton();
  EXPECT_EQ(check->text(), Q(u8"ﾁｪｯｸ馬OFF"));
  check->click();
  QMenu* types = user->checkMenu();
  EXPECT_FALSE(types->findChild<QAction*>(QStringLiteral("pmDelCUma"))->isVisible());
  QAction* type2 = types->findChild<QAction*>(QStringLiteral("pmEntryCUma2"));
  ASSERT_NE(type2, nullptr);
  EXPECT_EQ(type2->property("checkType").toInt(), 2);  // painted as its type
  types->close();
  type2->trigger();
  test::Settle(s.window());
  const int index = CheckHorses().FindCheckHorse(umaKey);
  ASSERT_GE(index, 0);
  EXPECT_EQ(CheckHorses().entry(index).type, 2);
  EXPECT_EQ(check->text(), Q(u8"ﾁｪｯｸ馬"));
  EXPECT_FALSE(check->icon().isNull());
  EXPECT_TRUE(w->nameLabel()->styleSheet().contains(QStringLiteral("aqua")));
  EXPECT_TRUE(user->label("lbCheckUma")->isVisibleTo(w));

  // Removed from the main window's list: the button is off again.
  CheckHorses().DeleteCheckHorse(umaKey);
  EXPECT_EQ(check->text(), Q(u8"ﾁｪｯｸ馬OFF"));
  EXPECT_FALSE(user->label("lbCheckUma")->isVisibleTo(w));
  EXPECT_FALSE(w->nameLabel()->styleSheet().contains(QStringLiteral("aqua")));

  // The grid's pop-up registers and removes it too.
  QMenu* ketto = w->gridMenu();
  auto* entry = ketto->findChild<QMenu*>(QStringLiteral("pmEntryCheckUma"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->actions().size(), 36);
  EXPECT_FALSE(ketto->findChild<QAction*>(QStringLiteral("pmDelCheckUma"))->isVisible());
  entry->actions()[1]->trigger();
  ASSERT_GE(CheckHorses().FindCheckHorse(umaKey), 0);
  EXPECT_EQ(CheckHorses().entry(CheckHorses().FindCheckHorse(umaKey)).type, 1);
  ketto = w->gridMenu();
  QAction* remove = ketto->findChild<QAction*>(QStringLiteral("pmDelCheckUma"));
  EXPECT_TRUE(remove->isVisible());
  remove->trigger();
  EXPECT_LT(CheckHorses().FindCheckHorse(umaKey), 0);
  w->CloseWindow();
  test::Settle(s.window());
}

// ---- the tool bar and menus the header leaves ----

class TfmDumaHeaderMenusTest : public test::SessionFixture {
 protected:
  static QAction* Item(QWidget* w, const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); }

  // The tool bar's buttons that are shown (those level with `anchor`), left
  // to right.
  static std::vector<QWidget*> ShownInBar(TfmDUMA* w, QWidget* anchor) {
    const QRect row(anchor->mapTo(w, QPoint(0, 0)), anchor->size());
    std::vector<QWidget*> shown;
    for (QToolButton* b : w->findChildren<QToolButton*>()) {
      if (!b->isVisibleTo(w)) continue;
      const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
      if (r.top() <= row.bottom() && r.bottom() >= row.top()) shown.push_back(b);
    }
    std::sort(shown.begin(), shown.end(),
              [w](QWidget* a, QWidget* b) { return a->mapTo(w, QPoint(0, 0)).x() < b->mapTo(w, QPoint(0, 0)).x(); });
    return shown;
  }

  // How many pixels of the image inside `r` have the colour.
  static int PixelsOf(const QImage& image, const QRect& r, const QColor& colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y) {
      for (int x = r.left(); x <= r.right() && x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
  }
};

TEST_F(TfmDumaHeaderMenusTest, TheMarkPanelsFollowOtherAndTheMenusFollowTheMode) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* cardWindow = test::OpenGeneratedCard(s);
  ASSERT_NE(cardWindow, nullptr);
  ASSERT_TRUE(cardWindow->card().OpenUmaData(1));
  test::Settle(s.window());
  std::vector<TfmDUMA*> windows = test::ChildWindows<TfmDUMA>(s);
  ASSERT_EQ(windows.size(), 1u);
  TfmDUMA* w = windows[0];
  w->window()->resize(1600, 900);
  // Wide enough for the tool bar in one row (a narrower one goes on in a
  // further row).
  w->parentWidget()->resize(1400, 700);
  test::Settle(s.window());
  ASSERT_EQ(w->screen().CardKind(), 0);

  // A normal card: "騎乗馬", "同厩馬", "他馬", then mark 1 at once.
  QToolButton* other = w->header()->button("spbOther");
  QToolButton* mark1 = w->userPanels()->markPanel(1);
  ASSERT_TRUE(other->isVisibleTo(w));
  ASSERT_TRUE(mark1->isVisibleTo(w));
  const std::vector<QWidget*> bar = ShownInBar(w, other);
  const auto at = [&bar](QWidget* b) { return std::find(bar.begin(), bar.end(), b) - bar.begin(); };
  ASSERT_LT(at(other), static_cast<long>(bar.size()));
  EXPECT_EQ(at(mark1), at(other) + 1);
  EXPECT_LT(at(w->header()->button("spbKijo")), at(other));
  EXPECT_GT(at(other), at(w->findChild<QToolButton*>(QStringLiteral("spbOutLink"))));

  // The menus of a card runner; the memo and external-file items carry the name.
  const O_UD& h = w->screen().Horse();
  const std::string name = std::string(TrimBlanks(h.OUIndex.UXName.view())) + std::string(TrimBlanks(h.OUBamei2.view()));
  EXPECT_EQ(Item(w, "mmExtraText")->text(), ToQString(name + SJ(u8"のメモファイルを開く")));
  EXPECT_EQ(Item(w, "mmExtraData")->text(), ToQString(name + SJ(u8"の外部ファイルを開く")));
  for (const char* n : {"mnKisiS", "mnKettoMF", "mnKisiD", "mmUmaOdds", "mmPmem", "mmSetUMark", "pmBackUma"}) {
    EXPECT_TRUE(Item(w, n)->isVisible()) << n;
  }
  EXPECT_EQ(Item(w, "mmDownloadFukuDta")->isEnabled(), h.OUOwnrCode > 0);

  // The stored horse: "馬コメント編集" where "他馬" stood, no mark panels,
  // and the items of a race card gone.
  ASSERT_TRUE(DispUmaData(h.OUIndex.UXCode.view()));
  test::Settle(s.window());
  windows = test::ChildWindows<TfmDUMA>(s);
  ASSERT_EQ(windows.size(), 2u);
  TfmDUMA* stored = windows[0] == w ? windows[1] : windows[0];
  ASSERT_FALSE(stored->screen().CardMode());
  EXPECT_FALSE(stored->header()->button("spbOther")->isVisibleTo(stored));
  EXPECT_TRUE(stored->header()->button("spbComment")->isVisibleTo(stored));
  EXPECT_FALSE(stored->userPanels()->markPanel(1)->isVisibleTo(stored));
  for (const char* n : {"mnKisiS", "mnChokS", "mnUmanushi", "mnSeisan", "mnKettoF", "mnKettoMF", "mnKisiD",
                        "mmUmaOdds", "mmPmem", "mmSetUMark", "mmEditYoComm", "pmBackUma", "pmNextUma"}) {
    EXPECT_FALSE(Item(stored, n)->isVisible()) << n;
  }
  EXPECT_EQ(Item(stored, "mmExtraText")->text(), ToQString(name + SJ(u8"のメモファイルを開く")));
  stored->CloseWindow();
  w->CloseWindow();
  test::Settle(s.window());
}

TEST_F(TfmDumaHeaderMenusTest, TheCheckTypeItemsPaintTheirNumberAndTypeBox) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* cardWindow = test::OpenGeneratedCard(s);
  ASSERT_NE(cardWindow, nullptr);
  ASSERT_TRUE(cardWindow->card().OpenUmaData(1));
  test::Settle(s.window());
  const std::vector<TfmDUMA*> windows = test::ChildWindows<TfmDUMA>(s);
  ASSERT_EQ(windows.size(), 1u);
  TfmDUMA* w = windows[0];

  // Type 1 in another colour than type 0 (the settings give all one).
  std::string& codes = Vlm().Mark.CheckTypeColors;
  const std::string kept = codes;
  codes.resize(CheckHorseList::kTypes, '0');
  for (const char c : std::string("123456789ABC")) {
    codes[1] = c;
    if (CheckHorseList::CheckHorseTypeColor(1) != CheckHorseList::CheckHorseTypeColor(0)) break;
  }
  QMenu* menu = w->userPanels()->checkMenu();
  menu->popup(w->mapToGlobal(QPoint(0, 0)));
  test::Settle(s.window());
  const QImage image = menu->grab().toImage();
  // Two types of different colours that the plain items do not show: each
  // item holds its own box colour and none of the other's.
  const QRect plain = menu->actionGeometry(Item(menu, "pmCUMarkCustomize"));
  auto colour = [](int t) { return ToQColor(CheckHorseList::CheckHorseTypeColor(t)); };
  int a = -1, b = -1;
  for (int t = 0; t < CheckHorseList::kTypes && b < 0; ++t) {
    if (PixelsOf(image, plain, colour(t)) > 0) continue;
    if (a < 0) {
      a = t;
    } else if (colour(t) != colour(a)) {
      b = t;
    }
  }
  ASSERT_GE(b, 0);
  QAction* itemA = Item(menu, QStringLiteral("pmEntryCUma%1").arg(a).toLatin1().constData());
  QAction* itemB = Item(menu, QStringLiteral("pmEntryCUma%1").arg(b).toLatin1().constData());
  const QRect ra = menu->actionGeometry(itemA), rb = menu->actionGeometry(itemB);
  EXPECT_GT(PixelsOf(image, ra, colour(a)), 20);
  EXPECT_GT(PixelsOf(image, rb, colour(b)), 20);
  EXPECT_EQ(PixelsOf(image, ra, colour(b)), 0);
  // The caption stays the item's text; no icon stands in for the painting.
  EXPECT_TRUE(itemA->icon().isNull());
  EXPECT_EQ(itemA->text(), ToQString(CheckTypeItemCaption(a)));
  menu->close();
  codes = kept;

  // The grid's sub-menu of types is painted the same way.
  QMenu* ketto = w->gridMenu();
  auto* types = ketto->findChild<QMenu*>(QStringLiteral("pmEntryCheckUma"));
  ASSERT_NE(types, nullptr);
  emit types->aboutToShow();
  EXPECT_NE(types->findChild<CheckTypeItemStyle*>(), nullptr);
  EXPECT_EQ(types->actions()[3]->property(kCheckTypeProperty).toInt(), 3);
  w->CloseWindow();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq
