/*
 * Checks how a string of one-byte item codes is turned into a comma-separated line of values for
 * one run. Values come from the run itself, from a services object, from the horse record in the
 * store, or from a block of runner records, and a source that is absent leaves its field empty. A
 * fake services object echoes its arguments, so the expected line shows which key and kind were
 * asked for. The last test covers the two pedigree lines, one made from a raw horse record and one
 * from a decoded horse.
 */
#include "store/run_items_csv.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/horse_codes.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "store/store_state.h"
#include "support/test_vlm.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

// Shared by the run, the fake's CheckHorse and the stored horse records. If one of them used
// another key, the horse items would come out empty.
constexpr const char* kHorseKey = "21000123";

// The cases below change single fields of a copy of this run, so these values decide the result
// wherever a case sets nothing, such as the odds of 1.0 and the second place.
OS_UD MakeCsvItemsRun() {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = "24";
  r.OSMonth = "06";
  r.OSDay = "01";
  r.OSKai = '3';
  r.OSNichi = '8';
  r.OSRaceNum = "11";
  r.OSUmaban = "02";
  r.OSKyori = 1000;
  r.OSTime = 700;
  r.OSAgari = 340;
  r.OSNyusen = 2;
  r.OSKyakusitu = 2;
  r.OSTanOdds = 1.0;
  r.OSUma.UXCode = kHorseKey;
  return r;
}

// Answers that show which items asked for what.
class FakeServices final : public RunItemServices {
 public:
  // The comma in the answer forces the field to be quoted in the line.
  std::string RaceComment(std::string_view key) override { return "race " + std::string(key) + ",x"; }
  std::string YosKekComment(std::string_view key, int kind) override {
    return std::string(key) + "/" + std::to_string(kind);
  }
  std::string KolComment(std::string_view key, std::string_view mmdd, int kind) override {
    return std::string(key) + "/" + std::string(mmdd) + "/" + std::to_string(kind);
  }
  // Two blanks stand for a comment without content; the line is expected to show an empty field
  // for it.
  std::string UmaComment(std::string_view) override { return "  "; }
  bool CheckHorse(std::string_view key, std::string* type, std::string* comment, std::string* date) override {
    // For another horse the outputs stay untouched and the result is false.
    if (key != kHorseKey) return false;
    *type = "T1";
    *comment = "watch";
    *date = "240315";
    return true;
  }
  std::string CheckKettoTypeName(std::string_view sire) override { return "Type:" + std::string(sire); }
};

std::string Items(std::initializer_list<int> codes) {
  std::string s;
  // Code 0 becomes a zero byte inside the string, so the codes have to travel with their length
  // and not as a C string.
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

class RunItemsCsvTest : public test::VlmTest {
 protected:
  std::string Line(std::initializer_list<int> codes, const OS_UD& run, RunItemServices* services = nullptr,
                   std::string_view runners = {}) {
    // The count passed here equals the number of codes; the counting test calls the function
    // directly to let the two differ.
    return UmaRunItemsCsv("", runners, Items(codes), run, static_cast<int>(codes.size()), services);
  }
};

// The count and the length of the code string both limit the line: 2 of three codes stop after the
// month, and a count of 5 over two codes ends with the second. The unknown code 120 still takes a
// field, so later columns keep their places.
TEST_F(RunItemsCsvTest, CountsSeparatorsAndUnknownCodes) {
  const OS_UD run = MakeCsvItemsRun();
  EXPECT_EQ(UmaRunItemsCsv("", "", Items({0, 1, 2}), run, 0), "");
  EXPECT_EQ(Line({0, 1, 2}, run), "24,06,01");
  EXPECT_EQ(UmaRunItemsCsv("", "", Items({0, 1, 2}), run, 2), "24,06");
  EXPECT_EQ(UmaRunItemsCsv("", "", Items({0, 1}), run, 5), "24,06");
  EXPECT_EQ(Line({0, 120, 2}, run), "24,,01");
  EXPECT_EQ(RunItemTitle(0), SJ(u8"年"));
  EXPECT_EQ(RunItemTitle(58), "Ave-3F");
  EXPECT_EQ(RunItemTitle(97), SJ(u8"母父タイプ"));
  EXPECT_EQ(RunItemTitle(98), "");
}

TEST_F(RunItemsCsvTest, ValuesWithTheirEmptyCases) {
  OS_UD run = MakeCsvItemsRun();
  struct Case {
    const char* what;
    // A lambda without captures converts to this plain pointer, which lets a case alter its own
    // copy of the run.
    void (*set)(OS_UD&);
    // Worked examples: for item 58, 700 - 340 leaves 36.0 s and 1000 - 600 leaves 400 m, so 36.0 *
    // 600 / 400 gives 54.00; at 600 m no distance is left to average over. For item 26 the mark
    // "AB,CDE" loses two characters and is quoted for its comma. The value 999 gives an empty
    // field for items 57, 61 and 62.
    int code;
    std::string want;
  } cases[] = {
      {"win odds 1.0", [](OS_UD&) {}, 49, "1.0"},
      {"win odds 0.9", [](OS_UD& r) { r.OSTanOdds = 0.9; }, 49, ""},
      {"ave-3F", [](OS_UD&) {}, 58, "54.00"},  // 36.0 s over 400 m, per 600 m
      {"ave-3F at 600 m", [](OS_UD& r) { r.OSKyori = 600; }, 58, ""},
      {"ave-3F of a jump race", [](OS_UD& r) { r.OSCourseFlags = 0x02; }, 58, ""},
      {"running style near the front", [](OS_UD&) {}, 95, SJ(u8"差し")},
      {"running style further back", [](OS_UD& r) { r.OSNyusen = 7; }, 95, SJ(u8"中団")},
      {"running style without an arrival", [](OS_UD& r) { r.OSNyusen = 0; }, 95, ""},
      {"blinkers", [](OS_UD& r) { r.OSBlinker = 1; }, 92, "B"},
      {"no body weight", [](OS_UD& r) { r.OSBataiju = 999; }, 61, ""},
      {"weight change", [](OS_UD& r) { r.OSZogen = 4; }, 62, "+4"},
      {"weight change unknown", [](OS_UD& r) { r.OSZogen = 999; }, 62, ""},
      {"last 3F none", [](OS_UD& r) { r.OSAgari = 999; }, 57, ""},
      {"post time", [](OS_UD& r) { r.OSHassoTime = "1540"; }, 24, "15:40"},
      {"race mark", [](OS_UD& r) { r.OSRaceMark[1] = "AB,CDE"; }, 26, "\",CDE\""},
      {"race mark blank", [](OS_UD& r) { r.OSRaceMark[1] = " BCDEF"; }, 26, ""},
      {"horse mark", [](OS_UD& r) { r.OSUmaMark[7] = "A "; }, 76, "\"A \""},  // a blank: quoted
      {"last-3F rank of a jump race", [](OS_UD& r) { r.OSCourseFlags = 0x02; r.OSAgariRank = 3; }, 93, ""},
      {"class code", [](OS_UD& r) { r.OSClass = 40; }, 11, "43"},
      {"owner without runner records", [](OS_UD&) {}, 81, ""},
  };
  for (const Case& c : cases) {
    OS_UD r = run;
    c.set(r);
    EXPECT_EQ(Line({c.code}, r), c.want) << c.what;
  }
}

TEST_F(RunItemsCsvTest, CorrectedTimeFollowsTheSettings) {
  OS_UD run = MakeCsvItemsRun();
  run.OSStx = 760;
  run.OSFukaTime = 20;
  FlagString& flags = env_.vlm().MainWindow.WindowFlag;
  flags.Set(10, '1');
  flags.Set(11, '0');
  EXPECT_EQ(Line({52}, run), Int3TextSp(160));  // 760 - 700 + 100
  flags.Set(11, '1');
  // Flag 11 at '1' takes the run's OSFukaTime of 20 off: 160 - 20 = 140.
  EXPECT_EQ(Line({52}, run), Int3TextSp(140));
  run.OSStx = 0;
  // Without a standard time both items are empty, and just the separator between them remains.
  EXPECT_EQ(Line({52, 94}, run), ",");
}

TEST_F(RunItemsCsvTest, ServicesAndTheHorseRecord) {
  const OS_UD run = MakeCsvItemsRun();
  FakeServices fake;
  const std::initializer_list<int> wanted = {31, 77, 80, 82, 83, 84, 85, 88, 89, 90, 91, 96, 97};
  // Without services, and without a horse record.
  EXPECT_EQ(Line(wanted, run), ",,,,,,,,,,,,");
  // This has to run before the horse record is stored below, since it expects items 82 to 85, 96
  // and 97 to be empty. The fake's six-digit date 240315 comes out with its century.
  EXPECT_EQ(Line(wanted, run, &fake),
            "\"race 05243811,x\",0524381102/0,0524381102/0601/1,,,,,,T1,watch,20240315,,");

  std::string um = test::UmRecord(kHorseKey, SJ(u8"ゼルク"));
  test::PutAt(um, 213, SJ(u8"チチ"));
  test::PutAt(um, 257, SJ(u8"ハハ"));
  test::PutAt(um, 389, SJ(u8"ハハノチチ"));
  test::PutAt(um, 861, SJ(u8"ＺＥＬＱ牧場"));
  ASSERT_TRUE(env_.vlm().StoreUmaRecord(um));
  EXPECT_EQ(Line({82, 83, 84, 85, 96, 97}, run, &fake),
            "ZELQ" + SJ(u8"牧場,チチ,ハハ,ハハノチチ,Type:チチ,Type:ハハノチチ"));

  // The owner from the runner records: runner 2 at 555 bytes.
  std::string runners(2 * 555, ' ');
  test::PutAt(runners, 555 + 105, SJ(u8"ＯＷＮＥＲ，ＩＮＣ"));
  EXPECT_EQ(Line({81}, run, nullptr, runners), "\"OWNER,INC\"");
}

TEST_F(RunItemsCsvTest, PedigreeFields) {
  std::string um = test::UmRecord(kHorseKey, SJ(u8"ゼルク"));
  test::PutAt(um, 41, "210405");
  test::PutAt(um, 201, "1");   // sex
  test::PutAt(um, 202, "1");   // breed
  test::PutAt(um, 203, "04");  // coat colour
  test::PutAt(um, 213, SJ(u8"チチ"));
  test::PutAt(um, 257, SJ(u8"ハハ"));
  test::PutAt(um, 389, SJ(u8"ハハノチチ"));
  test::PutAt(um, 861, SJ(u8"とても長い名前の牧場です"));  // cut to 18 bytes
  test::PutAt(um, 957, SJ(u8"ＡＢ"));
  // The breeder's name is cut after nine characters of two bytes each, which is the limit of 18.
  EXPECT_EQ(UmaRecordPedigreeCsv(um),
            "AB," + SJ(u8"とても長い名前の牧,チチ,ハハ,ハハノチチ,") + std::string(CoatColorName(4)) + ",210405");
  // The decoded horse reads the same colour from the same record.
  O_UD decoded;
  ASSERT_TRUE(Store().DecodeUmaRecord(um, decoded));
  EXPECT_EQ(decoded.OUKeiro, 4);

  O_UD horse;
  horse.OUOwnrName = SJ(u8"ＡＢ，Ｃ");
  horse.OUBrdrName = SJ(u8"とても長い名前の牧場です");
  horse.OUFName = SJ(u8"チチ");
  horse.OUKeiro = 3;
  horse.OUBirthday = "20210405";
  // From a decoded horse the breeder's name stays whole, the unset dam and dam's sire leave empty
  // fields, and the birthday drops its century.
  EXPECT_EQ(UmaRowPedigreeCsv(horse),
            "\"AB,C\"," + SJ(u8"とても長い名前の牧場です,チチ,,,") + std::string(CoatColorName(3)) + ",210405");
}

}  // namespace
}  // namespace zelq
