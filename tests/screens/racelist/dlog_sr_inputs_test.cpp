// The condition dialog's inputs without widgets: the range table and its
// "全" pairs, the odds limit, the name checks of jockeys and trainers, the
// comment words, the external index's choice by number, the track codes and
// dropped race-id lists.
#include "screens/racelist/dlog_sr_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sr_form.h"
#include "screens/racelist/dlog_sr_ranges.h"
#include "store/kc_record.h"
#include "support/fake_common_dialogs.h"
#include "support/sjis_text.h"
#include "support/test_vlm.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

using test::U;

// Builds the record that the tests start from, by a full reset in list mode 4 for the year 2024.
// The year must match the one later passed to InputSrRange and SrRangeMaximum, since the
// birth-year row "lbGene" takes it as its upper limit.
TSrDlog Neutral() {
  TSrDlog r;
  ResetSrDlog(4, r, kResetAll, 2024);
  return r;
}

class SrDlogInputsTest : public test::VlmTest {
 protected:
  // The messages said so far, oldest first. They pile up during a test, so a later check needs
  // back() or a count taken beforehand.
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }
  // Stands in for the user. Each request is recorded (ranges, captions, prompts, finds) and
  // answered by onRange, onText or onFind; a null handler acts as a cancel.
  test::FakeCommonDialogs dialogs_;
};

TEST_F(SrDlogInputsTest, EveryRangeRowGivesItsLimitsStepDisplayUnitPromptAndAllPair) {
  // One expected row. A scale of 10 or 100 goes with one or two decimals, so 999 at scale 10 is
  // shown as 99.9; 0 goes with whole numbers. Where hasAll is false, allLow and allHigh are
  // fillers and are not compared.
  struct Case {
    const char* name;
    int minimum, maximum, step, scale;
    const char* format;
    const char8_t* unit;
    const char8_t* prompt;
    bool hasAll;
    int allLow, allHigh;
  };
  const Case cases[] = {
      {"lbShoukin", 0, 1000000, 100, 0, "%1d", u8"万", u8"１着賞金額の範囲を指定して下さい(万円)", true, 0, 1000000},
      {"lbTen", 0, 999, 1, 10, "%3.1f", u8"秒", u8"レースのテンのタイムの範囲を指定して下さい", true, 0, 999},
      {"lbTen2", 0, 999, 1, 10, "%3.1f", u8"秒", u8"レースのテンのタイムの範囲を指定して下さい", true, 0, 999},
      {"lbAgari", 0, 999, 1, 10, "%3.1f", u8"秒", u8"レースの上りタイムの範囲を指定して下さい", true, 0, 999},
      {"lbSa12", 0, 999, 1, 10, "%3.1f", u8"秒", u8"1・2着入線馬の着差タイムの範囲を指定して下さい", true, 0, 999},
      {"lbTan", 100, 1000000, 10, 0, "%1d", u8"円", u8"配当の範囲を指定して下さい", true, 100, 1000000},
      {"lbRen", 100, 100000000, 10, 0, "%1d", u8"円", u8"配当の範囲を指定して下さい", true, 100, 100000000},
      {"lbHaiNin", 1, 9999, 1, 0, "%1d", u8"人気", u8"配当人気の範囲を指定して下さい", false, 0, 0},
      {"lbCNinki1", 1, 28, 1, 0, "%1d", u8"人気", u8"人気の範囲を指定して下さい", true, 1, 28},
      {"lbCNinki3", 1, 28, 1, 0, "%1d", u8"人気", u8"人気の範囲を指定して下さい", true, 1, 28},
      {"lbNNinkiChaku", 1, 28, 1, 0, "%1d", u8"着", u8"着順の範囲を指定して下さい", true, 1, 28},
      {"lbOddsRate", 0, 99999, 10, 100, "%4.2f", u8"", u8"", false, 0, 0},
      {"lbIndexVR2", 0, 999999, 1, 0, "%1d", u8"", u8"指数の範囲を指定して下さい", true, 0, 999999},
      {"lbIndexNR1", 1, 18, 1, 0, "%1d", u8"", u8"人気の範囲を指定して下さい", true, 1, 18},
      {"lbIndexNN1", 1, 18, 1, 0, "%1d", u8"", u8"順位の範囲を指定して下さい", true, 1, 18},
      {"lbTime3F", 0, 999, 1, 10, "%3.1f", u8"秒", u8"上り3Fのタイムの範囲を指定して下さい", true, 0, 999},
      {"lbRank3F", 1, 28, 1, 0, "%1d", u8"位", u8"上り3F順位の範囲を指定して下さい", true, 1, 28},
      {"lbChakusa", 0, 999, 1, 10, "%3.1f", u8"秒", u8"着差の範囲を指定して下さい", true, 0, 999},
      {"lbKaku3", 1, 28, 1, 0, "%1d", u8"番手", u8"３角の通過順の範囲を指定して下さい", false, 0, 0},
      {"lbAge", 2, 19, 1, 0, "%1d", u8"歳", u8"レース時の年齢の範囲を指定して下さい", false, 0, 0},
      {"lbWaku", 1, 8, 1, 0, "%1d", u8"枠", u8"枠番の範囲を指定して下さい", false, 0, 0},
      {"lbGene", 1900, 2024, 1, 0, "%1d", u8"年産", u8"生まれた年の範囲を指定して下さい", false, 0, 0},
      {"lbTaiju", 300, 700, 1, 0, "%1d", u8"kg", u8"馬体重の範囲を指定して下さい", false, 0, 0},
      {"lbZougen", -80, 80, 2, 0, "%1d", u8"kg", u8"馬体重増減の範囲を指定して下さい", false, 0, 0},
      {"lbKinryo", 450, 700, 5, 10, "%3.1f", u8"kg", u8"斤量の範囲を指定して下さい", false, 0, 0},
      {"lbRota", 0, 999, 1, 0, "%1d", u8"週", u8"前走との間隔(週数)の範囲を指定して下さい(0=初出走)", false, 0, 0},
      {"lbYasumi", 1, 99, 1, 0, "%1d", u8"戦目", u8"休み明け～戦目の範囲を指定して下さい", false, 0, 0},
      {"lbCareer", 1, 999, 1, 0, "%1d", u8"戦", u8"戦数の範囲を指定して下さい", false, 0, 0},
      {"lbIndexV", -99999, 999999, 1, 0, "%1d", u8"", u8"指数の範囲を指定して下さい", false, 0, 0},
      {"lbIndexR", 1, 18, 1, 0, "%1d", u8"", u8"順位の範囲を指定して下さい", false, 0, 0},
  };
  for (const Case& c : cases) {
    const SrRangeInput* in = FindSrRangeInput(c.name);
    // This must be an ASSERT, because the lines below dereference the pointer. A misspelt row name
    // then ends the test with that name instead of crashing it.
    ASSERT_NE(in, nullptr) << c.name;
    EXPECT_FALSE(in->odds) << c.name;
    EXPECT_EQ(in->minimum, c.minimum) << c.name;
    // The maximum is computed, not read from the row, because it can depend on the year: "lbGene"
    // must end at the 2024 passed here.
    EXPECT_EQ(SrRangeMaximum(*in, 2024), c.maximum) << c.name;
    EXPECT_EQ(in->hasAll, c.hasAll) << c.name;
    // The dialog is asked with the row's shape and the record's pair.
    TSrDlog r = Neutral();
    // Requests from the previous row would otherwise still be in the list, and the size check
    // below could not prove that this call asked exactly once.
    dialogs_.ranges.clear();
    // No onRange handler is set in this test, so the fake cancels and the result is false. The
    // request is recorded all the same, which lets the shape of the question be checked without
    // changing r.
    EXPECT_FALSE(InputSrRange(*in, r, true, 0, 2024)) << c.name;
    ASSERT_EQ(dialogs_.ranges.size(), 1u) << c.name;
    const RangeInputRequest& asked = dialogs_.ranges[0];
    EXPECT_EQ(asked.low, in->low(r)) << c.name;
    EXPECT_EQ(asked.high, in->high(r)) << c.name;
    EXPECT_EQ(asked.minimum, c.minimum) << c.name;
    EXPECT_EQ(asked.maximum, c.maximum) << c.name;
    EXPECT_EQ(asked.step, c.step) << c.name;
    EXPECT_EQ(asked.scale, c.scale) << c.name;
    EXPECT_EQ(asked.format, c.format) << c.name;
    EXPECT_EQ(asked.message, U(c.unit)) << c.name;
    EXPECT_EQ(asked.option, 1) << c.name;
    // "lbOddsRate" and its empty prompt are passed over here, because its text is built from the
    // limits; it is checked after the loop.
    if (c.prompt[0] != 0) {
      EXPECT_EQ(asked.prompt, U(c.prompt)) << c.name;
    }
    EXPECT_EQ(r, Neutral()) << c.name << ": a cancel keeps the pair";
    // "全" writes its pair; a row without one changes nothing.
    TSrDlog set = r;
    // Low and high both get minimum + 1, which is neither end of any "全" pair in the table, so a
    // call that wrote nothing would show. For "lbTan" the pair 101, 101 has to become 100,
    // 1000000; "lbWaku" has no such pair and keeps its 2.
    in->put(set, c.minimum + 1, c.minimum + 1);
    EXPECT_EQ(SetSrRangeAll(*in, set), c.hasAll) << c.name;
    if (c.hasAll) {
      EXPECT_EQ(in->low(set), c.allLow) << c.name;
      EXPECT_EQ(in->high(set), c.allHigh) << c.name;
    } else {
      EXPECT_EQ(in->low(set), c.minimum + 1) << c.name;
    }
  }
  // The ratio's prompt is made from its limits; index values warn of the
  // decimals for value types 2 and 3 only.
  TSrDlog r = Neutral();
  // The limits 0 and 99999 are divided by the row's scale of 100, which gives the 0.00 and 999.99
  // in the prompt. The call is cancelled, but the prompt has been recorded by then.
  InputSrRange(*FindSrRangeInput("lbOddsRate"), r, false, 0, 2024);
  EXPECT_EQ(dialogs_.ranges.back().prompt, U(u8"0.00～999.99の範囲を指定して下さい"));
  const SrRangeInput& v = *FindSrRangeInput("lbIndexV");
  EXPECT_EQ(SrRangePrompt(v, 1), U(u8"指数の範囲を指定して下さい"));
  for (int type : {2, 3}) EXPECT_EQ(SrRangePrompt(v, type), U(u8"指数の範囲を指定して下さい (注意：小数点は表示されていません)"));
}

TEST_F(SrDlogInputsTest, OddsRowsUseTheOddsRangeAndOKWritesThePair) {
  struct Case {
    const char* name;
    int allLow, allHigh;
  };
  // These rows carry the odds flag, which the rows of the table above must not have. Their "全"
  // pairs differ: "lbFukuOdds" ends at 9999 and the others at 99999, while two rows start at 10
  // and two at 0.
  for (const Case& c : {Case{"lbTanOdds", 10, 99999}, Case{"lbFukuOdds", 10, 9999}, Case{"lbONinOdds", 0, 99999},
                        Case{"lbIndexOR1", 0, 99999}}) {
    const SrRangeInput* in = FindSrRangeInput(c.name);
    ASSERT_NE(in, nullptr) << c.name;
    EXPECT_TRUE(in->odds) << c.name;
    TSrDlog r = Neutral();
    // Writing into the request and returning true is how the fake presses OK. 25 and 150 are not
    // the ends of any "全" pair here, so the checks can tell the typed pair from the one
    // SetSrRangeAll writes afterwards.
    dialogs_.onRange = [](RangeInputRequest& q) {
      q.low = 25;
      q.high = 150;
      return true;
    };
    EXPECT_TRUE(InputSrRange(*in, r, false, 0, 2024)) << c.name;
    EXPECT_EQ(dialogs_.ranges.back().prompt, U(u8"オッズの上限と下限を指定して下さい"));
    EXPECT_EQ(dialogs_.ranges.back().format, "%3.1f");
    EXPECT_EQ(in->low(r), 25) << c.name;
    EXPECT_EQ(in->high(r), 150) << c.name;
    ASSERT_TRUE(SetSrRangeAll(*in, r));
    EXPECT_EQ(in->low(r), c.allLow) << c.name;
    EXPECT_EQ(in->high(r), c.allHigh) << c.name;
  }
  // Body weight 460-480 taken on OK, in kg.
  TSrDlog r = Neutral();
  dialogs_.onRange = [](RangeInputRequest& q) {
    q.low = 460;
    q.high = 480;
    return true;
  };
  ASSERT_TRUE(InputSrRange(*FindSrRangeInput("lbTaiju"), r, false, 0, 2024));
  EXPECT_EQ(r.TaijuLow, 460);
  EXPECT_EQ(r.TaijuHigh, 480);
  // "全" of the win payout gives the neutral pair, so its caption is plain.
  r.TanLow = 500;
  EXPECT_TRUE(IsCondSet(r, SrItem::kTan, 2024));
  SetSrRangeAll(*FindSrRangeInput("lbTan"), r);
  EXPECT_EQ(r.TanLow, 100);
  EXPECT_EQ(r.TanHigh, 1000000);
  EXPECT_FALSE(IsCondSet(r, SrItem::kTan, 2024));
}

TEST_F(SrDlogInputsTest, TheOddsLimitStoresTenTimesTheOddsAndKeepsItsValueOnCancel) {
  struct Case {
    const char* typed;
    int stored;
  };
  // The typed odds are multiplied by ten and cut, not rounded: 12.35 gives 123. 0.9 is stored as 0
  // and not as 9, while 1.0 is kept as 10.
  for (const Case& c : {Case{"3.0", 30}, Case{"0.9", 0}, Case{"12.35", 123}, Case{"1.0", 10}}) {
    TSrDlog r = Neutral();
    // 55 is a value that none of the answers produces. It also shows the way back, since the box
    // has to open with "5.5".
    r.MNinOdds = 55;
    dialogs_.onText = [&c](std::string* text) {
      EXPECT_EQ(*text, "5.5");
      *text = c.typed;
      return true;
    };
    InputMNinOdds(r);
    EXPECT_EQ(r.MNinOdds, c.stored) << c.typed;
  }
  EXPECT_EQ(dialogs_.captions.back(), U(u8"オッズの入力"));
  EXPECT_EQ(dialogs_.prompts.back(), U(u8"オッズを入力して下さい"));
  TSrDlog r = Neutral();
  r.MNinOdds = 30;
  // The handler must go before the next call. It holds a reference to the loop variable c, which
  // no longer exists, and it expects "5.5" while the record now holds 30.
  dialogs_.onText = nullptr;
  InputMNinOdds(r);
  EXPECT_EQ(r.MNinOdds, 30);
}

class SrDlogNamesTest : public SrDlogInputsTest {
 protected:
  void SetUp() override {
    const auto person = [](int code, const char8_t* name) {
      KCRecord r = InitKCRecord(code);
      r.KCName = detail::SjisFromU8(name);
      r.KCBirthDate = "19900101";
      r.KCRecNo = code;
      return r;
    };
    TVLM& v = env_.vlm();
    // Codes 1 and 2 share a name on purpose: that pair leads to the "several people" answer, while
    // the other two names are unique. Trainers have a table of their own with different codes.
    v.KisiTable = {person(1, u8"田中　　"), person(2, u8"田中　　"), person(3, u8"ルメール"), person(4, u8"佐藤　　")};
    v.ChokTable = {person(11, u8"高橋　　"), person(12, u8"藤原　　")};
  }
};

TEST_F(SrDlogNamesTest, TypedJockeyNamesAreCheckedAndUnknownOrSharedNamesAskForTheList) {
  // Half-width kana are found under their full-width form; an empty box
  // and a unique name do nothing.
  EXPECT_FALSE(CheckKisiName(U(u8"ﾙﾒｰﾙ")).act);
  EXPECT_FALSE(CheckKisiName(U(u8"佐藤")).act);
  EXPECT_FALSE(CheckKisiName("   ").act);
  // Two jockeys of that name: the list over those two.
  const PersonNameCheck two = CheckKisiName(U(u8" 田中 "));
  EXPECT_TRUE(two.act);
  EXPECT_EQ(two.codes, "00001\r\n00002\r\n");
  EXPECT_EQ(two.message, U(u8"「田中」という名前の表記は、該当者が複数いて特定できません.") + "\r\n" +
                             U(u8"続いて表示されるリストから正しい騎手を選択してください"));
  // Nobody: the whole list.
  const PersonNameCheck none = CheckKisiName(U(u8"鈴木"));
  EXPECT_TRUE(none.act);
  EXPECT_EQ(none.codes, "");
  EXPECT_EQ(none.message, U(u8"「鈴木」という名前の騎手がいないか、表記が違うか、該当者が複数いて特定できません.") + "\r\n" +
                              U(u8"続いて表示されるリストから正しい騎手を選択してください"));
  // Trainers: exactly the short name, the message as the system has it.
  EXPECT_FALSE(CheckChokName(U(u8"高橋")).act);
  const PersonNameCheck chok = CheckChokName(U(u8"山田"));
  EXPECT_TRUE(chok.act);
  EXPECT_EQ(chok.message, U(u8"「山田」という名前の調教師がいないか、表記が違うか、該当社が複数いて特定できません.") + "\r\n" +
                              U(u8"続いて表示されるリストから正しい調教師を選択してください"));
}

TEST_F(SrDlogInputsTest, CommentWordsCopyTheCaseAndPatternOptionsBothWays) {
  TSrDlog r = Neutral();
  r.RCommWord = "abc";
  r.RCommCase = true;
  r.RCommRegex = false;
  // The shared options start as the opposite of the record's. The checks inside the handler
  // therefore pass only if InputRCommWord copies the record's options over before it opens the
  // dialog.
  Shared().FindMatchCase = false;
  Shared().FindRegex = true;
  dialogs_.onFind = [](FindTextRequest& q) {
    // The dialog opens with the condition's options.
    EXPECT_TRUE(Shared().FindMatchCase);
    EXPECT_FALSE(Shared().FindRegex);
    EXPECT_EQ(q.text1, "abc");
    // The answer comes back with blanks around it and both options flipped. On OK the word is
    // stored trimmed as "x.y" and the flipped options are written to the record.
    q.text1 = "  x.y  ";
    Shared().FindMatchCase = false;
    Shared().FindRegex = true;
    return true;
  };
  EXPECT_TRUE(InputRCommWord(r));
  EXPECT_EQ(dialogs_.finds.back().caption, U(u8"[レースコメント]内に指定した文字が含まれるレースを検索します"));
  EXPECT_EQ(r.RCommWord, "x.y");
  EXPECT_FALSE(r.RCommCase);
  EXPECT_TRUE(r.RCommRegex);
  // A blank answer or cancel changes nothing.
  const TSrDlog before = r;
  dialogs_.onFind = [](FindTextRequest& q) {
    q.text1 = "   ";
    // The shared option changes although the text is blank. The record has to stay equal to its
    // copy, so the options may be taken over only once the word has been accepted.
    Shared().FindMatchCase = true;
    return true;
  };
  EXPECT_FALSE(InputRCommWord(r));
  dialogs_.onFind = nullptr;
  EXPECT_FALSE(InputRCommWord(r));
  EXPECT_EQ(r, before);
}

TEST_F(SrDlogInputsTest, ANumberChoosesAnIndexItem) {
  struct Case {
    const char* answer;
    int item;
  };
  // "m" and "t" choose items 0 and 1, so a number n means item n + 1: "3" gives 4. Blanks around
  // the answer and the case of "m" do not matter. Zero, negative numbers, other letters, an empty
  // answer, and 9 when 7 is passed give -1.
  for (const Case& c : {Case{"3", 4}, Case{" 1 ", 2}, Case{"m", 0}, Case{"M", 0}, Case{" t", 1}, Case{"x", -1}, Case{"0", -1},
                        Case{"-2", -1}, Case{"", -1}, Case{"9", -1}}) {
    EXPECT_EQ(ExtIndexItemOfAnswer(c.answer, 7), c.item) << c.answer;
  }
  dialogs_.onText = [](std::string* text) {
    EXPECT_EQ(*text, "");
    *text = "3";
    return true;
  };
  EXPECT_EQ(AskExtIndexNumber(7), 4);
  EXPECT_EQ(dialogs_.captions.back(), U(u8"番号による外部指数の指定"));
  EXPECT_EQ(dialogs_.prompts.back(), U(u8"読み込む外部指数の番号を指定して下さい"));
  // A cancel gives the same -1 as an unusable answer, so callers have one value to test for.
  dialogs_.onText = nullptr;
  EXPECT_EQ(AskExtIndexNumber(7), -1);
}

TEST_F(SrDlogInputsTest, TrackCodesWriteTheirNumbers) {
  int items = 0, separators = 0;
  for (const TrackCodeItem& i : TrackCodeMenu()) {
    // A negative code marks a separator. It is skipped before the caption is parsed, since
    // std::stoi throws on text without a leading number.
    if (i.code < 0) {
      ++separators;
      continue;
    }
    ++items;
    const std::string text = U(i.text);
    // Every caption leads with its own code.
    EXPECT_EQ(std::stoi(text.substr(0, 3)), i.code);
  }
  EXPECT_EQ(items, 26);
  EXPECT_EQ(separators, 1);
  // The index counts menu entries with separators included, so adding or moving an entry shifts
  // it.
  const TrackCodeItem& dirt = TrackCodeMenu()[14];
  EXPECT_EQ(U(dirt.text), U(u8"23 ： 平地　ダート　左回り"));
  EXPECT_TRUE(dirt.breakColumn);
  EXPECT_EQ(TrackCodeText(23), "23");
  EXPECT_EQ(TrackCodeText(0), "0");
  // 100 has no text and gives an empty string, unlike 0, which is a real answer and gives "0".
  EXPECT_EQ(TrackCodeText(100), "");
}

TEST_F(SrDlogInputsTest, DroppedFilesAreCheckedOneByOneAndTheirLinesGoToTheList) {
  const std::filesystem::path dir = env_.dir().path();
  const std::string empty = PathToSjis(dir / "empty.txt");
  const std::string ids = PathToSjis(dir / "ids.txt");
  // Opening the stream and closing it at once creates a file of zero bytes. missing.txt is only
  // named and never created.
  std::ofstream(dir / "empty.txt").close();
  // The blank line in the middle must not reach the callback: two ids are handed over, not three
  // lines.
  std::ofstream(dir / "ids.txt") << "2010050205020401\r\n\r\n2010050205020402\r\n";
  const std::string missing = PathToSjis(dir / "missing.txt");
  std::vector<std::vector<std::string>> handed;
  int added = 0;
  // Stands in for the list. It keeps the lines it is given and returns the number of races added;
  // added is captured by reference, so setting it later changes the answer of the same callback.
  const auto add = [&](const std::vector<std::string>& lines) {
    handed.push_back(lines);
    return added;
  };
  // A missing and an empty file: two messages, then the summary.
  EXPECT_EQ(DropRaceIdListFiles({missing, empty}, add), 0);
  EXPECT_TRUE(handed.empty());
  ASSERT_EQ(Said().size(), 3u);
  EXPECT_EQ(Said()[0], U(u8"ファイル[") + missing + U(u8"]が見つかりません."));
  EXPECT_EQ(Said()[1], U(u8"ファイル[") + empty + U(u8"]内には有効なデータがありません."));
  EXPECT_EQ(Said()[2], "\r\n\r\n" + U(u8"以上の計 2 件のファイル内には有効なレースIDリストはありませんでした."));
  // Lines that add nothing: the accepted names and the count.
  EXPECT_EQ(DropRaceIdListFiles({ids, empty}, add), 0);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], (std::vector<std::string>{"2010050205020401", "2010050205020402"}));
  EXPECT_EQ(Said().back(), ids + "\r\n\r\n" + U(u8"以上の計 2 件のファイル内には有効なレースIDリストはありませんでした."));
  // Races added: no summary.
  added = 2;
  const size_t said = Said().size();
  EXPECT_EQ(DropRaceIdListFiles({ids}, add), 2);
  EXPECT_EQ(Said().size(), said);
  // A name over 250 characters gets the long message; over 255 it is cut
  // and never read.
  const std::string longName = (dir / std::string(250, 'a')).string() + ".txt";
  DropRaceIdListFiles({longName}, add);
  EXPECT_EQ(Said()[said],
            U(u8"ファイル[") + longName.substr(0, 255) +
                U(u8"]が見つからないか、パス名を含むファイル名が長すぎる可能性があります(255字以内)．"));
}

}  // namespace
}  // namespace zelq
