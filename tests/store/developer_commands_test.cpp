// The store's developer-menu commands over scripted dialogs: the column-width
// list and the calendar in the data dump window, and the age range that
// chooses the birth years of the offspring index rebuild.
#include "store/developer_commands.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "support/calendar_fixture.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class DeveloperCommandsTest : public test::VlmTest {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  test::FakeCommonDialogs dialogs_;
};

TEST_F(DeveloperCommandsTest, TheColumnWidthListIsShownWhole) {
  vlm().ColWidthList.items = {"007000000001000120", "007000000002000045"};
  DumpItemSizeListCommand();
  ASSERT_EQ(dialogs_.texts.size(), 1u);
  EXPECT_EQ(dialogs_.texts[0], "007000000001000120\r\n007000000002000045\r\n");
  EXPECT_EQ(dialogs_.captions[0], SJ(u8"項目表示幅リスト"));
  EXPECT_EQ(vlm().ColWidthList.items.size(), 2u);  // showing changes nothing
}

TEST_F(DeveloperCommandsTest, TheCalendarOfTheTypedYear) {
  vlm().CurYear = 2024;
  test::StoreCalendarDays({"2024010606010111"});
  std::string offered;
  struct Case {
    const char* typed;  // nullptr: cancelled
    bool shown;
  };
  for (const Case& c : {Case{nullptr, false}, Case{"1979", false}, Case{"2025", false},
                        Case{"abc", false}, Case{"2024", true}}) {
    dialogs_.texts.clear();
    dialogs_.captions.clear();
    dialogs_.onText = [&](std::string* text) {
      offered = *text;
      if (c.typed == nullptr) return false;
      *text = c.typed;
      return true;
    };
    DumpCalendarCommand();
    EXPECT_EQ(offered, "2024");
    ASSERT_EQ(dialogs_.captions.size(), c.shown ? 2u : 1u) << (c.typed ? c.typed : "cancel");
    EXPECT_EQ(dialogs_.captions[0], SJ(u8"年指定"));
    EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"年を指定してください。"));
    if (c.shown) {
      EXPECT_EQ(dialogs_.captions[1], SJ(u8"カレンダーテーブル [2024年]"));
      EXPECT_EQ(dialogs_.texts[0], vlm().DumpCalendarYear(2024));
      EXPECT_FALSE(dialogs_.texts[0].empty());
    }
  }
}

// Ages 0 to Y - 1970, the whole range preset; the chosen ages become the
// birth years Y - highest to Y - lowest (the rebuild's own question names
// them again as ages). Cancelled: nothing is asked.
TEST_F(DeveloperCommandsTest, TheOffspringIndexRebuildTakesARangeOfAges) {
  vlm().CurYear = 2024;
  RestructSankuIndexCommand();
  ASSERT_EQ(dialogs_.ranges.size(), 1u);
  const RangeInputRequest& r = dialogs_.ranges[0];
  EXPECT_EQ(r.prompt, SJ(u8"産駒データインデックスの再構築 対象世代の指定"));
  EXPECT_EQ(r.message, SJ(u8"歳"));
  EXPECT_EQ(r.format, "%1d");
  EXPECT_EQ(r.scale, 0);
  EXPECT_EQ(r.minimum, 0);
  EXPECT_EQ(r.maximum, 54);
  EXPECT_EQ(r.low, 0);
  EXPECT_EQ(r.high, 54);
  EXPECT_TRUE(env_.messenger().texts().empty());

  dialogs_.onRange = [](RangeInputRequest& req) {
    req.low = 2;
    req.high = 5;
    return true;
  };
  env_.messenger().Script(Answer::kNo);
  RestructSankuIndexCommand();
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0],
            SJ(u8"産駒データのインデックスを更新しますか？ (対象：2～5歳)"));
}

}  // namespace
}  // namespace zelq
