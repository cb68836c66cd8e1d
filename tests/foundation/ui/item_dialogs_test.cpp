// The two item dialogs on the offscreen platform.
#include "foundation/ui/item_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace zelq {
namespace {

// Call this before the dialog is opened: opening blocks in the dialog's own event loop, and the
// zero timer fires in there. `act` has to end with accept or reject, or the blocked call does not
// return. The lambda copies `act` because this function is over by the time it runs.
void WhenShown(std::function<void(ItemDialog*)> act) {
  QTimer::singleShot(0, [act] {
    auto* d = qobject_cast<ItemDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    act(d);
  });
}

ItemSettingsDialogRequest Request() {
  ItemSettingsDialogRequest r;
  r.guide = "guide";
  // After the number and the caption come ticked and fixed: A is both, B neither, C only ticked.
  r.lines = {{16, "A", true, true}, {17, "B", false, false}, {18, "C", true, false}};
  return r;
}

TEST(ItemDialogs, SettingsKeepFixedLinesTickedAndReturnTheNewOrder) {
  QtItemSetDialogs dialogs(nullptr);
  ItemSettingsDialogRequest r = Request();
  WhenShown([](ItemDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("項目設定変更画面"));
    QListWidget* list = d->chosenList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsUserCheckable);
    list->item(0)->setCheckState(Qt::Unchecked);  // a fixed line cannot be switched off
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    list->item(1)->setCheckState(Qt::Checked);
    // C stands in row 2, and one step up puts it before B, so the order becomes 16, 18, 17. B
    // comes back ticked from the line above.
    list->setCurrentRow(2);
    d->findChild<QPushButton*>(QStringLiteral("btnUp"))->click();
    d->accept();
  });
  ASSERT_TRUE(dialogs.EditItemLines(r));
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(r.lines[0], (ItemLine{16, "A", true, true}));
  EXPECT_EQ(r.lines[1], (ItemLine{18, "C", true, false}));
  EXPECT_EQ(r.lines[2], (ItemLine{17, "B", true, false}));
}

TEST(ItemDialogs, CancelLeavesTheRequest) {
  QtItemSetDialogs dialogs(nullptr);
  ItemSettingsDialogRequest r = Request();
  WhenShown([](ItemDialog* d) {
    // The tick is made in the dialog's list only; the request must still show B unticked after the
    // reject.
    d->chosenList()->item(1)->setCheckState(Qt::Checked);
    d->reject();
  });
  EXPECT_FALSE(dialogs.EditItemLines(r));
  EXPECT_FALSE(r.lines[1].ticked);
}

TEST(ItemDialogs, SelectionAddsFromTheMasterAndRestoresTheDefault) {
  QtItemSetDialogs dialogs(nullptr);
  ItemSelectionDialogRequest r;
  r.threeState = true;
  // The default yields a single line, number 12, ticked and not fixed. `names` covers 0 to 2, so
  // its caption stays empty.
  r.defaultString = "112";
  r.names = {"zero", "one", "two"};
  r.chosen = {{0, "zero", true, false}};
  r.master = {{0, "zero", false, false}, {1, "one", false, false}, {2, "two", false, false}};
  WhenShown([](ItemDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("項目選択画面"));
    d->masterList()->setCurrentRow(2);
    d->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
    d->masterList()->setCurrentRow(0);
    d->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();  // there already
    ASSERT_EQ(d->chosenList()->count(), 2);
    // Row 1 is the "two" just added, since adding "zero" again left the list at two lines. Fixing
    // it returns it both ticked and fixed.
    d->chosenList()->setCurrentRow(1);
    d->findChild<QPushButton*>(QStringLiteral("btnFix"))->click();
    d->accept();
  });
  ASSERT_TRUE(dialogs.SelectItems(r));
  ASSERT_EQ(r.chosen.size(), 2u);
  EXPECT_EQ(r.chosen[1], (ItemLine{2, "two", true, true}));

  // The second run starts from the two lines the first one stored in `r`, and the default replaces
  // them instead of adding to them.
  WhenShown([](ItemDialog* d) {
    d->findChild<QPushButton*>(QStringLiteral("btnDefault"))->click();
    d->accept();
  });
  ASSERT_TRUE(dialogs.SelectItems(r));
  ASSERT_EQ(r.chosen.size(), 1u);
  EXPECT_EQ(r.chosen[0], (ItemLine{12, "", true, false}));
}

}  // namespace
}  // namespace zelq
