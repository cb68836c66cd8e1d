// The card analysis's extraction by jockey, trainer and sire lists and by
// horse-name list files.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "screens/analysis/card_analysis/aden_list_select.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string LsS(const char* utf8) { return Utf8ToSjis(utf8); }

// Eight runners of two races: jockey 1234 "KISHU" rides runners 0, 2 and 5,
// jockey 77 "YAMADA" the others; trainer 501 "TRAINERA" has runners 0-3.
// Runner 1's sire is "サンデーサイレンス", the others' "キングカメハメハ".
class CardAnalysisListSelectTest : public test::VlmTest {
 protected:
  CardAnalysisListSelectTest() {
    const char* names[] = {"アイウエオ", "カキクケコ", "サシスセソ", "タチツテト",
                           "ナニヌネノ", "ハヒフヘホ", "マミムメモ", "ヤユヨワン"};
    for (int i = 0; i < 8; ++i) {
      TADen d;
      d.Place = "05";
      d.RaceNo = i < 4 ? "01" : "02";
      d.Umaban = static_cast<std::uint8_t>(i % 4 + 1);
      d.Uma.UXName = LsS(names[i]);
      d.Uma.UXCode = "1910000" + std::to_string(i);
      const bool kishu = i == 0 || i == 2 || i == 5;
      d.Kisi.KCCode = kishu ? 1234 : 77;
      d.Kisi.KCName = kishu ? "KISHU" : "YAMADA";
      d.Chok.KCCode = i < 4 ? 501 : 502;
      d.Chok.KCName = i < 4 ? "TRAINERA" : "TRAINERB";
      d.Father = LsS(i == 1 ? "サンデーサイレンス" : "キングカメハメハ");
      d.MotherFather = LsS("ノーザンテースト");
      a_.Runners.push_back(d);
    }
    ResetExtraction(a_, aenv_);
  }
  std::vector<std::string> Lines(std::initializer_list<const char*> lines) {
    std::vector<std::string> v;
    for (const char* l : lines) v.push_back(LsS(l));
    return v;
  }
  std::string Select(std::initializer_list<const char*> lines, AdenSelList kind,
                     AdenSelMode mode = AdenSelMode::kReSelect) {
    return SjisToUtf8(SelectByList(a_, mode, Lines(lines), LsS("ファイル：list.csv"), kind, aenv_));
  }
  CardAnalysis a_;
  AdenEngineEnv aenv_;
};

TEST(CardAnalysisListLineTest, JockeyAndTrainerLines) {
  struct Case {
    const char* line;
    bool trainer;
    int code;
    const char* name;
  } cases[] = {
      {"KX01234", false, 1234, ""},     // the jockey prefix goes
      {"KX01234", true, 0, "KX01234"},  // in a trainer list it is a name
      {"CX00501", true, 501, ""},
      {"kx01234", false, 0, "kx01234"},  // only the upper-case prefix
      {";x,01234", false, 1234, ""},     // a comment field is skipped
      {"(ﾃｽﾄ)", false, 0, ""},           // never a name
      {"(ﾃｽﾄ),YAMADA", false, 0, "YAMADA"},
      {"ab", false, 0, ""},               // too short
      {"abcdefghijkl", false, 0, ""},     // too long
      {"KX,\"YAMA\"", false, 0, "YAMA"},  // an empty field after the prefix, a quoted name
      {";a,;b,;c,;d,77", false, 0, ""},   // only four fields are read
      {"  77  ", false, 77, ""},
  };
  for (const Case& c : cases) {
    const AdenKCListEntry e = ReadKCListLine(LsS(c.line), c.trainer);
    EXPECT_EQ(e.code, c.code) << c.line;
    EXPECT_EQ(SjisToUtf8(e.name), c.name) << c.line;
  }
  EXPECT_EQ(SjisToUtf8(ReadKettoListLine(LsS(" ;x , サンデー　サイレンス ,y"))),
            "サンデーサイレンス");
  EXPECT_EQ(ReadKettoListLine(LsS(";x")), "");
}

TEST_F(CardAnalysisListSelectTest, AJockeyNamedTwiceCountsTwiceAndShowsOnce) {
  EXPECT_EQ(Select({"KX01234", "", "KISHU"}, AdenSelList::kJockey),
            "ファイル：list.csvのリスト内の騎手名/コードに該当するデータが 6 件見つかりました.");
  EXPECT_EQ(a_.Rows, (std::vector<int>{0, 2, 5}));
  EXPECT_EQ(a_.SelCode, 216);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "騎手名リスト : [ファイル：list.csv]");
  for (const TADen& d : a_.Runners) EXPECT_EQ(d.Flags & kAdenListHit, 0);
}

TEST_F(CardAnalysisListSelectTest, ListsWorkWithinTheShownRowsInEveryMode) {
  // Trainer A's runners (0-3) shown, then a jockey list in 追加 mode keeps
  // only the matched rows of those.
  ASSERT_TRUE(Extract(a_, AdenSelMode::kReSelect, 3, LsS("TRAINERA00501"), 0, aenv_).ran);
  const std::string before = SjisToUtf8(a_.SelTitle);
  EXPECT_EQ(Select({"1234"}, AdenSelList::kJockey, AdenSelMode::kAdd),
            "ファイル：list.csvのリスト内の騎手名/コードに該当するデータが 2 件見つかりました.");
  EXPECT_EQ(a_.Rows, (std::vector<int>{0, 2}));
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), before + " + 騎手名リスト : [ファイル：list.csv]");
  // No match: rows and title stay.
  EXPECT_EQ(Select({"KX01234"}, AdenSelList::kTrainer),
            "ファイル：list.csvのリスト内の調教師名/コードに該当するデータが見つかりませんでした.");
  EXPECT_EQ(a_.Rows, (std::vector<int>{0, 2}));
}

TEST_F(CardAnalysisListSelectTest, SireListsCompareWithoutBlanks) {
  EXPECT_EQ(Select({"サンデー サイレンス"}, AdenSelList::kSire),
            "ファイル：list.csvのリスト内の種牡馬名に該当するデータが 1 件見つかりました.");
  EXPECT_EQ(a_.Rows, std::vector<int>{1});
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "種牡馬名リスト");
  a_.Runners[3].MotherFather = LsS("ノーザン　テースト");
  mnSelAllClick(a_, aenv_);
  EXPECT_EQ(Select({"ノーザンテースト"}, AdenSelList::kDamSire),
            "ファイル：list.csvのリスト内の母父馬名に該当するデータが 8 件見つかりました.");
  EXPECT_EQ(a_.SelCode, 228);
}

TEST_F(CardAnalysisListSelectTest, NameListFilesAndTheClipboard) {
  const std::string list = (env_.dir() / "list.txt").string();
  test::WriteAll(list, LsS("カキクケコ\r\nナイウマ\r\n19100005\r\n"));
  EXPECT_EQ(LoadNameListFile(a_, AdenSelMode::kReSelect, list, false, aenv_), 2);
  EXPECT_EQ(a_.Rows, (std::vector<int>{1, 5}));
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "リストマーク馬 [list.txt]");
  // The file chooser's clipboard work file.
  const std::string work = (env_.dir() / "%%tmp2%%.dat").string();
  test::WriteAll(work, LsS("マミムメモ\r\n"));
  EXPECT_EQ(LoadNameListFile(a_, AdenSelMode::kReSelect, work, false, aenv_), 1);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "リストマーク馬 [クリップボード]");
  // A file naming nobody still extracts: nobody is shown.
  test::WriteAll(list, LsS("ナイウマ\r\n"));
  EXPECT_EQ(LoadNameListFile(a_, AdenSelMode::kReSelect, list, false, aenv_), 0);
  EXPECT_EQ(a_.RowCount(), 0);
  // A file that cannot be read changes nothing.
  EXPECT_EQ(LoadNameListFile(a_, AdenSelMode::kReSelect, list + ".none", false, aenv_), -1);
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "リストマーク馬 [list.txt]");
  // Straight from the clipboard: extracted only when a runner is marked.
  EXPECT_FALSE(
      ReadClipboardNameList(a_, AdenSelMode::kReSelect, Lines({"ナイウマ"}), false, aenv_));
  EXPECT_EQ(a_.RowCount(), 0);
  EXPECT_TRUE(
      ReadClipboardNameList(a_, AdenSelMode::kReSelect, Lines({"アイウエオ"}), true, aenv_));
  EXPECT_EQ(a_.Rows, std::vector<int>{0});
  EXPECT_EQ(a_.Runners[0].Work[0], "0001");
  EXPECT_EQ(SjisToUtf8(a_.SelTitle), "マーク馬 [クリップボード]");
}

}  // namespace
}  // namespace zelq
