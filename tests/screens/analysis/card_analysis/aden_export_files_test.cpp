// The card analysis's exports compared byte for byte with their files under
// fixtures/aden_outputs: the past race-id files DX, DZ, LX and LZ with the
// new-style ids and the old ones, and the forecast-comment export. Four
// runners of 東京 3回 12日 11R (28 May 2023): one with seven stored runs,
// one with two, one with none and one whose horse key gives no
// registration number and whose bracket is not drawn.
#include <gtest/gtest.h>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_race_id_files.h"
#include "screens/analysis/card_analysis/aden_race_lists.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

std::string AdenExportFile(const std::string& name) {
  return test::ReadAll(std::string(ZELQ_ANALYSIS_FIXTURES) + "/aden_outputs/" + name);
}

class CardAnalysisExportFilesTest : public test::VlmTest {
 protected:
  CardAnalysisExportFilesTest() {
    Shared().TextOut.EnvFlag.Set(16, '0');  // blanks do not quote a CSV field
    a_.YearYY = "23";
    a_.LoadDate = "230528";
    a_.LoadedDays = "230528";
    Add(1, 1, u8"アルファ", "20100001");
    Add(2, 3, u8"ベータ", "20100002");
    Add(3, 5, u8"ガンマ", "20100003");
    Add(0, 7, u8"デルタ", "");
    a_.FinishLoad();
  }
  void Add(int waku, int umaban, const char8_t* name, const char* key) {
    TADen d;
    d.Place = "05";
    d.Kai = '3';
    d.Nichi = 'C';
    d.RaceNo = "11";
    d.RaceName = SJ(u8"日本ダービー");
    d.MonthDay = "0528";
    d.Distance = 2400;
    d.Waku = static_cast<std::uint8_t>(waku);
    d.Umaban = static_cast<std::uint8_t>(umaban);
    d.Uma.UXCode = key;
    d.Uma.UXName = Utf8ToSjis(reinterpret_cast<const char*>(name));
    a_.Runners.push_back(d);
  }
  // The stored runs before the race, newest first.
  static std::string Runs(const CardAnalysis&, const TADen& d) {
    switch (d.Umaban) {
      case 1:
        return "202304300502041207202304020603020511202302190501080903202212280605080114"
               "202211270905081002202210160804040606202209111004120216";
      case 3:
        return "202304160602080704202303050602040105";
      case 7:
        return "202305070502061002";
      default:
        return {};
    }
  }
  CardAnalysis a_;
};

TEST_F(CardAnalysisExportFilesTest, ThePastRaceIdFilesWithNewAndOldIds) {
  for (const bool newId : {true, false}) {
    const std::string style = newId ? "_new" : "_old";
    EXPECT_EQ(AdenPast5RaceIds(a_, newId, Runs), AdenExportFile("dx" + style + ".csv")) << style;
    EXPECT_EQ(AdenAllPastRaceIds(a_, newId, Runs), AdenExportFile("dz" + style + ".csv")) << style;
    EXPECT_EQ(AdenPastRacePairs(a_, false, newId, Runs), AdenExportFile("lx" + style + ".csv"))
        << style;
    EXPECT_EQ(AdenPastRacePairs(a_, true, newId, Runs), AdenExportFile("lz" + style + ".csv"))
        << style;
  }
}

// The runner without a drawn bracket is left out, and said so.
TEST_F(CardAnalysisExportFilesTest, TheForecastCommentExport) {
  ASSERT_TRUE(SetYosKekComment("05233C1101", "He said \"go\"", 0, false));
  ASSERT_TRUE(SetYosKekComment("05233C1103", SJ(u8"逃げ,粘る"), 0, false));
  ASSERT_TRUE(SetYosKekComment("05233C1107", SJ(u8"本命"), 0, false));
  ASSERT_TRUE(SetYosKekComment("05233C1105", SJ(u8"結果"), 1, false));  // not a forecast
  bool skipped = false;
  EXPECT_EQ(AdenExportComments(a_, 0, true, false, &skipped),
            AdenExportFile("forecast_comments_new.csv"));
  EXPECT_TRUE(skipped);
  EXPECT_EQ(AdenExportComments(a_, 0, false, true, &skipped),
            AdenExportFile("forecast_comments_old_all.csv"));
}

}  // namespace
}  // namespace zelq
