// Searches over the week and the outputs of the special-registration window.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "screens/specialreg/toku_select.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "toku_fixture.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Stands in for the window so that TfmTTDS runs without widgets: its notifications do nothing, and
// its own address serves as a non-null owner handle.
class QuietTtdsView final : public TtdsView {
 public:
  std::string FormName() const override { return "fmTTDS"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void WeekLoaded() override {}
  void RaceShown() override {}
  void* OwnerHandle() override { return this; }
};

std::string Fixture(const char* name) {
  return test::ReadAll(std::string(ZELQ_SPECIALREG_FIXTURES) + "/" + name);
}

// Opens the fixture week before each test. The constructor body runs once w_ exists, and adds the
// race card root first because OpenTokuFile takes it as an argument.
class TokuOutputsTest : public test::VlmTest {
 protected:
  TokuOutputsTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    EXPECT_TRUE(w_.OpenTokuFile(test::StoreFixtureWeek(), Vlm().RaceCardRoot));
  }
  std::string LastMessage() {
    return env_.messenger().texts().empty() ? std::string() : env_.messenger().texts().back();
  }
  std::string OutFile(const char* name) const { return PathToSjis(env_.dir() / name); }
  std::string ReadOut(const char* name) const { return test::ReadAll(env_.dir() / name); }

  // Declared before w_, which is constructed with a reference to it and must be destroyed first.
  QuietTtdsView view_;
  TfmTTDS w_{view_};
  // Three full-width blanks fill a six-character name up to the nine-character name column; the
  // seven-character ナナシノゴンベ below takes two.
  const std::string fw_ = SJ(u8"　　　");
};

TEST_F(TokuOutputsTest, OneHorseIsFoundInEveryRaceItIsNominatedFor) {
  const std::string found = w_.FindHorseByName(SJ(u8"ゼルクアロー"));
  EXPECT_EQ(found, SJ(u8"ゼルクアロー は、以下のレースに登録しています\r\n"
                      u8"\r\n    3東京1 11R  青嵐特別  芝1400m"
                      u8"\r\n    3京都1 11R  ゼルクＳ  ダ1800m"
                      u8"\r\n    3東京2 11R  若葉特別  芝1400m"));
  EXPECT_EQ(LastMessage(), found);
  // Names are compared byte for byte: half-width katakana finds nothing.
  EXPECT_EQ(w_.FindHorseByName(SJ(u8"ｾﾞﾙｸｱﾛｰ")), SJ(u8"ｾﾞﾙｸｱﾛｰ は登録していません"));
  // Blanks do not count.
  EXPECT_EQ(w_.FindHorseByName(SJ(u8"ヒカリノミチ　")).substr(0, 12), SJ(u8"ヒカリノミチ"));
  EXPECT_NE(LastMessage().find(SJ(u8"若葉特別")), std::string::npos);
}

TEST_F(TokuOutputsTest, ANameListIsSearchedOnceForEachNameInListOrder) {
  test::FakeCommonDialogs dialogs;
  const std::vector<std::string> lines = {
      SJ(u8"1 ヒカリノミチ 注目"), SJ(u8"ゼルクアロー"), SJ(u8"ヒカリノミチ"),
      SJ(u8"アイウエオカキクケコ"),  // ten katakana: not a name
      SJ(u8"ナナシノゴンベ"), "", "abc"};
  // Three of the seven lines count: the number and remark around the first name are dropped, its
  // repetition is skipped, and a name without any registration still counts.
  EXPECT_EQ(w_.FindHorseList(lines), 3);
  ASSERT_EQ(dialogs.texts.size(), 1u);
  // The number in front belongs to the name, not to the line: ゼルクアロー keeps 2 for all three of its
  // races.
  EXPECT_EQ(dialogs.texts[0],
            SJ(u8"リスト内の馬の登録状況は以下の通りです(リスト順/複数登録有り)\r\n\r\n") +
                SJ(u8"\r\n   1: ヒカリノミチ") + fw_ + SJ(u8"  3東京2 11R  若葉特別      芝1400m") +
                SJ(u8"\r\n   2: ゼルクアロー") + fw_ + SJ(u8"  3東京1 11R  青嵐特別      芝1400m") +
                SJ(u8"\r\n   2: ゼルクアロー") + fw_ + SJ(u8"  3京都1 11R  ゼルクＳ      ダ1800m") +
                SJ(u8"\r\n   2: ゼルクアロー") + fw_ + SJ(u8"  3東京2 11R  若葉特別      芝1400m") +
                SJ(u8"\r\n   3: ナナシノゴンベ") + SJ(u8"　　") + SJ(u8"    は 登録されていません"));
  EXPECT_EQ(w_.FindHorseList({"abc", ""}), 0);
  // Still one text: a list without names opens no dialog.
  EXPECT_EQ(dialogs.texts.size(), 1u);
}

TEST_F(TokuOutputsTest, TheSearchCommandsAskForTheNameOrReadTheClipboard) {
  test::FakeCommonDialogs dialogs;
  // Answers the name prompt as if the user had typed the name and accepted it.
  dialogs.onText = [](std::string* text) {
    *text = SJ(u8"ヒカリノミチ");
    return true;
  };
  w_.ScanOneHorse();
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"馬名入力"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"馬名を入力して下さい(全角カタカナ)"));
  EXPECT_TRUE(LastMessage().starts_with(SJ(u8"ヒカリノミチ は、以下のレースに登録しています")));
  CopyToClipboard("abc\r\n123\r\n");
  w_.ScanListClipboard();
  EXPECT_EQ(LastMessage(), SJ(u8"クリップボード内に馬名が見つかりません"));
  CopyToClipboard(SJ(u8"ゼルクアロー\r\n"));
  w_.ScanListClipboard();
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_NE(dialogs.texts[0].find(SJ(u8"ゼルクＳ")), std::string::npos);
}

TEST_F(TokuOutputsTest, TheDuplicateTabListsTheOtherRacesOfAHorse) {
  struct Case {
    int race;
    std::string text;
  } cases[] = {
      {0, SJ(u8"ゼルクアロー") + fw_ + SJ(u8" [京 ゼルクＳ     ダ1800] [東 若葉特別     芝1400]\r\n")},
      {1, SJ(u8"ゼルクアロー") + fw_ + SJ(u8" [東 青嵐特別     芝1400] [東 若葉特別     芝1400]\r\n")},
      {2, SJ(u8"ゼルクアロー") + fw_ + SJ(u8" [東 青嵐特別     芝1400] [京 ゼルクＳ     ダ1800]\r\n")},
  };
  // Only ゼルクアロー is nominated more than once, so each race gives a single line, which leaves out
  // the race being shown.
  for (const Case& c : cases) {
    w_.SelectRace(c.race);
    EXPECT_EQ(w_.BuildDuplicateText(), c.text) << c.race;
  }
}

TEST_F(TokuOutputsTest, CheckHorsesAndCommentedHorsesGetTheirTabs) {
  // The list knows a horse by its pedigree number without the leading century: 2020104003 becomes
  // 20104003. The file is written by hand here, so it has to be loaded explicitly before the tabs
  // are built.
  test::WriteAll(env_.dir() / "config" / "CHECKUMA.LST", "20104003240501" "2" + SJ(u8"次走注目") + "\r\n");
  CheckHorses().LoadCheckHorseList();
  ASSERT_TRUE(SetUmaComment("19104002", SJ(u8"叩き良化"), false));
  ASSERT_TRUE(SetUmaComment("20104001", SJ(u8"　"), false));  // blank: no row
  EXPECT_EQ(w_.BuildCheckHorseList(), std::vector<std::string>{"20104003" + SJ(u8"ミドリノカゼ") + fw_});
  EXPECT_EQ(w_.BuildCommentHorseList(), std::vector<std::string>{"19104002" + SJ(u8"アオバスター") + fw_});
  // The tabs cover the shown race only. ゼルクアロー runs here too, but its blank comment gives no row.
  w_.SelectRace(2);
  EXPECT_TRUE(w_.BuildCheckHorseList().empty());
  EXPECT_TRUE(w_.BuildCommentHorseList().empty());
}

TEST_F(TokuOutputsTest, ClipboardItemsCopyTheCheckedNominees) {
  w_.SelectRace(1);
  w_.CheckAll(true);
  EXPECT_TRUE(w_.CopyRaceText(0));
  std::string text;
  ClipboardText(&text);
  EXPECT_EQ(text, SJ(u8"ゼルクアロー\r\nハヤテボーイ\r\nサクラノユメ\r\n"));
  w_.CheckAll(false);
  // Hand-picks the nominee without pedigree number and sex, so the line below has question marks
  // for sex and age; the weight 540 prints as 54 and the exchange mark '2' as [外].
  w_.Nominees[1].checked = true;
  EXPECT_TRUE(w_.CopyRaceText(1));
  ClipboardText(&text);
  EXPECT_EQ(text, SJ(u8"ハヤテボーイ") + fw_ + SJ(u8"   ？ ?  54   [外]\r\n"));
  w_.Nominees[1].checked = false;
  // Nothing is checked any more, yet item 11 still copies the race heading, whose count of 3
  // covers all nominees.
  EXPECT_TRUE(w_.CopyRaceText(11));
  ClipboardText(&text);
  EXPECT_TRUE(text.starts_with(SJ(u8"2024年 6月 8日  [3回京都1日目]  登録 3頭\r\n")));
}

TEST_F(TokuOutputsTest, TheRaceCsvHoldsTheCheckedNominees) {
  w_.SelectRace(1);
  // Leaves out the middle nominee, so the expected file shows that unchecked ones are skipped.
  w_.Nominees[0].checked = w_.Nominees[2].checked = true;
  ASSERT_TRUE(w_.WriteRaceText(16, OutFile("race.csv")));
  EXPECT_EQ(ReadOut("race.csv"), Fixture("race_csv.csv"));
}

TEST_F(TokuOutputsTest, WeekOutputsWriteEveryRaceWithAllItsNominees) {
  struct Case {
    int tag;
    const char* fixture;
  } cases[] = {{11, "week_text.txt"}, {16, "week_csv.csv"}, {12, "week_duplicates.txt"}};
  // The race is selected and a nominee checked anew for each output, so that neither the check nor
  // the selected row can come from the former round. The fixture's name also names the file
  // written.
  for (const Case& c : cases) {
    w_.SelectRace(1);
    w_.Nominees[1].checked = true;  // the week output ignores checks
    ASSERT_TRUE(w_.WriteAllRaces(c.tag, OutFile(c.fixture)));
    EXPECT_EQ(ReadOut(c.fixture), Fixture(c.fixture)) << c.tag;
    EXPECT_EQ(w_.ShownRace(), 1);  // the former row again
  }
}

TEST_F(TokuOutputsTest, ARaceWithoutDuplicatesSaysSo) {
  test::TkRace lone = test::NamedRace("2024061505030311", SJ(u8"次週特別"));
  lone.nominees = {test::NumberedNominee(1)};
  // These races fall a week after the fixture week, so the file has to be looked up by its own day
  // and loaded in place of the one opened by the constructor. A single race with a single nominee
  // cannot hold a duplicate.
  test::StoreTokuWeek({lone});
  ASSERT_TRUE(w_.LoadTokuFile(FindTokuFile("240615")));
  const std::string text = w_.BuildRaceText(12);
  const std::string body = SJ(u8"------------------------------------\r\n"
                              u8"このレースには重複登録馬はいません\r\n"
                              u8"------------------------------------\r\n");
  // Only the end is compared, since tag 12 frames the sentence with rules and may put a heading
  // before it; tag 2 below gives the bare sentence.
  EXPECT_TRUE(text.ends_with(body)) << text;
  EXPECT_EQ(w_.BuildRaceText(2), SJ(u8"このレースには重複登録馬はいません\r\n"));
}

TEST_F(TokuOutputsTest, ABlankRaceTextIsNotCopied) {
  // A failed load does not keep the former week: the horse found in three races before now gives
  // an empty text, not even the answer that it is not registered.
  ASSERT_FALSE(w_.LoadTokuFile(OutFile("none.dat")));
  EXPECT_FALSE(w_.CopyRaceText(0));
  EXPECT_EQ(LastMessage(), SJ(u8"有効なデータがありません"));
  EXPECT_EQ(w_.FindHorseByName(SJ(u8"ゼルクアロー")), "");
}

}  // namespace
}  // namespace zelq
