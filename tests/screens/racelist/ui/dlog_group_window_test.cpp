// The race history of a results window's runners in the started program
// over a generated season: "全馬の全中央成績を一覧" and the runs after and
// before the race, checked against the horses' stored histories, and the
// stop button of the group read.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_s1_dialog.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/race/ui/results_window.h"
#include "store/os_ud.h"
#include "store/race_row_fields.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

// The program is started once for the suite, on a small generated season.
class DlogGroupWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_EQ(season.problem, "");
    TVLM& v = p_->vlm();
    test::BatchedRecords batched(v);
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        const jv::RaView ra(r);
        if (f.kind == "RA" && ra.Char(jv::Ra::DataKubun) == '7') {
          finals_->push_back(std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum)));
        }
      });
    }
    batched.Finish();
    v.CloseStoreFiles();
    v.LoadCalendar();
    std::sort(finals_->begin(), finals_->end());
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    for (TfmDlog* w : Lists()) w->search().Rows.clear();  // closes unasked
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
  }
  static std::vector<TfmDlog*> Lists() {
    std::vector<TfmDlog*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmDlog*>(sub)) out.push_back(w);
    }
    return out;
  }
  // The results window of race id `id`.
  static TfmDsei* OpenResults(const std::string& id) {
    TVLM& v = p_->vlm();
    EXPECT_TRUE(v.Screens().Call(DispRaceResultReq{RaceIdToRaceKey(id) + "00", id.substr(4, 4), "", {}},
                                 OpenContext{v.RaceCardRoot, &p_->window()}));
    test::Settle(p_->window());
    const std::vector<TfmDsei*> open = test::ChildWindows<TfmDsei>(p_->session());
    return open.empty() ? nullptr : open.back();
  }
  // Triggers the results window's command and presses "継続/再検索" in the
  // list it opened; the runner keys of its rows.
  static std::multiset<std::string> Search(TfmDsei* results, const char* command, TfmDlog** opened) {
    const size_t before = Lists().size();
    QAction* a = results->findChild<QAction*>(QString::fromLatin1(command));
    EXPECT_NE(a, nullptr) << command;
    if (a == nullptr) return {};
    // The conditions are taken as they stand; the range dialog is cancelled,
    // so the window waits.
    test::AnswerModal<TfmSrDlog>([](TfmSrDlog* d) {
      test::AnswerModal<TfmDlogS1>([](TfmDlogS1* r) { r->reject(); });
      d->button("spbNextRange")->click();
    });
    a->trigger();
    test::Settle(p_->window());
    const std::vector<TfmDlog*> lists = Lists();
    EXPECT_EQ(lists.size(), before + 1) << command;
    if (lists.size() != before + 1) return {};
    TfmDlog* w = lists.back();
    *opened = w;
    EXPECT_TRUE(w->search().Rows.empty());
    EXPECT_EQ(w->mainPanel()->text(), Q(u8"データがありません"));
    EXPECT_TRUE(w->mainPanel()->isVisible());
    w->executeButton()->click();
    test::Settle(p_->window());
    EXPECT_EQ(w->mainPanel()->isVisible(), w->search().Rows.empty());
    std::multiset<std::string> keys;
    for (const OS_UD& r : w->search().Rows) keys.insert(RunRunnerKey(r));
    return keys;
  }

  static test::StartedProgram* p_;
  static std::vector<std::string>* finals_;
};

test::StartedProgram* DlogGroupWindowTest::p_ = nullptr;
std::vector<std::string>* DlogGroupWindowTest::finals_ = new std::vector<std::string>;

// The horse key of runner p among a race's index entries.
std::string RunnerKey(const std::string& entries, int p) {
  const race_row::RunnerLayout& e = race_row::kIdxRunner;
  return entries.substr(static_cast<size_t>(p - 1) * e.unit + static_cast<size_t>(e.umaKey), 8);
}

// The central runs of a race's runners from their stored histories: all,
// after the race's day and before it.
struct GroupStoredRuns {
  std::set<std::string> horses;
  std::multiset<std::string> all, after, before;
  int entered = 0;
};

GroupStoredRuns RunsOfRunners(const std::string& id) {
  TVLM& v = Vlm();
  GroupStoredRuns s;
  const std::string raceKey = RaceIdToRaceKey(id);
  s.entered = jv::RaView(v.GetJraRaceData(raceKey, 0)).Int(jv::Ra::TorokuTosu);
  const std::string entries = v.GetJraRaceData(raceKey, 300 + s.entered);
  for (int p = 1; p <= s.entered; ++p) {
    const std::string key = RunnerKey(entries, p);
    s.horses.insert(key);
    std::vector<std::string> ids;
    v.LoadUmaRaceIndex(key, ids);
    for (const std::string& run : ids) {
      const int place = std::stoi(run.substr(8, 2));
      if (place < 1 || place > 10) continue;
      const std::string k = RaceIdToRaceKey(run);
      s.all.insert(k);
      if (run.substr(0, 8) > id.substr(0, 8)) s.after.insert(k);
      if (run.substr(0, 8) < id.substr(0, 8)) s.before.insert(k);
    }
  }
  return s;
}

TEST_F(DlogGroupWindowTest, TheRunnersRunsAllAfterAndBeforeTheRace) {
  ASSERT_FALSE(finals_->empty());
  TVLM& v = p_->vlm();
  // A race whose runners ran again later, and one whose runners had run
  // before (the small season has a few of each).
  auto find = [&](bool later) {
    for (const std::string& f : *finals_) {
      const GroupStoredRuns r = RunsOfRunners(f);
      if (!(later ? r.after : r.before).empty()) return f;
    }
    return std::string();
  };
  const std::string id = find(true), earlier = find(false);
  ASSERT_FALSE(id.empty());
  ASSERT_FALSE(earlier.empty());
  const GroupStoredRuns stored = RunsOfRunners(id);
  TfmDsei* results = OpenResults(id);
  ASSERT_NE(results, nullptr);
  const std::set<std::string>& horses = stored.horses;

  TfmDlog* w = nullptr;
  const std::multiset<std::string> all = Search(results, "mmDlogGroupAll", &w);
  ASSERT_NE(w, nullptr);
  const std::string caption = SJ(u8"出走馬の成績戦歴(") + std::to_string(horses.size()) + SJ(u8"頭)");
  EXPECT_EQ(w->search().CaptionText, caption);
  EXPECT_TRUE(w->windowTitle().startsWith(ToQString(caption))) << w->windowTitle().toStdString();
  EXPECT_EQ(v.History.Find(w->node())->parent, results->screen().ownNode);
  EXPECT_EQ(w->search().ListMode, 3);
  EXPECT_EQ(w->search().UmaGroup.size(), horses.size());
  EXPECT_EQ(all, stored.all);
  for (const OS_UD& r : w->search().Rows) EXPECT_EQ(horses.count(r.OSUma.UXCode.str()), 1u);
  EXPECT_EQ(w->statusPanel(0)->text(), ToQString(SJ(u8"合計 ") + std::to_string(all.size()) + SJ(u8" 件")));

  EXPECT_EQ(Search(results, "mmDlogGroupAfter", &w), stored.after);
  for (const OS_UD& r : w->search().Rows) EXPECT_GT(RunDate8(r), id.substr(0, 8));
  EXPECT_EQ(w->search().CaptionText, SJ(u8"後の成績戦歴(") + std::to_string(horses.size()) + SJ(u8"頭)"));
  // With the race itself and the runs before it they are all.
  EXPECT_EQ(Search(results, "mmDlogGroupBefore", &w), stored.before);
  EXPECT_EQ(all.size(), stored.after.size() + stored.before.size() + static_cast<size_t>(stored.entered));
  EXPECT_EQ(w->search().CaptionText, SJ(u8"そこまでの成績戦歴(") + std::to_string(horses.size()) + SJ(u8"頭)"));
  // Runs before a later race.
  const GroupStoredRuns older = RunsOfRunners(earlier);
  TfmDsei* later = OpenResults(earlier);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(Search(later, "mmDlogGroupBefore", &w), older.before);
  for (const OS_UD& r : w->search().Rows) EXPECT_LT(RunDate8(r), earlier.substr(0, 8));
}

TEST_F(DlogGroupWindowTest, TheStopButtonClosesTheWindowAndEnablesTheMainWindow) {
  TVLM& v = p_->vlm();
  const std::string id = finals_->front();
  const std::string raceKey = RaceIdToRaceKey(id);
  const int entered = jv::RaView(v.GetJraRaceData(raceKey, 0)).Int(jv::Ra::TorokuTosu);
  const std::string entries = v.GetJraRaceData(raceKey, 300 + entered);
  DispHorseGroupReq req;
  for (int p = 1; p <= entered; ++p) req.keys += RunnerKey(entries, p);
  req.caption = "x";
  // The stop button, pressed once the wait window shows.
  bool pressed = false;
  QTimer::singleShot(0, [&] {
    if (auto* wait = p_->window().findChild<WaitWindow*>()) {
      EXPECT_FALSE(p_->window().isEnabled());
      wait->stopButton()->click();
      pressed = true;
    }
  });
  const size_t nodes = v.History.windowCount();
  EXPECT_FALSE(v.Screens().Call(req, OpenContext{v.GeneralRoot, &p_->window()}));
  EXPECT_TRUE(pressed);
  test::Settle(p_->window());
  EXPECT_TRUE(Lists().empty());
  EXPECT_TRUE(p_->window().isEnabled());
  EXPECT_EQ(p_->window().findChild<WaitWindow*>(), nullptr);
  EXPECT_FALSE(p_->window().progressBar()->isVisible());
  EXPECT_EQ(v.History.windowCount(), nodes);
  // No key at all: one message, no window.
  const size_t said = p_->messenger().texts().size();
  EXPECT_FALSE(v.Screens().Call(DispHorseGroupReq{"1234567", "x", 10, {}}, OpenContext{v.GeneralRoot, &p_->window()}));
  test::Settle(p_->window());
  EXPECT_EQ(p_->messenger().texts().size(), said + 1);
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"馬が１頭も指定されていません"));
  EXPECT_TRUE(Lists().empty());
}

}  // namespace
}  // namespace zelq
