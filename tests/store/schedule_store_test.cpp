#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/text_files.h"
#include "devtools/jv_record_builder.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A YS record of the meeting day `id14` (382 bytes with its line end; the
// first 380 are kept), its first graded race named `name`.
std::string Ys(char dataKind, const char* makeDate, const char* id14, const char* name = "") {
  devtools::JvRecordBuilder b("YS");
  b.Header(dataKind, makeDate).SetRaw(12, id14).SetAt("JyusyoHondai", 0, std::string_view(name));
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class ScheduleTest : public test::VlmTest {
 protected:
  std::vector<std::string> Lines(const char* year) {
    std::string text;
    const std::string path = env_.vlm().SeDataDir + year + "/SCHD" + year + ".DAT";
    return LoadTextFile(path, &text) ? SplitTextLines(text) : std::vector<std::string>{};
  }
};

TEST_F(ScheduleTest, ABatchSpanningTwoYearsWritesBothFiles) {
  TVLM& v = env_.vlm();
  const std::vector<std::string> batch = {
      Ys('1', "20231201", "20231228060508"),
      Ys('1', "20231201", "20231228090508"),
      Ys('1', "20231201", "20240106060101"),
      "H1 not a schedule line\r\n",
      Ys('1', "20231201", "20240106080101"),
  };
  EXPECT_TRUE(v.EntJvYS(batch));
  const auto y2023 = Lines("2023");
  const auto y2024 = Lines("2024");
  ASSERT_EQ(y2023.size(), 2u);
  ASSERT_EQ(y2024.size(), 2u);
  EXPECT_EQ(y2023[0], batch[0].substr(0, 380));
  EXPECT_EQ(y2024[1], batch[4].substr(0, 380));
  EXPECT_EQ(v.GetSameDayKaisai("062358"), "062358092358");
  EXPECT_EQ(v.GetSameDayKaisai("08241101"), "062411082411");
}

TEST_F(ScheduleTest, ANewerLineReplacesTheStoredOneAndAnOlderIsDropped) {
  TVLM& v = env_.vlm();
  ASSERT_TRUE(v.EntJvYS({Ys('1', "20240101", "20240106060101", "A"),
                         Ys('1', "20240101", "20240106080101", "B")}));
  ASSERT_TRUE(v.EntJvYS({Ys('2', "20240105", "20240106060101", "C"),
                         Ys('2', "20231231", "20240106080101", "D")}));
  const auto lines = Lines("2024");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(30, 1), "B");
  EXPECT_EQ(lines[1].substr(30, 1), "C");  // the replacement goes to the end
}

// A line with no usable year is refused; the other years of the batch are
// still stored and the batch reports the failure.
TEST_F(ScheduleTest, ABadYearKeepsTheOtherYears) {
  TVLM& v = env_.vlm();
  EXPECT_FALSE(v.EntJvYS({
      Ys('1', "20231201", "20231228060508"),
      Ys('1', "20231201", "00001228060508"),
      Ys('1', "20231201", "    1228060508"),
      "YS1short\r\n",
      Ys('1', "20231201", "20240106060101"),
  }));
  EXPECT_EQ(Lines("2023").size(), 1u);
  EXPECT_EQ(Lines("2024").size(), 1u);
}

TEST_F(ScheduleTest, SameDayMeetingsSkipDeletedAndCancelledDaysAndStopAtThree) {
  TVLM& v = env_.vlm();
  ASSERT_TRUE(v.EntJvYS({
      Ys('9', "20240401", "20240427040101"),  // cancelled
      Ys('1', "20240401", "20240427050201"),
      Ys('0', "20240401", "20240427060201"),  // deleted
      Ys('1', "20240401", "20240427080301"),
      Ys('1', "20240401", "20240427030101"),
      Ys('1', "20240401", "20240427100101"),
      Ys('1', "20240401", "20240428050202"),
  }));
  EXPECT_EQ(Lines("2024").size(), 7u);  // every line stays in the file
  EXPECT_EQ(v.GetSameDayKaisai("052421"), "052421082431032411");
  EXPECT_EQ(v.GetSameDayKaisai("042411"), "");  // only its cancelled line
  EXPECT_EQ(v.GetSameDayKaisai("052422"), "052422");
  EXPECT_EQ(v.GetSameDayKaisai("052521"), "");  // no file for 2025
  EXPECT_EQ(v.GetSameDayKaisai("05242"), "");
}

TEST_F(ScheduleTest, AnUnreadableFileIsNotRewritten) {
  TVLM& v = env_.vlm();
  const std::string path = v.SeDataDir + "2024/SCHD2024.DAT";
  std::filesystem::create_directories(SjisToPath(path));  // a folder in its place
  EXPECT_FALSE(v.EntJvYS({Ys('1', "20240401", "20240427050201")}));
  EXPECT_TRUE(std::filesystem::is_directory(SjisToPath(path)));
  EXPECT_FALSE(env_.messenger().texts().empty());
}

}  // namespace
}  // namespace zelq
