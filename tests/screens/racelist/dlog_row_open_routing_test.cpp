// From a race list row to the screens behind it: the double click by grid,
// column and item, the pop-up's commands and show-and-hide rules, and the
// race lists handed on, over small hand-made rows.
#include "screens/racelist/dlog_row_open_routing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_items.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A run of race `race8` ("0524..." = Tokyo 2024) on 26 May.
OS_UD RouteRun(const char* race8, int horse, const char* horseKey) {
  OS_UD r;
  // The eight characters split as place, year, meeting, day and race: "05241201" gives 05, 24, 1,
  // 2 and 01. The fixed offsets need a full eight-character argument.
  const std::string k(race8);
  r.OSJyoCD = k.substr(0, 2);
  r.OSYear = k.substr(2, 2);
  r.OSKai = k[4];
  r.OSNichi = k[5];
  r.OSRaceNum = k.substr(6, 2);
  // Zero-padded to two characters for a one-digit number, because result keys are the race key
  // plus this text: "05241201" and horse 3 give "0524120103".
  r.OSUmaban = std::string(horse < 10 ? "0" : "") + std::to_string(horse);
  r.OSMonth = "05";
  r.OSDay = "26";
  r.OSStatus = kRunLoaded;
  // Track and distance reach the popup's link key, so "112400" at the end of the expected keys
  // comes from these two fields.
  r.OSTrackCD = 11;
  r.OSKyori = 2400;
  r.OSUma.UXCode = horseKey;
  r.OSUma.UXName = "HORSE";
  // Jockey and trainer codes differ, so a route that picks the wrong person shows up in the code
  // it returns.
  r.OSKisi.KCCode = 1001;
  r.OSChok.KCCode = 2002;
  return r;
}

// Lets the routing look up horses in a hand-made group. It keeps a reference, so a test that edits
// the group changes the answer of the next lookup.
class GroupSource : public ListItemSource {
 public:
  explicit GroupSource(const HorseGroup& g) : group_(g) {}
  const TUList* FindGroupHorse(std::string_view key, int* index) override {
    *index = group_.FindLastOfKey(key);
    // A negative index means the key is not in the group and gives null. Otherwise the pointer
    // goes straight into the vector, so it holds only until that vector reallocates or drops the
    // entry.
    return *index < 0 ? nullptr : &group_.UmaGroup[static_cast<size_t>(*index)];
  }

 private:
  const HorseGroup& group_;
};

// Three rows with a parallel list of previous runs. Rows 1 and 2 share a race, row 2 has no
// previous run, and only the horse of row 1 is in the group, so each absence can be tried without
// extra setup.
class RowOpenTest : public test::VlmTest {
 protected:
  RowOpenTest() {
    rows_ = {RouteRun("05241201", 3, "20210001"), RouteRun("05241201", 7, "20210002"), RouteRun("08241105", 1, "20210003")};
    // Entry i belongs to row i, so the middle entry must stay in place even though it holds no
    // run; dropping it would pair row 3 with nothing.
    zen_ = {RouteRun("05241101", 5, "20210001"), OS_UD{}, RouteRun("09241104", 2, "20210003")};
    // The previous run gets its own date and jockey, which tells a route that read the wrong list
    // apart from a correct one. The third entry keeps the default 26 May.
    zen_[0].OSMonth = "05";
    zen_[0].OSDay = "04";
    zen_[0].OSKisi.KCCode = 3003;
    zen_[1].OSStatus = kRunNoRunFirst;
    // The grid data points at the fixture's vectors, so tests can change a row after construction
    // and the next call sees it.
    data_.rows = &rows_;
    data_.zenRows = &zen_;
    TUList t;
    t.Entry.UXCode = "20210001";
    t.Entry.UXOwnrCode = 123;
    t.Entry.UXBrdrCode = 456;
    t.SireName = "SIRE-NAME";
    t.DamName = "DAM";
    t.DamSireName = "";
    group_.UmaGroup.push_back(t);
  }
  // Rows count from 1 here, as in the grid: row 1 is rows_[0], and row 0 opens nothing.
  RowOpen Dbl(int tag, int col, int row, int item) { return RouteRowDblClick(data_, source_, tag, col, row, item); }

  std::vector<OS_UD> rows_, zen_;
  ListGridData data_;
  HorseGroup group_;
  // Declared after group_ because it binds to it; members are built in this order and destroyed in
  // reverse.
  GroupSource source_{group_};
};

TEST_F(RowOpenTest, DoubleClickOpensWhatTheColumnShows) {
  struct Case {
    int tag, col, row, item;
    RowOpenKind kind;
    std::string key, mmdd, horseKey;
  };
  // The item number is -1 for the three-line grid, where the column alone decides. Row 3, column 4
  // there reads the third previous run: "09241104" plus horse "02" gives "0924110402".
  const Case cases[] = {
      // Column 0 of the left grid does nothing; on the main grid it acts.
      {kListGridLeft, 0, 1, 15, RowOpenKind::kNone, "", "", ""},
      {kListGridMain, 0, 1, 15, RowOpenKind::kRaceResult, "0524120103", "0526", "20210001"},
      {kListGridLeft, 1, 2, 15, RowOpenKind::kRaceResult, "0524120107", "0526", "20210002"},
      // "前レース名" (39): the previous race's result.
      {kListGridMain, 3, 1, 39, RowOpenKind::kRaceResult, "0524110105", "0504", "20210001"},
      // The horse as of this race: the 8-character race key.
      {kListGridMain, 2, 1, 5, RowOpenKind::kUmaDataForRace, "05241201", "", "20210001"},
      {kListGridMain, 2, 3, 89, RowOpenKind::kUmaDataForRace, "08241105", "", "20210003"},
      // Row 0, a row past the list.
      {kListGridMain, 2, 0, 15, RowOpenKind::kNone, "", "", ""},
      {kListGridMain, 2, 4, 15, RowOpenKind::kNone, "", "", ""},
      // The three-line grid: 0 and 2 the result, 1 the horse, 3 and 4 the previous race.
      {kListGrid3Line, 0, 1, -1, RowOpenKind::kRaceResult, "0524120103", "0526", "20210001"},
      {kListGrid3Line, 2, 1, -1, RowOpenKind::kRaceResult, "0524120103", "0526", "20210001"},
      {kListGrid3Line, 1, 1, -1, RowOpenKind::kUmaData, "", "", "20210001"},
      {kListGrid3Line, 3, 1, -1, RowOpenKind::kRaceResult, "0524110105", "0504", "20210001"},
      {kListGrid3Line, 4, 3, -1, RowOpenKind::kRaceResult, "0924110402", "0526", "20210003"},
      // A previous-run item over an entry without a run opens nothing.
      {kListGridZen, 1, 2, 39, RowOpenKind::kNone, "", "", ""},
      {kListGrid3Line, 3, 2, -1, RowOpenKind::kNone, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tag " << c.tag << " col " << c.col << " row " << c.row << " item " << c.item);
    const RowOpen o = Dbl(c.tag, c.col, c.row, c.item);
    // The other fields are compared for kNone as well, so a click that opens nothing must also
    // leave its keys empty.
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.key, c.key);
    EXPECT_EQ(o.mmdd, c.mmdd);
    EXPECT_EQ(o.horseKey, c.horseKey);
  }
}

TEST_F(RowOpenTest, PeopleOwnersAndPedigreesByItem) {
  // Jockey, trainer, the previous race's jockey.
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 8).person.KCCode, 1001);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 19).kind, RowOpenKind::kChokData);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 19).person.KCCode, 2002);
  const RowOpen prev = Dbl(kListGridMain, 1, 1, 40);
  EXPECT_EQ(prev.kind, RowOpenKind::kKisiData);
  // 3003 is the jockey of the previous run; 1001 would mean the current row was read.
  EXPECT_EQ(prev.person.KCCode, 3003);
  EXPECT_EQ(Dbl(kListGridMain, 1, 2, 40).kind, RowOpenKind::kNone);
  // Owner and breeder only inside the horse group and with a code.
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 57).kind, RowOpenKind::kOwnerData);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 57).code, 123);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 248).code, 456);
  // The horse of row 2 is not in the group, so there is no owner to open.
  EXPECT_EQ(Dbl(kListGridMain, 1, 2, 57).kind, RowOpenKind::kNone);
  // The group's owner code stays 0 for the rest of this test, so the 123 expected for item 151
  // further down has to come from the row's own text.
  group_.UmaGroup[0].Entry.UXOwnrCode = 0;
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 57).kind, RowOpenKind::kNone);
  // Pedigrees by name: sire kind 1, dam kind 2, an empty name nothing.
  const RowOpen sire = Dbl(kListGridMain, 1, 1, 59);
  EXPECT_EQ(sire.kind, RowOpenKind::kKettoHyoByName);
  EXPECT_EQ(sire.name, "SIRE-NAME");
  EXPECT_EQ(sire.code, 1);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 215).code, 2);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 215).name, "DAM");
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 60).kind, RowOpenKind::kNone);
  group_.UmaGroup[0].SireName = "";
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 59).kind, RowOpenKind::kNone);
  group_.UmaGroup[0].SireName = std::string(40, 'A');
  // A 40-character name arrives cut to 36.
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 84).name, std::string(36, 'A'));
  // The owner at race time: its first six characters.
  rows_[0].OSBanusiName = "000123" + SJ(u8"馬主");
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 151).kind, RowOpenKind::kOwnerData);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 151).code, 123);
  // Six zeros parse to code 0, which counts as no owner, just like the empty text below.
  rows_[0].OSBanusiName = "000000";
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 205).kind, RowOpenKind::kNone);
  rows_[0].OSBanusiName = "";
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 151).kind, RowOpenKind::kNone);
}

TEST_F(RowOpenTest, MarksAndTextsGoToTheWindowsEditors) {
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 12).kind, RowOpenKind::kUmaMark);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 180).code, 8);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 187).kind, RowOpenKind::kRaceMark);
  EXPECT_EQ(Dbl(kListGridMain, 1, 1, 187).code, 3);
  for (int item : {74, 83, 143, 152, 200, 233, 234}) {
    EXPECT_EQ(Dbl(kListGridMain, 1, 1, item).kind, RowOpenKind::kEditRowText) << item;
    // For these items the code is the item number itself, which tells the editor which text to
    // change.
    EXPECT_EQ(Dbl(kListGridMain, 1, 1, item).code, item);
  }
}

TEST_F(RowOpenTest, CommandsOfThePopup) {
  const RowOpen den = RowCommandOpen(data_, 3, RowCommand::kDen);
  EXPECT_EQ(den.kind, RowOpenKind::kRaceCard);
  // The card key writes the year in full and pads meeting and day to two digits: "08241105" on 26
  // May becomes 2024, 0526, 08, 01, 01, 05.
  EXPECT_EQ(den.key, "2024052608010105");
  EXPECT_EQ(RowCommandOpen(data_, 2, RowCommand::kZenRace).kind, RowOpenKind::kNone);
  EXPECT_EQ(RowCommandOpen(data_, 0, RowCommand::kSeiseki).kind, RowOpenKind::kNone);
  // Without previous runs loaded the previous-run commands find no entry.
  data_.zenRows = nullptr;
  EXPECT_EQ(RowCommandOpen(data_, 1, RowCommand::kZenRace).kind, RowOpenKind::kNone);
}

TEST_F(RowOpenTest, RunRowOpenAsksTheScreens) {
  TVLM& v = Vlm();
  std::vector<DispUmaDataForRaceReq> horses;
  // The handlers stand in for the real screens and record each request. Their true is what
  // RunRowOpen hands back.
  v.Screens().Set<DispUmaDataForRaceReq>([&](const DispUmaDataForRaceReq& r, const OpenContext&) {
    horses.push_back(r);
    return true;
  });
  std::vector<DispKettoHyoByNameReq> pedigrees;
  v.Screens().Set<DispKettoHyoByNameReq>([&](const DispKettoHyoByNameReq& r, const OpenContext&) {
    pedigrees.push_back(r);
    return true;
  });
  EXPECT_TRUE(RunRowOpen(Dbl(kListGridMain, 1, 2, 5), OpenContext{7, nullptr}));
  ASSERT_EQ(horses.size(), 1u);
  EXPECT_EQ(horses[0].horseKey, "20210002");
  EXPECT_EQ(horses[0].raceKey, "05241201");
  // The horse number is passed as a number, although the row stores it as "07".
  EXPECT_EQ(horses[0].umaban, 7);
  EXPECT_TRUE(RunRowOpen(Dbl(kListGridMain, 1, 1, 59), {}));
  ASSERT_EQ(pedigrees.size(), 1u);
  EXPECT_EQ(pedigrees[0].name, "SIRE-NAME");
  EXPECT_EQ(pedigrees[0].side, 1);
  // No race-day menu: the card is not found.
  EXPECT_FALSE(RunRowOpen(RowCommandOpen(data_, 1, RowCommand::kDen), {}));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"出馬表データが見つかりません"));
}

TEST_F(RowOpenTest, PopupShowsItemsByCellSelectionAndData) {
  MainPopupInput in;
  in.cellText = "A&B";
  in.listTab = 0;
  MainPopupView m = MainPopupState(data_, in, 1, 15);
  EXPECT_FALSE(m.rangeOnly);
  EXPECT_TRUE(m.copy);
  // The ampersand from the cell is doubled so that the menu shows it; a single one would mark a
  // shortcut letter, as (&C) does on purpose.
  EXPECT_EQ(m.copyCaption, "A&&B" + SJ(u8" をクリップボードにコピーする(&C)"));
  EXPECT_FALSE(m.zenItems);
  EXPECT_FALSE(m.developerItems);
  EXPECT_FALSE(m.racingViewer);
  EXPECT_TRUE(m.raceLinks);
  // Race key, month and day, track and distance in a row: "05241201", "0526", "11", "2400".
  EXPECT_EQ(m.raceLinkKey, "052412010526112400");
  EXPECT_FALSE(m.userTabItems);
  EXPECT_FALSE(m.notFirstTabItems);

  // The cell text is still set here, so it is the multiple selection that turns copying off.
  in.multi = true;
  m = MainPopupState(data_, in, 1, 15);
  EXPECT_TRUE(m.rangeOnly);
  EXPECT_FALSE(m.copy);

  in = MainPopupInput{};
  in.zenLoaded = true;
  in.developer = true;
  in.racingViewer = true;
  // Tab 12 shows the user tab items and tab 3, below, does not, while both count as not the first
  // tab.
  in.listTab = 12;
  in.mainItem = 5;
  m = MainPopupState(data_, in, 1, 15);
  EXPECT_FALSE(m.copy);  // an empty cell
  EXPECT_TRUE(m.zenItems);
  EXPECT_TRUE(m.developerItems);
  EXPECT_TRUE(m.racingViewer);
  EXPECT_TRUE(m.userTabItems);
  EXPECT_TRUE(m.unvisibleThis);
  EXPECT_TRUE(m.notFirstTabItems);
  // The racing viewer only for places 01-10.
  rows_[0].OSJyoCD = "30";
  EXPECT_FALSE(MainPopupState(data_, in, 1, 15).racingViewer);
  // A previous-run item links the previous race, or nothing without a run.
  m = MainPopupState(data_, in, 1, 39);
  // The row's own place is still 30 at this point, while the previous race was at 05.
  EXPECT_FALSE(m.racingViewer);
  EXPECT_EQ(m.raceLinkKey, "052411010504112400");
  EXPECT_FALSE(MainPopupState(data_, in, 2, 39).raceLinks);
  // "この項目を非表示にする" needs an item above 0 in the main grid.
  in.mainItem = 0;
  EXPECT_FALSE(MainPopupState(data_, in, 1, 15).unvisibleThis);
  in.listTab = 3;
  m = MainPopupState(data_, in, 1, 15);
  EXPECT_FALSE(m.userTabItems);
  EXPECT_TRUE(m.notFirstTabItems);
}

TEST_F(RowOpenTest, HandOverListsOneEntryPerRace) {
  // Two rows of one race give one key.
  EXPECT_EQ(HandOverRaceKeys(rows_, 0, 2, false, HandOver::kTana),
            (std::vector<std::string>{"05241201", "08241105"}));
  EXPECT_EQ(HandOverRaceKeys(rows_, 0, 1, false, HandOver::kPlog),
            (std::vector<std::string>{"2024052605241201"}));
  // Unlike the grid calls, the bounds are zero-based indexes and both ends are included: 1 to 2
  // covers the second and third rows.
  EXPECT_EQ(HandOverRaceKeys(rows_, 1, 2, false, HandOver::kDrnk),
            (std::vector<std::string>{"05241201", "08241105"}));
  // With marked rows only and no mark set, the result is empty rather than the whole range.
  EXPECT_TRUE(HandOverRaceKeys(rows_, 0, 2, true, HandOver::kDrnk).empty());
  rows_[2].OSRowFlag |= kRowFlagMarked;
  EXPECT_EQ(HandOverRaceKeys(rows_, 0, 2, true, HandOver::kDrnk), (std::vector<std::string>{"08241105"}));
  // A last index of -1 is what an empty list gives, and it must yield no keys.
  EXPECT_TRUE(HandOverRaceKeys({}, 0, -1, false, HandOver::kTana).empty());
}

TEST_F(RowOpenTest, HandOverRunsTheScreenOrSaysThereIsNoData) {
  TVLM& v = Vlm();
  std::vector<OpenPlogRacesReq> plogs;
  OpenContext at;
  v.Screens().Set<OpenPlogRacesReq>([&](const OpenPlogRacesReq& r, const OpenContext& c) {
    plogs.push_back(r);
    at = c;
    return true;
  });
  // An empty list is answered with a message before the registered screen is asked, so plogs stays
  // empty.
  EXPECT_FALSE(RunHandOver({}, HandOver::kPlog, OpenContext{5, nullptr}));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"データがありません"));
  EXPECT_TRUE(plogs.empty());
  EXPECT_TRUE(RunHandOver({"2024052605241201"}, HandOver::kPlog, OpenContext{5, nullptr}));
  ASSERT_EQ(plogs.size(), 1u);
  EXPECT_EQ(plogs[0].races, (std::vector<std::string>{"2024052605241201"}));
  EXPECT_EQ(at.parent, 5);
  // The time analysis is not built: one message.
  const size_t before = env_.messenger().texts().size();
  EXPECT_FALSE(RunHandOver({"05241201"}, HandOver::kTana, {}));
  ASSERT_EQ(env_.messenger().texts().size(), before + 1);
  EXPECT_EQ(env_.messenger().texts().back(), ScreenRegistry::NotBuiltText(u8"タイム分析"));
}

}  // namespace
}  // namespace zelq
