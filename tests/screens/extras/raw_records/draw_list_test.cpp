// The raw record viewer without its window: the kind taken from the first
// line, the cells of each column, the lines that are no records and what a
// row opens or "データ一覧" collects.
#include "screens/extras/raw_records/draw_list.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// A record: the head ("RA", data kind, make date) then `body` from byte 12,
// padded with blanks to `length` bytes.
std::string Rec(const std::string& kind, char dataKind, const std::string& body,
                size_t length = 120) {
  std::string r = kind + dataKind + "20240601" + body;
  if (r.size() < length) r.append(length - r.size(), ' ');
  return r;
}

// A race's fields from byte 12: the race id (2024, 0526, Tokyo, 3rd
// meeting, 4th day, race 11), blanks to byte 32 and the title from 33.
std::string RaBody(const std::string& title) {
  return "2024052605030411" + std::string(5, ' ') + title;
}

TEST(DRawListTest, FirstLineDecidesTheKindOfEveryLine) {
  DRawList list;
  // The SE line: race id, frame 1, horse 07, then its name at byte 41.
  const std::string se = Rec("SE", '7',
                             "2024052605030411"
                             "1"
                             "07"
                             "2019100001"
                             "XXXXXXXXXXHORSENAME");
  list.Load(Rec("RA", '7', RaBody("TITLE")) + "\r\n" + se + "\r\n" + se + "\r\n");
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.kindIndex(), 2);
  EXPECT_EQ(list.kindName(), SJ(u8"レース詳細"));
  EXPECT_EQ(list.KindBoxText(), SJ(u8"　レース詳細"));
  // The SE lines are cut at the race's positions: no horse number in the key
  // and the name from byte 33.
  EXPECT_EQ(list.Key(1), "2024052605030411");
  EXPECT_EQ(list.Name(1), "19100001XXXXXXXXXXHORSENAME");
  EXPECT_EQ(list.CellOf(1, 4, 1, 0, 2024).text, "2024052605030411 " + SJ(u8"東京"));
  EXPECT_EQ(list.Name(0), "TITLE");
  const DRawOpen open = list.OpenRelated(1);
  EXPECT_EQ(open.cls, DRawClass::Race);
  EXPECT_EQ(open.monthDay, "0526");
  EXPECT_FALSE(open.raceKey.empty());
}

TEST(DRawListTest, HorseAgeAndRawSlice) {
  DRawList list;
  std::string um = Rec("UM", '9', "2021105432", 300);
  for (size_t i = 99; i < um.size(); ++i) um[i] = static_cast<char>('a' + i % 26);
  list.Load(um + "\n");
  EXPECT_EQ(list.kindIndex(), 13);
  EXPECT_EQ(list.CellOf(1, 4, 1, 0, 2024).text, SJ(u8"2021105432   3歳"));
  EXPECT_EQ(list.CellOf(1, 6, 100, 0, 2024).text, um.substr(99));
  EXPECT_EQ(list.CellOf(1, 6, 100, 20, 2024).text, um.substr(99, 20));
  EXPECT_EQ(list.CellOf(1, 1, 1, 0, 2024).text, "  300");
  EXPECT_EQ(list.CellOf(1, 0, 1, 0, 2024).text, "   1");
  EXPECT_EQ(list.CellOf(1, 2, 1, 0, 2024).text, "2024. 6. 1");
  const DRawOpen open = list.OpenRelated(1);
  EXPECT_EQ(open.cls, DRawClass::Horse);
  EXPECT_EQ(open.horseKey, "21105432");
  EXPECT_EQ(list.DataListText(), "21105432");
}

TEST(DRawListTest, DataKindColours) {
  struct Case {
    char kind;
    Color color;
    Color background;
    bool hasBackground;
    Color rawColor;
  };
  const Case cases[] = {
      {'0', 0x000000, 0xC0C0FF, true, 0x0000FF},  {'1', 0xC0C0C0, 0xFFFFFF, false, 0x000000},
      {'5', 0xFF0000, 0xFFFFFF, false, 0x000000}, {'9', 0x000000, 0x00FFFF, true, 0x0000FF},
      {'A', 0x0000FF, 0xFFFFFF, false, 0x000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DRawList list;
    list.Load(Rec("HR", c.kind, "2024052605030411"));
    const DRawCell f = list.CellOf(1, 3, 1, 0, 2024);
    EXPECT_EQ(f.text, std::string(1, c.kind));
    EXPECT_EQ(f.font, c.color);
    EXPECT_EQ(f.back.has_value(), c.hasBackground);
    if (c.hasBackground) EXPECT_EQ(f.back, c.background);
    EXPECT_EQ(list.CellOf(1, 6, 1, 0, 2024).font, c.rawColor);
  }
}

TEST(DRawListTest, UnknownKindOffersNothing) {
  DRawList list;
  list.Load(Rec("ZZ", '1', "12345678901234567890") + "\r\n");
  EXPECT_EQ(list.kindIndex(), 0);
  EXPECT_EQ(list.kindName(), SJ(u8"(不明[ZZ])"));
  EXPECT_EQ(list.Key(0), "");
  EXPECT_EQ(list.Name(0), "");
  EXPECT_EQ(list.OpenRelated(1).cls, DRawClass::None);
  EXPECT_EQ(list.DataListText(), "");
  // The code column falls back to the record's first 22 bytes.
  EXPECT_EQ(list.CellOf(1, 4, 1, 0, 2024).text,
            Rec("ZZ", '1', "12345678901234567890").substr(0, 22));
  EXPECT_EQ(DRawUnsupportedMessage(), SJ(u8"この機能は未サポートのデータタイプです."));
}

TEST(DRawListTest, ShortLinesAreNoRecords) {
  DRawList list;
  list.Load(Rec("KS", '1', "01234") + "\r\n" + "short\r\n" + Rec("KS", '1', "05678") + "\r\n\r\n");
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.CountText(), SJ(u8"全 2 件"));
  EXPECT_EQ(list.DataListText(), "01234\r\n05678\r\n");
  EXPECT_EQ(list.OpenRelated(2).code, "05678");

  list.Load("RA\r\n\r\n");
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.KindBoxText(), "");
  EXPECT_EQ(list.CountText(), SJ(u8"全 0 件"));
}

TEST(DRawListTest, RunnerKeyAndCourseText) {
  DRawList list;
  list.Load(Rec("SE", '7',
                "2024052605030411"
                "1"
                "07"
                "2019100001"
                "HORSE"));
  EXPECT_EQ(list.kindIndex(), 3);
  EXPECT_EQ(list.Key(0), "202405260503041107");
  EXPECT_EQ(list.Name(0), "HORSE");

  // Tokyo, 1600 m, track 11 (turf), changed on 2003-06-01.
  list.Load(Rec("CS", '1', "0516001120030601"));
  EXPECT_EQ(list.kindIndex(), 32);
  EXPECT_EQ(list.Name(0), SJ(u8"東:芝1600m 20030601"));
}

}  // namespace
}  // namespace zelq
