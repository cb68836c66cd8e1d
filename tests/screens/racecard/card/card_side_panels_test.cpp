// The race card's side panels: the course-group labels of the header and the
// lottery and exclusion information, from a card loaded as the race-day menu
// loads it, with the groups read from their file and the exclusion lines
// stored as a registration stores them.
#include "screens/racecard/card/card_side_panels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "card_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Eight digits of date, then two each for place, meeting, day and race number. The tests below
// rely on these parts: the course key "05160011" joins place 05, distance 1600 and track 11.
constexpr const char* kPanelRaceId = "2024060205030211";  // 東京 3回2日 11R, 1600 m turf (track 11)

class CardSidePanelsTest : public test::VlmTest {
 protected:
  // Each call adds the race to day_ once more and opens the card on the entry just added. A card
  // opened later therefore stands on its own entry, and records stored in between are in place
  // before it loads.
  void OpenRace(RaceCard& card) {
    std::vector<std::string> lines;
    for (int n = 1; n <= 3; ++n) lines.push_back(test::RunnerLineOf(test::CardSe(kPanelRaceId, '2', n).record()));
    test::OpenCard(card, day_, day_.Add(test::CardRa(kPanelRaceId, '2', 3).record(), lines));
  }
  // A group list file of `count` groups, each holding the race's course.
  void WriteGroups(int count) {
    // Ids are padded to three digits, G001 to G010, which holds for counts up to 99. The two
    // digits before the caption are the colour code: group 1 gets 01, which the test compares with
    // CellColorOfCode(1), and group 10 wraps to 00.
    std::string text;
    for (int g = 1; g <= count; ++g) {
      text += "@G,G" + std::string(g < 10 ? "00" : "0") + std::to_string(g) + "," + SJ(u8"グループ") +
              std::to_string(g) + ",0" + std::to_string(g % 10) + SJ(u8"東芝") + "\r\n";
    }
    // A second pass ties every group to the race's course. Group 1 gives "@T,G00105160011" and
    // sixteen zeros; the same id and course key come back in the label's hint.
    for (int g = 1; g <= count; ++g) {
      text += "@T,G" + std::string(g < 10 ? "00" : "0") + std::to_string(g) + "05160011" +
              std::string(16, '0') + "\r\n";
    }
    std::filesystem::create_directories(SjisToPath(Shared().ProgramDir));
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // LoadCourseGroups reads it. Binary mode keeps each "\r\n" as written.
    std::ofstream(SjisToPath(CourseGroupFileName()), std::ios::binary) << text;
    LoadCourseGroups();
  }
  // The order becomes the number before 回 in the memo, while kind and state select the wording.
  // The ASSERTs leave only this helper: a failed store marks the test as failed, but its body goes
  // on.
  void StoreJg(const std::string& ketto, const std::string& name, int order, char kind, char state) {
    JvRecordBuilder b("JG");
    b.Header('1', "20240601").SetRaceId(kPanelRaceId).Set("KettoNum", ketto).Set("Bamei", name);
    b.Set("ShutsubaTohyoJun", order).SetRaw(77, std::string(1, kind)).SetRaw(78, std::string(1, state));
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(env_.vlm().EntJvJG(b.Take()));
  }
  test::FakeRaceDay day_;
};

TEST_F(CardSidePanelsTest, CourseGroupLabelsAndTheCountBeyondEight) {
  const struct {
    const char* what;
    int groups, scale;
    size_t labels;
    int secondLeft;
    std::string more;
    // The count takes the place a ninth label would have. At scale 100 the labels step by 31 from
    // 2, so it stands at 2 + 8 x 31 = 250; at 150 the step is 46 and it stands at 2 + 8 x 46 =
    // 370.
    int moreLeft;
  } cases[] = {
      {"no group", 0, 100, 0, 0, "", 0},
      {"one group", 1, 100, 1, 0, "", 0},
      {"ten groups", 10, 100, 8, 33, SJ(u8"他2件"), 250},
      {"ten groups enlarged", 10, 150, 8, 48, SJ(u8"他2件"), 370},  // 31 x 1.5 = 46.5, halves to even
  };
  // The case without groups has to stay first: it skips WriteGroups, and nothing here would clear
  // the groups loaded by an earlier case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.groups > 0) WriteGroups(c.groups);
    RaceCard card;
    OpenRace(card);
    const CourseGroupPanel p = CardCourseGroupPanel(card, c.scale);
    EXPECT_EQ(p.visible, c.groups > 0);
    ASSERT_EQ(p.labels.size(), c.labels);
    EXPECT_EQ(p.moreVisible, !c.more.empty());
    EXPECT_EQ(p.moreText, c.more);
    EXPECT_EQ(p.moreLeft, c.moreLeft);
    // Without labels the checks below would index an empty vector.
    if (c.labels == 0) continue;
    EXPECT_EQ(p.labels[0].left, 2);
    EXPECT_EQ(p.labels[0].caption, SJ(u8"東芝"));
    EXPECT_EQ(p.labels[0].hint, SJ(u8"グループ1") + "|G00105160011");
    EXPECT_EQ(p.labels[0].back, CellColorOfCode(1));
    EXPECT_EQ(p.labels[0].text, CellTextColorOfCode(1));
    if (c.labels > 1) {
      EXPECT_EQ(p.labels[1].left, c.secondLeft);
    }
  }
  RaceCard card;
  OpenRace(card);
  EXPECT_EQ(CardCourseKey(card), "05160011");
}

TEST_F(CardSidePanelsTest, ExclusionTextsOfTheListAndTheMemo) {
  RaceCard empty;
  OpenRace(empty);
  // The closing bracket is left off because the header ends in two ways: with ")" alone, or with
  // the number of excluded horses before it.
  const std::string h = "(" + empty.panels.fieldSize + "/" + empty.panels.fieldSizeHint;
  const std::string none = SJ(u8"(このレースの除外情報データがありません)");
  JogaiInfo info = ShowJogaiInfo(empty);
  EXPECT_EQ(info.memo, h + ")\r\n" + none);
  ASSERT_EQ(info.lines.size(), 2u);
  EXPECT_EQ(info.lines[0].text, h + ")");
  EXPECT_EQ(info.lines[1].text, none);

  // Voted once as usual: nobody to show.
  StoreJg("2020100001", SJ(u8"ゼルクアロー1"), 1, '1', '0');
  RaceCard quiet;
  OpenRace(quiet);
  info = ShowJogaiInfo(quiet);
  EXPECT_EQ(info.memo, h + ")\r\n" + SJ(u8"－除外馬無し－ "));
  ASSERT_EQ(info.lines.size(), 1u);
  // The list puts the notice before the field size on a single line, while the memo puts the field
  // size first on a line of its own.
  EXPECT_EQ(info.lines[0].text, SJ(u8"－除外馬無し－") + h + ")");
  // The vote is still counted although the panel names nobody. The horse key is the registration
  // number without its first two digits: "2020100001" becomes "20100001".
  EXPECT_EQ(MaxEntryVoteNo(quiet, "20100001"), 1);
}

TEST_F(CardSidePanelsTest, ExcludedHorsesFirstThenTheOthersBelowADashLine) {
  // The trainer of a horse that is not a runner comes from its horse record.
  JvRecordBuilder ch("CH");
  ch.Header('1', "20240101").Set("ChokyosiCode", 777).Set("ChokyosiRyakusyo", SJ(u8"栗東師")).Set("TozaiCD", 2);
  JvRecordBuilder um("UM");
  um.Header('1', "20240101").Set("KettoNum", 2021100009LL).Set("Bamei", SJ(u8"ガンマ")).Set("SexCD", 1)
      .Set("BirthDate", 20210301).Set("TozaiCD", 2).Set("ChokyosiCode", 777)
      .Set("ChokyosiRyakusyo", SJ(u8"栗東師"));
  ASSERT_TRUE(test::RegisterRecords({ch.Take(), um.Take()}));
  // The first runner, with kind 1 and order 1, appears in neither text. The excluded horse is
  // stored third but has to come out first.
  StoreJg("2020100001", SJ(u8"ゼルクアロー1"), 1, '1', '0');
  StoreJg("2020100002", SJ(u8"ゼルクアロー2"), 2, '4', '0');
  StoreJg("2021100009", SJ(u8"ガンマ"), 1, '2', '2');
  StoreJg("2020100003", SJ(u8"ゼルクアロー3"), 3, '1', '0');
  RaceCard card;
  OpenRace(card);
  const std::string h = "(" + card.panels.fieldSize + "/" + card.panels.fieldSizeHint;
  const std::string dashes(40, '-');
  const JogaiInfo info = ShowJogaiInfo(card);
  EXPECT_EQ(info.memo, h + ")\r\n" +
                           SJ(u8"1回 [投票・除外] 非当選馬 ガンマ             (栗)栗東師\r\n") + dashes + "\r\n" +
                           SJ(u8"2回 [◆再投票]ゼルクアロー2      (美)調教師\r\n") + dashes + "\r\n" +
                           SJ(u8"3回 [◆投票]  ゼルクアロー3      (美)調教師\r\n"));
  // The list is not a copy of the memo: it drops the 回 number and leaves out the third runner,
  // whom the memo shows below a second dash line. Lines that name no horse carry key 0.
  const std::vector<std::pair<std::string, int>> want = {
      {h + SJ(u8" / 抽選除外馬 1 頭 )"), 0},
      {SJ(u8"[投票・除外] 非当選馬 ガンマ             (栗)栗東師"), 21100009},
      {dashes, 0},
      {SJ(u8"[◆再投票]ゼルクアロー2      (美)調教師"), 20100002},
  };
  ASSERT_EQ(info.lines.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(info.lines[i].text, want[i].first) << i;
    EXPECT_EQ(info.lines[i].horseKey, want[i].second) << i;
  }
  EXPECT_EQ(MaxEntryVoteNo(card, "20100003"), 3);
  // A runner or horse with no stored line counts as 0 votes.
  EXPECT_EQ(MaxEntryVoteNo(card, "20100009"), 0);
  // The result is an index from 0, so the second runner gives 1; a horse that is only in the
  // exclusion data gives -1.
  EXPECT_EQ(FindRunnerByHorseKey(card, "20100002"), 1);
  EXPECT_EQ(FindRunnerByHorseKey(card, "21100009"), -1);
  // The lottery-excluded horse for the horse search.
  EXPECT_EQ(SumaJogaiList(card), "21100009052432110602 " + SJ(u8"東京11R [投票・除外] 非当選馬 ") + "\r\n");
  std::string sent;
  // The handler writes to the local variable `sent`, so it may run only while this test body does.
  // Its return value of 1 is what makes the command report success.
  Vlm().Screens().Set<SendListToSumaReq>([&](const SendListToSumaReq& r, const OpenContext&) {
    sent = r.lines;
    return 1;
  });
  EXPECT_TRUE(SendJogaiToSuma(card));
  EXPECT_EQ(sent, SumaJogaiList(card));
}

TEST_F(CardSidePanelsTest, OnlyLotteryExcludedHorsesShowTheCountWithoutADashLine) {
  StoreJg("2021100008", SJ(u8"ベータ"), 1, '2', '2');
  StoreJg("2021100009", SJ(u8"ガンマ"), 1, '2', '1');
  RaceCard card;
  OpenRace(card);
  const JogaiInfo info = ShowJogaiInfo(card);
  // The header and two horses make three lines. States 2 and 1 differ in wording, 非当選馬 and 非抽選馬,
  // but both count as excluded; the dash line is absent because no other horse follows.
  ASSERT_EQ(info.lines.size(), 3u);
  EXPECT_NE(info.lines[0].text.find(SJ(u8" / 抽選除外馬 2 頭 )")), std::string::npos);
  for (const JogaiListLine& l : info.lines) EXPECT_EQ(l.text.find("----"), std::string::npos);
  EXPECT_EQ(info.lines[1].horseKey, 21100008);
  EXPECT_EQ(info.lines[2].text, SJ(u8"[投票・除外] 非抽選馬 ガンマ"));
  // Without a trainer to name, nothing follows the name.
}

// No exclusion line is stored here, so the command has to stop with a message and return false
// instead of sending an empty list.
TEST_F(CardSidePanelsTest, TheSearchCommandSaysWhenTheRaceHasNoExclusions) {
  RaceCard card;
  OpenRace(card);
  EXPECT_FALSE(SendJogaiToSuma(card));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"このレースには除外馬がいないか、あるいはこの日の抽選除外情報データが登録されていません."));
}

}  // namespace
}  // namespace zelq
