/*
 * Pins the wording and number formats of the memory and disk status texts, first with figures
 * passed in by hand and last with those of the running machine, where just fragments are compared
 * because real figures vary.
 */
#include "foundation/status_texts.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(StatusTexts, Memory) {
  EXPECT_EQ(MemoryStatusTextFor(16384000, 1234),
            SJ(u8"全メモリ：16,384,000KB / 空きメモリ：1,234KB"));
}

TEST(StatusTexts, DiskFree) {
  const int64_t gib = 1073741824LL;
  // Exactly 1 GiB still prints in M (1024.0) while 1.5 GiB prints in G, so the unit changes above
  // 1 GiB.
  EXPECT_EQ(DiskFreeTextFor("/data", gib, 4 * gib),
            "/data" + SJ(u8"ドライブの残りハードディスク容量  1024.0Mバイト(空き 25.0%)"));
  EXPECT_EQ(DiskFreeTextFor("/data", gib + gib / 2, 3 * gib),
            "/data" + SJ(u8"ドライブの残りハードディスク容量  1.5Gバイト(空き 50.0%)"));
  // A total of 0 gives an empty text, with no percentage worked out.
  EXPECT_EQ(DiskFreeTextFor("/data", 1, 0), "");
  const std::string low = DiskFreeTextFor("/data", 50 * 1048576LL, gib);
  EXPECT_EQ(low.substr(0, 4), "\r\n\r\n");
  EXPECT_NE(low.find(SJ(u8"ハードディスクの残量が少なくなっています。")), std::string::npos);
  EXPECT_EQ(low.substr(low.size() - 32), std::string(32, '='));
  EXPECT_EQ(DiskFreeTextFor("/d", 100 * 1048576LL, gib).substr(0, 2), "/d");  // 100 MiB: no warning
}

TEST(StatusTexts, MeasuresTheDataFolder) {
  test::TestVlm env;
  env.vlm().VelmorDir = PathToSjis(env.dir().path()) + "/";
  const std::string text = DiskFreeText();
  EXPECT_NE(text.find(SJ(u8"ドライブの残りハードディスク容量")), std::string::npos);
  EXPECT_NE(MemoryStatusText().find("KB"), std::string::npos);
}

}  // namespace
}  // namespace zelq
