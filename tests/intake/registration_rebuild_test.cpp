// Per-kind rebuild runs start from nothing: the stored files of the checked
// kinds are deleted, then registered again, so the store ends as a fresh
// setup of the same folder leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "devtools/jv_folder_writer.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "intake/registration_run.h"
#include "intake_fixture.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

std::string Built(devtools::JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

std::string Bt(const char* number, const char* id, const std::string& name) {
  devtools::JvRecordBuilder b("BT");
  b.Header('1', "20240101")
      .Set("HansyokuNum", number)
      .Set("KeitoId", id)
      .Set("KeitoName", name)
      .Set("KeitoEx", SJ(u8"系統の解説"));
  return Built(b);
}

std::string Hs(const char* key, long long price) {
  devtools::JvRecordBuilder b("HS");
  b.Header('1', "20240801")
      .Set("KettoNum", std::string("20") + key)
      .Set("SaleCode", "000001")
      .Set("SaleHostName", SJ(u8"日本競走馬協会"))
      .Set("SaleName", SJ(u8"セレクトセール"))
      .Set("FromDate", "20240708")
      .Set("ToDate", "20240709")
      .Set("Barei", 1)
      .Set("Price", price);
  return Built(b);
}

class RegistrationRebuildTest : public test::IntakeTest {
 protected:
  RegistrationRebuildTest() {
    // The small season holds the WIN5 of its two Sundays.
    WriteSmallSeason();
    PutJvFile("stored/BLOD/BT2024_20241231100000.txt",
              Bt("01234567", "1A", SJ(u8"サンデー")) + Bt("01234568", "1A2B", SJ(u8"ディープ")));
    PutJvFile("stored/HOSE/HS2024_20241231100000.txt", Hs("23000001", 5000) + Hs("23000002", 9000));
  }
  RegistrationResult Run(int mode) {
    RegistrationRequest r;
    r.mode = mode;
    r.fromTime = kSetupFromTime;
    r.win5 = r.kettoText = r.sale = true;
    RegistrationRun run(vlm(), *link_);
    return run.Run(r);
  }
  // The store's files with their bytes; the run's logs left out.
  std::map<std::string, std::string> Store() const {
    std::map<std::string, std::string> files;
    const fs::path root = env_.dir() / "DATA";
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      const std::string rel = fs::relative(e.path(), root).string();
      if (!e.is_regular_file() || rel == "Setup.log" || rel == "SetupAbort.Log") continue;
      files[rel] = test::ReadAll(e.path());
    }
    return files;
  }
  void Put(const std::string& rel, const std::string& bytes) {
    const fs::path p = env_.dir() / "DATA" / rel;
    fs::create_directories(p.parent_path());
    test::WriteAll(p, bytes);
  }
};

TEST_F(RegistrationRebuildTest, ARebuildLeavesTheStoreAsAFreshSetupLeavesIt) {
  RegistrationRequest setup;
  setup.mode = kRegSetup;
  ASSERT_TRUE(RegistrationRun(vlm(), *link_).Run(setup).completed);
  const std::map<std::string, std::string> fresh = Store();
  for (const char* rel :
       {"W5_DATA/2024/WF240107.DAT", "KT_DATA/BT/BT_INDEX.IDX", "BS_DATA/SaleList.DAT"}) {
    ASSERT_TRUE(fresh.count(rel)) << rel;
  }

  for (int mode : {kRegRebuild, kRegRebuildNormal}) {
    SCOPED_TRACE(mode);
    // Files of the kinds the folder no longer holds, and damaged ones.
    Put("W5_DATA/2023/WF231224.DAT", "stale");
    Put("W5_DATA/2024/WF240107.DAT", "damaged");
    Put("KT_DATA/BT/BT07654321.TXT", "stale");
    Put("BS_DATA/2023/BS20239.DAT", "stale");
    fs::remove(env_.dir() / "DATA" / "BS_DATA" / "SaleList.DAT");
    vlm().KeitoList.clear();
    const RegistrationResult r = Run(mode);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(Store(), fresh);
    EXPECT_NE(DataFile("Setup.log").find("Rebuild WF: 3 files deleted"), std::string::npos);
  }
}

// A folder that no longer offers a kind's data (the open finds no file)
// keeps the stored files of that kind: they go only once the spec opened
// with files to read.
TEST_F(RegistrationRebuildTest, ARebuildWithoutDataKeepsTheStoredFiles) {
  RegistrationRequest setup;
  setup.mode = kRegSetup;
  ASSERT_TRUE(RegistrationRun(vlm(), *link_).Run(setup).completed);
  const std::map<std::string, std::string> fresh = Store();
  ASSERT_TRUE(fresh.count("W5_DATA/2024/WF240107.DAT"));
  ASSERT_GT(fs::remove_all(jvRoot() / "stored" / "RACE"), 0u);
  RegistrationRequest r;
  r.mode = kRegRebuild;
  r.fromTime = kWin5FromTime;
  r.win5 = true;
  EXPECT_TRUE(RegistrationRun(vlm(), *link_).Run(r).completed);
  EXPECT_EQ(Store(), fresh);
  EXPECT_EQ(DataFile("Setup.log").find("files deleted"), std::string::npos);
}

// A rebuild stopped part way is completed by running it again: the second
// run resumes and deletes nothing of what the first one registered.
TEST_F(RegistrationRebuildTest, AResumedRebuildKeepsWhatItsFirstPartRegistered) {
  RegistrationRequest setup;
  setup.mode = kRegSetup;
  ASSERT_TRUE(RegistrationRun(vlm(), *link_).Run(setup).completed);
  const std::map<std::string, std::string> fresh = Store();
  // What the first part of a stopped rebuild leaves: its kinds deleted, the
  // WIN5 files registered again and noted for the resume.
  RegistrationRun(vlm(), *link_).Run([] {
    RegistrationRequest r;
    r.mode = kRegRebuild;
    r.fromTime = kSetupFromTime;
    r.win5 = true;
    return r;
  }());
  for (const char* kind : {"BT", "HS"}) vlm().DeleteKindFiles(kind);
  std::string note = "5\r\n19860101000000\r\n";
  for (const devtools::JvDataFile& f : season_.files) {
    if (f.kind == "WF") note += "RACE/" + devtools::StoredFileName(f) + "\r\n";
  }
  Put("SetupResume.txt", note);
  const std::string win5 = test::ReadAll(env_.dir() / "DATA" / "W5_DATA" / "2024" / "WF240107.DAT");

  const RegistrationResult r = Run(kRegRebuild);
  EXPECT_TRUE(r.completed);
  EXPECT_EQ(r.byKind.count("WF"), 0u);  // resumed: the WIN5 files were done
  EXPECT_EQ(test::ReadAll(env_.dir() / "DATA" / "W5_DATA" / "2024" / "WF240107.DAT"), win5);
  EXPECT_EQ(Store(), fresh);
  EXPECT_EQ(DataFile("Setup.log").find("files deleted"), std::string::npos);
}

}  // namespace
}  // namespace zelq
