// Marks over the horse list: horses that share a key, horses whose counts
// disagree with their race index; and the names copied to the clipboard
// and the sale details.
#include "screens/horse/search/suma_duplicates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_list_tools.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string DupSj(const char8_t* text) { return detail::SjisFromU8(text); }

class SumaDuplicatesTest : public test::VlmTest {
 protected:
  std::vector<int> Marks() const {
    std::vector<int> m;
    for (const TXuma& h : list_.Horses) m.push_back(h.Mark);
    return m;
  }
  TXuma& Add(const char* key) {
    TXuma h;
    h.UXCode = key;
    list_.Horses.push_back(h);
    return list_.Horses.back();
  }
  SumaList list_;
};

TEST_F(SumaDuplicatesTest, HorsesSharingTheKeyOfTheTagAreMarked) {
  struct Case {
    const char* what;
    int tag;
    std::vector<int> values;  // one horse each; what goes into the key
    std::vector<int> marks;
  } cases[] = {
      {"three of one sire each find the next", kSumaDupSire, {11000001, 11000009, 11000001, 11000001}, {1, 0, 1, 1}},
      {"owner code 0 is never a duplicate", kSumaDupOwner, {0, 0, 5, 7}, {0, 0, 0, 0}},
      {"owner", kSumaDupOwner, {0, 5, 0, 5}, {0, 1, 0, 1}},
      {"breeder", kSumaDupBreeder, {3, 3, 4}, {1, 1, 0}},
      {"trainer", kSumaDupTrainer, {1001, 1002, 1001}, {1, 0, 1}},
      {"dam's sire", kSumaDupDamSire, {0, 7, 7}, {0, 1, 1}},
      {"dam", kSumaDupDam, {8, 9, 8}, {1, 0, 1}},
      {"dam's dam", kSumaDupGrandDam, {0, 0, 2, 2}, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    list_.Horses.clear();
    for (const int v : c.values) {
      TXuma& h = Add("21100001");
      h.UXKtF1Code = h.UXOwnrCode = h.UXBrdrCode = h.UXChokCode = v;
      h.MFatherCode = h.UXKtM1Code = h.UXKtM2Code = v;
    }
    MarkSumaDuplicates(list_, c.tag);
    EXPECT_EQ(Marks(), c.marks) << c.what;
  }
}

TEST_F(SumaDuplicatesTest, TextKeysSkipBlanksAndCompareWholeTexts) {
  // Horse keys: "00000000" reads as 0 and is passed over.
  for (const char* key : {"00000000", "21100001", "00000000", "21100002", "21100001"}) Add(key);
  MarkSumaDuplicates(list_, kSumaDupHorse);
  EXPECT_EQ(Marks(), (std::vector<int>{0, 1, 0, 0, 1}));

  // Names: blank first parts are passed over; the rest of the name counts.
  list_.Horses.clear();
  const std::string longName = DupSj(u8"ゼルクスーパースター");  // 20 bytes: 18 + rest
  const struct {
    std::string name, rest;
  } names[] = {{"", ""}, {DupSj(u8"　　"), ""}, {"", ""}, {DupSj(u8"ゼルク"), ""}, {longName.substr(0, 18), DupSj(u8"ー")},
               {DupSj(u8"ゼルク"), ""}, {longName.substr(0, 18), DupSj(u8"ア")}};
  for (const auto& n : names) {
    TXuma& h = Add("21100001");
    h.UXName = n.name;
    h.NameRest = n.rest;
  }
  MarkSumaDuplicates(list_, kSumaDupName);
  EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 0, 1, 0, 1, 0}));

  // Work data: trimmed, blank ones passed over.
  list_.Horses.clear();
  for (const char* work : {"  ", "", " A ", "A", "B"}) Add("21100001").WorkData = work;
  MarkSumaDuplicates(list_, kSumaDupWorkData);
  EXPECT_EQ(Marks(), (std::vector<int>{0, 0, 1, 1, 0}));
}

TEST_F(SumaDuplicatesTest, ExistingMarksStayAndTheQuestionComesFirst) {
  for (const int owner : {4, 5, 6, 5}) Add("21100001").UXOwnrCode = owner;
  list_.Horses[0].Mark = 1;
  list_.CountMarks();

  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(MarkDuplicateData(list_, kSumaDupOwner));
  EXPECT_EQ(Marks(), (std::vector<int>{1, 0, 0, 0}));
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8" 重複データをマークしますか？ "));

  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(MarkDuplicateData(list_, kSumaDupOwner));
  EXPECT_EQ(Marks(), (std::vector<int>{1, 1, 0, 1}));
  EXPECT_EQ(list_.MarkCount, 3);
}

// Horses whose central flat and jump starts add up to 10, with a number of
// central races in their race index.
class SumaBadSenrekiTest : public test::VlmTest {
 protected:
  // The horse record: turf right 3-2-1-(0+0+4), jumps none; overall counts
  // `overall` starts (all unplaced) or the same as central.
  static std::string Um(const std::string& key, int central, int overall) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("DelKubun", "0").Set("Bamei", SJ(u8"ゼルク"));
    b.Set("SexCD", 1).Set("BirthDate", "20210405");
    const std::array<int, 6> turf = {3, 2, 1, 0, 0, central - 6};
    if (central > 0) {
      for (int k = 0; k < 6; ++k) b.SetAt("ChakuSibaMigi", k, turf[static_cast<size_t>(k)]);
    }
    b.SetAt("ChakuSogo", 5, overall);
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  }
  // `n` races on distinct days at course `course`.
  void Races(const std::string& key, int n, const char* course = "05") {
    for (int i = 0; i < n; ++i) {
      devtools::JvRecordBuilder b("SE");
      char id[17];
      std::snprintf(id, sizeof id, "2023%02d%02d%s0101%02d", 1 + i / 20, 1 + i % 20, course, 1 + i % 12);
      b.Header('7', "20240101").SetRaceId(id).Set("Umaban", 1).Set("KettoNum", "20" + key);
      ASSERT_TRUE(b.ok()) << b.error();
      ASSERT_TRUE(Vlm().UpdateJvURIX(b.Take()));
    }
  }
  SumaList list_;
};

TEST_F(SumaBadSenrekiTest, CountsAgainstIndexedCentralRaces) {
  struct Case {
    const char* key;
    int central, overall, races, localRaces;
    bool bad;
  } cases[] = {
      {"21100001", 10, 10, 7, 0, true},    // 10 - 7 = 3 above 0
      {"21100002", 10, 10, 12, 0, false},  // -2
      {"21100003", 10, 10, 15, 0, true},   // -5 below -4
      {"21100004", 10, 13, 10, 3, false},  // local races are not central ones
      {"21100005", 0, 0, 0, 0, false},     // no counts and no races
      {"21100006", 0, 2, 0, 0, true},      // counts without any race
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Vlm().StoreUmaRecord(Um(c.key, c.central, c.overall)));
    Races(c.key, c.races);
    Races(c.key, c.localRaces, "44");
    ASSERT_TRUE(list_.AddHorseByKey(c.key));
  }
  list_.Horses[1].Mark = 1;  // a mark already there stays
  EXPECT_EQ(MarkBadSenreki(list_), 3);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(list_.Horses[i].Mark, cases[i].bad || i == 1 ? 1 : 0) << cases[i].key;
  }
  EXPECT_EQ(list_.MarkCount, 4);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"3 件 見つかりました"));
}

TEST_F(SumaBadSenrekiTest, TheIssuesThreeHorsesAndNothingFoundSaysNothing) {
  const std::pair<const char*, int> horses[] = {{"21100001", 7}, {"21100002", 12}, {"21100003", 15}};
  for (const auto& [key, races] : horses) {
    ASSERT_TRUE(Vlm().StoreUmaRecord(Um(key, 10, 10)));
    Races(key, races);
    ASSERT_TRUE(list_.AddHorseByKey(key));
  }
  EXPECT_EQ(MarkBadSenreki(list_), 2);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"2 件 見つかりました"));

  SumaList clean;
  ASSERT_TRUE(clean.AddHorseByKey("21100002"));
  const size_t said = env_.messenger().texts().size();
  EXPECT_EQ(MarkBadSenreki(clean), 0);
  EXPECT_EQ(env_.messenger().texts().size(), said);
}

TEST_F(SumaDuplicatesTest, NamesGoToTheClipboardInDisplayOrder) {
  const std::string longName = DupSj(u8"ゼルク　スーパースター");  // a blank inside the first 18 bytes
  const struct {
    std::string name, rest;
    uint8_t mark;
  } horses[] = {{DupSj(u8"ゼルク　アロー"), "", 1}, {longName.substr(0, 18), DupSj(u8"ター"), 0}, {DupSj(u8"ハナ"), "", 1}};
  for (const auto& h : horses) {
    TXuma& x = Add("21100001");
    x.UXName = h.name;
    x.NameRest = h.rest;
    x.Mark = h.mark;
  }
  EXPECT_EQ(SumaAllNamesText(list_, false),
            DupSj(u8"ゼルクアロー\r\nゼルクスーパースター\r\nハナ\r\n"));
  list_.SortAscending = false;
  EXPECT_TRUE(CopyAllSumaNames(list_, true));
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, DupSj(u8"ハナ\r\nゼルクアロー\r\n"));

  // Nothing but blank names: the clipboard keeps what it held.
  SumaList blank;
  blank.Horses.resize(2);
  blank.Horses[0].UXName = DupSj(u8"　");
  EXPECT_FALSE(CopyAllSumaNames(blank, false));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"有効な馬名がありません"));
  ClipboardText(&clip);
  EXPECT_EQ(clip, DupSj(u8"ハナ\r\nゼルクアロー\r\n"));
}

TEST(SumaSaleDetailsTest, ShowsTheSalesOrSaysThereAreNone) {
  EXPECT_EQ(SumaSaleDetails(""), SJ(u8"取引価格データはありません"));
  EXPECT_EQ(SumaSaleDetails(DupSj(u8"[ 2022. 7.11 ]　1歳　5,000万円　セレクト. セール")),
            DupSj(u8"[ 2022._7.11 ]　1歳　5,000万円　セレクト._セール"));
}

}  // namespace
}  // namespace zelq
