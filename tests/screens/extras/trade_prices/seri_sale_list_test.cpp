// The sale list: the picker's items of a year, the parts of a chosen line,
// and the list made anew from the stored market-sale files.
#include "screens/extras/trade_prices/seri_sale_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "seri_fixture.h"
#include "support/sjis_text.h"

namespace zelq {
namespace {

using test::S;

// A full-width field as the data service pads it.
std::string Wide(const char* utf8, size_t bytes) {
  // The padding is one full-width space at a time, two bytes in Shift-JIS, so the byte width has
  // to be even. The seven characters of the usual organiser take 14 bytes and get 13 spaces to
  // reach 40. Longer text is not cut.
  std::string s = S(utf8);
  while (s.size() < bytes) s += S("　");
  return s;
}

// A sale-list line: first day, last day, market code, organiser, market name.
std::string Line(const char* first, const char* last, const char* code, const char* organiser,
                 const char* market) {
  // The parts sit at fixed offsets: the days at 0 and 8, the market code at 16, the organiser at
  // 22 and the market name at 62, 142 bytes together. The line end is left to the caller.
  return std::string(first) + last + code + Wide(organiser, 40) + Wide(market, 80);
}

class SaleListTest : public test::SeriFixture {
 protected:
  // Binary mode keeps each "\r\n" as written, so the tests compare line ends too. A file that does
  // not open gives an empty string.
  std::string ListBytes() {
    std::ifstream in(SjisToPathForTest(SaleListPath()), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static std::filesystem::path SjisToPathForTest(const std::string& p) {
    return std::filesystem::path(p);
  }
  // The folder is made first because an ofstream creates none. The stream is a temporary, so the
  // bytes are flushed and the file closed before the next statement runs.
  void WriteList(const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(SaleListPath()).parent_path());
    std::ofstream(SaleListPath(), std::ios::binary) << bytes;
  }
  test::Trade Sale(const char* key, const char* first, const char* last, const char* code,
                   const char* market) {
    test::Trade t;
    t.key = key;
    // The key's first two digits give the birth year: "21100002" is a horse born in 2021.
    t.birthYear = 2000 + std::stoi(std::string(key).substr(0, 2));
    t.firstDay = first;
    t.lastDay = last;
    t.market = code;
    t.marketName = S(market);
    return t;
  }
};

TEST_F(SaleListTest, AnItemShowsTheDaysAndTheMarket) {
  const std::string line =
      Line("20240708", "20240709", "000101", "日本競走馬協会", "セレクトセール");
  // Month and day are padded with a blank, not a zero, so "0708" becomes " 7. 8". The last day
  // carries no year.
  EXPECT_EQ(SaleItemText(line), S("【 2024. 7. 8～ 7. 9 】　セレクトセール"));
  // A one-day sale keeps the tilde part.
  EXPECT_EQ(SaleItemText(Line("20241112", "20241112", "000404", "ホッカイドウ", "オータムセール")),
            S("【 2024.11.12～11.12 】　オータムセール"));
  const ChosenSale chosen = ParseSaleLine(line);
  EXPECT_EQ(chosen.year, 2024);
  EXPECT_EQ(chosen.marketCode, "000101");
  EXPECT_EQ(chosen.organiser, S("日本競走馬協会"));
  EXPECT_EQ(chosen.marketName, S("セレクトセール"));
}

TEST_F(SaleListTest, TheItemsOfAYearInDateOrder) {
  const std::vector<std::string> lines = {
      Line("20230710", "20230711", "000202", "日本競走馬協会", "セレクトセール"),
      Line("20240520", "20240520", "000303", "日本競走馬協会", "トレーニングセール"),
      Line("20240708", "20240709", "000101", "日本競走馬協会", "セレクトセール"),
      "2024 a short line",
  };
  const std::vector<SaleListItem> items = SaleItemsOfYear(lines, 2024);
  // The short line begins with 2024 and is still left out. An item's line is the zero-based index
  // in the given lines, here 1 and 2 because the 2023 sale holds index 0.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].line, 1);
  EXPECT_EQ(items[1].line, 2);
  EXPECT_TRUE(SaleItemsOfYear(lines, 2022).empty());
  const std::vector<std::string> years = SaleYearItems(2024);
  // The years run downwards with both ends included: 2024 to 1997 makes 28. A current year of 1996
  // leaves none.
  ASSERT_EQ(years.size(), 28u);
  EXPECT_EQ(years.front(), S("2024年"));
  EXPECT_EQ(years.back(), S("1997年"));
  EXPECT_TRUE(SaleYearItems(1996).empty());
}

TEST_F(SaleListTest, TheRebuildWritesEachSaleOnceInFileOrder) {
  Add(Sale("21100002", "20240708", "20240709", "000101", "セレクトセール"));
  Add(Sale("21100012", "20240708", "20240709", "000101", "セレクトセール"));
  Add(Sale("21100022", "20230710", "20230711", "000202", "セレクトセール"));
  // The same sale in another file.
  Add(Sale("22100003", "20240708", "20240709", "000101", "セレクトセール"));
  Add(Sale("22100013", "20240520", "20240520", "000303", "トレーニングセール"));
  WriteList("an old line\r\n");
  // Five trades give three lines, since a sale repeated within a file or across files is written
  // once, and the old line is gone.
  ASSERT_TRUE(RebuildSaleList(2024));
  const std::string expected =
      Line("20240708", "20240709", "000101", "日本競走馬協会", "セレクトセール") + "\r\n" +
      Line("20230710", "20230711", "000202", "日本競走馬協会", "セレクトセール") + "\r\n" +
      Line("20240520", "20240520", "000303", "日本競走馬協会", "トレーニングセール") + "\r\n";
  EXPECT_EQ(ListBytes(), expected);
  // Loading differs from the stored order: the file starts with the sale of July 2024, the loaded
  // lines with that of 2023.
  const std::vector<std::string> lines = LoadSaleLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("20230710"));
}

TEST_F(SaleListTest, AFailedRebuildKeepsTheOldList) {
  Add(Sale("21100002", "20240708", "20240709", "000101", "セレクトセール"));
  WriteList("an old line\r\n");
  // A sale file that exists but cannot be read.
  std::filesystem::create_directories(std::filesystem::path(SaleFilePath("23000001")));
  // A directory stands where the sale file should be, so it exists but does not open as a file.
  // The trade that can be read must not reach the list either.
  EXPECT_FALSE(RebuildSaleList(2024));
  EXPECT_EQ(ListBytes(), "an old line\r\n");
}

}  // namespace
}  // namespace zelq
