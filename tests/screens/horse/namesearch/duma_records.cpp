/*
 * Builds the raw UM, HN and CH records of the search tests from a few fields, and puts horses into
 * the store or straight into index files. DumaUmRecord is the base of both ways: StoreDumaHorses
 * hands its records to the store one by one, while WriteDumaIndexFile turns one record into an
 * index entry and repeats it.
 */
#include "duma_records.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "store/uma_files.h"

namespace zelq::test {

std::string DumaUmRecord(const DumaHorse& h) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "20" + h.key).Set("DelKubun", std::string(1, h.deregistered));
  b.Set("RegDate", "20230601").Set("DelDate", "00000000").Set("BirthDate", "20" + h.key.substr(0, 2) + "0405");
  b.Set("Bamei", detail::SjisFromU8(h.name)).Set("ZaikyuFlag", std::string(1, h.stabled));
  b.Set("SexCD", h.sex).Set("KeiroCD", 2).Set("ChokyosiCode", h.trainer);
  // Each pair is the element of Ketto3HansyokuNum and the number for it: sire 0, dam 1, second dam
  // 5, third dam 13.
  const std::array<std::pair<int, int>, 4> pedigree = {{{0, h.sire}, {1, h.dam}, {5, h.dam2}, {13, h.dam3}}};
  for (const auto& [element, number] : pedigree) b.SetAt("Ketto3HansyokuNum", element, number);
  b.SetAt("Ketto3Bamei", 0, SJ(u8"チチウマ")).SetAt("Ketto3Bamei", 1, SJ(u8"ハハウマ"));
  b.Set("BanusiCode", h.owner).Set("BanusiName", SJ(u8"ゼルク商事"));
  b.Set("BreederCode", h.breeder).Set("BreederName", SJ(u8"日高牧場"));
  // The struct holds units of 10,000 yen and the record units of 100 yen, so 1600 is written as
  // 160000.
  b.Set("RuikeiSyutokuHeichi", h.earned * 100).Set("RuikeiHonsyoHeiti", h.main * 100);
  for (size_t k = 0; k < h.placings.size(); ++k) b.SetAt("ChakuSogo", static_cast<int>(k), h.placings[k]);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

bool StoreDumaHorses(const std::vector<DumaHorse>& horses) {
  for (const DumaHorse& h : horses) {
    // The first refusal ends the loop; horses stored before it stay stored.
    if (!Vlm().StoreUmaRecord(DumaUmRecord(h))) return false;
  }
  return true;
}

std::string DumaMareRecord(int number, int birthYear, int ownDam) {
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", SJ(u8"ハハウマ"));
  b.Set("BirthYear", birthYear).Set("SexCD", 2).Set("HansyokuMNum", ownDam);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string DumaTrainerRecord() {
  devtools::JvRecordBuilder b("CH");
  b.Header('1', "20240101").Set("ChokyosiCode", 1234).Set("ChokyosiRyakusyo", SJ(u8"佐藤太郎")).Set("TozaiCD", 1);
  b.Set("ChokyosiNameKana", SJ(u8"ｻﾄｳ            ﾀﾛｳ"));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

void WriteDumaIndexFile(int birthYear, int part, int firstSerial, int count) {
  DumaHorse h;
  h.key = std::to_string(birthYear % 100) + "000001";
  // The part doubles as the sex code, so the entry built agrees with the file it goes into.
  h.sex = part;
  h.placings = {1};
  std::array<char, 64> entry{};
  ASSERT_TRUE(UmaStorePart::BuildUmaIndexEntry(DumaUmRecord(h), entry, 0));
  const std::filesystem::path path = SjisToPath(UmaIndexPath(birthYear, part));
  std::filesystem::create_directories(path.parent_path());
  std::string bytes;
  bytes.reserve(static_cast<size_t>(count) * entry.size());
  for (int i = 0; i < count; ++i) {
    // The serial packs its decimal digits in pairs, one pair to a byte: 212000 becomes 21, 20 and
    // 0. Only these bytes differ between entries, so 12000 entries cost one record build.
    uma::PutSerial(static_cast<uma::Serial>((firstSerial + i) / 10000 << 16 | (firstSerial + i) / 100 % 100 << 8 |
                                            (firstSerial + i) % 100),
                   entry.data() + uma::kUdSerial);
    bytes.append(entry.data(), entry.size());
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good());
}

}  // namespace zelq::test
