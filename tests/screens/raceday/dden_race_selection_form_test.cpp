// The rules of the race selection dialog "対象レース選択" on the card day of
// the race-day tests (東京 and 京都, 12 races each, post times 10:00 + 30
// minutes per race, odd races turf, even races dirt).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection_form.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class SelRaceFormTest : public test::VlmTest {
 protected:
  SelRaceFormTest() { Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3); }

  // The menu on the card day (on `date8`).
  TDden& Open(const std::string& date8 = "20240602") {
    if (stored_.insert(date8).second) test::StoreCardDay(date8);
    menu_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(menu_->OpenRaceDay(date8.substr(2)));
    menu_->InitRaceSelection(record_);
    return *menu_;
  }
  static std::vector<int> Listed(const SelRaceForm& f) {
    std::vector<int> out;
    for (const SelRaceItem& i : f.Items()) out.push_back(i.race);
    return out;
  }

  test::FakeDdenView view_;
  std::set<std::string> stored_;
  std::unique_ptr<TDden> menu_;
  TSelRaceCond record_;
};

TEST_F(SelRaceFormTest, AChosenRaceThatAFilterHidesHoldsStateFive) {
  TDden& d = Open();
  record_.State[2] = kRaceChosen;   // 東京 3R, turf
  record_.State[3] = kRaceChosen;   // 東京 4R, dirt
  record_.State[5] = kRaceNotChoosable;
  SelRaceForm f(d, record_, 2600);
  EXPECT_EQ(f.Items().size(), 23u);  // every race but the one that is not choosable
  EXPECT_EQ(f.CheckedCount(), 2);

  f.Filters.track = 1;  // "芝": the dirt races are hidden
  f.FiltersChanged();
  EXPECT_EQ(f.Copy().State[3], kRaceChosen + kRaceFiltered);
  EXPECT_EQ(f.Copy().State[2], kRaceChosen);
  EXPECT_EQ(f.Copy().State[5], kRaceNotChoosable);  // never filtered
  EXPECT_EQ(f.CheckedCount(), 1);
  EXPECT_EQ(f.CountText(), SJ(u8"現在の選択レース数 :  1"));
  EXPECT_EQ(ChosenRaces(f.Finish(), d.Day.RaceCount), (std::vector<int>{2}));

  // "全レース表示": listed unchecked and grey, and a check is refused.
  f.Filters.dispAll = true;
  f.FiltersChanged();
  const auto it = std::find_if(f.Items().begin(), f.Items().end(), [](const SelRaceItem& i) { return i.race == 3; });
  ASSERT_NE(it, f.Items().end());
  EXPECT_FALSE(it->checked);
  EXPECT_TRUE(it->grey);
  EXPECT_FALSE(f.CheckRace(3, true));
  EXPECT_FALSE(f.CheckRace(5, true));
  EXPECT_TRUE(f.CheckRace(0, true));
  EXPECT_EQ(f.Copy().State[0], kRaceChosen);

  // The filter let go: chosen again.
  f.Filters.track = 0;
  f.FiltersChanged();
  EXPECT_EQ(f.Copy().State[3], kRaceChosen);
  EXPECT_EQ(f.Finish().ChosenCount, 3);
}

TEST_F(SelRaceFormTest, SelectAllKeepsTheRacesThatCannotBeChosenOrAreHidden) {
  TDden& d = Open();
  record_.State[4] = kRaceNotChoosable;
  SelRaceForm f(d, record_, 2501);
  f.Filters.raceNoRule = 2;  // "のみ" 1R
  f.FiltersChanged();
  EXPECT_EQ(Listed(f), (std::vector<int>{0, 12}));
  f.SelectAll();
  EXPECT_EQ(f.Copy().State[0], kRaceChosen);
  EXPECT_EQ(f.Copy().State[12], kRaceChosen);
  EXPECT_EQ(f.Copy().State[4], kRaceNotChoosable);
  EXPECT_EQ(f.Copy().State[1], kRaceFiltered);
  f.Filters.raceNoRule = 0;
  f.FiltersChanged();
  EXPECT_EQ(f.Copy().State[1], kRaceNotChosen);
  f.SelectAll();
  EXPECT_EQ(f.Copy().State[4], kRaceNotChoosable);
  EXPECT_EQ(f.CheckedCount(), 23);
  f.ClearAll();
  EXPECT_EQ(f.CheckedCount(), 0);
  EXPECT_EQ(f.Copy().State[4], kRaceNotChoosable);
}

TEST_F(SelRaceFormTest, FiltersOfRaceNumberPlaceAndOrder) {
  TDden& d = Open();
  SelRaceForm f(d, record_, 1000);
  // Two meetings: a button for each place.
  EXPECT_EQ(f.PlaceCaptions()[0], SJ(u8"東京"));
  EXPECT_EQ(f.PlaceCaptions()[1], SJ(u8"京都"));
  EXPECT_EQ(f.PlaceCaptions()[2], "");
  struct Case {
    const char* what;
    int rule, raceNo;
    std::array<bool, 3> places;
    size_t listed;
  } cases[] = {
      {"10R and later", 0, 10, {false, false, false}, 6},
      {"up to 2R", 1, 2, {false, false, false}, 4},
      {"only 12R", 2, 12, {false, false, false}, 2},
      {"東京 only", 0, 1, {true, false, false}, 12},
      {"both places down", 0, 1, {true, true, false}, 24},
  };
  for (const Case& c : cases) {
    f.Filters.raceNoRule = c.rule;
    f.Filters.raceNo = c.raceNo;
    f.Filters.placeDown = c.places;
    f.FiltersChanged();
    EXPECT_EQ(f.Items().size(), c.listed) << c.what;
  }
  // Post-time order puts the two meetings' races side by side.
  f.Filters = SelRaceFilters{};
  f.Filters.order = 1;
  f.FiltersChanged();
  const std::vector<int> listed = Listed(f);
  EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 4), (std::vector<int>{0, 12, 1, 13}));
  EXPECT_EQ(f.Finish().Order[1], 12);
  EXPECT_EQ(f.ItemText(0), SJ(u8"東京  1R 芝1600 10:00 [ 第1レース特  ] ") + "    " + " " + "    " + " " + "    ");
}

TEST_F(SelRaceFormTest, OneMeetingShowsNoPlaceButtons) {
  test::StoreResultDay("20240526", {"06"}, 3);
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240526"));
  d.InitRaceSelection(record_);
  SelRaceForm f(d, record_, 1000);
  EXPECT_EQ(f.PlaceCaptions(), (std::array<std::string, 3>{}));
  f.Filters.placeDown = {false, true, false};  // no button: no place rule
  f.FiltersChanged();
  EXPECT_EQ(f.Items().size(), 3u);
}

TEST_F(SelRaceFormTest, TheTimeFilterOnlyOnTheDayItself) {
  // Saved defaults of kind 2600: "未終了レース", place order, nothing checked.
  Vlm().MainWindow.SelRaceSaveFlags = "X26001000000";
  struct Case {
    const char* what;
    const char* day;
    bool enabled;
    size_t listed;
  } cases[] = {
      // 11:40 on the day: 1R-4R (10:00-11:30) of both meetings are over.
      {"today", "20240601", true, 16},
      {"a day after today", "20240602", false, 24},
  };
  env_.clock().Set(DateTime{2024, 6, 1, 11, 40, 0, 0});
  for (const Case& c : cases) {
    TDden& d = Open(c.day);
    SelRaceForm f(d, record_, 2600);
    EXPECT_EQ(f.Filters.time, 1) << c.what;
    EXPECT_EQ(f.Filters.timeEnabled, c.enabled) << c.what;
    EXPECT_EQ(f.Items().size(), c.listed) << c.what;
  }
  // "終了レース" today: the finished races and none beyond.
  TDden& d = Open("20240601");
  SelRaceForm f(d, record_, 2600);
  f.Filters.time = 2;
  f.FiltersChanged();
  EXPECT_EQ(Listed(f), (std::vector<int>{0, 1, 2, 3, 12, 13, 14, 15}));
}

TEST_F(SelRaceFormTest, OneDefaultsEntryPerKind) {
  TDden& d = Open();
  Vlm().MainWindow.SelRaceSaveFlags = "X10000100000X25010000000";
  {
    SelRaceForm f(d, record_, 2501);
    f.Filters.order = 1;
    f.Filters.checkUma = true;
    f.Filters.mark3 = true;
    const std::string said = f.SaveDefaults();
    EXPECT_EQ(said, "[ " + SJ(u8"全レース") + "]\r\n" + SJ(u8"[チェック馬の出走するレースのみ]") + "\r\n" +
                        SJ(u8"[レース印３のあるレースのみ]") + "\r\n[" + SJ(u8"発走時刻順") + "]\r\n\r\n" +
                        SJ(u8"以上の設定をこの種別の初期値に設定しました."));
    f.Filters.pmem = true;
    f.SaveDefaults();
  }
  EXPECT_EQ(Vlm().MainWindow.SelRaceSaveFlags, "X25010110101X10000100000");
  // The next dialog of the kind starts from them; another kind from its own.
  SelRaceForm again(d, record_, 2501);
  EXPECT_EQ(again.Filters.order, 1);
  EXPECT_TRUE(again.Filters.checkUma && again.Filters.pmem && again.Filters.mark3);
  EXPECT_FALSE(again.Filters.mark1 || again.Filters.mark2);
  SelRaceForm other(d, record_, 1000);
  EXPECT_EQ(other.Filters.order, 1);
  EXPECT_FALSE(other.Filters.checkUma);
  SelRaceForm none(d, record_, 3000);
  EXPECT_EQ(none.Filters.order, 0);

  EXPECT_EQ(PutSelRaceDefault("X10000100000  ", "X10000000001"), "X10000000001");
  EXPECT_EQ(FindSelRaceDefault("X2501011", 2501), "X2501011");  // a short entry as far as it goes
}

}  // namespace
}  // namespace zelq
