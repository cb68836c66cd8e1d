// The horse-type rating tally on the offscreen platform, opened through the
// main menu of a started program over a registered generated season: the
// scan under the wait window, stopped half way, a double click on a row and
// the rating file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>

#include "../../../../app/ui/session_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/lists/type_ratings/ui/vlr_window.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

class TfmVlrWindowTest : public test::SessionFixture {
 protected:
  static TfmVLR* Shown(AppSession& s) {
    TfmVLR* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmVLR*>(sub)) found = w;
    }
    return found;
  }
  // A small season of this January with standard times a little slower than
  // each race's winner, as the standard-time processing keeps them.
  static void RegisterSeason(TVLM& v) {
    const devtools::GeneratedSeason season =
        devtools::GenerateSeason(2024, devtools::SeasonOptions{.small = true});
    std::vector<std::pair<std::string, int>> winners;
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        const jv::SeView se(r);
        if (r.starts_with("SE") && se.Int(jv::Se::KakuteiJyuni) == 1) {
          winners.emplace_back(RaceIdToRaceKey(se.Span(jv::Se::Year, jv::Se::RaceNum)),
                               ParseTimeCode4(se[jv::Se::Time]));
        }
      });
    }
    batched.Finish();
    v.CloseStoreFiles();
    v.LoadStxTables();
    for (const auto& [key, time] : winners) v.SetRaceStx(time + 8, key, true);
    v.SaveStxYearOf(2024);
  }
};

TEST_F(TfmVlrWindowTest, ScansStopsOpensAHorseAndWritesTheFile) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  RegisterSeason(v);
  s.window().findAction(QStringLiteral("mmVLR"))->trigger();
  test::Settle(s.window());
  TfmVLR* w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"ＶＬＲ"));
  EXPECT_EQ(w->lowAge()->value(), 2);
  EXPECT_EQ(w->highAge()->value(), 12);
  w->lowAge()->setValue(2);
  w->highAge()->setValue(5);

  // The whole scan.
  w->findChild<QPushButton*>("btnStart")->click();
  const int all = w->grid()->model()->rowCount();
  ASSERT_GT(all, 0);
  EXPECT_EQ(w->status()->text(), QString::number(all) + Q(u8" 頭"));

  // Again, stopped from the wait window while the scan runs: the horses so
  // far stay.
  int ticks = 0;
  QTimer stopper;
  QObject::connect(&stopper, &QTimer::timeout, [&] {
    for (QWidget* t : QApplication::topLevelWidgets()) {
      auto* wait = qobject_cast<WaitWindow*>(t);
      if (wait != nullptr && wait->isVisible() && ++ticks == 3) wait->stopButton()->click();
    }
  });
  stopper.start(1);
  w->findChild<QPushButton*>("btnStart")->click();
  stopper.stop();
  EXPECT_GE(ticks, 3);
  EXPECT_LT(w->grid()->model()->rowCount(), all);
  EXPECT_TRUE(w->isEnabled());

  // A double click opens the horse's data.
  w->findChild<QPushButton*>("btnStart")->click();
  ASSERT_EQ(w->grid()->model()->rowCount(), all);
  w->grid()->setCurrentIndex(w->grid()->model()->index(0, 0));
  w->OpenCurrent();
  test::Settle(s.window());
  TfmDUMA* horse = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDUMA*>(sub->widget())) horse = d;
    if (auto* d = qobject_cast<TfmDUMA*>(static_cast<QObject*>(sub))) horse = d;
  }
  ASSERT_NE(horse, nullptr) << (messenger_.texts().empty() ? std::string()
                                                           : messenger_.texts().back());
  EXPECT_EQ(horse->screen().Horse().OUIndex.UXCode.str(), w->tally().horses().front().rec.Key);
  horse->close();

  // "出力": the file of ages 2 to 5 of both stables, in this month's folder.
  w->findChild<QPushButton*>("btnTextOut")->click();
  const std::string name = v.TextOutDir + "VLRD/2406/VLR_A2U.TXT";
  EXPECT_EQ(messenger_.texts().back(), name + SJ(u8" を出力しました．"));
  EXPECT_EQ(std::filesystem::file_size(SjisToPath(name)), 40u * static_cast<size_t>(all));
}

}  // namespace
}  // namespace zelq
