// The header panel's model (ShowHorseHeader) over the fixture horses A-E:
// the name font, status, card labels, money, make-date texts, notices and
// commands; and the user tab titles and switches of the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/class_earnings.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/layoff_weeks.h"
#include "foundation/refresh_codes.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_header.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// Counts the notifications a screen sends, so a test can tell what a change redraws by taking a
// counter before and after it.
class HeaderView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void TabShown() override { ++tabs; }
  void HeaderShown() override { ++headers; }
  void TabTitlesShown() override { ++titles; }
  void FlagsChanged(bool) override { ++repaints; }
  int tabs = 0, headers = 0, titles = 0, repaints = 0;
};

class UmaHeaderTest : public test::UmaDataSuite {
 protected:
  void SetUp() override {
    Shared().UmaData = UmaDataSettings{};
  }
  // The header of `s` after the horse was changed by `change`.
  template <class F>
  static const UmaHeader& Again(UmaDataScreen& s, F change) {
    // Changes add up: each call edits the horse as the call before left it, so a test has to set
    // back what it no longer wants. ShowHorseHeader must run after the change, since the header
    // read here is built from the horse then.
    change(s.Horse());
    s.ShowHorseHeader();
    return s.Header();
  }

  HeaderView view_;
};

const std::string& Yen() { return SJ(u8"円"); }

TEST_F(UmaHeaderTest, AStoredHorseShowsItsProfileConnectionsAndCounts) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  const UmaHeader& u = s.Header();
  ASSERT_TRUE(u.visible);
  EXPECT_FALSE(u.cardMode);
  EXPECT_EQ(u.bamei.text, SJ(u8"ゼルクエース"));
  EXPECT_EQ(u.nameFont, HeaderNameFont::kFixed);
  EXPECT_EQ(u.bameiA, " / " + std::string(test::kKettoA));
  EXPECT_EQ(u.sexAge.text, SJ(u8"牡") + std::to_string(UmaAgeNow(test::kHorseA)));
  EXPECT_EQ(u.seinen.text, SJ(u8"2020年 3月 1日"));
  EXPECT_EQ(u.makeDate.text, SJ(u8"2024年 6月 1日"));
  // Make date as YYMMDD, then the processing flags in hex; no flag is set here, so the label is
  // the date itself.
  EXPECT_EQ(u.makeDate.hint, "240601[00]");
  EXPECT_FALSE(u.commands.latest);
  EXPECT_EQ(u.status.text, SJ(u8"在厩"));
  EXPECT_EQ(u.status.back, 0xFFFF00u);
  EXPECT_TRUE(u.commands.weekRace);
  EXPECT_TRUE(u.commands.commentButton);
  EXPECT_FALSE(u.commands.kijoButton);
  EXPECT_FALSE(u.rotation.visible);
  EXPECT_FALSE(u.race.visible);
  EXPECT_TRUE(u.tabs);
  EXPECT_EQ(u.memoItem, SJ(u8"ゼルクエースのメモファイルを開く"));
  for (const HeaderLabel& c : u.counts) EXPECT_EQ(c.text, " 0- 0- 0- 0");
  // A horse without runs: no tabs, the grid colour behind.
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenUma(test::kHorseB, root_));
  EXPECT_FALSE(b.Header().tabs);
  EXPECT_EQ(b.Header().mainPanel.back, static_cast<Color>(Shared().MainWindow.BackColor));
}

// The switch lies between eight and nine characters: ABCDEFGH after the first part keeps the fixed
// font, ABCDEFGHI takes the proportional one. The text itself is not shortened, even with eighteen
// characters.
TEST_F(UmaHeaderTest, TheNameFontFollowsTheLengthOfItsSecondPart) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  const struct {
    const char* second;
    HeaderNameFont font;
  } cases[] = {{"", HeaderNameFont::kFixed},
               {"ABCDEFGH", HeaderNameFont::kFixed},
               {"ABCDEFGHI", HeaderNameFont::kProportional},
               {"ABCDEFGHIJKLMNOPQR", HeaderNameFont::kProportional}};
  for (const auto& c : cases) {
    const UmaHeader& u = Again(s, [&](O_UD& h) { h.OUBamei2 = c.second; });
    EXPECT_EQ(u.nameFont, c.font) << c.second;
    EXPECT_EQ(u.bamei.text, SJ(u8"ゼルクエース") + c.second);
  }
  // The Latin name without "(JPN)" as the hint and in the copy field; a key
  // that is no number has no registration number.
  const UmaHeader& u = Again(s, [](O_UD& h) { h.OUBameiEng = "Zelq Ace (JPN) "; });
  EXPECT_EQ(u.bamei.hint, "Zelq Ace");
  EXPECT_EQ(u.bameiA, "Zelq Ace / " + std::string(test::kKettoA));
  EXPECT_EQ(Again(s, [](O_UD& h) { h.OUIndex.UXCode = "2010000X"; }).bameiA, SJ(u8"(血統登録番号不明)"));
}

TEST_F(UmaHeaderTest, StatusByDeletionStableStateAndOffspringMode) {
  UmaDataScreen d(view_);
  ASSERT_TRUE(d.OpenUma(test::kHorseD, root_));
  // Deregistration comes before the stable state: with 0, 1 and 2 the label and its colour stay
  // the same.
  for (uint8_t stable : {0, 1, 2}) {
    const UmaHeader& u = Again(d, [&](O_UD& h) { h.OUJraStable = stable; });
    EXPECT_EQ(u.status.text, SJ(u8"中央抹消")) << int(stable);
    EXPECT_EQ(u.status.back, 0x8080FFu);
    EXPECT_FALSE(u.commands.weekRace) << "a deleted horse has no races this week";
  }
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  // State 1 shows 在厩 and offers the week's races. State 2 shows 不在厩 and offers them here for the
  // symbols 21 and 41, but not for symbol 0.
  const struct {
    uint8_t stable, symbol;
    const char8_t* text;
    Color back;
    bool weekRace;
  } cases[] = {{1, 0, u8"在厩", 0xFFFF00, true},
               {2, 0, u8"不在厩", 0x80FF80, false},
               {2, 21, u8"不在厩", 0x80FF80, true},
               {2, 41, u8"不在厩", 0x80FF80, true}};
  for (const auto& c : cases) {
    const UmaHeader& u = Again(a, [&](O_UD& h) { h.OUJraStable = c.stable, h.OUUmaKigo = c.symbol; });
    EXPECT_EQ(u.status.text, detail::SjisFromU8(c.text));
    EXPECT_EQ(u.status.back, c.back);
    EXPECT_EQ(u.commands.weekRace, c.weekRace) << int(c.stable) << " " << int(c.symbol);
  }
  // State 0 on a horse that is not deregistered hides the label instead of showing an empty one.
  EXPECT_FALSE(Again(a, [](O_UD& h) { h.OUJraStable = 0; }).status.visible);

  // Offspring mode: no counts or money, "未登録馬" without runs.
  UmaDataScreen c(view_);
  ASSERT_TRUE(c.OpenSankuUma(test::kHorseC, SJ(u8"テストノコ"), root_));
  const UmaHeader& u = c.Header();
  EXPECT_EQ(u.status.text, SJ(u8"未登録馬"));
  EXPECT_EQ(u.status.back, 0x80FFFFu);
  for (const HeaderLabel& l : u.counts) EXPECT_FALSE(l.visible);
  EXPECT_FALSE(u.honsho.visible);
  EXPECT_FALSE(u.shutoku.visible);
  // The name moves into the place of the symbol, so the symbol itself has to be hidden.
  EXPECT_TRUE(u.nameInSymbolPlace);
  EXPECT_FALSE(u.kigou.visible);
}

TEST_F(UmaHeaderTest, OwnerAndBreederDoubleTheirAmpersandsOnlyInThePanel) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // A Windows label takes a single ampersand as the mark of a shortcut key and does not show it,
  // so the panel text needs two for one. The hint carries the name as stored.
  const UmaHeader& u = Again(s, [](O_UD& h) { h.OUOwnrName = "A&B", h.OUBrdrName = "C&D&E"; });
  EXPECT_EQ(u.owner.text, "A&&B");
  EXPECT_EQ(u.owner.hint, "A&B");
  EXPECT_EQ(u.breeder.text, "C&&D&&E");
  EXPECT_EQ(u.breeder.hint, "C&D&E");
}

TEST_F(UmaHeaderTest, PrizeMoneyJumpsAndPerRun) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // Amounts are stored in thousands of yen and shown in 万円, cut and not rounded: 12340 gives 1234,
  // and 9 gives 0, which is written with 円 alone. Per run, 2 + 2 runs make 12340 / 4 = 3085 and so
  // 308. The zero is padded to eight places instead of six, so that 円 and 万円 end in the same
  // column. Added money keeps its tenth: 155 is 15.5.
  const UmaHeader& u = Again(s, [](O_UD& h) {
    h.OUHonsho = 12340, h.OUFukasho = 155, h.OUShutoku = 9;
    h.OUDosu.fill(0);
    h.OUDosu[kDosuFlat * 4] = 2, h.OUDosu[kDosuFlat * 4 + 3] = 2;
  });
  EXPECT_EQ(u.honsho.text, "  1234" + SJ(u8"万円"));
  EXPECT_EQ(u.honsho.hint, SJ(u8"付加賞金合計　  15.5万円"));
  EXPECT_EQ(u.shutoku.text, "       0" + Yen());
  EXPECT_EQ(u.honshoPerRun.text, "   308" + SJ(u8"万円"));
  EXPECT_EQ(u.counts[1].text, " 2- 0- 0- 2");
  // No jump runs: the jump counts, earnings and their label are hidden.
  EXPECT_FALSE(u.jumpCounts.visible);
  EXPECT_FALSE(u.jumpEarnings.visible);

  // One jump run is enough to bring the jump labels back: 4000 is shown as 400万円, and the single
  // run is the divisor for the prize per run.
  const UmaHeader& z = Again(s, [](O_UD& h) {
    h.OUHonsho = 9, h.OUFukasho = 0, h.OUShutokuJ = 4000;
    h.OUDosu.fill(0);
    h.OUDosu[kDosuJump * 4] = 1;
  });
  EXPECT_EQ(z.honsho.text, "       0" + Yen());
  EXPECT_EQ(z.honsho.hint, SJ(u8"付加賞金合計　0円"));
  EXPECT_EQ(z.honshoPerRun.text, "       0" + Yen());
  EXPECT_TRUE(z.jumpCounts.visible);
  EXPECT_EQ(z.jumpCounts.text, " 1- 0- 0- 0");
  EXPECT_EQ(z.jumpEarnings.text, "  400" + SJ(u8"万円"));
  // With no runs there is nothing to divide by; the text is a plain zero padded to six places, two
  // fewer than the zero of a real division.
  EXPECT_EQ(Again(s, [](O_UD& h) { h.OUDosu.fill(0); }).honshoPerRun.text, "     0" + Yen());
}

TEST_F(UmaHeaderTest, EachProcessingStateHasItsMakeDateText) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // The bits are read in combination. 0x02 and 0x0A give the same text, so 0x08 adds nothing to
  // 0x02, while adding 0x04 to 0x02 or to 0x08 gives a text ending in (？). In each case
  // commands.latest is set.
  const struct {
    uint8_t flags;
    const char8_t* text;
  } cases[] = {{0x02, u8"減戦処理済み"},   {0x04, u8"再現処理未遂"},   {0x06, u8"減戦処理(？)"},
               {0x08, u8"再構築処理済"},   {0x0C, u8"再構築処理(？)"}, {0x0E, u8"減戦処理(？)"},
               {0x0A, u8"減戦処理済み"}};
  for (const auto& c : cases) {
    const UmaHeader& u = Again(s, [&](O_UD& h) { h.OUProcFlags = c.flags; });
    EXPECT_EQ(u.makeDate.text, detail::SjisFromU8(c.text)) << int(c.flags);
    // Two lower-case hex digits with a leading zero: 0x0C appears as 240601[0c].
    EXPECT_EQ(u.makeDate.hint, StrFormat("240601[%2.2x]", c.flags));
    EXPECT_TRUE(u.commands.latest) << int(c.flags);
  }
  // 0x01 alone changes nothing: the date is shown and commands.latest stays off.
  const UmaHeader& plain = Again(s, [](O_UD& h) { h.OUProcFlags = 0x01; });
  EXPECT_EQ(plain.makeDate.text, SJ(u8"2024年 6月 1日"));
  EXPECT_FALSE(plain.commands.latest);

  // A horse opened up to a date earlier than its newest run.
  UmaDataScreen until(view_);
  // Cutting the runs at a date has the same effect on the label as the 0x02 bit. The limit 250101
  // lies after the newest run, so nothing is cut and commands.latest stays off.
  ASSERT_TRUE(until.OpenUmaUntil(test::kHorseA, "240101", root_));
  EXPECT_EQ(until.Header().makeDate.text, SJ(u8"減戦処理済み"));
  EXPECT_TRUE(until.Header().commands.latest);
  UmaDataScreen all(view_);
  ASSERT_TRUE(all.OpenUmaUntil(test::kHorseA, "250101", root_));
  EXPECT_FALSE(all.Header().commands.latest);
}

TEST_F(UmaHeaderTest, NoticesUnderTheTabs) {
  const std::string missing = SJ(u8"この馬の戦歴データは、データ未登録/未提供等のため、不足している可能性があります。");
  // C, an offspring record without runs; then with a local run.
  UmaDataScreen c(view_);
  ASSERT_TRUE(c.OpenSankuUma(test::kHorseC, SJ(u8"テストノコ"), root_));
  HeaderNotice n = c.Header().notice;
  EXPECT_TRUE(n.visible);
  EXPECT_EQ(n.back, 0xC0C0FFu);
  EXPECT_TRUE(n.line1.starts_with(SJ(u8"この馬は中央競馬での出走経験が無い等のため")));
  EXPECT_EQ(n.line2, SJ(u8"すでに地方競馬に出走している可能性があります。また、中央競馬に登録される場合、"
                         u8"馬名が変更される可能性があります。"));
  // A name made of の and a year, the usual form for a foal not yet named, replaces the second line
  // by the one that calls a local start unlikely.
  n = Again(c, [](O_UD& h) { h.OUIndex.UXName = SJ(u8"テストの２０２０"); }).notice;
  EXPECT_EQ(n.line2, SJ(u8"地方競馬に出走している可能性も低いと思われます。"));
  n = Again(c, [](O_UD& h) {
        OS_UD run;
        // Marked as loaded so that the hand-made run is taken as it is; course code 30 makes it a
        // local one, which changes both the second line and the status label.
        run.OSStatus = kRunLoaded;
        run.OSJyoCD = "30";
        h.OURuns.insert(h.OURuns.begin(), run);
      }).notice;
  EXPECT_EQ(n.line2, SJ(u8"この地方競馬の戦歴は、データがあるものだけを表示していますので、これで全てとは限りません。"));
  EXPECT_EQ(c.Header().status.text, SJ(u8"地方のみ"));

  // D, deregistered before its local runs.
  UmaDataScreen d(view_);
  ASSERT_TRUE(d.OpenUma(test::kHorseD, root_));
  n = d.Header().notice;
  EXPECT_EQ(n.back, 0xC0FFC0u);
  EXPECT_TRUE(n.line1.starts_with(SJ(u8"この馬は中央競馬で抹消された後に地方へ転厩している可能性があり")));
  EXPECT_TRUE(n.line2Visible);
  // Symbol 21 on the same deregistered horse changes the first line, so the notice depends on the
  // symbol as well as on the deregistration.
  n = Again(d, [](O_UD& h) { h.OUUmaKigo = 21; }).notice;
  EXPECT_TRUE(n.line1.starts_with(SJ(u8"この馬は[地]として中央競馬に出走後に")));
  EXPECT_TRUE(n.line2.starts_with(SJ(u8"中央抹消日以降の戦歴データは")));

  // A: nothing to say; a make date before the newest (central) run is a
  // prompt result; counts above the central runs stored mean missing runs.
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  EXPECT_FALSE(a.Header().notice.visible);
  n = Again(a, [](O_UD& h) { h.OUMakeDate = "240501"; }).notice;
  EXPECT_EQ(n.back, 0xA0E0FFu);
  EXPECT_TRUE(n.line1.starts_with(SJ(u8"現在の直近のレースの成績は速報成績データの一時的な追加によるもので")));
  n = Again(a, [](O_UD& h) {
        // The make date goes back first, or the prompt-result notice would still apply. Then 40 in
        // the last flat count is far above the fourteen runs stored, which brings the notice about
        // missing runs, with one line only.
        h.OUMakeDate = "240601";
        h.OUDosu[kDosuFlat * 4 + 3] = 40;
      }).notice;
  EXPECT_EQ(n.back, 0xFFFFC0u);
  EXPECT_EQ(n.line1, missing);
  EXPECT_FALSE(n.line2Visible);
}

// The card's runner rows with the fixture card as header.
class UmaHeaderCardTest : public UmaHeaderTest {
 protected:
  // The base set-up runs first to reset the settings; the start time is set after the fixture
  // fill, which could otherwise write over it.
  void SetUp() override {
    UmaHeaderTest::SetUp();
    test::FillFixtureCard(card_);
    card_.header.startTime = "15:40";
  }
  // Handed to OpenCardUma and still read afterwards: a change to the card shows in the next
  // header, so it has to outlive the screen's use of it.
  RaceCard card_;
};

TEST_F(UmaHeaderCardTest, CardLabelsFrameNumberRaceAndInterval) {
  UmaDataScreen s(view_);
  O_UD& row = card_.runners[4];
  row.OUWakuban = 3;
  row.OUFutan = 570;
  ASSERT_TRUE(s.OpenCardUma(card_, 5));
  const UmaHeader& u = s.Header();
  EXPECT_TRUE(u.cardMode);
  EXPECT_EQ(u.umaNo.text, SJ(u8"3枠 5番"));
  EXPECT_EQ(u.race.text, SJ(u8"新潟11Ｒ 15:40"));
  EXPECT_EQ(u.race.back, 0x00FFFFu);
  EXPECT_EQ(u.kisi.text.substr(0, 8), std::string(8, ' '));
  // 570 is in tenths of a kilogram; a zero tenth is left blank, not written as 57.0.
  EXPECT_EQ(u.kinryo.text, " 57 ");
  // A card shows the age in the year of its race, 24, and not today's. The sex name in front is
  // skipped by its length.
  EXPECT_EQ(u.sexAge.text.substr(SexName(0).size()), std::to_string(UmaAgeAtYear(row.OUIndex.UXCode.view(), "24")));
  EXPECT_TRUE(u.commands.kijoButton);
  EXPECT_TRUE(u.commands.odds);
  EXPECT_TRUE(u.commands.forecastComment);
  EXPECT_FALSE(u.commands.weekRace);
  // A virtual card: no frame.
  const UmaHeader& v = Again(s, [](O_UD& h) { h.OUWakuban = 0; });
  EXPECT_EQ(v.umaNo.text, SJ(u8"仮想  5番"));

  // One week and zero weeks have words of their own without the weeks label: 連闘 and 初出走. The other
  // values here show the number. The two layoff limits come from their functions, not as fixed
  // numbers, and a value equal to a limit already takes its colour.
  const struct {
    int weeks;
    std::string text;
    bool weeksLabel;
    Color back;
  } cases[] = {{1, SJ(u8"連闘"), false, 0x00FFFF},
               {0, SJ(u8"初出走"), false, 0xFFFFC0},
               {3, "3", true, kHeaderPlainColor},
               {LayoffWeeks(), std::to_string(LayoffWeeks()), true, 0x00FF00},
               {LongLayoffWeeks(), std::to_string(LongLayoffWeeks()), true, 0x6060FF}};
  for (const auto& c : cases) {
    const UmaHeader& r = Again(s, [&](O_UD& h) { h.OUKankaku = c.weeks; });
    EXPECT_EQ(r.rotation.text, c.text) << c.weeks;
    EXPECT_EQ(r.weeksLabel, c.weeksLabel) << c.weeks;
    EXPECT_EQ(r.rotation.back, c.back) << c.weeks;
  }
}

TEST_F(UmaHeaderCardTest, ACardRunnerSeesTheClassAWinWouldBring) {
  Denma& d = card_.header;
  d.classCode = 40;  // the 1000万 class
  d.raceKind = 13;
  d.prize[0] = 1500;
  const int add = CalcClassEarnings(d.raceKey, d.month + d.dayOfMonth, d.prize[0], false, d.grade, d.restriction,
                                    d.raceKind, d.courseFlags, 1, d.classCode);
  // With nothing to add there would be no bracket in the label, and the cases below would have no
  // class move to compare.
  ASSERT_GT(add, 0);
  const int age = UmaAgeAtYear(test::kHorseA, "24");
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card_, 1));
  const struct {
    int own;  // thousands of yen
    const char8_t* move;
    bool yellow;
  } cases[] = {{1000, u8" 同級", true}, {9000, u8" 昇級", false}};
  for (const auto& c : cases) {
    // The horse's own earnings are in thousands of yen and add is in 万円: 1000 becomes 100 + add.
    const int sum = c.own / 10 + add;
    const int judged = JudgeClassByEarnings(sum, age, d.classCode, d.Date6(), d.raceKind);
    // Fixes what each case stands for: result 2 stays in the class and is marked yellow, result 1
    // moves up and keeps the plain colour. If the class limits moved, this would fail before the
    // label is compared.
    ASSERT_EQ(judged, c.yellow ? 2 : 1) << sum;
    const UmaHeader& u = Again(s, [&](O_UD& h) { h.OUShutoku = c.own; });
    EXPECT_EQ(u.shutoku.text, StrFormat("%6d", c.own / 10) + SJ(u8"万円") + "(" + std::to_string(sum) + detail::SjisFromU8(c.move) + ")");
    EXPECT_EQ(u.shutoku.back, c.yellow ? 0x00FFFFu : kHeaderPlainColor);
    EXPECT_EQ(u.shutoku.hint, SJ(u8"括弧内は、このレースを勝った場合の収得賞金額とクラス移動内容"));
  }
  // A jump race adds nothing.
  card_.jumpRace = true;
  EXPECT_EQ(Again(s, [](O_UD& h) { h.OUShutoku = 1000; }).shutoku.text, "   100" + SJ(u8"万円"));
}

TEST_F(UmaHeaderCardTest, CardKindsOfferTheirCommands) {
  const struct {
    uint8_t kind;
    bool kijo, comment, weekRace, odds, forecast;
  } cases[] = {{kCardNormal, true, false, false, true, true},
               {kCardTokubetsu, false, true, true, false, false},
               {kCardVirtual, false, true, false, false, false},
               {kCardEntryList, true, false, false, true, true}};
  // Runner 1 is in stable, so a missing weekRace below comes from the kind of card and not from
  // the horse's state.
  card_.runners[0].OUJraStable = 1;
  for (const auto& c : cases) {
    card_.kind = c.kind;
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenCardUma(card_, 1));
    const HeaderCommands& m = s.Header().commands;
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(m.kijoButton, c.kijo);
    EXPECT_EQ(m.commentButton, c.comment);
    EXPECT_EQ(m.weekRace, c.weekRace);
    EXPECT_EQ(m.odds, c.odds);
    EXPECT_EQ(m.forecastComment, c.forecast);
  }
}

TEST_F(UmaHeaderTest, UserTabTitles) {
  std::array<std::string, 6>& t = Shared().UmaData.TabTitle;
  // Eleven full-width characters are 22 bytes; the title is cut to ten, 20 bytes, and the star
  // comes on top of that. A title that already starts with the star gets no second one. Blanks
  // count as no title and give the tab's number in a full-width digit.
  t[0] = SJ(u8"一二三四五六七八九十壱");
  t[1] = SJ(u8"★逃げ馬");
  t[2] = SJ(u8"差し馬");
  t[3] = "  ";
  EXPECT_EQ(UserTabTitle(1), SJ(u8"★一二三四五六七八九十"));
  EXPECT_EQ(UserTabTitle(2), SJ(u8"★逃げ馬"));
  EXPECT_EQ(UserTabTitle(3), SJ(u8"★差し馬"));
  EXPECT_EQ(UserTabTitle(4), SJ(u8"★４"));
  EXPECT_EQ(UserTabTitle(6), SJ(u8"★６"));
  UmaDataScreen s(view_);
  // User tabs 1 to 6 are captions 15 to 20, so index 15 holds tab 1.
  EXPECT_EQ(s.TabCaptions()[15], SJ(u8"★一二三四五六七八九十"));
  EXPECT_EQ(s.TabCaptions()[20], SJ(u8"★６"));
}

TEST_F(UmaHeaderTest, RenamingAUserTab) {
  test::FakeCommonDialogs dialogs;
  UmaDataScreen s(view_);
  // Only the user tabs.
  EXPECT_FALSE(s.pmChangeTabTitleClick(14));
  EXPECT_TRUE(dialogs.captions.empty());
  // Cancelled, or the offered text given back: nothing stored.
  EXPECT_FALSE(s.pmChangeTabTitleClick(16));
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"タブ名の変更"));
  EXPECT_EQ(dialogs.prompts[0], SJ(u8"タブ名を設定して下さい\r\n(全角10字/半角20字以内/頭に★が付きます)"));
  std::string offered;
  dialogs.onText = [&](std::string* text) {
    offered = *text;
    return true;
  };
  EXPECT_FALSE(s.pmChangeTabTitleClick(16));
  // With no title stored the prompt offers the tab's number, without the star that is added for
  // display. Giving it back is no change, so the title stays empty and the tabs are not redrawn.
  EXPECT_EQ(offered, SJ(u8"２"));
  EXPECT_TRUE(Shared().UmaData.TabTitle[1].empty());
  EXPECT_EQ(view_.titles, 0);
  // A new title, trimmed and cut to 20 bytes.
  dialogs.onText = [](std::string* text) {
    *text = SJ(u8"  一二三四五六七八九十壱 ");
    return true;
  };
  EXPECT_TRUE(s.pmChangeTabTitleClick(16));
  // Trimming comes before the cut: the two leading blanks would otherwise use up two of the 20
  // bytes and the tenth character would be lost.
  EXPECT_EQ(Shared().UmaData.TabTitle[1], SJ(u8"一二三四五六七八九十"));
  EXPECT_EQ(view_.titles, 1);
  EXPECT_EQ(s.TabCaptions()[16], SJ(u8"★一二三四五六七八九十"));
}

TEST_F(UmaHeaderTest, SwitchesRecountOrRedraw) {
  test::FakeCommonDialogs dialogs;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // A cancelled PCI range leaves the range and the counts.
  const int counted = s.DosuCountRuns();
  EXPECT_FALSE(s.mmSetPCIRangeClick());
  EXPECT_EQ(s.DosuCountRuns(), counted);
  EXPECT_EQ(s.Flags().Number(uma_flag::kPciStart, 2), 36);
  dialogs.onPci = [](PciRange& r) {
    r = {40, 5};
    return true;
  };
  EXPECT_TRUE(s.mmSetPCIRangeClick());
  EXPECT_EQ(s.Flags().Number(uma_flag::kPciStart, 2), 40);
  EXPECT_EQ(s.Flags().Number(uma_flag::kPciStep, 2), 5);
  // Start 40 and step 5 are now stored in the window's flags, and the runs were counted once more,
  // not twice.
  EXPECT_EQ(s.DosuCountRuns(), counted + 1);
  // Counting by the confirmed order counts again.
  s.mmSumKakuteiClick(true);
  EXPECT_TRUE(s.Flag(uma_flag::kDosuKakutei));
  EXPECT_EQ(s.DosuCountRuns(), counted + 2);
  // The check-sire type names: the header again.
  const int headers = view_.headers;
  s.mmDispTypeNameClick(true);
  EXPECT_TRUE(s.Flag(uma_flag::kCheckSireType));
  EXPECT_EQ(view_.headers, headers + 1);
}

// Standard times and additional times: the runs of the recorded race go
// back to not read (read again when drawn); another race repaints nothing.
TEST_F(UmaHeaderTest, TimeChangesSetTheRunsOfTheirRaceBackToNotRead) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  auto& runs = s.Horse().OURuns;
  // Each case has to begin with all runs read and none left waiting from the notice before. The
  // ASSERT leaves only this lambda, not the test.
  const auto readAll = [&] {
    Vlm().LoadUmaRuns(s.Horse());
    for (const OS_UD& r : runs) ASSERT_NE(r.OSStatus, kRunNotLoaded);
  };
  const auto unread = [&] {
    std::vector<int> out;
    for (size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].OSStatus == kRunNotLoaded) out.push_back(static_cast<int>(i));
    }
    return out;
  };
  std::string& key = Shared().ChangedTimeRaceKey;
  // The same empty key means different things by code: after an added-time notice only run 0 goes
  // back, after a standard-time notice all fourteen, as checked at the end. A key that matches no
  // run leaves the states alone and repaints nothing; a marks notice repaints without touching
  // them.
  const struct {
    int code;
    std::string key;
    std::vector<int> unread;
    int repaints;
  } cases[] = {{kRefreshStandardTime, RunRaceKey(runs[3]), {3}, 1},
               {kRefreshStandardTime, "99991111", {}, 0},
               {kRefreshAddedTime, RunRaceKey(runs[5]), {5}, 1},
               {kRefreshAddedTime, "", {0}, 1},
               // A mark notice of no recorded race reads the marks, not the runs.
               {kRefreshMarks, "", {}, 1}};
  for (const auto& c : cases) {
    readAll();
    // The key is set before the notice is delivered, because the receiver reads the race from it.
    key = c.key;
    const int before = view_.repaints;
    Shared().receivers().Deliver(c.code);
    EXPECT_EQ(unread(), c.unread) << c.code << " " << c.key;
    EXPECT_EQ(view_.repaints, before + c.repaints) << c.code << " " << c.key;
  }
  readAll();
  key.clear();
  Shared().receivers().Deliver(kRefreshStandardTime);
  EXPECT_EQ(unread().size(), static_cast<size_t>(test::kRunsA));
}

TEST_F(UmaHeaderTest, WithoutCourseGroupsTheLabelStays) {
  UmaDataScreen s(view_);
  // The texts are counted from this point, so messages from before do not matter; the failed
  // choice adds exactly one.
  const size_t said = env_->messenger().texts().size();
  EXPECT_FALSE(s.spbSelCourseGroupClick(test::kCardRaceId, 1000, 10));
  EXPECT_EQ(s.CourseGroup().text, SJ(u8"未指"));
  EXPECT_TRUE(s.CourseGroup().code.empty());
  EXPECT_EQ(s.LimitApplied(), 0);
  ASSERT_EQ(env_->messenger().texts().size(), said + 1);
  EXPECT_TRUE(env_->messenger().texts().back().starts_with(SJ(u8"コースグループが設定されていません.")));
}

}  // namespace
}  // namespace zelq
