// The horse-name search over index files written through the store: the
// name search's forms and modes, the pedigree-number shortcut, the trainer
// search, the relation searches, the 20000 limit and the load-all stop.
// Today is 2024-06-01: a key "22......" is a 2-year-old.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "duma_records.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/namesearch/duma_search.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::DumaHorse;

// A set leaves the order of the rows out of the comparison. It would also hide a horse listed
// twice, so tests that care about that compare count().
std::set<std::string> KeysOf(const DumaSearch& s) {
  std::set<std::string> keys;
  for (const DumaRow& r : s.Rows) keys.insert(r.entry.UXCode.str());
  return keys;
}

// Stops the job at the n-th time it lets the interface breathe.
class StopAtKeepAlive final : public ProgressSink {
 public:
  explicit StopAtKeepAlive(int n) : n_(n) {}
  void ShowBar(int, int) override {}
  void SetPosition(int) override {}
  void HideBar() override {}
  void SetStatusText(std::string_view) override {}
  void SetStoppable(bool) override {}
  void KeepAlive() override {
    // Compares for equality, so the request is raised once, at call n, and is not raised again
    // after the job has cleared it.
    if (++calls_ == n_) Vlm().StopRequested = true;
  }
  void SetDateText(std::string_view) override {}

 private:
  int n_, calls_ = 0;
};

// Seven horses over the birth years 2019 to 2022. Three share one name across two years and both
// sexes, and others share just its head or tail, so each match mode gives a different set.
class DumaSearchTest : public test::VlmTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::StoreDumaHorses({
        {.key = "22100001", .name = u8"ゼルクスター"},
        {.key = "22100002", .name = u8"ゼルクムーン", .sex = 2},
        {.key = "21100003", .name = u8"ゼルクスター"},
        {.key = "22100004", .name = u8"ゼルクスター", .sex = 2},
        {.key = "21100005", .name = u8"スター"},
        {.key = "20100006", .name = u8"アイ"},
        {.key = "19105432", .name = u8"ミラクルスター"},
    }));
  }
  std::set<std::string> Names(const std::string& text, int mode) {
    // A fresh search for each call keeps the rows, ages and caption of the call before out of the
    // result. The messages do pile up over the whole test.
    search_ = DumaSearch();
    search_.NameText = text;
    search_.MatchMode = mode;
    search_.SearchByName();
    return KeysOf(search_);
  }
  const std::vector<std::string>& said() { return env_.messenger().texts(); }
  DumaSearch search_;
};

TEST_F(DumaSearchTest, KanaFormsFindTheSameHorsesAsTheKatakanaName) {
  // The head search for ゼルク adds 22100002, ゼルクムーン, to the three of the full name. The part search
  // for クス finds only those three, as ミラクルスター has クル at that place.
  const std::set<std::string> exact = {"21100003", "22100001", "22100004"};
  const std::set<std::string> head = {"21100003", "22100001", "22100002", "22100004"};
  const struct {
    const char8_t* text;
    int mode;
    std::set<std::string> keys;
  } cases[] = {
      {u8"ゼルクスター", kDumaMatchExact, exact},  {u8"ぜるくすたー", kDumaMatchExact, exact},
      {u8"ｾﾞﾙｸｽﾀｰ", kDumaMatchExact, exact},      {u8"ゼルク スター", kDumaMatchExact, exact},
      {u8"ゼルク　スター", kDumaMatchExact, exact}, {u8"ぜるく", kDumaMatchHead, head},
      {u8"ｾﾞﾙｸ", kDumaMatchHead, head},           {u8"クス", kDumaMatchPart, exact},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Names(detail::SjisFromU8(c.text), c.mode), c.keys) << SjisToUtf8(detail::SjisFromU8(c.text));
  }
  // The caption shows the name as it was searched: turned to katakana, with the full-width blank
  // removed.
  Names(SJ(u8"ぜるく　すたー"), kDumaMatchExact);
  EXPECT_EQ(search_.Caption, SJ(u8"馬名検索[ゼルクスター]"));
}

// L and a number search by the length of the name, also when typed in full-width small letters.
// スター has 3 characters and アイ has 2. Lengths 0 and 19 and a text that is no number list nothing
// and give no message.
TEST_F(DumaSearchTest, LengthSearchListsNamesOfThatManyCharacters) {
  EXPECT_EQ(Names("L3", 0), (std::set<std::string>{"21100005"}));
  EXPECT_EQ(Names(SJ(u8"ｌ２"), 0), (std::set<std::string>{"20100006"}));
  for (const char* text : {"L0", "L19", "Lx"}) EXPECT_TRUE(Names(text, 0).empty()) << text;
  EXPECT_TRUE(said().empty());
}

TEST_F(DumaSearchTest, PedigreeNumbersFindOneHorse) {
  EXPECT_EQ(Names("2019105432", 0), (std::set<std::string>{"19105432"}));
  // The 8-digit key works like the 10-digit number, and the match mode plays no part in it.
  EXPECT_EQ(Names("19105432", 3), (std::set<std::string>{"19105432"}));
  EXPECT_TRUE(said().empty());
  EXPECT_TRUE(Names("2019999999", 0).empty());
  ASSERT_EQ(said().size(), 1u);
  // The message names the 8-digit key, without the leading 20 that was typed.
  EXPECT_EQ(said()[0], SJ(u8"血統登録番号 [19999999] の競走馬データは登録されていません"));
}

TEST_F(DumaSearchTest, ExactOneListsTheFirstMatchOfTheYoungestYear) {
  // 2022 holds part 1 ("22100001") and part 2 ("22100004"); 2021 another.
  EXPECT_EQ(Names(SJ(u8"ゼルクスター"), kDumaMatchExactOne), (std::set<std::string>{"22100001"}));
  search_ = DumaSearch();
  // Horses born in 2022 are 2 years old and fall out of the range, so the first match moves on to
  // 2021.
  search_.AgeLow = 3;
  search_.NameText = SJ(u8"ゼルクスター");
  search_.MatchMode = kDumaMatchExactOne;
  search_.SearchByName();
  EXPECT_EQ(KeysOf(search_), (std::set<std::string>{"21100003"}));
}

// 21100005 is named スター and nothing more, so it is no tail match. For the same reason the full
// name ミラクルスター finds its horse by the exact mode alone.
TEST_F(DumaSearchTest, TailMatchLeavesOutTheWholeName) {
  EXPECT_EQ(Names(SJ(u8"スター"), kDumaMatchTail),
            (std::set<std::string>{"19105432", "21100003", "22100001", "22100004"}));
  EXPECT_TRUE(Names(SJ(u8"ミラクルスター"), kDumaMatchTail).empty());
  EXPECT_EQ(Names(SJ(u8"ミラクルスター"), kDumaMatchExact), (std::set<std::string>{"19105432"}));
}

TEST_F(DumaSearchTest, AnEmptyNameAsksBeforeLoadingEveryHorse) {
  // The answer is set up before the search that asks for it. After No nothing is loaded; after Yes
  // all seven horses are. The second call shows that a name of one full-width blank counts as
  // empty.
  env_.messenger().Script(Answer::kNo);
  EXPECT_TRUE(Names("", 0).empty());
  env_.messenger().Script(Answer::kYes);
  EXPECT_EQ(Names(SJ(u8"　"), 0).size(), 7u);
  EXPECT_EQ(search_.Caption, SJ(u8"全馬検索"));
  ASSERT_EQ(said().size(), 2u);
  EXPECT_EQ(said()[0], SJ(u8"馬名が入力されていないので、検索年齢範囲の全ての馬のデータを読み込みます\r\n(最大 20000頭まで)"
                          u8"　　　　よろしいですか？"));
}

TEST_F(DumaSearchTest, TrainerSearchByChosenCodeOrName) {
  ASSERT_TRUE(Vlm().EntJvCH(test::DumaTrainerRecord()));
  // The search by name needs the trainer in the loaded tables, so they are read again after the
  // record is stored.
  Vlm().ReloadStoredKCTables();
  ASSERT_TRUE(test::StoreDumaHorses({{.key = "22100011", .trainer = 1234}, {.key = "20100012", .trainer = 1234}}));
  DumaSearch s;
  EXPECT_EQ(s.SearchByTrainer(), DumaTrainerEnd::kNoName);
  s.SetTrainerText(SJ(u8"佐藤太郎"));
  EXPECT_EQ(s.SearchByTrainer(), DumaTrainerEnd::kSearched);
  EXPECT_EQ(KeysOf(s), (std::set<std::string>{"20100012", "22100011"}));
  EXPECT_EQ(s.Caption, SJ(u8"調教師管理馬検索[佐藤太郎 (01234)]"));
  EXPECT_EQ(s.Rows[0].trainer.KCCode, 1234);
  // A chosen trainer is searched by code; typing another name forgets it.
  s.ChooseTrainer(1234, SJ(u8"佐藤"));
  EXPECT_EQ(s.SearchByTrainer(), DumaTrainerEnd::kSearched);
  EXPECT_EQ(s.count(), 2);
  s.SetTrainerText(SJ(u8"鈴木"));
  EXPECT_EQ(s.SearchByTrainer(), DumaTrainerEnd::kUnknown);
  // An unknown name also empties the list of the search before.
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(said(), (std::vector<std::string>{SJ(u8"調教師を選択して下さい"), SJ(u8"該当する調教師がみつかりません")}));
}

// The number 15000001 stands as dam, second dam and third dam of three different horses, so the
// dam search must find one of them and the dam line search all three. Codes have 8 digits, which
// is why the owner 300001 is given as 00300001.
TEST_F(DumaSearchTest, GroupKindsCompareTheirFields) {
  ASSERT_TRUE(test::StoreDumaHorses({
      {.key = "22100021", .sire = 11000001, .dam2 = 15000001, .owner = 300001},
      {.key = "22100022", .dam = 15000001, .breeder = 400001},
      {.key = "21100023", .dam3 = 15000001, .owner = 300001},
      {.key = "21100024", .sire = 11000001, .dam = 15000002},
  }));
  const struct {
    int kind;
    const char* code;
    std::set<std::string> keys;
  } cases[] = {
      {kDumaGroupSire, "11000001", {"21100024", "22100021"}},
      {kDumaGroupDam, "15000001", {"22100022"}},
      {kDumaGroupSiblings, "15000002", {"21100024"}},
      // The second dam, then the dam, then the third dam; each horse once.
      {kDumaGroupDamLine, "15000001", {"21100023", "22100021", "22100022"}},
      {kDumaGroupOwner, "00300001", {"21100023", "22100021"}},
      {kDumaGroupBreeder, "00400001", {"22100022"}},
  };
  for (const auto& c : cases) {
    DumaSearch s;
    s.GroupKind = c.kind;
    s.GroupCode = c.code;
    s.SearchGroup();
    EXPECT_EQ(KeysOf(s), c.keys) << c.kind;
  }
  // Several groups: each code once, a zero code skipped.
  DumaSearch s;
  s.GroupKind = kDumaGroupSire;
  s.GroupCode = std::string("11000001") + "00000000" + "11000001";
  s.SearchGroups();
  EXPECT_EQ(KeysOf(s), (std::set<std::string>{"21100024", "22100021"}));
  // The run of codes is still whole after the search, although the codes were searched one at a
  // time.
  EXPECT_EQ(s.GroupCode, "110000010000000011000001");
}

TEST_F(DumaSearchTest, SiblingVariantAddsOneFoalAYear) {
  // With this flag on, a mare of the same birth year and own dam counts as the same mare. So
  // 21100033 comes in through 15000009, while 20100034 stays out because its dam was born in 2012.
  // Of the two foals of 2022 only the first, 22100031, is listed.
  Vlm().DenmaMain.WindowFlag.SetOn(67, true);
  // The dam 15000001 (born 2010, own dam 16000001), the same mare under
  // 15000009, and another daughter of 16000001 born 2012.
  ASSERT_TRUE(Vlm().EntJvHN(test::DumaMareRecord(15000001, 2010, 16000001)));
  ASSERT_TRUE(Vlm().EntJvHN(test::DumaMareRecord(15000009, 2010, 16000001)));
  ASSERT_TRUE(Vlm().EntJvHN(test::DumaMareRecord(15000008, 2012, 16000001)));
  ASSERT_TRUE(test::StoreDumaHorses({
      {.key = "22100031", .dam = 15000001, .dam2 = 16000001},
      {.key = "22100032", .dam = 15000001, .dam2 = 16000001},
      {.key = "21100033", .dam = 15000009, .dam2 = 16000001},
      {.key = "20100034", .dam = 15000008, .dam2 = 16000001},
  }));
  DumaSearch s;
  s.GroupKind = kDumaGroupSiblings;
  s.GroupCode = "15000001";
  s.SearchGroup();
  EXPECT_EQ(KeysOf(s), (std::set<std::string>{"21100033", "22100031"}));
  // Without the option only the dam's own number counts.
  Vlm().DenmaMain.WindowFlag.SetOn(67, false);
  // The same search object is used again: the new result replaces the old rows, and both foals of
  // 2022 are back.
  s.SearchGroup();
  EXPECT_EQ(KeysOf(s), (std::set<std::string>{"22100031", "22100032"}));
}

TEST_F(DumaSearchTest, SiblingVariantListsEveryFoalOfTheOneDam) {
  Vlm().DenmaMain.WindowFlag.SetOn(67, true);
  ASSERT_TRUE(Vlm().EntJvHN(test::DumaMareRecord(12215872, 2010, 16000001)));
  ASSERT_TRUE(test::StoreDumaHorses({
      {.key = "22100041", .dam = 12215872}, {.key = "22100042", .dam = 12215872}, {.key = "21100043", .dam = 12215872}}));
  DumaSearch s;
  s.GroupKind = kDumaGroupDam;
  s.GroupCode = "12215872";
  s.SearchGroup();
  // The flag is on here too, yet both foals of 2022 are listed: the limit of one a year does not
  // apply to this search.
  EXPECT_EQ(KeysOf(s), (std::set<std::string>{"21100043", "22100041", "22100042"}));
}

TEST_F(DumaSearchTest, ProgressCountsFilesOrYearsOfTheAgeRange) {
  // This year 2024: the totals count at most the years from 1976.
  const struct {
    int ageHigh;
    int search;  // 0 name, 1 trainer, 2 group
    int start, total, position;
  } cases[] = {
      {11, 0, 4, 24, 24}, {60, 0, 4, 98, 60 * 2 + 2}, {11, 1, 2, 12, 11}, {60, 1, 2, 49, 60}, {60, 2, 2, 61, 60},
  };
  for (const auto& c : cases) {
    DumaSearch s;
    s.AgeHigh = c.ageHigh;
    s.NameText = SJ(u8"ゼルク");
    s.ChooseTrainer(1234, SJ(u8"佐藤"));
    s.GroupCode = "11000001";
    if (c.search == 0) s.SearchByName();
    if (c.search == 1) s.SearchByTrainer();
    if (c.search == 2) s.SearchGroup();
    const RecordingProgress& p = env_.progress();
    EXPECT_EQ(p.start(), c.start) << c.ageHigh << " " << c.search;
    EXPECT_EQ(p.total(), c.total) << c.ageHigh << " " << c.search;
    EXPECT_EQ(p.position(), c.position) << c.ageHigh << " " << c.search;
    // The bar must be hidden again after each kind of search, also where the position ran past the
    // total.
    EXPECT_FALSE(p.shown());
  }
}

// Index files of many entries, written whole.
class DumaLimitTest : public test::VlmTest {};

TEST_F(DumaLimitTest, ReachingTheLimitInMidBlockListsTheWholeBlock) {
  // 2022: part 1 12000 entries (blocks 5000, 5000, 2000), part 2 12000; the
  // count reaches 20000 in part 2's second block, which is read whole; its
  // third block and 2021 are not read.
  test::WriteDumaIndexFile(2022, 1, 1, 12000);
  test::WriteDumaIndexFile(2022, 2, 200001, 12000);
  test::WriteDumaIndexFile(2021, 1, 1, 10);
  DumaSearch s;
  s.AgeLow = 2;
  s.AgeHigh = 3;
  s.MatchMode = kDumaMatchHead;
  s.NameText = SJ(u8"ゼルク");
  s.SearchByName();
  // 12000 of part 1 and the first block of part 2 make 17000, still under the limit; the next
  // block of 5000 takes it to 22000.
  EXPECT_EQ(s.count(), 22000);
  // Runs on the same object and starts afresh: the count is again 22000, not the sum of both.
  s.LoadAllInAgeRange();
  EXPECT_EQ(s.count(), 22000);
  EXPECT_FALSE(s.HasUma("21000001"));
  EXPECT_TRUE(s.HasUma("22200001"));
}

TEST_F(DumaLimitTest, AStoppedLoadKeepsWhatItRead) {
  test::WriteDumaIndexFile(2022, 1, 1, 50);
  // Three rows come out of a stop at the third call, so the load lets the interface breathe once
  // for each horse.
  StopAtKeepAlive stop(3);
  Vlm().set_progress(stop);
  DumaSearch s;
  s.LoadAllInAgeRange();
  // Put back before the local sink ends, as the fixture outlives it.
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(s.count(), 3);
  EXPECT_FALSE(s.Busy());
  EXPECT_FALSE(Vlm().StopRequested);
  EXPECT_EQ(env_.messenger().texts(), (std::vector<std::string>{SJ(u8"検索を中断します")}));
}

TEST_F(DumaLimitTest, AReadFailureEndsTheScanWithTheRowsFound) {
  test::WriteDumaIndexFile(2022, 1, 1, 6000);
  test::WriteDumaIndexFile(2021, 1, 1, 10);
  test::FaultyFileSystem faulty;
  // An entry has 64 bytes, so 320000 bytes are exactly the first block of 5000 entries. The second
  // block of part 1 then fails: the 5000 rows stay, one message appears, and 2021 is not read any
  // more.
  faulty.readBudget = 320000;
  faulty.budgetedReads = "UD20221";
  Vlm().set_files(&faulty);
  DumaSearch s;
  s.AgeHigh = 3;
  s.NameText = SJ(u8"ゼルク");
  s.SearchByName();
  // Taken out before the local file system ends, so that the store does not keep a pointer to it.
  Vlm().set_files(nullptr);
  EXPECT_EQ(s.count(), 5000);
  EXPECT_FALSE(s.HasUma("21000001"));
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_TRUE(env_.messenger().texts()[0].starts_with(SJ(u8"I/O エラー")));
}

}  // namespace
}  // namespace zelq
