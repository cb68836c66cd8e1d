// docs/glossary.md keeps a row for every screen an open request reaches, and
// its rows point at folders, files and documents that exist: a screen added
// or moved without its row fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/open_requests.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

struct GlossaryRow {
  std::string form, screen, caption, folder, prefixes, document;
};

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The names between backticks in a cell.
std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> out;
  static const std::regex kQuoted("`([^`]*)`");
  for (std::sregex_iterator it(cell.begin(), cell.end(), kQuoted), end; it != end; ++it) {
    out.push_back((*it)[1].str());
  }
  return out;
}

// The rows of the table under "## Screens", up to the next heading.
std::vector<GlossaryRow> ScreenRows() {
  std::ifstream in(ZELQ_GLOSSARY_FILE);
  EXPECT_TRUE(in) << ZELQ_GLOSSARY_FILE;
  std::vector<GlossaryRow> rows;
  bool inSection = false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Screens";
    if (!inSection || line.rfind("| ", 0) != 0) continue;
    std::vector<std::string> cells;
    std::stringstream cellsOf(line.substr(1));
    for (std::string cell; std::getline(cellsOf, cell, '|');) cells.push_back(Trim(cell));
    if (cells.size() != 6 || cells[0] == "Form") continue;
    rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
  }
  return rows;
}

template <class... Ts>
std::set<std::string> ScreensOf(RequestTypes<Ts...>*) {
  return {std::string(reinterpret_cast<const char*>(Ts::kScreen))...};
}

bool FolderHoldsPrefix(const fs::path& folder, const std::string& prefix) {
  if (!fs::is_directory(folder)) return false;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  }
  return false;
}

TEST(Glossary, EveryScreenOfAnOpenRequestHasARow) {
  const std::vector<GlossaryRow> rows = ScreenRows();
  ASSERT_FALSE(rows.empty());
  std::set<std::string> listed;
  for (const GlossaryRow& row : rows) listed.insert(row.screen);
  for (const std::string& screen : ScreensOf(static_cast<OpenRequestTypes*>(nullptr))) {
    EXPECT_TRUE(listed.count(screen)) << "no row in docs/glossary.md for " << screen;
  }
}

// Each row names its form, and its folder, file prefixes and document exist:
// a core prefix in the folder, a window prefix in its ui/ (or a path of its
// own from the source root).
TEST(Glossary, EveryRowPointsAtWhatExists) {
  const fs::path root(ZELQ_SOURCE_ROOT);
  for (const GlossaryRow& row : ScreenRows()) {
    SCOPED_TRACE(row.screen);
    EXPECT_FALSE(row.form.empty());
    EXPECT_FALSE(row.caption.empty());
    const std::vector<std::string> folder = Quoted(row.folder);
    ASSERT_EQ(folder.size(), 1u);
    EXPECT_TRUE(fs::is_directory(root / folder[0])) << folder[0];
    const size_t split = row.prefixes.find(';');
    ASSERT_NE(split, std::string::npos) << row.prefixes;
    for (const std::string& prefix : Quoted(row.prefixes.substr(0, split))) {
      EXPECT_TRUE(FolderHoldsPrefix(root / folder[0], prefix)) << prefix;
    }
    const std::vector<std::string> window = Quoted(row.prefixes.substr(split + 1));
    EXPECT_FALSE(window.empty());
    for (const std::string& prefix : window) {
      if (prefix.rfind("src/", 0) == 0) {
        const fs::path own = root / prefix;
        EXPECT_TRUE(FolderHoldsPrefix(own.parent_path(), own.filename().string())) << prefix;
      } else {
        EXPECT_TRUE(FolderHoldsPrefix(root / folder[0] / "ui", prefix)) << prefix;
      }
    }
    const std::vector<std::string> document = Quoted(row.document);
    ASSERT_EQ(document.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(root / document[0])) << document[0];
  }
}

}  // namespace
}  // namespace zelq
