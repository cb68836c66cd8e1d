// The sire-line explanation without its window: the line of a horse (or of
// the nearest sire with one), its text or the note on a missing text, the
// chain of higher lines, the climb and its stack of 20, the keys and the
// font size kept in the settings.
#include "screens/pedigree/sire_lines/keito_explain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// An index line: "BT", data kind, creation date, the founder's number, the
// code in 30 columns and the name in 36 bytes.
std::string IndexLine(int founder, const std::string& code, const char8_t* name) {
  std::string n = detail::SjisFromU8(name);
  return "BT120240101" + std::to_string(founder) + code + std::string(30 - code.size(), ' ') + n +
         std::string(36 - n.size(), ' ');
}

class KeitoExplainTest : public test::StoreFixture {
 protected:
  KeitoExplainTest() {
    vlm().EntJvHN(test::HnRecord({10000001, 1, SJ(u8"ゼルクソ")}));
    vlm().EntJvHN(test::HnRecord({10000002, 1, SJ(u8"ゼルクチチ"), 2005, 10000001}));
    vlm().EntJvHN(test::HnRecord({10000003, 1, SJ(u8"ゼルクコ"), 2015, 10000002}));
    vlm().KeitoList = {top_, middle_, orphan_};
    WriteAll(SjisToPath(KeitoFilePath("10000002")), SJ(u8"【ゼルク系】\r\n父系の解説"));
  }
  const std::string top_ = IndexLine(10000001, "01", u8"エクリプス");
  const std::string middle_ = IndexLine(10000002, "0103", u8"ゼルク");
  const std::string orphan_ = IndexLine(10000009, "0905", u8"ミナシゴ");
};

std::string Trimmed(const std::string& line) {
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

TEST_F(KeitoExplainTest, AHorseWithoutItsOwnLineShowsItsSiresAndClimbsToTheTop) {
  KeitoExplain e;
  e.Open(10000003);
  EXPECT_EQ(e.CurrentLine(), Trimmed(middle_));
  EXPECT_EQ(e.number(), 10000003);
  KeitoExplainView v = e.CurrentView();
  EXPECT_EQ(v.memo, SJ(u8"【ゼルク系】\r\n父系の解説\r\n"));
  EXPECT_EQ(v.roots, SJ(u8"◆エクリプス系→【ゼルク系】"));
  EXPECT_TRUE(v.upEnabled);
  EXPECT_FALSE(v.backEnabled);

  // "上位系統へ": the top line, whose text is missing.
  ASSERT_EQ(e.UpTree(), KeitoExplain::Climb::kShown);
  EXPECT_EQ(e.position(), 1);
  EXPECT_EQ(e.number(), 10000001);
  v = e.CurrentView();
  EXPECT_EQ(v.roots, SJ(u8"(三大始祖の一頭)【エクリプス系】"));
  EXPECT_FALSE(v.upEnabled);
  EXPECT_TRUE(v.backEnabled);
  EXPECT_EQ(v.memo, "\r\n\r\n\r\n" + SJ(u8"※該当するデータが無いか、ファイルが読み込めません (") +
                        KeitoFilePath("10000001") + ")\r\n\r\n" + top_);
  // A top line has nothing above it, even by "+".
  EXPECT_EQ(e.UpTree(), KeitoExplain::Climb::kNothing);
  EXPECT_EQ(e.position(), 1);

  // "戻る" and again at the first line.
  EXPECT_TRUE(e.Back());
  EXPECT_EQ(e.position(), 0);
  EXPECT_EQ(e.number(), 10000002);
  EXPECT_FALSE(e.Back());
}

TEST_F(KeitoExplainTest, AMissingHigherLineAndTheFullStack) {
  KeitoExplain e;
  e.Open(10000009);
  EXPECT_EQ(e.CurrentLine(), Trimmed(orphan_));
  EXPECT_EQ(e.CurrentView().roots, SJ(u8"(不明:0905)→【ミナシゴ系】"));
  EXPECT_EQ(e.UpTree(), KeitoExplain::Climb::kNotFound);
  EXPECT_EQ(e.position(), 0);
  EXPECT_EQ(KeitoNoHigherLineText(), SJ(u8"上位系統が見つかりません"));

  // Climbing to the 20th entry fills the stack; "+" then does nothing.
  e.SetLine(18, Trimmed(middle_));
  ASSERT_EQ(e.UpTree(), KeitoExplain::Climb::kShown);
  EXPECT_EQ(e.position(), 19);
  e.SetLine(19, Trimmed(middle_));
  EXPECT_EQ(e.UpTree(), KeitoExplain::Climb::kNothing);
  EXPECT_EQ(e.position(), 19);
  EXPECT_EQ(e.CurrentLine(), Trimmed(middle_));
  EXPECT_TRUE(e.CurrentView().backEnabled);
}

TEST_F(KeitoExplainTest, NoLineAndAnEmptyIndex) {
  KeitoExplain e;
  e.Open(10000004);  // not a breeding horse of the store
  EXPECT_EQ(e.CurrentLine(), "");
  const KeitoExplainView v = e.CurrentView();
  EXPECT_EQ(v.memo, "");
  EXPECT_FALSE(v.upEnabled);
  // "+" on no line finds nothing above it.
  EXPECT_EQ(e.UpTree(), KeitoExplain::Climb::kNotFound);
  EXPECT_EQ(KeitoPanelCaption(), SJ(u8"※データが無いか、読み込めません"));
  vlm().KeitoList.clear();
  EXPECT_EQ(KeitoPanelCaption(), SJ(u8"血統系統解説データが未登録です。データを取得する場合には、メ"
                                    u8"インメニューから血統系統一覧を実行して下さい。"));
}

TEST(KeitoExplainKeysTest, KeysAndFontSizes) {
  struct Case {
    KeitoKey key;
    KeitoKeyAction action;
  };
  const std::vector<Case> cases = {
      {KeitoKey::kEnter, KeitoKeyAction::kClose},    {KeitoKey::kSlash, KeitoKeyAction::kClose},
      {KeitoKey::kF12, KeitoKeyAction::kClose},      {KeitoKey::kEscape, KeitoKeyAction::kClose},
      {KeitoKey::kPlus, KeitoKeyAction::kUp},        {KeitoKey::kMinus, KeitoKeyAction::kBack},
      {KeitoKey::kBackspace, KeitoKeyAction::kBack}, {KeitoKey::kOther, KeitoKeyAction::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeitoKeyActionOf(c.key), c.action) << static_cast<int>(c.key);
  EXPECT_EQ(KeitoFontPoints(0), 10);
  EXPECT_EQ(KeitoFontPoints(1), 12);
  EXPECT_EQ(KeitoFontPoints(2), 14);
  EXPECT_EQ(KeitoFontPoints(7), 12);
}

TEST_F(KeitoExplainTest, TheFontChoiceIsCharacterNineOfTheMainWindowFlags) {
  FlagString& flags = vlm().MainWindow.WindowFlag2;
  EXPECT_EQ(KeitoFontChoice(), 1);  // the default flags
  SetKeitoFontChoice(2);
  EXPECT_EQ(flags.At(9), '2');
  EXPECT_EQ(KeitoFontChoice(), 2);
  SetKeitoFontChoice(5);  // not a choice: kept as it was
  EXPECT_EQ(flags.At(9), '2');
  flags.Set(9, '7');
  EXPECT_EQ(KeitoFontChoice(), 1);
  EXPECT_EQ(flags.At(8), kMainWindowFlag2Default[7]);
}

}  // namespace
}  // namespace zelq
