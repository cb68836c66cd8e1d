// The pedigree search over breeding-horse records registered through the
// store: the sire search words, the broodmare name buckets, the parent
// adders, the openers' searches and the batch of numbers.
#include "screens/pedigree/search/hin_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/search/hin_files.h"

namespace zelq {
namespace {

// Names are stored and compared as Shift_JIS bytes, so each UTF-8 literal goes through this
// conversion first.
std::string K(const char8_t* s) { return detail::SjisFromU8(s); }

class HinSearchTest : public test::StoreFixture {
 protected:
  // The braces hold number, kind, name, birth year, sire, dam and record date. The values sit on
  // the edges of the search words: 20240331 is one day before the limit of *NEW, 20240509 one day
  // before that of *WEEK 3, and アメリカ合衆国 merely begins with アメリカ. ーラン starts with the long vowel
  // mark and 日本一 with kanji, for the kana word. Changing a date or origin here moves the expected
  // lists below.
  void SetUp() override {
    Sire({1000001, 1, K(u8"サンデーサイレンス"), 1986, 0, 0, "20240401"}, 3, u8"アメリカ");
    Sire({1000002, 1, K(u8"サンデーウェル"), 2001, 1000001, 2000001, "20240331"}, 1, u8"日本");
    Sire({1000003, 1, "Frankel", 2008, 0, 0, "20240301"}, 3, u8"イギリス");
    Sire({1000004, 1, K(u8"ーラン"), 2009, 0, 0, "20240301"}, 2, u8"日本");
    Sire({1000005, 1, K(u8"キングカメハメハ"), 2001, 0, 0, "20240524"}, 3, u8"日本");
    Sire({1000006, 1, K(u8"日本一"), 2002, 0, 0, "20240510"}, 1, u8"アメリカ");
    Sire({1000016, 1, K(u8"ゼンノ"), 2003, 1000001, 0, "20240509"}, 1, u8"アメリカ合衆国");
    Sire({1000019, 1, K(u8"ヒトリ"), 2004, 1000005, 2000001, "20230228"}, 1, u8"日本");
    Sire({1000029, 1, K(u8"古馬"), 1990, 0, 0, "20200101"}, 1, u8"日本");
    Mare({2000001, 2, K(u8"サクラヒメ"), 1995, 1000001, 0, "20240101"});
    Mare({2000002, 2, K(u8"サクラコ"), 2005, 1000002, 2000001, "20240101"});
    Mare({2000003, 2, K(u8"アサクラ"), 2006, 1000001, 0, "20240101"});
  }
  // The fatal assertion leaves this helper and not the calling test, so after a failed
  // registration the set-up goes on and later expectations fail as well.
  void Sire(const test::HnHorse& h, int coat, const char8_t* origin) {
    test::HnDetails more;
    more.coat = coat;
    more.origin = K(origin);
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord(h, more)));
  }
  void Mare(test::HnHorse h) { ASSERT_TRUE(vlm().EntJvHN(test::HnRecord(h))); }
  // The clock has to be set before UpdateToday, which is what brings the program's own date in
  // line with it.
  void Today(int y, int m, int d) {
    env_.clock().Set(DateTime{y, m, d, 10, 0, 0, 0});
    vlm().UpdateToday();
  }
  // Sorted by number, so the comparisons state which horses were found and do not depend on the
  // sort of the grid. Row order is checked separately through Rows.
  static std::vector<int> Numbers(const HinSearch& s) {
    std::vector<int> n;
    for (const THinData& r : s.Rows) n.push_back(r.number);
    std::sort(n.begin(), n.end());
    return n;
  }
  // Every call starts from a fresh search, so the result of one word cannot leak into the next.
  std::vector<int> Sires(const std::string& typed) {
    HinSearch s;
    s.SearchSiresByName(typed);
    return Numbers(s);
  }
};

struct WordCase {
  const char8_t* typed;
  std::vector<int> numbers;
};

// The fixture's day is 2024-06-01. For *WEEK the limit lies 7 days a week plus one day back: one
// week gives 20240524, three weeks 20240510, and 999 is cut to 100 weeks, 701 days back, which is
// 20220701. A record dated on the limit itself is included. *NEW starts at 20240401 for that day.
TEST_F(HinSearchTest, SireSearchWordsSelectTheirSires) {
  // The nine sires of SetUp. The three mares must not turn up for any word here, not even for "*".
  const std::vector<int> all = {1000001, 1000002, 1000003, 1000004, 1000005,
                                1000006, 1000016, 1000019, 1000029};
  const WordCase cases[] = {
      {u8"*NEW", {1000001, 1000005, 1000006, 1000016}},  // from 20240401
      {u8"*new", {1000001, 1000005, 1000006, 1000016}},
      {u8"*NEW サンデー", {1000001}},
      {u8"*WEEK", {1000005}},             // from 20240524
      {u8"*WEEK 0", {1000005}},           // 0 weeks mean 1
      {u8"*WEEK 3", {1000005, 1000006}},  // from 20240510
      // 100 weeks: from 20220701
      {u8"*WEEK 999", {1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000016, 1000019}},
      {u8"*A-Z", {1000003}},
      {u8"*英字", {1000003}},
      {u8"*KANA", {1000001, 1000002, 1000004, 1000005, 1000016, 1000019}},
      {u8"*", all},
      {u8"*産地アメリカ", {1000001, 1000006}},  // the whole origin
      {u8"*SANCHI アメリカ", {1000001, 1000006}},
      {u8"*毛色鹿毛", {1000001, 1000003, 1000005}},
      {u8"サンデー", {1000001, 1000002}},
      {u8"ｻﾝﾃﾞｰ", {1000001, 1000002}},  // through the match key
      {u8"ヒトリ", {1000019}},          // the one record of KT19
  };
  for (const WordCase& c : cases) {
    // The cast lets a failing word be printed: since C++20 streams do not accept a char8_t
    // pointer.
    EXPECT_EQ(Sires(K(c.typed)), c.numbers) << reinterpret_cast<const char*>(c.typed);
  }
}

// *YEAR lowers the year and leaves month and day alone, so 29 February 2024 gives "20230229", a
// day that is not in the calendar. It works because the limit is compared as text and is not
// turned into a date.
TEST_F(HinSearchTest, YearWordComparesTheDateTextOfTheYearBefore) {
  Today(2024, 2, 29);
  EXPECT_EQ(ParseHinSireWord("*YEAR", 2024, 2, 29).dateLimit, "20230229");
  EXPECT_EQ(ParseHinSireWord("*NEW", 2024, 6, 1).dateLimit, "20240401");
  EXPECT_EQ(ParseHinSireWord("*WEEK 3", 2024, 6, 1).dateLimit, "20240510");
  // 20230228 is before "20230229", and so is 20200101; the others are later.
  const std::vector<int> year = Sires("*YEAR");
  EXPECT_EQ(std::count(year.begin(), year.end(), 1000019), 0);
  // Nine sires less the two that are too old. The records dated after 29 February 2024 count as
  // well, so the word sets a lower limit and no upper one.
  EXPECT_EQ(year.size(), 7u);
  EXPECT_EQ(Sires(K(u8"*YEAR サンデー")), (std::vector<int>{1000001, 1000002}));
}

// The typed word is trimmed first. The trimmed text is what appears in the caption and enters the
// sires' history.
TEST_F(HinSearchTest, AWordSearchNamesItsCaptionHistoryAndCount) {
  HinSearch s;
  EXPECT_EQ(s.SearchSiresByName(K(u8"  サンデー ")), 2);
  EXPECT_EQ(s.Caption, K(u8"血統検索・種牡馬 [サンデー]"));
  EXPECT_EQ(s.CountText(), K(u8"該当馬頭数 2 頭"));
  EXPECT_EQ(s.SortColumn, 1);
  EXPECT_EQ(s.Rows[0].name, K(u8"サンデーウェル"));  // sorted by name
  ASSERT_FALSE(vlm().KettoFHistory.items.empty());
  EXPECT_EQ(vlm().KettoFHistory.items[0], K(u8"サンデー"));
  EXPECT_TRUE(messenger().texts().empty());
  // The second search on the same object replaces the rows: the count returned is its own 0, not
  // the two found before.
  EXPECT_EQ(s.SearchSiresByName(K(u8"ナイ")), 0);
  EXPECT_EQ(messenger().texts().back(), K(u8"該当する種牡馬が見つかりませんでした"));
}

TEST_F(HinSearchTest, AnEmptyWordIsRefusedWhileTheGuideBarShows) {
  HinSearch s;
  s.SearchSiresByName(K(u8"ゼンノ"));
  // A full-width space followed by an ordinary one counts as an empty word.
  s.SearchSiresByName(K(u8"　 "));
  ASSERT_EQ(messenger().texts().size(), 1u);
  EXPECT_EQ(messenger().texts()[0], K(u8"検索する名前を入力てし下さい"));
  EXPECT_EQ(s.count(), 1);  // nothing cleared
  // With the guide bar hidden the empty word is still refused, but silently, so the number of
  // messages stays at one.
  s.GuideVisible = false;
  s.SearchMaresByName("");
  EXPECT_EQ(messenger().texts().size(), 1u);
}

TEST_F(HinSearchTest, ARowCarriesItsRecordsFields) {
  const test::HnHorse h{1000007, 1, K(u8"ユニュウバ"), 2005, 0, 2000001, "20240201"};
  test::HnDetails m;
  m.importYear = 2010;
  m.importKind = 3;
  m.kettoNum = "2005110123";
  m.breed = '2';
  m.coat = 4;
  m.origin = K(u8"アイルランド");
  m.struckOff = true;
  m.dataKind = '2';
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord(h, m)));
  HinSearch s;
  ASSERT_EQ(s.SearchSiresByName(K(u8"ユニュウ")), 1);
  const THinData& r = s.Rows[0];
  EXPECT_EQ(r.number, 1000007);
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.birthYear, 2005);
  EXPECT_EQ(r.importYear, 2010);
  EXPECT_EQ(r.importKind, 3);
  EXPECT_EQ(r.kettoNo, "2005110123");
  EXPECT_TRUE(r.HasKettoNo());
  EXPECT_EQ(r.breed, '2');
  EXPECT_EQ(r.coat, 4);
  // アイルランド takes 12 bytes; the rest is the padding of the stored field. The row keeps it, and
  // whatever prints the origin has to trim it.
  EXPECT_EQ(r.origin.size(), 20u);  // as stored
  EXPECT_TRUE(r.struckOff);
  EXPECT_EQ(r.dataKind, '2');
  EXPECT_EQ(r.makeDate, "20240201");
  EXPECT_EQ(r.sire, 0);
  EXPECT_EQ(r.dam, 2000001);
  // The search fills in the parents' numbers alone. The name stays at "?" until ResolveParentNames
  // is called for the row.
  EXPECT_EQ(r.sireName, "?");
  // A sire found through the record files has -1 here, while a mare found through the name index
  // has a positive number.
  EXPECT_EQ(r.recordNo, -1);
  HinSearch imported;
  // Ten sires are registered by now, and this is the one given import details and a registration
  // number, so each of the two words finds exactly one.
  EXPECT_EQ(imported.SearchSiresByName(K(u8"*輸入")), 1);
  EXPECT_EQ(imported.SearchSiresByName("*KETTO"), 1);
}

TEST_F(HinSearchTest, ParentNamesAreResolvedWhenAsked) {
  HinSearch s;
  s.SearchSiresByName(K(u8"サンデーウェル"));
  ASSERT_EQ(s.count(), 1);
  // The names are written into the row that is passed in, looked up from its sire and dam numbers.
  s.ResolveParentNames(s.Rows[0]);
  EXPECT_EQ(s.Rows[0].sireName, K(u8"サンデーサイレンス"));
  EXPECT_EQ(s.Rows[0].damName, K(u8"サクラヒメ"));
}

TEST_F(HinSearchTest, ASireZeroIsTakenFromTheCorrections) {
  std::filesystem::create_directories(SjisToPath(vlm().ProgramDir));
  // A line holds the horse's number and then the sire's, eight digits each. Frankel is registered
  // with sire 0, so the correction applies and the row is marked as corrected. His dam stays 0,
  // since no file for dams is written here.
  WriteAll(SjisToPath(vlm().ProgramDir + "VL_HCDF.LST"), "01000003,01000001\r\n");
  HinSearch s;
  s.SearchSiresByName("Frankel");
  ASSERT_EQ(s.count(), 1);
  EXPECT_EQ(s.Rows[0].sire, 1000001);
  EXPECT_EQ(s.Rows[0].corrected, kHinSireCorrected);
  EXPECT_EQ(s.Rows[0].dam, 0);
}

TEST_F(HinSearchTest, AMarePrefixReadsOnlyHerBucket) {
  // An entry of her bucket is listed from the bucket alone; a name with the
  // same beginning in another bucket is never read.
  std::string entry = "02000099" + K(u8"サクラニセ");
  entry.resize(44, ' ');
  entry += "000000\r\n";
  const std::filesystem::path other = SjisToPath(HansyokuNameIndexPath(K(u8"アサクラ"), 2));
  // The present content is written back in front of the new entry, so アサクラ herself stays in the
  // index.
  WriteAll(other, ReadAll(other) + entry);
  HinSearch s;
  EXPECT_EQ(s.SearchMaresByName(K(u8"サクラ")), 2);
  EXPECT_EQ(Numbers(s), (std::vector<int>{2000001, 2000002}));
  EXPECT_EQ(s.Caption, K(u8"血統検索・繁殖牝馬名 [サクラ]"));
  // Looked up by number, because the row's place depends on the sort by name.
  const THinData& hime = s.Rows[s.IndexOfCode(2000001)];
  EXPECT_EQ(hime.kind, 2);
  EXPECT_GT(hime.recordNo, 0);
  EXPECT_EQ(hime.birthYear, 1995);  // completed from her record
  EXPECT_EQ(hime.sire, 1000001);
  EXPECT_EQ(vlm().KettoMHistory.items.at(0), K(u8"サクラ"));
  EXPECT_EQ(s.SearchMaresByName(K(u8"ナイ")), 0);
  EXPECT_EQ(messenger().texts().back(), K(u8"該当する繁殖牝馬が見つかりませんでした"));
}

TEST_F(HinSearchTest, ExactNameAddersSkipListedNumbers) {
  HinSearch s;
  // The space inside the typed name does not matter: it matches サンデーサイレンス. Exact means the whole
  // name after such differences are removed.
  EXPECT_TRUE(s.AddSiresByExactName(K(u8"サンデー サイレンス")));
  EXPECT_FALSE(s.AddSiresByExactName(K(u8"サンデーサイレンス")));  // listed already
  EXPECT_FALSE(s.AddSiresByExactName(K(u8"サンデー")));            // a prefix is no match
  // The row joins the sires already listed, as the adders put both kinds into one list without
  // clearing it.
  EXPECT_TRUE(s.AddMaresByExactName(K(u8"サクラコ")));
  EXPECT_FALSE(s.AddMaresByExactName(""));
  EXPECT_EQ(Numbers(s), (std::vector<int>{1000001, 2000002}));
}

TEST_F(HinSearchTest, ParentAddersListTheOffspringOfASide) {
  HinSearch s;
  // The file sizes have to be measured before a parent adder is called. Without this step the
  // adders read nothing and return false, as the last lines of this test show.
  s.MeasureSireFiles();
  s.MeasureMareFiles();
  EXPECT_GT(s.MaxSireFileSize, 0);
  // The fifth argument says whether the listed rows are cleared first, and the last one the side:
  // 1 looks for the number as sire, 2 as dam.
  EXPECT_TRUE(s.AddSiresByParent(1000001, "x", false, {}, true, 1));
  EXPECT_EQ(Numbers(s), (std::vector<int>{1000002, 1000016}));
  EXPECT_EQ(s.SortColumn, -1);
  // With false for the clearing, the two daughters join the two sons listed before, which makes
  // four rows. The relation text given here is stored in the new rows.
  EXPECT_TRUE(s.AddMaresByParent(1000001, "x", false, SJ(u8"父"), false, 1));
  EXPECT_EQ(Numbers(s), (std::vector<int>{1000002, 1000016, 2000001, 2000003}));
  EXPECT_EQ(s.Rows.back().relation, SJ(u8"父"));
  // The dam's side.
  EXPECT_TRUE(s.AddSiresByParent(2000001, "x", false, {}, true, 2));
  EXPECT_EQ(Numbers(s), (std::vector<int>{1000002, 1000019}));
  EXPECT_FALSE(s.AddMaresByParent(1000019, "x", false, {}, true, 1));
  EXPECT_EQ(messenger().texts().back(), K(u8"該当する繁殖牝馬が見つかりませんでした"));
  // Number 0 means that the parent is unknown. It is refused with a message, since taking it as a
  // search value would match every horse without a registered parent.
  EXPECT_FALSE(s.AddSiresByParent(0, K(u8"ナシ"), false, {}, true, 1));
  EXPECT_EQ(messenger().texts().back(), K(u8"繁殖コードがありません : ナシ [00000000 ]"));
  // Not measured: nothing is read.
  HinSearch fresh;
  EXPECT_FALSE(fresh.AddSiresByParent(1000001, "x", false, {}, true, 1));
}

TEST_F(HinSearchTest, OpenersSearchOneHorseTheirOffspringOrABatch) {
  HinSearch one;
  EXPECT_TRUE(one.OpenByHanshoku(2000002, K(u8"サクラコ"), 2));
  EXPECT_EQ(one.Caption, K(u8"血統検索・繁殖牝馬 [サクラコ]"));
  EXPECT_EQ(Numbers(one), (std::vector<int>{2000002}));
  HinSearch byName;  // number 0: a prefix search of the name
  EXPECT_TRUE(byName.OpenByHanshoku(0, K(u8"サンデー"), 1));
  EXPECT_EQ(Numbers(byName), (std::vector<int>{1000001, 1000002}));
  EXPECT_EQ(byName.Caption, K(u8"血統検索・種牡馬[サンデー]"));
  HinSearch none;
  // A number that no horse has gives the message and false. The name "x" is not searched instead;
  // that is done for number 0 alone.
  EXPECT_FALSE(none.OpenByHanshoku(1999999, "x", 1));
  EXPECT_EQ(messenger().texts().back(), K(u8"該当する繁殖馬が見つかりませんでした"));

  HinSearch both;
  // The first argument chooses what is listed: 2 takes sires and mares together, 1 mares alone.
  // The last one is the side again, 1 for the sire and 2 for the dam.
  EXPECT_TRUE(both.OpenOffspring(2, 1000001, K(u8"サンデーサイレンス"), 1));
  EXPECT_EQ(both.Caption, K(u8"血統検索・同父・繁殖馬 [サンデーサイレンス]"));
  EXPECT_EQ(Numbers(both), (std::vector<int>{1000002, 1000016, 2000001, 2000003}));
  HinSearch mares;
  EXPECT_TRUE(mares.OpenOffspring(1, 2000001, K(u8"サクラヒメ"), 2));
  EXPECT_EQ(mares.Caption, K(u8"血統検索・同母・繁殖牝馬 [サクラヒメ]"));
  EXPECT_EQ(Numbers(mares), (std::vector<int>{2000002}));
  HinSearch zero;
  const size_t said = messenger().texts().size();
  EXPECT_FALSE(zero.OpenOffspring(2, 0, K(u8"ナシ"), 1));
  // Although both kinds were asked for, the missing number is reported once and not once for each
  // kind.
  ASSERT_EQ(messenger().texts().size(), said + 1);
  EXPECT_EQ(messenger().texts().back(), K(u8"繁殖コードがありません : ナシ"));
}

TEST_F(HinSearchTest, ABatchCountsDuplicatesAndIgnoresSmallNumbers) {
  // The horses of SetUp have seven-digit numbers, so the batch needs one registered with a full
  // eight digits.
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({10000001, 1, K(u8"イチバン"), 2000})));
  HinSearch s;
  // The text is cut into pieces of eight: 10000001, 10000001 again and 01234567. The second is
  // counted as a duplicate and the third is too small to be looked up, which gives the message of
  // one found out of three with one duplicate removed.
  EXPECT_TRUE(s.OpenCodeList("100000011000000101234567", 1));
  EXPECT_EQ(s.Caption, K(u8"血統検索・種牡馬一括検索"));
  EXPECT_EQ(Numbers(s), (std::vector<int>{10000001}));
  EXPECT_EQ(messenger().texts().back(), K(u8"3 頭中 1 頭見つかりました(重複削除 1 頭)"));
  // Kind 0: the second digit of each number says the kind.
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({12000001, 2, K(u8"ニバン"), 2001})));
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({11000002, 1, K(u8"サンバン"), 2002})));
  HinSearch mixed;
  const size_t said = messenger().texts().size();
  // 12000001 has 2 as its second digit and is looked up among the mares, 11000002 has 1 and is
  // looked up among the sires.
  EXPECT_TRUE(mixed.OpenCodeList("1200000111000002", 0));
  EXPECT_EQ(mixed.Caption, K(u8"血統検索・繁殖コード一括検索"));
  EXPECT_EQ(Numbers(mixed), (std::vector<int>{11000002, 12000001}));
  EXPECT_EQ(messenger().texts().size(), said);  // all found: no word
  HinSearch nothing;
  EXPECT_FALSE(nothing.OpenCodeList("0123456701234567", 2));
  EXPECT_EQ(messenger().texts().back(), K(u8"該当する繁殖馬が見つかりませんでした"));
}

TEST_F(HinSearchTest, AShortOrMissingFileIsSkipped) {
  std::string buffer;
  EXPECT_TRUE(ReadHinFile(1, 7, buffer).empty());  // missing
  const std::filesystem::path nine = SjisToPath(HansyokuFilePath("01000019", 1, 'D'));
  // Cut to 100 bytes, the file of 1000019 yields no records. A search that would have found ヒトリ
  // there goes past the file and returns an empty list.
  WriteAll(nine, ReadAll(nine).substr(0, 100));
  EXPECT_TRUE(ReadHinFile(1, 9, buffer).empty());
  EXPECT_EQ(Sires(K(u8"ヒトリ")), std::vector<int>{});
}

}  // namespace
}  // namespace zelq
