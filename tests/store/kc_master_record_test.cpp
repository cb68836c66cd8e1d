// KCMasterRecord: the fields of KS and CH records read by name, the two
// kinds answering alike for the fields they share.
#include "store/kc_master_record.h"

#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The builder keeps its error until the end, so one check covers a whole chain of Set calls.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::string BuiltRecord(devtools::JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

// A jockey or trainer with the same common fields.
std::string Person(bool jockey) {
  // Only the field names depend on the kind; the values are the same, so one set of expectations
  // serves both records.
  devtools::JvRecordBuilder b(jockey ? "KS" : "CH");
  b.Header('1', "20240310")
      .Set(jockey ? "KisyuCode" : "ChokyosiCode", 1234)
      .Set("DelKubun", 1)
      .Set("IssueDate", "19980301")
      .Set("BirthDate", "19750512")
      .Set(jockey ? "KisyuName" : "ChokyosiName", SJ(u8"山田　一郎"))
      .Set(jockey ? "KisyuRyakusyo" : "ChokyosiRyakusyo", SJ(u8"山田一"))
      .Set(jockey ? "KisyuNameKana" : "ChokyosiNameKana", SJ(u8"ﾔﾏﾀﾞ           ｲﾁﾛｳ"))
      .Set(jockey ? "KisyuNameEng" : "ChokyosiNameEng", "YAMADA ICHIRO")
      .Set("TozaiCD", 2)
      .Set("Syotai", SJ(u8"香港"))
      .SetAt("SaikinJyusyoRaceId", 1, "2023122406050811")
      .SetAt("SaikinJyusyoRyakusyo10", 1, SJ(u8"有馬記念"))
      .SetAt("SaikinJyusyoGradeCD", 1, "A")
      .SetAt("SaikinJyusyoBamei", 1, SJ(u8"テスト"))
      .SetAt("SetYear", 0, 2024)
      .SetAt("SetYear", 2, 0);
  // Each block starts from its own number, 1, 10, 100 or 1000, so a count read from the wrong
  // block or placing gives a visibly wrong value.
  for (int j = 0; j < 6; ++j) {
    b.SetAt("ChakuHeichi", 0, j, j + 1);
    b.SetAt("ChakuSyogai", 1, j, 10 + j);
    b.SetAt("ChakuKokuraHeichi", 2, j, 100 + j);
    b.SetAt("ChakuDirtLong", 0, j, 1000 + j);
  }
  return BuiltRecord(b);
}

TEST(KCMasterRecord, BothKindsReadTheirCommonFieldsAlike) {
  for (const bool jockey : {true, false}) {
    SCOPED_TRACE(jockey ? "KS" : "CH");
    const std::string bytes = Person(jockey);
    // The first argument is the kind: 0 reads the bytes as KS, 1 as CH.
    const KCMasterRecord m(jockey ? 0 : 1, bytes);
    EXPECT_EQ(m.MakeDate(), "20240310");
    EXPECT_EQ(m.Code(), 1234);
    EXPECT_TRUE(m.Retired());
    EXPECT_EQ(m.LicenceYear(), 1998);
    EXPECT_EQ(m.BirthDate(), "19750512");
    // The field is longer than the name, so only its start is compared. Five double-byte
    // characters make 10 bytes.
    EXPECT_EQ(m.FullName().substr(0, 10), SJ(u8"山田　一郎"));
    EXPECT_EQ(m.ShortName().substr(0, 6), SJ(u8"山田一"));
    // One kana field is split at a fixed place. The surname keeps the blanks that fill it up, and
    // the given name starts right after them; half-width kana take one byte each.
    EXPECT_EQ(m.KanaSurname(), SJ(u8"ﾔﾏﾀﾞ           "));
    EXPECT_EQ(m.KanaGivenName().substr(0, 4), SJ(u8"ｲﾁﾛｳ"));
    EXPECT_EQ(m.RomanName().substr(0, 13), "YAMADA ICHIRO");
    EXPECT_EQ(m.AreaCode(), '2');
    EXPECT_EQ(m.InvitedRegion().substr(0, 4), SJ(u8"香港"));
    // Only win 1 was set. An unused slot reads as year 0.
    EXPECT_EQ(m.GradedWin(0).Year(), 0);
    const KCMasterRace g = m.GradedWin(1);
    EXPECT_EQ(g.raceId, "2023122406050811");
    EXPECT_EQ(g.shortName, SJ(u8"有馬記念"));
    EXPECT_EQ(g.grade, 'A');
    EXPECT_EQ(g.horseName, SJ(u8"テスト"));
    EXPECT_EQ(m.SetYear(KCMasterRecord::kThisYear), 2024);
    EXPECT_EQ(m.Flat(KCMasterRecord::kThisYear), (KCPlacings{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m.Jump(KCMasterRecord::kLastYear), (KCPlacings{10, 11, 12, 13, 14, 15}));
    // Place 9 reads the Kokura block. Its neighbour 8 was never set and must be all zero, so an
    // index that is off by one shows up.
    EXPECT_EQ(m.PlaceFlat(KCMasterRecord::kCareer, 9), (KCPlacings{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ(m.PlaceFlat(KCMasterRecord::kCareer, 8), KCPlacings{});
    // Band 5 reads the counts set under ChakuDirtLong.
    EXPECT_EQ(m.Band(KCMasterRecord::kThisYear, 5), (KCPlacings{1000, 1001, 1002, 1003, 1004, 1005}));
  }
}

TEST(KCMasterRecord, AJockeysOwnFieldsAndAShortRecord) {
  devtools::JvRecordBuilder b("KS");
  b.Header('1', "20240310")
      .Set("SikakuCD", 3)
      .Set("ChokyosiCode", 1088)
      .SetAt("HatuKiJyoRaceId", 0, "2015030106010203")
      .SetAt("HatuKiJyoBamei", 0, SJ(u8"ハジメテ"))
      .SetAt("HatuKiJyoKakuteiJyuni", 0, 5)
      .SetAt("HatuKiJyoIJyoCD", 0, 0)
      .SetAt("HatuKiJyoRaceId", 1, "2016030106010203")
      .SetAt("HatuSyoriRaceId", 0, "2015050206010505")
      .SetAt("HatuSyoriBamei", 0, SJ(u8"カチウマ"));
  const std::string bytes = BuiltRecord(b);
  const KCMasterRecord m(0, bytes);
  EXPECT_EQ(m.Qualification(), '3');
  EXPECT_EQ(m.StableTrainerCode(), 1088);
  // Slot 1 was filled with a race of 2016 as well; the first ride has to come from slot 0.
  EXPECT_EQ(m.FirstRide().raceId, "2015030106010203");
  EXPECT_EQ(m.FirstRide().horseName, SJ(u8"ハジメテ"));
  EXPECT_EQ(m.FirstRide().position, 5);
  EXPECT_EQ(m.FirstWin().Year(), 2015);
  EXPECT_EQ(m.FirstWin().horseName, SJ(u8"カチウマ"));
  // A trainer's record has none of them.
  const KCMasterRecord t(1, bytes);
  // The same bytes are read as the other kind, so the values are present in the data, yet the
  // jockey fields still answer with a blank or zero.
  EXPECT_EQ(t.Qualification(), ' ');
  EXPECT_EQ(t.StableTrainerCode(), 0);
  EXPECT_EQ(t.FirstRide().Year(), 0);
  // A record cut short reads its missing fields as empty and zero.
  const KCMasterRecord cut(0, std::string_view(bytes).substr(0, 300));
  // The trainer code lies within the first 300 bytes and is still read. The position, year and
  // counts below lie beyond the cut and come back as zero.
  EXPECT_EQ(cut.StableTrainerCode(), 1088);
  EXPECT_EQ(cut.FirstRide().position, 0);
  EXPECT_EQ(cut.SetYear(KCMasterRecord::kCareer), 0);
  EXPECT_EQ(cut.Flat(KCMasterRecord::kThisYear), KCPlacings{});
}

}  // namespace
}  // namespace zelq
