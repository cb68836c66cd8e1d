// The race-day menu's personal-data export over the card day of 2024-06-02
// with the user's data stored through its stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/tvlm.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "dden_bulk_test_support.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_bulk_my_export.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Runs the personal-data export over a stored card day and checks both the CSV it writes and its
// closing message. The constructor stores one ticket plus marks and comments for a few races,
// opens the day and scripts the file chooser to accept the suggested name. Each test then installs
// a StoppingWait before calling ExportPersonalData, because that object supplies the wait window
// the bulk run works in and decides at which poll it is stopped.
class BulkMyExportTest : public test::VlmTest {
 protected:
  BulkMyExportTest() {
    test::StoreCardDay();
    std::filesystem::create_directories(env_.dir() / "txt");
    // The trailing slash matters: the expected path is formed by plain concatenation, TextOutDir +
    // "MY240602.CSV".
    Vlm().TextOutDir = PathToSjis(env_.dir() / "txt") + "/";
    // Tokyo 1R's tickets.
    TPmemData memo;
    memo.RaceKey = "05243101";
    memo.Month = "06";
    memo.Day = "02";
    memo.RunnerCount = 3;
    TFoList list;
    TFoData& fo = AddFo(list);
    fo.BetType = kFoWin;
    fo.Horse1 = 2;
    fo.Amount = 10;
    // Kept so the tests can expect this exact line after the "ZELQ_DFCS," prefix; they check where
    // the line lands, not how its fields are built.
    betLine_ = BuildPmemCsv(memo, list);
    EXPECT_TRUE(WritePdCsvLine(betLine_));
    EXPECT_TRUE(SetUmaMark("0524310102", SJ(u8"◎"), true, 1));
    EXPECT_TRUE(SetUmaMark("0824310101", SJ(u8"○"), true, 2));
    EXPECT_TRUE(SetRaceMark("05243102", "01" + SJ(u8"注目"), 1, false));
    EXPECT_TRUE(SetYosKekComment("0524310103", SJ(u8"逃げ, 粘る"), 0, false));
    EXPECT_TRUE(SetYosKekComment("0824311101", SJ(u8"未確定の予想"), 0, false));  // entries only: not exported
    EXPECT_TRUE(SetYosKekComment("0824310102", SJ(u8" 差し "), 1, false));
    EXPECT_TRUE(SetKolComment("0524310101", "0602", SJ(u8"関係者談"), 0, false));
    EXPECT_TRUE(SetRaceComment("08243111", SJ(u8"荒れる"), false));
    day_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
    // Records the request for the title and name checks, then accepts the suggested path, which is
    // where Written() looks.
    dialogs_.onFile = [this](const FileChooserRequest& r) {
      asked_ = r;
      return r.initialName;
    };
  }
  std::string Written() { return test::ReadAll(env_.dir() / "txt" / "MY240602.CSV"); }
  // A summary line: the title fitted to 18 bytes, a tab and the count.
  static std::string Sum(const std::string& fitted, int count) {
    // The count is right-aligned to four places, so 1 gives three spaces and "1"; the padding
    // holds for counts up to 99.
    return SJ(u8"　") + fitted + "\t" + std::string(count < 10 ? "   " : "  ") + std::to_string(count) + SJ(u8"件") + "\r\n";
  }

  // Declared before day_, which is built on it, so the day is destroyed first.
  test::FakeDdenView view_;
  std::unique_ptr<TDden> day_;
  test::FakeCommonDialogs dialogs_;
  FileChooserRequest asked_;
  std::string betLine_;
};

TEST_F(BulkMyExportTest, SectionsInOrder) {
  test::StoppingWait wait;
  ExportPersonalData(*day_);
  EXPECT_EQ(asked_.title, SJ(u8"個人データ・エクスポート・ファイル名の指定"));
  const std::string file = Vlm().TextOutDir + "MY240602.CSV";
  EXPECT_EQ(asked_.initialName, file);
  // A comment is quoted when it holds a comma or has spaces at its ends, and is otherwise written
  // bare. The KOL line carries a long key: 0524310101 with date 0602 becomes 20240602, then 05,
  // 03, 01, race 01 and horse 01.
  EXPECT_EQ(Written(), "ZELQ_DFCS," + betLine_ + "\r\n" +                                  //
                           "ZELQ_DUM1,0524310102," + SJ(u8"◎") + "\r\n" +                  //
                           "ZELQ_DUM2,0824310101," + SJ(u8"○") + "\r\n" +                  //
                           "ZELQ_DRM1,05243102,01" + SJ(u8"注目") + "\r\n" +               //
                           "ZELQ_DYC1,0524310103,\"" + SJ(u8"逃げ, 粘る") + "\"\r\n" +     //
                           "ZELQ_DKC1,0824310102,\"" + SJ(u8" 差し ") + "\"\r\n" +         //
                           "ZELQ_DKO1,202406020503010101," + SJ(u8"関係者談") + "\r\n" +   //
                           "ZELQ_DRC1,08243111," + SJ(u8"荒れる") + "\r\n");
  // Titles are padded by bytes, not characters: 馬印1 takes 5, six full-width spaces take 12 and one
  // plain space makes 18.
  const std::string summary = Sum(SJ(u8"買い目データ　　　"), 1) + Sum(SJ(u8"馬印1　　　　　　 "), 1) +
                              Sum(SJ(u8"馬印2　　　　　　 "), 1) + Sum(SJ(u8"レース印1　　　　 "), 1) +
                              Sum(SJ(u8"予想コメント　　　"), 1) + Sum(SJ(u8"結果コメント　　　"), 1) +
                              Sum(SJ(u8"KOL関係者コメント "), 1) + Sum(SJ(u8"レースコメント　　"), 1);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル [ ") + file + SJ(u8" ] に") + "\r\n\r\n" + summary +
                                                 "\r\n" + SJ(u8"以上のデータを出力しました."));
}

TEST_F(BulkMyExportTest, AMultiLineCommentStaysInItsField) {
  // The line break inside the text equals the one that ends a record, so only the quotes keep the
  // comment in one field.
  ASSERT_TRUE(SetRaceComment("05243103", SJ(u8"一行目") + "\r\n" + SJ(u8"二行目"), false));
  test::StoppingWait wait;
  ExportPersonalData(*day_);
  EXPECT_NE(Written().find("ZELQ_DRC1,05243103,\"" + SJ(u8"一行目") + "\r\n" + SJ(u8"二行目") + "\"\r\n"),
            std::string::npos);
}

TEST_F(BulkMyExportTest, AStopKeepsTheLinesWrittenBefore) {
  // 24 races: the bet section polls 24 times; "中断" at the second race of
  // the horse-mark section.
  test::StoppingWait wait(26);
  ExportPersonalData(*day_);
  // Poll 25 was Tokyo 1R, whose mark is already written; the stop at poll 26 comes before the
  // second mark set, so Kyoto's ○ is absent.
  EXPECT_EQ(Written(), "ZELQ_DFCS," + betLine_ + "\r\n" + "ZELQ_DUM1,0524310102," + SJ(u8"◎") + "\r\n");
  // The section being worked on when the stop came still reports its count of 1, followed by the
  // stop notice and the usual closing sentence.
  EXPECT_TRUE(env_.messenger().texts().back().ends_with(Sum(SJ(u8"馬印1　　　　　　 "), 1) +
                                                        SJ(u8"(ここまでで中断しました．．．)") + "\r\n\r\n" +
                                                        SJ(u8"以上のデータを出力しました.")));
}

}  // namespace
}  // namespace zelq
