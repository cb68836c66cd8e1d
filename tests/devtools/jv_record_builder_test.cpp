/*
 * Checks JvRecordBuilder and the layout tables it works from. A builder is made for a record kind,
 * filled through chained setters, and then read through ok(), error() and record(). One test
 * compares single fields with positions written out by hand, another walks the tables byte by byte
 * for gaps in their logic, and the rest cover padding, race ids, raw overwrites and the rule that
 * a failed call changes nothing.
 */
#include "devtools/jv_record_builder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "foundation/sjis_literal.h"

namespace zelq::devtools {
namespace {

// Every kind the builder lays out, with its total length and one field read
// back at its published position (1-based) after setting it.
struct FieldCase {
  const char* kind;
  int length;
  const char* field;
  // Zero-based outer and inner element of a repeated field; both are 0 for a field that occurs
  // once.
  int i, j;
  int64_t value;
  // Positions of repeated elements are spelled as start plus index times step. For H1
  // HyoSanrenpukuHyo, element 815 lies at 12486 + 815 * 20 = 28786.
  int pos;
  const char* expected;
};

// Many cases pick a high or the last element, such as 4895 of H6, because an error in the step
// adds up with the index and is largest there.
const FieldCase kFieldCases[] = {
    {"RA", 1272, "RaceNum", 0, 0, 11, 26, "11"},
    {"RA", 1272, "TorokuTosu", 0, 0, 16, 882, "16"},
    {"RA", 1272, "Jyuni", 3, 0, 0, 1200, ""},  // set below as text
    {"SE", 555, "Umaban", 0, 0, 7, 29, "07"},
    {"SE", 555, "KettoNum", 0, 0, 2021104567, 31, "2021104567"},
    {"SE", 555, "KyakusituKubun", 0, 0, 3, 553, "3"},
    {"HR", 719, "PayWidePay", 2, 0, 123450, 330, "000123450"},
    {"HR", 719, "PaySanrentanNinki", 5, 0, 1234, 714, "1234"},
    {"UM", 1577, "Ketto3HansyokuNum", 13, 0, 12345678, 777, "12345678"},
    {"UM", 1577, "RaceCount", 0, 0, 21, 1573, "021"},
    {"KS", 4173, "ChakuHeichi", 2, 5, 17, 3119 + 44 + 30 + 1, "000017"},
    {"KS", 4173, "ChakuKokuraSyogai", 0, 0, 4, 1816, "000004"},
    {"CH", 3862, "ChakuDirtLong", 1, 0, 9, 1757 + 1016, "000009"},
    {"BN", 477, "ChakuKaisu", 1, 5, 42, 380 + 60 + 30, "000042"},
    {"BR", 537, "ChakuKaisu", 1, 0, 7, 500, "000007"},
    {"HN", 245, "HansyokuMNum", 0, 0, 2200123, 236, "02200123"},
    {"SK", 178, "HansyokuNum", 13, 0, 1200001, 169, "01200001"},
    {"H1", 28955, "HyoSanrenpukuHyo", 815, 0, 99, 12486 + 815 * 20, "00000000099"},
    {"H1", 28955, "HenkanHyoTotal", 6, 0, 5, 28943, "00000000005"},
    {"H6", 102890, "HyoSanrentanNinki", 4895, 0, 4896, 68 + 4895 * 21, "4896"},
    {"O1", 962, "OddsWakurenOdds", 35, 0, 12345, 606 + 35 * 9, "12345"},
    {"O2", 2042, "OddsUmarenNinki", 152, 0, 153, 51 + 152 * 13, "153"},
    {"YS", 382, "JyusyoTrackCD", 2, 0, 17, 143 + 236, "17"},
    {"HS", 196, "Price", 0, 0, 12345678, 185, "0012345678"},
    {"HY", 123, "KettoNum", 0, 0, 2020100001, 12, "2020100001"},
    {"CS", 6829, "KaishuDate", 0, 0, 20230101, 20, "20230101"},
    {"BT", 6887, "HansyokuNum", 0, 0, 1100007, 12, "01100007"},
    {"HC", 60, "LapTime1", 0, 0, 121, 56, "121"},
    {"WF", 7215, "PayTekichuHyo", 242, 0, 3, 186 + 242 * 29, "0000000003"},
    {"JG", 80, "JogaiJotaiKubun", 0, 0, 2, 78, "2"},
    {"TK", 21657, "TokuUmaKoryu", 299, 0, 1, 725 + 299 * 70, "1"},
    {"RC", 501, "RecUmaKisyuCode", 2, 0, 1234, 201 + 260, "01234"},
    {"TM", 141, "TMScore", 17, 0, 725, 34 + 17 * 6, "0725"},
    {"WH", 847, "BaTaijyu", 17, 0, 480, 74 + 17 * 45, "480"},
};

TEST(JvRecordBuilder, FieldsLandAtTheirPublishedPositions) {
  for (const FieldCase& c : kFieldCases) {
    SCOPED_TRACE(std::string(c.kind) + "." + c.field);
    JvRecordBuilder b(c.kind);
    // An empty expected string marks the one case set as text; its value member is then ignored
    // and "1,2,3" is looked for instead.
    if (std::string(c.expected).empty()) {
      b.SetAt(c.field, c.i, c.j, std::string_view("1,2,3"));  // a passing order
    } else {
      b.SetAt(c.field, c.i, c.j, c.value);
    }
    ASSERT_TRUE(b.ok()) << b.error();
    const std::string& r = b.record();
    ASSERT_EQ(r.size(), static_cast<size_t>(c.length));
    EXPECT_EQ(r.substr(0, 2), c.kind);
    EXPECT_EQ(r.substr(r.size() - 2), "\r\n");
    const std::string expected = *c.expected ? c.expected : "1,2,3";
    // The table counts bytes from 1 and substr from 0. Comparing the full expected length also
    // checks the leading zeros, as in "000123450" for 123450.
    EXPECT_EQ(r.substr(static_cast<size_t>(c.pos - 1), expected.size()), expected);
  }
}

// The tables themselves: every element of every field lies between the
// header and the CR LF, no two elements share a byte, and every wide field
// holds whole characters.
TEST(JvRecordBuilder, LayoutTablesAreConsistent) {
  std::set<std::string> kinds;
  for (const JvLayout* l : AllJvLayouts()) {
    SCOPED_TRACE(l->kind);
    kinds.insert(l->kind);
    // One entry for each byte of the record, holding the name of the field that claimed it. An
    // empty entry is a free byte, so a second claim can name both fields.
    std::vector<std::string> owner(static_cast<size_t>(l->length));
    std::set<std::string> names;
    for (const JvField& f : l->fields) {
      EXPECT_TRUE(names.insert(f.name).second) << "duplicate " << f.name;
      // A wide character takes two bytes, so an odd length would cut the last one in half.
      EXPECT_TRUE(f.type != JvFieldType::Wide || f.len % 2 == 0) << f.name;
      for (int i = 0; i < f.count; ++i) {
        for (int j = 0; j < f.count2; ++j) {
          const int at = f.Offset(i, j);
          ASSERT_GE(at, 0) << f.name;
          // The end is exclusive and length - 2 is the offset of the CR: in the 60-byte HC record
          // a field may end at offset 58 at most. These two checks are ASSERTs because the loop
          // below indexes owner with the same offsets.
          ASSERT_LE(at + f.len, l->length - 2) << f.name << " runs into the line end";
          for (int k = at; k < at + f.len; ++k) {
            std::string& o = owner[static_cast<size_t>(k)];
            EXPECT_TRUE(o.empty()) << f.name << " overlaps " << o << " at " << k + 1;
            o = f.name;
          }
        }
      }
    }
  }
  // Compared as whole sets, so a kind that is missing and a kind that is new both fail; a new
  // layout has to be added here as well.
  const std::set<std::string> expected = {
      "RA", "SE", "HR", "UM", "KS", "CH", "BN", "BR", "HN", "SK", "H1", "H6", "O1", "O2", "O3",
      "O4", "O5", "O6", "YS", "HS", "HY", "CS", "BT", "WF", "JG", "HC", "TK", "RC", "TM", "WH",
      "WE", "AV", "JC", "TC", "CC", "DM"};
  EXPECT_EQ(kinds, expected);
}

TEST(JvRecordBuilder, HeaderRaceIdAndPadding) {
  JvRecordBuilder b("SE");
  b.Header('7', "20240108").SetRaceId("2024010606010111");
  b.Set("Bamei", SJ(u8"ゼルクアロー")).Set("ChakusaCD", "K").Set("Futan", 57);
  ASSERT_TRUE(b.ok()) << b.error();
  const std::string& r = b.record();
  // Two bytes of kind, one of data kind, eight of date and sixteen of race id make up the 27
  // bytes.
  EXPECT_EQ(r.substr(0, 27), "SE7202401082024010606010111");
  // Wide text: full-width blanks to the end of the field.
  std::string name = SJ(u8"ゼルクアロー");
  while (name.size() < 36) name += "\x81\x40";
  // Six characters take 12 bytes, so twelve two-byte blanks follow to fill the 36.
  EXPECT_EQ(r.substr(40, 36), name);
  // Text is padded with blanks on the right, numbers with zeros on the left.
  EXPECT_EQ(r.substr(342, 3), "K  ");
  EXPECT_EQ(r.substr(288, 3), "057");
  EXPECT_EQ(b.Get("Futan"), "057");

  // A wide field given an odd number of bytes ends with one ASCII blank.
  JvRecordBuilder o("BN");
  o.Set("BanusiName", "ABC");
  EXPECT_EQ(o.Get("BanusiName").substr(0, 5), "ABC\x81\x40");
  // The field has 64 bytes: 3 of text, 30 full-width blanks, and one byte left over that cannot
  // hold half a blank.
  EXPECT_EQ(o.Get("BanusiName").substr(61), "\x81\x40 ");

  // Course records carry their race id one byte later.
  JvRecordBuilder rc("RC");
  rc.SetRaceId("2023122406081011");
  ASSERT_TRUE(rc.ok()) << rc.error();
  EXPECT_EQ(rc.record().substr(12, 16), "2023122406081011");

  // A schedule record takes a day's id without the race number.
  JvRecordBuilder ys("YS");
  ys.SetRaceId("20240106060101");
  ASSERT_TRUE(ys.ok()) << ys.error();
  EXPECT_EQ(ys.record().substr(11, 14), "20240106060101");
}

TEST(JvRecordBuilder, MistakesWriteNothingAndKeepTheFirstError) {
  // Each case makes one wrong call on a fresh SE record and names a part of the expected message.
  // The raw case starts at position 554 with three bytes, so it would reach 556 in a record of
  // 555.
  struct Case {
    const char* what;
    void (*apply)(JvRecordBuilder&);
    const char* error;
  } cases[] = {
      {"unknown field", [](JvRecordBuilder& b) { b.Set("Nonsense", 1); }, "no field Nonsense"},
      {"too many digits", [](JvRecordBuilder& b) { b.Set("Umaban", 123); }, "does not fit"},
      {"negative", [](JvRecordBuilder& b) { b.Set("Umaban", -1); }, "negative"},
      {"text too long", [](JvRecordBuilder& b) { b.Set("ChakusaCD", "ABCD"); }, "longer"},
      {"number into text", [](JvRecordBuilder& b) { b.Set("Bamei", 5); }, "text field"},
      {"element out of range", [](JvRecordBuilder& b) { b.SetAt("ChakuUmaKettoNum", 3, 1); },
       "out of range"},
      {"inner element out of range", [](JvRecordBuilder& b) { b.SetAt("Umaban", 0, 1, 1); },
       "out of range"},
      {"short race id", [](JvRecordBuilder& b) { b.SetRaceId("20240106"); }, "race id"},
      {"raw bytes past the end", [](JvRecordBuilder& b) { b.SetRaw(554, "XYZ"); }, "past"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JvRecordBuilder b("SE");
    // The whole record is compared afterwards, so a setter has to validate before it writes its
    // first byte.
    const std::string before = b.record();
    c.apply(b);
    EXPECT_FALSE(b.ok());
    EXPECT_NE(b.error().find(c.error), std::string::npos) << b.error();
    EXPECT_EQ(b.record(), before);
    // "Also" is a second unknown field; its message must not replace the one kept from the case.
    b.Set("Umaban", 5).Set("Also", 1);  // later calls still work; the first error stays
    EXPECT_EQ(b.Get("Umaban"), "05");
    EXPECT_NE(b.error().find(c.error), std::string::npos) << b.error();
  }
  // Without a layout there is no record to write into, so later setters must leave it empty rather
  // than index into it.
  JvRecordBuilder unknown("ZZ");
  EXPECT_FALSE(unknown.ok());
  EXPECT_TRUE(unknown.record().empty());
  unknown.Set("RaceNum", 1).SetRaw(1, "X");
  EXPECT_TRUE(unknown.record().empty());
}

TEST(JvRecordBuilder, RawBytesKeepTheLength) {
  JvRecordBuilder b("HC");
  // Raw positions count from 1 as well, so 59 and 60 are the last two bytes. Unlike the field
  // setters, SetRaw may overwrite the line end.
  b.SetRaw(59, "\n\n");  // a damaged line end
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b.record().size(), 60u);
  EXPECT_EQ(b.record().substr(58), "\n\n");
}

}  // namespace
}  // namespace zelq::devtools
