// The repair code's tests and its run without a network: codes that fail a
// test say which, an empty answer ends silently, and a valid code's file is
// fetched and shown, never run.
#include "settings/aurx_repair_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/downloads.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"
#include "support/recording_downloader.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// 2024-06-01 is day 8919 counted from 2000-01-01 as day 1.
constexpr DateTime kToday{2024, 6, 1, 10, 0, 0, 0};

TEST(RepairCodeTest, EachTestRefusesItsCodes) {
  struct Case {
    const char* code;
    RepairCodeCheck check;
  };
  // 0891912C: number 08919 (today), fault 12; check digit of 0891912:
  // 0*3+8+9*3+1+9*3+1+2*3 = 70 -> 0.
  const Case cases[] = {
      {"08919120", RepairCodeCheck::kValid},
      {"99999001", RepairCodeCheck::kValid},  // 27+9+27+9+27+0+0 = 99 -> 1
      {"0891912", RepairCodeCheck::kBadForm},
      {"089191200", RepairCodeCheck::kBadForm},
      {"0891A120", RepairCodeCheck::kBadForm},
      {"00000120", RepairCodeCheck::kBadForm},
      {"08919121", RepairCodeCheck::kBadCheckDigit},
      {"08918123", RepairCodeCheck::kExpired},  // yesterday: 0+8+27+1+24+1+6 = 67 -> 3
  };
  for (const Case& c : cases) EXPECT_EQ(CheckRepairCode(c.code, kToday), c.check) << c.code;
  EXPECT_EQ(RepairCodeMessage(RepairCodeCheck::kBadForm), SJ(u8"このコードは無効です(C)"));
  EXPECT_EQ(RepairCodeMessage(RepairCodeCheck::kBadCheckDigit), SJ(u8"このコードは無効です(S)"));
  EXPECT_EQ(RepairCodeMessage(RepairCodeCheck::kExpired), SJ(u8"このコードは期限切れです"));
}

TEST(RepairCodeTest, AValidCodesFileIsShownAndNothingRuns) {
  test::TestVlm env;
  test::FakeCommonDialogs dialogs;
  std::filesystem::create_directories(env.dir() / "config");
  test::FakeLauncher launcher;
  test::RecordingDownloader net;
  const auto answer = [&](std::string text) {
    dialogs.onText = [text](std::string* t) {
      *t = text;
      return true;
    };
  };
  answer("  ");
  RunRepairCode("http://127.0.0.1:1/repair/");
  EXPECT_TRUE(env.messenger().texts().empty());
  EXPECT_TRUE(net.addresses.empty());

  answer("08919121");
  RunRepairCode("http://127.0.0.1:1/repair/");
  ASSERT_EQ(env.messenger().texts().size(), 1u);
  EXPECT_EQ(env.messenger().texts()[0], SJ(u8"このコードは無効です(S)"));
  EXPECT_TRUE(net.addresses.empty());

  answer(" 08919120 ");
  RunRepairCode("http://127.0.0.1:1/repair/");
  ASSERT_EQ(net.addresses.size(), 1u);
  EXPECT_EQ(net.addresses[0], "http://127.0.0.1:1/repair/08919120.TXT");
  ASSERT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(dialogs.texts[0], "COPY A B\r\n");
  EXPECT_EQ(dialogs.captions.back(), "08919120.TXT");
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"発行された修正コードを入力して下さい"));
  EXPECT_EQ(test::ReadAll(env.dir() / "config" / "08919120.TXT"), "COPY A B\r\n");
  EXPECT_TRUE(launcher.programs.empty());
  EXPECT_TRUE(launcher.files.empty());

  // A failed download or a server that is not http says so.
  net.ok = false;
  RunRepairCode("http://127.0.0.1:1/repair/");
  RunRepairCode("file:///etc/");
  EXPECT_EQ(net.addresses.size(), 2u);
  EXPECT_EQ(dialogs.texts.size(), 1u);
  EXPECT_EQ(env.messenger().texts().size(), 3u);
}

}  // namespace
}  // namespace zelq
