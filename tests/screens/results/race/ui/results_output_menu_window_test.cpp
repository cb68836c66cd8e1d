// The results window's output menu on the offscreen platform: F8 pops it
// up, its options tick and store, and the screen image goes into a file.
#include "screens/results/race/ui/results_output_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../results_store_fixture.h"
#include "results_window_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_window.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// Runs a whole program session for each test, opens today's results window and drives its output
// commands by F8 menu, window action or direct call. What each command leaves behind is then read
// from the settings, the clipboard, a written file or a dialog. A handler for a blocking dialog is
// given to AnswerModal before the action that opens the dialog is triggered, because that call
// would otherwise wait for an answer. Settle runs after the trigger, so that the output or the
// reopened menu is there when it is checked.
class ResultsOutputMenuTest : public test::SessionFixture {
 protected:
  static TfmDsei* OpenResults(AppSession& s) { return test::OpenTodaysResults(s); }
  // The menu is found as the active popup, so the result is null when F8 showed nothing or
  // something other than a menu. Callers assert it before using it.
  static QMenu* OpenOutputMenu(TfmDsei* w) {
    Press(w->grid(), Qt::Key_F8);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // Looks items up by object name, since their texts can carry the current setting and so change
  // with it.
  static QAction* Item(QMenu* menu, const char* name) { return menu->findChild<QAction*>(name); }
};

TEST_F(ResultsOutputMenuTest, OptionsTickStoreAndReopenTheMenu) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  // The last message explains a failed opening. The empty check is needed because back() on an
  // empty list is undefined.
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  QMenu* menu = OpenOutputMenu(w);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "pmTextOut");
  EXPECT_TRUE(Item(menu, "pmImageOutCsv")->isEnabled());
  EXPECT_TRUE(Item(menu, "pmCsvOutTitle")->isChecked());
  // The text shows the value in force, here the default of all runners.
  EXPECT_EQ(Item(menu, "pmOutTousuLimit")->text(), Q(u8"　[設定] 出力頭数の変更 ( 現在 [ 全頭 ] )"));

  // Ticking "配当も出力する" (on by default) stores it off; the menu is back.
  Item(menu, "pmHtmlOutHaitou")->trigger();
  // trigger() runs the action but does not close the popup as a mouse click would, so the test
  // closes it. Only then can the popup found below be the reopened one.
  menu->close();
  test::Settle(s.window());
  // The constant is one below the position IsOn is asked for, hence the added 1.
  EXPECT_FALSE(ResultsSettings().WindowFlag.IsOn(results_out_flag::kHtmlPayouts + 1));
  QMenu* again = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(again, nullptr);
  // Read from the new menu, so the tick must have come from the stored option.
  EXPECT_FALSE(Item(again, "pmHtmlOutHaitou")->isChecked());
  again->close();
  test::Settle(s.window());
}

TEST_F(ResultsOutputMenuTest, FormattedTextAndHtmlOfTheShownRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  test::TempDir out;
  // The output folder is a Shift-JIS string ending in a slash. The choosers below are given bare
  // file names, which must then land in this temporary folder.
  s.vlm().TextOutDir = PathToSjis(out.path()) + "/";
  QStringList offered;
  // Pops up a fresh menu for each output, notes the name the chooser offers and replaces it with
  // `name`. The ASSERT inside leaves only this lambda, not the test, so after a failure the file
  // checks below still run.
  const auto write = [&](const char* item, const char* name) {
    QMenu* menu = OpenOutputMenu(w);
    ASSERT_NE(menu, nullptr);
    test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
      // Must come before setText, which overwrites the offered name.
      offered << d->nameEdit()->text();
      d->nameEdit()->setText(QString::fromLatin1(name));
      d->accept();
    });
    Item(menu, item)->trigger();
    menu->close();
    test::Settle(s.window());
  };
  write("O1", "result.txt");
  const std::string text = test::ReadAll(out / "result.txt");
  // 78 dashes plus CR and LF make 80 bytes, so the first line can be neither longer nor shorter.
  EXPECT_EQ(text.substr(0, 80), std::string(78, '-') + "\r\n");
  // The file is compared byte by byte, so the expected text is converted to Shift-JIS as well.
  EXPECT_NE(text.find(SJ(u8"着枠 馬  馬名")), std::string::npos) << text;
  EXPECT_NE(text.find(SJ(u8"ゼルク３")), std::string::npos);
  write("HTML1", "result.html");
  const std::string html = test::ReadAll(out / "result.html");
  EXPECT_NE(html.find(SJ(u8"<TH>着</TH><TH>枠</TH>")), std::string::npos) << html;
  EXPECT_NE(html.find("</TABLE><BR>\r\n"), std::string::npos);
  // Each chooser offered the race's own name, as the race-day menu's outputs do.
  const S_SD& race = w->screen().sd();
  // The stem is built from the shown race itself. Only the end of each offer is compared below, so
  // a folder in front of the name does not matter.
  const QString stem = ToQString("SE" + race.Date6() + race.PlaceCode + race.RaceNo);
  ASSERT_EQ(offered.size(), 2);
  EXPECT_TRUE(offered[0].endsWith(stem + ".TXT")) << offered[0].toStdString();
  EXPECT_TRUE(offered[1].endsWith(stem + ".HTM")) << offered[1].toStdString();
}

TEST_F(ResultsOutputMenuTest, RangeCopiesAndTheIndexAccessCheck) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // Rows 1 and 2 selected: their names go to the clipboard, one a line.
  QItemSelectionModel* sel = w->grid()->selectionModel();
  // Two rows by two columns are four cells, yet two names are expected: the copy works by row and
  // takes each runner once. Row 0 is the header row, so the selection starts at the first runner.
  sel->select(QItemSelection(w->grid()->model()->index(1, 0), w->grid()->model()->index(2, 1)),
              QItemSelectionModel::ClearAndSelect);
  // Taken before both copies, so the comparison at the end covers the two of them.
  const std::string before = ResultsSettings().WindowFlag.str();
  RunRangeOutput(*w, 1009);
  EXPECT_EQ(QApplication::clipboard()->text(), Q(u8"ゼルク１\r\nゼルク２\r\n"));
  // This copy must replace the clipboard: the names left over from the first would raise the count
  // of line ends from 3 to 5.
  RunRangeOutput(*w, 1760);
  const QString csv = QApplication::clipboard()->text();
  EXPECT_EQ(csv.count(QStringLiteral("\r\n")), 3) << csv.toStdString();  // the names and two runners
  EXPECT_EQ(ResultsSettings().WindowFlag.str(), before);  // the options come back

  // "ファイル" > the access check of index 1 (the mining index by default).
  QString report, title;
  // The report and title are copied out while the dialog is open, and checked after it has closed.
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    report = d->view()->toPlainText();
    title = d->windowTitle();
    d->reject();
  });
  QAction* check = w->findChild<QAction*>("mmCheckExtIdxFileN");
  ASSERT_NE(check, nullptr);
  check->trigger();
  test::Settle(s.window());
  EXPECT_TRUE(report.contains(Q(u8"◆外部指数ファイルアクセス動作チェック◆"))) << report.toStdString();
  EXPECT_TRUE(report.contains(Q(u8"指数名 「マイニング」")));
  EXPECT_EQ(title, Q(u8"出馬表用指数:"));
}

TEST_F(ResultsOutputMenuTest, RawDataDumpShowsTheStoredRecordsAndCopiesThem) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  std::string ra, hr, se;
  // Reads the same race straight from the store, as the expected content for the dump and for the
  // clipboard.
  ASSERT_GT(s.vlm().ReadRaceRecords(w->screen().sd().RaceKey(), ra, hr, se), 0);
  QString shown;
  bool closed = false;
  test::AnswerModal<DataDumpDialog>([&](DataDumpDialog* d) {
    shown = d->view()->toPlainText();
    // Copying comes before Escape, which closes the dialog.
    d->findChild<QPushButton*>(QStringLiteral("btnCopyAll"))->click();
    Press(d->view(), Qt::Key_Escape);
    closed = !d->isVisible();
  });
  QAction* raw = w->findChild<QAction*>("mmDispRawData");
  ASSERT_NE(raw, nullptr);
  raw->trigger();
  test::Settle(s.window());
  // The text view gives line ends as LF alone, so the record's CR LF is converted before
  // comparing. Only the start is compared, because the view may go on after the first record.
  EXPECT_TRUE(shown.startsWith(ToQString(ra).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
  EXPECT_TRUE(closed);
  std::string clip;
  // Read back as bytes, not as a QString, so that a change in encoding or line ends would show.
  ClipboardText(&clip);
  EXPECT_EQ(clip.substr(0, ra.size()), ra);  // the record's own bytes, CR LF kept
}

TEST_F(ResultsOutputMenuTest, ScreenImageCsvOfTheShownTab) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = OpenResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  test::TempDir out;
  s.vlm().TextOutDir = PathToSjis(out.path()) + "/";
  QMenu* menu = OpenOutputMenu(w);
  ASSERT_NE(menu, nullptr);
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    // Typed without an extension; the file is expected as image.csv, so the extension has to be
    // added on the way.
    d->nameEdit()->setText(QStringLiteral("image"));
    d->accept();
  });
  Item(menu, "pmImageOutCsv")->trigger();
  menu->close();
  test::Settle(s.window());
  const std::string text = test::ReadAll(out / "image.csv");
  // The names line and one line per runner in arrival order.
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << text;
  // The length is taken from the converted text, as Shift-JIS uses two bytes for each of these
  // characters: nine characters and two commas make 20 bytes.
  EXPECT_EQ(text.substr(0, SJ(u8"確定着順,異常コード,").size()), SJ(u8"確定着順,異常コード,"));
  // Steps over CR and LF to the first character of the second line, the winner's: arrival 1,
  // abnormality code 0.
  const size_t second = text.find("\r\n") + 2;
  EXPECT_EQ(text.substr(second, 4), "1,0,");
}

}  // namespace
}  // namespace zelq
