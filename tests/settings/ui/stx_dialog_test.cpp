// "基準タイム処理" in the started program, over a generated season whose
// races have standard times: opened from the main menu, the season's year
// listed, its times exported as CSV, the year cleared and the CSV imported
// again.
#include "settings/ui/stx_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/help_links.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/stx_settings.h"
#include "support/batched_records.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"

namespace zelq {
namespace {

// The generated season registered and a standard time set for races 1-12 of
// each of its meeting days; the times by race key.
std::map<std::string, int> SeasonWithTimes(TVLM& v, size_t* days) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  test::BatchedRecords batched(v);
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
  }
  batched.Finish();
  v.CloseStoreFiles();
  std::vector<std::string> ids;
  EXPECT_TRUE(v.GetMeetingIdsBetween("20230101", "20231231", ids));
  *days = ids.size();
  v.LoadStxTables();
  std::map<std::string, int> times;
  int n = 0;
  for (const std::string& id : ids) {
    for (int race = 1; race <= 12; ++race) {
      char number[4];
      std::snprintf(number, sizeof number, "%2.2d", race);
      const std::string key = RaceIdToRaceKey(id).substr(0, 6) + number;
      times[key] = 650 + (n++ * 37) % 1500;
      EXPECT_TRUE(v.SetRaceStx(times[key], key, true)) << key;
    }
  }
  EXPECT_TRUE(v.SaveStxYearOf(2023));
  return times;
}

TEST(StxDialogTest, ExportsClearsAndImportsTheTimesOfAGeneratedSeason) {
  test::StartedProgram p;
  TVLM& v = p.vlm();
  size_t days = 0;
  const std::map<std::string, int> times = SeasonWithTimes(v, &days);
  ASSERT_GT(days, 0u);
  test::FakeCommonDialogs dialogs;
  const std::string csv = PathToSjis(p.dir() / "STFILE.CSV");
  dialogs.onFile = [&](const FileChooserRequest&) { return csv; };
  bool opened = false;
  test::AnswerModal<TfmDSTX>([&](TfmDSTX* w) {
    opened = true;
    EXPECT_EQ(w->windowTitle(), Q(u8"基準タイム処理"));
    QListWidget* list = w->yearList();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), Q(u8"2023年 (最大") + QStringLiteral("%1").arg(days, 4) + Q(u8" 日分)"));
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(w->fileLabel()->text(), Q(u8"　STX.DAT"));
    EXPECT_TRUE(w->allYearsBox()->isChecked());
    EXPECT_FALSE(w->button("spbMakeOld")->isVisibleTo(w));
    EXPECT_FALSE(w->emptyYearsBox()->isVisibleTo(w));
    // With ZELQ_SCREENSHOT_DIR set, a picture of the dialog.
    const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/standard-times.png"));

    // "CSV形式出力" shows its four layouts below the button.
    w->button("spbOutCsv")->click();
    ASSERT_EQ(QApplication::activePopupWidget(), w->csvMenu());
    w->csvMenu()->close();
    ASSERT_EQ(w->csvMenu()->actions().size(), 4);
    w->csvMenu()->actions()[2]->trigger();  // time and meeting name, race ids
    ASSERT_EQ(dialogs.files.size(), 1u);
    EXPECT_EQ(dialogs.files[0].title, SJ(u8"基準タイムCSV形式出力ファイル名の指定"));
    const std::string text = test::ReadAll(SjisToPath(csv));
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), times.size());

    // The year cleared: nothing left, the year leaves the list.
    p.messenger().Script(Answer::kYes);
    w->button("spbClearData")->click();
    EXPECT_EQ(p.messenger().texts().back(), SJ(u8"1 年分のデータをクリアしました"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(v.GetRaceStx(times.begin()->first), 0);
    w->button("spbClearData")->click();
    EXPECT_EQ(p.messenger().texts().back(), SJ(u8"処理対象年がありません"));

    // The CSV read back gives every time again.
    w->button("spbEntryCSV")->click();
    EXPECT_EQ(dialogs.files.back().title, SJ(u8"基準タイムCSV形式データファイルの選択"));
    char summary[160];
    std::snprintf(summary, sizeof summary, "%5d", static_cast<int>(times.size()));
    EXPECT_EQ(p.messenger().texts().back(), SJ(u8"基準タイムCSV形式ファイルの読み込み\r\n\n読み込み行数 ") +
                                                summary + SJ(u8" 件\r\n有効データ数　") + summary +
                                                SJ(u8" 件\r\n\n登録しました。"));
    ASSERT_EQ(list->count(), 1);
    for (const auto& [key, value] : times) EXPECT_EQ(v.GetRaceStx(key), value) << key;

    // "全非選択" and "全選択".
    w->button("spbResetAll")->click();
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(w->model().CheckedYears().empty());
    w->button("spbSelAll")->click();
    EXPECT_EQ(w->model().CheckedYears(), std::vector<int>{2023});
    // "ﾍﾙﾌﾟ(&H)" opens the dialog's help page where the user named a help address.
    test::FakeLauncher browser;
    Shared().HelpHost = "http://help.example";
    w->button("btnHelp")->click();
    EXPECT_EQ(browser.urls, std::vector<std::string>{FaqUrl(HelpContextToFaqId(22251))});
    w->largeBox()->setChecked(true);
    w->button("btnClose")->click();
  });
  ASSERT_TRUE(Commands().Run("mmOpenDSTX", 0, OpenContext{0, &p.window()}));
  EXPECT_TRUE(opened);
  // The enlargement is kept in the settings file for the next opening.
  ASSERT_TRUE(v.SaveIniFile());
  EXPECT_NE(test::ReadAll(p.dir() / "config/ZELQ.INI").find("DSTXLarge=1"), std::string::npos);
  StxDialogSettings().DSTXLarge = 0;
  ASSERT_TRUE(v.LoadIniFile());
  TfmDSTX again(&p.window());
  EXPECT_TRUE(again.largeBox()->isChecked());
}

TEST(StxDialogTest, TheDeveloperSeesYearsWithoutDataAndTheOlderOutput) {
  test::StartedProgram p;
  p.vlm().DeveloperMode = true;
  TfmDSTX w(&p.window());
  EXPECT_TRUE(w.button("spbMakeOld")->isVisibleTo(&w));
  EXPECT_EQ(w.yearList()->count(), 0);
  w.emptyYearsBox()->setChecked(true);
  // 1970 to this year (2024).
  ASSERT_EQ(w.yearList()->count(), 55);
  EXPECT_EQ(w.yearList()->item(0)->text(), Q(u8"1970年 (最大   0 日分)"));

  // "旧仕様作成" and "旧形式データの読込" choose their file in the data folder.
  test::FakeCommonDialogs dialogs;
  const std::string file = p.vlm().VelmorDir + "STIME.DAT";
  dialogs.onFile = [&](const FileChooserRequest&) { return file; };
  w.button("spbMakeOld")->click();
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].folder, p.vlm().VelmorDir);
  EXPECT_EQ(dialogs.files[0].initialName, file);
  EXPECT_EQ(test::ReadAll(SjisToPath(file)).size(), 65280u);
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"[2020年～2024年]\r\n\r\n　有効データ数  0/0\r\n\nを ") + file +
                                              SJ(u8" に書き込みました。"));
  w.button("spbEntryByOldFile")->click();
  ASSERT_EQ(dialogs.files.size(), 2u);
  EXPECT_EQ(dialogs.files[1].title, SJ(u8"旧仕様基準タイムファイルの選択"));
  EXPECT_EQ(dialogs.files[1].folder, p.vlm().VelmorDir);
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"有効なデータがありません　2020～"));
  w.reject();
}

}  // namespace
}  // namespace zelq
