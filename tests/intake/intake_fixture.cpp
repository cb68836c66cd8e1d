/*
 * Sets up the folders, the application state and the local JV-Link so that all of them use the
 * same test folder, and fills that folder on request.
 */
#include "intake_fixture.h"

#include "devtools/jv_folder_writer.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"

namespace zelq::test {

IntakeTest::IntakeTest() : jvRoot_(env_.dir() / "JV_DATA") {
  std::filesystem::create_directories(jvRoot_);
  std::filesystem::create_directories(env_.dir() / "DATA");
  vlm().JvDataDir = PathToSjis(jvRoot_) + "/";
  link_ = std::make_shared<LocalJvLink>(RealFileSystem(), jvRoot_);
  vlm().SetJvLink(link_);
}

void IntakeTest::PutJvFile(const std::string& relative, const std::string& bytes) {
  const std::filesystem::path p = jvRoot_ / relative;
  std::filesystem::create_directories(p.parent_path());
  WriteAll(p, bytes);
}

const devtools::GeneratedSeason& IntakeTest::WriteSmallSeason() {
  season_ = devtools::GenerateSeason(2024, {1, true});
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(season_.problem.empty()) << season_.problem;
  std::string error;
  EXPECT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), season_, jvRoot_, &error)) << error;
  // Refers to the fixture's own member, so it lasts as long as the test, and another call
  // overwrites it.
  return season_;
}

std::string IntakeTest::DataFile(const std::string& name) const {
  const std::filesystem::path p = env_.dir() / "DATA" / name;
  return std::filesystem::exists(p) ? ReadAll(p) : std::string();
}

}  // namespace zelq::test
