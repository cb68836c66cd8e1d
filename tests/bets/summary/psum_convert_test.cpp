#include "bets/summary/psum_convert.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "bets/bets_test_env.h"
#include "bets/pmem_store.h"
#include "bets/summary/psum_screen.h"
#include "foundation/sjis_literal.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

// A wait window that presses its stop button at the n-th poll (0: never).
class StoppingView : public WaitView {
 public:
  explicit StoppingView(int stopAt) : stopAt_(stopAt) {}
  WaitSession* session = nullptr;
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {
    if (++polls_ == stopAt_) session->PressStop();
  }

 private:
  int stopAt_;
  int polls_ = 0;
};

class PsumConvertTest : public test::BetsTest {
 protected:
  static void Put16(std::string& b, size_t at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  }
  // A block of June 2024 at racecourse 5, meeting 3, day `nichi`, `race`.
  static std::string Block(int nichi, int race, int runners) {
    std::string b(512, '\0');
    b.replace(0, 6, "240601");
    b[6] = 5;
    b[7] = '3';
    b[8] = static_cast<char>(race);
    b[9] = static_cast<char>(nichi);
    b[10] = static_cast<char>(runners);
    b[138] = 3;  // win, horse 3
    Put16(b, 140, 5);
    return b;
  }
  // Slot 0 is free but its block holds a race; slot 1 a good race, slot 2 a
  // day of the meeting above 9, slot 3 a block that does not parse (19
  // runners), slot 4 a second good race.
  static std::string MeFile() {
    std::string f(7 * 512, '\0');
    f.replace(2 * 512, 512, Block(2, 10, 10));
    for (int slot = 1; slot <= 4; ++slot)
      Put16(f, 2 * static_cast<size_t>(slot), 5 * 4096 + 256 * slot + 1);
    f.replace(3 * 512, 512, Block(2, 11, 16));
    f.replace(4 * 512, 512, Block(10, 11, 16));
    f.replace(5 * 512, 512, Block(2, 12, 19));
    f.replace(6 * 512, 512, Block(2, 9, 16));
    return f;
  }
  PsumConversion Run(int stopAt) {
    StoppingView view(stopAt);
    WaitSession wait(view, false);
    view.session = &wait;
    wait.StartWait();
    return ConvertOldBetData(wait, 2024);
  }
};

TEST_F(PsumConvertTest, ConvertsOnceAndSkipsFreeSlotsAndBadKeys) {
  test::WriteAll(Pmem("ME2406.DAT"), MeFile());
  const PsumConversion first = Run(0);
  EXPECT_FALSE(first.stopped);
  EXPECT_EQ(first.converted, 2);
  EXPECT_EQ(first.present, 0);
  EXPECT_EQ(first.readErrors, 1);
  EXPECT_EQ(first.errors, SJ(u8"読み込みエラー : 2024年 6月 1日(05243212)") + "\r\n");
  EXPECT_FALSE(ReadPdCsvLine("2024060105030211").empty());
  EXPECT_FALSE(ReadPdCsvLine("2024060105030209").empty());
  EXPECT_TRUE(ReadPdCsvLine("2024060105030210").empty());  // the free slot's race
  const PsumConversion second = Run(0);
  EXPECT_EQ(second.converted, 0);
  EXPECT_EQ(second.present, 2);
  EXPECT_EQ(second.readErrors, 1);
}

TEST_F(PsumConvertTest, AStopReportsTheCountsSoFar) {
  test::WriteAll(Pmem("ME2406.DAT"), MeFile());
  env_.messenger().Script(Answer::kYes);  // convert
  env_.messenger().Script(Answer::kNo);   // no error list
  PsumScreen s;
  // Months 1985-01 to 2024-05 poll once each; June polls per slot: stop
  // after the first converted race.
  const int monthsBefore = (2024 - 1985) * 12 + 5;
  PsumConvertOldData(s, [&](const std::function<void(WaitSession&)>& job) {
    StoppingView view(monthsBefore + 3);
    WaitSession wait(view, false);
    view.session = &wait;
    job(wait);
  });
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"データの変換を中断しました。") + "\r\n" + SJ(u8"変換したデータ 1件 です"));
}

}  // namespace
}  // namespace zelq
