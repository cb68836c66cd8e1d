#include "store/uma_name_template.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(UmaNameTemplate, ReadsTheHorseRow) {
  test::TestVlm env;
  O_UD h;
  h.OUIndex.UXCode = "19104567";
  h.OUIndex.UXName = SJ(u8"ドウデュース");
  h.OUIndex.UXSex = 2;
  h.OUIndex.UXKtF1Code = 11;
  h.OUIndex.UXKtM1Code = 12;
  h.OUIndex.UXKtM2Code = 13;
  h.OUIndex.UXBrdrCode = 14;
  h.OUIndex.UXOwnrCode = 15;
  h.OUBamei2 = "X";
  h.OUBameiEng = "Do Deuce (JPN)";
  h.OUChok.KCCode = 1234;
  h.OUChok.KCName = SJ(u8"友道");
  h.OUChok.KCArea = 1;
  h.OUFName = "F";
  h.OUMName = "M";
  h.OUMFName = "MF";
  h.OUMFCode = 16;
  h.OUMMName = "MM";
  // One-character names filled, not assigned from a literal: GCC 12 warns
  // falsely (-Wrestrict) on the inlined copy of a one-byte literal here.
  h.OUBrdrName.assign(1, 'B');
  h.OUOwnrName.assign(1, 'O');
  EXPECT_EQ(UmaOutputFileNameTemplate("%UN1_%UN3_%UC1_%US2", h),
            SJ(u8"ドウデュースX_Do Deuce_2019104567_2"));
  EXPECT_EQ(UmaOutputFileNameTemplate("%TR1%TR2%TS2", h), SJ(u8"友道012341"));
  EXPECT_EQ(UmaOutputFileNameTemplate("%FA1%FA2%MO1%MO2%BM1%BM2%MM1%MM2", h),
            "F00000011M00000012MF00000016MM00000013");
  EXPECT_EQ(UmaOutputFileNameTemplate("%BR1%BR2%OW1%OW2", h), "B000014O000015");
}

}  // namespace
}  // namespace zelq
