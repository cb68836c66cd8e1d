// The rows of the check-type picker: the type's number, the name being
// placed (or the sample text) and the title, or the untitled type's text.
#include "userdata/check_type_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_names.h"

namespace zelq {
namespace {

class CheckTypeChoiceTest : public test::VlmTest {};

TEST_F(CheckTypeChoiceTest, RowsCaptionsAndLetters) {
  CheckNameList& sires = CheckSires();
  sires.titles[0] = SJ(u8"重賞");
  EXPECT_EQ(CheckTypeRowText(sires, 0, SJ(u8"チチウマ")), SJ(u8" [ 01 ]  チチウマ  重賞"));
  EXPECT_EQ(CheckTypeRowText(sires, 98, ""), SJ(u8" [ 99 ]  TEST テスト  　  (タイプ 99)"));
  EXPECT_EQ(CheckTypeRowText(sires, 99, "x"), "");
  EXPECT_EQ(CheckTypeChoiceCaption(0), SJ(u8"チェック種牡馬・背景色の選択"));
  EXPECT_EQ(CheckTypeChoiceCaption(1), SJ(u8"チェック馬主・背景色の選択"));
  EXPECT_EQ(CheckTypeChoiceCaption(2), SJ(u8"チェック生産者・背景色の選択"));
  EXPECT_EQ(CheckTypeOfLetter('A'), 0);
  EXPECT_EQ(CheckTypeOfLetter('z'), 25);
  EXPECT_EQ(CheckTypeOfLetter('1'), -1);
  sires.titles[0].clear();
}

}  // namespace
}  // namespace zelq
