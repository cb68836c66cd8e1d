// The condition dialog's choices: the external-index items and their
// numbering, the index rows' labels by value type, the horse-mark set items
// and the mark lists' items.
#include "screens/racelist/dlog_sr_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sr.h"
#include "support/test_vlm.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Builds n definition lines that differ only in their name, the first comma field, so a numbered
// item can be traced back to its definition: line i is named "IDX" and i, counted from 1.
std::vector<std::string> Definitions(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("IDX" + std::to_string(i) + ",%FD/a.txt,0,0,1,0,0");
  return lines;
}

TEST(SrDlogChoicesTest, IndexItemsAreNumberedByHowManyDefinitionsThereAre) {
  // The counts sit on both sides of each change of format. 4 definitions carry no numbers, 5 start
  // them, and 10, 100 and 1000 each widen the number by a digit. The width follows the digits of
  // the total, so item 1 reads "1" among 5 but "001" among 100.
  struct Case {
    int definitions;
    std::string third, last;
  };
  const Case cases[] = {
      {4, "IDX1", "IDX4"},
      {5, "1 : IDX1", "5 : IDX5"},
      {10, "01 : IDX1", "10 : IDX10"},
      {12, "01 : IDX1", "12 : IDX12"},
      {99, "01 : IDX1", "99 : IDX99"},
      {100, "001 : IDX1", "100 : IDX100"},
      {1000, "0001 : IDX1", "1000 : IDX1000"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> items = ExtIndexChoiceItems(Definitions(c.definitions));
    // The two mining items come before the definitions, hence the + 2, and the first definition is
    // items[2]. The size is asserted because the lines below index into the list.
    ASSERT_EQ(items.size(), static_cast<size_t>(c.definitions) + 2) << c.definitions;
    EXPECT_EQ(items[0], SJ(u8" M : マイニング"));
    EXPECT_EQ(items[1], SJ(u8" T : 対戦型マイニング"));
    EXPECT_EQ(items[2], c.third) << c.definitions;
    EXPECT_EQ(items.back(), c.last) << c.definitions;
  }
  // Fewer than 5: no numbers; names trimmed, an empty one "(名称未設定)".
  const std::string def = ",/x.csv,0,0,0,0,0";
  // def starts with its comma, so "A" + def has the name "A" and def alone has an empty one. " B
  // ,x" shows that a line with few fields still gives its trimmed name.
  EXPECT_EQ(ExtIndexChoiceItems({"A" + def, def, " B ,x"}),
            (std::vector<std::string>{SJ(u8" M : マイニング"), SJ(u8" T : 対戦型マイニング"), "A", SJ(u8"(名称未設定)"), "B"}));
  EXPECT_EQ(ExtIndexChoiceItems({" ,%FD/a.txt,0,0,1,0,0"})[2], SJ(u8"(名称未設定)"));
  EXPECT_EQ(ExtIndexChoiceItems({}).size(), 2u);
  // Items 0 and 1 have fixed value types, 2 and 3, even though 0 is passed as the second argument.
  // From item 2 on, the type passed in comes back.
  EXPECT_EQ(ExtIndexChoiceValueType(0, 0), 2);
  EXPECT_EQ(ExtIndexChoiceValueType(1, 0), 3);
  EXPECT_EQ(ExtIndexChoiceValueType(2, 3), 3);
}

class SrDlogIndexChoicesTest : public test::VlmTest {};

TEST_F(SrDlogIndexChoicesTest, IndexLabelsFollowTheValueType) {
  TSrDlog c;
  ResetSrDlog(4, c, kResetAll, 2024);
  // After a full reset the labels show the widest ranges. The second argument is the value type;
  // type 0 prints whole numbers, padded to six places for the vr labels.
  const IndexRangeTexts whole = IndexRangeLabels(c, 0);
  EXPECT_EQ(whole.vr1, SJ(u8"     0～999999"));
  EXPECT_EQ(whole.nr2, SJ(u8"1 ～ 18 人気"));
  EXPECT_EQ(whole.or1, SJ(u8"0.0～9999.9"));
  EXPECT_EQ(whole.nn1, SJ(u8"1位～18位"));
  EXPECT_EQ(whole.v, SJ(u8"-99999～999999"));
  EXPECT_EQ(whole.r, SJ(u8"1位～18位"));
  c.IndexVR2Low = 1234;
  c.IndexVR2High = 5678;
  // The stored integers stay the same and only the decimal point moves: 1234 reads 12.34 with type
  // 2 and 123.4 with type 3.
  EXPECT_EQ(IndexRangeLabels(c, 2).vr2, SJ(u8" 12.34～ 56.78"));
  EXPECT_EQ(IndexRangeLabels(c, 3).vr2, SJ(u8" 123.4～ 567.8"));
  c.IndexVR1Low = 1234;
  c.IndexVR1High = 5678;
  c.IndexNR1Low = 2;
  c.IndexNR1High = 5;
  c.IndexOR1Low = 15;
  c.IndexOR1High = 200;
  c.IndexNN1Low = 1;
  c.IndexNN1High = 3;
  // The value type scales the vr labels but not the popularity and rank labels. The odds label has
  // its own scale of tenths, so 15 reads 1.5. The r label still shows its reset range, as no r
  // limit was changed.
  const IndexRangeTexts mining = IndexRangeLabels(c, 2);
  EXPECT_EQ(mining.vr1, SJ(u8" 12.34～ 56.78"));
  EXPECT_EQ(mining.nr1, SJ(u8"2 ～ 5 人気"));
  EXPECT_EQ(mining.or1, SJ(u8"1.5～20.0"));
  EXPECT_EQ(mining.nn1, SJ(u8"1位～3位"));
  EXPECT_EQ(mining.r, SJ(u8"1位～18位"));
  EXPECT_EQ(IndexRangeLabels(c, 0).vr1, SJ(u8"  1234～  5678"));
  // A user's definition gives the value type it was loaded with.
  Marks().ExtIndexList = {"Mine,/x/%RK.csv,0,0,0,3,0"};
  // Selecting the definition loads it into slot 0, which the next two lines read, so a failure has
  // to stop the test here. The type 3 comes from the sixth field of the line.
  ASSERT_TRUE(SelectExtIndex(0, 0));
  EXPECT_EQ(Marks().ExtIndexSlots[0].name, "Mine");
  EXPECT_EQ(ExtIndexChoiceValueType(2, Marks().ExtIndexSlots[0].valueType), 3);
}

class SrDlogMarkChoicesTest : public test::VlmTest {};

TEST_F(SrDlogMarkChoicesTest, MarkListsHoldTheirPalettes) {
  const std::vector<std::string> sets = UMarkSetItems();
  ASSERT_EQ(sets.size(), 8u);
  EXPECT_EQ(sets[0], SJ(u8"馬印１ :印"));
  EXPECT_EQ(sets[4], SJ(u8"馬印５ :M5"));
  // The marks are the palette's cells.
  const std::vector<std::string> five = UMarkListItems(5);
  ASSERT_FALSE(five.empty());
  EXPECT_LE(five.size(), 128u);
  // A list entry is the same text that UmaMarkText gives for that set and cell, so list index and
  // cell index must stay in step.
  EXPECT_EQ(five[0], UmaMarkText(5, 0));
  // Palettes of 150 marks: a list shows 128; a set outside 1..8 is set 1.
  std::string many;
  // A mark takes two bytes, so 150 times "AB" is 300 bytes or 150 marks, 22 more than a list
  // shows.
  for (int i = 0; i < 150; ++i) many += "AB";
  TVLM& v = Vlm();
  v.Mark.UmaMarks = v.Mark.UmaMarks2 = v.Mark.UmaMarks3 = many;
  EXPECT_EQ(UMarkListItems(2).size(), 128u);
  EXPECT_EQ(UMarkListItems(9), UMarkListItems(1));
  v.Mark.UmaMarks = v.Mark.UmaMarks2 = v.Mark.UmaMarks3 = "";
  EXPECT_TRUE(UMarkListItems(3).empty());
  // Race marks of 4 bytes with a colour character each, "0" where short.
  v.Mark.RaceMarks = SJ(u8"勝負注目") + "ABCD";
  // The mark text is 12 bytes, which makes three marks, but there is only one colour character.
  // Mark 0 takes the 3, and marks 1 and 2 fall back to colour 0.
  v.Mark.RaceMarkColors = "3";
  const std::vector<RaceMarkListItem> race = RaceMarkListItems();
  ASSERT_EQ(race.size(), 3u);
  EXPECT_EQ(race[0].text, SJ(u8"勝負"));
  EXPECT_EQ(race[0].colour, 3);
  EXPECT_EQ(race[2].text, "ABCD");
  EXPECT_EQ(race[2].colour, 0);
}

}  // namespace
}  // namespace zelq
