// The finish-count items of the horse-area CSV from hand-made counts: row
// labels trimmed of half-width blanks, "1st,2nd,3rd,rest" or ",,," per row,
// the card-only items' empty fields and the long-shot note.
#include "screens/horse/data/uma_area_csv_counts.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Checks how UmaAreaCountFields turns one item number and a set of finish counts into a stretch of
// CSV fields. Counts() fills a few rows and leaves the others at zero, so counts landing under a
// wrong label show up in the comparison. Expected lines are written in UTF-8 and pass through U,
// because the function's output is Shift-JIS.
std::string U(const char8_t* s) { return Utf8ToSjis(reinterpret_cast<const char*>(s)); }

UmaDosu Counts() {
  UmaDosu d;
  // The six counts of a row become four fields: the first three stay and the last three are added
  // up. {0, 1, 2, 0, 1, 3} gives "0,1,2,4", as 0 + 1 + 3 = 4.
  d.gate = {DosuWords{1, 0, 0, 0, 0, 0}, DosuWords{}, DosuWords{0, 1, 2, 0, 1, 3}};
  d.fieldSize[2] = {0, 0, 1, 0, 0, 0};
  d.direction[1] = {2, 1, 0, 0, 0, 0};
  d.season[0] = {0, 0, 0, 1, 0, 0};
  d.weight[5] = {1, 1, 1, 1, 1, 1};
  d.popularity[0] = {3, 0, 0, 0, 0, 0};
  d.corner4[3] = {0, 0, 0, 0, 0, 2};
  d.interval[5] = {0, 1, 0, 0, 0, 0};
  d.layoff[3] = {1, 0, 0, 0, 0, 0};
  d.pci[0] = {0, 0, 1, 0, 0, 0};
  // The last label trims to nothing, yet its row keeps five fields, so item 111 ends with nine
  // commas after "~50".
  d.pciLabels = {"  ~40", "  ~42", "  ~44", "  ~46", "  ~48", "  ~50", "  "};
  d.place[4] = {1, 2, 0, 0, 0, 0};
  d.place[10] = {0, 0, 0, 0, 1, 0};
  d.shownBuckets = {10, 11, 12, 13, 14, 15, 16};
  // Indexed by the position in shownBuckets, not by the bucket number.
  d.distance[1] = {0, 1, 0, 0, 0, 0};  // bucket 11: 1150 m
  d.distanceRange[4] = {1, 0, 0, 0, 0, 0};
  d.sameCourse = {1, 0, 0, 2, 0, 0};
  d.relativeClass[1] = {0, 0, 1, 0, 0, 0};
  d.jockeys = {"JOCKEY-A"};
  d.jockey[0] = {1, 1, 0, 0, 0, 0};
  return d;
}

TEST(UmaAreaCsvCounts, TheRowsOfEachTable) {
  const UmaDosu d = Counts();
  UmaDosuRef ref;
  ref.jockeyCode = 7;
  struct Case {
    int item;
    const char8_t* fields;
  };
  const Case cases[] = {
      {102, u8"内枠,1,0,0,0,中枠,,,,,外枠,0,1,2,4"},
      {103, u8"　～８頭,,,,,９～13頭,,,,,14頭～,0,0,1,0"},  // a full-width blank stays
      {104, u8"右回り,,,,,左回り,2,1,0,0,直　線,,,,"},
      {105, u8"今月,0,0,0,1,１～３月,,,,,４～６月,,,,,７～９月,,,,,10～12月,,,,"},
      {106, u8"～51,,,,,51.5～53,,,,,53.5～55,,,,,55.5～57,,,,,57.5～59,,,,,59.5～,1,1,1,3"},
      {107, u8"１人気,3,0,0,0,２～３,,,,,４～６,,,,,７人気～,,,,"},
      {108, u8"先頭,,,,,前方,,,,,中団,,,,,後方,0,0,0,2"},
      {109, u8"連闘,,,,,２週,,,,,３週,,,,,4～6週,,,,,7～9週,,,,,10週以上,0,1,0,0"},
      {110, u8"２戦目,,,,,３戦目,,,,,４戦目,,,,,５戦目～,1,0,0,0"},
      {111, u8"~40,0,0,1,0,~42,,,,,~44,,,,,~46,,,,,~48,,,,,~50,,,,,,,,,"},
      {112, u8"札幌,,,,,函館,,,,,福島,,,,,新潟,,,,,東京,1,2,0,0,中山,,,,,中京,,,,,京都,,,,,阪神,,,,,小倉,,,,,"
            u8"その他,0,0,0,1"},
      {113, u8"ダ1000m,,,,,ダ1150m,0,1,0,0,ダ1200m,,,,,ダ1300m,,,,,ダ1400m,,,,,ダ1500m,,,,,ダ1600m,,,,"},
      {114, u8"10～1300,,,,,14～1600,,,,,17～2000,,,,,21～2400,,,,,2500～,1,0,0,0"},
      {116, u8"当コース,1,0,0,2"},
      {117, u8"下クラス,,,,,上クラス,0,0,1,0"},
      {118, u8"今回騎手,1,1,0,0"},
  };
  for (const Case& c : cases) {
    // The final 10 is the rest threshold in weeks, which gives item 109 the labels "7～9週" and
    // "10週以上"; "ダ" goes into the distance labels of item 113.
    EXPECT_EQ(UmaAreaCountFields(c.item, d, ref, true, SJ(u8"ダ"), 10), U(c.fields)) << c.item;
  }
  // Without a jockey code the card's jockey has no counts.
  ref.jockeyCode = 0;
  // d.jockey[0] still holds 1,1 here, so the blanks come from the missing code and not from empty
  // counts.
  EXPECT_EQ(UmaAreaCountFields(118, d, ref, true, SJ(u8"ダ"), 10), U(u8"今回騎手,,,,"));
  // The rest threshold names rows 5 and 6 of the rotation table.
  EXPECT_EQ(UmaAreaCountFields(109, d, ref, true, SJ(u8"芝"), 8).substr(U(u8"連闘,,,,,２週,,,,,３週,,,,,4～6週,,,,,").size()),
            U(u8"7～7週,,,,,8週以上,0,1,0,0"));
}

TEST(UmaAreaCsvCounts, CardItemsOutsideCardModeKeepTheirFieldCount) {
  const UmaDosu d = Counts();
  EXPECT_EQ(UmaAreaCountFields(116, d, {}, false, SJ(u8"芝"), 10), ",,,,");
  // Two rows of a label and four counts make ten fields, hence nine commas; the labels are blank
  // as well.
  EXPECT_EQ(UmaAreaCountFields(117, d, {}, false, SJ(u8"芝"), 10), ",,,,,,,,,");
  EXPECT_EQ(UmaAreaCountFields(118, d, {}, false, SJ(u8"芝"), 10), ",,,,");
  // The statistics tables are written outside card mode as well.
  EXPECT_EQ(UmaAreaCountFields(102, d, {}, false, SJ(u8"芝"), 10), U(u8"内枠,1,0,0,0,中枠,,,,,外枠,0,1,2,4"));
}

TEST(UmaAreaCsvCounts, TheLongShotNoteOnlyForALongShotReference) {
  UmaDosu d;
  UmaDosuRef ref;
  struct Case {
    int note, popularity;
    const char8_t* text;
  };
  // With note 1, popularity 4 brings the text and 3 does not; 0 counts as a long shot too. Note 0
  // stays empty even at popularity 8.
  const Case cases[] = {
      {3, 5, u8"穴傾向有り"}, {1, 4, u8"大穴傾向有り"}, {1, 0, u8"大穴傾向有り"},
      {3, 1, u8""},         {1, 3, u8""},           {0, 8, u8""},
  };
  for (const Case& c : cases) {
    d.longShot = c.note;
    ref.popularity = c.popularity;
    EXPECT_EQ(UmaAreaCountFields(120, d, ref, false, SJ(u8"芝"), 10), U(c.text)) << c.note << " " << c.popularity;
  }
}

}  // namespace
}  // namespace zelq
