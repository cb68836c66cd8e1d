// The CSV viewer "CSVデータ読込" in a started program: loads from a file and
// the editor with their question and errors, the views and the separators.
#include "userdata/ui/csv_view_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "../../app/ui/session_fixture.h"
#include "app/ui/simple_editor.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// Drives the CSV viewer in a started session: lines go straight into the view's SourceLines, the
// dialog is shown, and the lines, labels and grid are then checked. Message boxes reach the
// fixture's messenger_, which takes scripted answers and records the texts. A handler for a modal
// dialog has to be set with AnswerModal before the call that opens it, because that call does not
// return until the dialog closes.
class CsvViewDialogTest : public test::SessionFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(s_.Start({})); }
  AppSession s_{clock_, RegisterScreens, &messenger_};
};

TEST_F(CsvViewDialogTest, AMissingFileIsSaidAndTheDataStay) {
  CsvViewDialog d;
  d.view().SourceLines = {"a,b"};
  d.show();
  EXPECT_EQ(d.countLabel()->text(), Q(u8"データ数 1 件 / 項目数 2"));
  const std::string missing = PathToSjis(dir_ / "none.csv");
  EXPECT_FALSE(d.LoadFile(missing));
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"指定されたファイルがありません.\r\n\r\n") + missing);
  EXPECT_EQ(d.view().SourceLines, std::vector<std::string>{"a,b"});
}

TEST_F(CsvViewDialogTest, TypedDataReplaceTheLinesAfterTheQuestion) {
  CsvViewDialog d;
  d.view().SourceLines = {"a,b"};
  d.show();
  messenger_.Script(Answer::kNo);  // "現在のデータがクリアされますが、よろしいですか？"
  d.Load(3);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"現在のデータがクリアされますが、よろしいですか？"));
  EXPECT_EQ(d.view().SourceLines, std::vector<std::string>{"a,b"});

  messenger_.Script(Answer::kYes);
  test::AnswerModal<SimpleEditorDialog>([](SimpleEditorDialog* e) {
    // The blank middle line must survive as an empty string, and tab, comma and semicolon all
    // occur so that the separator has to be chosen.
    e->body()->memo()->setPlainText(QStringLiteral("x\ty,z\n\n;c"));
    e->okButton()->click();
  });
  d.Load(3);
  EXPECT_EQ(d.view().SourceLines, (std::vector<std::string>{"x\ty,z", "", ";c"}));
  // Splitting "x\ty,z" at the tab or at the comma gives 2 items either way, so only the tool tip
  // below proves that the tab was picked.
  EXPECT_EQ(d.countLabel()->text(), Q(u8"データ数 3 件 / 項目数 2"));
  EXPECT_EQ(d.findChild<QPushButton*>("spbSpcAuto")->toolTip(), Q(u8"現在：タブ区切り"));
  d.findChild<QWidget*>("ckbUseOnlyCR")->setProperty("checked", false);
  EXPECT_EQ(d.countLabel()->text(), Q(u8"データ数 1 件 / 項目数 2"));
  d.findChild<QPushButton*>("spbSpcAll")->click();
  // The first source line sits at row 1, column 1, now unsplit at both tab and comma.
  EXPECT_EQ(d.grid()->model()->index(1, 1).data().toString(), QStringLiteral("x\ty,z"));

  QString title, text;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* dump) {
    title = dump->windowTitle();
    text = dump->view()->toPlainText();
    dump->reject();
  });
  d.findChild<QPushButton*>("spbDispOriginalData")->click();
  // The dump still counts all 3 source lines, although the view's own count has dropped to 1.
  EXPECT_TRUE(title.contains(Q(u8"全 3 件"))) << title.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(";c"))) << text.toStdString();
}

// The data columns share the grid's width, 64 pixels at least, the last
// taking what is left; a line of thousands of fields gives each its 64.
TEST_F(CsvViewDialogTest, TheDataColumnsShareTheWidth) {
  CsvViewDialog d;
  d.view().SourceLines = {"a,b,c"};
  d.show();
  QApplication::processEvents();
  QTableView* g = d.grid();
  ASSERT_EQ(g->model()->columnCount(), 4);
  EXPECT_EQ(g->columnWidth(1), g->columnWidth(2));
  EXPECT_GT(g->columnWidth(1), 64);
  EXPECT_GE(g->columnWidth(3), 64);
  // 5000 commas make 5001 empty fields; with the leading column 0 that is 5002 columns, the data
  // in 1 to 5001.
  d.view().SourceLines = {std::string(5000, ',')};
  // Lines replaced after the dialog is shown need this call before the grid is read.
  d.RebuildRows();
  ASSERT_EQ(g->model()->columnCount(), 5002);
  for (int c : {1, 2500, 5000, 5001}) EXPECT_EQ(g->columnWidth(c), 64) << c;
  EXPECT_EQ(d.grid()->model()->index(1, 5001).data().toString(), QString());
}

}  // namespace
}  // namespace zelq
