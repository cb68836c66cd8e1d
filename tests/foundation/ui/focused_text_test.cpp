// Names under the cursor of lists, tables and labels, and the combo boxes'
// most-recently-used lists.
#include "foundation/ui/focused_text.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

TEST(FocusedText, ListsTablesAndLabelsGiveTheirName) {
  QListWidget list;
  // The first character of a list line is left out of the name, and a line of dashes gives no
  // name.
  list.addItems({ToQString("x" + SJ(u8"サクラ")), QStringLiteral("----")});
  list.setCurrentRow(0);
  EXPECT_EQ(GetFocusedControlText(&list), SJ(u8"サクラ"));
  list.setCurrentRow(1);
  EXPECT_EQ(GetFocusedControlText(&list), "");

  QListWidget ttds;
  // This object name changes how a list is read: the first character stays and the remark behind
  // the nine kana is dropped.
  ttds.setObjectName(QStringLiteral("clbxTTDS"));
  ttds.addItem(ToQString(SJ(u8"アイウエオカキクケ") + "(remark)"));
  ttds.setCurrentRow(0);
  EXPECT_EQ(GetFocusedControlText(&ttds), SJ(u8"アイウエオカキクケ"));

  QTableWidget table(2, 2);
  // The bracketed mark in front goes, the letters behind the name stay.
  table.setItem(1, 1, new QTableWidgetItem(ToQString("(" + SJ(u8"美") + ")" + SJ(u8"ミホノ") + "AB")));
  table.setCurrentCell(1, 1);
  EXPECT_EQ(GetFocusedControlText(&table), SJ(u8"ミホノ") + "AB");

  // A doubled ampersand is how a label's text writes a single one.
  QLabel label(QStringLiteral("A&&B Horse"));
  EXPECT_EQ(GetFocusedControlText(&label), "A&B Horse");
  QLineEdit edit(QStringLiteral("text"));
  EXPECT_EQ(GetFocusedControlText(&edit), "");
}

TEST(FocusedText, ComboMruPushMovesTheItemUnchanged) {
  QComboBox combo;
  combo.setEditable(true);
  combo.addItems({"one", "two", "three", "FOUR"});
  // The match ignores case: FOUR moves to the front in its own spelling and the count stays 4,
  // while the edit field shows "four" as pushed. An unknown text is inserted in front, an empty
  // one changes nothing.
  ComboMruPush(&combo, "four");
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("FOUR"));
  EXPECT_EQ(combo.itemText(3), QStringLiteral("three"));
  EXPECT_EQ(combo.currentText(), QStringLiteral("four"));
  ComboMruPush(&combo, "five");
  EXPECT_EQ(combo.count(), 5);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("five"));
  ComboMruPush(&combo, "");
  EXPECT_EQ(combo.count(), 5);
}

}  // namespace
}  // namespace zelq
