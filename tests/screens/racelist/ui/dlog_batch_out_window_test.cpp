// The race list's extended output menu in the started program over a
// generated season: Shift+F8 > "レース・成績出力(HTML)" writes one results
// block per race of the period, "JV-Data一括出力" > "JV-Data:レース詳細" one
// race record per race, and the menu shows the results screen's ★ tab
// titles and the settings as they stand.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QString>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/output/dlog_batch_out.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_settings.h"
#include "store/os_ud.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

class DlogBatchOutWindowTest : public ::testing::Test {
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
  void TearDown() override { test::CloseWindowsUnasked(p_->session()); }
  // Triggers the extended menu's item `name` (the first of that name, or
  // the one captioned `caption`) with the file dialog answering `file`.
  static std::string WriteThrough(TfmDlog* w, const char* name, const std::string& file,
                                  const char8_t* caption = nullptr) {
    test::FakeCommonDialogs dialogs;
    const std::string path = (p_->dir() / file).string();
    std::filesystem::remove(path);
    dialogs.onFile = [&](const FileChooserRequest&) { return path; };
    QAction* a = nullptr;
    for (QAction* c : w->outputMenu()->extendedMenu()->findChildren<QAction*>(QString::fromLatin1(name))) {
      if (a == nullptr && (caption == nullptr || c->text() == Q(caption))) a = c;
    }
    EXPECT_NE(a, nullptr) << name;
    if (a == nullptr) return {};
    a->trigger();
    test::Settle(p_->window());
    std::string text;
    EXPECT_TRUE(LoadTextFile(path, &text)) << name;
    return text;
  }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  static test::StartedProgram* p_;
};

test::StartedProgram* DlogBatchOutWindowTest::p_ = nullptr;

TEST_F(DlogBatchOutWindowTest, ShiftF8WritesResultsAndRaceRecordsOfEveryRaceOfThePeriod) {
  TfmDlog* w = test::OpenWinnersBackFromToday(*p_);
  ASSERT_NE(w, nullptr);
  std::set<std::string> races;
  for (const OS_UD& r : w->search().Rows) races.insert(BatchRaceKey(r));
  ASSERT_GT(races.size(), 2u);

  const std::string html = WriteThrough(w, "pmDseiOutHtml400", "results.html");
  const auto* title = w->findChild<QLabel*>(QStringLiteral("edTitle"));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(html.starts_with(HtmlHeader(FromQString(title->text())))) << html.substr(0, 200);
  EXPECT_EQ(Count(html, "<HR>\r\n"), races.size());
  EXPECT_TRUE(w->isEnabled());

  const std::string jv = WriteThrough(w, "pmJVDataOutItem", "ra.txt", u8"JV-Data:レース詳細");
  EXPECT_EQ(Count(jv, "\r\n"), races.size());
  EXPECT_EQ(Count(jv, "\r\nRA") + (jv.starts_with("RA") ? 1 : 0), races.size());
}

TEST_F(DlogBatchOutWindowTest, TheMenuShowsTheTabTitlesAndTheSettingsAsTheyStand) {
  TfmDlog* w = test::OpenWinnersBackFromToday(*p_);
  ASSERT_NE(w, nullptr);
  ResultsSettings().TabTitle[1] = SJ(u8"私の表");
  ResultsSettings().WindowFlag.SetOn(results_out_flag::kHtmlLap + 1, true);
  QMenu* menu = w->outputMenu()->extendedMenu();
  emit menu->aboutToShow();
  std::vector<QString> stars;
  for (QAction* a : menu->findChildren<QAction*>(QStringLiteral("pmDseiOutHtml"))) {
    if (a->text().startsWith(Q(u8"★"))) stars.push_back(a->text());
  }
  ASSERT_EQ(stars.size(), 16u);
  EXPECT_EQ(stars[0], Q(u8"★１"));
  EXPECT_EQ(stars[1], Q(u8"★私の表"));
  QAction* lap = menu->findChild<QAction*>(QStringLiteral("pmHtmlOutLap"));
  ASSERT_NE(lap, nullptr);
  EXPECT_TRUE(lap->isChecked());
  // Unticking stores it, and the menu opens again.
  lap->trigger();
  EXPECT_FALSE(ResultsSettings().WindowFlag.IsOn(results_out_flag::kHtmlLap + 1));
  QApplication::processEvents();
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  ResultsSettings().TabTitle[1].clear();

  // The basic menu: the list items only while the list shows, the tally's while it shows.
  QMenu* basic = w->outputMenu()->basicMenu();
  for (const int kind : {0, 1}) {
    w->ShowSumKind(kind);
    emit basic->aboutToShow();
    EXPECT_EQ(basic->findChild<QAction*>(QStringLiteral("pmListHtml"))->isEnabled(), kind == 0);
    EXPECT_EQ(basic->findChild<QAction*>(QStringLiteral("pmSumCsv"))->isEnabled(), kind != 0);
    emit basic->aboutToHide();
    EXPECT_TRUE(basic->findChild<QAction*>(QStringLiteral("pmListHtml"))->isEnabled());
  }
  w->ShowSumKind(0);
  // The three-line display stands in for the list grids: their screen images wait.
  w->spbMultiDispModeClick();
  emit basic->aboutToShow();
  EXPECT_FALSE(basic->findChild<QAction*>(QStringLiteral("pmListHtml"))->isEnabled());
  EXPECT_FALSE(basic->findChild<QAction*>(QStringLiteral("pmSumCsv"))->isEnabled());
  emit basic->aboutToHide();
  w->spbMultiDispModeClick();
}

}  // namespace
}  // namespace zelq
