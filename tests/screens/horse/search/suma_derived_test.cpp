// Values of a horse list entry read on first use: race summary, siblings,
// parents' ages and coats, and the values kept from the sale, name-meaning
// and owner data.
#include "screens/horse/search/suma_derived.h"

#include <gtest/gtest.h>

#include <string>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_cell_model.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_lower_panel.h"
#include "suma_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::SumaHorse;

// A breeding horse with its birth year and coat.
std::string Hn(int number, int kind, int birthYear, int coat) {
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", SJ(u8"ハンショク"));
  b.Set("BirthYear", birthYear).Set("SexCD", kind).Set("KeiroCD", coat);
  // EXPECT is used because an ASSERT cannot stand in a function that returns a value; a bad field
  // therefore fails the test but still yields a record.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// A horse of dam 12000001 (second dam 12000002) with its main and earned
// prize (10,000 yen) and wins.
std::string Sibling(const std::string& ketto, int sex, int main, int earned, int wins) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", SJ(u8"キョウダイ")).Set("SexCD", sex);
  b.SetAt("Ketto3HansyokuNum", 1, 12000001).SetAt("Ketto3HansyokuNum", 5, 12000002);
  // The arguments count 10,000 yen and the record counts 100 yen, hence the factor 100: 1000 is
  // stored as 100000. The cast comes first so that the product is formed in 64 bits.
  b.Set("RuikeiHonsyoHeiti", static_cast<int64_t>(main) * 100);
  b.Set("RuikeiSyutokuHeichi", static_cast<int64_t>(earned) * 100);
  b.SetAt("ChakuSogo", 0, wins);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class SumaDerivedTest : public test::VlmTest {
 protected:
  // The listed horse "21100001", born 2021 of sire 11000001 and dam 12000001.
  TXuma& Listed() {
    // Stores the record before listing it, since the row is built from the key alone. The
    // reference returned points into list_.Horses and is valid as long as that element stays where
    // it is.
    SumaHorse h;
    EXPECT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
    EXPECT_TRUE(list_.AddHorseByKey(h.key));
    return list_.Horses.back();
  }
  SumaList list_;
};

TEST_F(SumaDerivedTest, AHorseWithoutRacesIsCountedOnce) {
  TXuma& h = Listed();
  suma::EnsureRaceSummary(h);
  // -999 means looked up and no race found. It differs from the starting 0, which means not read
  // yet, so a horse without races need not be looked up again.
  EXPECT_EQ(h.RaceCount, -999);
  EXPECT_EQ(h.RaceCounts, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_TRUE(h.FirstRaceId.empty());
  EXPECT_TRUE(h.LatestRaceId.empty());
}

TEST_F(SumaDerivedTest, RaceIdsAreCountedByTheirCourseCode) {
  // Ids are 18 characters long and joined without a separator; the course stands in the two
  // characters after the date. Course 05 raises the first counter, 30 the second and A0 the third.
  // As the newest id leads, the latest race is the front piece and the first race the last piece;
  // with one id both are the same.
  struct Case {
    std::string ids;  // newest first
    int count;
    std::array<uint8_t, 3> places;
    std::string latest, first;
  } cases[] = {
      {"202405050511020301" "202310013001020105", 2, {1, 1, 0}, "202405050511020301", "202310013001020105"},
      {"20240303A005010208", 1, {0, 0, 1}, "20240303A005010208", "20240303A005010208"},
      {"202402020020010101" "202401014401020304", 2, {0, 1, 1}, "202402020020010101", "202401014401020304"},
      {"", -999, {0, 0, 0}, "", ""},
  };
  for (const Case& c : cases) {
    TXuma h;
    suma::SetRaceSummary(h, c.ids);
    EXPECT_EQ(h.RaceCount, c.count) << c.ids;
    EXPECT_EQ(h.RaceCounts, c.places) << c.ids;
    EXPECT_EQ(h.LatestRaceId, c.latest);
    EXPECT_EQ(h.FirstRaceId, c.first);
  }
}

TEST_F(SumaDerivedTest, ThreeSiblingsGiveSumAverageAndSortKeys) {
  TXuma& h = Listed();
  h.UXKtM2Code = 12000002;
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2018100011", 1, 1000, 900, 2)));
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2019100012", 2, 2000, 1800, 4)));
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2020100013", 1, 1500, 0, 0)));
  std::string text;
  // Starts at a value no case expects, so a call that failed to write the number would show up.
  int number = -1;
  suma::SiblingValue(h, 99, text, number, 0);
  // Three keys of eight digits, without the leading 20 of the stored number. The order is not that
  // of the main prize: the horse with 1500 but no win comes after the one with 1000.
  EXPECT_EQ(text, "19100012" "18100011" "20100013");
  // A sibling stored later is not searched for again.
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2017100014", 1, 9000, 9000, 9)));

  // The main prizes give 1000 + 2000 + 1500 = 4500, and 4500 / 3 = 1500.0. A new search would add
  // 9000 and make it 13500 from four horses. Codes 150 and 151 carry the same values padded with
  // zeros, so that comparing them as text ranks them by amount.
  const struct {
    int code;
    std::string text;
    int number;
  } cases[] = {
      {100, SJ(u8"  4500万(3)"), 4500},
      {101, SJ(u8" 1500.0万(3)"), 1500},
      {150, "0000045003", 4500},
      {151, "000015000003", 1500},
      {7, "", 0},
  };
  for (const auto& c : cases) {
    suma::SiblingValue(h, c.code, text, number, 0);
    EXPECT_EQ(text, c.text) << c.code;
    EXPECT_EQ(number, c.number) << c.code;
  }
  const std::string name(suma::GetSibling(h, 1).UXName.view());
  // Five double-byte characters make 10 bytes; the comparison stops there, and the full name is
  // used for the keys below.
  ASSERT_EQ(name.substr(0, 10), SJ(u8"キョウダイ"));
  suma::SiblingValue(h, 50, text, number, 1);
  // The key reads as earned prize 00001800, wins 04, main prize 00002000, four more zeros and the
  // name, so earned prize decides first and wins break a tie.
  EXPECT_EQ(text, "0000180004000020000000" + name);
  suma::SiblingValue(h, 50, text, number, 3);  // no win
  EXPECT_EQ(text, "");
  // The last argument lets a horse without a win have a key too; its earned prize and wins are
  // zero and the main prize of 1500 still shows.
  suma::SiblingValue(h, 50, text, number, 3, true);
  EXPECT_EQ(text, "0000000000000015000000" + name);
  EXPECT_GE(suma::GetSibling(h, 3).UXPtr, 0);
  // Positions count from 1, and one past the three siblings gives an entry with a negative pointer
  // and a key of zeros instead of failing.
  EXPECT_LT(suma::GetSibling(h, 4).UXPtr, 0);
  EXPECT_EQ(suma::GetSibling(h, 4).UXCode, "00000000");
}

TEST_F(SumaDerivedTest, NoSiblingsGiveEmptyValues) {
  TXuma& h = Listed();
  // Preset so that the first call has to clear the text, not merely leave it alone.
  std::string text = "x";
  int number = -1;
  for (int code : {100, 101, 150, 151}) {
    suma::SiblingValue(h, code, text, number, 0);
    EXPECT_EQ(text, "") << code;
    EXPECT_EQ(number, 0);
  }
  EXPECT_EQ(h.SiblingCache, "");
}

TEST_F(SumaDerivedTest, ParentsAgesAreLimitedAndUnknownAsOne) {
  // Sire and dam are aged at the horse's birth in 2021: 2021 - 2010 = 11 and 2021 - 2014 = 7. The
  // dam's dam is aged at the dam's birth instead: 2014 - 2000 = 14. A difference of 50 is kept,
  // while 51, a negative one or a missing year gives 1.
  struct Case {
    int sireYear, damYear, grandDamYear;
    bool grandDamStored;
    std::array<uint8_t, 6> ages;  // sire, dam, dam's dam, then coats
  } cases[] = {
      {2010, 2014, 2000, true, {11, 7, 14, 3, 4, 5}},
      {2010, 1970, 1990, true, {11, 1, 1, 3, 4, 5}},   // dam born 51 years before the horse
      {2010, 1971, 1960, true, {11, 50, 11, 3, 4, 5}},
      {0, 0, 2000, true, {1, 1, 1, 3, 4, 0}},          // no birth years: the dam's dam is not read
      {2022, 2014, 2000, false, {1, 7, 1, 3, 4, 0}},   // sire younger than the horse
  };
  int n = 0;
  for (const Case& c : cases) {
    // Moves the codes on by 100 for each case, so that no case finds a parent stored by an earlier
    // one.
    const int base = 100 * ++n;
    TXuma h;
    h.BirthDate = "20210405";
    h.UXKtF1Code = 11000000 + base;
    h.UXKtM1Code = 12000000 + base;
    h.UXKtM2Code = 12000001 + base;
    ASSERT_TRUE(Vlm().EntJvHN(Hn(h.UXKtF1Code, 1, c.sireYear, 3)));
    ASSERT_TRUE(Vlm().EntJvHN(Hn(h.UXKtM1Code, 2, c.damYear, 4)));
    if (c.grandDamStored) ASSERT_TRUE(Vlm().EntJvHN(Hn(h.UXKtM2Code, 2, c.grandDamYear, 5)));
    suma::EnsureSireInfo(h);
    suma::EnsureDamInfo(h);
    suma::EnsureGrandDamInfo(h);
    EXPECT_EQ(h.ParentAges, c.ages) << n;
  }
  TXuma none;  // no codes
  suma::EnsureSireInfo(none);
  suma::EnsureDamInfo(none);
  suma::EnsureGrandDamInfo(none);
  EXPECT_EQ(none.ParentAges, (std::array<uint8_t, 6>{1, 1, 1, 0, 0, 0}));
}

TEST_F(SumaDerivedTest, MissingSaleMeaningAndOwnerKeepTheirFallbacks) {
  TXuma& h = Listed();
  // No owner is stored under this code, so the silks become "-" while the other texts stay empty.
  h.UXOwnrCode = 123456;
  suma::EnsureSale(h);
  suma::EnsureNameMeaning(h);
  suma::EnsureSilks(h);
  EXPECT_EQ(h.SaleText, "");
  EXPECT_EQ(h.SaleMarket, "");
  EXPECT_EQ(h.NameMeaning, "");
  EXPECT_EQ(h.Silks, "-");
  EXPECT_EQ(suma::GetHorseComment(h.UXCode.view()), "");
  EXPECT_EQ(suma::GetCheckHorseComment(h.UXCode.view()), "");
  EXPECT_EQ(suma::GetCheckHorseDate(h.UXCode.view()), "");
}

// A sale of a horse by its first day, price (yen) and market.
std::string Sale(const std::string& key, const std::string& day, int64_t yen, const char8_t* market) {
  // The sale code takes the two-digit year and the first digit of the month, so 20220710 gives
  // 000220 and 20210705 gives 000210. Two sales of one year before October would share a code.
  devtools::JvRecordBuilder b("HS");
  b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("SaleCode", "000" + day.substr(2, 3));
  b.Set("SaleHostName", SJ(u8"ホスト")).Set("SaleName", detail::SjisFromU8(market));
  b.Set("FromDate", day).Set("ToDate", day).Set("Barei", 1).Set("Price", yen);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// Cells of listed horses whose values come from the store on first use.
class SumaStoredCellsTest : public SumaDerivedTest {
 protected:
  // Uses the fixture's context, so a flag set there holds for the later cells of the same test.
  SumaCell Cell(TXuma& h, int item) { return SumaCellOf(h, item, context_); }
  SumaCellContext context_;
};

TEST_F(SumaStoredCellsTest, AHorseWithoutRaces) {
  TXuma& h = Listed();
  ASSERT_EQ(h.RaceCount, 0);  // not read yet
  const struct {
    int item;
    std::string text;
    Color color;
  } cases[] = {
      {35, "  0/ 0", suma_color::kBlack},     {88, SJ(u8"未出"), suma_color::kSilver},
      {89, SJ(u8"未出"), suma_color::kSilver}, {85, " 0", suma_color::kBlack},
      {43, "", suma_color::kBlack},           {80, "", suma_color::kBlack},
  };
  for (const auto& c : cases) {
    const SumaCell cell = Cell(h, c.item);
    EXPECT_EQ(cell.text, c.text) << c.item;
    EXPECT_EQ(cell.color, c.color) << c.item;
  }
  // No Ensure function was called here: asking for the cells did the reading.
  EXPECT_EQ(h.RaceCount, -999);
}

TEST_F(SumaStoredCellsTest, ThreeSiblingsFillItems46To52FromOneSearch) {
  TXuma& h = Listed();
  h.UXKtM2Code = 12000002;
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2018100011", 1, 1000, 900, 2)));
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2019100012", 2, 2000, 1800, 4)));
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2020100013", 1, 1500, 0, 0)));
  const SumaCell first = Cell(h, 46);
  // A better sibling stored after the first cell is not searched for again.
  ASSERT_TRUE(Vlm().StoreUmaRecord(Sibling("2017100014", 2, 9000, 9000, 9)));
  // The number in brackets is the sibling's wins, best sibling first. Items 49 and 50 are empty
  // because there are three siblings, and a fourth would appear there if the search ran again.
  const struct {
    int item;
    std::string text;
    Color color, background;
  } cases[] = {
      {46, SJ(u8"[4]キョウダイ"), suma_color::kRed, suma_color::kLightCyan},
      {47, SJ(u8"[2]キョウダイ"), suma_color::kBlack, suma_color::kWhite},
      {48, "[0]", suma_color::kGray, suma_color::kWhite},
      {49, "", suma_color::kBlack, suma_color::kWhite},
      {50, "", suma_color::kBlack, suma_color::kWhite},
      {51, SJ(u8"  4500万(3)"), suma_color::kBlue, suma_color::kWhite},
      {52, SJ(u8" 1500.0万(3)"), suma_color::kBlack, suma_color::kWhite},
  };
  EXPECT_EQ(first.text, cases[0].text);
  for (const auto& c : cases) {
    const SumaCell cell = Cell(h, c.item);
    EXPECT_EQ(cell.text, c.text) << c.item;
    EXPECT_EQ(cell.color, c.color) << c.item;
    EXPECT_EQ(cell.background, c.background) << c.item;
  }
  // The flag changes how the cell is drawn, not what was found, so the winless sibling gets its
  // name from the keys already kept.
  context_.showMaiden = true;
  EXPECT_EQ(Cell(h, 48).text, SJ(u8"[0]キョウダイ"));
  EXPECT_EQ(h.SiblingCache, "19100012" "18100011" "20100013");
}

TEST_F(SumaStoredCellsTest, TheDamsAgeAtTheBirth) {
  const struct {
    int dam, birthYear;
    std::string text;
    Color color;
  } cases[] = {
      {12000101, 1970, SJ(u8"不明"), suma_color::kSilver},  // 51 years before the horse
      {12000102, 1971, "50" + SJ(u8"歳"), suma_color::kBlack},
      {12000103, 2014, " 7" + SJ(u8"歳"), suma_color::kRed},
      {12000104, 2004, "17" + SJ(u8"歳"), suma_color::kBlue},
      {12000105, 0, SJ(u8"不明"), suma_color::kSilver},     // no birth year
      {12000106, -1, SJ(u8"不明"), suma_color::kSilver},    // no record
  };
  TXuma& listed = Listed();
  for (const auto& c : cases) {
    if (c.birthYear >= 0) ASSERT_TRUE(Vlm().EntJvHN(Hn(c.dam, 2, c.birthYear, 4)));
    // A copy of a row whose dam has not been read yet. Working on the row itself would carry the
    // age from the first case into the others.
    TXuma h = listed;
    h.UXKtM1Code = c.dam;
    const SumaCell cell = Cell(h, 53);
    EXPECT_EQ(cell.text, c.text) << c.dam;
    EXPECT_EQ(cell.color, c.color) << c.dam;
  }
}

TEST_F(SumaStoredCellsTest, AStoredSaleInTheListAndTheLowerPanel) {
  TXuma& h = Listed();
  ASSERT_TRUE(Vlm().EntJvHS(Sale("21100001", "20220710", 120000000, u8"セレクトセール")));
  // The older sale is stored last, so the cells below show that the newest date decides and not
  // the order of storing.
  ASSERT_TRUE(Vlm().EntJvHS(Sale("21100001", "20210705", 5000000, u8"当歳セール")));
  // The newest sale's price with a note of the others, and its market.
  const SumaCell price = Cell(h, 40);
  // 120,000,000 yen is 12000 in units of 10,000, set right in six places. The note and the aqua
  // background go with there being more than one sale.
  EXPECT_EQ(price.text, SJ(u8" 12000万円(他)"));
  EXPECT_EQ(price.color, suma_color::kRed);
  EXPECT_EQ(price.background, suma_color::kAqua);
  const SumaCell market = Cell(h, 62);
  EXPECT_EQ(market.text, SJ(u8"セレクトセール"));
  EXPECT_EQ(market.background, suma_color::kAqua);
  const SumaLowerPanel panel = ShowLowerPanel(h, 1, false, false);
  EXPECT_EQ(panel.plPrice.text, SJ(u8" 12000万円(他)"));
  EXPECT_EQ(panel.plPrice.color, suma_color::kRed);
  EXPECT_TRUE(panel.priceShown);


  // One sale: no note, blue from 1000万円.
  SumaHorse other;
  other.key = "21100002";
  ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(other)));
  ASSERT_TRUE(list_.AddHorseByKey(other.key));
  ASSERT_TRUE(Vlm().EntJvHS(Sale(other.key, "20230705", 15000000, u8"サマーセール")));
  // Takes the row just added, which stands last in the list.
  TXuma& once = list_.Horses.back();
  EXPECT_EQ(Cell(once, 40).text, SJ(u8"  1500万円"));
  EXPECT_EQ(Cell(once, 40).color, suma_color::kBlue);
  EXPECT_EQ(Cell(once, 40).background, suma_color::kWhite);
  EXPECT_EQ(Cell(once, 62).text, SJ(u8"サマーセール"));
}

}  // namespace
}  // namespace zelq
