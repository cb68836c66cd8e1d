// The developer's dumps of the horse data window: the race-id list read from
// the race-history files (the 90 runs of fixture horse E as the store wrote
// them, and hand-made files for the edges), and the titles and texts of the
// seven views.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/packed_race_uma.h"
#include "foundation/race_key_text.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/run_of_runner_id.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// Checks the developer's dumps of UmaDataScreen: the race-id list read from the race-history
// files, and seven click handlers that each pass a title and a text to a dialog. FakeCommonDialogs
// records those pairs, while this view supplies a form name and ignores showing and closing. Block
// and Ids build history content, WriteUr stores it where the screen will look, and Lines cuts a
// dump into lines for comparison. A horse or card runner has to be opened before the handlers are
// clicked; the race-id list takes the horse key directly.
class FakeDumpView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // Without this break, npos + 2 would wrap round to 1 and the loop would keep starting again
    // from the second byte.
    if (end == std::string::npos) break;
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// A block of a race-history file: serial bytes of key digits 3-8, the count
// or continuation number, and the packed runner ids.
std::string Block(std::string_view key, int countOrNumber, const std::vector<std::string>& ids) {
  // The size is fixed by the layout: 3 key bytes, 1 count byte and 42 ids of 6 bytes, 4 + 252 =
  // 256.
  std::string b(256, '\0');
  // Key "15106123" gives the pairs 10, 61 and 23, stored as the bytes 0a 3d 17. The first two
  // digits are not part of the block.
  for (int i = 0; i < 3; ++i) b[static_cast<size_t>(i)] = static_cast<char>(std::stoi(std::string(key.substr(2 + 2 * i, 2))));
  // In the first block this is the number of all runs, which may exceed the 42 ids that fit; in a
  // continuation it is the block's own number.
  b[3] = static_cast<char>(countOrNumber);
  for (size_t i = 0; i < ids.size() && i < 42; ++i) {
    std::array<uint8_t, 6> packed{};
    EXPECT_TRUE(PackRaceUmaId(ids[i], packed)) << ids[i];
    std::copy(packed.begin(), packed.end(), b.begin() + 4 + static_cast<long>(6 * i));
  }
  return b;
}

// n runner ids of horse 1: 東京 races on consecutive days of 2016.
std::vector<std::string> Ids(int n) {
  std::vector<std::string> ids;
  // Twenty-eight days to a month keep every date valid and the ids ascending: i = 27 is 28
  // January, i = 28 is 1 February.
  for (int i = 0; i < n; ++i) ids.push_back(StrFormat("2016%2.2d%2.2d05%2.2d010101", 1 + i / 28, 1 + i % 28, 1 + i % 28));
  return ids;
}

class UmaDataDumpsTest : public test::UmaDataSuite {
 protected:
  static void WriteUr(std::string_view key, int part, const std::string& bytes) {
    const std::filesystem::path p = SjisToPath(UmaRaceFilePath(key, part));
    // The folder of a made-up key need not exist yet, so it is created before the file is written.
    std::filesystem::create_directories(p.parent_path());
    test::WriteAll(p, bytes);
  }
  // The range is not checked here, so callers first assert the number of lines.
  static std::vector<std::string> IdLines(const std::vector<std::string>& lines, size_t from, size_t n) {
    return {lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(from + n)};
  }

  FakeDumpView view_;
  test::FakeCommonDialogs dialogs_;
};

TEST_F(UmaDataDumpsTest, NinetyRunsIn42And42And6FromTheStoredFiles) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseE, root_));
  const int part = s.Horse().OUIndex.UXSex;
  // The value read from UXSex serves as the part number of the list; 0 would give no text at all,
  // as the edge cases below show.
  ASSERT_GT(part, 0);
  const auto text = UmaDataScreen::RaceIdListText(test::kHorseE, part);
  ASSERT_TRUE(text.has_value());
  const std::vector<std::string> lines = Lines(*text);
  // The horse's runs as runner ids, oldest first.
  std::vector<std::string> ids;
  for (int n = 0; n < test::kRunsE; ++n) {
    // Ten runs a year from 2010, in the months 1 to 10, so run 89 falls in October 2018.
    ids.push_back(StrFormat("%4d%2.2d10%2.2d01011101", 2010 + n / 10, n % 10 + 1, n % 10 + 1));
  }
  std::sort(ids.begin(), ids.end());
  const std::string part1 = UmaRaceFilePath(test::kHorseE, 1);
  // Five head lines, then 42 ids; each of the two continuations adds three lines of its own
  // (number, path, place found) before its 42 and 6 ids, 101 lines in all.
  ASSERT_EQ(lines.size(), 5u + 42 + 3 + 42 + 3 + 6);
  EXPECT_EQ(lines[0], std::string(test::kHorseE) + " / " + std::to_string(part));
  EXPECT_EQ(lines[1], UmaRaceFilePath(test::kHorseE, 0));
  EXPECT_EQ(lines[2], "0a 00 05");
  EXPECT_TRUE(lines[3].starts_with("Found (")) << lines[3];
  EXPECT_EQ(lines[4], "ID Count = 90");
  EXPECT_EQ(IdLines(lines, 5, 42), std::vector<std::string>(ids.begin(), ids.begin() + 42));
  EXPECT_EQ(lines[47], "(1)");
  EXPECT_EQ(lines[48], part1);
  EXPECT_TRUE(lines[49].starts_with("Found (")) << lines[49];
  EXPECT_EQ(IdLines(lines, 50, 42), std::vector<std::string>(ids.begin() + 42, ids.begin() + 84));
  EXPECT_EQ(lines[92], "(2)");
  // The second continuation lies in the same file as the first; they are told apart by their block
  // number, not by the path.
  EXPECT_EQ(lines[93], part1);
  EXPECT_EQ(IdLines(lines, 95, 6), std::vector<std::string>(ids.begin() + 84, ids.end()));
}

TEST_F(UmaDataDumpsTest, HandMadeHistoriesAndTheirEdges) {
  const std::string key = "15106123";  // digits 10, 61, 23
  const std::string other = "15000007";
  // The horse's block after another horse's, so that its offset is 256.
  WriteUr(key, 0, Block(other, 1, Ids(1)) + Block(key, 42, Ids(42)));
  std::vector<std::string> lines = Lines(UmaDataScreen::RaceIdListText(key, 1).value_or(""));
  ASSERT_EQ(lines.size(), 5u + 42);
  EXPECT_EQ(lines[2], "0a 3d 17");
  // The offset of the block in decimal and in hexadecimal: 256 is 100.
  EXPECT_EQ(lines[3], "Found (256/100)");
  EXPECT_EQ(lines[4], "ID Count = 42");
  EXPECT_EQ(IdLines(lines, 5, 42), Ids(42));

  // A continuation that is not there.
  WriteUr(key, 0, Block(key, 50, Ids(42)));
  lines = Lines(UmaDataScreen::RaceIdListText(key, 2).value_or(""));
  // The count says 50, so after the 42 ids of the first block 8 are left and a continuation is
  // looked for, although its file does not exist.
  ASSERT_EQ(lines.size(), 5u + 42 + 3);
  EXPECT_EQ(lines[0], key + " / 2");
  EXPECT_EQ(lines[3], "Found (0/00)");
  EXPECT_EQ(lines[47], "(1)");
  EXPECT_EQ(lines[48], UmaRaceFilePath(key, 1));
  // The error takes the place of the "Found" line, and the ids already listed stay in the text.
  EXPECT_EQ(lines[49], "ENCODE ERROR -1");
  // A continuation of another number is no continuation either.
  WriteUr(key, 1, Block(key, 2, Ids(8)));
  EXPECT_EQ(Lines(UmaDataScreen::RaceIdListText(key, 2).value_or("")).back(), "ENCODE ERROR -1");
  // Number 2 comes first and is passed over; the wanted number 1 starts one block later, at 256.
  WriteUr(key, 1, Block(key, 2, Ids(8)) + Block(key, 1, Ids(8)));
  lines = Lines(UmaDataScreen::RaceIdListText(key, 2).value_or(""));
  ASSERT_EQ(lines.size(), 5u + 42 + 3 + 8);
  EXPECT_EQ(lines[49], "Found (256/100)");
  EXPECT_EQ(IdLines(lines, 50, 8), Ids(8));
  // Called directly with continuation 1 and the 8 ids that remain (50 - 42), it has to give
  // exactly the tail of the full list, each line ended by CR LF.
  EXPECT_EQ(UmaDataScreen::DumpRaceIdPart(key, 1, 8), lines[47] + "\r\n" + lines[48] + "\r\n" + lines[49] + "\r\n" +
                                                          [&] {
                                                            std::string t;
                                                            for (const std::string& id : Ids(8)) t += id + "\r\n";
                                                            return t;
                                                          }());

  // No block of the horse: the head lines only.
  WriteUr(key, 0, Block(other, 3, Ids(3)));
  lines = Lines(UmaDataScreen::RaceIdListText(key, 1).value_or(""));
  // The file is there but holds another horse, so neither a "Found" line nor a count follows the
  // key bytes.
  EXPECT_EQ(lines, (std::vector<std::string>{key + " / 1", UmaRaceFilePath(key, 0), "0a 3d 17"}));

  // Nothing at all: no part, no file, a file shorter than a block.
  EXPECT_FALSE(UmaDataScreen::RaceIdListText(key, 0).has_value());
  EXPECT_FALSE(UmaDataScreen::RaceIdListText("14106123", 1).has_value());
  // One byte short of a block. This gives no text, unlike a complete file without the horse, which
  // still gives the head lines.
  WriteUr(key, 0, std::string(255, '\0'));
  EXPECT_FALSE(UmaDataScreen::RaceIdListText(key, 1).has_value());
}

TEST_F(UmaDataDumpsTest, TheSevenViewsAndTheirTitles) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  const std::string name = SJ(u8"ゼルクエース");
  ASSERT_EQ(s.NameLabel(), name);
  Vlm().LoadUmaRuns(s.Horse());  // as the grid reads them when drawn
  // Asks for the laps of run 0 before the item list is dumped; the first line of that dump is
  // checked for this race's "00LP01" entry.
  ASSERT_NE(s.RaceItemText(0, kRaceItemLaps), "");
  // Racecourse 04, year 24, meeting 1, day 1 and race 11, run together.
  const std::string key = "04241111";  // the newest run: the 16-runner race, horse 1
  s.mnDispRawDataClick();
  s.mmDispUIXClick();
  s.mmDumpRaceIDClick();
  s.mmDumpRaceUmaClick();
  s.mmDumpRaceUmaIdxClick();
  s.mmDumpYuraiClick();
  s.mmDumpRaceItemListClick();
  const std::vector<std::string> titles{
      name + SJ(u8"・馬データ"),
      SJ(u8"馬データインデックス【") + name + SJ(u8"】"),
      name + SJ(u8"・戦歴リスト"),
      name + SJ(u8"・馬毎レースデータ(") + RaceKeyText(key, 8) + ")",
      name + SJ(u8"・馬毎レースデータインデックス(") + RaceKeyText(key, 8) + ")",
      name + SJ(u8"・馬名の意味由来"),
      name + SJ(u8"・Race Item List"),
  };
  // Compares the whole list, so the order of the clicks and the number of dialogs are checked
  // along with the wording. It is an ASSERT because the texts are indexed next.
  ASSERT_EQ(dialogs_.captions, titles);
  const std::vector<std::string>& texts = dialogs_.texts;
  EXPECT_TRUE(texts[0].starts_with("UM")) << texts[0].substr(0, 20);
  EXPECT_NE(texts[1], "");
  EXPECT_TRUE(texts[2].starts_with(std::string(test::kHorseA) + " / ")) << texts[2].substr(0, 20);
  EXPECT_TRUE(texts[3].starts_with("SE")) << texts[3].substr(0, 20);
  EXPECT_EQ(texts[4], Vlm().GetJraRaceData(key, 201));
  // Keeps the comparison above from passing on two empty strings.
  EXPECT_NE(texts[4], "");
  const std::vector<std::string> items = Lines(texts[6]);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[0].starts_with(std::string(test::kCardRaceId) + "00LP01")) << items[0];
}

TEST_F(UmaDataDumpsTest, TheIndexTitleStaysWithin42BytesAndABadRunKeyIsSaid) {
  RaceCard card;
  card.ownNode = root_;
  card.runnerCount = 1;
  card.runners.assign(1, O_UD{});
  O_UD& row = card.runners[0];
  row.OUIndex.UXCode = test::kHorseA;
  row.OUIndex.UXName = SJ(u8"ゼルクナガイナマエ");  // 18 bytes
  OS_UD bad = MakeRunOfRunnerId("202405050401110001");  // race 00
  // Marked as loaded, so the run counts as read and its bad race number is the one thing wrong
  // with it.
  bad.OSStatus = kRunLoaded;
  row.OURuns = {bad, MakeEndEntry()};
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  s.mmDispUIXClick();
  ASSERT_EQ(dialogs_.captions.size(), 1u);
  EXPECT_EQ(dialogs_.captions[0], SJ(u8"馬データインデックス【ゼルクナガイナマエ】"));
  // Ten characters of heading (20 bytes), two brackets (4) and the name (18) make 42, so this name
  // just fits without being cut.
  EXPECT_EQ(dialogs_.captions[0].size(), 42u);
  // Taken before the clicks, so that messages said earlier do not count.
  const size_t said = env_->messenger().texts().size();
  s.mmDumpRaceUmaClick();
  s.mmDumpRaceUmaIdxClick();
  // Still the one dialog of the index view: both run dumps stopped at the key, and each said a
  // message instead.
  EXPECT_EQ(dialogs_.captions.size(), 1u);
  ASSERT_EQ(env_->messenger().texts().size(), said + 2);
  // Day 11 of the id takes a single place in the key and is written as B, followed by the race
  // number 00.
  EXPECT_EQ(env_->messenger().texts().back(), SJ(u8"不正な開催IDです[04241B00]"));
}

}  // namespace
}  // namespace zelq
