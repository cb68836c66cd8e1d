// The output pages and the jockey/trainer page of the settings dialog
// without their widgets: each control's character, default and apply step;
// the three-item limit of the newspaper card's horse-mark area; the HTML
// texts through the settings file; the check-type colours and their notice;
// the guard and the master rebuild of the base-data and initial options.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "settings/setenv_kc_page.h"
#include "settings/setenv_model.h"
#include "settings/setenv_output_pages.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using W = SetEnvModel::KCMasterWork;

// Keeps the parameter beside the code, because the colour test picks out one code and then checks
// that its parameter is 0.
class KCNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t param) override { got.emplace_back(code, param); }
  std::vector<std::pair<int, intptr_t>> got;
};

class SetEnvOutputPagesTest : public test::VlmTest {
 protected:
  SetEnvOutputPagesTest() { std::filesystem::create_directories(env_.dir() / "config"); }
  TVLM& v() { return env_.vlm(); }
  // Both recorders are installed before the load, so the master work and busy texts of a later
  // apply land in `work` and `panel`. These belong to the fixture and go on growing over several
  // models; a test that compares them per case has to clear them first.
  std::unique_ptr<SetEnvModel> Open() {
    auto m = std::make_unique<SetEnvModel>(v());
    m->set_kc_master_runner([this](W w) { work.push_back(w); });
    m->set_busy_panel([this](const std::string& text) { panel.push_back(text); });
    m->LoadSettings();
    return m;
  }
  // The settings path is held as code page 932 bytes and must be converted before the file streams
  // can open it.
  std::filesystem::path Ini() { return SjisToPath(v().IniFilePath()); }
  std::vector<W> work;
  std::vector<std::string> panel;
};

TEST_F(SetEnvOutputPagesTest, EachControlStartsAtItsDefaultAndIsStoredAtItsStepOnly) {
  // The defaults are checked in a loop of their own, before any control is touched, so no earlier
  // edit can disturb them.
  for (const OutputOption& o : OutputOptions()) {
    EXPECT_EQ(OptionFlagsOf(v(), o.flags).At(o.position), o.initial) << o.control;
  }
  // A step's fields are stored when it runs, and not before.
  for (const OutputOption& o : OutputOptions()) {
    auto m = Open();
    const std::string before = OptionFlagsOf(v(), o.flags).str();
    // The opposite of the control's own default, so each turn makes a real change whether the
    // control starts on or off.
    const char typed = o.initial == '1' ? '0' : '1';
    OptionFlagsOf(m->work(), o.flags).Set(o.position, typed);
    std::string expected = before;
    // Positions count from 1: a control at position 7 is index 6 of the string. Comparing the
    // whole string also proves that no neighbour moved.
    expected[static_cast<size_t>(o.position - 1)] = typed;
    m->ApplySettings();
    EXPECT_EQ(OptionFlagsOf(v(), o.flags).str(), expected) << o.control;
    // Restores the string so the next control, which may share it, starts from the defaults again.
    OptionFlagsOf(v(), o.flags) = FlagString(before);
  }
  // Cancel: nothing of the copy is stored.
  const std::string stored = v().TextOut.EnvFlag.str();
  {
    auto m = Open();
    SetOutputOn(m->work(), "cbToHtmlRace", true);
  }
  EXPECT_EQ(v().TextOut.EnvFlag.str(), stored);
}

TEST_F(SetEnvOutputPagesTest, TheHorseMarkAreaTakesAtMostThreeItems) {
  struct Case {
    std::array<bool, 8> before;
    int clicked;
    bool accepted;
  };
  // ZI, mining, horse marks 1-3, external indexes 1-4, head-to-head mining.
  const Case cases[] = {
      {{true, false, true, false, false, false, false, false}, 1, true},   // mining as the third
      {{true, true, true, false, false, false, false, false}, 6, false},   // index 4 as the fourth
      {{false, false, false, false, false, false, false, false}, 7, true},
      {{true, true, true, false, false, false, false, false}, 7, false},
  };
  for (const Case& c : cases) {
    std::array<bool, 8> on = c.before;
    // The box is already checked when the rule is asked, so it counts among the items that are on,
    // and a refusal has to clear it in the array again.
    on[static_cast<size_t>(c.clicked)] = true;
    // Messages pile up over the cases, so each case compares against the count before its own
    // click.
    const size_t shown = env_.messenger().texts().size();
    EXPECT_EQ(AcceptMarkAreaClick(on, c.clicked, env_.messenger()), c.accepted) << c.clicked;
    EXPECT_EQ(on[static_cast<size_t>(c.clicked)], c.accepted);
    if (c.accepted) {
      EXPECT_EQ(env_.messenger().texts().size(), shown);
    } else {
      ASSERT_EQ(env_.messenger().texts().size(), shown + 1);
      EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"選択できる項目は最大で３つまでです"));
    }
  }
  // The cases above rely on these indexes: 1 must be the mining box and 6 the fourth external
  // index. Going through std::string compares the text and not the pointers.
  EXPECT_EQ(kMarkAreaControls[1], std::string("ckbRfMining"));
  EXPECT_EQ(kMarkAreaControls[6], std::string("ckbRfExtIdx4"));
}

TEST_F(SetEnvOutputPagesTest, AHeadOfTwoLinesIsOneLineOfTheSettingsFileAndTwoLinesAgain) {
  auto m = Open();
  // The apply trims blanks and line breaks from both ends and leaves the CR LF between the two
  // tags alone.
  m->work().TextOut.HtmlHeader = "  <HTML>\r\n<BODY>\r\n ";
  m->ApplySettings();
  EXPECT_EQ(v().TextOut.HtmlHeader, "<HTML>\r\n<BODY>");
  ASSERT_TRUE(v().SaveIniFile());
  std::ifstream in(Ini(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The inner line break is written as a mark, since a real one would end the key's value in the
  // settings file. The file is read in binary so that the closing CR LF can be matched as stored.
  EXPECT_NE(text.str().find("HtmlHeader=<HTML>%$cR$%<BODY>\r\n"), std::string::npos);
  // Emptied first, so the head checked below can only have come from the file.
  v().TextOut = TextOutSettings{};
  ASSERT_TRUE(v().LoadIniFile());
  EXPECT_EQ(Open()->work().TextOut.HtmlHeader, "<HTML>\r\n<BODY>");
}

TEST_F(SetEnvOutputPagesTest, ThePresetsAndResetsAskFirstAndCancelKeepsTheStoredTable) {
  struct Case {
    HtmlReset which;
    const char8_t* question;
    std::string text;
  };
  // The texts are compared exactly, down to the line break: preset 1 has a blank before it and
  // preset 2 has none.
  const Case cases[] = {
      {HtmlReset::kHeader, u8"ヘッダの内容を初期化しますか？", kHtmlHeaderDefault},
      {HtmlReset::kFooter, u8"フッタの内容を初期化しますか？", "</BODY></HTML>"},
      {HtmlReset::kPreset1, u8"テーブル指定の内容をブリセット１にしますか？",
       "BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" \r\nBORDERCOLOR=\"gray\" BGCOLOR=\"%%BGCOLOR1%%\""},
      {HtmlReset::kPreset2, u8"テーブル指定の内容をブリセット２にしますか？",
       "BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\"\r\nBORDERCOLOR=\"white\" BGCOLOR=\"#E8E8C8\""},
  };
  for (const Case& c : cases) {
    // No gives an empty optional, which tells the caller to keep its text; Yes gives the new text,
    // and the caller puts it in place itself.
    env_.messenger().Script(Answer::kNo);
    EXPECT_FALSE(AskHtmlReset(c.which, env_.messenger()).has_value());
    EXPECT_EQ(env_.messenger().texts().back(), Utf8ToSjis(reinterpret_cast<const char*>(c.question)));
    env_.messenger().Script(Answer::kYes);
    EXPECT_EQ(AskHtmlReset(c.which, env_.messenger()).value_or(""), c.text);
  }
  // Sets the live table and the expected copy in one step. The preset below goes only into the
  // work copy, which is dropped without an apply.
  const std::string stored = v().TextOut.HtmlTable = "BORDER=\"0\"";
  {
    auto m = Open();
    env_.messenger().Script(Answer::kYes);
    m->work().TextOut.HtmlTable = AskHtmlReset(HtmlReset::kPreset1, env_.messenger()).value();
  }  // closed without OK
  EXPECT_EQ(v().TextOut.HtmlTable, stored);
}

TEST_F(SetEnvOutputPagesTest, AShortEnvFlagIsCompletedFromItsDefault) {
  {
    std::ofstream out(Ini(), std::ios::binary);
    // Twelve characters are written, fewer than the full flag string, as the only key of its
    // section.
    out << "[TEXT_OUT]\r\nEnvFlag=110000000000\r\n";
  }
  ASSERT_TRUE(v().LoadIniFile());
  auto m = Open();
  EXPECT_TRUE(OutputOn(m->work(), "ckbCsvSpaceDQ"));
  EXPECT_TRUE(OutputOn(m->work(), "ckbOutForExcel"));
  EXPECT_FALSE(OutputOn(m->work(), "cbToHtmlRace"));
}

TEST_F(SetEnvOutputPagesTest, ColourCodesAreHexadecimalBgr) {
  // Blanks around the code are ignored and one bad digit makes the whole code 0, so "12g4" does
  // not give 0x12. The digits are taken in the order written, blue first: "ff0000" is 0xFF0000,
  // which is pure blue.
  const std::pair<const char*, int> cases[] = {
      {"ff0000", 0xFF0000}, {" 00FF00 ", 0x00FF00}, {"3300ff", 0x3300FF}, {"xyz", 0}, {"12g4", 0}, {"", 0}};
  for (const auto& [text, color] : cases) EXPECT_EQ(ParseColorCode(text), color) << text;
  // Written with six lower-case digits, filled with zeros in front, so 0xFF becomes "0000ff".
  EXPECT_EQ(ColorCodeText(0xFF), "0000ff");
  EXPECT_EQ(ColorHintText(0xA4A4A4), "$a4a4a4");
  // Rows count from 0 and the types shown from 1, so row 2 reads [03]. The selected row starts
  // with an arrow and another row with a wide blank, which keeps the texts aligned. The label
  // takes -1 for no row selected.
  EXPECT_EQ(KCTypeRowText(2, true), "→ Type [03] ");
  EXPECT_EQ(KCTypeRowText(11, false), "　 Type [12] ");
  EXPECT_EQ(KCTypeLabel(0), "Type [01]の背景色");
  EXPECT_EQ(KCTypeLabel(-1), "Typeを指定して下さい");
  EXPECT_EQ(KCTypeInitialColor(3), 0x00FFFF);
  EXPECT_EQ(KCTypeInitialColor(12), 0x9090C8);

  auto m = Open();
  m->work().MainWindow.KCCheckColor[5] = ParseColorCode("ff0000");
  m->ApplySettings();
  EXPECT_EQ(v().MainWindow.KCCheckColor[5], 0x00FF0000);
}

TEST_F(SetEnvOutputPagesTest, AnyColourChangedSendsOneNoticeAndAColourBroughtBackNone) {
  struct Case {
    const char* what;
    // The edit gets the live settings as well as the work copy, so a case can bring back the
    // current value just as the dialog does.
    std::function<void(SettingsWork&, TVLM&)> edit;
    bool notice;
  };
  const Case cases[] = {
      {"type 3 changed and back to its current colour",
       [](SettingsWork& w, TVLM& v) {
         w.MainWindow.KCCheckColor[3] = 0x123456;
         w.MainWindow.KCCheckColor[3] = v.MainWindow.KCCheckColor[3];  // "現在色へ戻す"
       },
       false},
      {"type 12", [](SettingsWork& w, TVLM&) { w.MainWindow.KCCheckColor[12] = 0x010203; }, true},
      {"Ritto's text colour", [](SettingsWork& w, TVLM&) { AffiliationColor(w, KCAffiliation::kRitto) = 0; }, true},
      {"the unknown text colour and types 1 and 2",
       [](SettingsWork& w, TVLM&) {
         AffiliationColor(w, KCAffiliation::kUnknown) = 0x111111;
         w.MainWindow.KCCheckColor[1] = 1;
         w.MainWindow.KCCheckColor[2] = 2;
       },
       true},
      {"nothing", [](SettingsWork&, TVLM&) {}, false},
  };
  for (const Case& c : cases) {
    // Each case starts from the default colours; otherwise a colour stored by an earlier case
    // would decide what counts as changed.
    v().MainWindow = MainWindowSettings{};
    auto m = Open();
    c.edit(m->work(), v());
    KCNotices notices;
    // Listens during the apply only. The apply compares the final colours with the stored ones, so
    // a colour changed and brought back sends nothing, and three colours changed together still
    // send one notice.
    v().receivers().Add(&notices);
    m->ApplySettings();
    v().receivers().Remove(&notices);
    std::vector<std::pair<int, intptr_t>> kc;
    for (const auto& n : notices.got) {
      // Notices with other codes are left out, because this test is about the check colours alone.
      if (n.first == kRefreshKCCheck) kc.push_back(n);
    }
    EXPECT_EQ(kc.size(), c.notice ? 1u : 0u) << c.what;
    if (!kc.empty()) {
      EXPECT_EQ(kc[0].second, 0) << c.what;
    }
    EXPECT_EQ(v().MainWindow.KCCheckColor, m->work().MainWindow.KCCheckColor) << c.what;
    EXPECT_EQ(v().MainWindow.KCUnknownFColor, m->work().MainWindow.KCUnknownFColor) << c.what;
  }
}

TEST_F(SetEnvOutputPagesTest, TheMasterOptionsRebuildEachMasterAtMostOnce) {
  struct Case {
    const char* what;
    bool base, initial;
    std::vector<W> work;
    std::vector<std::string> panel;
  };
  const std::string kisi = SJ(u8"騎手インデックスファイル再構築中");
  const std::string chok = SJ(u8"調教師インデックスファイル再構築中");
  // A change of the base data rebuilds both masters, and the jockey rebuild already covers the
  // initial option, so "both" adds no reload. The initial option alone only reloads the jockeys.
  // When there was work, the panel gets an empty text last, which clears it.
  const Case cases[] = {
      {"both", true, true, {W::kRebuildJockeys, W::kRebuildTrainers}, {kisi, chok, ""}},
      {"the base data", true, false, {W::kRebuildJockeys, W::kRebuildTrainers}, {kisi, chok, ""}},
      {"the initial option", false, true, {W::kReloadJockeys}, {kisi, ""}},
      {"neither", false, false, {}, {}},
  };
  for (const Case& c : cases) {
    // Both options go back to off. Without this the second case would find the base data already
    // at 1 from the first, see no change and rebuild nothing.
    v().MainWindow = MainWindowSettings{};
    work.clear();
    panel.clear();
    auto m = Open();
    SetOutputChoice(m->work(), "rgKCBaseData", c.base ? 1 : 0);
    SetOutputOn(m->work(), "ckbKisiInitial", c.initial);
    m->ApplySettings();
    EXPECT_EQ(work, c.work) << c.what;
    EXPECT_EQ(panel, c.panel) << c.what;
    EXPECT_EQ(v().MainWindow.WindowFlag.At(kKCBaseDataFlag), c.base ? '1' : '0') << c.what;
    EXPECT_EQ(v().MainWindow.WindowFlag.IsOn(kKisiInitialFlag), c.initial) << c.what;
    EXPECT_EQ(m->changes().ChangedDisplay, c.base || c.initial) << c.what;
  }
}

TEST_F(SetEnvOutputPagesTest, TheMasterOptionsStayWhileAScreenIsOpen) {
  v().headlessWindow().children = 1;
  // Asking for the value already stored is no change, so it is allowed without a message even
  // while a screen is open.
  EXPECT_TRUE(KCMasterOptionChangeAllowed(v(), kKCBaseDataFlag, false));  // the stored value
  EXPECT_TRUE(env_.messenger().texts().empty());
  EXPECT_FALSE(KCMasterOptionChangeAllowed(v(), kKCBaseDataFlag, true));
  EXPECT_FALSE(KCMasterOptionChangeAllowed(v(), kKisiInitialFlag, true));
  // Each refused change shows its own message, so the two refusals give two.
  ASSERT_EQ(env_.messenger().texts().size(), 2u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"他の画面を全て閉じてから変更して下さい"));
  v().headlessWindow().children = 0;
  EXPECT_TRUE(KCMasterOptionChangeAllowed(v(), kKCBaseDataFlag, true));
}

}  // namespace
}  // namespace zelq
