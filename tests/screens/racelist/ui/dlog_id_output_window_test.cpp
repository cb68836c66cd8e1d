// The race list's race-id items in the started program over a generated
// season: F8 > "レースID出力(馬番無し)" in the CSV add-on mode writes one id per
// row, and that file read back as the search range "レースIDリストファイル"
// lists the same races; the radio items keep their choice and open the menu
// again; "全レースIDをクリップボードにコピーする" > "レースID(馬番含む)" puts
// the rows' ids on the clipboard; the totals panel goes there too.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/output/dlog_race_id_output.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "store/os_ud.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

class DlogIdOutputWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    test::StoreRaceSeason(p_->vlm());
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    test::CloseWindowsUnasked(p_->session());
  }
  // "レース検索" with the conditions as they stand, then "継続/再検索": the winners back from today.
  static TfmDlog* OpenDayList() { return test::OpenWinnersBackFromToday(*p_); }
  static std::set<std::string> RowRaces(TfmDlog* w) {
    std::set<std::string> races;
    for (const OS_UD& r : w->search().Rows) races.insert(RunRaceKey(r));
    return races;
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  static test::StartedProgram* p_;
};

test::StartedProgram* DlogIdOutputWindowTest::p_ = nullptr;

TEST_F(DlogIdOutputWindowTest, RaceIdsWrittenFromF8ReadBackAsTheSameRaces) {
  TfmDlog* w = OpenDayList();
  ASSERT_NE(w, nullptr);
  ASSERT_GT(w->search().Rows.size(), 2u);
  QMenu* basic = w->outputMenu()->basicMenu();

  // The CSV add-on mode: the radio item keeps its number and opens the menu again.
  QAction* csv = basic->findChild<QAction*>(QStringLiteral("pmOutIDAddItem1"));
  ASSERT_NE(csv, nullptr);
  csv->trigger();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("pmTextOut"));
  popup->close();
  EXPECT_EQ(RaceIdOptionsFromFlags(w->flags()).addOn, 1);
  basic->popup(QPoint(0, 0));
  EXPECT_TRUE(csv->isChecked());
  basic->close();
  QAction* mode = basic->findChild<QAction*>(QStringLiteral("pmOutSomeIDMode2"));
  ASSERT_NE(mode, nullptr);
  mode->trigger();
  if (QWidget* again = QApplication::activePopupWidget()) again->close();
  EXPECT_EQ(RaceIdOptionsFromFlags(w->flags()).someIdMode, 2);

  // F8 > "レースID出力(馬番無し)": one race key per row.
  const std::filesystem::path file = p_->dir() / "race_ids.txt";
  {
    test::FakeCommonDialogs dialogs;
    dialogs.onFile = [&file](const FileChooserRequest&) { return PathToSjis(file); };
    QAction* item = basic->findChild<QAction*>(QStringLiteral("pmRaceIDOut1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), Q(u8"レースID出力(馬番無し)"));
    item->trigger();
    test::Settle(p_->window());
    ASSERT_EQ(dialogs.files.size(), 1u);
    EXPECT_EQ(dialogs.files[0].title, SJ(u8"レースID出力ファイルの指定"));
  }
  std::string text;
  ASSERT_TRUE(LoadTextFile(PathToSjis(file), &text));
  const std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), w->search().Rows.size());
  std::set<std::string> written(lines.begin(), lines.end());
  EXPECT_EQ(written, RowRaces(w));

  // The file as the search range "レースIDリストファイル" of a new list.
  TfmDlog* back = test::OpenEmptySearch(p_->session());
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back, w);
  {
    test::FakeCommonDialogs dialogs;
    dialogs.onFile = [&file](const FileChooserRequest&) { return PathToSjis(file); };
    test::AnswerModal<TfmDlogS1>([](TfmDlogS1* s) {
      s->item(6)->click();
      s->button("spbExecute")->click();
    });
    back->FunctionKey(9);
    test::Settle(p_->window());
  }
  EXPECT_EQ(back->search().RangeKind, 6);
  EXPECT_EQ(RowRaces(back), RowRaces(w));
}

TEST_F(DlogIdOutputWindowTest, TheFileMenuCopiesRaceIdsAndTheTotals) {
  TfmDlog* w = OpenDayList();
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 2u);
  QMenuBar* bar = w->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->actions().isEmpty());
  EXPECT_EQ(bar->actions().front()->text(), Q(u8"ファイル(&F)"));
  QMenu* copy = w->findChild<QMenu*>(QStringLiteral("mmCopyRaceID"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->title(), Q(u8"全レースIDをクリップボードにコピーする"));
  QAction* withHorse = copy->findChild<QAction*>(QStringLiteral("mmCopyRaceID0"));
  ASSERT_NE(withHorse, nullptr);
  EXPECT_EQ(withHorse->text(), Q(u8"レースID(馬番含む)"));
  withHorse->trigger();
  std::string clip;
  ClipboardText(&clip);
  std::string want;
  for (const OS_UD& r : rows) want += RunRunnerKey(r) + "\r\n";
  EXPECT_EQ(clip, want);

  // Only marked rows: none marked says so.
  const size_t said = p_->messenger().texts().size();
  copy->findChild<QAction*>(QStringLiteral("mmCopyRaceID11"))->trigger();
  ASSERT_EQ(p_->messenger().texts().size(), said + 1);
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"有効なレースIDがありません"));

  // "下部着度数欄をクリップボードにコピーする": the header and the seven lines.
  w->findChild<QAction*>(QStringLiteral("mmCopyAllDosu"))->trigger();
  ClipboardText(&clip);
  const std::vector<std::string> lines = Lines(clip);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], SJ(u8"全成績　") + FromQString(w->totals()->line(0)->text()));
  EXPECT_EQ(lines[5], SJ(u8"牝　馬　") + FromQString(w->totals()->line(5)->text()));
}

}  // namespace
}  // namespace zelq
