// The overseas results list over the year's stored race and runner lines:
// the cleaning of the runner file, the rows of registered and unregistered
// horses, the filters, the cells, the sort and the commands on a row.
#include "screens/lists/overseas_results/kaigai_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "store/race_text_files.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace kaigai_list_test {
namespace {

using devtools::JvRecordBuilder;
using namespace kaigai_col;

// A race id of the year with the country code in place of the racecourse.
std::string RaceIdOf(const std::string& date8, const std::string& country, int race) {
  // Sixteen characters: date, country, four zeros and a two-digit race number, so race 11 in "A8"
  // on 20231001 gives "20231001A8000011". Se() below cuts the country from offset 8 and the race
  // number from offset 14, so the widths must not change.
  return date8 + country + "0000" + (race < 10 ? "0" : "") + std::to_string(race);
}

// The fields of a stored race line that the tests vary. They are set by designated initializers,
// which must follow the declaration order, so a new field may go anywhere but existing ones can't
// be reordered freely.
struct RaceLine {
  std::string date8 = "20231001";
  std::string country = "A8";
  int race = 1;
  std::string grade = " ";
  int track = 10;  // turf; 51 and above jumps
  std::string name = "PRIX TEST";
};

// Builds the race line in two steps: SetRaceId lays down a complete id with 99 as the racecourse
// and 01 as the race, then the raw writes at 20 and 26 put the country and the real race number
// over them. The raw writes must therefore come after SetRaceId.
std::string Ra(const RaceLine& r) {
  JvRecordBuilder b("RA");
  b.Header('A', r.date8).SetRaceId(r.date8 + "99000001").SetRaw(20, r.country);
  b.SetRaw(26, (r.race < 10 ? "0" : "") + std::to_string(r.race));
  b.Set("Hondai", r.name).Set("Ryakusyo3", SJ(u8"テスト")).Set("GradeCD", r.grade);
  b.Set("SyubetuCD", 13).Set("Kyori", 2400).Set("TrackCD", r.track).Set("SyussoTosu", 12);
  b.Set("SibaBabaCD", 1);
  EXPECT_TRUE(b.ok()) << b.error();
  // The stored text line is shorter than or as long as the built record; cutting it here lets the
  // tests compare whole lines with what the list writes back.
  return b.Take().substr(0, race_text::kRaceLineLength);
}

// One runner of a race. A ketto of ten zeros marks a horse without registration, kind '0' a
// deletion, and makeDate decides which of two copies of the same runner is the newer.
struct RunnerLine {
  std::string raceId;
  int umaban = 1;
  std::string ketto = "0000000000";
  std::string name = "FOREIGN ONE";
  int age = 4;
  int sex = 1;
  int position = 1;
  char kind = 'A';
  std::string makeDate = "20231002";
  int futan = 550;
  int bataiju = 480;
  int jockey = 0;
};

// Takes the date, country and race number out of raceId, so a runner belongs to the race whose
// Ra() line has the same three values. The id needs its full 16 characters: substr throws when the
// start offset lies beyond the end.
std::string Se(const RunnerLine& r) {
  JvRecordBuilder b("SE");
  b.Header(r.kind, r.makeDate)
      .SetRaceId(r.raceId.substr(0, 8) + "99000001")
      .SetRaw(20, r.raceId.substr(8, 2));
  b.SetRaw(26, r.raceId.substr(14, 2));
  b.Set("Umaban", r.umaban).Set("Wakuban", 1).Set("KettoNum", r.ketto).Set("Bamei", r.name);
  // The finishing position goes into both order fields, so a test never has a runner whose two
  // positions differ.
  b.Set("SexCD", r.sex)
      .Set("Barei", r.age)
      .Set("NyusenJyuni", r.position)
      .Set("KakuteiJyuni", r.position);
  b.Set("Futan", r.futan).Set("BaTaijyu", r.bataiju).Set("Time", "2264").Set("KisyuCode", r.jockey);
  b.Set("KisyuRyakusyo", "JOCKEY").Set("ChokyosiRyakusyo", "TRAINER").Set("TozaiCD", 4);
  b.Set("ChakuUmaBamei", "OTHER HORSE");
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take().substr(0, race_text::kUmaLineLength);
}

// Puts year files where the list looks for them and reads them back, both through the file system
// currently set in vlm(), so a faulty one set by a test affects these helpers too.
class KaigaiListTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  // Kind 'R' is the year's race file and 'U' its runner file. The ASSERT inside ends only this
  // helper; the calling test goes on after a failed write.
  void Write(int year, char kind, const std::vector<std::string>& lines) {
    const std::filesystem::path p = SjisToPath(OverseasFilePath(std::to_string(year), kind));
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(WriteWholeFile(vlm().files(), p, JoinTextLines(lines)).ok());
  }
  // The read result is not checked: a file that can't be read shows up as a mismatch in the
  // caller's comparison of lines.
  std::vector<std::string> Runners(int year) {
    std::string bytes;
    ReadWholeFile(vlm().files(), SjisToPath(OverseasFilePath(std::to_string(year), 'U')), &bytes);
    return SplitTextLines(bytes);
  }
  // Registers a horse in the master, which is what separates a Japanese or coded horse from one
  // known only by the name in its runner line. A kigo of 0 leaves the field as the builder made
  // it.
  void Horse(const std::string& ketto, const std::string& name, int kigo = 0) {
    JvRecordBuilder b("UM");
    b.Header('1', "20230101").Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1);
    if (kigo != 0) b.Set("UmaKigoCD", kigo);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take()));
  }
  // The horse names of the shown rows in display order.
  std::vector<std::string> Names(const KaigaiList& list) {
    // Display rows count from 1, hence the loop bounds. The names come back with their padding;
    // callers that compare them trim first.
    std::vector<std::string> names;
    for (int row = 1; row <= list.ShownCount(); ++row)
      names.push_back(list.RowAt(row)->run.OSUma.UXName.str());
    return names;
  }
};

// Loading itself cleans the runner file: six lines go in and three remain, both on disk and in the
// list.
TEST_F(KaigaiListTest, CleaningKeepsTheNewerCopyAndRemovesDeletionsOnce) {
  const std::string id = RaceIdOf("20231001", "A8", 11);
  RunnerLine older{.raceId = id, .umaban = 3, .ketto = "2019100001", .makeDate = "20231002"};
  RunnerLine newer = older;
  newer.makeDate = "20231005";
  newer.position = 2;
  RunnerLine deleted{.raceId = id, .umaban = 4, .ketto = "2019100002", .kind = '0'};
  // Two unregistered horses (pedigree number 0) of the race: the same name
  // is one runner, another name another runner.
  RunnerLine a{.raceId = id, .umaban = 5, .name = "ALPHA", .makeDate = "20231002"};
  RunnerLine aAgain = a;
  RunnerLine b{.raceId = id, .umaban = 6, .name = "BRAVO"};
  Write(2023, 'R', {Ra({.race = 11})});
  // The newer copy stands before the older one, so the expected result holds only if the make date
  // decides and not the place in the file.
  Write(2023, 'U', {Se(newer), Se(older), Se(deleted), Se(a), Se(aAgain), Se(b)});

  KaigaiList list;
  list.kind = KaigaiKind::kAll;
  ASSERT_TRUE(list.LoadYear(2023));
  // At equal make dates the later line went.
  EXPECT_EQ(Runners(2023), (std::vector<std::string>{Se(newer), Se(a), Se(b)}));
  ASSERT_EQ(list.TotalCount(), 3);
  // Nothing is written when nothing was removed.
  test::FaultyFileSystem faulty;
  // With writing and renaming refused, a second load that tried to save would leave a message. The
  // empty message list at the end thus shows that the cleaned file was left alone.
  faulty.refuseOpenForWrite = true;
  faulty.refuseRename = true;
  vlm().set_files(&faulty);
  ASSERT_TRUE(list.LoadYear(2023));
  // The faulty file system is a local of this test while vlm() belongs to the fixture and outlives
  // it, so the pointer has to be taken back before the test ends.
  vlm().set_files(nullptr);
  EXPECT_EQ(list.TotalCount(), 3);
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(KaigaiListTest, AFailedRewriteLeavesTheRunnerFileAndSaysSo) {
  const std::string id = RaceIdOf("20231001", "A8", 1);
  RunnerLine one{.raceId = id, .ketto = "2019100001"};
  RunnerLine deleted{.raceId = id, .umaban = 2, .ketto = "2019100002", .kind = '0'};
  Write(2023, 'R', {Ra({})});
  Write(2023, 'U', {Se(one), Se(deleted)});
  test::FaultyFileSystem faulty;
  // Refusing the rename alone is enough to make the save fail, and both old lines are still there
  // afterwards: the original is replaced only by that last step.
  faulty.refuseRename = true;
  vlm().set_files(&faulty);
  KaigaiList list;
  list.kind = KaigaiKind::kAll;
  // A failed save is not a failed load: the year still counts as loaded and the rows come from the
  // cleaned lines in memory.
  EXPECT_TRUE(list.LoadYear(2023));
  vlm().set_files(nullptr);
  EXPECT_EQ(Runners(2023), (std::vector<std::string>{Se(one), Se(deleted)}));
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_NE(env_.messenger().texts()[0].find(SJ(u8"の保存ができませんでした")), std::string::npos);
  EXPECT_EQ(list.TotalCount(), 1);  // the deletion is not listed all the same
}

TEST_F(KaigaiListTest, RowsOfRegisteredAndUnregisteredHorses) {
  Horse("2019100001", SJ(u8"ニホンバ"));
  const std::string id1999 = RaceIdOf("19991003", "A8", 1);
  const std::string id2023 = RaceIdOf("20231001", "A4", 1);
  Write(1999, 'R', {Ra({.date8 = "19991003"})});
  Write(1999, 'U',
        {Se({.raceId = id1999, .umaban = 1, .name = "MONTJEU", .age = 4}),
         Se({.raceId = id1999, .umaban = 2, .ketto = "2019100001", .name = "", .age = 4})});
  KaigaiList list;
  list.kind = KaigaiKind::kAll;
  ASSERT_TRUE(list.LoadYear(1999));
  ASSERT_EQ(list.ShownCount(), 2);
  // Both runners have position 1, so the test finds them by horse number instead of relying on
  // their order. The pointers lead into the list's rows and are used only before the next
  // LoadYear.
  const OS_UD* foreign = nullptr;
  const OS_UD* japanese = nullptr;
  for (int row = 1; row <= 2; ++row) {
    const OS_UD& run = list.RowAt(row)->run;
    (run.OSUmaban.str() == "01" ? foreign : japanese) = &run;
  }
  ASSERT_TRUE(foreign != nullptr && japanese != nullptr);
  // Aged 4 the older way in 1999: born in 1996.
  EXPECT_EQ(foreign->OSUma.UXCode.str(), "96000000");
  // The key is the two-digit birth year and six zeros: 1999 - 3 = 1996 gives "96000000". A
  // registered horse instead has the last eight digits of its pedigree number, "2019100001"
  // becoming "19100001".
  EXPECT_EQ(foreign->OSAge, 3);
  EXPECT_EQ(TrimView(foreign->OSUma.UXName.view()), "MONTJEU");
  // A blank name in the line leaves the master's.
  EXPECT_EQ(japanese->OSUma.UXCode.str(), "19100001");
  EXPECT_EQ(StripSpaces(japanese->OSUma.UXName.view(), 18), SJ(u8"ニホンバ"));
  EXPECT_EQ(japanese->OSAge, 0);

  // Either file missing: no rows and nothing to show.
  Write(2023, 'U', {Se({.raceId = id2023})});
  // Only the runner file exists for 2023. The failed load must also drop the two rows of 1999, or
  // the list would show them under the wrong year.
  EXPECT_FALSE(list.LoadYear(2023));
  EXPECT_EQ(list.TotalCount(), 0);
  EXPECT_EQ(list.CountText(), SJ(u8"表示 0 件/全 0 件"));
}

TEST_F(KaigaiListTest, FiltersPickTheShownRows) {
  Horse("2019100001", SJ(u8"ニホンバ"));
  Horse("2019100002", SJ(u8"ガイコクバ"), 26);  // trained abroad
  std::vector<std::string> races, runners;
  // Twelve runs: the grades A-H and blank in France, one in Hong Kong, one
  // over jumps in the UAE.
  const std::string grades = "ABCDEFGH";
  // Races 1 to 8 get one winner each, all unregistered, so they appear only under kAll and differ
  // just in their grade.
  for (int i = 0; i < 8; ++i) {
    races.push_back(Ra({.race = i + 1, .grade = std::string(1, grades[static_cast<size_t>(i)])}));
    runners.push_back(
        Se({.raceId = RaceIdOf("20231001", "A8", i + 1), .name = "F" + std::to_string(i)}));
  }
  races.push_back(Ra({.race = 9}));
  runners.push_back(
      Se({.raceId = RaceIdOf("20231001", "A8", 9), .ketto = "2019100001", .position = 3}));
  races.push_back(Ra({.country = "G0", .race = 10}));
  runners.push_back(Se({.raceId = RaceIdOf("20231001", "G0", 10), .ketto = "2019100002"}));
  races.push_back(Ra({.country = "C7", .race = 11, .track = 51}));
  runners.push_back(Se({.raceId = RaceIdOf("20231001", "C7", 11), .ketto = "2019100001"}));
  runners.push_back(
      Se({.raceId = RaceIdOf("20231001", "C7", 11), .umaban = 2, .name = "JUMPER", .position = 2}));
  Write(2023, 'R', races);
  Write(2023, 'U', runners);

  KaigaiList list;
  // LoadYear applies the filter itself, so the counts are right without a call to ApplyFilter. The
  // kind is left at its default here; the two shown runs are both of 2019100001, in races 9 and
  // 11.
  ASSERT_TRUE(list.LoadYear(2023));
  EXPECT_EQ(list.TotalCount(), 12);
  // Japanese horses only: the one trained abroad goes.
  EXPECT_EQ(list.CountText(), SJ(u8"表示 2 件/全 12 件"));
  // Expected counts from the twelve runs: kWithCode adds the horse trained abroad to the two
  // Japanese runs, 3; winners drop the third of race 9 and the second of race 11, 10; flat drops
  // both runners of the jump race, 10; France keeps races 1 to 9.
  struct Case {
    const char* label;
    KaigaiKind kind;
    bool winners, graded, flat;
    int region;
    int shown;
  } cases[] = {
      {"with code", KaigaiKind::kWithCode, false, false, false, 0, 3},
      {"all", KaigaiKind::kAll, false, false, false, 0, 12},
      {"winners", KaigaiKind::kAll, true, false, false, 0, 10},
      {"graded A B C F G H", KaigaiKind::kAll, false, true, false, 0, 6},
      {"flat", KaigaiKind::kAll, false, false, true, 0, 10},
      {"hong kong", KaigaiKind::kAll, false, false, false, 6, 1},
      {"asia", KaigaiKind::kAll, false, false, false, 1, 1},
      {"middle east", KaigaiKind::kAll, false, false, false, 3, 2},
      {"france", KaigaiKind::kAll, false, false, false, 10, 9},
  };
  // Each case sets all five filter fields, so nothing carries over from the case before. Changing
  // a field has to be followed by ApplyFilter; the year is not loaded again.
  for (const Case& c : cases) {
    list.kind = c.kind;
    list.winnersOnly = c.winners;
    list.gradedOnly = c.graded;
    list.flatOnly = c.flat;
    list.region = c.region;
    list.ApplyFilter();
    EXPECT_EQ(list.ShownCount(), c.shown) << c.label;
  }
  list.region = 6;
  list.ApplyFilter();
  EXPECT_EQ(list.RowAt(1)->run.OSJyoCD.str(), "G0");
  EXPECT_EQ(list.CountText(), SJ(u8"表示 1 件/全 12 件"));
  // The whole two-character code counts: "G0" and "G2" share their letter, yet region 6 takes only
  // the first.
  EXPECT_TRUE(KaigaiRegionAdmits(6, "G0"));
  EXPECT_FALSE(KaigaiRegionAdmits(6, "G2"));
}

TEST_F(KaigaiListTest, CellsOfARun) {
  const std::string id = RaceIdOf("20231001", "A8", 1);
  Write(2023, 'R', {Ra({})});
  Write(2023, 'U',
        {Se({.raceId = id, .futan = 550, .bataiju = 480}), Se({.raceId = id,
                                                               .umaban = 2,
                                                               .name = "SECOND",
                                                               .position = 2,
                                                               .futan = 0,
                                                               .bataiju = 999})});
  KaigaiList list;
  list.kind = KaigaiKind::kAll;
  ASSERT_TRUE(list.LoadYear(2023));
  ASSERT_EQ(list.ShownCount(), 2);
  // Stored weights are in tenths of a kilogram and the second number is pounds: 550 is 55.0 kg,
  // times 2.2046 about 121.3, shown as 121. The body weight is in whole kilograms, 480 giving
  // 1058.
  EXPECT_EQ(list.Cell(kWeight, 1).text, " 55.0 / 121 ");
  EXPECT_EQ(list.Cell(kBodyWeight, 1).text, " 480 / 1058 ");
  // A carried weight of 0 leaves the cell empty, while a body weight of 999 shows dashes in place
  // of both numbers.
  EXPECT_EQ(list.Cell(kWeight, 2).text, "");
  EXPECT_EQ(list.Cell(kBodyWeight, 2).text, " --- / ----");
  EXPECT_EQ(list.Cell(kDate, 1).text, SJ(u8"10月 1日"));
  EXPECT_EQ(list.Cell(kUmaban, 2).text, " 2");
  // Colours hold red in the lowest byte, so 0x00FFFF is red plus green; read as RGB it would be
  // cyan.
  EXPECT_EQ(list.Cell(kChaku, 1).back, 0x00FFFFu);  // yellow for the winner
  EXPECT_EQ(list.Cell(kOtherHorse, 1).text.substr(0, 11), "OTHER HORSE");
  EXPECT_EQ(list.Cell(kAge, 1).text, SJ(u8"牡4"));  // born 2019
  EXPECT_EQ(list.Cell(kHorse, 1).font, 0x808080u);  // grey: no registered key
  EXPECT_EQ(list.HeaderBack(0), 0x00FF00u);
  EXPECT_EQ(list.HeaderBack(1), 0x008000u);
}

TEST_F(KaigaiListTest, HeaderClicksSortAndReverse) {
  const std::string id = RaceIdOf("20231001", "A8", 1);
  Write(2023, 'R', {Ra({})});
  Write(2023, 'U',
        {Se({.raceId = id, .umaban = 1, .name = "CHARLIE", .position = 2}),
         Se({.raceId = id, .umaban = 2, .name = "ALPHA", .position = 3}),
         Se({.raceId = id, .umaban = 3, .name = "BRAVO", .position = 1})});
  KaigaiList list;
  list.kind = KaigaiKind::kAll;
  ASSERT_TRUE(list.LoadYear(2023));
  // Copies each trimmed name into a string, since the views point into the temporary vector that
  // Names() returns.
  auto trimmed = [&] {
    std::vector<std::string> out;
    for (const std::string& n : Names(list)) out.emplace_back(TrimView(n));
    return out;
  };
  // The first sort is the base key: the arrival order within the race.
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"BRAVO", "CHARLIE", "ALPHA"}));
  list.SortByColumn(kHorse);
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE"}));
  list.SortByColumn(kHorse);  // reversed, not sorted again
  EXPECT_FALSE(list.sortAscending());
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"CHARLIE", "BRAVO", "ALPHA"}));
  // CHARLIE is last in ascending order, index 2 counted from 0, which agrees with the reversed
  // display reading the same order from its end.
  EXPECT_EQ(list.RowIndex(1), 2);
  // Another column starts ascending again even though the previous one was reversed.
  list.SortByColumn(kUmaban);
  EXPECT_TRUE(list.sortAscending());
  EXPECT_EQ(trimmed(), (std::vector<std::string>{"CHARLIE", "ALPHA", "BRAVO"}));
  // The race name and the other-place horse sort by the name alone.
  list.SortByColumn(kOtherHorse);
  // Every runner has the same other-place horse, so the order can't be told apart here; the check
  // is that sorting equal names loses no row.
  EXPECT_EQ(list.ShownCount(), 3);
}

TEST_F(KaigaiListTest, CommandsOnARow) {
  Horse("2019100001", SJ(u8"ニホンバ"));
  const std::string id = RaceIdOf("20231001", "A8", 1);
  Write(2023, 'R', {Ra({})});
  Write(2023, 'U',
        {Se({.raceId = id, .umaban = 1, .name = "FOREIGN", .jockey = 1234}),
         Se({.raceId = id,
             .umaban = 2,
             .ketto = "2019100001",
             .name = SJ(u8"ニホンバ"),
             .position = 2})});
  // The handlers below record the requests in place of opening windows, so one comparison covers
  // both their contents and their order. They capture this vector by reference and must not run
  // after the test.
  std::vector<std::string> opened;
  vlm().Screens().Set<DispKaigaiRaceReq>([&](const DispKaigaiRaceReq& r, const OpenContext&) {
    opened.push_back(r.raceId + "/" + r.horseKey);
    return true;
  });
  vlm().Screens().Set<DispKisiDataReq>([&](const DispKisiDataReq& r, const OpenContext&) {
    opened.push_back("kisi " + std::to_string(r.person.KCCode));
    return true;
  });
  vlm().Screens().Set<SendToSumaReq>([&](const SendToSumaReq& r, const OpenContext&) {
    opened.push_back("suma " + r.keys);
    return true;
  });
  KaigaiList list;
  list.kind = KaigaiKind::kAll;
  ASSERT_TRUE(list.LoadYear(2023));
  ASSERT_EQ(list.RowAt(1)->run.OSUmaban.str(), "01");
  // The unregistered horse gives a message and no request, which is why the expected list below
  // begins with the jockey.
  list.OpenCell(kHorse, 1, {});
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"馬データがありません"));
  list.OpenCell(kJockey, 1, {});
  // A cell such as the time opens the race, with the horse number appended to the race id and the
  // horse's key beside it: born 2023 - 4 = 2019, hence "19000000".
  list.OpenCell(kTime, 1, {});
  EXPECT_FALSE(list.HasHorseData(1));
  EXPECT_TRUE(list.HasHorseData(2));
  EXPECT_EQ(list.HorseDataCaption(2), SJ(u8"ニホンバ の馬データを表示する"));
  // The keys of the shown rows are joined in display order without a separator, eight characters
  // each, and the unregistered horse is included.
  EXPECT_TRUE(list.SendAllToSuma({}));
  EXPECT_EQ(opened,
            (std::vector<std::string>{"kisi 1234", id + "01/19000000", "suma 1900000019100001"}));
  EXPECT_EQ(list.DumpText(1).substr(0, 2), "RA");
  EXPECT_EQ(list.DragText(kOwner, 1), list.RowAt(1)->run.OSBanusiName);

  // The only Japanese horse finished second, so the two filters together leave no row, and sending
  // reports that instead of passing on an empty key list.
  list.kind = KaigaiKind::kJapanOnly;
  list.winnersOnly = true;
  list.ApplyFilter();
  EXPECT_FALSE(list.SendAllToSuma({}));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"有効なデータがありません"));
}

}  // namespace
}  // namespace kaigai_list_test
}  // namespace zelq
