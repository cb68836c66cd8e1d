/*
 * Checks the helpers that ask the user for odds, ranges, names, marks and confirmations, without
 * opening a window. A fake set of dialogs answers each request through a callback and records it,
 * so a test can compare both the result of the helper and the captions, prompts and starting
 * values it offered. The models behind the dialogs, which format, parse, check and step the
 * values, are also called directly. Several helpers read or write the shared settings, which the
 * tests set beforehand and compare afterwards.
 */
#include "foundation/input_dialogs.h"

#include <gtest/gtest.h>

#include "foundation/confirm_by_number.h"
#include "foundation/dialog_models.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class InputDialogsTest : public test::VlmTest {
 protected:
  // A request is recorded before its callback changes it, so back() shows what was offered last. A
  // dialog whose callback is not set counts as cancelled, and several tests rely on that.
  test::FakeCommonDialogs dialogs_;
};

// Odds are held in tenths, so "2.5" becomes 25. Anything below 1.0, blank or not a number gives 0,
// as "0.95" shows.
TEST_F(InputDialogsTest, OddsTypedAndEdited) {
  const struct {
    std::string typed;
    int odds;
  } cases[] = {{"0.95", 0}, {"1.0", 10}, {"2.5", 25}, {" 12.3 ", 123}, {"", 0}, {"abc", 0},
               {"999.9", 9999}};
  for (const auto& c : cases) {
    dialogs_.onText = [&](std::string* t) {
      *t = c.typed;
      return true;
    };
    EXPECT_EQ(InputOdds(), c.odds) << c.typed;
  }
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"オッズの入力"));
  EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"オッズを入力して下さい"));

  std::string shown;
  // This callback notes the starting text and then cancels. EditOdds hands back the 25 it was
  // given, while InputOdds has no earlier value and returns 0.
  dialogs_.onText = [&](std::string* t) {
    shown = *t;
    return false;
  };
  EXPECT_EQ(EditOdds(25), 25);
  EXPECT_EQ(shown, "2.5");
  EXPECT_EQ(InputOdds(), 0);
  dialogs_.onText = [](std::string* t) {
    *t = "0.5";
    return true;
  };
  // Confirming odds below 1.0 is not a cancel: the result is 0, not the old 25.
  EXPECT_EQ(EditOdds(25), 0);
}

TEST_F(InputDialogsTest, RangeExDefaultsByScale) {
  int low = 15, high = 30;
  dialogs_.onRange = [](RangeInputRequest& r) {
    r.low = 20;
    r.high = 40;
    return true;
  };
  // A scale of 0 and an empty format select the defaults: scale 10 and one decimal, so the limits
  // 0 and 999 appear as 0.0 and 99.9 in the prompt that is made up for an empty one.
  EXPECT_TRUE(InputRangeEx(low, high, 0, 999, 0, "", "", "m", 0, 0, 0));
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 40);
  const RangeInputRequest& r = dialogs_.ranges.back();
  EXPECT_EQ(r.scale, 10);
  EXPECT_EQ(r.format, "%3.1f");
  EXPECT_EQ(r.prompt, "0.0" + SJ(u8"～") + "99.9" + SJ(u8"の範囲を指定して下さい"));

  InputRangeEx(low, high, 0, 500, 100, "", "", "", 0, 0, 0);
  EXPECT_EQ(dialogs_.ranges.back().format, "%4.2f");
  EXPECT_EQ(dialogs_.ranges.back().prompt, "0.00" + SJ(u8"～") + "5.00" + SJ(u8"の範囲を指定して下さい"));
  // With 1 as the ninth argument the scale stays 0 and the values are whole numbers. A prompt that
  // is given is used unchanged.
  InputRangeEx(low, high, 1, 18, 0, "", "P", "", 1, 0, 0);
  EXPECT_EQ(dialogs_.ranges.back().scale, 0);
  EXPECT_EQ(dialogs_.ranges.back().format, "%1d");
  EXPECT_EQ(dialogs_.ranges.back().prompt, "P");

  dialogs_.onRange = nullptr;
  low = 1;
  high = 2;
  // A cancelled range returns false and must leave both bounds as the caller had them.
  EXPECT_FALSE(InputRange(low, high, 0));
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 2);
  // The odds range: odds times 10 in tenths, up to 999999.9, so the
  // filter's widest default (9999999) is accepted as it stands.
  const RangeInputRequest& odds = dialogs_.ranges.back();
  EXPECT_EQ(odds.scale, 10);
  EXPECT_EQ(odds.format, "%3.1f");
  EXPECT_EQ(odds.prompt, SJ(u8"オッズの上限と下限を指定して下さい"));
  EXPECT_EQ(RangeInputModel(odds).Text(125), "12.5");
  EXPECT_EQ(RangeInputModel(odds).Check(0, 9999999), "");
  EXPECT_EQ(RangeInputModel(odds).Check(-1, 10), SJ(u8"下限が範囲外です"));
}

TEST_F(InputDialogsTest, RangeModelShowsParsesAndRefuses) {
  RangeInputRequest r;
  r.minimum = 0;
  r.maximum = 9999;
  r.scale = 10;
  const RangeInputModel m(r);
  EXPECT_EQ(m.Text(25), "2.5");
  // Blanks around the number are ignored, and 2.46 times the scale of 10 is 24.6, which is rounded
  // to 25.
  EXPECT_EQ(m.Parse(" 2.46 "), 25);
  EXPECT_EQ(m.Check(30, 20), SJ(u8"上限と下限が逆転しています"));
  EXPECT_EQ(m.Check(-1, 20), SJ(u8"下限が範囲外です"));
  EXPECT_EQ(m.Check(0, 10000), SJ(u8"上限が範囲外です"));
  // Both limits belong to the range, so 0 and 9999 pass together while 10000 above was refused.
  EXPECT_EQ(m.Check(0, 9999), "");
  r.format = "%s";  // never a format that reads a text
  EXPECT_EQ(RangeInputModel(r).Format(), "%3.1f");
  r.format = "%5d";
  r.scale = 1;
  // A whole-number format that the caller gives is kept with its width: 42 is padded to five
  // places.
  EXPECT_EQ(RangeInputModel(r).Text(42), "   42");
  EXPECT_EQ(RangeInputModel(r).Parse("41.6"), 42);
}

// The arrows move by the step (the weights' 2 kg, tenths carried through the
// scale), one stored unit without one; a press that would leave the limits
// keeps the value.
TEST_F(InputDialogsTest, RangeModelStepsWithinTheLimits) {
  RangeInputRequest r;
  r.minimum = -80;
  r.maximum = 80;
  r.step = 2;
  const RangeInputModel change(r);
  EXPECT_EQ(change.Stepped(-80, 1), -78);
  EXPECT_EQ(change.Stepped(-80, -1), -80);
  // 79 plus 2 would be 81, so the value stays at 79; it is not moved to the limit of 80.
  EXPECT_EQ(change.Stepped(79, 1), 79);
  r.minimum = 300;
  r.maximum = 700;
  const RangeInputModel weights(r);
  EXPECT_EQ(weights.Stepped(300, 1), 302);
  EXPECT_EQ(weights.Stepped(300, -1), 300);
  EXPECT_EQ(weights.Stepped(698, 1), 700);
  EXPECT_EQ(weights.Stepped(699, 1), 699);
  // A value already outside stays put as well, since 998 is still above 700.
  EXPECT_EQ(weights.Stepped(1000, -1), 1000);
  r.minimum = 450;
  r.maximum = 700;
  r.step = 5;
  r.scale = 10;
  const RangeInputModel carried(r);
  // The step counts in stored units: "55.0" is read as 550, 5 is added, and 555 is shown as 55.5.
  EXPECT_EQ(carried.Text(carried.Stepped(carried.Parse("55.0"), 1)), "55.5");
  EXPECT_EQ(carried.Stepped(700, 1), 700);
  r.step = 0;  // no step given: one unit
  EXPECT_EQ(RangeInputModel(r).Stepped(500, -1), 499);
  r.minimum = 0;
  r.maximum = 999;
  r.scale = 0;
  // A scale of 0 does not turn the step into 0; the arrows still move by one.
  EXPECT_EQ(RangeInputModel(r).Stepped(5, 1), 6);
  EXPECT_EQ(RangeInputModel(r).Stepped(0, -1), 0);
}

// A typed number past what the range can hold is refused as out of range,
// never taken as another value.
TEST_F(InputDialogsTest, RangeModelRefusesHugeTypedNumbers) {
  RangeInputRequest r;
  r.minimum = 0;
  r.maximum = 9999999;
  r.scale = 10;
  const RangeInputModel m(r);
  // 429496730 times the scale of 10 is 4294967300, which is 4 more than 2 to the power of 32. Cut
  // to 32 bits it would read as 4 and pass the check.
  for (const char* typed : {"429496730", "1e10", "1e300"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(m.Check(0, m.Parse(typed)), SJ(u8"上限が範囲外です"));
  }
  // On the negative side the number is tested as the lower bound, so the message has to name that
  // one.
  for (const char* typed : {"-429496730", "-1e300"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(m.Check(m.Parse(typed), 10), SJ(u8"下限が範囲外です"));
  }
}

TEST_F(InputDialogsTest, AddTimeKeepsTheWindowPlace) {
  env_.vlm().Seiseki.FukaWindowLeft = 100;
  env_.vlm().Seiseki.FukaWindowTop = 50;
  // The callback acts as a user who types a time and moves the window before confirming.
  dialogs_.onValue = [](ValueInputRequest& r) {
    r.value = "-1.2";
    r.left = 120;
    r.top = 70;
    return true;
  };
  // Times are in tenths here too: the starting value 5 is offered as "0.5" and the typed "-1.2"
  // comes back as -12.
  EXPECT_EQ(InputAddTime(SJ(u8"テスト"), 5, 0), -12);
  const ValueInputRequest& r = dialogs_.values.back();
  EXPECT_EQ(r.title, SJ(u8"付加タイムの入力"));
  EXPECT_EQ(r.prompt, SJ(u8"テストの付加タイムを") + "\r\n" + SJ(u8"(-9.9～9.9)の範囲で入力して下さい"));
  EXPECT_EQ(r.value, "0.5");
  EXPECT_EQ(r.left, 100);  // the dialog opened where it was closed last
  EXPECT_EQ(env_.vlm().Seiseki.FukaWindowLeft, 120);
  EXPECT_EQ(env_.vlm().Seiseki.FukaWindowTop, 70);
  dialogs_.onValue = nullptr;
  // A cancel returns -99999, far outside the -99 to 99 that the prompt allows, because 0 is a
  // possible time.
  EXPECT_EQ(InputAddTime("x", 5, 0), -99999);
}

TEST_F(InputDialogsTest, NamesItemsAndSearchTexts) {
  std::string a = "a", b = "b";
  EXPECT_FALSE(InputNames(1, a, b));
  dialogs_.onNames = [](int, std::string* x, std::string* y) {
    *x = "X";
    *y = "Y";
    // For this dialog 0 means confirmed, unlike the callbacks that return true.
    return 0;
  };
  EXPECT_TRUE(InputNames(1, a, b));
  EXPECT_EQ(a + b, "XY");

  // An empty list gives -1 without a dialog being opened, which the next line confirms.
  EXPECT_EQ(SelectItem("c", "p", {}, 0), -1);
  EXPECT_TRUE(dialogs_.itemLists.empty());
  dialogs_.onItem = [](int def) { return def + 1; };
  EXPECT_EQ(SelectItem("c", "p", {"a", "b"}, 0), 1);

  std::string text = "old";
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "  ";
    return true;
  };
  // A text of blanks only returns false although the dialog was confirmed, yet the caller's string
  // has already been replaced.
  EXPECT_FALSE(InputFindText("c", text));
  EXPECT_EQ(text, "  ");
  EXPECT_EQ(dialogs_.finds.back().mode, 0);
  std::string t1 = "s", t2 = "r";
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = " S ";
    r.text2 = "R";
    return true;
  };
  // The texts are taken with their blanks, and mode 1 asks for two texts where mode 0 asks for
  // one.
  EXPECT_TRUE(InputFindText2("c", t1, t2));
  EXPECT_EQ(t1, " S ");
  EXPECT_EQ(t2, "R");
  EXPECT_EQ(dialogs_.finds.back().mode, 1);
}

// A mark is six bytes: two digits taken from the colour settings, then four bytes of text. The
// answer is an index into the marks of the settings or one of the two special values; a cancel
// (-1) gives an empty string, which differs from the six blanks that clear a mark.
TEST_F(InputDialogsTest, RaceMarksFromTheSettings) {
  const struct {
    int answer;
    std::string mark;
  } cases[] = {
      {-1, ""},
      {0, "00" + SJ(u8"勝負")},
      {15, "00" + SJ(u8"外れ")},
      {16, ""},  // no such mark in the settings: never read beyond them
      {kRaceMarkClear, "      "},
      {kRaceMarkDefault, "00    "},
  };
  for (const auto& c : cases) {
    dialogs_.raceMark = c.answer;
    EXPECT_EQ(SelectRaceMark(1, 0, nullptr), c.mark) << c.answer;
  }
  EXPECT_EQ(dialogs_.markPlacements.back(), std::make_pair(true, false));
  // Each mark has one colour character at its own index. Mark 1 takes the '2' of "12", and mark 2
  // lies past the end and falls back to 0.
  env_.vlm().Mark.RaceMarkColors = "12";
  EXPECT_EQ(RaceMarkText(1), "02" + SJ(u8"見送"));
  EXPECT_EQ(RaceMarkText(2), "00" + SJ(u8"注意"));
}

TEST_F(InputDialogsTest, TextWindowsAndAges) {
  ShowDispMes("long", 9);
  EXPECT_EQ(dialogs_.texts.back(), "long");
  EXPECT_EQ(dialogs_.fontSizes.back(), 9);
  dialogs_.dumpResult = 2;
  // The number the window returns is passed on unchanged. The two dump functions are told apart by
  // the recorded flag for starting at the end.
  EXPECT_EQ(ShowDataDump("t", "title"), 2);
  EXPECT_FALSE(dialogs_.dumpAtEnd.back());
  ShowDataDumpAtEnd("t", "title");
  EXPECT_TRUE(dialogs_.dumpAtEnd.back());

  int lo = 2, hi = 11;
  EXPECT_FALSE(SelectSearchAge(lo, hi));
  dialogs_.onAges = [](int* a, int* b) {
    *a = 3;
    *b = 5;
    return true;
  };
  EXPECT_TRUE(SelectSearchAge(lo, hi));
  EXPECT_EQ(lo * 10 + hi, 35);
}

TEST_F(InputDialogsTest, ConfirmByNumberOffNeverAsks) {
  env_.vlm().MainWindow.WindowFlag.Set(95, '0');
  // The random source fails the test when it is called, so this covers both that no number is
  // drawn and that nobody is asked.
  EXPECT_TRUE(ConfirmByNumber("x", [](int) -> int { ADD_FAILURE(); return 0; }));
  EXPECT_TRUE(dialogs_.prompts.empty());
}

TEST_F(InputDialogsTest, ConfirmByNumberWithAFixedRandomSource) {
  env_.vlm().MainWindow.WindowFlag.Set(95, '1');
  // Draws given one after another; each draw is 0..9997 and the number one more.
  const struct {
    std::vector<int> draws;
    std::string shown;
    int drawn;
  } cases[] = {
      {{1233}, "1234", 1},
      {{5, 141}, "0142", 2},         // below 100: drawn again
      {{5, 41, 6}, "0007", 3},       // at most twice again: the third is kept
      {{98, 99}, "0100", 2},
      {{9997}, "9998", 1},
  };
  for (const auto& c : cases) {
    size_t next = 0;
    int calls = 0;
    const RandomSource source = [&](int n) {
      EXPECT_EQ(n, 9998);
      ++calls;
      // When the list runs out the last draw is repeated, so an extra call is reported by the
      // count below instead of reading past the end.
      return c.draws[std::min(next++, c.draws.size() - 1)];
    };
    std::string answer = c.shown;
    dialogs_.onText = [&](std::string* t) {
      *t = answer;
      return true;
    };
    EXPECT_TRUE(ConfirmByNumber("", source)) << c.shown;
    EXPECT_EQ(calls, c.drawn) << c.shown;
    EXPECT_NE(dialogs_.prompts.back().find(SJ(u8"【 ") + c.shown + SJ(u8" 】")), std::string::npos);
  }
  EXPECT_EQ(dialogs_.captions.back(), SJ(u8"処理実行の再確認"));
  // An empty name is replaced by a default description of the action at the start of the prompt.
  EXPECT_EQ(dialogs_.prompts.back().rfind(SJ(u8"個人データ等の一括削除 を実行しようとしています．"), 0), 0u);
  EXPECT_TRUE(env_.messenger().texts().empty());
}

// The fixed draw of 1233 always asks for 1234. A cancel refuses even with the right number typed,
// a blank answer is treated like a cancel, and " 1234" is refused because the answer is compared
// exactly as typed.
TEST_F(InputDialogsTest, ConfirmByNumberRefusesBlankWrongAndCancelled) {
  env_.vlm().MainWindow.WindowFlag.Set(95, '1');
  const RandomSource fixed = [](int) { return 1233; };
  const struct {
    bool confirmed;
    std::string typed, message;
  } cases[] = {
      {false, "1234", SJ(u8"処理の実行を中止しました")},
      {true, "   ", SJ(u8"処理の実行を中止しました")},
      {true, " 1234", SJ(u8"入力内容が正しくありません") + "\r\n\r\n" + SJ(u8"　指定内容【1234】") +
                          "\r\n" + SJ(u8"　入力内容【 1234】") + "\r\n\r\n" +
                          SJ(u8"処理を行いたい場合には、再度実行して下さい")},
  };
  for (const auto& c : cases) {
    dialogs_.onText = [&](std::string* t) {
      *t = c.typed;
      return c.confirmed;
    };
    EXPECT_FALSE(ConfirmByNumber(SJ(u8"削除"), fixed));
    EXPECT_EQ(env_.messenger().texts().back(), c.message);
  }
  EXPECT_EQ(dialogs_.prompts.back().rfind(SJ(u8"削除 を実行しようとしています．"), 0), 0u);
}

TEST(DialogModels, ProcessingChoiceFocusAndMessage) {
  // Choices 1 to 5 put the focus on themselves and 6 on position 0; the values outside, 0 and 9,
  // fall back to 3.
  const int focus[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {0, 3}, {9, 3}};
  for (const auto& f : focus) EXPECT_EQ(ProcessingChoiceFocus(f[0]), f[1]) << f[0];
  ProcessingChoiceRequest r;
  EXPECT_EQ(ProcessingChoiceMessage(r),
            SJ(u8"既にデータが登録されています.新しいデータの処理を選択して下さい."));
  r.message = "m";
  EXPECT_EQ(ProcessingChoiceMessage(r), "m");
}

// The window follows its content between its own size and three quarters of the screen, here 1200
// by 900 out of 1600 by 1200.
TEST(DialogModels, MessageWindowGrowsToThreeQuartersOfTheScreen) {
  const WindowSize own{300, 200}, screen{1600, 1200};
  EXPECT_EQ(MessageWindowSize(own, {100, 100}, screen), (WindowSize{300, 200}));
  EXPECT_EQ(MessageWindowSize(own, {800, 500}, screen), (WindowSize{800, 500}));
  EXPECT_EQ(MessageWindowSize(own, {5000, 5000}, screen), (WindowSize{1200, 900}));
}

TEST_F(InputDialogsTest, FindOptionsWithoutRegularExpressions) {
  env_.vlm().FindRegex = true;
  EXPECT_TRUE(PrepareFindOptions(true));
  EXPECT_TRUE(env_.vlm().FindRegex);
  // When regular expressions are not available the stored option is switched off as well, so a
  // later search does not use it.
  EXPECT_FALSE(PrepareFindOptions(false));
  EXPECT_FALSE(env_.vlm().FindRegex);
}

// The PCI range: both the lower bound and the step go into the main
// window's settings; a cancel or an unchanged range changes nothing, and a
// stored value out of its bounds is read as its default.
TEST_F(InputDialogsTest, PciRangeSetsBothBoundAndStep) {
  MainWindowSettings& m = Shared().MainWindow;
  EXPECT_EQ(MainPciRange(), (PciRange{36, 8}));
  bool enlarged = false;
  PciRange shown;
  dialogs_.onPci = [&](PciRange& r) {
    shown = r;
    r = {42, 5};
    return true;
  };
  EXPECT_TRUE(SelectPciRange(true));
  EXPECT_EQ(shown, (PciRange{36, 8}));
  EXPECT_EQ(m.PciRangeLow, 42);
  EXPECT_EQ(m.PciRangeStep, 5);
  // The same range again, or a cancel: false, nothing changed.
  EXPECT_FALSE(SelectPciRange(enlarged));
  dialogs_.onPci = [](PciRange& r) {
    r = {50, 2};
    return false;
  };
  EXPECT_FALSE(SelectPciRange(false));
  EXPECT_EQ(MainPciRange(), (PciRange{42, 5}));
  // Out of bounds: the defaults, per value.
  const struct {
    PciRange stored, used;
  } cases[] = {{{29, 5}, {36, 5}}, {{61, 5}, {36, 5}}, {{30, 0}, {30, 8}}, {{60, 11}, {60, 8}}, {{60, 10}, {60, 10}}};
  // Low is accepted from 30 to 60, and a step of 0 or 11 is not. Each value is replaced on its
  // own: {29, 5} becomes {36, 5} and keeps its step.
  for (const auto& c : cases) {
    m.PciRangeLow = c.stored.low;
    m.PciRangeStep = c.stored.step;
    EXPECT_EQ(MainPciRange(), c.used) << c.stored.low << " " << c.stored.step;
  }
}

}  // namespace
}  // namespace zelq
