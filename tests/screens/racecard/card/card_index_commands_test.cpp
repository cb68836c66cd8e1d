// The race card's course-map key and the finish counts' options.
#include "screens/racecard/card/card_index_commands.h"

#include <gtest/gtest.h>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_item_property.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Runs three groups of race card commands on cards filled by hand: opening the course map with a
// key built from the race, changing the options of the finish counts, and describing the item
// under a cell. The map request ends in a handler set by the test and the property box in fake
// dialogs, so both the built text and what is passed on can be compared.
class CardIndexCommandsTest : public test::VlmTest {};

TEST_F(CardIndexCommandsTest, TheCourseMapOfTheRacesCourse) {
  RaceCard card;
  card.raceKey = "05243103";
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "01";
  card.header.distance = 1600;
  card.header.trackCode = 11;
  // The two-digit year is widened to 2024, and "05" is the start of raceKey, as the header's place
  // is not set here. Distance and track code follow.
  EXPECT_EQ(CardCourseMapKey(card), "20240601" "05" "1600" "11");
  std::string asked;
  env_.vlm().Screens().Set<DispCourseDataReq>([&](const DispCourseDataReq& r, const OpenContext&) {
    asked = r.courseKey;
    return true;
  });
  EXPECT_TRUE(OpenCardCourseMap(card));
  EXPECT_EQ(asked, "2024060105160011");
}

TEST_F(CardIndexCommandsTest, ChangedOptionsMakeEveryRowStale) {
  RaceCard card;
  card.indexes.rows.resize(3);
  for (CardIndexRow& r : card.indexes.rows) r.dosuDone = true;
  const struct {
    int mode;
    bool notLocal;
    int modeAfter;
  } cases[] = {{0, true, 0}, {2, false, 2}, {7, true, 2}};  // an unknown mode keeps the last
  // The two options are taken separately: the last row's mode 7 is refused and 2 stays, but its
  // notLocal still goes in.
  for (const auto& c : cases) {
    DosuOptionsChanged(card, c.mode, c.notLocal);
    EXPECT_EQ(card.itemState.dosuRateMode, c.modeAfter) << c.mode;
    EXPECT_EQ(card.indexes.notLocal, c.notLocal) << c.mode;
    for (const CardIndexRow& r : card.indexes.rows) EXPECT_FALSE(r.dosuDone);
  }
}

// "この項目の属性": a runner column of the left grid and a past-run column of
// the right grid of a user tab ("馬名" | split | "1-3走(A)" with set A's
// "レース名" and "距離"), in developer mode only.
TEST_F(CardIndexCommandsTest, ItemPropertiesOfACell) {
  RaceCard card;
  card.header.year = "24";
  card.runners.assign(3, O_UD{});
  card.runnerCount = card.header.runnerCount = 3;
  auto layout = [](std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += "1" + IntToCode2(c);
    return s;
  };
  card.layout.tabs.content = kFirstUserTabKind;
  card.layout.itemLists[0] = layout({3, 185, 123});
  card.layout.pastRunSets[0] = layout({3, 7});
  BuildColumns(card);
  ASSERT_EQ(card.columns.splitCount, 1);
  // Code 185 splits the grids and takes no column of its own. Item 123 unfolds into three runs of
  // set A's two items, coded run * 1000 + item: 3 | 1003, 1007, 2003, 2007, 3003, 3007. Position
  // 4, counted from 0, is therefore 2007, the distance of the second run.
  ASSERT_EQ(ColumnCodeAt(card.columns, 4), 2007);

  const struct {
    const char* what;
    CardCellPlace cell;
    const char8_t* text;
  } cases[] = {
      {"the horse name", {true, 1, 0, 1},
       u8"【正グリッド ( Row= 1 , Col= 0 / 横計 1 セル ) 】\r\n\r\n"
       u8"連続桁(SCol)\t\t: 0\r\n"
       u8"項目名[OCN]\t\t: [馬名]\r\n"
       u8"項目番号(OCN)\t\t: 3\r\n"
       u8"展開番号(CN)\t\t: 3\r\n"
       u8"過去走(ZN)\t\t: 0\r\n"},
      {"the distance of the second run", {false, 2, 3, 6},
       u8"【副グリッド ( Row= 2 , Col= 3 / 横計 6 セル ) 】\r\n\r\n"
       u8"連続桁(SCol)\t\t: 4\r\n"
       u8"項目名[OCN]\t\t: [1-3走(A)]\r\n"
       u8"項目番号(OCN)\t\t: 123\r\n"
       u8"展開番号(CN)\t\t: 2007\r\n"
       u8"過去走(ZN)\t\t: 2\r\n"
       u8"過去走タイプ(zt)\t: A (1)\r\n"
       u8"過去走項目番号(KN)\t: 7\r\n"
       u8"過去走項目名[KN]\t: [距離]\r\n"},
  };
  // A cell's column counts within its own grid, while SCol counts across both: column 3 of the
  // right grid plus the one left column gives 4. Code 2007 then splits back into run 2 and item 7.
  for (const auto& c : cases) {
    EXPECT_EQ(ItemPropertyText(card, c.cell), detail::SjisFromU8(c.text)) << c.what;
  }

  test::FakeCommonDialogs dialogs;
  // With the mode off the call must return false before any dialog is raised.
  Shared().DeveloperMode = false;
  EXPECT_FALSE(ShowItemProperty(card, cases[1].cell));
  EXPECT_TRUE(dialogs.texts.empty());
  Shared().DeveloperMode = true;
  EXPECT_TRUE(ShowItemProperty(card, cases[1].cell));
  EXPECT_EQ(dialogs.captions, std::vector<std::string>{SJ(u8"項目属性")});
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{ItemPropertyText(card, cases[1].cell)});
  // The switch lives in Shared(), not on the card, so it is turned off again by hand.
  Shared().DeveloperMode = false;
}

}  // namespace
}  // namespace zelq
