// Copying old-format comments into the stores: the keys and texts taken from
// old records written byte for byte, overwriting what is stored, the counts
// and messages, a stop in the third year, one file, chosen meetings, and the
// start-up offers made once.
#include "userdata/old_comment_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/wait_session.h"
#include "comment_test_env.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "userdata/comment_files.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Records every text; presses stop at the first text starting with `stopAt`.
class StoppingWait final : public WaitView {
 public:
  void ShowText(std::string_view text) override {
    texts.emplace_back(text);
    if (!stopAt.empty() && text.starts_with(stopAt) && session != nullptr) session->PressStop();
  }
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {
    if (session != nullptr) session->Tick();
  }
  WaitSession* session = nullptr;
  std::string stopAt;
  std::vector<std::string> texts;
};

class OldCommentConversionTest : public test::CommentTest {
 protected:
  OldCommentConversionTest() {
    Vlm().CurYear = 2024;
    Vlm().KolDataFolder = Vlm().PersonalDataFolder + "KCOM_DATA/";
    wait_.session = &session_;
  }
  // A KOL file of a year: lines of the 18-character id and the text.
  void WriteKol(int year, const std::string& lines) {
    Write("KCOM_DATA/" + std::to_string(year) + "/KC" + std::to_string(year) + "01.DAT", lines);
  }
  std::string Forecast(const std::string& key) {
    std::string text;
    GetYosKekComment(key, 0, &text);
    return text;
  }
  std::string Last() { return Messages().empty() ? std::string() : Messages().back(); }

  StoppingWait wait_;
  WaitSession session_{wait_, false};
};

TEST_F(OldCommentConversionTest, ForecastCommentsOverwriteWhatIsStoredAndAreCountedOnce) {
  // 東京 2012 meeting A day 3 race 12: horses 1 and 5, a blank text, a
  // local course left out, a bad race number.
  Write(SJ(u8"MD12A東.DAT"),
        test::OldRecord("0512A312010" + SJ(u8"先行力あり")) +
            test::OldRecord("0512A312050  end  ") + test::OldRecord("0512A312070") +
            test::OldRecord("3012A312010local") + test::OldRecord("0512A399010bad race"));
  ASSERT_TRUE(SetYosKekComment("0512A31205", "stored before", 0, false));
  notices_.entries.clear();
  EXPECT_EQ(ConvertOldRaceComments(0, false, session_), 2);
  EXPECT_EQ(Forecast("0512A31201"), SJ(u8"先行力あり"));
  EXPECT_EQ(Forecast("0512A31205"), "end");
  EXPECT_EQ(Last(), "2" + SJ(u8" 件の旧予想コメントを新仕様にコピーしました."));
  EXPECT_EQ(notices_.entries.size(), 1u);    // one notice for the run
  EXPECT_TRUE(Exists(SJ(u8"MD12A東.DAT")));  // the old file stays
  // The wait texts name the year and the entries.
  EXPECT_NE(
      std::find(wait_.texts.begin(), wait_.texts.end(), SJ(u8"[2012年] 予想コメント 変換中 (2/4)")),
      wait_.texts.end());
  // Nothing of a kind: said so.
  EXPECT_EQ(ConvertOldRaceComments(2, false, session_), 0);
  EXPECT_EQ(Last(), SJ(u8"有効な旧レースコメントはありませんでした."));
}

TEST_F(OldCommentConversionTest, AStopInTheThirdYearReportsWhatWasCopied) {
  const auto line = [](int year, const char* text) {
    return std::to_string(year) + "0529050210" + "1103" + text + "\r\n";
  };
  WriteKol(2022, line(2022, "one") + line(2022, "two"));
  WriteKol(2023, line(2023, "three"));
  WriteKol(2024, line(2024, "four"));
  wait_.stopAt = SJ(u8"[2024年]");
  EXPECT_EQ(ConvertOldKolComments(2022, 2024, true, 3, session_), 3);
  EXPECT_EQ(Last(),
            "3" + SJ(u8" 件の旧KOL関係者コメントを新仕様にコピーしました.") + "\r\n\r\n" +
                SJ(u8"変換処理が中断されましたので、変換が完了していない可能性があります.") +
                "\r\n" +
                SJ(u8"後ほど、メインメニューから 旧KOL関係者コメント の変換処理を実行して下さい."));
  std::string text;
  const auto runner = [](int year) {
    return RaceIdToRaceKey(std::to_string(year) + "052905021011" + "03");
  };
  EXPECT_TRUE(GetKolComment(runner(2022), "0529", 0, false, &text));
  EXPECT_EQ(text, "two");  // the later line of the same runner
  EXPECT_FALSE(GetKolComment(runner(2024), "0529", 0, false, &text));
  // From the menu the note about the menu is left out.
  wait_.stopAt = SJ(u8"[2023年]");
  ConvertOldKolComments(2022, 2024, false, 3, session_);
  EXPECT_TRUE(Last().ends_with(SJ(u8"変換が完了していない可能性があります.")));
}

TEST_F(OldCommentConversionTest, OneFileAndChosenMeetings) {
  // A 146-byte file of two records without a valid entry.
  Write(SJ(u8"MD12B東.DAT"),
        test::OldRecord("0512B112010") + test::OldRecord("0512B199010no race"));
  const std::string empty = Name(SJ(u8"MD12B東.DAT"));
  EXPECT_EQ(ConvertOldCommentsOfFile(0, empty), 0);
  EXPECT_EQ(Last(), SJ(u8"ファイル内に有効な旧予想コメントデータが見つかりませんでした.") +
                        "\r\n\r\n" + empty + " (Size: 146 byte)");
  Write(SJ(u8"MS12A東.DAT"),
        test::OldRecord("0512A312031" + SJ(u8"伸びた")) + test::OldRecord("0512A312001race"));
  EXPECT_EQ(ConvertOldCommentsOfFile(1, Name(SJ(u8"MS12A東.DAT"))), 1);
  EXPECT_EQ(ConvertOldYosKekCommentFile(2, Name(SJ(u8"MS12A東.DAT"))),
            0);  // race comments: none here
  // Meetings "12" + "05" + "A" and one without a file.
  EXPECT_EQ(ConvertOldCommentsByMeeting(1, {"1205A", "1205C"}, session_), 1);
  EXPECT_EQ(Last(), "2" + SJ(u8" 開催で計 ") + "1" + SJ(u8" 件の旧結果コメントを変換しました.") +
                        "\r\n\r\n" + SJ(u8"旧仕様のファイルはそのまま残ります."));
  EXPECT_EQ(ConvertOldCommentsByMeeting(0, {"1205C"}, session_), 0);
  EXPECT_EQ(Last(),
            SJ(u8"指定された開催( 1 件)に有効な旧予想コメントデータが見つかりませんでした."));
}

TEST_F(OldCommentConversionTest, HorseCommentsOfEveryBirthYear) {
  Write("MU65.DAT", test::OldRecord("65100012   " + SJ(u8"古い馬")));
  Write("MU24.DAT", test::OldRecord("24100034   new") + test::OldRecord("2410003X   not a key"));
  EXPECT_EQ(ConvertOldUmaComments(), 2);
  std::string text;
  EXPECT_TRUE(GetUmaComment("65100012", &text));
  EXPECT_EQ(text, SJ(u8"古い馬"));
  EXPECT_EQ(Last(), "2" + SJ(u8" 件の旧馬コメントを新仕様にコピーしました"));
}

TEST_F(OldCommentConversionTest, TheStartUpOfferIsMadeOnceAndDecliningSaysHowToCopyLater) {
  Write(SJ(u8"MD12A東.DAT"), test::OldRecord("0512A312010kept"));
  const auto run = [this](const std::function<int(WaitSession&)>& job) { return job(session_); };
  env_.messenger().Script(Answer::kNo);
  OfferRaceCommentConversion(0, run);
  ASSERT_GE(Messages().size(), 2u);
  EXPECT_TRUE(Messages()[Messages().size() - 2].starts_with(
      SJ(u8"[予想コメント] の仕様が変更され、文字数制限が無くなりました.")));
  EXPECT_EQ(
      Last(),
      SJ(u8"次回以降の起動時には、このメッセージは表示されません.\r\n\r\n"
         u8"変換する場合には、メインメニューから「旧仕様のコメント一括変換」を実行して下さい."));
  EXPECT_EQ(Forecast("0512A31201"), "");
  // The store folder is there now: no second offer, though the old file stays.
  const size_t said = Messages().size();
  OfferRaceCommentConversion(0, run);
  EXPECT_EQ(Messages().size(), said);
  // Another kind's offer, taken: copied at once.
  Write(SJ(u8"MS12A東.DAT"), test::OldRecord("0512A312031late"));
  env_.messenger().Script(Answer::kYes);
  OfferRaceCommentConversion(1, run);
  std::string text;
  EXPECT_TRUE(GetYosKekComment("0512A31203", 1, &text));
  EXPECT_EQ(text, "late");
  // Without old files the folder is made and nothing is asked.
  const size_t before = Messages().size();
  OfferUmaCommentConversion();
  EXPECT_EQ(Messages().size(), before);
  EXPECT_TRUE(std::filesystem::is_directory(SjisToPath(UmaCommentFileName(kCommentFolderRequest))));
}

}  // namespace
}  // namespace zelq
