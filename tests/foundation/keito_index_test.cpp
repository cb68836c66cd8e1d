#include "foundation/keito_index.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// One index line: "BT", padding to column 20, the code in 30 columns, the
// name in 36 bytes.
std::string IndexLine(const std::string& code, const std::string& name) {
  std::string line = "BT" + std::string(17, '0');
  line += code + std::string(30 - code.size(), ' ');
  line += name + std::string(36 - name.size(), ' ');
  return line;
}

class KeitoIndexTest : public test::VlmTest {
 protected:
  void WriteIndex(const std::string& text) {
    const auto path = SjisToPath(KeitoFilePath("INDEX"));
    std::filesystem::create_directories(path.parent_path());
    test::WriteAll(path, text);
  }
};

TEST_F(KeitoIndexTest, LoadKeepsSireLinesOnlyAndOnlyOnce) {
  LoadKeitoIndex();  // no file: the list stays empty
  EXPECT_TRUE(env_.vlm().KeitoList.empty());

  WriteIndex(IndexLine("01", "A") + "\r\nXX other\r\n" + IndexLine("0102", "B") + "\r\n");
  LoadKeitoIndex();
  ASSERT_EQ(env_.vlm().KeitoList.size(), 2u);
  EXPECT_EQ(env_.vlm().KeitoList[1], IndexLine("0102", "B"));

  WriteIndex(IndexLine("02", "C") + "\r\n");
  LoadKeitoIndex();  // the list holds lines: the file is not read again
  EXPECT_EQ(env_.vlm().KeitoList.size(), 2u);
}

TEST_F(KeitoIndexTest, ChainListsTheAncestorsFromTheRoot) {
  env_.vlm().KeitoList = {
      IndexLine("01", SJ(u8"エクリプス")),
      IndexLine("0103", SJ(u8"ファラリス　系")),
      IndexLine("010305", SJ(u8"ネアルコ")),
      IndexLine("010903", SJ(u8"ハイペリオン")),  // its parent 0109 is not listed
  };
  const std::string& root = SJ(u8"(三大始祖の一頭)");
  EXPECT_EQ(KeitoChainText("01"), root);
  EXPECT_EQ(KeitoChainText(" 02 "), root);
  EXPECT_EQ(KeitoChainText("0103"), SJ(u8"◆エクリプス系→"));
  EXPECT_EQ(KeitoChainText("01030507"),
            SJ(u8"◆エクリプス系→◆ファラリス系系→◆ネアルコ系→"));
  // A missing ancestor ends the walk with the code as given.
  EXPECT_EQ(KeitoChainText("010409"), SJ(u8"(不明:010409)→"));
  EXPECT_EQ(KeitoChainText("01030907"), SJ(u8"(不明:01030907)→"));
  EXPECT_EQ(KeitoChainText("01090305"), SJ(u8"(不明:01090305)→◆ハイペリオン系→"));
  EXPECT_EQ(KeitoChainText("7"), "");
}

}  // namespace
}  // namespace zelq
