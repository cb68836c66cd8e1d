/*
 * Backs the bet tests with a memo builder, a recorder of refresh notices, and helpers that load
 * settings and read fixtures through the application state.
 */
#include "bets_test_env.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"

namespace zelq::test {

TPmemData TestMemo(const std::string& raceKey, const std::string& mmdd, int runners) {
  TPmemData memo;
  memo.RaceKey = raceKey;
  memo.Month = mmdd.substr(0, 2);
  memo.Day = mmdd.substr(2, 2);
  memo.RunnerCount = static_cast<uint8_t>(runners);
  return memo;
}

// The receiver is a member of the fixture, so the destructor has to remove it before it goes away.
BetsTest::BetsTest() { env_.vlm().receivers().Add(&receiver_); }

BetsTest::~BetsTest() { env_.vlm().receivers().Remove(&receiver_); }

void BetsTest::Receiver::OnRefresh(int code, intptr_t param) {
  // The key is copied at the moment of the notice, so later changes to ChangedBetKey don't alter
  // the record.
  notices.push_back(std::to_string(code) + "/" + std::to_string(param) + " " + Vlm().ChangedBetKey);
}

const std::vector<std::string>& BetsTest::Messages() { return env_.messenger().texts(); }

std::filesystem::path BetsTest::Pmem(const std::string& rel) const {
  return SjisToPath(Vlm().PmemDir) / rel;
}

bool BetsTest::LoadSettings(const std::string& iniText) {
  const std::filesystem::path folder = SjisToPath(Vlm().ProgramDir);
  std::filesystem::create_directories(folder);
  WriteAll(folder / "ZELQ.INI", iniText);
  return Vlm().LoadIniFile();
}

std::string BetsTest::Fixture(const std::string& name) const {
  return ReadAll(std::filesystem::path(ZELQ_BETS_FIXTURES) / name);
}

}  // namespace zelq::test
