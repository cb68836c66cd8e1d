// The race list's output menus in the started program over a generated
// season: F8 opens "基本ファイル出力" at the list panel, its list and tally
// items and the totals text write into the file chosen, a selected block
// goes to the clipboard as tab text, the fixed CSVs say they are not built
// yet, and an empty list says "データがありません" and opens no menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "dlog_window_steps.h"
#include "foundation/clipboard.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

class DlogOutputWindowTest : public ::testing::Test {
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
  // Triggers the basic menu's item `name` with the file dialog answering `file`.
  static std::string WriteThrough(TfmDlog* w, const char* name, const std::string& file) {
    test::FakeCommonDialogs dialogs;
    dialogs.onFile = [&](const FileChooserRequest&) { return (p_->dir() / file).string(); };
    QAction* a = w->outputMenu()->basicMenu()->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    if (a == nullptr) return {};
    a->trigger();
    test::Settle(p_->window());
    EXPECT_EQ(dialogs.files.size(), 1u) << name;
    std::string text;
    EXPECT_TRUE(LoadTextFile((p_->dir() / file).string(), &text)) << name;
    return text;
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

test::StartedProgram* DlogOutputWindowTest::p_ = nullptr;

TEST_F(DlogOutputWindowTest, F8OpensTheMenuAndWritesTheListAndTheTally) {
  TfmDlog* w = OpenDayList();
  ASSERT_NE(w, nullptr);
  const size_t rows = w->search().Rows.size();
  ASSERT_GT(rows, 2u);

  // F8: the basic menu at the list panel's point (20, 15); Shift+F8 the extended one.
  for (const auto& [code, name] : {std::pair{8, "pmTextOut"}, std::pair{28, "pmTextOut2"}}) {
    w->FunctionKey(code);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << code;
    EXPECT_EQ(popup->objectName(), QString::fromLatin1(name));
    const QWidget* panel = w->findChild<QStackedWidget*>(QStringLiteral("plMain"));
    // At the point, or moved up as far as the menu needs to fit the screen.
    const QPoint at = panel->mapToGlobal(QPoint(20, 15));
    const bool fitsBelow =
        at.y() + popup->height() <= popup->screen()->availableGeometry().bottom() + 1;
    EXPECT_EQ(popup->pos().x(), at.x()) << code;
    EXPECT_TRUE(popup->pos().y() == at.y() || (!fitsBelow && popup->pos().y() < at.y())) << code;
    popup->close();
  }

  // "レース一覧・★画面イメージ(&CSV形式)": one line per row, the title line with the option.
  const std::string path = (p_->dir() / "list.csv").string();
  w->outputMenu()->setOption(DlogOutputMenu::kCsvTitleL, false);
  std::vector<std::string> lines = Lines(WriteThrough(w, "pmListCsv", "list.csv"));
  EXPECT_EQ(lines.size(), rows);
  w->outputMenu()->setOption(DlogOutputMenu::kCsvTitleL, true);
  std::filesystem::remove(path);
  lines = Lines(WriteThrough(w, "pmListCsv", "list.csv"));
  ASSERT_EQ(lines.size(), rows + 1);
  EXPECT_NE(lines[0].find(','), std::string::npos);
  // The option is the window's [DLOG] "WindowFlag" character 21.
  EXPECT_TRUE(w->flags().IsOn(21));

  // "レース一覧・成績CSV形式(項目固定)": the title, then one line per row.
  lines = Lines(WriteThrough(w, "pmListCsvFixed", "fixed.csv"));
  ASSERT_EQ(lines.size(), rows + 1);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"年,月,日,回次,場所,日次,"))) << lines[0];
  EXPECT_TRUE(lines[1].starts_with(w->search().Rows.front().OSYear.str() + ",")) << lines[1];

  // The jockeys' tally as HTML: the page head, a header row and one row per group.
  w->ShowSumKind(1);
  const size_t groups = w->sumView()->engine().groups.size();
  ASSERT_GT(groups, 0u);
  const std::string html = WriteThrough(w, "pmSumHtml", "sum.html");
  EXPECT_TRUE(html.starts_with(HtmlHeader(FromQString(w->windowTitle())))) << html.substr(0, 200);
  size_t rowTags = 0;
  for (size_t at = html.find("<TR"); at != std::string::npos; at = html.find("<TR", at + 1)) ++rowTags;
  EXPECT_EQ(rowTags, groups + 1);

  // "総集計値(下段)のみ(整形テキスト)": the totals panel as it shows, between 86-dash rules.
  lines = Lines(WriteThrough(w, "pmTotalsText", "totals.txt"));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"集計期間："))) << lines[0];
  EXPECT_EQ(lines[2], std::string(86, '-'));
  EXPECT_EQ(lines[10], lines[2]);
  const DlogTotalsPanel* totals = w->totals();
  EXPECT_EQ(lines[3], SJ(u8"全成績") + FromQString(totals->line(0)->text()));
  EXPECT_EQ(lines[7], SJ(u8"牝  馬") + FromQString(totals->line(5)->text()));
  EXPECT_EQ(lines[8], SJ(u8"１人気") + FromQString(totals->line(4)->text()));
  EXPECT_NE(FromQString(totals->line(0)->text()).find('/'), std::string::npos);
  EXPECT_EQ(lines[12], SJ(u8"人気信頼度   ") + FromQString(totals->trust->text()));
  EXPECT_EQ(lines[15], "");

  // "集計(CSV形式/項目固定)" of the jockeys: the long title (on by default),
  // then one line per group, each led by the kind and the period and ended
  // by a comma.
  lines = Lines(WriteThrough(w, "pmSumCsvFixed", "sum_fixed.csv"));
  ASSERT_EQ(lines.size(), groups + 1);
  EXPECT_TRUE(lines[0].starts_with(SJ(u8"集計種別,集計開始期間,"))) << lines[0];
  EXPECT_TRUE(lines[1].starts_with(SJ(u8"騎手,"))) << lines[1];
  EXPECT_EQ(lines[1].back(), ',');
}

TEST_F(DlogOutputWindowTest, ASelectedBlockGoesToTheClipboardAsTabText) {
  TfmDlog* w = OpenDayList();
  ASSERT_NE(w, nullptr);
  w->ShowSumKind(0);
  QTableView* grid = w->ListGrid(kListGridMain);
  ASSERT_GE(grid->model()->columnCount(), 2);
  QMenu* popup = w->listPopup();
  QAction* copy = popup->findChild<QAction*>(QStringLiteral("pmRangeOut263"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), Q(u8"選択範囲をクリップボードにコピー(CSV/エクセル用)"));
  // One cell: the range items stay hidden.
  grid->setCurrentIndex(grid->model()->index(0, 0));
  emit popup->aboutToShow();
  EXPECT_FALSE(copy->isVisible());
  // Rows 1-2 of columns 0-1.
  const QItemSelection block(grid->model()->index(0, 0), grid->model()->index(1, 1));
  grid->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
  emit popup->aboutToShow();
  EXPECT_TRUE(copy->isVisible());
  CopyToClipboard("before");
  grid->setFocus();
  copy->trigger();
  std::string clip;
  ClipboardText(&clip);
  // The CSV title option is on by default: the title line, then the two rows.
  const std::vector<std::string> lines = Lines(clip);
  ASSERT_EQ(lines.size(), 3u) << clip;
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1) << line;
}

TEST_F(DlogOutputWindowTest, AnEmptyListSaysSoAndOpensNoMenu) {
  TfmDlog* w = OpenDayList();
  ASSERT_NE(w, nullptr);
  w->search().Rows.clear();
  for (int code : {8, 28}) {
    const size_t said = p_->messenger().texts().size();
    w->FunctionKey(code);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << code;
    ASSERT_EQ(p_->messenger().texts().size(), said + 1) << code;
    EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"データがありません"));
  }
}

}  // namespace
}  // namespace zelq
