// The shell's lookups: vote history, bet tickets, special registrations,
// pedigree corrections, silks, dragged names and the WIN5 window.
#include <gtest/gtest.h>

#include "app/bet_log.h"
#include "app/open_screens.h"
#include "app/shell_lookups.h"
#include "app/screen_registry.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "store/ketto_corrections.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Today is 2024-06-01 10:00.
class ShellLookupsTest : public test::VlmTest {
 protected:
  std::filesystem::path Config(const std::string& name) { return env_.dir() / "config" / name; }
  std::filesystem::path Data(const std::string& rel) { return env_.dir() / "DATA" / rel; }
  // Keeps the refresh codes in the order they arrive, so a test can check both which broadcasts
  // were sent and how many.
  struct Screen : RefreshReceiver {
    void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
    std::vector<int> codes;
  };
};

TEST_F(ShellLookupsTest, VoteStateWithinThreeDays) {
  TVLM& v = env_.vlm();
  // Accepted votes: 東京(5) 11R on 05-31 for 06-01; 京都(8) 12R (c) not accepted (X).
  v.BetLogLines = {"202405311530B00200000010" "5b" "0123", "202406011000X00100000005" "8c" "0000",
                   "short"};
  const struct {
    std::string id;
    int state;
    std::string text;
  } cases[] = {
      {"2024060105030211", 2, SJ(u8"投票済")},
      {"2024060108030212", 1, SJ(u8"未投票")},
      {"2024060405030211", 1, SJ(u8"未投票")},  // 3 days ahead, no vote for it yet
      {"2024052805030211", 0, ""},             // 4 days before today
      {"2024060505030211", 0, ""},             // 4 days ahead
      {"2024060135030211", 0, ""},             // a local race is never voted here
  };
  // State 0 means the race is outside the window of three days either side of today, or is no race
  // that can be voted here. State 1 is a race in the window without an accepted vote, and 2 one
  // with such a vote. The refused X line therefore leaves its race at 1.
  for (const auto& c : cases) {
    EXPECT_EQ(GetRaceVoteState(c.id), c.state) << c.id;
    EXPECT_EQ(RaceVoteStateText(c.id), c.text) << c.id;
  }
  // A date alone is too short for a race id and gets a text of its own, not the empty text of
  // state 0.
  EXPECT_EQ(RaceVoteStateText("20240601"), SJ(u8"不明なID"));
  // A vote 4 days before the race does not count for it.
  v.BetLogLines = {"202405281530B00200000010" "5b" "0123"};
  // The place and race still match "5b", so it is the date stamp of the line that rules this vote
  // out.
  EXPECT_EQ(GetRaceVoteState("2024060105030211"), 1);
}

// The line is stamped from the clock, not from the Today set earlier, and Today moves on to the
// new date with it. The key "3b" is published as "0311", place 03 and race 11, before the screens
// are told. An empty key clears the old one, so that screens do not take the second line for a
// change to the same race, and it is still announced.
TEST_F(ShellLookupsTest, BetLogLinesAreStampedAndAnnounced) {
  Screen screen;
  env_.vlm().receivers().Add(&screen);
  env_.clock().Set(DateTime{2024, 6, 2, 9, 5, 0, 0});
  AddBetLogLine("B00200000010" "3b" "0123", "3b");
  EXPECT_EQ(env_.vlm().BetLogLines.back(), "202406020905B00200000010" "3b" "0123");
  EXPECT_EQ(env_.vlm().ChangedBetKey, "0311");
  EXPECT_EQ(env_.vlm().Today, "20240602");
  AddBetLogLine("B00100000001w50000", "");
  EXPECT_EQ(env_.vlm().ChangedBetKey, "");
  EXPECT_EQ(screen.codes, (std::vector<int>{kRefreshBets, kRefreshBets}));
  // The receiver list belongs to the fixture and outlives this local screen, so the screen must be
  // taken out before it is destroyed.
  env_.vlm().receivers().Remove(&screen);
}

// An empty log writes no file. When the log has grown long, the earlier BetLog.log moves to the
// first free number, here 0002 because 0001 is taken and must not be overwritten. Memory then
// keeps the last 200 lines: of 0 to 1000, those from 801 on.
TEST_F(ShellLookupsTest, BetLogRotation) {
  std::filesystem::create_directories(env_.dir() / "config");
  TVLM& v = env_.vlm();
  EXPECT_TRUE(RotateBetLog());
  EXPECT_FALSE(std::filesystem::exists(Config("BetLog.log")));
  v.BetLogLines = {"a", "b"};
  ASSERT_TRUE(RotateBetLog());
  EXPECT_EQ(test::ReadAll(Config("BetLog.log")), "a\r\nb\r\n");
  test::WriteAll(Config("BetLog0001.log"), "older");
  v.BetLogLines.clear();
  for (int i = 0; i < 1001; ++i) v.BetLogLines.push_back(std::to_string(i));
  ASSERT_TRUE(RotateBetLog());
  EXPECT_EQ(test::ReadAll(Config("BetLog0001.log")), "older");
  EXPECT_EQ(test::ReadAll(Config("BetLog0002.log")), "a\r\nb\r\n");
  ASSERT_EQ(v.BetLogLines.size(), 200u);
  EXPECT_EQ(v.BetLogLines.front(), "801");
  // Reading the log back gives the same 200 lines, so a restart continues from the state the
  // rotation left in memory.
  LoadBetLog();
  EXPECT_EQ(v.BetLogLines.size(), 200u);
  EXPECT_EQ(v.BetLogLines.back(), "1000");
}

TEST_F(ShellLookupsTest, SpecialRegistrationFiles) {
  // Special registrations of Saturday 06-08 and of 05-25.
  test::WriteAll(Data("DE_DATA/2024/TK20240608.DAT"), "x\r\n");
  test::WriteAll(Data("DE_DATA/2024/TK20240525.DAT"), "y\r\n");
  const struct {
    std::string date;
    std::string found;
  } cases[] = {{"240608", "TK20240608"}, {"240607", "TK20240608"}, {"240609", "TK20240608"},
               {"240614", "TK20240608"}, {"240615", ""},           {"240531", "TK20240525"},
               {"", "TK20240608"}};
  // The file of Saturday the 8th answers from the day before it up to Friday the 14th; the 15th
  // would need a file of its own. The 31st of May falls back to the file of the 25th. An empty
  // date finds the coming Saturday's file, counted from today, 06-01.
  for (const auto& c : cases) {
    const std::string file = FindTokuDenFile(c.date);
    // The path ends in a name of 10 characters and ".DAT", so the name starts 14 characters from
    // the end.
    EXPECT_EQ(file.empty() ? "" : file.substr(file.size() - 14, 10), c.found) << c.date;
  }
  std::vector<std::string> opened;
  int parent = 0;
  env_.vlm().RaceCardRoot = 4;
  env_.vlm().Screens().Set<OpenTokuDenSelectReq>([&](const OpenTokuDenSelectReq& r, const OpenContext& ctx) {
    opened.push_back(r.file);
    parent = ctx.parent;
    return true;
  });
  // Mode 3 only asks whether there is a file: it opens nothing and stays silent when there is
  // none. Mode 2 opens the screen under RaceCardRoot, and tells the user if the file is missing.
  EXPECT_TRUE(OpenTokuDenSelect("240608", 3));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(OpenTokuDenSelect("240608", 2));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(parent, 4);
  EXPECT_FALSE(OpenTokuDenSelect("240615", 2));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"2024年 6月15日の特別登録データはありません."));
  const size_t said = env_.messenger().texts().size();
  EXPECT_FALSE(OpenTokuDenSelect("240615", 3));
  EXPECT_EQ(env_.messenger().texts().size(), said);
}

TEST_F(ShellLookupsTest, PedigreeCorrectionsFollowTheirSwitchAndFile) {
  // A line without a pair of numbers is skipped and the lines after it still count. Blanks around
  // a number are dropped, and its leading zero is lost in the conversion to an integer.
  test::WriteAll(Config("VL_HCDF.LST"), "01000001,01234567\r\nbad line\r\n 01000002 , 07654321 \r\n");
  test::WriteAll(Config("VL_HCDM.LST"), "01000001,02222222\r\n");
  EXPECT_EQ(FindKettoCorrectF("01000001"), 1234567);
  EXPECT_EQ(FindKettoCorrectF("01000002"), 7654321);
  EXPECT_EQ(FindKettoCorrectF("01000003"), 0);
  EXPECT_EQ(FindKettoCorrectM("01000001"), 2222222);
  env_.vlm().MainWindow.KettoCorrect = 0;
  EXPECT_EQ(FindKettoCorrectF("01000001"), 0);
  env_.vlm().MainWindow.KettoCorrect = 1;
  // The lookup has to notice a file that was changed or removed while the program runs, and not
  // answer from the earlier contents. A third field on the line is ignored.
  test::WriteAll(Config("VL_HCDF.LST"), "01000001,09999999,longer line\r\n");
  EXPECT_EQ(FindKettoCorrectF("01000001"), 9999999);
  std::filesystem::remove(Config("VL_HCDF.LST"));
  EXPECT_EQ(FindKettoCorrectF("01000001"), 0);
}

// The order of the steps matters, as the answer for the same number changes with the disk: 0
// without the folder, -1 with the folder but no picture, 1 with the picture. File names have six
// digits, so 0 and 1000000 are refused with 254 before the disk counts.
TEST_F(ShellLookupsTest, SilksAndDraggedNames) {
  EXPECT_EQ(FukuImageStatus(0), 254);
  EXPECT_EQ(FukuImageStatus(1000000), 254);
  EXPECT_EQ(FukuImageStatus(12), 0);
  std::filesystem::create_directories(Data("FUKU_DATA"));
  EXPECT_EQ(FukuImageStatus(12), -1);
  test::WriteAll(Data("FUKU_DATA/000012.bmp"), "BM");
  EXPECT_EQ(FukuImageStatus(12), 1);
  EXPECT_EQ(FukuDataPath(12), env_.vlm().VelmorDir + "FUKU_DATA/000012.bmp");

  const struct {
    std::string text;
    bool name;
  } cases[] = {{SJ(u8"ディープ"), true}, {SJ(u8" アイ "), true}, {SJ(u8"馬"), false},
               {SJ(u8"馬名"), false},     {SJ(u8"調教師"), false}, {std::string(19, 'A'), false},
               {"AB\tC", false},         {"ABCD", true}};
  // The word for "horse name" is refused as a word and not for its length: it takes four bytes,
  // just as "ABCD" does, which passes. Blanks around a name do no harm, but a tab inside it does.
  for (const auto& c : cases) EXPECT_EQ(IsDragUmaName(c.text), c.name) << c.text;
}

TEST_F(ShellLookupsTest, Win5ResultWindowOrMessage) {
  test::FakeCommonDialogs dialogs;
  ShowWin5Result("240602");
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"2024年 6月 2日のWIN5のデータがありません."));
  test::WriteAll(Data("W5_DATA/2024/WF240602.DAT"), "WF3" + std::string(700, '0') + "\r\n");
  ShowWin5Result("240602");
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"WIN5経過・結果 [20240602]"));
  // Searching backwards from position 0 can match only at the start, so this checks what the text
  // begins with.
  EXPECT_EQ(dialogs.texts[0].rfind(SJ(u8"[WIN5 経過/結果]"), 0), 0u);
}

}  // namespace
}  // namespace zelq
