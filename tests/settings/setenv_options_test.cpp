// The option pages of the settings dialog without their widgets: where each
// control's value is stored and when, which of them count as a display
// change, their way through the settings file, and the values with rules of
// their own (ages, server choice, background colours, help kind, samples).

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "foundation/help_links.h"
#include "foundation/refresh.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_settings.h"
#include "settings/setenv_closing.h"
#include "settings/setenv_item_formats.h"
#include "settings/setenv_model.h"
#include "settings/setenv_options.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Keeps only the code of a refresh and drops its parameter, since the one test that uses it asks
// whether any notice was sent at all.
class OptionNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

class SetEnvOptionsTest : public test::VlmTest {
 protected:
  SetEnvOptionsTest() { std::filesystem::create_directories(env_.dir() / "config"); }
  TVLM& v() { return env_.vlm(); }
  // Gives a model whose work copy has been loaded from the current settings. Edits to work() stay
  // in that copy until ApplySettings, so anything a test puts into v() must be there before this
  // call.
  std::unique_ptr<SetEnvModel> Open() {
    auto m = std::make_unique<SetEnvModel>(v());
    m->LoadSettings();
    return m;
  }
  // A value other than the stored one: a switch flipped, a number moved.
  static std::string Other(const OptionField& f, const std::string& now) {
    // The result differs from `now` and has the field's own length, so SetSlice replaces exactly
    // that field. A one-character field turns "1" into "0" and anything else into "1"; the
    // three-digit "130" becomes "150"; the two-digit "06" becomes "20", while a "20" already there
    // becomes "30".
    if (f.length == 1) return now == "1" ? "0" : "1";
    if (f.length == 3) return now == "150" ? "160" : "150";
    return now == "20" ? "30" : "20";
  }
};

// The controls whose change makes the open screens lay themselves out again.
const std::set<std::string> kDisplayControls = {
    "rgFont",         "rgHTColor",     "rgShushi",      "ckbUseCheckHin", "udYasumiS",      "udYasumiL",
    "ckbVLMLarge",    "edlargeRate",   "cbxDateFormat", "cbxTimeFormat",  "ckbUseSexColor", "ckbNoCheckKoukyu", "ckbUseUiGothic"};

TEST_F(SetEnvOptionsTest, EachControlStoresItsCharactersAndOnlyTheDisplayOnesCountAsADisplayChange) {
  for (const OptionField& f : OptionFields()) {
    auto m = Open();
    // The whole flag string is kept, not just the field, so the comparison after the apply also
    // catches a write that spills into a neighbouring control's characters.
    const std::string before = OptionFlagsOf(v(), f.flags).str();
    const std::string typed = Other(f, OptionFlagsOf(m->work(), f.flags).Slice(f.position, f.length));
    OptionFlagsOf(m->work(), f.flags).SetSlice(f.position, typed);
    m->ApplySettings();
    std::string expected = before;
    // Positions count from 1 and std::string from 0, hence the minus one: a field at position 19
    // with length 2 covers indexes 18 and 19.
    expected.replace(static_cast<size_t>(f.position - 1), static_cast<size_t>(f.length), typed);
    EXPECT_EQ(OptionFlagsOf(v(), f.flags).str(), expected) << f.control;
    EXPECT_EQ(m->changes().ChangedDisplay, kDisplayControls.count(f.control) == 1) << f.control;
    // Put back so that the next control is tried alone against the same starting settings, not on
    // top of this one's change.
    OptionFlagsOf(v(), f.flags) = FlagString(before);
  }
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(SetEnvOptionsTest, EveryValueComesBackFromTheSettingsFileAndAFreshFileHoldsTheDefaults) {
  ASSERT_FALSE(v().LoadIniFile());  // no file: the defaults
  struct Expect {
    const char* control;
    std::string fresh;
  };
  // The defaults as the pages list them.
  const Expect defaults[] = {
      {"rgSTMode", "0"},       {"rgHTColor", "0"},        {"ckbAvlFukaTime", "0"},   {"ckbMdenKeepSTV", "0"},
      {"cbxServerNo", "0"},    {"ckbNotReold", "0"},      {"ckbDoubleOwner", "0"},   {"ckbStartUpLog", "0"},
      {"ckbUseMyEditor", "0"}, {"cbUseKtCrct", "1"},      {"ckbUseCheckHin", "0"},   {"ckbDrnkHighSpeed", "0"},
      {"ckb9thKHyo", "0"},     {"ckbProtectData", "0"},   {"ckbOutZenSpace", "1"},   {"ckbNoUseFukaTime", "0"},
      {"cbUseExBrScan", "1"},  {"udYasumiS", "10"},       {"udYasumiL", "26"},       {"rgFont", "1"},
      {"ckbDispEndMes", "1"},  {"ckbTlbFlat", "1"},       {"ckbTlbShow", "1"},       {"ckbTlbList", "1"},
      {"rgShushi", "0"},       {"rgComHintFSize", "1"},   {"edlargeRate", "130"},    {"ckbVLMLarge", "0"},
      {"cbxDateFormat", "06"}, {"cbxTimeFormat", "00"},   {"ckbOverZi", "1"},        {"ckbAdjustPCI", "0"},
      {"ckbLimitOwBr", "0"},   {"ckbQCourseMemo", "0"},   {"ckbUseSexColor", "1"},   {"ckbDispYuraiAny", "0"},
      {"ckbNotCnvRaceName", "0"}, {"ckbOnlyRtMining", "0"}, {"ckbNoCheckKoukyu", "0"},
  };
  // Looked up by control name, so this loop checks the position and length of the field as well as
  // the default stored there.
  for (const Expect& e : defaults) {
    const OptionField& f = OptionFieldOf(e.control);
    EXPECT_EQ(OptionFlagsOf(v(), f.flags).Slice(f.position, f.length), e.fresh) << e.control;
  }
  // "出力時に...全角スペースをなるべく残す" is off while its character is "1".
  auto m = Open();
  EXPECT_FALSE(OptionOn(m->work(), "ckbOutZenSpace"));
  // The default range is read from the work copy, which shows that the load carried the age
  // characters over unchanged.
  const AgeRange ages = ReadAgeRange(m->work().MainWindow.WindowFlag);
  EXPECT_EQ(ages.low, 2);
  EXPECT_EQ(ages.high, 11);

  // Every field changed at once, stored, written and read back.
  for (const OptionField& f : OptionFields()) {
    FlagString& w = OptionFlagsOf(m->work(), f.flags);
    w.SetSlice(f.position, Other(f, w.Slice(f.position, f.length)));
  }
  m->ApplySettings();
  // Taken from the live settings after the apply, in the order of OptionFields(); the last loop
  // walks the same order with `i`.
  std::vector<std::string> stored;
  for (const OptionField& f : OptionFields()) stored.push_back(OptionFlagsOf(v(), f.flags).Slice(f.position, f.length));
  ASSERT_TRUE(v().SaveIniFile());
  // The structures go back to their built-in defaults before the load. Other() moved each field
  // away from its default, so a value the file failed to bring back would show up as the default
  // and fail.
  v().MainWindow = MainWindowSettings{};
  v().TextOut = TextOutSettings{};
  v().DenmaMain = DenmaMainSettings{};
  v().Drnk = DrnkSettings{};
  v().KettoHyo = KettoHyoSettings{};
  v().Part<RaceCardState>().WindowFlag2 = FlagString(kDenmaMainFlag2Default);
  ASSERT_TRUE(v().LoadIniFile());
  size_t i = 0;
  for (const OptionField& f : OptionFields()) {
    EXPECT_EQ(OptionFlagsOf(v(), f.flags).Slice(f.position, f.length), stored[i++]) << f.control;
  }
}

TEST_F(SetEnvOptionsTest, TheAgeRangeReadsItsCodesWithTheirFloors) {
  const struct {
    const char* stored;
    // Each bound is stored as two characters holding the age plus one, so "0405" reads as 3 to 4.
    // A low code that gives less than 2 is raised to 2 ("02" is 1, then 2). A high code of "00" or
    // "01" reads as 12, not as an age below the low bound. "A0" has a tens digit of ten: 100 less
    // one is 99.
    int low, high;
  } cases[] = {{"0212", 2, 11}, {"0101", 2, 12}, {"0000", 2, 12}, {"0405", 3, 4}, {"A0A0", 99, 99}};
  for (const auto& c : cases) {
    FlagString f(kMainWindowFlagDefault);
    f.SetSlice(19, c.stored);
    const AgeRange r = ReadAgeRange(f);
    EXPECT_EQ(r.low, c.low) << c.stored;
    EXPECT_EQ(r.high, c.high) << c.stored;
  }
  FlagString f(kMainWindowFlagDefault);
  // Writing is the reverse: 3 + 1 gives "04", and 99 + 1 = 100 gives "A0", because the tens digit
  // goes on into letters to stay within two characters.
  WriteAgeRange(f, AgeRange{3, 99});
  EXPECT_EQ(f.Slice(19, 4), "04A0");

  // The apply gives the searches the new range at once.
  auto m = Open();
  WriteAgeRange(m->work().MainWindow.WindowFlag, AgeRange{4, 15});
  m->ApplySettings();
  EXPECT_EQ(v().SearchAgeMin, 4);
  EXPECT_EQ(v().SearchAgeMax, 15);
}

TEST_F(SetEnvOptionsTest, AStoredServerAboveThreeShowsAutomatic) {
  // '3' is the last stored value shown as itself and '4' the first that falls back to 0. The
  // character is set before Open() because the model reads its copy at load.
  for (const auto& [stored, shown] : {std::pair{'0', 0}, std::pair{'3', 3}, std::pair{'4', 0}, std::pair{'7', 0}}) {
    v().MainWindow.WindowFlag.Set(52, stored);
    auto m = Open();
    EXPECT_EQ(ServerChoice(m->work()), shown) << stored;
  }
}

TEST_F(SetEnvOptionsTest, BackgroundColoursAreStoredAndColourThreeReachesTheMainWindowAtOnce) {
  // The count so far is the base, so the check below proves exactly one repaint by this apply.
  const int painted = v().headlessWindow().backgroundApplied;
  auto m = Open();
  m->work().MainWindow.BackColor3 = 0x102030;
  m->ApplySettings();
  EXPECT_EQ(v().MainWindow.BackColor3, 0x102030);
  EXPECT_EQ(v().headlessWindow().backgroundApplied, painted + 1);
  // Colour three is painted by the apply itself and does not count as a display change, unlike the
  // two colours changed further down.
  EXPECT_FALSE(m->changes().ChangedDisplay);
  // Registered after the apply, so it hears only what the closing step sends. The check file names
  // passed in are the current ones, which leaves the closing step no difference to report.
  OptionNotices notices;
  v().receivers().Add(&notices);
  RunSetEnvClosing(v(), m->changes(), SetEnvCheckFiles{v().CheckUmaFile, v().CheckKettoFile, v().CheckOwnerFile,
                                                        v().CheckBreederFile},
                   nullptr);
  // The receiver list holds a pointer to this local object, so it must be taken out before the
  // test ends.
  v().receivers().Remove(&notices);
  EXPECT_TRUE(notices.codes.empty());

  // Pure black holds until the exit; the next start reads the default.
  m = Open();
  m->work().MainWindow.BackColor = 0;
  m->work().MainWindow.BackColor2 = 0x123456;
  m->ApplySettings();
  EXPECT_TRUE(m->changes().ChangedDisplay);
  EXPECT_EQ(v().MainWindow.BackColor, 0);
  // Saving and loading stand in for an exit and the next start. The zero written for BackColor
  // comes back as the default, while the non-zero BackColor2 survives unchanged.
  ASSERT_TRUE(v().SaveIniFile());
  ASSERT_TRUE(v().LoadIniFile());
  EXPECT_EQ(v().MainWindow.BackColor, kBackColorDefault);
  EXPECT_EQ(v().MainWindow.BackColor2, 0x123456);
}

TEST_F(SetEnvOptionsTest, TheOutputBlankOptionAloneIsStoredInvertedAndTellsNoScreen) {
  auto m = Open();
  // On is stored as '0' here, the opposite of the other switches, so the check of character 19
  // below would fail if the inversion were lost.
  SetOptionOn(m->work(), "ckbOutZenSpace", true);
  m->ApplySettings();
  EXPECT_EQ(v().TextOut.EnvFlag.At(19), '0');
  EXPECT_EQ(m->changes(), SetEnvChanges{});
}

TEST_F(SetEnvOptionsTest, TheBuiltInHelpIsStoredAsTwoAndTakesOverAtOnce) {
  ASSERT_EQ(v().HelpMode, 1);
  auto m = Open();
  m->work().HelpMode = 2;
  m->ApplySettings();
  EXPECT_EQ(v().HelpMode, 2);
  EXPECT_EQ(v().MainWindow.WindowFlag.At(122), '2');
  // The help file name follows the mode during the apply, with no restart: it is built from the
  // program folder for mode 2 and emptied again when mode 1 returns.
  EXPECT_EQ(v().HelpFile, v().ProgramDir + "ZELQ.HLP");
  m = Open();
  m->work().HelpMode = 1;
  m->ApplySettings();
  EXPECT_EQ(v().MainWindow.WindowFlag.At(122), '1');
  EXPECT_TRUE(v().HelpFile.empty());
}

TEST(SetEnvItemFormats, TheSamplesShowTodayAndOneMinuteTwentyThreePointFour) {
  // A one-digit month and day bring out the padding: style 0 fills with zeros, style 2 with
  // blanks, and styles 6 and 12 leave the digits bare. In the time samples style 4 gives seconds
  // only, 60 + 23.4 = 83.4, with a leading blank.
  const DateTime day{2024, 1, 5, 9, 0, 0, 0};
  const struct {
    int style;
    const char8_t* sample;
  } dates[] = {{6, u8"本日の日付での例：[2024.1.5]"}, {0, u8"本日の日付での例：[20240105]"},
               {2, u8"本日の日付での例：[2024年 1月 5日]"}, {12, u8"本日の日付での例：[1/5/2024]"}};
  for (const auto& d : dates) EXPECT_EQ(DateFormatSample(day, d.style), detail::SjisFromU8(d.sample)) << d.style;
  const struct {
    int style;
    const char8_t* sample;
  } times[] = {{7, u8"「1分23.4秒」の例：[1分23.4秒]"}, {0, u8"「1分23.4秒」の例：[1.23.4]"},
               {4, u8"「1分23.4秒」の例：[ 83.4]"}};
  for (const auto& t : times) EXPECT_EQ(TimeFormatSample(t.style), detail::SjisFromU8(t.sample)) << t.style;
  EXPECT_EQ(DateFormatCaptions().size(), 13u);
  EXPECT_EQ(TimeFormatCaptions().size(), 10u);
}

TEST_F(SetEnvOptionsTest, TheLastStandardTimeFileDate) {  // the year widened through today
  EXPECT_EQ(StxDateText("240105"), SJ(u8"基準タイムファイルの最終取得日：2024年 1月 5日"));
  // An empty date gives no text at all, not the caption with a gap after it.
  EXPECT_EQ(StxDateText(""), "");
}

}  // namespace
}  // namespace zelq
