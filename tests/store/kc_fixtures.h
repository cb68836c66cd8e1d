#pragma once
// KS and CH test records and a fixture for the jockey and trainer masters.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/refresh.h"
#include "support/test_vlm.h"

namespace zelq::test {

// One jockey or trainer to lay out as a KS or CH record.
struct KCPerson {
  int code = 1;
  std::string shortName;       // code page 932, at most 8 bytes
  std::string fullName;        // empty: blanks
  std::string birthDate = "19900101";
  std::string makeDate = "20240501";
  int area = 1;
  bool female = false;
  int year = 2024;             // year of the this-year block
  // Flat counts of this year, last year and career; jump counts all `jump`.
  std::array<int, 6> thisYear{}, lastYear{}, career{};
  int jump = 0;
};

std::string KSRecord(const KCPerson& p);
std::string CHRecord(const KCPerson& p);

class KCTest : public VlmTest, public RefreshReceiver {
 protected:
  KCTest();
  ~KCTest() override;
  TVLM& vlm() { return env_.vlm(); }
  std::filesystem::path Data(const std::string& name) const { return env_.dir() / "DATA" / name; }
  std::string ReadAll(const std::filesystem::path& p) const;
  void OnRefresh(int code, intptr_t param) override { refreshes.push_back({code, param}); }
  std::vector<std::pair<int, intptr_t>> refreshes;
};

}  // namespace zelq::test
