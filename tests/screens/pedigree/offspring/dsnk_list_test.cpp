// The offspring list's openers and searches over offspring records
// registered through the store, today 2024-06-01: the registration period,
// the parents' index searches and a broken index, the breeder search, the
// comment search, registration-number lists and the titles.
#include "screens/pedigree/offspring/dsnk_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "../../lists/local/xsei_local_race_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Registers a sire, a dam and foals in the store, sets the search fields of a list directly, calls
// one of its openers or loaders and compares the rows' keys with the expected ones. Some openers
// load at once, while those for all offspring and for unregistered local horses prepare the list
// and leave the loading to spbReadAllClick. Questions to the user are answered by the recording
// messenger, so an answer has to be scripted before the call that asks. The texts it collected
// then show what was asked or reported.
class DsnkListTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({101, 1, SJ(u8"チチウマ"), 2005})));
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({102, 2, SJ(u8"ハハウマ"), 2008})));
  }
  // A foal of the sire and dam, made on `made`.
  void Foal(const std::string& key, int sex, int sire, int dam,
            const std::string& made = "20240501", int importYear = 0, int breeder = 0) {
    test::SkFoal f;
    f.key = key;
    f.sex = sex;
    f.sire = sire;
    f.dam = dam;
    f.makeDate = made;
    // The age follows from the key: "21100005" is born on 20210401 and is a three-year-old in
    // 2024, "23100004" a yearling.
    f.birthDate = "20" + key.substr(0, 2) + "0401";
    f.importYear = importYear;
    f.breeder = breeder;
    ASSERT_TRUE(vlm().EntJvSK(test::SkRecord(f)));
  }
  // The keys stay in row order, unlike in a sorted comparison, so the expectations also fix the
  // order in which the files are loaded.
  std::vector<std::string> Keys(const DsnkList& l) const {
    std::vector<std::string> keys;
    for (const TSankuData& r : l.Rows) keys.push_back(r.UXCode.str());
    return keys;
  }
  std::vector<std::string> Texts() { return env_.messenger().texts(); }
  RecordingMessenger& Messenger() { return env_.messenger(); }
  DsnkList list;
};

TEST_F(DsnkListTest, ThePeriodsStartFromToday) {
  // The day counts start one day further back than their number: a week gives May 24, eight days
  // before June 1, and 30 days gives May 1. Records must be made after the start, so May 25 is the
  // first day of the week's period. The whole period is year 0000 with today's month and day,
  // which sorts below any real date as text.
  struct Case {
    int period;
    const char* start;
  } cases[] = {
      {kPeriodAll, "00000601"},      {kPeriodWeek, "20240524"},    {kPeriod30Days, "20240501"},
      {kPeriod90Days, "20240302"},   {kPeriod180Days, "20231203"}, {kPeriodYear, "20230601"},
      {kPeriodTwoYears, "20220601"},
  };
  for (const Case& c : cases) {
    list.Period = c.period;
    EXPECT_EQ(list.PeriodStartDate(), c.start) << DsnkPeriodName(c.period);
  }
}

TEST_F(DsnkListTest, GenerationsTakeTheRecordsMadeAfterThePeriodsStart) {
  // Made on the very start of the week's period, so it is left out there, while the next foal,
  // made a day later, is taken.
  Foal("22100001", 1, 101, 102, "20240524");
  Foal("22100002", 2, 101, 102, "20240525");
  Foal("22100003", 1, 101, 102, "20240502");
  // One day after the start of the year's period, 20230601, so it is just inside.
  Foal("22100004", 1, 101, 102, "20230602");
  Foal("21100005", 1, 101, 102, "20240530");  // a three-year-old
  // The filly 22100002 stands last wherever colts are found too, because the colts' file is loaded
  // before the fillies'.
  struct Case {
    int period;
    std::vector<std::string> keys;
  } cases[] = {
      {kPeriodWeek, {"22100002"}},
      {kPeriod30Days, {"22100001", "22100003", "22100002"}},
      {kPeriodYear, {"22100001", "22100003", "22100004", "22100002"}},
      {kPeriodAll, {"22100001", "22100003", "22100004", "22100002"}},
  };
  list.OpenAllOffspring(false, 0);
  // Follows the opener, which sets the ages to 0 and 2 itself. With both at 2 the three-year-old
  // stays out whatever the period.
  list.AgeLow = list.AgeHigh = 2;
  for (const Case& c : cases) {
    list.Period = c.period;
    list.LoadAllOffspring();
    EXPECT_EQ(Keys(list), c.keys) << DsnkPeriodName(c.period);
  }
  EXPECT_EQ(list.Title, SJ(u8"対象世代の産駒データ一覧  (合計 4 頭)"));
  EXPECT_TRUE(list.Searched);
}

TEST_F(DsnkListTest, SireAndDamSearchesIgnoreThePeriodButNotTheCheckBoxes) {
  // Made in 2020, far outside the week set below. It is found all the same, which shows that the
  // parent searches do not look at the period.
  Foal("22100001", 1, 101, 102, "20200101");
  Foal("22100002", 2, 101, 103, "20240530", 2023);
  Foal("22100003", 1, 104, 102, "20240530");
  Foal("23100004", 1, 101, 102, "20240530");  // a yearling, outside the ages
  // Kind 1 searches by the sire's code and kind 2 by the dam's. With the import box ticked, only
  // foals with an import year remain: 22100002 for the sire and none for the dam.
  struct Case {
    int kind;
    int code;
    bool marugai;
    std::vector<std::string> keys;
  } cases[] = {
      {1, 101, false, {"22100001", "22100002"}},
      {2, 102, false, {"22100001", "22100003"}},
      {1, 101, true, {"22100002"}},
      {2, 102, true, {}},
  };
  for (const Case& c : cases) {
    DsnkList l;
    l.AgeLow = 2;
    l.AgeHigh = 3;
    l.Period = kPeriodWeek;
    l.MarugaiOnly = c.marugai;
    // The opener returns true even for the last case, which finds no foal: an empty result is not
    // a failure.
    ASSERT_TRUE(l.OpenSankuSearch(c.code, SJ(u8"チチウマ"), c.kind + 10));
    EXPECT_EQ(Keys(l), c.keys) << c.kind << " " << c.marugai;
  }
  EXPECT_TRUE(Texts().empty());
}

TEST_F(DsnkListTest, TitlesOfTheModes) {
  for (int i = 1; i <= 12; ++i) Foal("22" + std::to_string(100000 + i), 1 + i % 2, 101, 102);
  list.AgeLow = list.AgeHigh = 2;
  ASSERT_TRUE(list.OpenSankuSearch(101, SJ(u8"チチウマ"), 11));
  EXPECT_EQ(list.Title, SJ(u8"【父】チチウマの産駒データ一覧  (合計 12 頭)"));
  EXPECT_EQ(list.Caption, SJ(u8"産駒検索【チチウマ】"));
  EXPECT_FALSE(list.UmaCommVisible);
  // Filled in by hand without a parent's name, so the title falls back on the code, padded to
  // eight digits.
  DsnkList dam;
  dam.ScreenMode = kDsnkDam;
  dam.ParentCode = 102;
  dam.UpdateTitle();
  EXPECT_EQ(dam.Title, SJ(u8"(00000102)産駒データ一覧  (合計 0 頭)"));
  // Twelve two-year-olds are in the store and inside the ages, yet the title counts none: this
  // opener sets up the screen and does not load.
  DsnkList all;
  all.OpenAllOffspring(false, 0);
  EXPECT_EQ(all.Title, SJ(u8"対象世代の産駒データ一覧  (合計 0 頭)"));
  EXPECT_EQ(all.AgeLow, 0);
  EXPECT_EQ(all.AgeHigh, 2);
  // The labels turn ages into birth years: age 0 is 2024 and age 2 is 2022.
  EXPECT_EQ(all.AgeLowLabel(), SJ(u8"(2024年産)～"));
  EXPECT_EQ(all.AgeHighLabel(), SJ(u8"(2022年産)"));
}

TEST_F(DsnkListTest, ASearchWithoutABreedingCodeAsksFirst) {
  const std::string question = SJ(u8"繁殖コードがありません : チチウマ [00000000]") + "\r\n" +
                               SJ(u8"繁殖コードを検索してから産駒を探しますか？");
  Messenger().Script(Answer::kNo);
  EXPECT_FALSE(list.OpenSankuSearch(0, SJ(u8"チチウマ"), 1));
  EXPECT_EQ(Texts(), std::vector<std::string>{question});
  DsnkList found;
  // With consent the code is looked up by the horse's name. It finds 101 from SetUp, and the
  // search succeeds although that sire has no foals here. A name without a record ends in a
  // message and false.
  Messenger().Script(Answer::kYes);
  EXPECT_TRUE(found.OpenSankuSearch(0, SJ(u8"チチウマ"), 1));
  EXPECT_EQ(found.ParentCode, 101);
  DsnkList unknown;
  Messenger().Script(Answer::kYes);
  EXPECT_FALSE(unknown.OpenSankuSearch(0, SJ(u8"ダレモシラナイ"), 1));
  EXPECT_EQ(Texts().back(),
            SJ(u8"ダレモシラナイ "
               u8"の繁殖コードが見つかりませんでした．他の画面からデータを検索して下さい."));
}

TEST_F(DsnkListTest, ABrokenIndexIsRebuiltOnceAndSearchedOnceMore) {
  // All of one sex and year, so the 25 entries of 16 bytes land in a single index file of 400
  // bytes.
  for (int i = 1; i <= 25; ++i) Foal("22" + std::to_string(100000 + i), 1, 101, 102);
  const std::filesystem::path idx = SjisToPath(SankuFilePath("22", 1, 'I'));
  std::string index = ReadAll(idx);
  ASSERT_EQ(index.size(), 25u * 16);
  // Clears the ninth byte in the first 20 entries. The file keeps its length, so the damage shows
  // in the entries' content and not in the size.
  for (int slot = 0; slot < 20; ++slot) index[static_cast<size_t>(slot) * 16 + 8] = '\0';
  WriteAll(idx, index);
  list.AgeLow = list.AgeHigh = 2;
  Messenger().Script(Answer::kYes);  // the rebuild
  ASSERT_TRUE(list.OpenSankuSearch(101, SJ(u8"チチウマ"), 11));
  EXPECT_EQ(list.Count(), 25);
  const std::vector<std::string> texts = Texts();
  // One search gives three messages: the finding that the index is broken, one more, and the
  // notice that it was rebuilt and the search is run again. That second run finds the 25 foals.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0],
            SJ(u8"2歳牡馬の産駒データインデックスファイルに異常がありますので、再構築します."));
  EXPECT_EQ(texts[2], SJ(u8"ファイルを再構築しました.\r\n\r\n再度検索します."));
  EXPECT_EQ(ReadAll(idx).size(), 25u * 16);
  // Without consent the list stays empty.
  WriteAll(idx, index);
  DsnkList refused;
  refused.AgeLow = refused.AgeHigh = 2;
  Messenger().Script(Answer::kNo);
  // Refusing the rebuild does not make the opener fail. It returns true with no rows, so callers
  // have to look at the count.
  ASSERT_TRUE(refused.OpenSankuSearch(101, SJ(u8"チチウマ"), 11));
  EXPECT_EQ(refused.Count(), 0);
}

TEST_F(DsnkListTest, AnEmptyIndexBesideNoDataIsSound) {
  Foal("22100001", 1, 101, 102);
  // There is no filly in the store, so an empty index agrees with the missing data. The search
  // must go on to the colts without offering a rebuild.
  WriteAll(SjisToPath(SankuFilePath("22", 2, 'I')), "");
  list.AgeLow = list.AgeHigh = 2;
  ASSERT_TRUE(list.OpenSankuSearch(101, SJ(u8"チチウマ"), 11));
  EXPECT_EQ(Keys(list), std::vector<std::string>{"22100001"});
  EXPECT_TRUE(Texts().empty());
}

TEST_F(DsnkListTest, BreedersFoals) {
  Foal("22100001", 1, 101, 102, "20240501", 0, 500);
  Foal("22100002", 2, 101, 102, "20240501", 0, 501);
  Foal("21100003", 2, 101, 102, "20240501", 0, 500);
  ASSERT_TRUE(list.OpenBreederOffspring(SJ(u8"ゼルク牧場"), 500, 3, 2));
  // The two-year-old comes before the three-year-old, so the younger generation is loaded first.
  // The filly of breeder 501 is left out.
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"22100001", "21100003"}));
  EXPECT_EQ(list.Title, SJ(u8"【生産者】ゼルク牧場の産駒データ一覧  (合計 2 頭)"));
  DsnkList bad;
  // The mode is set without a breeder code, so LoadByField has nothing to look for and reports the
  // code 0.
  bad.ScreenMode = kDsnkBreeder;
  bad.LoadByField();
  EXPECT_EQ(Texts().back(), SJ(u8"検索内容が不正です 0"));
}

TEST_F(DsnkListTest, CommentSearchAsTypedAndByRegularExpression) {
  Foal("22100001", 1, 101, 102);
  Foal("22100002", 2, 101, 102);
  Foal("22100003", 1, 101, 102);
  ASSERT_TRUE(SetUmaComment("22100001", "ABC123", false));
  ASSERT_TRUE(SetUmaComment("22100002", "xyz", false));
  // The third foal gets no comment, so even the empty word, which accepts any comment, does not
  // find it.
  struct Case {
    const char* word;
    bool regex;
    std::vector<std::string> keys;
  } cases[] = {
      {"", false, {"22100001", "22100002"}},
      {"abc", false, {"22100001"}},
      {"XYZ", false, {"22100002"}},
      {"\\d{3}", true, {"22100001"}},
      {"^x", true, {"22100002"}},
  };
  for (const Case& c : cases) {
    // The flag lives in the store and not in the list, so it is set anew for each case before the
    // opener reads it. Plain words ignore case: "abc" finds "ABC123".
    vlm().MainWindow.WindowFlag.SetOn(73, c.regex);
    DsnkList l;
    l.AgeLow = l.AgeHigh = 2;
    ASSERT_TRUE(l.OpenCommentSearch(c.word, false));
    EXPECT_EQ(Keys(l), c.keys) << c.word;
    EXPECT_EQ(l.Tab, 1);
    EXPECT_EQ(l.CommentWord, c.word);
  }
}

TEST_F(DsnkListTest, ListLinesToRegistrationNumbers) {
  // A line may hold "UX" and ten digits, ten digits, or eight digits that get "20" in front. Ten
  // digits that do not begin with "20" are cut to the first eight: "2310456789" gives "23104567"
  // and then "2023104567". Blanks around a number are ignored, a single line feed ends a line too,
  // and lines without a number are skipped. Repeated numbers are kept.
  EXPECT_EQ(RegNumbersOfListLines("UX2015104567\r\n2015104567\r\n15104567\r\n"
                                  "2310456789\r\nabc\r\n\r\n  15104568  \n"),
            (std::vector<std::string>{"2015104567", "2015104567", "2015104567", "2023104567",
                                      "2015104568"}));
  EXPECT_TRUE(RegNumbersOfListLines("xx\r\n12\r\n").empty());
  // A key text has no separators. It is cut into pieces of eight characters, and the piece without
  // digits is dropped.
  EXPECT_EQ(RegNumbersOfKeyText("22100001"
                                "abcdefgh"
                                "21100003"),
            (std::vector<std::string>{"2022100001", "2021100003"}));
}

TEST_F(DsnkListTest, AListFileLoadsItsHorsesWhateverTheirRecords) {
  Foal("22100001", 1, 101, 102, "20000101");
  Foal("21100002", 2, 101, 102);
  Foal("21100003", 2, 101, 102);
  test::FakeCommonDialogs dialogs;
  const std::filesystem::path file = env_.dir() / "list.txt";
  WriteAll(file, "UX2022100001\r\n21100002\r\n");
  // Hands back the same path on each call, so rewriting the file below is enough to change what
  // the next list reads.
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(file); };
  list.Period = kPeriodWeek;
  // No horse is checked and the first foal was made in 2000, so either filter would remove it if a
  // list file obeyed them.
  list.CheckUmaOnly = true;
  ASSERT_TRUE(list.OpenListFile());
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"22100001", "21100002"}));
  EXPECT_EQ(list.ScreenMode, kDsnkRegNumberList);
  EXPECT_FALSE(list.ToolBarVisible);
  EXPECT_TRUE(list.Close2Visible);
  EXPECT_EQ(list.Caption, SJ(u8"産駒リスト一覧"));
  WriteAll(file, "nothing\r\n");
  DsnkList none;
  EXPECT_FALSE(none.OpenListFile());
  EXPECT_EQ(Texts().back(), SJ(u8"有効な血統登録番号がありません"));
  // Without a handler no file is chosen, which has to end like a cancelled dialog.
  dialogs.onFile = nullptr;
  DsnkList cancelled;
  EXPECT_FALSE(cancelled.OpenListFile());
}

TEST_F(DsnkListTest, KeyTextsOfOtherScreens) {
  Foal("22100001", 1, 101, 102);
  Foal("21100002", 2, 101, 102);
  // The second argument is the tab to open. The two keys are adjoining literals and form one text
  // of sixteen characters.
  ASSERT_TRUE(
      list.OpenKeyText("22100001"
                       "21100002",
                       1));
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"22100001", "21100002"}));
  EXPECT_EQ(list.Tab, 1);
  DsnkList none;
  EXPECT_FALSE(
      none.OpenKeyText("abcdefgh"
                       "xxxxxxxx",
                       0));
  // The numbers at the end are the valid keys and the pieces tried: none of two.
  EXPECT_EQ(Texts().back(), SJ(u8"有効な血統登録番号がありません : 0/2"));
}

TEST_F(DsnkListTest, UnregisteredLocalHorsesTakeTheirNamesFromTheirLocalRuns) {
  Foal("22100001", 1, 101, 102);
  Foal("22100002", 2, 101, 102);  // no local run
  Foal("22100003", 1, 101, 102);  // a registered racehorse
  test::UmHorse h;
  h.ketto = "2022100003";
  h.name = SJ(u8"ゼルクチュウオウ");
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(h)));
  test::LocalRaceSpec race;
  race.id = "2024050144010101";
  test::StoreLocalRace(vlm(), race);
  // The third horse gets a local run as well, so what keeps it out of the list is its racehorse
  // record and not a missing run.
  for (int n : {1, 3}) {
    test::LocalRunnerSpec runner;
    runner.id = race.id;
    runner.umaban = n;
    runner.ketto = "202210000" + std::to_string(n);
    runner.name = SJ(u8"ゼルクチホウ");
    runner.chokCode = 12345;
    ASSERT_TRUE(vlm().EntJvSE(test::LocalSeRecord(runner)));  // with the horse's run history
  }
  ASSERT_TRUE(list.OpenLocalUnregistered());
  EXPECT_EQ(list.Caption, SJ(u8"未登録地方馬データ一覧"));
  EXPECT_EQ(list.AgeLow, 2);
  EXPECT_EQ(list.AgeHigh, 3);
  // The opener sets the ages to 2 and 3 but loads nothing, so the rows appear with this click.
  list.spbReadAllClick();
  ASSERT_EQ(Keys(list), std::vector<std::string>{"22100001"});
  const TSankuData& r = list.Rows[0];
  EXPECT_EQ(r.RowStatus, kRowLocal);
  EXPECT_EQ(r.UXName, SJ(u8"ゼルクチホウ"));
  EXPECT_EQ(r.UXChokCode, 12345);
  // Completing it looks nothing up and keeps the name.
  list.CompleteRow(0);
  EXPECT_EQ(list.Rows[0].UXPtr, kUXPtrNone);
  EXPECT_EQ(SankuRows::DisplayName(list.Rows[0]), SJ(u8"ゼルクチホウ"));
}

TEST_F(DsnkListTest, ASecondSearchAsksBeforeClearing) {
  Foal("22100001", 1, 101, 102);
  list.OpenAllOffspring(false, 0);
  list.spbReadAllClick();
  ASSERT_EQ(list.Count(), 1);
  Foal("22100002", 1, 101, 102);
  Messenger().Script(Answer::kNo);
  // The first click had no rows to lose and needed no answer. This one asks, and the refusal keeps
  // the old row although a second foal is now in the store.
  list.spbReadAllClick();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(Texts().back(), SJ(u8" 現在のデータをクリアしてもいいですか？  "));
  Messenger().Script(Answer::kYes);
  list.spbReadAllClick();
  EXPECT_EQ(list.Count(), 2);
  Messenger().Script(Answer::kNo);
  EXPECT_FALSE(list.CanClose());
  EXPECT_EQ(Texts().back(), SJ(u8" 産駒画面を終了しますか？  "));
  // While the program is closing, the screen may close with rows still in it, and no answer is
  // scripted for a question.
  vlm().Closing = true;
  EXPECT_TRUE(list.CanClose());
}

}  // namespace
}  // namespace zelq
