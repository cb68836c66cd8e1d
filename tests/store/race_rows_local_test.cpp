// Runs of local and overseas races, decoded from their race and runner lines.
#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "store/race_rows_part.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// The id stops before the horse number; the tests append 05, the horse that LocalSe writes.
constexpr const char* kLocalId = "2024050330020111";  // racecourse 30, 2024-05-03
// The loader is given this number without its first two digits, as 20104455.
constexpr const char* kLocalKetto = "2020104455";

// An empty argument leaves its field unset, so each test picks which names the short race name can
// be drawn from. The condition code is 0, so the class has to come from the grade.
std::string LocalRa(const std::string& fukudai, const std::string& ryakusyo3,
                    const std::string& ryakusyo6, char grade = ' ') {
  JvRecordBuilder b("RA");
  b.Header('A', "20240503").SetRaceId(kLocalId).Set("Hondai", SJ(u8"テスト記念"));
  if (!fukudai.empty()) b.Set("Fukudai", fukudai);
  if (!ryakusyo3.empty()) b.Set("Ryakusyo3", ryakusyo3);
  if (!ryakusyo6.empty()) b.Set("Ryakusyo6", ryakusyo6);
  b.Set("GradeCD", std::string(1, grade)).Set("SyubetuCD", 13).Set("KigoCD", "A00");
  b.Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 0).Set("Kyori", 1200).Set("TrackCD", 24);
  b.Set("TorokuTosu", 12).Set("SyussoTosu", 12).Set("HassoTime", "1630");
  b.Set("TenkoCD", 2).Set("SibaBabaCD", 1).Set("DirtBabaCD", 3).Set("RecordUpKubun", 1);
  // Index 2 is third place, where LocalSe puts its horse, so the run shows these 30 as its added
  // money.
  b.SetAt("Fukasyokin", 2, 30);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Jockey and trainer have code 0 and are known by name alone. The arrival order is 0 as well,
// which makes the run fall back on the confirmed order 3.
std::string LocalSe(const std::string& jockey, const std::string& trainer) {
  JvRecordBuilder b("SE");
  b.Header('A', "20240503").SetRaceId(kLocalId).Set("Wakuban", 3).Set("Umaban", 5);
  b.Set("KettoNum", kLocalKetto).Set("Bamei", SJ(u8"ローカルホース")).Set("UmaKigoCD", 1);
  b.Set("SexCD", 2).Set("TozaiCD", 3).Set("ChokyosiCode", 0).Set("ChokyosiRyakusyo", trainer);
  b.Set("BanusiName", "ABC").Set("Futan", 540).Set("KisyuCode", 0);
  b.Set("KisyuRyakusyo", jockey).Set("BaTaijyu", 452).Set("ZogenFugo", "-").Set("ZogenSa", 6);
  b.Set("IJyoCD", 0).Set("NyusenJyuni", 0).Set("KakuteiJyuni", 3).Set("DochakuKubun", 1);
  b.Set("Time", "1132").Set("ChakusaCD", "A  ").Set("Jyuni3c", 4).Set("Jyuni4c", 3);
  b.Set("Odds", 55).Set("Ninki", 3).Set("Honsyokin", 120000).Set("HaronTimeL3", 380);
  b.Set("TimeDiff", "+004");
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class LocalRowsTest : public test::VlmTest {
 protected:
  void SetUp() override { Store().LoadStxTables(); }

  // Stores both lines, then loads the run of horse 5 from the store. The checks are EXPECTs
  // because the method returns a value, so a failed step still yields a run.
  OS_UD LoadLocal(const std::string& ra, const std::string& se) {
    EXPECT_EQ(env_.vlm().EntJvRA(ra), 1);
    EXPECT_TRUE(env_.vlm().EntJvSE(se));
    OS_UD run = MakeRunOfRunnerId(std::string(kLocalId) + "05");
    EXPECT_EQ(Store().LoadRaceRow(run, std::string(kLocalKetto).substr(2)), 1);
    return run;
  }
  void AddJockey(int code, const std::string& name) {
    KCRecord r = InitKCRecord(code);
    r.KCName = name;
    r.KCBirthDate = "19900101";
    // The record number is the index the record is about to get in the table, so it must be read
    // before push_back.
    r.KCRecNo = static_cast<int32_t>(env_.vlm().KisiTable.size());
    env_.vlm().KisiTable.push_back(r);
  }
};

TEST_F(LocalRowsTest, GradeFromTheNameAndTheValuesOfTheRunnerLine) {
  const OS_UD run = LoadLocal(LocalRa(SJ(u8"（ＧⅡ）"), SJ(u8"テスト"), ""),
                              LocalSe(SJ(u8"佐藤"), SJ(u8"鈴木")));
  EXPECT_EQ(run.OSStatus, kRunLoaded);
  // GradeCD is blank here; the B comes from the grade in brackets in the subtitle.
  EXPECT_EQ(run.OSGrade, 'B');
  EXPECT_EQ(run.OSClass & 0xFC, 176);  // G2: the condition taken as 999
  EXPECT_EQ(run.OSRaceName, SJ(u8"テスト") + "G2");
  EXPECT_EQ(run.OSBaba, 3);            // dirt going as its digit
  EXPECT_EQ(run.OSTenko, 2);
  EXPECT_EQ(run.OSCourseKubun, "");
  EXPECT_EQ(run.OSTokuNum, 0);
  for (const auto& mark : run.OSRaceMark) EXPECT_EQ(mark, "      ");
  for (const auto& mark : run.OSUmaMark) EXPECT_EQ(mark, "  ");
  EXPECT_EQ(run.OSNyusen, 3);          // no arrival order: the confirmed one
  EXPECT_EQ(run.OSKakutei, 3);
  // 1132 is one minute and 13.2 seconds: 600 + 132 = 732 tenths.
  EXPECT_EQ(run.OSTime, 732);
  EXPECT_EQ(run.OSTimeSa, 4);
  EXPECT_EQ(run.OSDochaku, 1);
  EXPECT_EQ(run.OSAgari, 380);
  EXPECT_EQ(run.OSAgariRank, 0);
  EXPECT_EQ(run.OSZogen, -6);
  // The stored prize of 120000 appears divided by 100, while the added money below appears as
  // stored.
  EXPECT_EQ(run.OSHonsho, 1200);
  EXPECT_EQ(run.OSFuka, 30);
  EXPECT_EQ(run.OSRecordKubun, 0);     // not the winner
  EXPECT_EQ(run.OSBanusiName, "ABC");
  EXPECT_EQ(run.OSUma.UXName, SJ(u8"ローカルホース") + SJ(u8"　　"));
  EXPECT_EQ(run.OSUmaKigo, 1);
  EXPECT_EQ(run.OSKisi.KCName, SJ(u8"佐藤　　"));
  EXPECT_EQ(run.OSChok.KCName, SJ(u8"鈴木　　"));
  EXPECT_EQ(run.OSStx, 0);
}

TEST_F(LocalRowsTest, ShortNamesOfLocalRaces) {
  struct Case {
    const char* label;
    std::string fukudai, ryakusyo3, ryakusyo6;
    char grade;
    std::string expected;
  } cases[] = {
      {"JBC", "", SJ(u8"ＪＢＣ"), SJ(u8"ＪＢＣクラシ"), 'A', SJ(u8"JBC･クラG1")},
      {"grade already named", "", SJ(u8"ＡＢ") + "G3", "", 'C', SJ(u8"ＡＢ") + "G3"},
      {"six-character abbreviation fills the name", "", "", SJ(u8"ながいなまえ"), 'A',
       SJ(u8"ながいなまえ")},
      {"no abbreviation: the short name of the full name", SJ(u8"（ＧⅢ）"), "", "", ' ',
       SJ(u8"テスト記") + "G3"},
  };
  for (const Case& c : cases) {
    // A fresh environment per case keeps the races apart, as they share one id. The race goes in
    // through `env` and is read through Store(), so Store() has to refer to this inner
    // environment.
    test::TestVlm env;
    ASSERT_EQ(env.vlm().EntJvRA(LocalRa(c.fukudai, c.ryakusyo3, c.ryakusyo6, c.grade)), 1);
    OS_UD run = MakeRunOfRunnerId(std::string(kLocalId) + "05");
    ASSERT_EQ(Store().LoadRaceRow(run, "20104455"), 1);
    EXPECT_EQ(run.OSStatus, kRunLoaded) << c.label;
    EXPECT_EQ(run.OSRaceName, c.expected) << c.label;
    EXPECT_EQ(run.OSTime, 0) << c.label;  // no runner line: only the race part
  }
}

TEST_F(LocalRowsTest, JockeysWithoutCodeAreFoundByName) {
  AddJockey(1234, SJ(u8"佐藤太郎"));
  AddJockey(2345, SJ(u8"浜田一郎"));
  struct Case {
    const char* label;
    std::string name;
    bool excluded;
    int code;
  } cases[] = {
      {"found by name", SJ(u8"佐藤太郎"), false, 1234},
      {"excluded name", SJ(u8"佐藤太郎"), true, 0},
      {"old kanji form", SJ(u8"濱田一郎"), false, 2345},
      {"unknown", SJ(u8"田中次郎"), false, 0},
  };
  for (const Case& c : cases) {
    test::TestVlm env;
    // The two jockeys were added to the fixture's table, but the case runs in its own environment,
    // so the table is copied over.
    env.vlm().KisiTable = env_.vlm().KisiTable;
    if (c.excluded) Store().LocalKisiNameExclusions.push_back(c.name);
    ASSERT_EQ(env.vlm().EntJvRA(LocalRa("", SJ(u8"テスト"), "")), 1);
    ASSERT_TRUE(env.vlm().EntJvSE(LocalSe(c.name, SJ(u8"鈴木"))));
    OS_UD run = MakeRunOfRunnerId(std::string(kLocalId) + "05");
    ASSERT_EQ(Store().LoadRaceRow(run, "20104455"), 1);
    EXPECT_EQ(run.OSKisi.KCCode, c.code) << c.label;
    // A jockey without a match keeps the name from the runner line.
    if (c.code == 0) { EXPECT_EQ(run.OSKisi.KCName, c.name) << c.label; }
  }
}

// An overseas race (racecourse "A4"): no registered count, the horse's owner
// code and the rest of a long name.
TEST_F(LocalRowsTest, OverseasRaceTakesTheStartersAsRegisteredRunners) {
  const std::string id = "20241006A4010111";
  JvRecordBuilder ra("RA");
  // The id is set with 99 as racecourse, and SetRaw then writes A4 over it: the race id starts at
  // position 12 of the record and its racecourse eight further on, at 20.
  ra.Header('C', "20241007").SetRaceId("2024100699010111").SetRaw(20, "A4");
  ra.Set("Hondai", SJ(u8"テスト国際")).Set("Ryakusyo3", SJ(u8"国際")).Set("GradeCD", "A");
  ra.Set("SyubetuCD", 13).Set("Kyori", 2400).Set("TrackCD", 10).Set("TorokuTosu", 0);
  ra.Set("SyussoTosu", 9).Set("TenkoCD", 1).Set("SibaBabaCD", 1);
  ASSERT_TRUE(ra.ok()) << ra.error();
  JvRecordBuilder se("SE");
  se.Header('C', "20241007").SetRaceId("2024100699010111").SetRaw(20, "A4");
  se.Set("Umaban", 7).Set("Wakuban", 6).Set("KettoNum", "2020190001");
  // The name has 26 letters; the part from the 19th on, S to Z, is expected in OSBamei2.
  se.Set("Bamei", "ABCDEFGHIJKLMNOPQRSTUVWXYZ").Set("BanusiCode", 123456);
  se.Set("TozaiCD", 4).Set("ChokyosiCode", 0).Set("ChokyosiRyakusyo", "TRAINER");
  se.Set("NyusenJyuni", 1).Set("KakuteiJyuni", 1).Set("Time", "2264").Set("HaronTimeL3", 335);
  ASSERT_TRUE(se.ok()) << se.error();
  ASSERT_EQ(env_.vlm().EntJvRA(ra.record()), 1);
  OS_UD run = MakeRunOfRunnerId(id + "07");
  // Only the race is stored so far; the runner line is passed in directly, so this checks the
  // decoder apart from the loader.
  ASSERT_TRUE(Store().DecodeKaigaiRace(ra.record(), "20190001", se.record(), run));
  EXPECT_EQ(run.OSTorokuTosu, 9);
  EXPECT_EQ(run.OSSyussoTosu, 9);
  EXPECT_EQ(run.OSRaceName, SJ(u8"国際") + "G1");
  EXPECT_EQ(run.OSUma.UXOwnrCode, 123456);
  EXPECT_EQ(run.OSBamei2, "STUVWXYZ");
  EXPECT_EQ(run.OSChok.KCName, "TRAINER ");
  EXPECT_EQ(run.OSChok.KCArea, 4);
  // 2264 is two minutes and 26.4 seconds: 1200 + 264 = 1464 tenths.
  EXPECT_EQ(run.OSTime, 1464);
  EXPECT_EQ(run.OSTimeSa, 9999);  // blank difference
  // Without a runner line the loader reads the race's line.
  ASSERT_TRUE(env_.vlm().EntJvSE(se.record()));
  // A new run is used so that the values checked below come from the loader and not from the
  // decoding above.
  OS_UD loaded = MakeRunOfRunnerId(id + "07");
  ASSERT_EQ(Store().LoadRaceRow(loaded, "20190001"), 1);
  EXPECT_EQ(loaded.OSStatus, kRunLoaded);
  EXPECT_EQ(loaded.OSTime, 1464);
  EXPECT_EQ(loaded.OSUma.UXOwnrCode, 123456);
}

}  // namespace
}  // namespace zelq
