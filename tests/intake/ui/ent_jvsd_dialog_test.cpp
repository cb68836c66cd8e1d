#include "intake/ui/ent_jvsd_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "../../app/ui/started_program.h"
#include "app/tvlm.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

// The registration window over the started program, whose JV-Link folder
// holds the small 2024 season once WriteSmallSeason ran.
class RegistrationWindowTest : public ::testing::Test {
 protected:
  TVLM& vlm() { return env_.vlm(); }
  void WriteSmallSeason() {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    ASSERT_TRUE(season.problem.empty()) << season.problem;
    std::string error;
    ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season, env_.jvFolder(), &error))
        << error;
  }
  // The text of a file of the data folder; empty when missing.
  std::string DataFile(const std::string& name) const {
    const std::filesystem::path p = env_.dir() / "DATA" / name;
    return std::filesystem::exists(p) ? test::ReadAll(p) : std::string();
  }

  test::StartedProgram env_;
};

TEST_F(RegistrationWindowTest, RegistrationWindowShowsTheControlsOfItsMode) {
  vlm().JvLink.FromDate = "20240301120000";
  EntJvsdDialog dialog(&env_.window());
  EXPECT_EQ(dialog.win5Box()->text(), QStringLiteral("WIN5データ (2011.4～)"));
  EXPECT_EQ(dialog.kettoTextBox()->text(), QStringLiteral("血統系統解説"));
  EXPECT_EQ(dialog.saleBox()->text(), QStringLiteral("競走馬市場取引価格"));
  EXPECT_EQ(dialog.raceIndexBox()->text(), QStringLiteral("馬データ戦歴インデックスを常に更新する"));
  EXPECT_EQ(dialog.executeButton()->text(), QStringLiteral("実行"));
  EXPECT_EQ(dialog.stopButton()->text(), QStringLiteral("中止"));

  struct Case {
    int mode;
    const char* from;
    bool kindsEnabled;
  } cases[] = {{kRegDifferential, "20240301120000", false},
               {kRegSetup, "19860101000000", false},
               {kRegRebuild, "19860101000000", true}};
  for (const Case& c : cases) {
    dialog.SetMode(c.mode);
    EXPECT_EQ(dialog.mode(), c.mode);
    EXPECT_EQ(dialog.fromTimeEdit()->text(), QString::fromLatin1(c.from)) << c.mode;
    EXPECT_EQ(dialog.win5Box()->isEnabled(), c.kindsEnabled) << c.mode;
    EXPECT_EQ(dialog.kindChoice()->currentIndex(), c.kindsEnabled ? 1 : 0) << c.mode;
    EXPECT_FALSE(dialog.stopButton()->isEnabled());
  }
}

TEST_F(RegistrationWindowTest, RegistrationWindowRunsItsModeAndStopsOnTheStopButton) {
  WriteSmallSeason();
  EntJvsdDialog dialog(&env_.window());
  dialog.SetMode(kRegSetup);
  dialog.show();

  // The stop button is pressed as soon as the run lets the window breathe.
  QTimer::singleShot(0, dialog.stopButton(), [&dialog] {
    EXPECT_TRUE(dialog.stopButton()->isEnabled());
    dialog.stopButton()->click();
  });
  const RegistrationResult stopped = dialog.spbExecuteClick();
  EXPECT_TRUE(stopped.stopped);
  EXPECT_FALSE(dialog.anyCompleted());
  EXPECT_FALSE(DataFile("SetupAbort.Log").empty());

  dialog.executeButton()->click();
  EXPECT_TRUE(dialog.anyCompleted());
  EXPECT_FALSE(vlm().JvLink.FromDate.empty());
  EXPECT_EQ(dialog.fromTimeEdit()->text(), QString::fromLatin1(vlm().JvLink.FromDate.c_str()));
  EXPECT_TRUE(dialog.executeButton()->isEnabled());
  EXPECT_FALSE(dialog.stopButton()->isEnabled());
}

TEST_F(RegistrationWindowTest, ARunWithManyStoreFailuresShowsOneSummaryInTheWindow) {
  WriteSmallSeason();
  // A full disk: every write of the store fails.
  test::FaultyFileSystem full;
  full.writeBudget = 0;
  vlm().set_files(&full);
  EntJvsdDialog dialog(&env_.window());
  dialog.SetMode(kRegSetup);
  const RegistrationResult r = dialog.spbExecuteClick();
  vlm().set_files(nullptr);
  EXPECT_GT(r.failed, 100);
  // The run's writes fail when its batch is committed: few errors, many
  // records that could not be stored.
  EXPECT_GT(r.errors, 0);
  // One summary of the store's errors; the log and the settings file, which
  // the full disk refuses too, are named in messages of their own.
  const auto& texts = env_.messenger().texts();
  int summaries = 0, errorMessages = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (env_.messenger().kinds()[i] != MessageKind::kError) continue;
    ++errorMessages;
    if (texts[i].find(SJ(u8"件のエラーがありました")) == std::string::npos) continue;
    ++summaries;
    EXPECT_NE(texts[i].find(std::to_string(r.errors)), std::string::npos);
  }
  EXPECT_EQ(summaries, 1);
  EXPECT_EQ(errorMessages, 3);
}

}  // namespace
}  // namespace zelq
