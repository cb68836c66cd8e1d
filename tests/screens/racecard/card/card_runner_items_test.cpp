// Runner items of the race card: the catalogue's captions, names and
// widths, and the texts of the items for the screen, CSV, HTML and
// formatted text, over runner rows filled by hand.
#include <gtest/gtest.h>

#include <map>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_caption.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Item texts are CP932 while the literals here are UTF-8. Converting the result keeps expectations
// and failure messages readable.
std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }
std::string S(const char* utf8) { return Utf8ToSjis(utf8); }

// Captions of the catalogue, written from the item table; the past-run
// placeholders and the sibling and time-series items are checked by their
// rule below.
const std::map<int, const char*>& FixedCaptions() {
  // Built once on the first call, so the returned reference stays valid for the whole run.
  static const std::map<int, const char*> m = {
      {0, "枠"}, {1, "番"}, {2, "印"}, {3, "  馬名"}, {4, "Ｃ"}, {5, "性齢"}, {6, "替 騎手"},
      {7, "斤量"}, {8, " 単勝"}, {9, " 馬体重"}, {10, "人"}, {11, "     調教師"},
      {12, "馬記号"}, {13, " 馬主"}, {14, " 生産者"}, {15, "毛色"}, {16, "誕生"}, {17, "父"},
      {18, "母"}, {19, "母父"}, {20, "母の母"}, {21, " ZI"}, {23, "順1"}, {24, " 間"},
      {25, "ｷｬﾘｱ"}, {26, " 収得賞"}, {27, " 本賞金"}, {28, "1走当賞"}, {29, " 複勝"},
      {30, "ZI順"}, {31, "馬名S"}, {32, " 騎"}, {33, "調"}, {34, "父TP"}, {35, "BM"},
      {36, "チェック日"}, {37, "予想コメント"}, {38, "前走結果コメント"}, {39, "結果コメント"},
      {40, "馬コメント"}, {41, "チェック馬コメント"}, {42, "前走KOL関係者コメント"},
      {43, "前走KOL次走へのメモ"}, {44, "KOL関係者コメント"}, {45, "KOL次走へのメモ"},
      {46, "予想コメ"}, {47, "前結果コメ"}, {48, "結果コメ"}, {49, "馬コメ"}, {50, "C馬コメ"},
      {51, "前KOL関係者コメ"}, {52, "前KOL次メモ"}, {53, "KOL関係者コメ"}, {54, "KOL次メモ"},
      {55, "父タイプ"}, {56, "母父タイプ"}, {59, "父"}, {60, "BM"}, {61, "複勝L"}, {62, "±"},
      {63, "ﾏｲﾆﾝｸﾞ"}, {64, "ﾏｲ順"}, {65, "騎手コメント"}, {66, "調教師コメント"},
      {67, "騎手コメ"}, {68, "調教師コメ"}, {69, "前走レースコメント"}, {70, "前レースコメ"},
      {71, "前走予想コメント"}, {72, "前予想コメ"}, {73, "騎手"}, {74, "調教"},
      {75, "取引価格"}, {76, "馬名の意味由来"}, {77, "複勝人気"}, {83, "着"}, {84, "調"},
      {143, "生産地"}, {144, "地区"}, {145, "レースID(新)"}, {146, "レースID(旧)"},
      {147, "血統登録No"}, {148, "記C"}, {149, "所属"}, {150, "馬主C"}, {151, "生産C"},
      {152, "馬名(欧字)"}, {153, "|"}, {154, "|"}, {155, "|"}, {156, "|"}, {157, "|"},
      {158, "直前"}, {159, "芝短"}, {160, "芝中"}, {161, "ダ短"}, {162, "ダ中"}, {163, "脚"},
      {164, " "}, {185, "分割"}, {186, "穴傾向"}, {187, "中央平地全"}, {188, "同騎手"},
      {189, "同全芝ダ障"}, {190, "同距離"}, {191, "同場芝ダ障"}, {192, "同場同コース"},
      {193, "同クラス"}, {194, "★  M"}, {195, "芝"}, {196, "中"}, {197, "ダ"}, {198, "中"},
      {199, "脚"}, {200, "ﾛｰﾃ60走"}, {201, "補正60走"}, {202, "ｸﾗｽ別60走"}, {203, "ZI"},
      {205, "順2"}, {207, "順3"}, {209, "順4"}, {210, "母母父"}, {211, "母母父タイプ"},
      {212, "人"}, {218, "降"}, {219, "BESTﾀｲﾑ"}, {220, "総合(中+地+外)"}, {221, "芝・重"},
      {222, "ダ・重"}, {223, "斤体比"}, {224, "転初"}, {225, "去初"}, {226, "馬主タイプ"},
      {227, "馬主S"}, {228, "勝服"}, {237, "Tﾏｲﾆﾝｸﾞ"}, {238, "Tﾏ順"}, {239, "$"},
      {240, "投票"}, {241, "騎齢"}, {242, "調齢"}, {243, "休明"}, {244, "斤体比2"},
      {245, "生産者タイプ"}, {246, "生産者S"}, {247, "父母父"}, {248, "父母父タイプ"},
  };
  return m;
}

// Three runners numbered 1 to 3, each in the frame of the same number, on a card dated 2024-06-01.
// Tests change single fields of a row and read the item again, so a value set earlier in a test
// stays in force until it is overwritten.
class RunnerItemsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    // Fixed so that the captions naming this year and last year do not depend on the clock.
    Shared().CurYear = 2024;
    card_.header.year = "24";
    card_.header.month = "06";
    card_.header.dayOfMonth = "01";
    card_.header.place = 5;
    card_.header.raceKey = "05243111";
    card_.raceKey = "05243111";
    card_.runners.resize(3);
    card_.runnerCount = 3;
    card_.header.runnerCount = 3;
    for (int n = 1; n <= 3; ++n) {
      O_UD& r = card_.runners[static_cast<size_t>(n - 1)];
      r.OUUmaban = static_cast<uint8_t>(n);
      r.OUWakuban = static_cast<uint8_t>(n);
      r.OUIndex.UXCode = std::to_string(20100000 + n);
      // 999 stands for an unknown weight change; zero would be a real value.
      r.OUZogen = 999;
      for (auto& m : r.OUUmaMark) m = "  ";
    }
  }
  // Takes the horse's position from 1, while the vector counts from 0. There is no range check, so
  // n must lie between 1 and 3.
  O_UD& Row(int n = 1) { return card_.runners[static_cast<size_t>(n - 1)]; }
  std::string T(int item, int kind = 0, int n = 1) {
    return U(RunnerItemText(card_, item, n, kind));
  }
  RaceCard card_;
};

// ---- catalogue ----

TEST(RunnerItemCatalogTest, EveryCodeHasItsCaptionNameAndWidth) {
  // These tests have no fixture, so the environment is created locally and must live as long as
  // the catalogue calls.
  test::TestVlm env;
  const char* letters = "ABCDEFGHIJ";
  // Each pair is the first code of a block of ten and its label. The letters A to J number the
  // items inside: 93 is "1走前(A)", and 184, the tenth from 175, is "1-n走(J)".
  const std::pair<int, const char*> blocks[] = {{93, "1走前"}, {103, "2走前"}, {113, "3走前"},
                                                {123, "1-3走"}, {133, "1-5走"}, {165, "1-7走"},
                                                {175, "1-n走"}};
  std::map<int, std::string> expected;
  for (const auto& [code, caption] : FixedCaptions()) expected[code] = caption;
  for (const auto& [start, label] : blocks) {
    for (int e = 0; e < 10; ++e) expected[start + e] = std::string(label) + "(" + letters[e] + ")";
  }
  for (int n = 1; n <= 5; ++n) expected[77 + n] = "兄弟(収得" + std::to_string(n) + "位)";
  // Items 229 to 232 and 233 to 236 are two series over the same four times, so both share the
  // captions "[1] " to "[4] ". Only their names tell them apart.
  for (int n = 1; n <= 4; ++n) expected[228 + n] = expected[232 + n] = "[" + std::to_string(n) + "] ";
  expected[22] = "外部指数1";  // the configured name replaces these
  expected[204] = "外部指数2";
  expected[206] = "外部指数3";
  expected[208] = "外部指数4";
  for (int code : {57, 58, 213, 214, 215, 216, 217}) expected[code] = "印";
  expected[85] = "☆本年騎 勝率 連対率 複勝率";
  expected[86] = "☆本年騎";
  expected[87] = "☆前年騎 勝率 連対率 複勝率";
  expected[88] = "☆前年騎";
  expected[89] = "☆本年調 勝率 連対率 複勝率";
  expected[90] = "☆本年調";
  expected[91] = "☆前年調 勝率 連対率 複勝率";
  expected[92] = "☆前年調";
  // The loop below reads with operator[], which would silently add an empty caption for a
  // forgotten code. Stopping here unless there are 249 entries reports the gap in the table
  // itself.
  ASSERT_EQ(expected.size(), 249u);
  for (int code = 0; code < kRunnerItemCount; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(U(RunnerItemCatalogCaption(code)), expected[code]);
    EXPECT_FALSE(RunnerItemName(code).empty());
    EXPECT_GE(RunnerItemWidth(code), 1);
  }
  // One past the last code and one before the first must give an empty text rather than read
  // outside the table.
  EXPECT_EQ(RunnerItemCatalogCaption(249), "");
  EXPECT_EQ(RunnerItemCatalogCaption(-1), "");
}

TEST(RunnerItemCatalogTest, NamesWidthsAndGroups) {
  test::TestVlm env;
  const struct {
    int code;
    const char* name;
    int width;
  } cases[] = {{0, "枠番", 2},        {1, "馬番(仮番)", 2},   {3, "馬名", 19},
               {11, "調教師", 13},    {29, "複勝オッズ", 12}, {37, "予想コメント", 24},
               {46, "予想コメ", 8},   {57, "馬印2", 2},        {78, "兄弟(収得賞金1位)", 17},
               {85, "本年騎手成績", 25}, {158, "VLX直前", 5},   {159, "VLX芝短", 4},
               {187, "中央平地全度数", 18}, {200, "過去60週/60走", 16}, {217, "馬印8", 2},
               {220, "総合(中+地+外)", 18}, {229, "指定時系列オッズ1・単勝", 7},
               {236, "指定時系列オッズ4・複勝", 11}, {248, "父母父タイプ名", 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(U(RunnerItemName(c.code)), c.name);
    EXPECT_EQ(RunnerItemWidth(c.code), c.width);
  }
  // "仮B" takes three columns, which is why item 0 is wider on the entry list than on a normal
  // card.
  EXPECT_EQ(RunnerItemWidthOnCard(0, kCardEntryList), 3);
  EXPECT_EQ(RunnerItemWidthOnCard(0, kCardNormal), 2);
  // Mark slots are not in one run of codes: 2 is slot 1, 57 and 58 are slots 2 and 3, and 213 to
  // 217 are slots 4 to 8. Slot 0 means the item is no mark, as for the neighbours 212 and 218.
  const std::pair<int, int> slots[] = {{2, 1}, {57, 2}, {58, 3}, {213, 4}, {214, 5},
                                       {215, 6}, {216, 7}, {217, 8}, {3, 0}, {212, 0}, {218, 0}};
  for (const auto& [code, slot] : slots) EXPECT_EQ(UmaMarkSlotOfItem(code), slot) << code;
  // A user-set width and CSV quoting are separate properties: item 31 takes a user width but is
  // not quoted below.
  for (int code : {13, 14, 22, 31, 35, 46, 56, 59, 60, 63, 67, 68, 70, 72, 73, 74, 204, 206, 208,
                   226, 227, 228, 237, 245, 246}) {
    EXPECT_TRUE(RunnerItemTakesUserWidth(code)) << code;
  }
  for (int code : {0, 3, 9, 36, 57, 58, 69, 71, 229}) EXPECT_FALSE(RunnerItemTakesUserWidth(code)) << code;
  for (int code : {13, 14, 17, 20, 34, 35, 37, 56, 65, 72, 152, 158, 162, 210, 211, 226, 227, 245, 248}) {
    EXPECT_TRUE(IsCsvQuotedRunnerItem(code)) << code;
  }
  for (int code : {3, 9, 16, 31, 57, 58, 64, 163, 212}) EXPECT_FALSE(IsCsvQuotedRunnerItem(code)) << code;
  // The set number restarts at 1 in each block of ten, so 104, the second code from 103, gives 2
  // and 184 gives 10. Items 200 to 202 continue with 11 to 13. Codes outside the placeholders,
  // such as 92 and 185, give 0.
  const std::pair<int, int> sets[] = {{93, 1}, {102, 10}, {104, 2}, {132, 10}, {165, 1},
                                      {184, 10}, {200, 11}, {202, 13}, {92, 0}, {143, 0}, {185, 0}};
  for (const auto& [code, set] : sets) EXPECT_EQ(PastRunSetOfPlaceholder(code), set) << code;
}

// ---- captions ----

TEST_F(RunnerItemsTest, CaptionsFollowTheCardAndTheCurrentYear) {
  // The star labels of the catalogue become years: "☆本年" is the current year and "☆前年" the year
  // before, so 85 begins with 2024 and 92 with 2023.
  EXPECT_EQ(U(ItemCaption(card_, 85, 0, 85, 0, 0).caption), "2024騎 勝率 連対率 複勝率");
  EXPECT_EQ(U(ItemCaption(card_, 92, 0, 92, 0, 0).caption), "2023調");
  // The year is read when the caption is asked for, not stored with the catalogue: after the
  // switch to 2031, last year is 2030.
  Shared().CurYear = 2031;
  EXPECT_EQ(U(ItemCaption(card_, 88, 0, 88, 0, 0).caption), "2030騎");
  // With the "◇" sign the year keeps its "年", unlike the star labels. The year comes from the
  // argument; the shared one is still 2031 here.
  EXPECT_EQ(U(YearLabelText(S("◇本年 ◇前年"), 2025)), "2025年 2024年");

  // The pedigree mode alone is not enough: with 3 as the fifth argument the four captions switch
  // to the mode's names, and with 0 they remain those of the catalogue.
  card_.itemState.kettoMode = KettoMode::kType1;
  const char* type1[] = {"父タイプ名", "母名", "母父タイプ名", "母母名"};
  const char* type2[] = {"父タイプ名", "父名", "母父タイプ名", "母父名"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(U(ItemCaption(card_, 17 + i, 0, 17 + i, 3, 0).caption), type1[i]);
    EXPECT_EQ(U(ItemCaption(card_, 17 + i, 0, 17 + i, 0, 0).caption), U(RunnerItemCatalogCaption(17 + i)));
  }
  card_.itemState.kettoMode = KettoMode::kType2;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(U(ItemCaption(card_, 17 + i, 0, 17 + i, 3, 0).caption), type2[i]);

  // Mark 2's caption is its user title ("M2" while blank); mark 1 stays "印".
  EXPECT_EQ(U(ItemCaption(card_, 2, 0, 2, 0, 0).caption), "印");
  EXPECT_EQ(U(ItemCaption(card_, 57, 0, 57, 0, 0).caption), U(MarkSymbolText(2)));

  // The bars share one caption text, so their colour is what tells them apart.
  const ItemCaptionText bar = ItemCaption(card_, 154, 0, 154, 0, 0);
  EXPECT_TRUE(bar.bold);
  // Color keeps red in its lowest byte, so this value is red and not blue.
  EXPECT_EQ(bar.text, 0x0000FFu);  // red
}

// ---- texts ----

TEST_F(RunnerItemsTest, FrameAndHorseNumber) {
  // The blinker letter takes the place of the leading blank, so the text stays two columns wide.
  Row().OUBlinker = 1;
  EXPECT_EQ(T(0), "B1");
  Row().OUBlinker = 0;
  EXPECT_EQ(T(0), " 1");
  // Without a frame the text "仮" fills both columns and leaves no room for the blinker letter.
  // Only the entry list, with its third column, shows both.
  Row().OUWakuban = 0;
  EXPECT_EQ(T(0), "仮");
  Row().OUBlinker = 1;
  EXPECT_EQ(T(0), "仮");
  card_.kind = kCardEntryList;
  EXPECT_EQ(T(0), "仮B");
  // From 100 on, a letter replaces the first two digits to stay within two columns: A for 100 to
  // 109, B for 110 to 119, C for 120 to 129. For example, 119 is 19 above 100, which gives B and
  // 9.
  const std::pair<int, const char*> numbers[] = {{1, " 1"}, {18, "18"}, {99, "99"}, {100, "A0"},
                                                 {105, "A5"}, {119, "B9"}, {123, "C3"}};
  for (const auto& [n, text] : numbers) {
    Row().OUUmaban = static_cast<uint8_t>(n);
    EXPECT_EQ(T(1), text) << n;
  }
}

// The weight is held in tenths of a kilogram, so 550 prints as 55. Levels 1, 2 and 3 add ☆, △ and
// ▲. A half kilogram, as in 545, uses the space of the mark, so neither the level nor a jockey
// change is shown. When both apply to a whole weight, the level mark wins over "変". A weight of
// zero reads "未" only on the special-entry and virtual cards, and not once the jockey has changed.
TEST_F(RunnerItemsTest, WeightCarried) {
  const struct {
    uint16_t futan;
    uint8_t level;
    uint8_t kind;
    bool changed;
    const char* text;
  } cases[] = {
      {550, 2, kCardNormal, false, " 55△"},   {550, 0, kCardNormal, false, " 55  "},
      {550, 1, kCardNormal, false, " 55☆"},   {540, 3, kCardNormal, false, " 54▲"},
      {545, 2, kCardNormal, false, "54.5"},   {0, 0, kCardNormal, false, ""},
      {0, 0, kCardTokubetsu, false, " 未"},    {0, 0, kCardVirtual, false, " 未"},
      {0, 0, kCardVirtual, true, ""},          {550, 0, kCardNormal, true, "55 変"},
      {550, 2, kCardNormal, true, " 55△"},     {545, 0, kCardNormal, true, "54.5"},
  };
  for (const auto& c : cases) {
    Row().OUFutan = c.futan;
    Row().OUMinarai = c.level;
    Row().OUKisiChanged = c.changed ? 1 : 0;
    card_.kind = c.kind;
    EXPECT_EQ(T(7), c.text) << c.futan << " " << int(c.level) << " " << int(c.kind);
  }
}

// Item 9 fills two columns outside the screen: the CSV text carries its own comma, and the HTML
// text closes one cell and opens the next. Both must stay when the weight or the change is
// missing, or the later columns of that row would shift. Formatted text gives the weight alone.
TEST_F(RunnerItemsTest, BodyWeightGivesTwoFieldsInCsvAndHtml) {
  // The second cell's opening tag comes from the HTML settings, so rows with a known change have
  // no literal in the table and are checked after the loop.
  const std::string right = U(HtmlTags().HtmlTdRight);
  const struct {
    uint16_t weight;
    int32_t change;
    const char *screen, *csv, *html, *text;
  } cases[] = {
      {480, 12, " 480 +12", "480,+12", nullptr, " 480"},
      {480, -4, " 480 - 4", "480,- 4", nullptr, " 480"},
      {480, 999, " 480", "480,", " 480</TD><TD>　", " 480"},
      {480, -999, " 480", "480,", " 480</TD><TD>　", " 480"},
      {0, 0, "", ",", "　</TD><TD>　", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Row().OUBataiju = c.weight;
    Row().OUZogen = c.change;
    EXPECT_EQ(T(9, kOutScreen), c.screen);
    EXPECT_EQ(T(9, kOutCsv), c.csv);
    EXPECT_EQ(T(9, kOutText), c.text);
    if (c.html != nullptr) {
      EXPECT_EQ(T(9, kOutHtml), c.html);
    }
  }
  Row().OUBataiju = 480;
  Row().OUZogen = 12;
  EXPECT_EQ(T(9, kOutHtml), " 480</TD>" + right + "+12");
  // Item 62 is the change on its own, with the same sign and padding as in item 9, and is empty
  // when the change is unknown.
  EXPECT_EQ(T(62), "+12");
  Row().OUZogen = 999;
  EXPECT_EQ(T(62), "");
}

TEST_F(RunnerItemsTest, ScratchedRunnerAndOdds) {
  Row().OUTanOdds = 12.3;
  Row().OUNinki = 4;
  Row().OUFukuNinki = 2;
  Row().OUChakujun = 3;
  Row().OUFukuOddsLow = 1.5;
  Row().OUFukuOddsHigh = 2.25;
  EXPECT_EQ(T(8), " 12.3");
  EXPECT_EQ(T(10), " 4");
  EXPECT_EQ(T(212), " 4");
  EXPECT_EQ(T(77), " 2");
  // A single-digit finishing position is written full-width, so it takes the same two columns as
  // "12" below.
  EXPECT_EQ(T(83), "３");
  // 2.25 lies exactly between two results and prints as 2.2, so the upper odds must not be
  // expected to round up.
  EXPECT_EQ(T(29), "  1.5～  2.2");
  EXPECT_EQ(T(61), "  1.5");
  Row().OUChakujun = 12;
  EXPECT_EQ(T(83), "12");
  // The odds, popularity and finishing position are still set, so these texts show that the
  // scratch takes precedence over them.
  Row().OUTorikeshi = 1;
  EXPECT_EQ(T(8), "取消し");
  EXPECT_EQ(T(10), "");
  EXPECT_EQ(T(77), "");
  EXPECT_EQ(T(83), "消");
  Row().OUTorikeshi = 0;
  // Zero means not known yet for both values and gives an empty text, not "0.0" or "0".
  Row().OUTanOdds = 0;
  Row().OUNinki = 0;
  EXPECT_EQ(T(8), "");
  EXPECT_EQ(T(10), "");
}

TEST_F(RunnerItemsTest, IntervalAndItsMark) {
  // Thresholds of the settings: short rest 10 weeks, long rest 26.
  const struct {
    // One week is a run in consecutive weeks and has its own word and mark. The "+" begins at the
    // short-rest limit, and 30 weeks gets no different one. A negative interval is printed as it
    // is, without a mark.
    int weeks;
    const char *text, *mark;
  } cases[] = {{1, " 連", "="}, {5, "  5", ""}, {10, " 10", "+"}, {30, " 30", "+"}, {-2, " -2", ""}};
  for (const auto& c : cases) {
    Row().OUKankaku = c.weeks;
    EXPECT_EQ(T(24), c.text) << c.weeks;
    EXPECT_EQ(T(164), c.mark) << c.weeks;
  }
  Row().OUKankaku = 0;
  EXPECT_EQ(T(24), " 初");  // no past run
  // An interval of 0 has two meanings, told apart by the past runs: a loaded run on the card's own
  // date gives "同", and otherwise the horse counts as a first starter.
  OS_UD run;
  run.OSStatus = kRunLoaded;
  run.OSYear = "24";
  run.OSMonth = "06";
  run.OSDay = "01";
  // The run list is closed by an end entry, which code walking the runs relies on.
  Row().OURuns = {run, MakeEndEntry()};
  EXPECT_EQ(T(24), " 同");
  // One day later than the card, the run no longer shares its date, so the text falls back to "初".
  Row().OURuns[0].OSDay = "02";
  EXPECT_EQ(T(24), " 初");
}

TEST_F(RunnerItemsTest, FormattedTextLeavesOutItems243And244) {
  Row().OURunsSinceRest = 3;
  Row().OUFutan = 550;
  Row().OUBataiju = 500;
  EXPECT_EQ(T(243, kOutScreen), " 3戦");
  EXPECT_EQ(T(243, kOutHtml), " 3戦");
  EXPECT_EQ(T(243, kOutCsv), "3");
  EXPECT_EQ(T(243, kOutText), "");
  // 550 tenths are 55.0 kg, and 55.0 / 500 is 11.00%. Item 223 shows the same ratio with one
  // decimal. CSV drops the padding and the percent sign to leave a bare number.
  EXPECT_EQ(T(244, kOutScreen), " 11.00%");
  EXPECT_EQ(T(244, kOutCsv), "11.00");
  EXPECT_EQ(T(244, kOutText), "");
  EXPECT_EQ(T(223, kOutScreen), " 11.0%");
  EXPECT_EQ(T(223, kOutCsv), "11.0");
  EXPECT_EQ(T(223, kOutText), "11.0%");
}

TEST_F(RunnerItemsTest, RunnerOutsideTheListAndUnknownCodesGiveNothing) {
  // Real odds are set so that the empty texts below can only come from the number or code being
  // out of range; the last check shows that the same item has a text for runner 1.
  Row().OUTanOdds = 3.4;
  EXPECT_EQ(RunnerItemText(card_, 8, 0, 0), "");
  EXPECT_EQ(RunnerItemText(card_, 8, 4, 0), "");
  EXPECT_EQ(RunnerItemText(card_, 249, 1, 0), "");
  EXPECT_EQ(RunnerItemText(card_, -1, 1, 0), "");
  EXPECT_EQ(T(8), "  3.4");
}

TEST_F(RunnerItemsTest, NamesAreQuotedInCsvAndEscapedInHtml) {
  Row().OUIndex.UXName = S("A&B<C>");
  // The horse mark is put before the name in item 3 but not in item 31, the bare name.
  Row().OUMark = '*';
  Row().OUOwnrName = S("オーナー,\"株\"");
  EXPECT_EQ(T(3, kOutScreen), "*A&B<C>");
  EXPECT_EQ(T(3, kOutHtml), "*A&amp;B&lt;C&gt;");
  EXPECT_EQ(T(31, kOutHtml), "A&amp;B&lt;C&gt;");
  // The comma would split the field, so the whole name is quoted and each quote inside it is
  // doubled.
  EXPECT_EQ(T(13, kOutCsv), "\"オーナー,\"\"株\"\"\"");
  EXPECT_EQ(T(227, kOutHtml), "オーナー,\"株\"");  // quotes need no escape in a cell
}

}  // namespace
}  // namespace zelq
