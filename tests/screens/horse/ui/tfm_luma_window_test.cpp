// The opponent list on the offscreen platform, in the program as main()
// starts it, over a registered generated season: opened with F7 from a horse
// window that came from a race card, its place rows against the stored
// result, the card's runners, F6 and F9.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "screens/horse/ui/tfm_duma.h"
#include "screens/horse/ui/tfm_luma.h"
#include "screens/racecard/dden_race_day.h"
#include "screens/racecard/race_card.h"
#include "screens/racecard/ui/tmden.h"
#include "screens/raceday/race_day_menu.h"
#include "screens/results/ui/tfm_dsei.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "stored_runs.h"

namespace zelq {
namespace {

// One started program and one generated season serve the whole suite, since filling the store is
// the costly part. Each test opens its own windows and race-day menu, and TearDown removes them.
class TfmLumaWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { p_->vlm().DispatchRecord(r); });
        // Characters 4 to 9 of the file name are the date as yymmdd. Each later RA file overwrites
        // it, so the last one read remains.
        if (f.kind == "RA") day_ = f.name.substr(4, 6);  // the last day
      }
    }
    p_->vlm().CloseStoreFiles();
    p_->vlm().ReloadStoredKCTables();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override {
    // The windows go before the menu: each card was opened with a DdenRaceDay that refers to
    // *menu_, so the menu must outlive them.
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }
  template <class W>
  static std::vector<W*> Subs() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
    }
    return out;
  }
  // The first call loads the race day, and later calls of the same test reuse that menu. Returns
  // null when the day cannot be loaded.
  TMden* OpenCard(int index) {
    if (menu_ == nullptr) {
      menu_ = std::make_unique<TDden>(view_);
      if (!menu_->LoadRaceDay(day_)) return nullptr;
    }
    return OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), index, p_->vlm().RaceCardRoot, false,
                        &p_->window());
  }

  static test::StartedProgram* p_;
  static std::string day_;
  // Declared before menu_, which is built on it, so that it is destroyed after the menu.
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmLumaWindowTest::p_ = nullptr;
std::string TfmLumaWindowTest::day_;

TEST_F(TfmLumaWindowTest, F7FromACardHorseListsItsRunsOpponentsWithTheCardsRunnersInLime) {
  // A card runner with stored runs before the race.
  const std::string raceDay = "20" + day_;
  TMden* cardWindow = nullptr;
  int n = 0;
  // Both loops stop at the first runner found, which leaves cardWindow on that runner's race. n
  // counts from 1, as OpenUmaData takes it, while runners counts from 0. If no race has such a
  // runner, n stays 0 and the assertion below fails.
  for (int race = 0; race < 24 && n == 0; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    const RaceCard& c = cardWindow->card();
    for (int i = 1; i <= c.runnerCount && n == 0; ++i) {
      if (test::StoredRunsBefore(c.runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str(),
                                 raceDay) > 0)
        n = i;
    }
  }
  ASSERT_GT(n, 0);
  RaceCard& card = cardWindow->card();
  ASSERT_TRUE(card.OpenUmaData(n));
  test::Settle(p_->window());
  const std::vector<TfmDUMA*> horses = test::ChildWindows<TfmDUMA>(p_->session());
  ASSERT_EQ(horses.size(), 1u);
  UmaDataScreen& s = horses[0]->screen();
  s.FunctionKeyPressed(7);
  test::Settle(p_->window());
  ASSERT_EQ(Subs<TfmLuma>().size(), 1u);
  TfmLuma* w = Subs<TfmLuma>()[0];
  LumaList& list = w->list();

  const std::string name(TrimBlanks(s.Horse().OUIndex.UXName.view()));
  const WindowHistory::Node* node = p_->vlm().History.Find(w->node());
  ASSERT_NE(node, nullptr);
  // The caption is cut to 30 bytes. The six double-byte characters of the heading take 12, which
  // leaves 18 for the name, or nine full-width characters.
  EXPECT_EQ(node->caption, SjisCut(SJ(u8"対戦馬一覧・") + name, 30));
  EXPECT_EQ(node->parent, s.OwnNode());
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  ASSERT_GT(list.RunCount(), 0);
  // Column 0 holds no run; run c stands in column c, so three runs make four columns.
  EXPECT_EQ(w->grid()->columnCount(), list.RunCount() + 1);

  // "1走前": the stored result of the latest race, place by place.
  const OS_UD& run = list.Run(1);
  // The number asked for follows the field size, capped at 28: 16 starters ask for 316. The answer
  // is a row of entries, each kIdxUnit bytes long.
  const std::string entries =
      p_->vlm().GetJraRaceData(RunRaceKey(run), 300 + std::min<int>(run.OSSyussoTosu, 28));
  // Counts how many horses share each place. Only places 1 to 18 are counted, the ones the test
  // looks for in the grid.
  std::vector<int> seen(29, 0);
  int checked = 0;
  for (size_t at = 0; at + race_slots::kIdxUnit <= entries.size(); at += race_slots::kIdxUnit) {
    const std::string_view e = std::string_view(entries).substr(at, race_slots::kIdxUnit);
    const int place = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.kakutei, 2));
    if (place >= 1 && place <= 18) ++seen[static_cast<size_t>(place)];
  }
  for (size_t at = 0; at + race_slots::kIdxUnit <= entries.size(); at += race_slots::kIdxUnit) {
    const std::string_view e = std::string_view(entries).substr(at, race_slots::kIdxUnit);
    const int place = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.kakutei, 2));
    // A place shared in a dead heat is skipped, since this test does not settle which of the
    // horses its row shows.
    if (place < 1 || place > 18 || seen[static_cast<size_t>(place)] != 1) continue;
    const std::string want(
        TrimBlanks(SjisCut(race_row::Field(e, race_row::kIdxRunner.name18, 18), 18)));
    // Place 1 is in grid row 3, hence 2 + place. Only the end of the cell is compared, so text
    // before the name does not matter.
    EXPECT_TRUE(w->grid()->item(2 + place, 1)->text().endsWith(ToQString(want))) << place;
    ++checked;
  }
  // Without this the loop could skip every entry and the test would still pass.
  EXPECT_GT(checked, 0);

  // Every card runner that met the horse is on lime, the horse on yellow.
  EXPECT_EQ(list.cardKeys().size(), static_cast<size_t>(card.runnerCount));
  int opponent = 0;
  for (int c = 1; c <= list.RunCount(); ++c) {
    for (int place = 1; place <= 18; ++place) {
      const LumaSlot* slot = list.SlotAt(c, place);
      // No horse is listed for this run at this place.
      if (slot == nullptr) continue;
      const QColor back = w->grid()->item(2 + place, c)->background().color();
      // Tested before the card's runners because the horse is one of them itself and must be
      // yellow, not lime.
      if (slot->uma.UXCode.view() == list.HorseKey()) {
        EXPECT_EQ(back, ToQColor(vga::kYellow));
      } else if (list.CheckMark(slot->uma.UXCode.view())) {
        EXPECT_EQ(back, ToQColor(vga::kLime));
      } else if (c == 1 && opponent == 0) {
        // Keeps the best-placed horse of the latest race that is neither the horse itself nor one
        // of the card's runners, so its cell has neither of those colours before F6.
        opponent = place;
      }
    }
  }

  // F6 on an opponent of the latest race: white on red.
  ASSERT_GT(opponent, 0);
  // F6 and F9 both work from the current cell, so this choice also decides which race F9 opens.
  w->grid()->setCurrentCell(2 + opponent, 1);
  w->FunctionKeyPressed(6);
  EXPECT_EQ(w->grid()->item(2 + opponent, 1)->background().color(), ToQColor(vga::kRed));
  EXPECT_EQ(list.highlight(), list.SlotAt(1, opponent)->uma.UXCode.str());

  // F9: that race's results.
  const size_t before = test::ChildWindows<TfmDsei>(p_->session()).size();
  w->FunctionKeyPressed(9);
  test::Settle(p_->window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(p_->session()).size(), before + 1);
}

}  // namespace
}  // namespace zelq
