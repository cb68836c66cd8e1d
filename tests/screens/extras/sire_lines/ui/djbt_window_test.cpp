// The sire-line list on the offscreen platform, opened through the main
// menu of a started program: the fetch offered over an empty store, the
// lines it stored, the explanation from column 4, and No over an empty store.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/function_keys.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/jv_record_builder.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "screens/extras/sire_lines/ui/djbt_window.h"
#include "screens/pedigree/sire_lines/ui/keito_window.h"

namespace zelq {
namespace {

constexpr DateTime kLate2024{2024, 12, 1, 10, 0, 0, 0};

// Builds one BT record in the store's input format. A builder error fails the calling test through
// EXPECT but does not end it, so the record is returned even then.
std::string BtRecord(const char* number, const char* id, const std::string& name) {
  devtools::JvRecordBuilder b("BT");
  b.Header('1', "20240101")
      .Set("HansyokuNum", number)
      .Set("KeitoId", id)
      .Set("KeitoName", name)
      .Set("KeitoEx", SJ(u8"系統の解説"));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Triggers the menu action and lets the window settle, then searches the MDI subwindows by type.
// It returns null when the action or the window is missing, so callers assert on the result before
// using it. The empty-store question comes up inside this call, which is why its answer has to be
// scripted beforehand.
TfmDjbt* OpenDjbt(test::StartedProgram& p) {
  QAction* a = p.window().findAction(QStringLiteral("mmDBT"));
  EXPECT_NE(a, nullptr);
  if (a == nullptr) return nullptr;
  a->trigger();
  test::Settle(p.window());
  TfmDjbt* found = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDjbt*>(sub)) found = w;
  }
  return found;
}

const char8_t kEmptyQuestion[] =
    u8"血統系統解説データが未登録か、存在しません.\r\n\r\n　　Data "
    u8"Labからデータをダウンロードしますか？";

TEST(TfmDjbtWindowTest, YesFetchesTheLinesAndColumnFourOpensTheExplanation) {
  test::StartedProgram p(true, kLate2024);
  p.window().show();
  devtools::GeneratedSeason lines;
  lines.year = 2024;
  devtools::JvDataFile f;
  f.dataSpec = "BLOD";
  f.kind = "BT";
  f.name = "BT2024";
  f.stamp = "20241231100000";
  // The file body is the two records joined end to end, so the count set below must stay at 2
  // unless a record is added or removed here.
  f.records =
      BtRecord("01234567", "1A", SJ(u8"サンデー")) + BtRecord("01234568", "1A2B", SJ(u8"ディープ"));
  f.count = 2;
  lines.files.push_back(f);
  std::string error;
  ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), lines, p.jvFolder(), &error)) << error;
  p.vlm().CheckJvLink();
  p.messenger().Script(Answer::kYes);
  TfmDjbt* w = OpenDjbt(p);
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(p.messenger().texts().empty());
  EXPECT_EQ(p.messenger().texts().front(), SJ(kEmptyQuestion));
  ASSERT_TRUE(w->gridShown());
  ASSERT_EQ(w->grid()->model()->rowCount(), 2);
  // The record holds the bare name; the list adds "系" to it.
  EXPECT_EQ(w->list().EditText(1, 1, false), SJ(u8"サンデー系"));

  // Shift held on the grid shows the guide's Shift row, released the plain one.
  QTest::keyPress(w->grid(), Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(p.vlm().FunctionKeys.frontRow(), FunctionKeyGuide::Row::kShift);
  QTest::keyRelease(w->grid(), Qt::Key_Shift, Qt::NoModifier);
  EXPECT_EQ(p.vlm().FunctionKeys.frontRow(), FunctionKeyGuide::Row::kNone);

  bool opened = false;
  // The answer is prepared before the cell is opened, because a modal dialog keeps control until
  // it is closed. The flag proves that the dialog really appeared.
  test::AnswerModal<TfmDJBE>([&opened](TfmDJBE* d) {
    opened = true;
    d->reject();
  });
  w->OpenCell(1, 4);
  EXPECT_TRUE(opened);
  w->close();
}

TEST(TfmDjbtWindowTest, NoOverAnEmptyStoreLeavesNoData) {
  test::StartedProgram p(true, kLate2024);
  p.window().show();
  p.messenger().Script(Answer::kNo);
  TfmDjbt* w = OpenDjbt(p);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->gridShown());
  // Exactly one text means that declining brings no second message after the question.
  ASSERT_EQ(p.messenger().texts().size(), 1u);
  EXPECT_EQ(p.messenger().texts().front(), SJ(kEmptyQuestion));
  w->close();
}

}  // namespace
}  // namespace zelq
