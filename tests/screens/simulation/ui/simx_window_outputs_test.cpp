// "ファイル出力" (F8) of the bet simulation on the offscreen platform, in a
// started program over a generated season: the fixed CSV of a quick trio
// scan checked against the stored payouts, the setting items reopening the
// menu, the items offered on the race-list tab, the CSV of the field-size
// tab and the distribution's text.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMenu>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/simulation/simx_outputs.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/simulation/ui/simx_window_sums.h"
#include "simx_window_helpers.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t at = line.find(','); at != std::string::npos; at = line.find(',', start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

TEST(TfmSimxOutputsWindowTest, TheFixedCsvOfAScanHoldsTheStoredPayoutsOfEveryRow) {
  test::StartedProgram program;
  program.window().resize(1400, 900);
  program.window().show();
  const std::string last = program.RegisterSmallSeason();
  ASSERT_EQ(last.size(), 6u);
  TVLM& v = program.vlm();
  TfmSIMX* w = test::OpenSimulation(program);
  ASSERT_NE(w, nullptr);

  // Without rows the output says so and asks nothing.
  w->textOutMenu()->findChild<QAction*>(QStringLiteral("pmOutFixedCsv"))->trigger();
  EXPECT_EQ(program.messenger().texts().back(), SJ(u8"データがありません"));

  const std::string from = "20" + last;
  ASSERT_TRUE(test::ScanTrios(w, program.window(), from, AddDaysYyyymmdd(from, -30)));
  const SimxScreen& s = w->screen();
  ASSERT_GT(s.RowCount(), 0);

  // F8: the menu, with the summary items off on the race-list tab.
  w->DoFunctionKey(8);
  test::Settle(program.window());
  QMenu* out = w->textOutMenu();
  ASSERT_TRUE(out->isVisible());
  for (const char* name : {"pmOutSumText", "pmOutSumCsv", "pmOutSumCsvTab"})
    EXPECT_FALSE(out->findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
  EXPECT_TRUE(out->findChild<QAction*>(QStringLiteral("pmAddCsvTitle"))->isChecked());
  // A setting item: stored, and the menu again.
  out->findChild<QAction*>(QStringLiteral("pmCsvHitOnly"))->trigger();
  out->close();
  test::Settle(program.window());
  EXPECT_TRUE(SimxOutputFlag(simx_out::kCsvHitOnly));
  ASSERT_TRUE(out->isVisible());
  EXPECT_TRUE(out->findChild<QAction*>(QStringLiteral("pmCsvHitOnly"))->isChecked());
  out->findChild<QAction*>(QStringLiteral("pmCsvHitOnly"))->trigger();
  out->close();
  test::Settle(program.window());
  EXPECT_FALSE(SimxOutputFlag(simx_out::kCsvHitOnly));
  out->close();

  // "馬券シミュレーションCSV形式出力(項目固定)": its names, then a line a row
  // in list order with the stored win, trio and trifecta payouts.
  test::TempDir dir;
  const std::string name = (dir / "sim.csv").string();
  bool asked = false;
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    asked = true;
    EXPECT_EQ(d->windowTitle(), Q(u8"CSV形式出力ファイル名の指定"));
    d->nameEdit()->setText(QString::fromStdString(name));
    d->accept();
  });
  out->findChild<QAction*>(QStringLiteral("pmOutFixedCsv"))->trigger();
  test::Settle(program.window());
  ASSERT_TRUE(asked);
  std::string text;
  ASSERT_TRUE(LoadTextFile(name, &text));
  const std::vector<std::string> lines = SplitTextLines(text);
  ASSERT_EQ(lines.size(), static_cast<size_t>(s.RowCount()) + 1);
  EXPECT_EQ(CsvFields(lines[0]).size(), 39u);
  for (int r = 0; r < s.RowCount(); ++r) {
    SCOPED_TRACE(r);
    const TSimxData& row = s.RowAt(r);
    const std::vector<std::string> f = CsvFields(lines[static_cast<size_t>(r) + 1]);
    ASSERT_EQ(f.size(), 39u);
    EXPECT_EQ(f[0], row.RaceId());
    EXPECT_EQ(f[1], row.RaceKey());
    const jv::HrView pays(v.GetJraRaceData(row.RaceKey(), 99));
    EXPECT_EQ(f[8], std::to_string(pays.Int(jv::Hr::PayTansyoPay, 0)));
    EXPECT_EQ(f[25], std::to_string(pays.Int(jv::Hr::PaySanrenpukuPay, 0)));
    EXPECT_EQ(f[27], std::to_string(pays.Int(jv::Hr::PaySanrentanPay, 0)));
    EXPECT_EQ(f[37], std::to_string(row.TicketCount));
  }

  // "集計結果(CSV)" on "頭数別": its names, then the tab's rows as it shows
  // them, hit and counted races.
  SimxSumPanel* panel = w->sumPanel();
  panel->SetTab(kSumSize);
  test::Settle(program.window());
  w->DoFunctionKey(8);
  test::Settle(program.window());
  ASSERT_TRUE(out->findChild<QAction*>(QStringLiteral("pmOutSumCsv"))->isEnabled());
  out->close();
  const std::string sizes = (dir / "sizes.csv").string();
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(sizes));
    d->accept();
  });
  out->findChild<QAction*>(QStringLiteral("pmOutSumCsv"))->trigger();
  test::Settle(program.window());
  ASSERT_TRUE(LoadTextFile(sizes, &text));
  const std::vector<std::string> sizeLines = SplitTextLines(text);
  const std::vector<THSumData>& sizeRows = panel->sums().rows;
  ASSERT_EQ(sizeLines.size(), sizeRows.size() + 1);
  EXPECT_EQ(sizeLines[0].substr(0, SJ(u8"集計項目,的中R,該当R,").size()),
            SJ(u8"集計項目,的中R,該当R,"));
  int counted = 0;
  for (size_t r = 0; r < sizeRows.size(); ++r) {
    const std::vector<std::string> f = CsvFields(sizeLines[r + 1]);
    ASSERT_EQ(f.size(), 14u) << r;
    EXPECT_EQ(f[1], std::to_string(sizeRows[r].HitRaces)) << r;
    EXPECT_EQ(f[2], std::to_string(sizeRows[r].Races)) << r;
    if (r < 5) counted += sizeRows[r].Races;
  }
  EXPECT_GT(counted, 0);

  // "集計結果(整形テキスト)" on "配当分布" over every race searched: the header
  // says so and ends at the bet kind, the buckets follow.
  panel->SetTab(kSumDist);
  test::Settle(program.window());
  ASSERT_FALSE(panel->switches().hitOnly);
  w->DoFunctionKey(8);
  test::Settle(program.window());
  out->close();
  const std::string dist = (dir / "dist.txt").string();
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"テキスト出力ファイル名の指定"));
    d->nameEdit()->setText(QString::fromStdString(dist));
    d->accept();
  });
  out->findChild<QAction*>(QStringLiteral("pmOutSumText"))->trigger();
  test::Settle(program.window());
  ASSERT_TRUE(LoadTextFile(dist, &text));
  EXPECT_NE(text.find(SJ(u8" (全検索レース)\r\n\r\n◆配当分布 \r\n")), std::string::npos);
  EXPECT_NE(text.find(DistLabel(0) + StrFormat(" %5d ", panel->sums().DistCount[0])),
            std::string::npos);
  panel->SetTab(0);
  test::Settle(program.window());
  w->screen().ClearRows();
  w->close();
  test::Settle(program.window());
}

}  // namespace
}  // namespace zelq
