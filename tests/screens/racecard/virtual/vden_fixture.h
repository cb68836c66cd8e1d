#pragma once
// The virtual race card maker over a store of a few horses and jockeys:
// horses "テストホース" (colt, key 21100001, trainer 501), "ヒンバノコ"
// (filly, key 21100002) and "サンサイバ" (colt, key 21100003); jockeys
// 4 "武田" and 6 "岡部" (the latter not stored, so it is found by no name).

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/virtual/vden_maker.h"
#include "support/test_vlm.h"

namespace zelq::test {

class VdenTest : public VlmTest {
 protected:
  VdenTest() {
    Horse("2021100001", SJ(u8"テストホース"), 1);
    Horse("2021100002", SJ(u8"ヒンバノコ"), 2);
    Horse("2021100003", SJ(u8"サンサイバ"), 1);
    Jockey(4, SJ(u8"武田"));
    vlm().LoadKisiTable();
  }
  TVLM& vlm() { return env_.vlm(); }
  // The messages shown since the fixture was made.
  const std::vector<std::string>& said() { return env_.messenger().texts(); }

  void Horse(const std::string& ketto, const std::string& name, int sex) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", sex);
    b.Set("BirthDate", "20210405").Set("ChokyosiCode", 501);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take()));
  }
  void Jockey(int code, const std::string& name) {
    devtools::JvRecordBuilder b("KS");
    b.Header('1', "20240101").Set("KisyuCode", code).Set("KisyuRyakusyo", name);
    b.Set("KisyuNameKana", SJ(u8"ﾀｹﾀﾞ ﾕﾀｶ"));
    b.Set("BirthDate", "19900101").Set("TozaiCD", 1);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().EntJvKS(b.Take()));
  }
  // Distinct horse names of 5 katakana: "カソウ" and two more.
  static std::string NameNo(int i) {
    static const char8_t* const kKana[] = {u8"ア", u8"イ", u8"ウ", u8"エ", u8"オ", u8"カ",
                                           u8"キ", u8"ク", u8"ケ", u8"コ", u8"サ"};
    return SJ(u8"カソウ") + detail::SjisFromU8(kKana[i / 11 % 11]) + detail::SjisFromU8(kKana[i % 11]);
  }
};

}  // namespace zelq::test
