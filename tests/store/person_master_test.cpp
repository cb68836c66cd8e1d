/*
 * Runs the same tests for owners (BN) and breeders (BR), whose routines differ in name, folder and
 * record size but keep the same rules. A record goes into a DAT file chosen by the first digit of
 * its six-digit code, and the code is added to the IDX file beside it. The position of a code in
 * the index is the position of its record in the data file, so the two files must stay in step.
 * Tests reach the routines through the member pointers in Kind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

using test::PersonRecord;

// Owners and breeders are twins; every case runs for both. The member
// pointers name the part that declares the routines.
struct Kind {
  const char* kind;
  const char* folder;
  const char* prefix;
  size_t size;
  bool (BreedingPart::*store)(std::string_view);
  int (BreedingPart::*find)(std::string_view);
  bool (BreedingPart::*read)(std::string_view, int, std::string&);
  std::string (BreedingPart::*record)(int);
  std::string (BreedingPart::*name)(int);
};

// GoogleTest finds this by its name and argument type and prints the kind in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.kind; }

// The sizes are those of a whole stored record, with its CR LF.
const Kind kKinds[] = {
    {"BN", "OW_DATA", "ZEL_OW", 477, &BreedingPart::EntJvBN, &BreedingPart::FindOwnerIndex,
     &BreedingPart::ReadOwnerRecord, &BreedingPart::GetOwnerRecord, &BreedingPart::GetOwnerName},
    {"BR", "BR_DATA", "ZEL_BR", 537, &BreedingPart::EntJvBR, &BreedingPart::FindBreederIndex,
     &BreedingPart::ReadBreederRecord, &BreedingPart::GetBreederRecord,
     &BreedingPart::GetBreederName},
};

// StoreFixture already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class PersonMasterTest : public test::StoreFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  const Kind& k() const { return GetParam(); }
  bool Store(const std::string& r) { return (vlm().*k().store)(r); }
  std::filesystem::path File(char digit, const char* ext) const {
    return Data(std::string(k().folder) + "/" + k().prefix + digit + ext);
  }
};

TEST_P(PersonMasterTest, FirstRecordCreatesFolderFilesAndEntryZero) {
  ASSERT_TRUE(Store(PersonRecord(k().kind, 123456, SJ(u8"ゼルク商事"))));
  ASSERT_TRUE(Store(PersonRecord(k().kind, 100001, SJ(u8"北の牧場"))));
  // The index is bare six-digit codes in order of arrival, with no separators or sorting: entry n
  // starts at byte 6 * n.
  EXPECT_EQ(ReadAll(File('1', ".IDX")), "123456100001");
  EXPECT_EQ(ReadAll(File('1', ".DAT")).size(), 2 * k().size);
  EXPECT_EQ((vlm().*k().find)("123456"), 0);
  EXPECT_EQ((vlm().*k().find)("100001"), 1);
  EXPECT_EQ((vlm().*k().name)(100001), SJ(u8"北の牧場"));
  const std::string record = (vlm().*k().record)(123456);
  ASSERT_EQ(record.size(), k().size);
  EXPECT_EQ(record.substr(0, 2), k().kind);
}

// A well-formed code that is not stored gives -1, whether or not a file exists for its first
// digit. A code of the wrong length, with a letter, or of zeros alone gives -2.
TEST_P(PersonMasterTest, LookupsTellBadCodesFromMissingOnes) {
  ASSERT_TRUE(Store(PersonRecord(k().kind, 200000, SJ(u8"名"))));
  struct Case {
    const char* code;
    int expected;
  } cases[] = {{"200000", 0}, {"200001", -1}, {"300000", -1}, {"20000", -2},
               {"000000", -2}, {"2000a0", -2}, {"", -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ((vlm().*k().find)(c.code), c.expected);
  }
  std::string buffer;
  // With index -1 the routine looks the position up itself; otherwise it uses the given one, and
  // index 1 fails because the file holds a single record.
  EXPECT_TRUE((vlm().*k().read)("200000", -1, buffer));
  EXPECT_EQ(buffer.size(), k().size);
  EXPECT_FALSE((vlm().*k().read)("200000", 1, buffer));  // no second record
  // The code is checked even though index 0 is a valid position.
  EXPECT_FALSE((vlm().*k().read)("20000", 0, buffer));
  EXPECT_EQ((vlm().*k().record)(200001), "");
  EXPECT_EQ((vlm().*k().name)(0), "");
}

// Replacing needs a strictly later make date, so an equal date keeps the old record, unlike with
// jockeys. The store reports success in all three cases, and neither file grows.
TEST_P(PersonMasterTest, AStoredRecordIsReplacedOnlyByALaterOne) {
  struct Case {
    const char* make;
    bool replaced;
  } cases[] = {{"20240401", false}, {"20240501", false}, {"20240601", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    std::filesystem::remove_all(Data(""));
    ASSERT_TRUE(Store(PersonRecord(k().kind, 500000, SJ(u8"旧名"), "20240501")));
    EXPECT_TRUE(Store(PersonRecord(k().kind, 500000, SJ(u8"新名"), c.make)));
    EXPECT_EQ(ReadAll(File('5', ".DAT")).size(), k().size);
    EXPECT_EQ(ReadAll(File('5', ".IDX")), "500000");
    EXPECT_EQ((vlm().*k().name)(500000), c.replaced ? SJ(u8"新名") : SJ(u8"旧名"));
  }
}

TEST_P(PersonMasterTest, RefusesOtherKindsBadCodesAndShortRecords) {
  const std::string good = PersonRecord(k().kind, 700000, SJ(u8"名"));
  std::string zero = PersonRecord(k().kind, 700000, SJ(u8"名"));
  // The code occupies six bytes at offset 11. Zeros alone and five digits followed by a blank are
  // both refused.
  zero.replace(11, 6, "000000");
  std::string fiveDigits = zero;
  fiveDigits.replace(11, 6, "70000 ");
  for (const std::string& r :
       {std::string("XX") + good.substr(2), zero, fiveDigits, good.substr(0, 300)}) {
    EXPECT_FALSE(Store(r));
  }
  // Refusal comes before any folder is made, so bad input leaves no trace on disk.
  EXPECT_FALSE(std::filesystem::exists(Data(k().folder)));
  // A record without its CR LF is stored with one.
  EXPECT_TRUE(Store(good.substr(0, good.size() - 2)));
  EXPECT_EQ(ReadAll(File('7', ".DAT")), good);
}

TEST_P(PersonMasterTest, UnknownRecordInTheWayIsReportedAsUnreadable) {
  ASSERT_TRUE(Store(PersonRecord(k().kind, 400000, SJ(u8"名"))));
  // The index names a record the data file no longer holds.
  WriteAll(File('4', ".DAT"), "");
  // The later date matters: the store has to compare with the old record before replacing it, and
  // entry 0 of the index now points past the end of the empty data file.
  EXPECT_FALSE(Store(PersonRecord(k().kind, 400000, SJ(u8"名"), "20240901")));
  EXPECT_NE(vlm().RegErrorText.find(SJ(u8"データ読込不可(更新) : ")), std::string::npos);
}

// The kind becomes the suffix of the test name, so a failure shows BN or BR rather than a number.
INSTANTIATE_TEST_SUITE_P(OwnersAndBreeders, PersonMasterTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace zelq
