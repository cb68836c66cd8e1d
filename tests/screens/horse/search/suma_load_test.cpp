// Loads of the horse search list under load conditions: each test of the
// filter on horses stored in the data folder, the files a load opens, the
// question before a load, the progress text, the presets of the openers and
// of the main menu. Today is 2024-06-01, so a key "21....." is a 3-year-old.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_load_cond.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

using LoadBuilder = devtools::JvRecordBuilder;
using LoadFill = std::function<void(LoadBuilder&)>;

// A 3-year-old colt at a training centre, raced, without marks; `fill` changes it.
std::string LoadUm(const std::string& key, const LoadFill& fill = {}) {
  // Builds a whole record with ordinary values so that a test only states what differs. The key is
  // the ten-digit number without its "20", and its first two digits also give the birth year:
  // "21100000" is born 20210405.
  LoadBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("DelKubun", "0");
  b.Set("RegDate", "20230601").Set("DelDate", "00000000").Set("BirthDate", "20" + key.substr(0, 2) + "0405");
  b.Set("Bamei", SJ(u8"ゼルクスター")).Set("ZaikyuFlag", "1").Set("UmaKigoCD", 0).Set("SexCD", 1).Set("KeiroCD", 2);
  b.SetAt("Ketto3Bamei", 0, SJ(u8"チチウマ")).SetAt("Ketto3Bamei", 1, SJ(u8"ハハウマ"));
  b.Set("ChokyosiCode", 1001).Set("SanchiName", SJ(u8"日高"));
  b.SetAt("ChakuSogo", 0, 1);
  // Runs last so that it can overwrite any of the values set above.
  if (fill) fill(b);
  // A rejected field is reported here with the builder's text, though the record is still
  // returned.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// LoadKey(9) is "21100009". The number stays at eight digits for n from 0 to 899999, and Load()
// turns it back into n.
std::string LoadKey(int n) { return "21" + std::to_string(100000 + n); }

class SumaLoadTest : public test::VlmTest {
 protected:
  void Store(const std::string& key, const LoadFill& fill = {}) { ASSERT_TRUE(Vlm().StoreUmaRecord(LoadUm(key, fill))); }
  // Stores horse i (key LoadKey(i)) for each fill, then loads age 3 under `cond`.
  std::set<int> Loaded(const std::vector<LoadFill>& horses, const std::function<void(TSelData&)>& cond) {
    // The horses stay stored for the rest of the test, so tests call Loaded once and then Load for
    // further conditions on the same horses.
    for (size_t i = 0; i < horses.size(); ++i) Store(LoadKey(static_cast<int>(i)), horses[i]);
    return Load(cond);
  }
  std::set<int> Load(const std::function<void(TSelData&)>& cond) {
    // A new list for each call, so no condition or horse is carried over from the call before. The
    // condition is applied after the ages and may change them.
    SumaList list;
    list.LoadCond.AgeLow = list.LoadCond.AgeHigh = 3;
    cond(list.LoadCond);
    // Kept for the tests that also check the closing message of the latest load.
    said_ = list.ReadHorses({});
    std::set<int> got;
    // Reverses LoadKey: "21100009" loses its first two digits, and 100009 - 100000 gives 9. A set
    // is enough because the order of the list is not under test here.
    for (const TXuma& h : list.Horses) got.insert(std::stoi(std::string(h.UXCode.view()).substr(2)) - 100000);
    return got;
  }
  static LoadFill Name(const char8_t* name) {
    // Keeps only the pointer, so the text has to outlive the filler; the literals passed in do.
    return [name](LoadBuilder& b) { b.Set("Bamei", detail::SjisFromU8(name)); };
  }
  static LoadFill Symbol(int code) {
    return [code](LoadBuilder& b) { b.Set("UmaKigoCD", code); };
  }
  std::string said_;
};

TEST_F(SumaLoadTest, NamesBeginWithTheConditionAfterKanaFolding) {
  const std::vector<LoadFill> horses = {Name(u8"ア"), Name(u8"アイ"), Name(u8"イア"), Name(u8"シヤトル"),
                                    Name(u8"シャトー"), Name(u8"シトー")};
  // The second member of the condition asks for the whole name: with 0, ア also finds アイ; with 1,
  // only ア itself.
  EXPECT_EQ(Loaded(horses, [](TSelData& c) { c.Horse = {SJ(u8"ア"), 0}; }), (std::set<int>{0, 1}));
  EXPECT_EQ(Load([](TSelData& c) { c.Horse = {SJ(u8"ア"), 1}; }), (std::set<int>{0}));
  // Small kana count as large ones.
  EXPECT_EQ(Load([](TSelData& c) { c.Horse = {SJ(u8"シャ"), 0}; }), (std::set<int>{3, 4}));
  // A sire on the dam's side only: the dam's sire (element 4).
  Store(LoadKey(9), [](LoadBuilder& b) { b.SetAt("Ketto3Bamei", 4, SJ(u8"ハハチチ")); });
  // The same name is asked for on both sides. It stands only on the dam's side, so the second call
  // finds nothing, which the message then confirms.
  EXPECT_EQ(Load([](TSelData& c) { c.Stallion3 = {SJ(u8"ハハチチ"), 1}; c.Stallion3Side = kSumaDamSide; }),
            (std::set<int>{9}));
  EXPECT_EQ(Load([](TSelData& c) { c.Stallion3 = {SJ(u8"ハハチチ"), 1}; c.Stallion3Side = kSumaSireSide; }),
            (std::set<int>{}));
  EXPECT_EQ(said_, SJ(u8"見つかりませんでした"));
}

TEST_F(SumaLoadTest, SymbolFiltersKeepAndDropTheirCodes) {
  // Horse i carries codes[i]. Loads return horse numbers, and codesOf turns them back into codes
  // so that the expected sets can be read directly.
  const std::vector<int> codes = {0, 1, 5, 6, 11, 16, 20, 21, 22, 23, 24, 25, 26, 27, 40, 41, 47};
  std::vector<LoadFill> horses;
  for (const int code : codes) horses.push_back(Symbol(code));
  const auto codesOf = [&codes](const std::set<int>& got) {
    std::set<int> out;
    for (const int i : got) out.insert(codes[static_cast<size_t>(i)]);
    return out;
  };
  EXPECT_EQ(codesOf(Loaded(horses, [](TSelData& c) { c.Symbol = 1; })),
            (std::set<int>{6, 11, 16, 20, 22, 26, 27, 40, 41}));
  // Drops 21 to 25 and 41.
  EXPECT_EQ(codesOf(Load([](TSelData& c) { c.ExcludeKakuchi = 1; })),
            (std::set<int>{0, 1, 5, 6, 11, 16, 20, 26, 27, 40, 47}));
  // Drops 5, 11 and 40.
  EXPECT_EQ(codesOf(Load([](TSelData& c) { c.ExcludeMaruchi = 1; })),
            (std::set<int>{0, 1, 6, 16, 20, 21, 22, 23, 24, 25, 26, 27, 41, 47}));
}

TEST_F(SumaLoadTest, SouthernHemisphereComparesTheWholeBirthplace) {
  const auto place = [](const char8_t* p) { return [p](LoadBuilder& b) { b.Set("SanchiName", detail::SjisFromU8(p)); }; };
  // 豪州 is left out because the text has to be equal, not merely begin with 豪. The plain birthplace
  // condition below does accept a beginning and finds both.
  EXPECT_EQ(Loaded({place(u8"豪"), place(u8"豪州"), place(u8"新"), place(u8"日高")}, [](TSelData& c) { c.South = 1; }),
            (std::set<int>{0, 2}));
  EXPECT_EQ(Load([](TSelData& c) { c.BirthPlace = SJ(u8"豪"); }), (std::set<int>{0, 1}));
}

TEST_F(SumaLoadTest, PrizeRangeTestsTheFlatPrizeAlone) {
  // In 100 yen: flat 500 + jumps 600 (10,000 yen), flat 300 + jumps 300.
  const auto prize = [](int flat, int jump) {
    // The record counts in 100 yen and the condition in 10,000 yen, hence the factor of 100: a
    // flat prize of 500 is stored as 50000.
    return [flat, jump](LoadBuilder& b) { b.Set("RuikeiHonsyoHeiti", flat * 100).Set("RuikeiHonsyoSyogai", jump * 100); };
  };
  const std::vector<LoadFill> horses = {prize(500, 600), prize(300, 300)};
  // The first horse fits with its flat 500; its total of 1100 would be out of range.
  EXPECT_EQ(Loaded(horses, [](TSelData& c) { c.PrizeLow = 400, c.PrizeHigh = 550; }), (std::set<int>{0}));
  // The second horse's total of 600 would fit, but its flat 300 does not. The first horse sits
  // exactly on the lower limit, which counts as inside.
  EXPECT_EQ(Load([](TSelData& c) { c.PrizeLow = 500, c.PrizeHigh = 700; }), (std::set<int>{0}));
  // No earned prize was set on either horse, so a lower limit of 1 already shuts out both.
  EXPECT_EQ(Load([](TSelData& c) { c.EarnedLow = 1; }), (std::set<int>{}));
}

TEST_F(SumaLoadTest, RegistrationDateRangeHoldsBothEnds) {
  const auto reg = [](const char* d) { return [d](LoadBuilder& b) { b.Set("RegDate", d); }; };
  TSelData neutral;
  // Two weeks back from the test date, 1 June, is 18 May.
  ResetLoadConditions(neutral, Vlm(), 2, 11);
  EXPECT_EQ(neutral.DateFrom, "20240518");
  EXPECT_EQ(neutral.DateTo, "20240601");
  // The condition sets only the kind of date. The range must therefore already be in the new
  // list's own conditions, and the four dates lie just outside and exactly on its ends.
  EXPECT_EQ(Loaded({reg("20240517"), reg("20240518"), reg("20240601"), reg("20240602")},
                   [](TSelData& c) { c.DateKind = kSumaEntryDate; }),
            (std::set<int>{1, 2}));
}

TEST_F(SumaLoadTest, RawDataNeverReachesPastTheRecord) {
  Store(LoadKey(0));
  // The record's last five bytes (the race count) and the CR after it.
  const std::string tail = LoadUm(LoadKey(0)).substr(1570, 5);
  EXPECT_EQ(Load([&](TSelData& c) { c.RawPos = 1570, c.RawText = tail; }), (std::set<int>{0}));
  // One byte more than the tail. The CR does follow in the record, but the comparison must not run
  // into the line end.
  EXPECT_EQ(Load([&](TSelData& c) { c.RawPos = 1570, c.RawText = tail + "\r"; }), (std::set<int>{}));
  EXPECT_EQ(Load([](TSelData& c) { c.RawPos = 1575, c.RawText = "\r\n"; }), (std::set<int>{}));
  // A position far beyond the record finds nothing rather than failing.
  EXPECT_EQ(Load([](TSelData& c) { c.RawPos = 1999, c.RawText = "0"; }), (std::set<int>{}));
}

TEST_F(SumaLoadTest, OtherByteTests) {
  // Each filler changes one property of the ordinary horse, so a horse's number names the property
  // under test.
  const std::vector<LoadFill> horses = {
      [](LoadBuilder&) {},
      [](LoadBuilder& b) { b.Set("ZaikyuFlag", "0"); },
      [](LoadBuilder& b) { b.Set("DelKubun", "1"); },
      [](LoadBuilder& b) { b.SetAt("ChakuSogo", 0, 0); },
      [](LoadBuilder& b) { b.Set("KeiroCD", 5); },
      [](LoadBuilder& b) { b.Set("BirthDate", "20210917"); },
      [](LoadBuilder& b) { b.Set("ChokyosiCode", 1002); },
      [](LoadBuilder& b) { b.Set("RuikeiSyutokuHeichi", 90000); },  // 900 (10,000 yen)
      [](LoadBuilder& b) { b.Set("SexCD", 2); },
  };
  // Without further conditions all nine are listed, which shows that the later losses come from
  // the condition being tried.
  EXPECT_EQ(Loaded(horses, [](TSelData&) {}).size(), horses.size());
  EXPECT_EQ(said_, SJ(u8"9 頭 読み込みました"));
  // The tests that shut horses out look only at the horse concerned; the ones below compare the
  // whole set, since just one horse has the value asked for.
  EXPECT_EQ(Load([](TSelData& c) { c.AtCentreOnly = 1; }).count(1), 0u);
  EXPECT_EQ(Load([](TSelData& c) { c.IncludeDeleted = 0; }).count(2), 0u);
  EXPECT_EQ(Load([](TSelData& c) { c.IncludeUnraced = 0; }).count(3), 0u);
  EXPECT_EQ(Load([](TSelData& c) { c.Coat = 5; }), (std::set<int>{4}));
  // Month and day are asked for without a year.
  EXPECT_EQ(Load([](TSelData& c) { c.BirthMonth = 9, c.BirthDay = 17; }), (std::set<int>{5}));
  EXPECT_EQ(Load([](TSelData& c) { c.Trainer = 1002; }), (std::set<int>{6}));
  EXPECT_EQ(Load([](TSelData& c) { c.EarnedLow = 900; }), (std::set<int>{7}));
  EXPECT_EQ(Load([](TSelData& c) { c.Sexes = kSumaSexFilly; }), (std::set<int>{8}));
}

TEST_F(SumaLoadTest, CommentsAndCheckTypesOfTheLists) {
  const std::vector<LoadFill> horses = {
      [](LoadBuilder&) {},
      [](LoadBuilder& b) { b.SetAt("Ketto3Bamei", 0, SJ(u8"チェックチチ")); },
      [](LoadBuilder& b) { b.SetAt("Ketto3Bamei", 8, SJ(u8"チェックチチ")); },  // the sire's dam's sire
  };
  for (size_t i = 0; i < horses.size(); ++i) Store(LoadKey(static_cast<int>(i)), horses[i]);
  ASSERT_TRUE(SetUmaComment(LoadKey(2), SJ(u8"注目"), false));
  // Only horse 2 has a comment, so the other two fall out.
  EXPECT_EQ(Load([](TSelData& c) { c.CommentOnly = 1; }), (std::set<int>{2}));
  // Added after the horses were stored: the types belong to the list of names and not to the horse
  // records.
  ASSERT_TRUE(AddCheckKetto(SJ(u8"チェックチチ"), 4));
  // Type 4 is stored as 5; a sire not on the list has no type.
  EXPECT_EQ(Load([](TSelData& c) { c.SireType.type = 5; }), (std::set<int>{1}));
  EXPECT_EQ(Load([](TSelData& c) { c.SireDamSireType.type = 5; }), (std::set<int>{2}));
  // The condition is compared with the stored number, so asking for the entered 4 finds nothing.
  EXPECT_EQ(Load([](TSelData& c) { c.SireType.type = 4; }), (std::set<int>{}));
}

TEST_F(SumaLoadTest, UnknownTrainerNameListsNoHorse) {
  // This horse meets the age condition, so an empty result can only come from the trainer.
  Store(LoadKey(0));
  SumaList list;
  list.LoadCond.AgeLow = list.LoadCond.AgeHigh = 3;
  ApplyPresetCondition(list.LoadCond, 4, SJ(u8"ダレモイナイ"));
  // An unknown name gets a code of its own instead of leaving the condition unset, which would
  // list the stored horse.
  EXPECT_EQ(list.LoadCond.Trainer, kSumaUnknownTrainer);
  EXPECT_EQ(list.LoadCond.TrainerName, SJ(u8"ダレモイナイ"));
  EXPECT_EQ(list.ReadHorses({}), SJ(u8"見つかりませんでした"));
}

TEST_F(SumaLoadTest, SaleCountAndSaleLines) {
  // Builds one sale line, with the day used as both start and end of the sale. The price is in yen
  // while the conditions count in 10,000 yen: 30000000 is 3000 and 5000000 is 500.
  const auto sale = [](const std::string& key, const char* day, int64_t yen, const char8_t* market) {
    LoadBuilder b("HS");
    b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("SaleCode", "000001");
    b.Set("SaleHostName", SJ(u8"ホスト")).Set("SaleName", detail::SjisFromU8(market));
    b.Set("FromDate", day).Set("ToDate", day).Set("Barei", 1).Set("Price", yen);
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  };
  Store(LoadKey(0));
  Store(LoadKey(1));
  Store(LoadKey(2));
  ASSERT_TRUE(Vlm().EntJvHS(sale(LoadKey(0), "20220710", 30000000, u8"セレクトセール")));
  ASSERT_TRUE(Vlm().EntJvHS(sale(LoadKey(1), "20220710", 30000000, u8"セレクトセール")));
  ASSERT_TRUE(Vlm().EntJvHS(sale(LoadKey(1), "20230510", 5000000, u8"トレーニングセール")));
  // The count is a minimum: horse 1, with two sales, is listed as well.
  EXPECT_EQ(Load([](TSelData& c) { c.SaleCount = 1; }), (std::set<int>{0, 1}));
  // Two sales asked: one fitting sale is not enough.
  EXPECT_EQ(Load([](TSelData& c) { c.SaleCount = 2, c.PriceLow = 2000, c.Market = SJ(u8"セレクト"); }),
            (std::set<int>{1}));
  // The price of 500 lies exactly on the upper limit and is accepted.
  EXPECT_EQ(Load([](TSelData& c) { c.SaleCount = 1, c.PriceLow = 100, c.PriceHigh = 500; }), (std::set<int>{1}));
  EXPECT_EQ(Load([](TSelData& c) { c.SaleCount = 1, c.Market = SJ(u8"トレーニング"); }), (std::set<int>{1}));
  EXPECT_EQ(Load([](TSelData& c) { c.SaleCount = 1, c.PriceLow = 4000; }), (std::set<int>{}));
}

// Lists the horse master files opened for reading; everything goes to the disk.
class LoadCountingFs final : public FileSystem {
 public:
  std::vector<std::string> opened;
  IoStatus OpenForRead(const std::filesystem::path& p, std::unique_ptr<SequentialFile>* out) override {
    // Noted before the call, so an attempt is listed even when the file cannot be opened.
    Note(p);
    return real_.OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode m, std::unique_ptr<WritableFile>* out) override {
    return real_.OpenForWrite(p, m, out);
  }
  IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode m,
                            std::unique_ptr<RandomAccessFile>* out) override {
    // Files opened in other modes are passed on without being listed.
    if (m == AccessMode::kRead) Note(p);
    return real_.OpenRandomAccess(p, m, out);
  }
  IoStatus Rename(const std::filesystem::path& a, const std::filesystem::path& b) override { return real_.Rename(a, b); }
  IoStatus Remove(const std::filesystem::path& p) override { return real_.Remove(p); }
  IoStatus CreateFolders(const std::filesystem::path& p) override { return real_.CreateFolders(p); }
  FileStat Stat(const std::filesystem::path& p) override { return real_.Stat(p); }
  IoStatus SetReadOnly(const std::filesystem::path& p, bool r) override { return real_.SetReadOnly(p, r); }
  IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* n) override {
    return real_.ListFolder(p, n);
  }

 private:
  void Note(const std::filesystem::path& p) {
    // Keeps the order and any repeats, since the test compares the sequence of files.
    if (p.filename().string().starts_with("UM")) opened.push_back(p.filename().string());
  }
  FileSystem& real_ = RealFileSystem();
};

TEST_F(SumaLoadTest, AgesAndSexesChooseTheFilesRead) {
  // One horse of each sex for each birth year, stored before the counting starts so that the
  // storing itself is not listed.
  for (const char* year : {"20", "21", "22"}) {
    Store(std::string(year) + "100001");
    Store(std::string(year) + "100002", [](LoadBuilder& b) { b.Set("SexCD", 2); });
  }
  LoadCountingFs counting;
  // Only the address of a local object is handed over, so it is taken back at the end of the test,
  // before that object is gone.
  Vlm().set_files(&counting);
  SumaList list;
  list.LoadCond.AgeLow = list.LoadCond.AgeHigh = 3;
  EXPECT_EQ(list.ReadHorses({}), SJ(u8"2 頭 読み込みました"));
  // Age 3 in 2024 means birth year 2021. The digit after the year separates the sexes, with 2 for
  // fillies.
  EXPECT_EQ(counting.opened, (std::vector<std::string>{"UM20211.DAT", "UM20212.DAT"}));
  // Newest birth year first, colts before fillies.
  counting.opened.clear();
  list.ClearList();
  list.LoadCond.AgeLow = 2;
  list.LoadCond.AgeHigh = 4;
  list.LoadCond.Sexes = kSumaSexFilly;
  list.ReadHorses({});
  // Ages 2 to 4 are the birth years 2022 back to 2020, and only the filly file of each is opened.
  EXPECT_EQ(counting.opened, (std::vector<std::string>{"UM20222.DAT", "UM20212.DAT", "UM20202.DAT"}));
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.Horses[0].UXCode, "22100002");
  counting.opened.clear();
  // With no sex chosen there is no file to read. The message gives the size of the list, not the
  // number of horses just read.
  list.LoadCond.Sexes = 0;
  EXPECT_EQ(list.ReadHorses({}), SJ(u8"3 頭 読み込みました"));  // the list held three already
  list.ClearList();
  EXPECT_EQ(list.ReadHorses({}), SJ(u8"見つかりませんでした"));
  EXPECT_TRUE(counting.opened.empty());
  Vlm().set_files(nullptr);
}

TEST_F(SumaLoadTest, ProgressAfterEachBlockOfEighty) {
  // The arguments are age, sex, records read, records in the file and horses listed so far.
  EXPECT_EQ(SumaList::ReadProgressText(3, 1, 80, 160, 5), SJ(u8" 3歳牡馬 読込中    80/  160 計   5頭"));
  // One more than a block, so a second, short block has to report as well.
  for (int i = 1; i <= 81; ++i) Store(LoadKey(i));
  SumaList list;
  list.LoadCond.AgeLow = list.LoadCond.AgeHigh = 3;
  std::vector<std::string> texts;
  list.ReadHorses([&](std::string_view t) { texts.emplace_back(t); return false; });
  EXPECT_EQ(texts, (std::vector<std::string>{SJ(u8" 3歳牡馬 読込中    80/   81 計  80頭"),
                                             SJ(u8" 3歳牡馬 読込中    81/   81 計  81頭")}));
  // Stopped after the first block: its horses stay.
  list.ClearList();
  list.ReadHorses([](std::string_view) { return true; });
  EXPECT_EQ(list.count(), 80);
  // The list's capacity ends the load.
  list.ClearList();
  // The list was emptied before this, so the limit ends the load at 10 of the 81 stored horses.
  list.MaxHorses = 10;
  EXPECT_EQ(list.ReadHorses({}), SJ(u8"10 頭 読み込みました"));
}

TEST_F(SumaLoadTest, ConfirmNewLoadAsksBeforeReplacingOrAdding) {
  Store(LoadKey(0));
  SumaList list;
  list.StartText = LoadKey(0);
  list.LoadKeyText({});
  auto& m = env_.messenger();
  // Replacing: No keeps the list, Yes empties it.
  m.Script(Answer::kNo);
  m.Script(Answer::kYes);
  EXPECT_FALSE(list.ConfirmNewLoad(false));
  EXPECT_EQ(list.count(), 1);
  EXPECT_TRUE(list.ConfirmNewLoad(false));
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(m.texts().back(), SJ(u8" 現在選択されているデータがリストから削除されますが、よろしいでしょうか？  "));
  // Adding to a full list is refused without a question.
  list.StartText = LoadKey(0);
  list.LoadKeyText({});
  list.MaxHorses = 1;
  // No answer is scripted for this call, as the list is full with one horse and only a notice is
  // shown.
  EXPECT_FALSE(list.ConfirmNewLoad(true));
  EXPECT_EQ(m.texts().back(), SJ(u8"これ以上データを追加できません"));
  list.MaxHorses = 99999;
  m.Script(Answer::kYes);
  // Agreeing to add leaves the list as it was; the load itself is a separate step.
  EXPECT_TRUE(list.ConfirmNewLoad(true));
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(m.texts().back(), SJ(u8" 現在選択されているデータに追加されますが、よろしいでしょうか？  "));
}

TEST_F(SumaLoadTest, PresetConditionsOfTheOpeners) {
  TSelData c;
  const TSelData before = c;
  const std::string sire = SJ(u8"チチウマ"), damSire = SJ(u8"ハハチチ"), third = SJ(u8"ソフ");
  // The three names travel in one text with 36 bytes for each of the first two. A name must not be
  // longer than that, or the count of blanks would wrap round.
  const auto pad = [](std::string s) { return s + std::string(36 - s.size(), ' '); };
  ApplyPresetCondition(c, 8, pad(sire) + pad(damSire) + third);
  // The padding is taken off again. These names are matched by their beginning, while kinds 15 and
  // 0 below ask for the whole name.
  EXPECT_EQ(c.Sire.name, sire);
  EXPECT_EQ(c.DamSire.name, damSire);
  EXPECT_EQ(c.SecondDamSire.name, third);
  EXPECT_EQ(c.Sire.exact, 0);
  c = before;
  // Three digits for each type, leading zeros included.
  ApplyPresetCondition(c, 13, "004012003");
  EXPECT_EQ(c.SireType.type, 4);
  EXPECT_EQ(c.DamSireType.type, 12);
  EXPECT_EQ(c.SecondDamSireType.type, 3);
  c = before;
  ApplyPresetCondition(c, 15, sire);
  EXPECT_EQ(c.Mare3.name, sire);
  EXPECT_EQ(c.Mare3.exact, 1);
  c = before;
  ApplyPresetCondition(c, 0, sire);
  EXPECT_EQ(c.Horse.exact, 1);
  c = before;
  // These kinds carry no load condition, so applying all five leaves every compared field at its
  // starting value.
  for (const int kind : {9, 10, 11, 16, 98}) ApplyPresetCondition(c, kind, sire);
  EXPECT_EQ(c, before);
  // A reset keeps the check types.
  c.SireType = {5, 1};
  c.Owner = "X";
  ResetLoadConditions(c, Vlm(), 2, 11);
  EXPECT_EQ(c.SireType.type, 5);
  EXPECT_EQ(c.SireType.sameColour, 0);
  EXPECT_TRUE(c.Owner.empty());
}

TEST_F(SumaLoadTest, MenuPresetsFollowTheMonth) {
  // Starts from fresh conditions for each month, so one month's limits cannot leak into the next.
  const auto top3 = [](int month) {
    TSelData c;
    ApplyMenuPreset(c, SumaPreset::kTop3, 2024, month, 2, 11);
    return c;
  };
  EXPECT_EQ(top3(3).EarnedLow, 900);
  EXPECT_EQ(top3(5).EarnedLow, 1001);
  EXPECT_EQ(top3(5).IncludeDeleted, 0);
  EXPECT_EQ(top3(5).AgeLow, 3);
  TSelData open;
  ApplyMenuPreset(open, SumaPreset::kOpenClass, 2024, 2, 2, 11);
  EXPECT_EQ(open.AgeLow, 4);
  EXPECT_EQ(open.AgeHigh, 11);
  TSelData past;
  ApplyMenuPreset(past, SumaPreset::kPastGreats, 2024, 6, 2, 11);
  EXPECT_EQ(past.AgeLow, 48);
  EXPECT_EQ(past.AgeHigh, 99);
  TSelData fresh;
  ApplyMenuPreset(fresh, SumaPreset::kNew2, 2024, 6, 2, 11);
  EXPECT_EQ(fresh.DateKind, kSumaEntryDate);
  // Both exclusions have to be on for the sum to be 2.
  EXPECT_EQ(fresh.ExcludeMaruchi + fresh.ExcludeKakuchi, 2);

  // The list takes today's month from the clock.
  env_.clock().Set({2024, 3, 10, 10, 0, 0, 0});
  // The preset works with today's date as held by Vlm(), so that is brought up to date after the
  // clock is set.
  Vlm().UpdateToday();
  SumaList list;
  list.SetMenuPreset(SumaPreset::kTop3);
  EXPECT_EQ(list.LoadCond.EarnedLow, 900);
  env_.clock().Set({2024, 5, 10, 10, 0, 0, 0});
  Vlm().UpdateToday();
  // Applied again to the same list, the preset replaces the limit from March, and the date range
  // now ends on the new day.
  list.SetMenuPreset(SumaPreset::kTop3);
  EXPECT_EQ(list.LoadCond.EarnedLow, 1001);
  EXPECT_EQ(list.LoadCond.DateTo, "20240510");
  EXPECT_EQ(list.StartMode, 99);
}

}  // namespace
}  // namespace zelq
