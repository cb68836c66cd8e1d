#pragma once
// The intake tests' world: a headless application state whose JV-Link is a
// LocalJvLink over a folder of the test, with helpers to fill that folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/season_generator.h"
#include "intake/local_jv_link.h"
#include "support/test_vlm.h"

namespace zelq::test {

class IntakeTest : public ::testing::Test {
 protected:
  IntakeTest();

  TVLM& vlm() { return env_.vlm(); }
  const std::filesystem::path& jvRoot() const { return jvRoot_; }
  // Writes a file below the JV-Data folder, creating its folders.
  void PutJvFile(const std::string& relative, const std::string& bytes);
  // The small 2024 season, written into the JV-Data folder once per test.
  const devtools::GeneratedSeason& WriteSmallSeason();
  // The text of a file of the data folder; empty when missing.
  std::string DataFile(const std::string& name) const;

  TestVlm env_;
  std::filesystem::path jvRoot_;
  std::shared_ptr<LocalJvLink> link_;
  devtools::GeneratedSeason season_;
};

}  // namespace zelq::test
