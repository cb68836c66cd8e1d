/*
 * Turns the plain trade and horse descriptions of the tests into records and stores them through
 * the same entry calls that take real data. Each record is built field by field, a builder error
 * failing the running test, and then handed to the store, whose refusal fails it too. Trades and
 * horses are stored separately and meet only by key, so a test may leave a traded horse without a
 * record.
 */
#include "seri_fixture.h"

#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {

std::string HsRecord(const Trade& t) {
  devtools::JvRecordBuilder b("HS");
  // The key lacks its century: "22…" becomes "2022…" and "94…" becomes "1994…", with 50 as the
  // border.
  b.Header('1', t.makeDate)
      .Set("KettoNum", std::string(t.key.substr(0, 2) < "50" ? "20" : "19") + t.key)
      .Set("HansyokuFNum", t.sire)
      .Set("HansyokuMNum", t.dam)
      .Set("BirthYear", t.birthYear)
      .Set("SaleCode", t.market)
      .Set("SaleHostName", t.organiser.empty() ? SJ(u8"日本競走馬協会") : t.organiser)
      .Set("SaleName", t.marketName.empty() ? SJ(u8"セレクトセール") : t.marketName)
      .Set("FromDate", t.firstDay)
      .Set("ToDate", t.lastDay)
      .Set("Barei", std::stoi(t.firstDay.substr(0, 4)) - t.birthYear)
      .Set("Price", static_cast<int64_t>(t.price));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string SeriUmRecord(const SeriHorse& h) {
  devtools::JvRecordBuilder b("UM");
  // Prizes arrive in 10,000 yen and are multiplied by 100, so 5000 is written as 500000.
  b.Header('1', "20240501")
      .Set("KettoNum", "20" + h.key)
      .Set("BirthDate", "20" + h.key.substr(0, 2) + "0401")
      .Set("Bamei", h.name)
      .Set("SexCD", 1)
      .Set("DelKubun", std::string(1, h.deregistered))
      .Set("ZaikyuFlag", std::string(1, h.inStable))
      .Set("RuikeiSyutokuHeichi", static_cast<int64_t>(h.earned) * 100)
      .Set("RuikeiHonsyoHeiti", static_cast<int64_t>(h.main) * 100)
      .SetAt("ChakuSogo", 0, h.first)
      .SetAt("ChakuSogo", 1, h.second)
      .SetAt("ChakuSogo", 2, h.third)
      .SetAt("ChakuSogo", 5, h.other);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

void SeriFixture::Add(const Trade& t) { ASSERT_TRUE(vlm().EntJvHS(HsRecord(t))); }

void SeriFixture::AddHorse(const SeriHorse& h) {
  ASSERT_TRUE(vlm().StoreUmaRecord(SeriUmRecord(h)));
}

}  // namespace zelq::test
