// Entries of the horse search list read from stored horse and offspring
// records.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::SumaFoal;
using test::SumaHorse;

// Stores horse (UM) and offspring (SK) records through Vlm(), lets SumaList build entries from
// them, and compares the resulting TXuma fields. Adding by key looks a stored record up, so the
// record goes in first; the tests of refusal and capacity hand record text straight to the list
// instead. IncludeUnregistered and MaxHorses are set on the shared list_ before the adds they
// govern.
class SumaTxumaTest : public test::VlmTest {
 protected:
  // The list's entry of a stored horse record, or nullptr.
  const TXuma* Listed(const SumaHorse& h) {
    // EXPECT is used because the ASSERT macros return without a value and would not compile in a
    // function that returns a pointer.
    EXPECT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
    if (!list_.AddHorseByKey(h.key)) return nullptr;
    // The pointer leads into the list's own container, so each test reads it before adding another
    // horse.
    return &list_.Horses.back();
  }
  SumaList list_;
};

TEST_F(SumaTxumaTest, HorseRecordStatusFromTheDeletionAndStableBytes) {
  struct Case {
    char delKubun, zaikyu;
    uint8_t status;
  };
  // The first row sets both bytes: a deletion byte of '1' wins over a stable byte that alone would
  // give kSumaAtCentre.
  const Case cases[] = {{'1', '1', kSumaDeleted}, {'0', '1', kSumaAtCentre}, {'0', '0', kSumaAway},
                        {'0', '2', kSumaOther},   {'0', ' ', kSumaOther}};
  int n = 0;
  for (const Case& c : cases) {
    SumaHorse h;
    // Each case gets its own key, 21100001 to 21100005, so no case reads the record of the one
    // before.
    h.key = "2110000" + std::to_string(++n);
    h.delKubun = c.delKubun;
    h.zaikyu = c.zaikyu;
    const TXuma* x = Listed(h);
    ASSERT_NE(x, nullptr) << c.delKubun << c.zaikyu;
    EXPECT_EQ(x->Status, c.status) << c.delKubun << c.zaikyu;
  }
}

TEST_F(SumaTxumaTest, HorseRecordFields) {
  SumaHorse h;
  h.name = SJ(u8"ゼルクスーパーロングネームホース");  // 32 bytes
  h.honshoFlat = 1234567;  // 123,456,700 yen: 12345 x 10,000 yen
  h.honshoJump = 98765;    // 9,876,500 yen: 987
  h.placings = true;
  const TXuma* x = Listed(h);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->UXCode, "21100001");
  // The 32-byte name is split after 18 bytes, nine double-byte characters; the other 14 bytes go
  // to NameRest.
  EXPECT_EQ(x->UXName, SJ(u8"ゼルクスーパーロン"));
  EXPECT_EQ(x->NameRest, SJ(u8"グネームホース"));
  // Each sum is cut to 10,000 yen before the addition: 12345 + 987 = 13332, while adding first
  // would give 13333.
  EXPECT_EQ(x->Honsho, 12345 + 987);
  EXPECT_EQ(x->UXFlag, 0);
  EXPECT_EQ(x->UXMark, ' ');
  EXPECT_EQ(x->UXPtr, 0);
  EXPECT_EQ(x->Mark, 0);
  EXPECT_EQ(x->FatherName, SJ(u8"チチウマ"));
  EXPECT_EQ(x->MFatherName, "(11000002)");  // a blank name shows its number
  EXPECT_EQ(x->UXKtM1Code, 12000001);
  EXPECT_EQ(x->BirthDate, "20210405");
  EXPECT_EQ(x->MakeDate, "240501");
  EXPECT_EQ(x->Silks, "-");
  EXPECT_EQ(x->SiblingValue, -1);
  EXPECT_EQ(x->LoadNo, 1);
  using Counts = std::array<uint8_t, 4>;
  EXPECT_EQ(x->Dosu[0], (Counts{5, 1, 0, 2}));
  EXPECT_EQ(x->Dosu[2], (Counts{2, 1, 0, 2}));  // turf
  EXPECT_EQ(x->Dosu[3], (Counts{2, 0, 0, 1}));  // dirt
  EXPECT_EQ(x->Dosu[1], (Counts{4, 1, 0, 3}));  // turf + dirt, not the central field
  EXPECT_EQ(x->Dosu[4], (Counts{0, 0, 1, 0}));
}

TEST_F(SumaTxumaTest, ForeignBredFoalIsNamedAfterItsDam) {
  ASSERT_TRUE(Vlm().EntJvHN(test::SumaHnRecord(12000009, SJ(u8"ハハウマ"))));
  list_.IncludeUnregistered = 1;
  const struct {
    const char* key;
    int dam;
    std::string name;
  } cases[] = {
      {"22100001", 12000009, SJ(u8"ﾊﾊｳﾏの22")},
      {"22100002", 12000077, "(22100002)"},  // no dam name
  };
  for (const auto& c : cases) {
    SumaFoal f;
    f.key = c.key;
    f.mochi = '3';
    f.dam = c.dam;
    ASSERT_TRUE(Vlm().EntJvSK(test::SumaSkRecord(f)));
    ASSERT_TRUE(list_.AddHorseByKey(c.key)) << c.key;
    const TXuma& x = list_.Horses.back();
    EXPECT_EQ(x.UXMark, 'x');
    EXPECT_EQ(x.UXFlag, kSumaForeignBred);
    EXPECT_EQ(x.Status, kSumaFoal);
    EXPECT_EQ(x.UXPtr, -1);
    EXPECT_TRUE(x.UXName.empty());
    // UXName stays empty and the whole name sits in NameRest. The dam's name turns half-width, and
    // the 22 matches the first two digits of the key.
    EXPECT_EQ(x.NameRest, c.name) << c.key;
  }
}

TEST_F(SumaTxumaTest, FoalsOnlyWhenUnregisteredHorsesAreIncluded) {
  SumaFoal f;
  ASSERT_TRUE(Vlm().EntJvSK(test::SumaSkRecord(f)));
  EXPECT_FALSE(list_.AddHorseByKey(f.key));
  list_.IncludeUnregistered = 1;
  EXPECT_TRUE(list_.AddHorseByKey(f.key));
  EXPECT_FALSE(list_.AddHorseByKey("22999999"));  // neither record: skipped
  EXPECT_EQ(list_.count(), 1);
}

TEST_F(SumaTxumaTest, DeletedAndForeignRecordsAreRefused) {
  list_.IncludeUnregistered = 1;
  SumaHorse h;
  SumaFoal f;
  std::string um = test::SumaUmRecord(h), sk = test::SumaSkRecord(f);
  EXPECT_TRUE(list_.AddHorseRecord(um));
  EXPECT_TRUE(list_.AddOffspringRecord(sk));
  // The third byte follows the two-letter record type; '0' there marks a deletion.
  um[2] = '0';
  sk[2] = '0';
  EXPECT_FALSE(list_.AddHorseRecord(um));
  EXPECT_FALSE(list_.AddOffspringRecord(sk));
  EXPECT_FALSE(list_.AddHorseRecord(sk));
  // This record is built anew with its third byte untouched, so its type alone causes the refusal.
  EXPECT_FALSE(list_.AddOffspringRecord(test::SumaUmRecord(h)));
  EXPECT_EQ(list_.count(), 2);
}

TEST_F(SumaTxumaTest, TheListIsFullAtItsCapacity) {
  list_.MaxHorses = 2;
  const std::string um = test::SumaUmRecord({});
  EXPECT_TRUE(list_.AddHorseRecord(um));
  // Adding by record does not look for duplicates: the same horse takes a second place.
  EXPECT_TRUE(list_.AddHorseRecord(um));
  EXPECT_FALSE(list_.AddHorseRecord(um));
  EXPECT_EQ(list_.Horses.back().LoadNo, 2);
}

}  // namespace
}  // namespace zelq
