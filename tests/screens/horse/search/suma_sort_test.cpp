// Key sort of the horse list: the keys of the items over stored horses, and
// the order and direction a sort leaves.
#include "screens/horse/search/suma_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

using test::SumaHorse;

// Pads n to five digits behind "211", so 1 gives "21100001". n may have at most five digits: with
// more, the unsigned subtraction wraps and the string constructor throws.
std::string SortTestKey(int n) { return "211" + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); }

// A horse born 2021-04-05 of sire "チチウマ", dam 12000001 and dam's sire
// "ハハチチ", trained by 1234, earned 1600, main prize 4500, 3-2-1-6 in 12 runs.
std::string RichHorse(const std::string& key, const std::string& name, const std::string& delDate) {
  devtools::JvRecordBuilder b("UM");
  // The record wants the century in front of the list's eight-character key: "21100001" is stored
  // as 2021100001.
  b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("Bamei", name);
  // A delDate of eight zeros means not deleted; any other value also sets the deletion code.
  b.Set("DelKubun", delDate == "00000000" ? "0" : "1").Set("DelDate", delDate).Set("BirthDate", "20210405");
  b.Set("SexCD", 1).Set("ZaikyuFlag", "1").Set("ChokyosiCode", 1234).Set("TozaiCD", 1);
  // Parents are told apart by index: 0 is the sire, 1 the dam, 4 the dam's sire. The dam's number
  // must stay the one Dam() stores.
  b.SetAt("Ketto3HansyokuNum", 0, 11000001).SetAt("Ketto3Bamei", 0, SJ(u8"チチウマ"));
  b.SetAt("Ketto3HansyokuNum", 1, 12000001).SetAt("Ketto3Bamei", 1, SJ(u8"ハハウマ"));
  b.SetAt("Ketto3HansyokuNum", 4, 11000002).SetAt("Ketto3Bamei", 4, SJ(u8"ハハチチ"));
  // The record holds money at a hundred times the list's unit, so 1600 and 4500 reappear undivided
  // in the key of item 11, followed by the 12 runs.
  b.Set("RuikeiSyutokuHeichi", 1600 * 100).Set("RuikeiHonsyoHeiti", 4500 * 100);
  // Six finishing counts: 3, 2 and 1 for the first three places, then 2 + 2 + 2 = 6 unplaced, 12
  // runs in all. Three wins in 12 make the 25.000 in the key of item 36.
  const int counts[] = {3, 2, 1, 2, 2, 2};
  for (int k = 0; k < 6; ++k) b.SetAt("ChakuSogo", k, counts[k]);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Trainer() {
  devtools::JvRecordBuilder b("CH");
  b.Header('1', "20240101").Set("ChokyosiCode", 1234).Set("ChokyosiRyakusyo", SJ(u8"佐藤太郎")).Set("TozaiCD", 1);
  // The kana is padded between surname and given name. The key of item 4 keeps only three of those
  // blanks and cuts ﾀﾛｳ to ﾀﾛ.
  b.Set("ChokyosiNameKana", SJ(u8"ｻﾄｳ            ﾀﾛｳ"));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Dam(int birthYear) {
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", 12000001).Set("Bamei", SJ(u8"ハハウマ"));
  b.Set("BirthYear", birthYear).Set("SexCD", 2).Set("KeiroCD", 4);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class SumaSortTest : public test::VlmTest {
 protected:
  // Stores horses 1..n named by `names` (code page 932) and lists them.
  void List(const std::vector<std::string>& names) {
    // Entry i gets key i + 1, so before any sort Horses[1] is SortTestKey(2). A failed ASSERT
    // leaves only this helper; the calling test goes on with a shorter list.
    for (size_t i = 0; i < names.size(); ++i) {
      SumaHorse h;
      h.key = SortTestKey(static_cast<int>(i) + 1);
      h.name = names[i];
      ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
      ASSERT_TRUE(list_.AddHorseByKey(h.key));
    }
  }
  // The names of the rows as the grid shows them.
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    for (int r = 1; r <= list_.count(); ++r) {
      // Rows count from 1 and go through RowToIndex, which applies the direction: a descending
      // list keeps Horses in ascending order and is read from its end.
      names.emplace_back(list_.Horses[static_cast<size_t>(list_.RowToIndex(r))].UXName.view());
    }
    return names;
  }
  SumaList list_;
};

TEST_F(SumaSortTest, KeysOfStoredHorses) {
  ASSERT_GT(Vlm().DispatchRecord(Trainer()), 0);
  Vlm().CloseStoreFiles();
  ASSERT_TRUE(Vlm().EntJvHN(Dam(2012)));
  const std::string name = SJ(u8"ゼルクスター");
  ASSERT_TRUE(Vlm().StoreUmaRecord(RichHorse(SortTestKey(1), name, "00000000")));
  ASSERT_TRUE(Vlm().StoreUmaRecord(RichHorse(SortTestKey(2), name, "20240315")));
  ASSERT_TRUE(list_.AddHorseByKey(SortTestKey(1)));
  ASSERT_TRUE(list_.AddHorseByKey(SortTestKey(2)));
  // Taken after both horses are added, because a growing list may move its entries and leave
  // earlier references dangling.
  TXuma& h = list_.Horses[0];
  TXuma& deleted = list_.Horses[1];
  // Two 18-character pieces against an empty summary: item 35 expects "0002" for the first and "
  // 0" for the second.
  suma::SetRaceSummary(h, "202405050511020301" "202310013001020105");
  suma::SetRaceSummary(deleted, "");
  h.SaleText = SJ(u8"1200万円");
  h.SaleMarket = SJ(u8"セレクト");
  const std::string ff = "\xFF";
  const SumaSortOptions plain;
  SumaSortOptions typed;
  typed.sireType = true;
  // The number 3 given here becomes the "003" before the sire's name, but only with sireType set;
  // the plain options leave it out.
  CheckSires().Add(SJ(u8"チチウマ"), 3);

  const struct {
    int item;
    const SumaSortOptions* options;
    TXuma* horse;
    std::string key;
  } cases[] = {
      {0, &plain, &h, "1"},
      {3, &plain, &h, "1 979"},
      {4, &plain, &h, SJ(u8"ｻﾄｳ   ﾀﾛ佐藤太郎") + ff},
      {5, &plain, &h, SJ(u8"チチウマ") + ff + SJ(u8"ハハチチ")},
      {5, &typed, &h, "003" + SJ(u8"チチウマ") + ff + SJ(u8"ハハチチ")},
      {11, &plain, &h, "000016000000450000012"},
      {13, &plain, &h, " 3 2 1  6"},
      {35, &plain, &h, "0002"},
      {35, &plain, &deleted, "   0"},
      {36, &plain, &h, "A 25.000 3 2 1  6  "},
      {40, &plain, &h, "0120000" + SJ(u8"1200万円") + std::string(12, ' ')},
      {53, &plain, &h, "009" + SJ(u8"チチウマ")},
      {77, &plain, &h, ff + "20210405"},
      {77, &plain, &deleted, "0303797895"},
      {78, &plain, &h, "06"},
      {88, &plain, &h, "FF30" + ff},
      {88, &plain, &deleted, "FF" + ff},
  };
  for (const auto& c : cases) {
    // The horse's name closes each of these keys, so horses equal in the item itself fall into
    // name order.
    EXPECT_EQ(SumaSortKey(*c.horse, c.item, *c.options), c.key + name) << "item " << c.item;
  }
  // Marking turns the leading "1" into "0", which is what brings marked horses to the front in
  // ascending order.
  h.Mark = 1;
  EXPECT_EQ(SumaSortKey(h, 0, plain), "0" + name);
}

TEST_F(SumaSortTest, MarkedHorsesFirstEachGroupByName) {
  List({SJ(u8"ウマD"), SJ(u8"ウマB"), SJ(u8"ウマC"), SJ(u8"ウマA")});
  list_.Horses[0].Mark = 1;  // D
  list_.Horses[2].Mark = 1;  // C
  // With no current item the next sort can't count as a second press of the same title, so it
  // starts in the item's default direction.
  list_.SortItem = -1;
  ASSERT_TRUE(SortByItem(list_, 0, {}));
  EXPECT_TRUE(list_.SortAscending);
  EXPECT_EQ(Rows(), (std::vector<std::string>{SJ(u8"ウマC"), SJ(u8"ウマD"), SJ(u8"ウマA"), SJ(u8"ウマB")}));
}

TEST_F(SumaSortTest, TextsFirstAscendingAndLastDescending) {
  List({SJ(u8"ウマA"), SJ(u8"ウマB"), SJ(u8"ウマC")});
  list_.Horses[2].WorkData = "x";
  // The comment is stored under the horse's key, while WorkData above sits in the list entry. Item
  // 26 therefore favours B and item 65 favours C.
  ASSERT_TRUE(SetUmaComment(SortTestKey(2), SJ(u8"よい馬"), false));
  for (int item : {26, 65}) {
    list_.SortItem = -1;
    SortByItem(list_, item, {});
    const std::string first = item == 26 ? SJ(u8"ウマB") : SJ(u8"ウマC");
    EXPECT_EQ(Rows().front(), first) << item;
    SortByItem(list_, item, {});
    EXPECT_FALSE(list_.SortAscending);
    EXPECT_EQ(Rows().back(), first) << item;
  }
}

TEST_F(SumaSortTest, RatesPutHorsesWithoutRacesLastDescending) {
  List({SJ(u8"ウマA"), SJ(u8"ウマB")});
  // A rate of 0 from real runs must still rank above having no runs at all, so B stays ahead of A.
  list_.Horses[1].Dosu[0] = {0, 0, 0, 3};  // three runs, no win: rate 0
  for (int item : {36, 37, 38}) {
    list_.SortItem = -1;
    SortByItem(list_, item, {});
    EXPECT_FALSE(list_.SortAscending) << item;
    EXPECT_EQ(Rows(), (std::vector<std::string>{SJ(u8"ウマB"), SJ(u8"ウマA")})) << item;
  }
}

TEST_F(SumaSortTest, SameTitleFlipsAnotherStartsAtItsDefault) {
  List({SJ(u8"ウマB"), SJ(u8"ウマA"), SJ(u8"ウマC")});
  list_.Horses[0].Shutoku = 300;
  list_.Horses[1].Shutoku = 100;
  list_.Horses[2].Shutoku = 200;
  SortByItem(list_, 11, {});
  EXPECT_EQ(list_.SortItem, 11);
  EXPECT_FALSE(list_.SortAscending);
  EXPECT_EQ(Rows(), (std::vector<std::string>{SJ(u8"ウマB"), SJ(u8"ウマC"), SJ(u8"ウマA")}));
  // A value changed in between is seen: the keys are built again.
  list_.Horses[0].Shutoku = 400;  // A, the smallest entry so far
  // Merely reversing the old order would give A, C, B. With fresh keys of 200, 300 and 400 the
  // rows are C, B, A.
  SortByItem(list_, 11, {});
  EXPECT_TRUE(list_.SortAscending);
  EXPECT_EQ(Rows(), (std::vector<std::string>{SJ(u8"ウマC"), SJ(u8"ウマB"), SJ(u8"ウマA")}));
  SortByItem(list_, 1, {});
  EXPECT_TRUE(list_.SortAscending);
  EXPECT_EQ(Rows(), (std::vector<std::string>{SJ(u8"ウマA"), SJ(u8"ウマB"), SJ(u8"ウマC")}));
  EXPECT_EQ(list_.SortText(), SJ(u8"ソート状態:") + SumaItemLongTitle(1) + SJ(u8"順(昇順)"));
  // A negative item is taken as item 0.
  SortByItem(list_, -5, {});
  EXPECT_EQ(list_.SortItem, 0);
}

// Presses the stop button at the second entry.
class StopAtSecond final : public ProgressSink {
 public:
  void ShowBar(int, int) override {}
  void SetPosition(int) override {}
  void HideBar() override {}
  void SetStatusText(std::string_view) override {}
  void SetStoppable(bool on) override { stoppable = on; }
  void KeepAlive() override {
    // True on exactly one call, so the request isn't raised again once the sort has cleared it.
    if (++calls == 2) Vlm().StopRequested = true;
  }
  void SetDateText(std::string_view) override {}
  int calls = 0;
  bool stoppable = false;
};

TEST_F(SumaSortTest, AStoppedSlowSortLeavesTheOrder) {
  List({SJ(u8"ウマC"), SJ(u8"ウマA"), SJ(u8"ウマB")});
  StopAtSecond stop;
  Vlm().set_progress(stop);
  EXPECT_FALSE(SortByItem(list_, 35, {}));
  // The sink is a local object, so the fixture's own is put back before it goes out of scope. The
  // check above is an EXPECT so that this line is reached even when it fails.
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(list_.SortItem, -1);
  EXPECT_FALSE(list_.SortAscending);  // the direction chosen stays
  EXPECT_FALSE(stop.stoppable);
  EXPECT_FALSE(Vlm().StopRequested);
  EXPECT_EQ(list_.SortText(), SJ(u8"ソート状態：無し(読み込み順)"));
  // Read ascending, the rows show Horses from the front: C, A, B, the order of loading. Left
  // descending they would come out as B, A, C.
  list_.SortAscending = true;
  EXPECT_EQ(Rows(), (std::vector<std::string>{SJ(u8"ウマC"), SJ(u8"ウマA"), SJ(u8"ウマB")}));
  // An ordinary item ignores the stop button.
  EXPECT_TRUE(SortByItem(list_, 1, {}));
  EXPECT_EQ(Rows().front(), SJ(u8"ウマA"));
}

}  // namespace
}  // namespace zelq
