/*
 * Checks the record layout tables against figures written out by hand. The first test walks each
 * table byte by byte, the second compares single field handles, and the last two read records
 * through a view and through the head functions. Positions in the tables are 1-based, while Offset
 * gives 0-based byte offsets, so position 891 is offset 890.
 */
#include "foundation/jv_layouts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelq::jv {
namespace {

// Total lengths (CR LF included) of the published layouts; the masters that
// grew in the 4.9 format in their older layout.
const std::map<std::string, int> kPublishedLengths = {
    {"RA", 1272},  {"SE", 555},     {"HR", 719},   {"H1", 28955}, {"H6", 102890}, {"O1", 962},
    {"O2", 2042},  {"O3", 2654},    {"O4", 4031},  {"O5", 12293}, {"O6", 83285},  {"UM", 1577},
    {"KS", 4173},  {"CH", 3862},    {"BN", 477},   {"BR", 537},   {"HN", 245},    {"SK", 178},
    {"YS", 382},   {"HS", 196},     {"HY", 123},   {"CS", 6829},  {"BT", 6887},   {"HC", 60},
    {"WF", 7215},  {"JG", 80},      {"TK", 21657}, {"RC", 501},   {"TM", 141},    {"WH", 847},
    {"DM", 303},   {"WE", 42},      {"AV", 78},    {"JC", 161},   {"TC", 45},     {"CC", 50},
};

// Every table: its length is the published one, every element of every field
// lies between the header and the CR LF, no two elements share a byte, names
// are unique, and wide fields hold whole characters.
TEST(JvLayouts, EveryTableFitsItsPublishedLength) {
  std::set<std::string> kinds;
  for (const KindInfo& k : AllKinds()) {
    const std::string kind(k.kind);
    SCOPED_TRACE(kind);
    EXPECT_TRUE(kinds.insert(kind).second) << "kind listed twice";
    // A kind missing from the map must end the test here, because at() on the next line would
    // throw.
    ASSERT_TRUE(kPublishedLengths.count(kind));
    EXPECT_EQ(k.length, kPublishedLengths.at(kind));
    // Compares addresses: FindKind has to return the entry of AllKinds itself, so k must stay a
    // reference and not become a copy.
    EXPECT_EQ(FindKind(k.kind), &k);
    ASSERT_FALSE(k.fields.empty());
    // Guards the indexing of the first three fields in the loop below.
    ASSERT_GE(k.fields.size(), 3u);
    for (size_t h = 0; h < 3; ++h) {  // the shared head
      EXPECT_EQ(k.fields[h].name, HeadKind::kFields[h].name);
      EXPECT_EQ(k.fields[h].pos, HeadKind::kFields[h].pos);
      EXPECT_EQ(k.fields[h].len, HeadKind::kFields[h].len);
    }
    // One entry per byte of the record, naming the field that has claimed it; empty means free.
    // The bounds asserted below keep the last two entries, the CR LF, unclaimed.
    std::vector<std::string_view> owner(static_cast<size_t>(k.length));
    std::set<std::string_view> names;
    for (const FieldInfo& f : k.fields) {
      EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
      EXPECT_GT(f.len, 0) << f.name;
      EXPECT_TRUE(f.type != FieldType::Wide || f.len % 2 == 0) << f.name;
      ASSERT_LE(f.End(), k.length - 2) << f.name << " runs into the line end";
      // Both dimensions of a repeated field are walked, so a step smaller than the element length
      // shows up as the field overlapping itself.
      for (int i = 0; i < f.count; ++i) {
        for (int j = 0; j < f.count2; ++j) {
          const int at = f.Offset(i, j);
          ASSERT_GE(at, 0) << f.name;
          // Fatal, like the check before it, because these offsets index owner next. RecordUpKubun
          // of RA just fits: position 1270 is offset 1269, and 1269 + 1 = 1272 - 2.
          ASSERT_LE(at + f.len, k.length - 2) << f.name << " (" << i << ", " << j << ")";
          for (int b = at; b < at + f.len; ++b) {
            std::string_view& o = owner[static_cast<size_t>(b)];
            EXPECT_TRUE(o.empty()) << f.name << " overlaps " << o << " at " << b + 1;
            o = f.name;
          }
        }
      }
    }
  }
  // Each kind was found in the map and the set drops duplicates, so equal sizes mean that no
  // published kind lacks a table.
  EXPECT_EQ(kinds.size(), kPublishedLengths.size());
  EXPECT_EQ(FindKind("ZZ"), nullptr);
}

// Fields as the published layouts give them (1-based position, element
// length, elements and their distance).
TEST(JvLayouts, HandlesAgreeWithThePublishedPositions) {
  // The step can exceed the element length: Jyuni has 70-byte elements 72 apart, so its second one
  // starts at 984 + 72 = 1056. The last HyoSanrenpukuNinki starts at 12497 + 815 * 20 = 28797 and
  // ends right before HyoTotal at 28800.
  struct Case {
    FieldInfo got;
    int pos, len, count, step;
  } cases[] = {
      {Ra::MonthDay, 16, 4, 1, 0},
      {Ra::Hondai, 33, 60, 1, 0},
      {Ra::HondaiEng, 213, 120, 1, 0},
      {Ra::Nkai, 612, 3, 1, 0},
      {Ra::GradeCD, 615, 1, 1, 0},
      {Ra::JyokenCD, 623, 3, 5, 3},
      {Ra::Kyori, 698, 4, 1, 0},
      {Ra::Honsyokin, 714, 8, 7, 8},
      {Ra::HassoTime, 874, 4, 1, 0},
      {Ra::DirtBabaCD, 890, 1, 1, 0},
      {Ra::LapTime, 891, 3, 25, 3},
      {Ra::HaronTimeL3, 976, 3, 1, 0},
      {Ra::Jyuni, 984, 70, 4, 72},
      {Ra::RecordUpKubun, 1270, 1, 1, 0},
      {Se::Umaban, 29, 2, 1, 0},
      {Se::ChokyosiCode, 86, 5, 1, 0},
      {Se::BanusiCode, 99, 6, 1, 0},
      {Se::Futan, 289, 3, 1, 0},
      {Se::KisyuCode, 297, 5, 1, 0},
      {Se::Time, 339, 4, 1, 0},
      {Se::Odds, 360, 4, 1, 0},
      {Se::HaronTimeL3, 391, 3, 1, 0},
      {Se::DMTime, 538, 5, 1, 0},
      {O1::OddsTansyoOdds, 46, 4, 28, 8},
      {O1::FukuChakuBaraiKey, 43, 1, 1, 0},
      {H1::HyoFukusyoHyo, 506, 11, 28, 15},
      {H1::HyoSanrenpukuNinki, 12497, 3, 816, 20},
      {H1::HyoTotal, 28800, 11, 7, 11},
      {Hn::BirthYear, 195, 4, 1, 0},
      {Hn::SexCD, 199, 1, 1, 0},
      {Sk::BirthDate, 22, 8, 1, 0},
      {Sk::HansyokuNum, 65, 8, 14, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.got.name));
    EXPECT_EQ(c.got.pos, c.pos);
    EXPECT_EQ(c.got.len, c.len);
    EXPECT_EQ(c.got.count, c.count);
    // A single element has no distance to the next, so the 0 in those rows is not compared.
    if (c.count > 1) EXPECT_EQ(c.got.step, c.step);
  }
}

TEST(JvLayouts, ViewReadsElementsAndShortRecords) {
  std::string ra(RaKind::kLength, ' ');
  PutField(ra, Ra::Kyori, "1600");
  PutField(ra, Ra::LapTime, "123", 2);
  PutField(ra, Ra::Jyuni, "1,2", 1);
  PutField(ra, Ra::GradeCD, "A");
  const RaView v(ra);
  EXPECT_EQ(v.Int(Ra::Kyori), 1600);
  EXPECT_EQ(v[Ra::Kyori], "1600");
  EXPECT_EQ(v.Text(Ra::LapTime, 2), "123");
  // Looks at the raw bytes, so that a wrong offset shared by PutField and the view cannot cancel
  // out. Element indexes are 0-based: index 2 lies two steps of 3 after offset 890.
  EXPECT_EQ(ra.substr(890 + 2 * 3, 3), "123");
  EXPECT_EQ(ra.substr(983 + 72, 3), "1,2");
  EXPECT_EQ(v.Char(Ra::GradeCD), 'A');
  // Nothing was written to these bytes, so Text must give four blanks and not a trimmed string.
  EXPECT_EQ(v.Text(Ra::Ryakusyo6.Part(6, 4)), ra.substr(598, 4));
  // A record cut before a field reads it short or empty.
  const RaView cut(std::string_view(ra).substr(0, 699));
  EXPECT_EQ(cut.Text(Ra::Kyori), "16");  // bytes 698 and 699 of 698-701
  // HassoTime at 874 and DirtBabaCD at 890 lie wholly past the 699 bytes; there Char gives a blank
  // and Int gives 0.
  EXPECT_EQ(cut.Text(Ra::HassoTime), "");
  EXPECT_EQ(cut.Char(Ra::DirtBabaCD), ' ');
  EXPECT_EQ(cut.Int(Ra::HassoTime), 0);
}

TEST(JvLayouts, HeadOfAnyKind) {
  EXPECT_EQ(RecordSpecOf("SE7"), "SE");
  EXPECT_EQ(DataKubunOf("SE7"), '7');
  EXPECT_EQ(RecordSpecOf("S"), "S");
  // Without a third byte the result is a blank, unless the caller passes its own default.
  EXPECT_EQ(DataKubunOf("SE"), ' ');
  EXPECT_EQ(DataKubunOf("SE", '\0'), '\0');
}

}  // namespace
}  // namespace zelq::jv
