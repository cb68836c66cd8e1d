/*
 * Checks the 64-byte horse-index entry in both directions. The tests fill blank UM records field
 * by field, pack them with BuildUmaIndexEntry, then compare the raw bytes or what
 * DecodeUmaIndexEntry reads back. Decoding does not supply the horse's code, so InitUmaIndexEntry
 * sets it beforehand, or SetUmaEntryFromIndex derives it with the help of the birth year.
 */
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/uma_index_entry.h"
#include "support/test_vlm.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

using test::PutAt;
using test::UmRecord;
using Ud = std::array<char, 64>;

std::string_view View(const Ud& ud) { return {ud.data(), ud.size()}; }
// The cast keeps bytes above 127 positive where char is signed: 145 would otherwise read as -111.
int Byte(const Ud& ud, int offset) { return static_cast<uint8_t>(ud[offset]); }

class UmaEntryCodecTest : public test::VlmTest {};

TEST_F(UmaEntryCodecTest, BuildsEveryFieldAndDecodesItBack) {
  std::string r = UmRecord("21012345", SJ(u8"テストホース"));
  PutAt(r, 43, "0415");                  // birth month and day
  PutAt(r, 203, "03");                   // coat colour
  PutAt(r, 205, "12345678");             // sire
  PutAt(r, 249, "01020304");             // dam
  PutAt(r, 425, "99000001");             // second dam
  PutAt(r, 777, "00000099");             // third dam
  PutAt(r, 822, "01234");                // trainer
  PutAt(r, 855, "654321");               // breeder
  PutAt(r, 951, "100203");               // owner
  // The last two digits of each prize are dropped before flat and jumps are added: 12345 + 1000 =
  // 13345. Adding 1234599 and 100099 first would carry and give 13346.
  PutAt(r, 1021, "001234599");           // main prize flat: 12345 units of 10,000 yen
  PutAt(r, 1030, "000100099");           // main prize jumps: 1000 units
  PutAt(r, 1057, "000500000");           // earned flat: 5000 units
  // Three digits a count. The sum of the others has one byte, so 401 is stored as 145, just as the
  // 300 registered races become 44.
  PutAt(r, 1075, "003002001100200101");  // 3, 2, 1 and 100 + 200 + 101 others
  PutAt(r, 1573, "300");                 // registered races

  Ud ud{};
  // 513 is 2 * 256 + 1, so its two bytes differ and a swapped order would show at offsets 8 and 9.
  ASSERT_TRUE(TVLM::BuildUmaIndexEntry(r, ud, 513));
  // Pairs of offset and value. Codes take two decimal digits per byte, leading pair first (owner
  // 100203 is 10, 2, 3), while the pointer and the money have their low byte first: 13345 is 33 +
  // 52 * 256.
  const int expected[][2] = {
      {0, 1},
      {1, 23},
      {2, 45},
      {3, 0},
      {4, 12},
      {5, 34},
      {8, 1},
      {9, 2},
      {10, 12},
      {11, 34},
      {12, 56},
      {13, 78},
      {26, 10},
      {27, 2},
      {28, 3},
      {29, 300 % 256},
      {48, 65},
      {49, 43},
      {50, 21},
      {51, 3},
      {52, 4},
      {53, 15},
      {54, 13345 % 256},
      {55, 13345 / 256},
      {56, 0},
      {57, 5000 % 256},
      {58, 5000 / 256},
      {60, 3},
      {61, 2},
      {62, 1},
      {63, 401 % 256},
  };
  for (const auto& e : expected) EXPECT_EQ(Byte(ud, e[0]), e[1]) << "offset " << e[0];
  EXPECT_EQ(View(ud).substr(30, 18), std::string_view(r).substr(46, 18));

  UmaIndexEntry entry;
  TVLM::InitUmaIndexEntry(entry, "21012345", 0);
  ASSERT_TRUE(TVLM::DecodeUmaIndexEntry(entry, View(ud)));
  EXPECT_EQ(entry.UXCode, "21012345");  // not touched
  EXPECT_EQ(entry.UXChokCode, 1234);
  EXPECT_EQ(entry.UXKtF1Code, 12345678);
  EXPECT_EQ(entry.UXKtM1Code, 1020304);
  EXPECT_EQ(entry.UXKtM2Code, 99000001);
  EXPECT_EQ(entry.UXKtM3Code, 99);
  EXPECT_EQ(entry.UXOwnrCode, 100203);
  EXPECT_EQ(entry.UXBrdrCode, 654321);
  EXPECT_EQ(entry.UXPtr, 513);
  EXPECT_EQ(entry.UXRaceCnt, 300 % 256);
  EXPECT_EQ(entry.UXName, std::string_view(r).substr(46, 18));
  EXPECT_EQ(entry.UXKeiro, 3);
  EXPECT_EQ(entry.UXBirth, "0415");
  EXPECT_EQ(entry.UXHonsho, 13345);
  EXPECT_EQ(entry.UXShutoku, 5000);
  EXPECT_EQ(entry.UXDosu, (std::array<uint8_t, 4>{3, 2, 1, 401 % 256}));
  EXPECT_EQ(entry.UXSex, 0);
}

TEST_F(UmaEntryCodecTest, FlagWordAndMark) {
  struct Case {
    const char* what;
    // 1-based. Position 1 only rewrites "UM", which makes that row the unchanged base case.
    int position;
    std::string text;
    // Bit 0x0002 marks a record without races, prize or placings. It is tested on the raw digits:
    // the 1 at position 1038 is worth 0 units of prize money, yet clears it. Codes 26, 21 and 41
    // at position 199 clear it too.
    uint16_t flags;
    char mark;
  } cases[] = {
      {"no races, prize or placings", 1, "UM", 0x0002, ' '},
      {"registered races", 1573, "001", 0x0000, ' '},
      {"jump prize money only", 1038, "1", 0x0000, ' '},
      {"one unplaced run", 1092, "1", 0x0000, ' '},
      {"deregistered", 22, "1", 0x0003, ' '},
      {"deleted", 3, "0", 0x0006, ' '},
      {"stabled", 179, "1", 0x4002, ' '},
      {"gelding", 201, "3", 0x8002, ' '},
      {"foreign-bred", 199, "06", 0x0012, '$'},
      {"foreign-bred in brackets", 199, "26", 0x0020, '$'},
      {"local in brackets", 199, "21", 0x0200, ' '},
      {"invited market sire", 199, "19", 0x1482, ' '},
      {"every set of 41", 199, "41", 0x0290, '$'},
      {"lottery", 199, "07", 0x0882, ' '},
      {"no set above 47", 199, "48", 0x0002, ' '},
      {"foreign sire name", 213, "Sunday", 0x0042, '*'},
  };
  for (const Case& c : cases) {
    std::string r = UmRecord("21012345", "X");
    PutAt(r, c.position, c.text);
    Ud ud{};
    ASSERT_TRUE(TVLM::BuildUmaIndexEntry(r, ud, 0)) << c.what;
    UmaIndexEntry entry;
    TVLM::DecodeUmaIndexEntry(entry, View(ud));
    EXPECT_EQ(entry.UXFlag, c.flags) << c.what;
    EXPECT_EQ(entry.UXMark, c.mark) << c.what;
    // Decoding yields a sex only from the gelding bit; the record's own sex code '1' leaves 0.
    EXPECT_EQ(entry.UXSex, c.flags & 0x8000 ? 3 : 0) << c.what;
  }
}

TEST_F(UmaEntryCodecTest, RefusesWhatIsNoHorseRecordOrNumberBeyondSixteenBits) {
  const std::string good = UmRecord("21012345", "X");
  Ud ud{};
  // 1575 bytes reach just to the end of the registered races (1573 to 1575), so the closing CR LF
  // may be absent.
  EXPECT_TRUE(TVLM::BuildUmaIndexEntry(good.substr(0, 1575), ud, 65535));
  EXPECT_EQ(GetUInt16(ud.data() + 8), 65535);
  EXPECT_FALSE(TVLM::BuildUmaIndexEntry(good.substr(0, 1574), ud, 0));
  EXPECT_FALSE(TVLM::BuildUmaIndexEntry("KS" + good.substr(2), ud, 0));
  EXPECT_FALSE(TVLM::BuildUmaIndexEntry(good, ud, 65536));
  // -1 is the pointer of a blank entry, but it cannot be packed.
  EXPECT_FALSE(TVLM::BuildUmaIndexEntry(good, ud, -1));
}

TEST_F(UmaEntryCodecTest, BlankEntryAndEntryFromIndex) {
  UmaIndexEntry entry;
  entry.UXFlag = 7;
  TVLM::InitUmaIndexEntry(entry, "210123456789012345678", 2);
  EXPECT_EQ(entry.UXCode, "21012345");
  EXPECT_EQ(entry.UXName, "210123456789012345");
  EXPECT_EQ(entry.UXSex, 2);
  EXPECT_EQ(entry.UXPtr, -1);
  EXPECT_EQ(entry.UXMark, 'x');
  EXPECT_EQ(entry.UXFlag, 0);

  struct Case {
    std::string key;
    char dataKind, sex;
    // Part 1 gives sex 1 and part 2 sex 2, unless the gelding bit makes it 3. Bytes 0 to 2 hold
    // just the last six digits of the code; the leading 21 fits both 2021 and 1921.
    int part, birthYear;
    // A refused entry still gets its code, but its sex stays 0.
    bool usable;
    std::string code;
    int uxSex;
  } cases[] = {
      {"21012345", '1', '1', 1, 2021, true, "21012345", 1},
      {"21012345", '1', '2', 2, 1921, true, "21012345", 2},
      {"21012345", '1', '3', 1, 2021, true, "21012345", 3},
      {"21012345", '0', '1', 1, 2021, false, "21012345", 0},
      {"03103430", '1', '1', 1, 2003, false, "03103430", 0},
  };
  for (const Case& c : cases) {
    Ud ud{};
    ASSERT_TRUE(
        TVLM::BuildUmaIndexEntry(UmRecord(c.key, "X", c.dataKind, "20240101", c.sex), ud, 0));
    // Clears the previous case's code and sex, which could hide a value that was not set.
    TVLM::InitUmaIndexEntry(entry, "", 0);
    EXPECT_EQ(TVLM::SetUmaEntryFromIndex(entry, View(ud), c.part, c.birthYear), c.usable) << c.key;
    EXPECT_EQ(entry.UXCode, c.code);
    EXPECT_EQ(entry.UXSex, c.uxSex) << c.key << c.sex;
  }
}

}  // namespace
}  // namespace zelq
