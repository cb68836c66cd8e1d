// The horse search window's list written to a file with the window's own
// columns and switches, in the program as main() starts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

#include <fstream>
#include <sstream>
#include <string>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_out_choice.h"
#include "screens/horse/search/ui/suma_window_out.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list_output.h"
#include "screens/horse/search/ui/suma_window.h"
#include "../suma_records.h"

namespace zelq {
namespace {

// Two stored horses go to a search window by request, then WriteHorseList writes them straight to
// a temporary file without the output dialog. The checks are made on the raw bytes, so separators,
// line ends and the Shift-JIS encoding all count.
TEST(SumaOutputWindowTest, WritesTheShownTabWithTheWindowsSwitches) {
  test::StartedProgram p;
  p.window().show();
  TVLM& v = p.vlm();
  for (const char* key : {"21100001", "21100002"}) {
    test::SumaHorse h;
    h.key = key;
    ASSERT_TRUE(v.StoreUmaRecord(test::SumaUmRecord(h)));
  }
  // The request joins the horse keys without a separator, eight characters each, so these 16
  // characters stand for "21100001" and "21100002" and the list must hold 2 horses.
  v.Screens().Call(SendToSumaReq{"2110000121100002", false}, OpenContext{v.GeneralRoot, nullptr});
  test::Settle(p.window());
  TfmSuma* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* s = qobject_cast<TfmSuma*>(sub)) w = s;
  }
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->list().count(), 2);
  w->SelectTab(2);
  auto* rowNumbers = w->findChild<QAction*>("mmDispNo");
  ASSERT_NE(rowNumbers, nullptr);
  // Triggering a checkable action toggles it, so it is triggered only while off; doing it
  // regardless would hide the row numbers if they were already shown, and the "1, " and "2, "
  // checks below rely on them.
  if (!rowNumbers->isChecked()) rowNumbers->trigger();
  test::Settle(p.window());

  const std::string name = TempFileName1();
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, kOutputReplaceSilently));
  ASSERT_TRUE(w->WriteHorseList(kSumaOutImageCsv, false, 0, 0, -1, -1, file));
  // Closing comes before the file is read back, because output still held in a buffer would be
  // absent from the bytes compared below.
  ASSERT_TRUE(file.Close());
  std::ifstream in(name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  EXPECT_TRUE(text.starts_with(SJ(u8"Ｍ No., 馬名,Ｃ,性別,年齢,厩舎,"))) << text;
  // The leading line break ties the number to the start of a row, so a 1 inside some other column
  // cannot satisfy the check.
  EXPECT_NE(text.find("\r\n1, "), std::string::npos);
  EXPECT_NE(text.find("\r\n2, "), std::string::npos);
  EXPECT_TRUE(text.ends_with(",\r\n") || text.ends_with("\r\n"));
  EXPECT_EQ(w->WriteOptions().columns.size(), 21u);
}

// Two stored horses sent to a new horse search window.
TfmSuma* SumaWithTwoHorses(test::StartedProgram& p) {
  TVLM& v = p.vlm();
  for (const char* key : {"21100001", "21100002"}) {
    test::SumaHorse h;
    h.key = key;
    // One side is made a std::string so that the characters are compared; two plain const char*
    // would compare addresses.
    h.name = key == std::string("21100001") ? SJ(u8"ゼルクスター") : SJ(u8"ゼルクアロー");
    // EXPECT is used here since gtest's ASSERT macros return without a value and do not compile in
    // a function that returns a pointer. A failed store is reported and the caller goes on to its
    // own checks.
    EXPECT_TRUE(v.StoreUmaRecord(test::SumaUmRecord(h)));
  }
  v.Screens().Call(SendToSumaReq{"2110000121100002", false}, OpenContext{v.GeneralRoot, nullptr});
  test::Settle(p.window());
  TfmSuma* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* s = qobject_cast<TfmSuma*>(sub)) w = s;
  }
  return w;
}

// Binary mode keeps each "\r\n" as two bytes on every platform, which the line splitting needs. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SumaOutputWindowTest, OutputButtonWritesTheChosenFormatAndRemembersIt) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = SumaWithTwoHorses(p);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->list().count(), 2);
  const std::filesystem::path file = p.dir() / "horses.csv";
  QString title, shown, fileTitle;
  // The answer is set up before the click that opens the dialog. It copies what it sees into outer
  // variables, which are compared once the dialog is done.
  test::AnswerModal<TfmSumaOut>([&](TfmSumaOut* d) {
    title = d->windowTitle();
    EXPECT_EQ(d->FormatIndex(), 0);
    EXPECT_EQ(d->ScopeIndex(), 0);
    d->SetFormatIndex(10);  // "馬データ検索CSV形式(項目名付き)"
    // The file chooser opens from within OkClick, so its answer has to be registered inside the
    // first answer and before that call.
    test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* f) {
      fileTitle = f->windowTitle();
      f->nameEdit()->setText(ToQString(PathToSjis(file)));
      f->accept();
    });
    d->OkClick();
  });
  w->textOutButton()->click();
  test::Settle(p.window());
  EXPECT_EQ(title, Q(u8"馬データ検索・出力指定"));
  EXPECT_EQ(fileTitle, Q(u8"馬データ検索・CSV形式出力ファイル名の指定"));
  const std::string text = ReadBytes(file);
  std::vector<std::string> lines;
  // Splits the text at "\r\n" and demands that the last line ends with one too. For "a\r\nb\r\n"
  // the ends are found at 1 and 4, at moves from 0 to 3 to 6, and the loop stops with two lines.
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << text;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 3u) << text;
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"馬名,血統登録番号,性別,"))) << lines[0];
  // The file shows the registration number with its century: the stored key 21100001 comes out as
  // 2021100001.
  EXPECT_TRUE(lines[1].starts_with(SJ(u8"ゼルクスター,2021100001,"))) << lines[1];
  EXPECT_TRUE(lines[2].starts_with(SJ(u8"ゼルクアロー,2021100002,"))) << lines[2];

  // F8 reopens on the format and scope chosen last; the close box cancels.
  int format = -1, scope = -1, result = 0;
  // The outer variables start with values other than the expected ones (-1, -1 and 0), so the
  // checks fail if this answer never runs.
  test::AnswerModal<TfmSumaOut>([&](TfmSumaOut* d) {
    format = d->FormatIndex();
    scope = d->ScopeIndex();
    // The scope is changed just before the dialog is closed. The cancel still gives -1, yet
    // lastOutScope must be 1 afterwards: the scope is remembered even when nothing is written.
    d->SetScopeIndex(1);
    d->close();
    result = d->Result();
  });
  w->FunctionKey(8);
  test::Settle(p.window());
  EXPECT_EQ(format, 10);
  EXPECT_EQ(scope, 0);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(w->lastOutScope(), 1);
  EXPECT_EQ(ReadBytes(file), text) << "a cancelled dialog writes nothing";

  // The explanation follows the chosen format.
  QString explained;
  test::AnswerModal<TfmSumaOut>([&](TfmSumaOut* d) {
    explained = d->explanation()->text();
    d->reject();
  });
  w->FunctionKey(8);
  test::Settle(p.window());
  // Explanations have their own numbering: format index 10, chosen earlier, goes with explanation
  // 5.
  EXPECT_EQ(explained, ToQString(SumaOutExplanation(5)));
}

TEST(SumaOutputWindowTest, BatchFormatsOfferTheHorseDataWindowsTabs) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = SumaWithTwoHorses(p);
  ASSERT_NE(w, nullptr);
  test::AnswerModal<TfmSumaOut>([](TfmSumaOut* d) {
    d->SetFormatIndex(11);  // "馬データ・★画面イメージ(HTML)・一括(選択)"
    d->OkClick();
  });
  w->FunctionKey(8);
  test::Settle(p.window());
  // The batch format leads to a tab menu that is still open when the dialog has gone, so the test
  // can read its captions and then close it itself.
  QMenu* tabs = w->batchTabMenu();
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(tabs->isVisible());
  QStringList captions;
  for (QAction* a : tabs->actions()) captions << a->text();
  tabs->close();
  // One heading at index 0 and 18 entries after it make 19, so the first tab's caption is at index
  // 1.
  ASSERT_EQ(captions.size(), 19);
  EXPECT_EQ(captions[0], Q(u8"<<  馬データ画面タブ選択  >>"));
  EXPECT_EQ(captions[1], Q(u8"戦歴１"));
  EXPECT_TRUE(captions[13].startsWith(Q(u8"★"))) << captions[13].toStdString();
  // A cancelled file choice writes nothing and leaves the window usable.
  test::AnswerModal<FileChooserDialog>([](FileChooserDialog* f) { f->reject(); });
  // The slot is called directly because the menu has already been closed; its file chooser is
  // answered by the reject set up just before.
  w->pmSelOutUdTabNoClick(1);
  test::Settle(p.window());
  EXPECT_TRUE(w->isEnabled());
}

TEST(SumaOutputWindowTest, RangeItemsCopyTheSelectedRowsToTheClipboard) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = SumaWithTwoHorses(p);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->list().count(), 2);
  QTableView* grid = w->grid();
  const int name = 1;  // the name column of the first tab (after the mark)
  grid->setCurrentIndex(grid->model()->index(0, name));
  // ClearAndSelect replaces any selection left by setCurrentIndex, so exactly two rows by two
  // columns are selected, columns 1 and 2.
  grid->selectionModel()->select(QItemSelection(grid->model()->index(0, name), grid->model()->index(1, name + 1)),
                                 QItemSelectionModel::ClearAndSelect);
  // The pop-up offers the range items for a rectangle.
  QMenu* popup = w->findChild<QMenu*>("pmSuma");
  ASSERT_NE(popup, nullptr);
  // Emitting the signal by hand lets the menu adjust its items to the selection without being
  // opened.
  emit popup->aboutToShow();
  QAction* excel = w->findChild<QAction*>("pmRangeCopyToExcel");
  ASSERT_NE(excel, nullptr);
  EXPECT_TRUE(excel->isVisible());
  EXPECT_EQ(excel->text(), Q(u8"選択範囲をクリップボードにコピー(CSV/エクセル用)"));
  EXPECT_FALSE(w->findChild<QAction*>("pmDuma")->isVisible());

  // A known text goes in first, so that a copy which does nothing cannot pass on older clipboard
  // content.
  CopyToClipboard("before");
  excel->trigger();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_NE(copied, "before");
  EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 3) << copied;  // the titles and two rows
  EXPECT_NE(copied.find('\t'), std::string::npos) << copied;
  EXPECT_EQ(copied.find(','), std::string::npos) << copied;

  // "選択行の馬名のみ": the names whatever columns are selected.
  grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 3), grid->model()->index(1, 4)),
                                 QItemSelectionModel::ClearAndSelect);
  // The selection now covers columns 3 and 4 and leaves out the name column 1, yet both names must
  // be copied, without a title line.
  w->findChild<QAction*>("pmRangeCopyName")->trigger();
  ClipboardText(&copied);
  EXPECT_EQ(copied, SJ(u8"ゼルクスター\r\nゼルクアロー\r\n"));

  // CSV to the clipboard: comma-separated.
  w->findChild<QAction*>("pmRangeCopyToCsv")->trigger();
  ClipboardText(&copied);
  // The clipboard held only the two names, which contain no comma, so finding one shows that the
  // CSV copy replaced them.
  EXPECT_NE(copied.find(','), std::string::npos) << copied;
}

}  // namespace
}  // namespace zelq
