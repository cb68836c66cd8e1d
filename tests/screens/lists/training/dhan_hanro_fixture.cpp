/*
 * Builds data records field by field and passes them to the store's own writers, so the
 * hill-training tests read back what the store itself wrote. The storing functions first create
 * the data folder, then fill a record, check that the builder accepted it and hand it over. They
 * write into the current Vlm(), so a test environment must exist before they are called. Their
 * ASSERT checks leave only the helper: the calling test is marked as failed but runs on.
 */
#include "dhan_hanro_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "store/day_record_files.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

namespace {

// A rejected field is reported with the builder's message, but the check does not stop the helper,
// so the record is still taken and passed on.
std::string HanroBuilt(JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

JvRecordBuilder HanroHcOf(const HanroRun& r) {
  JvRecordBuilder b("HC");
  b.Header('1', "20240601")
      .Set("TresenKubun", r.centre)
      .Set("ChokyoDate", r.date)
      .Set("ChokyoTime", r.time);
  // The fixtures use eight-digit horse keys that start with a two-digit birth year; the record
  // wants the century too, so "21100001" is written as "2021100001".
  b.Set("KettoNum", "20" + r.key);
  // A time that was not measured is delivered as zeros.
  b.Set("HaronTime4", r.t4).Set("LapTime4", r.l4).Set("HaronTime3", r.t3).Set("LapTime3", r.l3);
  b.Set("HaronTime2", r.t2).Set("LapTime2", r.l2).Set("LapTime1", r.l1);
  return b;
}

void HanroDataFolder() { std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir)); }

}  // namespace

std::string HanroLineOf(const HanroRun& run) {
  JvRecordBuilder b = HanroHcOf(run);
  // The day file's line is a slice of the full HC record, so the parser can be tested on it
  // without storing anything.
  return HanroBuilt(b).substr(kHcLine, kHcLineBytes);
}

void StoreHanroRuns(const std::vector<HanroRun>& runs) {
  HanroDataFolder();
  std::vector<std::string> records;
  for (const HanroRun& r : runs) {
    JvRecordBuilder b = HanroHcOf(r);
    records.push_back(HanroBuilt(b));
  }
  ASSERT_TRUE(Vlm().EntJvHC(records));
}

void StoreHanroHorse(const HanroHorse& h) {
  HanroDataFolder();
  JvRecordBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "20" + h.key).Set("Bamei", h.name).Set("SexCD", h.sex);
  b.Set("BirthDate", "20" + h.key.substr(0, 2) + "0401").Set("ChokyosiCode", h.trainer);
  // Money is given in 万円 and written times 100, so 600 becomes 60000. The cast comes before the
  // multiplication, which therefore runs in 64 bits.
  b.Set("RuikeiHonsyoHeiti", static_cast<int64_t>(h.honsho) * 100);
  b.Set("RuikeiSyutokuHeichi", static_cast<int64_t>(h.shutoku) * 100);
  // Slot 0 counts the wins and slot 5 the other starts; the same numbers go into both the overall
  // and the 中央 table.
  b.SetAt("ChakuSogo", 0, h.wins).SetAt("ChakuSogo", 5, h.others);
  b.SetAt("ChakuChuo", 0, h.wins).SetAt("ChakuChuo", 5, h.others);
  b.SetAt("Ketto3HansyokuNum", 0, h.sire);
  ASSERT_TRUE(Vlm().StoreUmaRecord(HanroBuilt(b))) << h.key;
}

void StoreHanroOffspring(std::string_view key, int sex, int sire, std::string_view sireName,
                         int dam, std::string_view damName) {
  HanroDataFolder();
  TVLM& v = Vlm();
  const auto breeding = [&](int number, int horseSex, std::string_view name) {
    JvRecordBuilder b("HN");
    b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", name).Set("SexCD", horseSex);
    b.Set("BirthYear", 2012);
    ASSERT_TRUE(v.EntJvHN(HanroBuilt(b)));
  };
  // An empty name skips only the breeding record. The parent's number is still written into the SK
  // record below and then points to a horse without a record.
  if (!sireName.empty()) breeding(sire, 1, sireName);
  if (!damName.empty()) breeding(dam, 2, damName);
  JvRecordBuilder b("SK");
  b.Header('1', "20240501").Set("KettoNum", "20" + std::string(key)).Set("SexCD", sex);
  // The birth year comes from the key, so "21100002" is born on 15 March 2021 and its age agrees
  // with its key.
  b.Set("BirthDate", "20" + std::string(key.substr(0, 2)) + "0315").Set("KeiroCD", 1);
  b.SetAt("HansyokuNum", 0, sire).SetAt("HansyokuNum", 1, dam);
  ASSERT_TRUE(v.EntJvSK(HanroBuilt(b))) << key;
}

void StoreHanroNameMeaning(std::string_view key, std::string_view name) {
  HanroDataFolder();
  JvRecordBuilder b("HY");
  b.Header('1', "20240501")
      .Set("KettoNum", "20" + std::string(key))
      .Set("Bamei", name)
      .Set("Origin", "X");
  ASSERT_TRUE(Vlm().EntJvHY(HanroBuilt(b))) << key;
}

}  // namespace zelq::test
