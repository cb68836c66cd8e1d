/*
 * Checks how sale records of type HS are stored per horse and read back as texts, prices and
 * single records, and how the list of sales in SaleList.DAT grows with them. The fixture enters
 * three sales of one horse through EntJvHS before each test. Further records take the same path,
 * where the data kind tells a deletion from a sale and the make date decides whether a stored sale
 * may change. The records are built field by field in memory, so the tests need no delivered data.
 */
#include <gtest/gtest.h>


#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/text_files.h"
#include "devtools/jv_record_builder.h"
#include "support/sjis_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::S;

// A full-width text field as the data service pads it: full-width blanks.
std::string Wide(const char* utf8, size_t bytes) {
  // Each turn of the loop adds a blank of two bytes, so a text with an odd number of bytes would
  // end one byte past an even width.
  std::string s = S(utf8);
  while (s.size() < bytes) s += S("　");
  return s;
}

// The key has eight characters, and Hs puts "20" before it to make the ten-digit number. The age
// is a digit character, '0' for a foal.
struct Sale {
  const char* key;       // horse key
  const char* market;    // 6 digits
  const char* firstDay;  // "yyyymmdd"
  char age;
  long long price;
  const char* name;      // market name
};

std::string Hs(char dataKind, const char* makeDate, const Sale& s) {
  devtools::JvRecordBuilder b("HS");
  b.Header(dataKind, makeDate)
      .Set("KettoNum", std::string("20") + s.key)
      .Set("SaleCode", s.market)
      .Set("SaleHostName", S("日本競走馬協会"))
      .Set("SaleName", S(s.name))
      .Set("FromDate", s.firstDay)
      .Set("ToDate", s.firstDay)
      .Set("Barei", s.age - '0')
      .Set("Price", s.price);
  // A builder error is reported here, at its source, and does not surface later as a puzzling
  // store result.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

const Sale kFoal = {"19104567", "000101", "20190708", '0', 5000000, "セレクトセール当歳"};
const Sale kYearling = {"19104567", "000202", "20200713", '1', 12340000, "セレクトセール 1歳"};
const Sale kTwo = {"19104567", "000303", "20210518", '2', 12345000, "トレーニングセール"};

class SaleTest : public test::VlmTest {
 protected:
  SaleTest() {
    // The sales arrive neither oldest first nor newest first, so the newest-first order expected
    // in the texts cannot come from the order of arrival.
    for (const Sale* s : {&kYearling, &kTwo, &kFoal}) {
      EXPECT_TRUE(vlm().EntJvHS(Hs('1', "20210601", *s)));
    }
  }
  TVLM& vlm() { return env_.vlm(); }
  std::vector<std::string> SaleList() {
    std::string text;
    // A list file that cannot be loaded counts as an empty list.
    return LoadTextFile(vlm().VelmorDir + "BS_DATA/SaleList.DAT", &text)
               ? SplitTextLines(text)
               : std::vector<std::string>{};
  }
};

TEST_F(SaleTest, TextsAboutAHorseSoldThreeTimes) {
  // Market names as stored: 80 bytes with their blanks.
  const std::string foal = Wide("セレクトセール当歳", 80);
  const std::string yearling = Wide("セレクトセール 1歳", 80);
  const std::string two = Wide("トレーニングセール", 80);
  struct Case {
    // In these cases selection 0 shows the newest sale and 1 the foal sale, both with a note on
    // the others; 5 and 6 show the same two sales without that note. Selection 3 gives the number
    // of sales, 2 a line for each sale and 4 the names joined by " / ". Prices are padded to six
    // places, so 500 gets three blanks.
    int selection, style;
    std::string text;
  } cases[] = {
      {0, 0, S("1234.5万円(他)")},
      {0, 1, S("[ 2021. 5.18 ]　1234.5万円(他2件)")},
      {0, 3, S("[ 2021. 5.18 ]　２歳　1234.5万円　") + two + S("(他2件)")},
      {0, 5, "2021051820210518" "2" "0012345000" + Wide("日本競走馬協会", 40) +
                 S("トレーニングセール") + S("(他)")},
      {1, 0, S("   500万円(他)")},
      {1, 1, S("[ 2019. 7. 8 ]　   500万円(他2件)")},
      {1, 4, foal + S("(他2件)")},
      {5, 1, S("[ 2021. 5.18 ]　1234.5万円")},
      {6, 3, S("[ 2019. 7. 8 ]　当歳　   500万円　") + foal},
      {3, 0, "3"},
      {2, 2,
       S("[ 2021. 5.18 ]　1234.5万円　トレーニングセール\r\n"
         "[ 2020. 7.13 ]　  1234万円　セレクトセール1歳\r\n"
         "[ 2019. 7. 8 ]　   500万円　セレクトセール当歳")},
      {4, 4, two + " / " + yearling + " / " + foal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vlm().GetSaleText("19104567", c.selection, c.style), c.text)
        << c.selection << "/" << c.style;
  }
  // Prices come back in whole units of 10,000 yen: false gives the foal sale's 500, and true the
  // newest sale's 12345000 as 1234, without its half.
  EXPECT_EQ(vlm().GetSalePrice("19104567", false), 500);
  EXPECT_EQ(vlm().GetSalePrice("19104567", true), 1234);
  EXPECT_EQ(vlm().GetSaleText("19109999", 0, 0), "");
  EXPECT_EQ(vlm().GetSalePrice("19109999", true), 0);
}

// A price is written in units of 10,000 yen with up to two decimals, so 12345600 becomes 1234.56.
// 12345678 would need more and is written in yen.
TEST_F(SaleTest, PriceTexts) {
  struct Case {
    long long price;
    const char* text;
  } cases[] = {
      {12340000, "  1234万円"},
      {12345000, "1234.5万円"},
      {12345600, "1234.56万円"},
      {12345678, "12345678円"},
  };
  for (const Case& c : cases) {
    const Sale s = {"20100001", "000404", "20210101", '1', c.price, "x"};
    ASSERT_TRUE(vlm().EntJvHS(Hs('1', "20210601", s)));
    EXPECT_EQ(vlm().GetSaleText("20100001", 0, 0), S(c.text)) << c.price;
    // The later deletion clears the sale for the next price. Without it the next record, with the
    // same market, day and make date, would be ignored and the old text would stay.
    ASSERT_TRUE(vlm().EntJvHS(Hs('0', "20210602", s)));
  }
}

TEST_F(SaleTest, OneStoredSaleByMarketAndDay) {
  // The market is passed as a number, so "000202" is looked up as 202.
  const std::string line = vlm().GetSaleRecord("19104567", 202, "20200713");
  EXPECT_EQ(line, Hs('1', "20210601", kYearling).substr(0, 194));
  EXPECT_EQ(vlm().GetSaleRecord("19104567", 202, "20200714"), "");
  EXPECT_EQ(vlm().GetSaleRecord("19104567", 203, "20200713"), "");
}

TEST_F(SaleTest, SaleListHoldsEachSaleOnce) {
  // Another horse at the market and day of kTwo: the sale is already listed, so the list stays at
  // three lines.
  const Sale sameSale = {"19100001", "000303", "20210518", '2', 3000000, "トレーニングセール"};
  ASSERT_TRUE(vlm().EntJvHS(Hs('1', "20210601", sameSale)));
  const auto list = SaleList();
  ASSERT_EQ(list.size(), 3u);
  // 8 + 8 bytes for the two days, 6 for the market, 40 for the host and 80 for the name make 142.
  EXPECT_EQ(list[0].size(), 142u);
  EXPECT_EQ(list[0], "2020071320200713000202" + Wide("日本競走馬協会", 40) +
                         Wide("セレクトセール 1歳", 80));
  EXPECT_FALSE(vlm().AddSaleList(Hs('1', "20210601", kTwo)));
  EXPECT_FALSE(vlm().AddSaleList("HY1"));
}

// A deletion removes the horse's line; it adds nothing to the sale list,
// even when its other fields are blank.
TEST_F(SaleTest, ADeletionRemovesTheLineAndLeavesTheSaleList) {
  const auto before = SaleList();
  std::string deletion = Hs('0', "20210701", kYearling);
  // The right sale is still removed, so what identifies it lies outside these 120 bytes.
  deletion.replace(47, 120, std::string(120, ' '));
  EXPECT_TRUE(vlm().EntJvHS(deletion));
  EXPECT_EQ(vlm().GetSaleText("19104567", 3, 0), "2");
  EXPECT_EQ(vlm().GetSaleRecord("19104567", 202, "20200713"), "");
  EXPECT_EQ(SaleList(), before);
}

TEST_F(SaleTest, AnOlderRecordChangesNothing) {
  Sale cheaper = kTwo;
  cheaper.price = 1000000;
  // True means that the record was accepted, not that it was stored: the price stays at 1234 and
  // does not become 100.
  EXPECT_TRUE(vlm().EntJvHS(Hs('1', "20210601", cheaper)));  // same make date
  EXPECT_TRUE(vlm().EntJvHS(Hs('0', "20200101", kTwo)));     // older deletion
  EXPECT_EQ(vlm().GetSalePrice("19104567", true), 1234);
  EXPECT_EQ(vlm().GetSaleText("19104567", 3, 0), "3");
}

TEST_F(SaleTest, RefusedRecords) {
  EXPECT_FALSE(vlm().EntJvHS(Hs('1', "20210601", kTwo).replace(0, 2, "HY")));
  EXPECT_FALSE(vlm().EntJvHS(Hs('1', "20210601", kTwo).substr(0, 150)));
  // Horses born before 1995 are stored but never read.
  const Sale old = {"94104567", "000101", "19950708", '1', 5000000, "x"};
  EXPECT_TRUE(vlm().EntJvHS(Hs('1', "20210601", old)));
  EXPECT_EQ(vlm().GetSaleText("94104567", 3, 0), "");
  EXPECT_EQ(vlm().GetSalePrice("94104567", false), 0);
}

}  // namespace
}  // namespace zelq
