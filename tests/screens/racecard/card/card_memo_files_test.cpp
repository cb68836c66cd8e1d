// The race card's memo files: the captions of the runner items of
// "pmOutLink", the old-style course memo names and the race file's name.
#include "screens/racecard/card/card_memo_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_fixture.h"
#include "foundation/course_flags.h"
#include "foundation/sjis_literal.h"
#include "foundation/cp932.h"
#include "foundation/external_files.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the names that link a race card to memo files: the runner items' captions and keys, the
// old course memo names, the race file's name and the path a horse's memo gets. OpenRace loads a
// two-runner race, and tests then overwrite fields of the loaded card. In the last test an item
// from OutLinkRunnerItems goes to OpenRunnerMemo, the fake dialogs record the request, and
// ExternalTextFile turns its folder and names into a path.
class CardMemoFilesTest : public test::VlmTest {
 protected:
  void OpenRace(RaceCard& card) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 2; ++n) lines.push_back(test::RunnerLineOf(test::CardSe("2024060205030211", '2', n).record()));
    test::OpenCard(card, day_, day_.Add(test::CardRa("2024060205030211", '2', 2).record(), lines));
  }
  test::FakeRaceDay day_;
};

TEST_F(CardMemoFilesTest, OutLinkCaptionsOfTheCursorRunner) {
  RaceCard card;
  OpenRace(card);
  O_UD& r = card.runners[0];
  r.OUKisi.KCName = SJ(u8"ＡＢＣＤ");      // 8 bytes: the caption fills 24
  // "&3: 【調教師】 " takes 15 bytes and 調教師Ａ 8 more, making 23. Ｂ would need bytes 24 and 25, so it is
  // dropped whole instead of being split at the 24-byte limit. The sire's caption runs to 29
  // bytes, so that limit does not apply to it.
  r.OUChok.KCName = SJ(u8"調教師ＡＢ");    // 10 bytes: cut at 23
  r.OUFName = SJ(u8"ゼルク　サイアー");
  r.OUMName = SJ(u8"ゼルク マザー");
  r.OUMFName = SJ(u8"ボスク");
  r.OUOwnrName = SJ(u8"ゼルク&ファーム  ");
  r.OUBrdrName = SJ(u8"ゼルク牧場");
  const std::vector<OutLinkItem> items = OutLinkRunnerItems(card, 1);
  // Each pair is tag and caption. The digit after "&" is the position in the menu, while the tag
  // tells which item it is, so the two differ.
  const std::vector<std::pair<int, std::string>> want = {
      {1, SJ(u8"&1: ゼルクアロー1")},
      {0, SJ(u8"&2: 【騎手】    ＡＢＣＤ")},
      {5, SJ(u8"&3: 【調教師】 調教師Ａ")},
      {2, SJ(u8"&4: 【種牡馬】 ゼルクサイアー")},
      {3, SJ(u8"&5: 【母馬】    ゼルクマザー")},
      {4, SJ(u8"&6: 【母父馬】 ボスク")},
      {6, SJ(u8"&7: 【馬主】    ゼルク&ファーム")},
      {7, SJ(u8"&8: 【生産者】 ゼルク牧場")},
  };
  ASSERT_EQ(items.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(items[i].tag, want[i].first) << i;
    EXPECT_EQ(items[i].caption, want[i].second) << i;
  }
  EXPECT_EQ(items[1].caption.size(), 24u);
  EXPECT_EQ(items[1].key, SJ(u8"ＡＢＣＤ"));
  // The key is the bare name, with the blank inside it removed as in the caption.
  EXPECT_EQ(items[3].key, SJ(u8"ゼルクサイアー"));
  // No runner at the cursor: no runner items.
  EXPECT_TRUE(OutLinkRunnerItems(card, 0).empty());
  // Rows count from 1, so with two runners both 0 and 3 are out of range.
  EXPECT_TRUE(OutLinkRunnerItems(card, 3).empty());
}

TEST_F(CardMemoFilesTest, OldStyleCourseMemoNamesAndTheRaceFile) {
  const struct {
    uint8_t place;
    CourseFlags flags;
    int distance;
    const char8_t* name;
    // "C", two digits of place, one of course type, four of distance: place 6, dirt jump, 3350
    // gives C 06 3 3350. The first name keeps only whole hundreds, hence 33.
    const char* second;
  } cases[] = {
      {5, 0x00, 1600, u8"東京芝16", "C0501600"},
      {8, kCourseDirt, 1200, u8"京都ダ12", "C0811200"},
      {6, kCourseDirt | kCourseJump, 3350, u8"中山ダ33", "C0633350"},
      {9, kCourseOuter, 1800, u8"阪神芝18", "C0981800"},
      {1, kCourseAllWeather, 1700, u8"札幌AW17", "C0111700"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    RaceCard card;
    card.header.place = c.place;
    card.header.courseFlags = c.flags;
    card.header.distance = c.distance;
    const OldCourseMemoNames n = OldCourseMemo(card);
    EXPECT_EQ(n.name, detail::SjisFromU8(c.name));
    EXPECT_EQ(n.second, c.second);
  }
  RaceCard card;
  OpenRace(card);
  // The first ten bytes of the heading "3回東京2日目".
  EXPECT_EQ(RaceFileName(card), SJ(u8"2024年3回東京2日11Ｒ"));
}

// Names from the data become memo file names only as one safe file-name
// component: a horse named with "／" and ".." gets a file inside the horses'
// folder.
TEST_F(CardMemoFilesTest, AHorseNameWithSlashesAndDotsStaysInItsFolder) {
  test::FakeCommonDialogs dialogs;
  RaceCard card;
  OpenRace(card);
  const struct {
    const char8_t* name;
    // A half-width slash becomes "_" while the full-width one stays, as it is an ordinary
    // character in a file name. Dots are replaced when they are the entire name: ".." gives "__",
    // but "ゼルク/../アロー" keeps its dots.
    const char8_t* file;  // the memo file's name in the folder
  } cases[] = {
      {u8"ゼルク／アロー", u8"ゼルク／アロー.TXT"},
      {u8"..", u8"__.TXT"},
      {u8"../..／..", u8".._..／...TXT"},
      {u8"ゼルク/../アロー", u8"ゼルク_.._アロー.TXT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(reinterpret_cast<const char*>(c.name));
    card.runners[0].OUIndex.UXName = detail::SjisFromU8(c.name);
    card.runners[0].OUBamei2 = "";
    card.currentRow = 1;
    const std::vector<OutLinkItem> items = OutLinkRunnerItems(card, 1);
    ASSERT_FALSE(items.empty());
    ASSERT_EQ(items[0].tag, 1);
    // Emptied per case so that external[0] is this case's request.
    dialogs.external.clear();
    ASSERT_TRUE(OpenRunnerMemo(card, items[0]));
    ASSERT_EQ(dialogs.external.size(), 1u);
    const ExternalFilesRequest& r = dialogs.external[0];
    EXPECT_EQ(r.mode, 1);
    // Starts as true, so the false expected below must have been written by ExternalTextFile.
    bool exists = true;
    const std::string file = ExternalTextFile(r.folder, r.name1, r.name2, &exists);
    EXPECT_FALSE(exists);
    EXPECT_EQ(file, r.folder + detail::SjisFromU8(c.file));
    const std::filesystem::path path = SjisToPath(file);
    // The folder ends in a separator, so its parent_path is the folder itself. This checks the
    // result as the file system splits it, not just as text.
    EXPECT_EQ(path.parent_path(), SjisToPath(r.folder).parent_path());
  }
}

}  // namespace
}  // namespace zelq
