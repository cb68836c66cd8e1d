/*
 * Lays out a KCPerson as a KS or CH record and connects the test fixture to refresh messages. One
 * function builds both kinds and switches only the field names that differ between them. The
 * fixture is a registered receiver from construction to destruction, so refreshes collects what is
 * sent in between.
 */
#include "kc_fixtures.h"

#include <fstream>
#include <sstream>

#include "devtools/jv_record_builder.h"

namespace zelq::test {
namespace {

std::string Build(std::string_view kind, const KCPerson& p) {
  const bool jockey = kind == "KS";
  devtools::JvRecordBuilder b(kind);
  b.Header('1', p.makeDate)
      .Set(jockey ? "KisyuCode" : "ChokyosiCode", p.code)
      .Set("DelKubun", 0)
      .Set("IssueDate", "20100301")
      .Set("BirthDate", p.birthDate)
      .Set(jockey ? "KisyuRyakusyo" : "ChokyosiRyakusyo", p.shortName)
      .Set("SexCD", p.female ? 2 : 1)
      .Set("TozaiCD", p.area);
  if (!p.fullName.empty()) b.Set(jockey ? "KisyuName" : "ChokyosiName", p.fullName);
  // Blocks 0, 1 and 2 are this year, last year and career. The career block has no year and gets
  // 0: 2024, 2023, 0.
  b.SetAt("SetYear", 0, p.year).SetAt("SetYear", 1, p.year - 1).SetAt("SetYear", 2, 0);
  const std::array<const std::array<int, 6>*, 3> blocks = {&p.thisYear, &p.lastYear, &p.career};
  for (int i = 0; i < 3; ++i) {
    // The flat counts differ by block and placing, while every jump count gets the same p.jump.
    for (int j = 0; j < 6; ++j) {
      b.SetAt("ChakuHeichi", i, j, (*blocks[i])[j]).SetAt("ChakuSyogai", i, j, p.jump);
    }
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

}  // namespace

std::string KSRecord(const KCPerson& p) { return Build("KS", p); }
std::string CHRecord(const KCPerson& p) { return Build("CH", p); }

KCTest::KCTest() { vlm().receivers().Add(this); }
// This runs before the base class is destroyed, so vlm() is still alive, and no pointer to a dead
// fixture stays registered.
KCTest::~KCTest() { vlm().receivers().Remove(this); }

std::string KCTest::ReadAll(const std::filesystem::path& p) const {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zelq::test
