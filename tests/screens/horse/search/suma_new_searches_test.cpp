// The listed horses handed on as new searches: keys, codes and dams in
// display or list order, the virtual race card's limit, the hill-training
// lines, the main siblings, and the messages of what finds nothing.
#include "screens/horse/search/suma_new_searches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Ids = std::vector<std::string>;

class SumaNewSearchesTest : public test::VlmTest {
 protected:
  // A listed horse stored with its record: sex, dam's name, owner.
  TXuma& Horse(const std::string& key, int sex = 1) {
    // The record is stored first because the list fills its entry from it by key. The entry is
    // returned for a test to adjust, which is done before the next horse is added.
    test::SumaHorse h;
    h.key = key;
    h.sex = sex;
    // These are EXPECT and not ASSERT because a fatal assertion may only stand in a function that
    // returns void.
    EXPECT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
    EXPECT_TRUE(list_.AddHorseByKey(key)) << key;
    return list_.Horses.back();
  }
  std::string LastSaid() {
    const auto& t = env_.messenger().texts();
    // Gives an empty text when nothing has been said yet, so that a comparison fails cleanly
    // instead of reading from an empty list.
    return t.empty() ? std::string() : t.back();
  }
  // The requests of a kind recorded in place of their screens.
  template <class Req>
  std::vector<std::pair<Req, OpenContext>>& Record() {
    // The handler and the fixture share this vector: requests can still be added after this
    // function has returned, and the reference given back stays good for the whole test.
    auto seen = std::make_shared<std::vector<std::pair<Req, OpenContext>>>();
    owned_.push_back(seen);
    EXPECT_TRUE(Vlm().Screens().Set<Req>([seen](const Req& r, const OpenContext& c) {
      seen->emplace_back(r, c);
      // The caller gets a default result, as no screen is opened that could give a real one.
      return typename Req::Result{};
    }));
    return *seen;
  }

  SumaList list_;
  // Holds the vectors of all request types alike; a shared pointer to void still destroys each as
  // the type it was made with.
  std::vector<std::shared_ptr<void>> owned_;
};

TEST_F(SumaNewSearchesTest, SiblingAndOffspringSearchesTakeTheKeysInDisplayOrder) {
  auto& bros = Record<DispAllBrosReq>();
  // The two roots differ from each other and from the parent 5 in the context, so the recorded
  // parent shows which one was used: 11 for siblings, 12 for offspring.
  Vlm().GeneralRoot = 11;
  Vlm().RaceCardRoot = 12;
  Horse("21100001", 1);
  Horse("21100002", 2);
  Horse("21100003", 2);
  list_.SortAscending = false;  // row 1 shows the last entry
  const OpenContext ctx{5, this};
  DispAllBrosOfList(list_, false, false, ctx);
  DispAllBrosOfList(list_, false, true, ctx);
  ASSERT_EQ(bros.size(), 2u);
  // The keys are joined without a separator, eight characters each, from the last entry to the
  // first.
  EXPECT_EQ(bros[0].first.keys, "211000032110000221100001");
  EXPECT_FALSE(bros[0].first.children);
  EXPECT_EQ(bros[0].second.parent, 11);
  EXPECT_EQ(bros[0].second.owner, this);
  // The offspring search takes mares only, so 21100001, stored with sex 1, is left out.
  EXPECT_EQ(bros[1].first.keys, "2110000321100002");
  EXPECT_TRUE(bros[1].first.children);
  EXPECT_EQ(bros[1].second.parent, 12);

  // Marked ones only; none left is said.
  list_.Horses[0].Mark = 1;
  DispAllBrosOfList(list_, true, false, ctx);
  ASSERT_EQ(bros.size(), 3u);
  EXPECT_EQ(bros[2].first.keys, "21100001");
  // The one marked horse is not a mare, so nothing remains for the offspring search. The message
  // names mares, unlike the one for an empty sibling search below.
  DispAllBrosOfList(list_, true, true, ctx);
  EXPECT_EQ(LastSaid(), SJ(u8"有効な牝馬データがありません"));
  list_.Horses[0].Mark = 0;
  DispAllBrosOfList(list_, true, false, ctx);
  EXPECT_EQ(LastSaid(), SJ(u8"有効な馬データがありません"));
  // A search that finds no horses speaks its message and sends no request.
  EXPECT_EQ(bros.size(), 3u);
}

TEST_F(SumaNewSearchesTest, TheSiresOrDamsGoToThePedigreeSearch) {
  auto& searches = Record<DispKettoSearchListReq>();
  Vlm().GeneralRoot = 11;
  Horse("21100001");
  Horse("21100002").UXKtF1Code = 0;  // no sire known
  Horse("21100003").UXKtM1Code = 777;
  const OpenContext ctx{5, this};
  struct Case {
    int tag;
    std::string codes;
    // Each code takes eight digits, so 777 is filled up to 00000777. The horse without a sire is
    // passed over and adds no zeros, and a dam shared by two horses is written twice.
    int kind;
  } cases[] = {{0, "1100000111000001", 1}, {1, "000007771200000112000001", 2}};
  list_.SortAscending = false;
  for (const Case& c : cases) {
    DispParentsInKettoSearch(list_, c.tag, ctx);
    ASSERT_FALSE(searches.empty());
    EXPECT_EQ(searches.back().first.numbers, c.codes) << c.tag;
    EXPECT_EQ(searches.back().first.kind, c.kind) << c.tag;
    EXPECT_EQ(searches.back().second.parent, 11);
  }
  // The marked horses: none marked is said; the marked one without a sire
  // gives nothing to search.
  DispParentsInKettoSearch(list_, 10, ctx);
  EXPECT_EQ(LastSaid(), SJ(u8"マークされた馬はいません"));
  // Entry 1 is 21100002, the horse whose sire code was set to 0.
  list_.Horses[1].Mark = 1;
  DispParentsInKettoSearch(list_, 10, ctx);
  EXPECT_EQ(searches.size(), 2u);
  // The same horse does have a dam, so the search by dams goes through.
  DispParentsInKettoSearch(list_, 11, ctx);
  ASSERT_EQ(searches.size(), 3u);
  EXPECT_EQ(searches.back().first.numbers, "12000001");
}

TEST_F(SumaNewSearchesTest, DamsThatAreHorseNamesMakeTheNewList) {
  // A dam is taken only if her name could be a horse's: katakana, at most 18 bytes, and not a word
  // that race reports use.
  struct Case {
    const char8_t* dam;
    bool scanned;
  } cases[] = {
      {u8"ハハウマ", true},
      {u8"アイウエオカキクケ", true},        // 9 characters, 18 bytes
      {u8"アイウエオカキクケA", false},      // 19 bytes
      {u8"アイウエオカキクケコ", false},     // 20 bytes
      {u8"母馬", false},
      {u8"タイム", false},                  // a race-report word
      {u8"(12000001)", false},             // no name stored
  };
  for (const auto& c : cases) {
    TXuma h;
    h.MotherName = detail::SjisFromU8(c.dam);
    h.UXName = SJ(u8"ゼルク");
    // The line is the dam's name, a comma and the name of the listed horse, which becomes the work
    // data of the new list.
    EXPECT_EQ(SumaDamLine(h), c.scanned ? h.MotherName + "," + SJ(u8"ゼルク") : "") << h.MotherName;
  }
  // A name longer than 18 bytes keeps its rest after the line.
  TXuma longName;
  longName.MotherName = SJ(u8"ハハウマ");
  longName.UXName = SJ(u8"ゼルクスターライト");
  longName.NameRest = SJ(u8"ニ");
  EXPECT_EQ(SumaDamLine(longName), SJ(u8"ハハウマ,ゼルクスターライトニ"));

  auto& lists = Record<DispSumaFromListReq>();
  Vlm().GeneralRoot = 11;
  Horse("21100001");
  // This dam's name is in kanji, so the horse gives no line and only two of the three remain.
  Horse("21100002").MotherName = SJ(u8"母馬");
  Horse("21100003").MotherName = SJ(u8"ミツバチ");
  list_.SortAscending = false;  // the list order counts here
  ScanMothersOfList(list_, {5, this});
  ASSERT_EQ(lists.size(), 1u);
  // Each line ends in CRLF, the last one too. The order is that of the entries, although the
  // display is reversed.
  EXPECT_EQ(lists[0].first.lines, SJ(u8"ハハウマ,ゼルクスター\r\nミツバチ,ゼルクスター\r\n"));
  EXPECT_FALSE(lists[0].first.includeUnregistered);
  EXPECT_EQ(lists[0].second.parent, 11);
  for (TXuma& h : list_.Horses) h.MotherName = SJ(u8"母馬");
  ScanMothersOfList(list_, {5, this});
  // With no usable dam the request is not sent, so the count stays at the one from before.
  EXPECT_EQ(lists.size(), 1u);
  EXPECT_EQ(LastSaid(), SJ(u8"馬名として検索可能な母名が見つかりませんでした."));
}

TEST_F(SumaNewSearchesTest, TheVirtualCardTakesAtMost300Horses) {
  auto& cards = Record<DispVdenMakerReq>();
  // One horse more than the card takes, with the mark on all but the last. The same list thus
  // gives 301 horses when all are taken and exactly 300 when only marked ones are.
  for (int n = 1; n <= 301; ++n) {
    TXuma h;
    h.UXCode = StrFormat("211%05d", n);
    h.Mark = n <= 300 ? 1 : 0;
    list_.Horses.push_back(h);
  }
  const OpenContext ctx{5, this};
  MakeVirtualCardOfList(list_, 0, ctx);
  // Too many horses are refused as a whole; the list is not cut down to the first 300.
  EXPECT_TRUE(cards.empty());
  EXPECT_EQ(LastSaid(), SJ(u8"最大頭数は 300 頭です。それ以下にして開きなおしてください。"));
  MakeVirtualCardOfList(list_, 1, ctx);
  ASSERT_EQ(cards.size(), 1u);
  ASSERT_EQ(cards[0].first.names.size(), 300u);
  EXPECT_EQ(cards[0].first.names.front(), "21100001");
  EXPECT_EQ(cards[0].first.names.back(), "21100300");
  // The parent of the caller is passed on unchanged here, not replaced by a root as in the sibling
  // and pedigree searches.
  EXPECT_EQ(cards[0].second.parent, 5);
  for (TXuma& h : list_.Horses) h.Mark = 0;
  MakeVirtualCardOfList(list_, 1, ctx);
  EXPECT_EQ(LastSaid(), SJ(u8"有効な馬がいません"));
  EXPECT_EQ(cards.size(), 1u);
}

TEST_F(SumaNewSearchesTest, TheHillTrainingListGetsKeysAndOwnersOfTheLastWeek) {
  auto& lists = Record<DispHanroOfListReq>();
  Horse("21100001").OwnerName = SJ(u8"ゼルク商事");
  Horse("21100002").OwnerName = SJ(u8"ミツバチ");
  list_.SortAscending = false;  // list order counts
  OpenHanroOfList(list_, 0, {5, this}, {});
  ASSERT_EQ(lists.size(), 1u);
  // The owner follows the eight characters of the key directly, without a separator.
  EXPECT_EQ(lists[0].first.lines, SJ(u8"21100001ゼルク商事\r\n21100002ミツバチ\r\n"));
  EXPECT_EQ(lists[0].first.date6, "240601");
  EXPECT_EQ(lists[0].first.days, 7);
  EXPECT_EQ(lists[0].second.parent, 5);
  // The scan leaves no stop request behind that could end the next one early.
  EXPECT_FALSE(Vlm().StopRequested);

  OpenHanroOfList(list_, 1, {5, this}, {});
  EXPECT_EQ(LastSaid(), SJ(u8"マークされた馬はいません"));
  // Marks the second horse only, so the request must hold one line.
  list_.Horses[1].Mark = 1;
  OpenHanroOfList(list_, 1, {5, this}, {});
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1].first.lines, SJ(u8"21100002ミツバチ\r\n"));
}

TEST_F(SumaNewSearchesTest, ScansShowTheirBusyStateAndEndIt) {
  Horse("21100001");
  std::vector<bool> busy;
  // The request is recorded only to keep its screen from opening; what matters here is the busy
  // state around the scan.
  Record<DispHanroOfListReq>();
  OpenHanroOfList(list_, 0, {5, this}, [&busy](bool on) { busy.push_back(on); });
  // The callback is told exactly once that the scan begins and once that it has ended.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_FALSE(env_.progress().shown());
  // The main siblings of a horse without any: said; the horse itself with tag 1.
  busy.clear();
  EXPECT_EQ(CollectMainSiblings(list_, false, [&busy](bool on) { busy.push_back(on); }), "");
  EXPECT_EQ(LastSaid(), SJ(u8"有効な馬データがありません"));
  // The busy state is ended even when the search comes to nothing, so the screen is not left
  // waiting.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  // With the flag set the horse itself belongs to the result, which is then not empty. An empty
  // callback is accepted.
  EXPECT_EQ(CollectMainSiblings(list_, true, {}), "21100001");
}

}  // namespace
}  // namespace zelq
