/*
 * Turns small structs of test values into the raw JV-Data records that the search tests store.
 * Each function fills a JvRecordBuilder by field name, checks that the builder accepted every
 * field, and hands over the finished string. Keys come with 8 digits and get "20" in front to form
 * the registration number.
 */
#include "suma_records.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {

std::string SumaUmRecord(const SumaHorse& h) {
  devtools::JvRecordBuilder b("UM");
  b.Header(h.dataKind, "20240501").Set("KettoNum", "20" + h.key);
  b.Set("DelKubun", std::string(1, h.delKubun)).Set("RegDate", "20230601").Set("DelDate", "00000000");
  b.Set("BirthDate", "20210405").Set("Bamei", h.name.empty() ? SJ(u8"ゼルクスター") : h.name);
  // A blank is expressed by not setting the field at all.
  if (h.zaikyu != ' ') b.Set("ZaikyuFlag", std::string(1, h.zaikyu));
  b.Set("SexCD", h.sex).Set("KeiroCD", 2);
  b.SetAt("Ketto3HansyokuNum", 0, 11000001).SetAt("Ketto3Bamei", 0, SJ(u8"チチウマ"));
  b.SetAt("Ketto3HansyokuNum", 1, 12000001).SetAt("Ketto3Bamei", 1, SJ(u8"ハハウマ"));
  b.SetAt("Ketto3HansyokuNum", 4, 11000002);  // dam's sire without a name
  b.Set("RuikeiHonsyoHeiti", h.honshoFlat).Set("RuikeiHonsyoSyogai", h.honshoJump);
  if (h.placings) {
    // The nines in the central sum would stand out in a result if that group were read in place of
    // the overall one.
    const std::pair<const char*, std::array<int, 6>> groups[] = {
        {"ChakuSogo", {5, 1, 0, 0, 0, 2}},      {"ChakuChuo", {9, 9, 9, 9, 9, 9}},
        {"ChakuSibaMigi", {1, 1, 0, 0, 0, 1}},  {"ChakuSibaHidari", {1, 0, 0, 0, 1, 0}},
        {"ChakuDirtChoku", {2, 0, 0, 1, 0, 0}}, {"ChakuSyogai", {0, 0, 1, 0, 0, 0}}};
    for (const auto& [field, counts] : groups) {
      for (int k = 0; k < 6; ++k) b.SetAt(field, k, counts[static_cast<size_t>(k)]);
    }
  }
  // A non-fatal check, since the fatal gtest assertions cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string SumaSkRecord(const SumaFoal& f) {
  devtools::JvRecordBuilder b("SK");
  b.Header(f.dataKind, "20240501").Set("KettoNum", "20" + f.key).Set("BirthDate", "20220310");
  b.Set("SexCD", 2).Set("KeiroCD", 1).Set("SankuMochiKubun", std::string(1, f.mochi));
  // Slot 0 is the sire and slot 1 the dam.
  b.SetAt("HansyokuNum", 0, 11000001).SetAt("HansyokuNum", 1, f.dam);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string SumaHnRecord(int number, const std::string& name) {
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", name).Set("BirthYear", 2012).Set("SexCD", 2);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

}  // namespace zelq::test
