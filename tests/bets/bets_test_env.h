#pragma once
// A headless application state for the bet stores: the bet memo folder is
// dir()/"DATA/MY_DATA/"; every refresh notice is recorded with the changed
// bet key it carried.

#include <filesystem>
#include <string>
#include <vector>

#include "bets/fo_data.h"
#include "foundation/refresh.h"
#include "support/test_vlm.h"

namespace zelq::test {

// A memo of the race key and its "mmdd" with `runners` runners.
TPmemData TestMemo(const std::string& raceKey, const std::string& mmdd, int runners);

class BetsTest : public VlmTest {
 protected:
  BetsTest();
  ~BetsTest() override;

  // "519 <ChangedBetKey>" per notice.
  const std::vector<std::string>& Notices() const { return receiver_.notices; }
  void ClearNotices() { receiver_.notices.clear(); }
  const std::vector<std::string>& Messages();

  std::filesystem::path Pmem(const std::string& rel) const;
  // Writes "ZELQ.INI" with `iniText` (code page 932, CR LF) and loads it as
  // the program does at start; false when it did not load.
  bool LoadSettings(const std::string& iniText);
  std::string Fixture(const std::string& name) const;

 private:
  struct Receiver : RefreshReceiver {
    void OnRefresh(int code, intptr_t param) override;
    std::vector<std::string> notices;
  } receiver_;
};

}  // namespace zelq::test
