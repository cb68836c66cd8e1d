// docs/glossary.md keeps a row for every screen an open request reaches, and
// its rows point at folders, files, tests and documents that exist: a screen
// added or moved without its row fails here.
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

// A row of the requests' table (Form, Screen, Caption, Folder, Prefix, Tests,
// Document) or of the table of the other screens (Form, Folder, Prefix, Tests,
// Document), which leaves screen and caption empty.
struct GlossaryRow {
  std::string form, screen, caption, folder, prefixes, tests, document;
  bool requested = true;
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

// The rows of the tables under "## Screens", up to the next heading.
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
    if (cells[0] == "Form" || cells[0].rfind("---", 0) == 0) continue;
    if (cells.size() == 7) {
      rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
    } else if (cells.size() == 6) {  // a row without its tests folder
      rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], "", cells[5]});
    } else if (cells.size() == 5) {
      rows.push_back({cells[0], "", "", cells[1], cells[2], cells[3], cells[4], false});
    } else {
      ADD_FAILURE() << "a row of " << cells.size() << " cells: " << line;
    }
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

// Each row names its form, and its folder, file prefixes and document exist.
// A row of a screen under src/screens/ names one prefix: the screen's folder
// or its ui/ holds files with it, and the ui/, where there is one, does too;
// its tests folder exists and it or its ui/ holds tests with the prefix, or
// the row says "—" and the screen has no tests folder of its own. A row of a
// screen elsewhere gives the core's prefixes, then the window's after a ";":
// a core prefix in the folder, a window prefix in its ui/ (or a path of its
// own from the source root).
TEST(Glossary, EveryRowPointsAtWhatExists) {
  const fs::path root(ZELQ_SOURCE_ROOT);
  for (const GlossaryRow& row : ScreenRows()) {
    SCOPED_TRACE(row.requested ? row.screen : row.form);
    EXPECT_FALSE(row.form.empty());
    if (row.requested) EXPECT_FALSE(row.caption.empty());
    const std::vector<std::string> folder = Quoted(row.folder);
    ASSERT_EQ(folder.size(), 1u);
    EXPECT_TRUE(fs::is_directory(root / folder[0])) << folder[0];
    const std::vector<std::string> document = Quoted(row.document);
    ASSERT_EQ(document.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(root / document[0])) << document[0];
    const size_t split = row.prefixes.find(';');
    const bool screens = folder[0].rfind("src/screens/", 0) == 0;
    if (screens && !row.tests.empty()) {
      EXPECT_EQ(split, std::string::npos) << "one prefix per screen: " << row.prefixes;
    }
    if (split == std::string::npos) {
      const std::vector<std::string> prefix = Quoted(row.prefixes);
      ASSERT_EQ(prefix.size(), 1u) << row.prefixes;
      const fs::path core = root / folder[0];
      EXPECT_TRUE(FolderHoldsPrefix(core, prefix[0]) || FolderHoldsPrefix(core / "ui", prefix[0]))
          << prefix[0];
      if (fs::is_directory(core / "ui")) EXPECT_TRUE(FolderHoldsPrefix(core / "ui", prefix[0])) << prefix[0];
      const std::vector<std::string> tests = Quoted(row.tests);
      if (tests.empty()) {
        EXPECT_EQ(row.tests, "—") << "no tests folder named";
        if (screens) {
          const fs::path own = root / "tests" / folder[0].substr(4);
          EXPECT_FALSE(fs::exists(own)) << own << " holds the screen's tests: name it";
        }
        continue;
      }
      ASSERT_EQ(tests.size(), 1u) << row.tests;
      const fs::path own = root / tests[0];
      EXPECT_TRUE(fs::is_directory(own)) << tests[0];
      EXPECT_TRUE(FolderHoldsPrefix(own, prefix[0]) || FolderHoldsPrefix(own / "ui", prefix[0]))
          << tests[0] << " " << prefix[0];
      continue;
    }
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
  }
}

}  // namespace
}  // namespace zelq
