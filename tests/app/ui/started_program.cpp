/*
 * Holds one program session on a temporary folder, which the session finds through two environment
 * variables. They are set before the session is built and unset only after it is destroyed, so a
 * restart works on the same folders. The season helper feeds generated records to whichever
 * session is running.
 */
#include "started_program.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "register_screens.h"
#include "support/batched_records.h"

namespace zelq::test {

StartedProgram::StartedProgram(bool jvLinkFolder, DateTime now) : clock_(now) {
  namespace fs = std::filesystem;
  qputenv("ZELQ_CONFIG_DIR", QByteArray::fromStdString((dir_ / "config").string()));
  qputenv("ZELQ_DATA_DIR", QByteArray::fromStdString((dir_ / "DATA").string()));
  // An unscripted question is answered No: a test never opens the browser.
  messenger_.set_fallback(Answer::kNo);
  if (jvLinkFolder) {
    fs::create_directories(jvFolder() / "stored");
    fs::create_directories(dir_ / "config");
    WriteAll(dir_ / "config/ZELQ.INI", "[ENTD]\r\nJvDataDir=" + jvFolder().string() + "/\r\n");
  }
  session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
  if (!session_->Start({})) ADD_FAILURE() << "the program did not start";
}

void StartedProgram::Restart() {
  // Yes lets the window close if it asks; No is back before the next start.
  messenger_.set_fallback(Answer::kYes);
  if (!session_->window().close()) ADD_FAILURE() << "the program did not end";
  messenger_.set_fallback(Answer::kNo);
  // Destroyed first, since assigning the new session directly would build it while the old one
  // still lived.
  session_.reset();
  session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
  if (!session_->Start({})) ADD_FAILURE() << "the program did not start again";
}

std::string StartedProgram::RegisterSmallSeason() {
  std::string day;
  devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
  devtools::GeneratedSeason season;
  test::BatchedRecords batched(vlm());
  while (span.Next(&season)) {
    EXPECT_TRUE(season.problem.empty()) << season.problem;
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
      // Each RA file overwrites the day, so the last one stays: "240601" at offset 4 gives 240601.
      if (f.kind == "RA") day = f.name.substr(4, 6);
    }
  }
  batched.Finish();
  vlm().CloseStoreFiles();
  vlm().ReloadStoredKCTables();
  return day;
}

StartedProgram::~StartedProgram() {
  // Members outlive this body, so without the reset the session would end with the variables
  // already unset.
  session_.reset();
  qunsetenv("ZELQ_CONFIG_DIR");
  qunsetenv("ZELQ_DATA_DIR");
}

}  // namespace zelq::test
