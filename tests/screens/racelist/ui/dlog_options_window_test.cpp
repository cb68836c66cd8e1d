// The race list's own options on the offscreen platform in a started
// program over a generated season: the list of the race-day menu's day comes
// with the border line its density gives, "同一レース内のデータ表示順" orders
// each race's runners (scratched last under "確定着順"), each race reads
// ascending when the list is shown oldest first, and the race scans' option
// goes to the main window's settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTabBar>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_options.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// A stored runner: confirmed position, abnormality code, horse number.
using StoredFinish = std::tuple<int, int, std::string>;

class DlogOptionsWindowTest : public test::SessionFixture {
 protected:
  // The season stored, horses 1 and 2 of every race excluded (発走除外) and
  // scratched (出走取消) without a position; the final runners of each race
  // by 16-character race id as stored.
  void StoreSeason(TVLM& v) {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    for (const devtools::JvDataFile& f : season.files) {
      if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
      devtools::ForEachRecord(f, [&](std::string_view r) {
        std::string record(r);
        if (f.kind == "SE" && jv::SeView(r).Char(jv::Se::DataKubun) == '7') {
          const int umaban = jv::SeView(r).Int(jv::Se::Umaban);
          if (umaban == 1 || umaban == 2) {
            devtools::JvRecordBuilder b("SE");
            b.SetRaw(1, r);
            b.Set("IJyoCD", umaban == 1 ? 2 : 1).Set("NyusenJyuni", 0).Set("KakuteiJyuni", 0);
            record = b.Take();
          }
          const jv::SeView se(record);
          const std::string umabanText(se[jv::Se::Umaban]);
          races_[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum))][umabanText] =
              StoredFinish{se.Int(jv::Se::KakuteiJyuni), se.Int(jv::Se::IJyoCD), umabanText};
        }
        EXPECT_GE(v.DispatchRecord(record), 1);
      });
    }
    v.CloseStoreFiles();
    v.LoadCalendar();
  }
  // The horse numbers of each race of the list, in list order.
  static std::map<std::string, std::vector<std::string>> ListedRaces(const std::vector<OS_UD>& rows) {
    std::map<std::string, std::vector<std::string>> races;
    for (const OS_UD& r : rows) {
      races[RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str())].push_back(r.OSUmaban.str());
    }
    return races;
  }
  std::map<std::string, std::map<std::string, StoredFinish>> races_;
};

TEST_F(DlogOptionsWindowTest, BorderLineAndTheOrderOfEachRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  const std::vector<OS_UD>& rows = w->search().Rows;
  ASSERT_GT(rows.size(), 36u);

  // One day of many runners: "レース毎に区切る", drawn by the grids.
  QComboBox* border = w->findChild<QComboBox*>(QStringLiteral("cbxBorderLine"));
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->currentText(), Q(u8"レース毎に区切る"));

  // "確定着順": placed runners by position, then the others by abnormality
  // code and horse number, as the records hold them.
  w->findChild<QAction*>(QStringLiteral("mmUSortKakutei"))->trigger();
  test::Settle(s.window());
  const auto listed = ListedRaces(rows);
  ASSERT_FALSE(listed.empty());
  int scratched = 0;
  for (const auto& [id, umabans] : listed) {
    std::vector<StoredFinish> stored;
    for (const auto& [umaban, r] : races_.at(id)) stored.push_back(r);
    std::sort(stored.begin(), stored.end(), [](const StoredFinish& a, const StoredFinish& b) {
      const auto key = [](const StoredFinish& x) {
        return std::make_tuple(std::get<0>(x) == 0 ? 1 : 0, std::get<0>(x) == 0 ? std::get<1>(x) : std::get<0>(x),
                               std::get<2>(x));
      };
      return key(a) < key(b);
    });
    std::vector<std::string> expected;
    for (const StoredFinish& r : stored) {
      expected.push_back(std::get<2>(r));
      if (std::get<0>(r) == 0) ++scratched;
    }
    EXPECT_EQ(umabans, expected) << id;
  }
  EXPECT_GE(scratched, 2 * static_cast<int>(listed.size()));

  // "馬番", then shown oldest first: each race still reads ascending on screen.
  w->findChild<QAction*>(QStringLiteral("mmUSortUmaban"))->trigger();
  w->findChild<QAction*>(QStringLiteral("mmDispDirect"))->trigger();
  test::Settle(s.window());
  ASSERT_TRUE(w->flags().IsOn(dlog_flag::kDateAscending));
  // Shown from the end of the list: screen row g is list row n - g.
  for (size_t i = rows.size() - 1; i > 0; --i) {
    const OS_UD& upper = rows[i];
    const OS_UD& lower = rows[i - 1];
    if (RunRaceKey(upper) == RunRaceKey(lower)) {
      EXPECT_LT(upper.OSUmaban.str(), lower.OSUmaban.str()) << i;
    }
  }

  // The scans' option goes to the main window's copy at once.
  QAction* noScratch = w->findChild<QAction*>(QStringLiteral("mmNoScratch"));
  ASSERT_NE(noScratch, nullptr);
  const bool before = noScratch->isChecked();
  noScratch->trigger();
  EXPECT_EQ(DlogSettings().WindowFlag.IsOn(44), !before);
  EXPECT_EQ(w->NoScratch(), !before);

  test::CloseWindowsUnasked(s);
}

// The summary grid's pop-up follows the kind and the selection, and
// "この項目を非表示にする" hides the clicked item of a user tab.
TEST_F(DlogOptionsWindowTest, SummaryPopupFollowsKindAndSelection) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreSeason(s.vlm());
  const std::vector<DdenWindow*> days = test::OpenRaceDayMenus(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  DlogSumView* view = w->sumView();
  QMenu* popup = view->gridPopup();
  QAction* clip = popup->findChild<QAction*>(QStringLiteral("pmClipAllTitles0"));
  QAction* list = popup->findChild<QAction*>(QStringLiteral("pmListUpperTitles0"));
  QAction* hide = popup->findChild<QAction*>(QStringLiteral("pmUnvisibleThis"));
  ASSERT_NE(clip, nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(hide, nullptr);

  w->ShowSumKind(1);
  test::Settle(s.window());
  emit popup->aboutToShow();
  EXPECT_TRUE(clip->isVisible());
  EXPECT_EQ(clip->text(), Q(u8"全ての騎手名をクリップボードにコピー"));
  EXPECT_EQ(list->text(), Q(u8"全ての騎手を騎手一覧画面で一覧"));
  EXPECT_FALSE(hide->isVisible());  // a fixed tab
  w->ShowSumKind(9);
  test::Settle(s.window());
  emit popup->aboutToShow();
  EXPECT_FALSE(clip->isVisible());
  EXPECT_FALSE(list->isVisible());

  // A block of cells: only the range commands.
  QTableWidget* grid = view->grid();
  ASSERT_GT(grid->rowCount(), 1);
  grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);
  emit popup->aboutToShow();
  for (QAction* a : popup->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const bool range = a->objectName().startsWith(QStringLiteral("pmRange")) || a->menu() != nullptr;
    EXPECT_TRUE(range) << a->text().toStdString();
  }
  EXPECT_TRUE(popup->findChild<QAction*>(QStringLiteral("pmRangeOut303"))->isVisible());
  grid->clearSelection();

  // On "★１" the item of the clicked column is hidden at its first entry.
  view->tabs()->setCurrentIndex(kSumFirstUserTab);
  test::Settle(s.window());
  ASSERT_GT(grid->columnCount(), 3);
  const int item = view->columnItems()[2];
  ASSERT_GT(item, 1);
  const QPoint at(grid->columnViewportPosition(2) + 2, grid->rowViewportPosition(0) + 2);
  emit grid->customContextMenuRequested(at);
  test::Settle(s.window());
  EXPECT_TRUE(hide->isVisible());
  popup->close();
  hide->trigger();
  test::Settle(s.window());
  const std::string& layout = view->layout(0);
  for (size_t e = 0; e + 3 <= layout.size(); e += 3) {
    if (std::stoi(layout.substr(e + 1, 2)) == item) {
      EXPECT_EQ(layout[e], '0');
      break;
    }
  }
  for (int shown : view->columnItems()) EXPECT_NE(shown, item);

  test::CloseWindowsUnasked(s);
}

}  // namespace
}  // namespace zelq
