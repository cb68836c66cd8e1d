// "JV-Data等一括出力" of the horse list: the stored horse master records and
// the registration numbers, with and without the race ids. The expected
// files are written from the output's description: the record as stored
// without its line end and trimmed, race ids newest first.
#include "screens/horse/search/suma_jvdata_out.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The runner record of a horse in a race (16-character race id).
std::string Se(const std::string& raceId, int umaban, const std::string& key) {
  devtools::JvRecordBuilder b("SE");
  b.Header('7', "20240101").SetRaceId(raceId).Set("Umaban", umaban).Set("KettoNum", "20" + key);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class SumaJvDataOutTest : public test::VlmTest {
 protected:
  // "21100001" raced twice, "21100002" never, "22100001" is known only from
  // its offspring record and raced once.
  void SetUp() override {
    test::SumaHorse a;
    a.key = "21100001";
    a.placings = true;
    umA_ = test::SumaUmRecord(a);
    test::SumaHorse b;
    b.key = "21100002";
    b.name = SJ(u8"ゼルクアロー");
    umB_ = test::SumaUmRecord(b);
    ASSERT_TRUE(Vlm().StoreUmaRecord(umA_));
    ASSERT_TRUE(Vlm().StoreUmaRecord(umB_));
    test::SumaFoal f;
    f.key = "22100001";
    ASSERT_TRUE(Vlm().EntJvSK(test::SumaSkRecord(f)));
    // Delivered oldest first; the index keeps them newest first.
    ASSERT_TRUE(Vlm().UpdateJvURIX(Se("2023101405010203", 4, "21100001")));
    ASSERT_TRUE(Vlm().UpdateJvURIX(Se("2024042808020511", 7, "21100001")));
    ASSERT_TRUE(Vlm().UpdateJvURIX(Se("2024051205020801", 12, "22100001")));
    list_.IncludeUnregistered = 1;
    for (const char* key : {"21100001", "21100002", "22100001"}) ASSERT_TRUE(list_.AddHorseByKey(key));
  }

  // The stored record as the output gives it: without its line end, trimmed.
  static std::string Stored(const std::string& um) { return std::string(TrimView(um.substr(0, 1575))); }

  std::string Write(int tag, const SumaWaitPoll& poll = {}) {
    std::string file;
    EXPECT_TRUE(WriteSumaJvData(list_, tag, [&](std::string_view line) {
      file.append(line).append("\r\n");
      return true;
    }, poll));
    return file;
  }

  std::string umA_, umB_;
  SumaList list_;
};

TEST_F(SumaJvDataOutTest, EachTagWritesItsFile) {
  const std::string idsA = "202404280802051107" "202310140501020304";
  const std::string idC = "202405120502080112";
  EXPECT_EQ(Write(kSumaJvMaster), Stored(umA_) + "\r\n" + Stored(umB_) + "\r\n");
  EXPECT_EQ(Write(kSumaJvMasterRaces), Stored(umA_) + idsA + "\r\n" + Stored(umB_) + "\r\n" + idC + "\r\n");
  EXPECT_EQ(Write(kSumaJvKettoRaces), "2021100001" + idsA + "\r\n2021100002\r\n2022100001" + idC + "\r\n");
  EXPECT_EQ(Write(kSumaJvKettoRacesCsv),
            "2021100001,202404280802051107,202310140501020304\r\n"
            "2021100002\r\n"
            "2022100001,202405120502080112\r\n");
  // The stored record is the whole horse record: its placings are in it.
  EXPECT_NE(Stored(umA_), Stored(test::SumaUmRecord(test::SumaHorse{})));
  // What the list shows of the offspring-only horse is left as it was.
  EXPECT_EQ(list_.Horses[2].UXPtr, -1);
  EXPECT_EQ(list_.Horses[2].UXMark, 'x');
}

TEST_F(SumaJvDataOutTest, RowsGoInDisplayOrder) {
  list_.SortAscending = false;
  EXPECT_EQ(Write(kSumaJvKettoRacesCsv),
            "2022100001,202405120502080112\r\n"
            "2021100002\r\n"
            "2021100001,202404280802051107,202310140501020304\r\n");
}

TEST_F(SumaJvDataOutTest, AStopEndsAfterTheHorseInWhichItCameAndKeepsTheLines) {
  std::vector<std::string> texts;
  std::string file;
  const bool done = WriteSumaJvData(
      list_, kSumaJvKettoRaces,
      [&](std::string_view line) {
        file.append(line).append("\r\n");
        return true;
      },
      [&](std::string_view text) {
        texts.emplace_back(text);
        return texts.size() == 2;  // "中断" pressed while the second horse runs
      });
  EXPECT_FALSE(done);
  EXPECT_EQ(file, "2021100001202404280802051107202310140501020304\r\n2021100002\r\n");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], SJ(u8"JV-Data一括出力中 処理  2/ 3頭 出力"));
  EXPECT_EQ(SumaJvDataProgressText(12, 340), SJ(u8"JV-Data一括出力中 処理 12/340頭 出力"));
}

TEST_F(SumaJvDataOutTest, AFailedWriteEndsTheRun) {
  int calls = 0;
  EXPECT_FALSE(WriteSumaJvData(list_, kSumaJvKettoRaces, [&](std::string_view) { return ++calls > 1 && false; }, {}));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zelq
