// The output menu's file step and the limit dialog, through the common
// dialogs and the window's settings.
#include "screens/results/race/results_grid_output_file.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/results/race/results_grid_image_writer.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_settings.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Two runners, one column (馬番).
class TwoRunnerGrid : public GridImageSource {
 public:
  int TabCount() override { return 21; }
  void SelectTab(int) override {}
  int CurrentTab() override { return 0; }
  // One header row and two runners. RunnerOfRow returns the row itself, so rows 1 and 2 are horses
  // 1 and 2.
  int RowCount() override { return 3; }
  int ColCount() override { return 1; }
  int ItemOfColumn(int) override { return 2; }
  int RunnerOfRow(int row) override { return row; }
  int RunnerOfFinishRow(int row) override { return row; }
  std::string RaceCsv(int mode, char) override { return mode == 0 ? "N" : "V"; }
  // Differs on purpose from 馬番: the CSV heading uses the item's own name text, while the HTML
  // heading uses this title, and the expected outputs tell the two apart.
  std::string HeaderTitle(int) override { return "H"; }
  std::string HeaderAttributes(int) override { return ""; }
  std::string HtmlCellOf(int, int runner) override { return "<TD>" + std::to_string(runner) + "</TD>"; }
  std::string CsvFieldsOf(int, int runner, char) override { return std::to_string(runner); }
};

class GridOutputFileTest : public test::VlmTest {
 protected:
  // Answers the dialogs through onFile and onText, and records what was asked in files and
  // captions.
  test::FakeCommonDialogs dialogs_;
  TwoRunnerGrid grid_;
};

TEST_F(GridOutputFileTest, CsvImageGoesToTheChosenFile) {
  const std::string name = (env_.dir() / "out.csv").string();
  // The callback holds name by reference, so name has to stay in scope for all the writes below.
  dialogs_.onFile = [&](const FileChooserRequest&) { return name; };
  ASSERT_TRUE(WriteGridImageFile(grid_, 760, "caption"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "out.csv"), SJ(u8"馬番") + "\r\n1\r\n2\r\n");
  // Race data alone, over the same file.
  env_.messenger().Script(Answer::kOverwrite);
  // The file exists from the first write, so the overwrite question comes up. Its answer has to be
  // queued before each call. The result holds only the new lines, so the old content is replaced
  // and not appended to.
  ASSERT_TRUE(WriteGridImageFile(grid_, 700, "caption"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "out.csv"), "N\r\nV\r\n");
  // The HTML image: the page around the table.
  env_.messenger().Script(Answer::kOverwrite);
  ASSERT_TRUE(WriteGridImageFile(grid_, 360, "caption"));
  const std::string page = test::ReadAll(env_.dir() / "out.csv");
  // Only a part of the page is compared, because the table stands inside the markup of a whole
  // HTML page.
  EXPECT_NE(page.find("<TR BGCOLOR=\"silver\"><TH>H</TH></TR>\r\n<TR>\r\n<TD>1</TD>\r\n</TR>\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("caption"), std::string::npos);
}

// No onFile callback is set, which the fake treats as a cancelled dialog. The single recorded
// request shows the question was still asked.
TEST_F(GridOutputFileTest, CancelledFileWritesNothing) {
  EXPECT_FALSE(WriteGridImageFile(grid_, 760, "caption"));
  EXPECT_EQ(dialogs_.files.size(), 1u);
}

TEST_F(GridOutputFileTest, LimitDialogStoresTheClampedValue) {
  // The dialog opens with the stored limit, so each callback also checks what the previous step
  // left behind.
  dialogs_.onText = [](std::string* text) {
    EXPECT_EQ(*text, "0");
    *text = " 30 ";
    return true;
  };
  ASSERT_TRUE(AskOutputLimit());
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"最多出力頭数の設定"));
  // 30 loses its blanks and is clamped to 28. Reading the options again from the window flag shows
  // that the value reached the settings.
  EXPECT_EQ(ReadGridOutputOptions(ResultsSettings().WindowFlag).limit, 28);
  dialogs_.onText = [](std::string* text) {
    EXPECT_EQ(*text, "28");
    *text = "-5";
    return true;
  };
  ASSERT_TRUE(AskOutputLimit());
  // Negative input is clamped to 0 and still counts as accepted.
  EXPECT_EQ(ReadGridOutputOptions(ResultsSettings().WindowFlag).limit, 0);
  dialogs_.onText = [](std::string* text) {
    *text = "7";
    return false;  // cancelled
  };
  // The text was changed to 7 before the cancel, yet the stored 0 stays: the return value decides,
  // not the text.
  EXPECT_FALSE(AskOutputLimit());
  EXPECT_EQ(ReadGridOutputOptions(ResultsSettings().WindowFlag).limit, 0);
}

// The name offered first: the text output folder, "SE", the race's yymmdd,
// racecourse and race number, as the race-day menu names its outputs.
TEST_F(GridOutputFileTest, OutputNameNamesTheRaceInTheTextOutputFolder) {
  Shared().TextOutDir = "/out/text";
  // From "05231211" come the racecourse "05" and the race number "11", giving SE + 230507 + 05 +
  // 11.
  EXPECT_EQ(ResultsOutputName("230507", "05231211", ".TXT"), "/out/text/SE2305070511.TXT");
  // A longer id carries two more digits for the horse. The race number is still characters 7 and
  // 8, not the last two.
  EXPECT_EQ(ResultsOutputName("230507", "0523121108", ".CSV"), "/out/text/SE2305070511.CSV");
  // No race shown: nothing offered.
  EXPECT_EQ(ResultsOutputName("", "", ".HTM"), "");
  // Four characters hold no race number, so the name is empty, just as without a race.
  EXPECT_EQ(ResultsOutputName("230507", "0523", ".HTM"), "");
}

}  // namespace
}  // namespace zelq
