// The naming of unregistered foals and the name and name-meaning search of
// the offspring list over offspring, name-meaning and local race records
// registered through the store, today 2024-06-01; and the unregistered local
// horses, which read each offspring file once however many batches they make.
#include "screens/pedigree/offspring/dsnk_fuma_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "../../lists/local/xsei_local_race_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/offspring/dsnk_list.h"
#include "support/counting_file_system.h"

namespace zelq {
namespace {

// Stores a sire and a dam before each test, then lets the tests register foals, name-meaning
// records and local runs under the same eight-digit keys. The searches and the naming work on
// `list`, and the results are read back from its rows or from the messenger's texts. A key ties
// the records together: the foal keeps it as it is, while the other two carry it as a ten-digit
// number with "20" in front. Records must be stored before the search that is to find them, and
// `races_` remembers which local races a test has already stored.
class FumaSearchTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({101, 1, SJ(u8"チチウマ"), 2005})));
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({102, 2, SJ(u8"ハハウマ"), 2008})));
  }
  void Foal(const std::string& key, int sex = 1) {
    test::SkFoal f;
    f.key = key;
    f.sex = sex;
    f.sire = 101;
    f.dam = 102;
    // The first two digits of the key are the birth year, so "22100001" is born on 20220401 and
    // counts as a two-year-old in 2024. The tests choose a foal's age through its key alone.
    f.birthDate = "20" + key.substr(0, 2) + "0401";
    ASSERT_TRUE(vlm().EntJvSK(test::SkRecord(f)));
  }
  // A name-meaning record of the horse key made on `made`.
  void Meaning(const std::string& key, const char8_t* name, const char8_t* meaning,
               const char* made = "20240510") {
    devtools::JvRecordBuilder b("HY");
    b.Header('1', made)
        .Set("KettoNum", "20" + key)
        .Set("Bamei", detail::SjisFromU8(name))
        .Set("Origin", detail::SjisFromU8(meaning));
    // The builder collects a failed field instead of stopping, so its state is checked before the
    // record is taken, and the error text is printed.
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().EntJvHY(b.Take()));
  }
  // Its run in race `race` of a local meeting day, nine runners a race.
  void LocalRun(const std::string& key, const char8_t* name, int umaban = 1) {
    // Runner numbers run on over several races: 1 to 9 go to race 01, 10 to race 02 and 45 to race
    // 05. The race number has one digit after the fixed "0", so the id keeps its sixteen
    // characters up to runner 81.
    const std::string id =
        "20240501440101" + std::string("0") + std::to_string((umaban - 1) / 9 + 1);
    // The insert succeeds the first time an id is seen, so a race is stored once, ahead of its
    // first runner, however many runners follow.
    if (races_.insert(id).second) test::StoreLocalRace(vlm(), {.id = id});
    test::LocalRunnerSpec runner;
    runner.id = id;
    // The number within the race starts again at 1 after nine runners: 10 becomes 1 and 45 becomes
    // 9.
    runner.umaban = (umaban - 1) % 9 + 1;
    runner.ketto = "20" + key;
    runner.name = detail::SjisFromU8(name);
    runner.chokCode = 12345;
    ASSERT_TRUE(vlm().EntJvSE(test::LocalSeRecord(runner)));
  }
  // Sorted, so that the expectations say which foals were found and not in which order they were
  // loaded.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const TSankuData& r : list.Rows) keys.push_back(r.UXCode.str());
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  std::vector<std::string> Texts() { return messenger().texts(); }
  DsnkList list;
  std::set<std::string> races_;
};

TEST_F(FumaSearchTest, ThePeriodsAndTheAgesOfTheDialog) {
  // Period 0 gives an empty date, which sets no limit. The next two go back 7 and 14 days from
  // June 1, the others one, three and six calendar months.
  const char* dates[kFumaPeriods] = {"",         "20240525", "20240518",
                                     "20240501", "20240301", "20231201"};
  for (int p = 0; p < kFumaPeriods; ++p) EXPECT_EQ(NameSearchDate(p), dates[p]) << p;
  EXPECT_EQ(FumaPeriodName(1), SJ(u8"１週間以内"));
  FumaConditions c;
  c.AgeLow = 1;
  // The highest age is 24, that of a horse born in 2000. Both ends are clamped to it: 30 becomes
  // 24 here, and a low age of 25 becomes 24 below.
  c.AgeHigh = 30;
  ClampFumaAges(c);
  EXPECT_EQ(c.AgeLow, 1);
  EXPECT_EQ(c.AgeHigh, 24);
  c.AgeLow = 25;
  ClampFumaAges(c);
  EXPECT_EQ(c.AgeLow, 24);
  EXPECT_EQ(FumaAgeRangeText(), SJ(u8" 0歳 (2024年産) ～ 24歳 (2000年産) の範囲で指定が可能"));
  EXPECT_EQ(FumaAgeLowLabel(2), SJ(u8"歳 (2022年産)～"));
}

TEST_F(FumaSearchTest, WhichLinesMatch) {
  devtools::JvRecordBuilder b("HY");
  b.Header('1', "20240510")
      .Set("KettoNum", "2022100001")
      .Set("Bamei", SJ(u8"アイ"))
      .Set("Origin", SJ(u8"愛の歌"));
  ASSERT_TRUE(b.ok());
  const std::string line = b.Take().substr(0, 121);
  const std::string whole = NameSearchKey(SJ(u8"アイ"), 1);
  // Two characters and seven full-width blanks: the first 18 bytes of the name.
  EXPECT_EQ(whole, SJ(u8"アイ　　　　　　　"));
  // The kind is 0 for a prefix, 1 for the whole name and 2 for a part of it. An empty name,
  // meaning or date sets no condition. A one-byte meaning is still a condition, unlike a
  // one-character name, and so matches nothing here. The date is exclusive: a record made on
  // 20240510 needs an earlier date to match.
  struct Case {
    const char* what;
    std::string name;
    int kind;
    std::string meaning, date;
    bool matches;
  } cases[] = {
      {"prefix", SJ(u8"アイ"), 0, "", "", true},
      {"prefix of another name", SJ(u8"イア"), 0, "", "", false},
      {"whole", SJ(u8"アイ"), 1, "", "", true},
      {"whole of a longer name", SJ(u8"ア"), 1, "", "", true},  // one character: no name
      {"not whole", SJ(u8"アイウ"), 1, "", "", false},
      {"part", SJ(u8"イ"), 2, "", "", true},  // one character: no name
      {"part of two", SJ(u8"アイ"), 2, "", "", true},
      {"meaning", "", 0, SJ(u8"歌"), "", true},
      {"other meaning", "", 0, SJ(u8"海"), "", false},
      {"one-byte meaning", "", 0, "a", "", false},
      {"made after", "", 0, "", "20240509", true},
      {"made on the date", "", 0, "", "20240510", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        NameMeaningLineMatches(line, NameSearchKey(c.name, c.kind), c.kind, c.meaning, c.date),
        c.matches)
        << c.what;
  }
}

TEST_F(FumaSearchTest, ASearchByNameOrMeaningLoadsTheFoalsItFinds) {
  Foal("22100001");
  Foal("22100002", 2);
  Foal("21100003");
  // This foal has no name-meaning record, so no search below may return it.
  Foal("22100004");
  Meaning("22100001", u8"ゼルクアイ", u8"愛の歌");
  Meaning("22100002", u8"ゼルクウミ", u8"海の歌", "20240301");
  Meaning("21100003", u8"ゼルクソラ", u8"空");
  list.AgeLow = 1;
  list.AgeHigh = 3;
  // One character is no name: without a meaning or a date nothing is searched.
  SearchNameMeaning(list, SJ(u8"ゼ"), "", 0, 3, 1, "");
  EXPECT_EQ(Texts().back(), SJ(u8"検索項目が正しく設定されていません"));
  EXPECT_EQ(list.Count(), 0);
  // After the kind comes the high age and then the low one, so 3, 1 means one to three years old.
  SearchNameMeaning(list, SJ(u8"ゼルク"), "", 0, 3, 1, "");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"21100003", "22100001", "22100002"}));
  SearchNameMeaning(list, "", SJ(u8"歌"), 0, 3, 1, "");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"22100001", "22100002"}));
  // Period 3 starts at 20240501. The record made on 20240301 drops out and the one made on
  // 20240510 stays, although both meanings contain the word.
  SearchNameMeaning(list, "", SJ(u8"歌"), 0, 3, 1, NameSearchDate(3));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"22100001"}));
  SearchNameMeaning(list, SJ(u8"ソラ"), "", 2, 2, 1, "");  // age 3 outside the ages
  EXPECT_EQ(Keys(), std::vector<std::string>{});
  // A search that finds nothing still leaves the list marked as searched.
  EXPECT_TRUE(list.Searched);
}

TEST_F(FumaSearchTest, NamingPrefersTheLocalRaceOverTheNameMeaning) {
  Foal("22100001");  // a local race and a name meaning
  Foal("22100002");  // a name meaning only
  Foal("22100003");  // nothing
  Meaning("22100001", u8"ベツメイ", u8"別の名");
  Meaning("22100002", u8"イミダケ", u8"意味だけ");
  LocalRun("22100001", u8"チホウメイ");
  list.OpenAllOffspring(false, 0);
  // Set after the opener, which puts its own age range into the list. The range of 2 to 2 takes in
  // the three foals of 2022.
  list.AgeLow = 2;
  list.AgeHigh = 2;
  list.spbReadAllClick();
  ASSERT_EQ(list.Count(), 3);
  // Any value other than -1 would do: the naming has to drop the sort item, since the names the
  // rows were sorted by may have changed.
  list.SortItem = 2;
  NameUnregisteredRows(list);
  EXPECT_EQ(list.SortItem, -1);
  for (const TSankuData& r : list.Rows) {
    const std::string key = r.UXCode.str();
    // Neither source of a name sets the pointer, which stays at kUXPtrNone for the three rows. The
    // status alone tells where the name came from.
    EXPECT_EQ(r.UXPtr, kUXPtrNone) << key;
    if (key == "22100001") {
      EXPECT_EQ(r.RowStatus, kRowLocal);
      EXPECT_EQ(SankuRows::DisplayName(r), SJ(u8"チホウメイ"));
      EXPECT_EQ(r.UXChokCode, 12345);
    } else if (key == "22100002") {
      EXPECT_EQ(r.RowStatus, kRowNamedUnregistered);
      EXPECT_EQ(SankuRows::DisplayName(r), SJ(u8"イミダケ"));
    } else {
      EXPECT_EQ(r.RowStatus, kRowUnregistered);
    }
  }
}

TEST_F(FumaSearchTest, TheDialogsConditionsAreKeptAndACancelChangesNothing) {
  Foal("22100001");
  Meaning("22100001", u8"ゼルクアイ", u8"愛の歌");
  FumaConditions shown;
  const auto answer = [&](bool search) {
    return [&shown, search](FumaConditions& c) {
      shown = c;
      // Cancelled is left untouched here, and that counts as a cancel: a dialog has to clear it
      // before a search runs.
      if (!search) return;
      c.Cancelled = false;
      c.AgeLow = 1;
      c.AgeHigh = 3;
      c.NameText = SJ(u8"ゼルク");
      c.MeaningText = SJ(u8"愛");
      c.PeriodIndex = 3;
    };
  };
  EXPECT_FALSE(OpenNameSearch(list, answer(false)));
  EXPECT_EQ(shown.AgeLow, 1);
  EXPECT_EQ(shown.AgeHigh, vlm().SearchAgeMax);
  EXPECT_EQ(list.AgeMax, 24);
  EXPECT_TRUE(OpenNameSearch(list, answer(true)));
  EXPECT_EQ(list.Caption, SJ(u8"馬名・馬名の意味由来検索馬一覧"));
  EXPECT_FALSE(list.ToolBarVisible);
  EXPECT_TRUE(list.ScanBameiVisible);
  EXPECT_FALSE(list.ScanSankuNameVisible);
  EXPECT_EQ(Keys(), std::vector<std::string>{"22100001"});
  EXPECT_EQ(list.Rows[0].RowStatus, kRowNamedUnregistered);
  EXPECT_EQ(list.Tab, 3);  // "馬名の意味由来" for a meaning
  // "別検索" starts from the last conditions.
  EXPECT_FALSE(RunNameSearch(list, answer(false)));
  EXPECT_EQ(shown.NameText, SJ(u8"ゼルク"));
  EXPECT_EQ(shown.MeaningText, SJ(u8"愛"));
  EXPECT_EQ(shown.PeriodIndex, 3);
  // The cancelled second dialog leaves the row of the earlier search in place.
  EXPECT_EQ(list.Count(), 1);
  // Nothing found: the screen says so and closes.
  DsnkList none;
  EXPECT_FALSE(OpenNameSearch(none, [](FumaConditions& c) {
    c.Cancelled = false;
    c.NameText = SJ(u8"ナイナマエ");
  }));
  EXPECT_EQ(Texts().back(), SJ(u8"該当するデータは見つかりませんでした"));
}

TEST_F(FumaSearchTest, UnregisteredLocalHorsesReadEachOffspringFileOnce) {
  // More horses than one batch of the loader holds.
  for (int n = 1; n <= 45; ++n) {
    // The number is padded to two digits so that the key keeps its eight characters: 7 gives
    // "22100007" and 45 gives "22100045".
    const std::string key = "221000" + std::string(n < 10 ? "0" : "") + std::to_string(n);
    // Odd numbers get sex 2 and even ones sex 1, so the horses are spread over both offspring
    // files of the year.
    Foal(key, n % 2 + 1);
    LocalRun(key, u8"チホウ", n);
  }
  test::CountingFileSystem counting;
  // Put in place after the records are stored, so that the reads of the registration are not
  // counted. It is taken out again before the checks, because the store outlives this local
  // object.
  vlm().set_files(&counting);
  ASSERT_TRUE(list.OpenLocalUnregistered());
  list.AgeLow = 2;
  list.AgeHigh = 2;
  list.spbReadAllClick();
  vlm().set_files(nullptr);
  EXPECT_EQ(list.Count(), 45);
  for (const TSankuData& r : list.Rows) EXPECT_EQ(r.RowStatus, kRowLocal) << r.UXCode.str();
  int datReads = 0;
  // A path appears once for each read, so a file read again for a second batch would raise the
  // count above two.
  for (const auto& p : counting.paths) {
    if (p.filename().string().starts_with("SK") && p.extension() == ".DAT") ++datReads;
  }
  EXPECT_EQ(datReads, 2);  // the colts' and the fillies' file of 2022
}

}  // namespace
}  // namespace zelq
