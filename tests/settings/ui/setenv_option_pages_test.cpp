// The option pages of "環境設定" (3 "基準ﾀｲﾑ", 4 "基本環境", 9 "画面", 18
// "項目") in the program as main starts it: every control shows its default
// on a fresh settings file, is set on its page and OK stores it at its
// place, the same after the file is written and read again; the colour
// buttons, "初期値に戻す", the server choice and hint, the format samples,
// "全子画面の拡大設定一覧"; and, with a race card open, what OK changes at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "../../app/ui/session_fixture.h"
#include "../../app/ui/started_program.h"
#include "../../screens/racecard/card/ui/card_window_fixture.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "settings/setenv_options.h"
#include "settings/ui/setenv_option_widgets.h"
#include "settings/ui/tfm_senv.h"
#include "support/fake_common_dialogs.h"

namespace zelq {
namespace {

// Returns null for a name that is absent or belongs to another widget class. The failure is
// recorded with the control's name first, and not as a fatal assertion, because gtest allows those
// only in functions returning void.
template <class W>
W* FindOption(QWidget* in, const char* name) {
  W* w = in->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Keeps the refresh codes in the order they arrive, so a test can ask both how often one code came
// and whether none came at all.
class OptionPageNotices final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  int Count(int code) const {
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }
  std::vector<int> codes;
};

enum class OptionKind { kCheck, kRadio, kSpin, kCombo };

// One control: what its page shows on a fresh file, what the test sets and
// the characters OK stores.
struct OptionControlCase {
  // Must be one of the pages the first test loops over, or the case is never set and only its
  // stored characters are compared.
  int page;
  const char* control;
  OptionKind kind;
  int fresh;
  int set;
  const char* stored;
};

// `fresh` and `set` are in the control's own units, `stored` in flag characters, and the two can
// differ: the ages are kept one higher (3 becomes "04"), the date and time formats are padded to
// two digits, and one check box is inverted. For a check box `set` must be the opposite of
// `fresh`, because the test clicks it. For radio buttons `control` names the group, and the
// numbers are the buttons' suffixes.
const OptionControlCase kOptionControls[] = {
    {3, "rgSTMode", OptionKind::kRadio, 0, 2, "2"},
    {3, "rgHTColor", OptionKind::kRadio, 0, 3, "3"},
    {3, "ckbAvlFukaTime", OptionKind::kCheck, 0, 1, "1"},
    {3, "ckbMdenKeepSTV", OptionKind::kCheck, 0, 1, "1"},
    {3, "cbxServerNo", OptionKind::kCombo, 0, 2, "2"},
    {4, "ckbNotReold", OptionKind::kCheck, 0, 1, "1"},
    {4, "ckbDoubleOwner", OptionKind::kCheck, 0, 1, "1"},
    {4, "udAgeLow", OptionKind::kSpin, 2, 3, "04"},
    {4, "udAgeHigh", OptionKind::kSpin, 11, 15, "16"},
    {4, "ckbStartUpLog", OptionKind::kCheck, 0, 1, "1"},
    {4, "ckbUseMyEditor", OptionKind::kCheck, 0, 1, "1"},
    {4, "cbUseKtCrct", OptionKind::kCheck, 1, 0, "0"},
    {4, "ckbUseCheckHin", OptionKind::kCheck, 0, 1, "1"},
    {4, "ckbDrnkHighSpeed", OptionKind::kCheck, 0, 1, "1"},
    {4, "ckb9thKHyo", OptionKind::kCheck, 0, 1, "1"},
    {4, "ckbProtectData", OptionKind::kCheck, 0, 1, "1"},
    {4, "ckbOutZenSpace", OptionKind::kCheck, 0, 1, "0"},  // kept inverted
    {4, "ckbNoUseFukaTime", OptionKind::kCheck, 0, 1, "1"},
    {4, "cbUseExBrScan", OptionKind::kCheck, 1, 0, "0"},
    {4, "udYasumiS", OptionKind::kSpin, 10, 15, "15"},
    {4, "udYasumiL", OptionKind::kSpin, 26, 40, "40"},
    {9, "rgFont", OptionKind::kRadio, 1, 3, "3"},
    {9, "ckbDispEndMes", OptionKind::kCheck, 1, 0, "0"},
    {9, "ckbTlbFlat", OptionKind::kCheck, 1, 0, "0"},
    {9, "ckbTlbShow", OptionKind::kCheck, 1, 0, "0"},
    {9, "ckbTlbList", OptionKind::kCheck, 1, 0, "0"},
    {9, "rgShushi", OptionKind::kRadio, 0, 4, "4"},
    {9, "rgComHintFSize", OptionKind::kRadio, 1, 4, "4"},
    {9, "edlargeRate", OptionKind::kSpin, 130, 150, "150"},
    {9, "ckbVLMLarge", OptionKind::kCheck, 0, 1, "1"},
    {18, "cbxDateFormat", OptionKind::kCombo, 6, 8, "08"},
    {18, "cbxTimeFormat", OptionKind::kCombo, 0, 7, "07"},
    {18, "ckbOverZi", OptionKind::kCheck, 1, 0, "0"},
    {18, "ckbAdjustPCI", OptionKind::kCheck, 0, 1, "1"},
    {18, "ckbLimitOwBr", OptionKind::kCheck, 0, 1, "1"},
    {18, "ckbQCourseMemo", OptionKind::kCheck, 0, 1, "1"},
    {18, "ckbUseSexColor", OptionKind::kCheck, 1, 0, "0"},
    {18, "ckbDispYuraiAny", OptionKind::kCheck, 0, 1, "1"},
    {18, "ckbNotCnvRaceName", OptionKind::kCheck, 0, 1, "1"},
    {18, "ckbOnlyRtMining", OptionKind::kCheck, 0, 1, "1"},
    {18, "ckbNoCheckKoukyu", OptionKind::kCheck, 0, 1, "1"},
};

// Brings the four kinds of control down to one number that can be compared with `fresh`. A radio
// group with no button checked gives -1, which no case expects.
int ShownOption(TfmSEnv* d, const OptionControlCase& c) {
  switch (c.kind) {
    case OptionKind::kCheck:
      return FindOption<QCheckBox>(d, c.control)->isChecked() ? 1 : 0;
    case OptionKind::kSpin:
      return FindOption<QSpinBox>(d, c.control)->value();
    case OptionKind::kCombo:
      return FindOption<QComboBox>(d, c.control)->currentIndex();
    case OptionKind::kRadio:
      break;
  }
  const QString prefix = QString::fromLatin1(c.control);
  // The number is what follows the group's name in the checked button's object name: with prefix
  // "rgSTMode", a checked "rgSTMode2" gives 2.
  for (QRadioButton* r : FindOption<QWidget>(d, c.control)->findChildren<QRadioButton*>()) {
    if (r->isChecked()) return r->objectName().mid(prefix.size()).toInt();
  }
  return -1;
}

void SetOption(TfmSEnv* d, const OptionControlCase& c) {
  switch (c.kind) {
    case OptionKind::kCheck:
      // A click toggles and takes no account of `c.set`, so the box must still be in its fresh
      // state here: cbUseKtCrct opens checked, and one click leaves it at 0.
      FindOption<QCheckBox>(d, c.control)->click();
      break;
    case OptionKind::kSpin:
      FindOption<QSpinBox>(d, c.control)->setValue(c.set);
      break;
    case OptionKind::kCombo:
      FindOption<QComboBox>(d, c.control)->setCurrentIndex(c.set);
      break;
    case OptionKind::kRadio:
      // Builds the button's name from group and number, "rgFont" and 3 giving "rgFont3". The
      // temporary string lives until the end of the whole statement, so the pointer passed on
      // stays valid during the search.
      FindOption<QRadioButton>(d, (std::string(c.control) + std::to_string(c.set)).c_str())
          ->click();
      break;
  }
}

// Flag string, position and length come from the program's own option table, so the cases above
// name no positions. The tests that slice WindowFlag directly are the ones that pin a position
// down.
std::string StoredOption(TVLM& v, const char* control) {
  const OptionField& f = OptionFieldOf(control);
  return OptionFlagsOf(v, f.flags).Slice(f.position, f.length);
}

class SetEnvOptionPagesTest : public ::testing::Test {
 protected:
  // The date is fixed so that texts made from today's date don't depend on the day the test runs;
  // a derived fixture can pass another.
  explicit SetEnvOptionPagesTest(DateTime now = {2024, 6, 1, 10, 0, 0, 0}) : env_(true, now) {
    env_.window().show();
  }
  TVLM& v() { return env_.vlm(); }
  // The settings dialog at `page` without its tree: `work` done in it, then
  // OK when `ok`, else Cancel.
  void InDialog(int page, bool ok, const std::function<void(TfmSEnv*)>& work) {
    // Shows that the dialog really came up. Without it, a dialog that never opened would skip
    // every expectation inside `work` and the test would still pass.
    bool ran = false;
    // Armed before the dialog is opened below, since the work has to be done while that dialog is
    // up; the click on OK or Cancel at its end closes it.
    test::AnswerModal<TfmSEnv>([&](TfmSEnv* d) {
      work(d);
      ran = true;
      d->findChild<QPushButton*>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))
          ->click();
    });
    v().ShowSetEnvDialog(page, false);
    test::Settle(env_.window());
    EXPECT_TRUE(ran);
  }
  test::StartedProgram env_;
};

TEST_F(SetEnvOptionPagesTest, EveryControlShowsItsDefaultAndOkStoresItThroughTheSettingsFile) {
  // One opening per page, each closed with OK. The stored characters are compared only after all
  // four, so a page whose OK overwrote another page's field would show up too.
  for (const int page : {3, 4, 9, 18}) {
    InDialog(page, true, [&](TfmSEnv* d) {
      for (const OptionControlCase& c : kOptionControls) {
        if (c.page != page) continue;
        // The default has to be read before the control is set, in the same opening.
        EXPECT_EQ(ShownOption(d, c), c.fresh) << c.control;
        SetOption(d, c);
      }
      // Cell size and the help kind are no flag characters of the table.
      if (page == 9) {
        EXPECT_EQ(FindOption<QSpinBox>(d, "edCellSize")->value(), 0);
        FindOption<QSpinBox>(d, "edCellSize")->setValue(5);
      }
      if (page == 18) {
        EXPECT_TRUE(FindOption<QRadioButton>(d, "rgHelpType0")->isChecked());
        FindOption<QRadioButton>(d, "rgHelpType1")->click();
      }
    });
  }
  for (const OptionControlCase& c : kOptionControls)
    EXPECT_EQ(StoredOption(v(), c.control), c.stored) << c.control;
  EXPECT_EQ(v().MainWindow.CellSize, 5);
  EXPECT_EQ(v().MainWindow.WindowFlag.At(122), '2');
  EXPECT_EQ(v().HelpMode, 2);  // F1 takes the built-in help at once
  // The live search ages equal the spin box values 3 and 15, while the flag characters checked
  // above hold "04" and "16".
  EXPECT_EQ(v().SearchAgeMin, 3);
  EXPECT_EQ(v().SearchAgeMax, 15);

  ASSERT_TRUE(v().SaveIniFile());
  // Puts the settings in memory back to their defaults, so that the values compared after loading
  // can only come from the file. Without this the second round would pass even if nothing had been
  // read.
  v().MainWindow = MainWindowSettings{};
  v().TextOut = TextOutSettings{};
  v().DenmaMain = DenmaMainSettings{};
  v().Drnk = DrnkSettings{};
  v().KettoHyo = KettoHyoSettings{};
  CardSettings().WindowFlag2 = FlagString(kDenmaMainFlag2Default);
  ASSERT_TRUE(v().LoadIniFile());
  for (const OptionControlCase& c : kOptionControls)
    EXPECT_EQ(StoredOption(v(), c.control), c.stored) << c.control << " read again";
  EXPECT_EQ(v().MainWindow.CellSize, 5);
  EXPECT_EQ(v().HelpMode, 2);
}

TEST_F(SetEnvOptionPagesTest, ColourButtonsRestPeriodResetServerChoiceAndTheListButton) {
  test::FakeCommonDialogs dialogs;
  std::vector<Color> offered;
  // Stands in for the colour chooser: notes the colour it was opened with, then picks black and
  // reports it as accepted.
  dialogs.onColor = [&](Color* c) {
    offered.push_back(*c);
    *c = 0x000000;
    return true;
  };
  // Flag 52 is the server choice. The '7' put here must show as "自動" when page 3 is opened further
  // down, and be '0' after its OK.
  v().MainWindow.WindowFlag.Set(52, '7');
  v().DeveloperMode = true;
  const size_t said = env_.messenger().texts().size();
  InDialog(9, true, [&](TfmSEnv* d) {
    auto* sample = FindOption<ColorSample>(d, "stBackColor");
    FindOption<QPushButton>(d, "btnCnfColor")->click();
    // The sample changes as soon as the colour is picked, before OK stores anything.
    EXPECT_EQ(sample->color(), 0);
    FindOption<QPushButton>(d, "btnCnfColor2")->click();
    // Colour 2 has just been set to black and must come back to its default; colour 3 is reset
    // without having been picked.
    for (const char* reset : {"spbInitBackColor2", "spbInitBackColor3"})
      FindOption<QPushButton>(d, reset)->click();
    // Armed before the click, because the list is a second modal dialog on top of this one and has
    // to be answered while the click is still being handled.
    test::AnswerModal<QDialog>(
        [](QDialog* list) { list->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    FindOption<QPushButton>(d, "spbWinList")->click();
  });
  // Two entries, the defaults of colours 1 and 2: each chooser starts from the colour its own
  // button stands for, not from the black picked just before.
  EXPECT_EQ(offered, (std::vector<Color>{0xDDFFFF, 0xEFEFEF}));
  // Pure black as background colour 1 holds until the exit.
  EXPECT_EQ(v().MainWindow.BackColor, 0);
  EXPECT_EQ(v().MainWindow.BackColor2, 0xEFEFEF);
  EXPECT_EQ(v().MainWindow.BackColor3, 0x603030);
  EXPECT_EQ(env_.messenger().texts().size(), said);  // the list opened and was cancelled
  // "初期値" of colour 1 gives its default back.
  InDialog(9, true, [&](TfmSEnv* d) {
    EXPECT_EQ(FindOption<ColorSample>(d, "stBackColor")->color(), 0);
    FindOption<QPushButton>(d, "spbInitBackColor")->click();
  });
  EXPECT_EQ(v().MainWindow.BackColor, 0xDDFFFF);

  InDialog(4, true, [&](TfmSEnv* d) {
    // Both values are moved off their defaults first, so the reset button has something to undo.
    FindOption<QSpinBox>(d, "udYasumiS")->setValue(15);
    FindOption<QSpinBox>(d, "udYasumiL")->setValue(40);
    FindOption<QPushButton>(d, "spbInitYasumi")->click();
    EXPECT_EQ(FindOption<QSpinBox>(d, "udYasumiS")->value(), 10);
    EXPECT_EQ(FindOption<QSpinBox>(d, "udYasumiL")->value(), 26);
  });
  // Two characters for each period: "10" from udYasumiS followed by "26" from udYasumiL.
  EXPECT_EQ(v().MainWindow.WindowFlag.Slice(111, 4), "1026");

  QString hint;
  InDialog(3, true, [&](TfmSEnv* d) {
    auto* server = FindOption<QComboBox>(d, "cbxServerNo");
    EXPECT_EQ(server->currentText(), QStringLiteral("自動"));
    server->setCurrentIndex(1);
    // The hint follows the selection, so it is read while entry 1 is chosen. The choice then goes
    // back to 0 before OK, which is why '0' is stored.
    hint = server->toolTip();
    server->setCurrentIndex(0);
  });
  EXPECT_EQ(v().MainWindow.WindowFlag.At(52), '0');
  EXPECT_EQ(hint, QStringLiteral("1 : https://download1.zelq.example.net/download/"));
}

TEST_F(SetEnvOptionPagesTest, TheStandardTimeDateAndTheTypedEnlargementOutsideItsRange) {
  // Two digits each for year, month and day: "240105" is shown as 2024, month 1, day 5, with
  // single digits padded by a space.
  v().STXDate = "240105";
  QString date;
  InDialog(3, false, [&](TfmSEnv* d) { date = FindOption<QLabel>(d, "lbStimeDate")->text(); });
  EXPECT_EQ(date, QStringLiteral("基準タイムファイルの最終取得日：2024年 1月 5日"));

  const size_t said = env_.messenger().texts().size();
  InDialog(9, true, [&](TfmSEnv* d) {
    auto* rate = FindOption<QSpinBox>(d, "edlargeRate");
    // From 130 a step of 100 would reach 230, but the arrows stop earlier. Setting 201 directly
    // gets past that stop, so it is OK that has to deal with it.
    rate->stepBy(100);
    EXPECT_EQ(rate->value(), 200);  // the arrows stop at 200
    rate->setValue(201);
  });
  // One message for the value out of range, and the flags still hold 130, the default.
  ASSERT_EQ(env_.messenger().texts().size(), said + 1);
  EXPECT_EQ(v().MainWindow.WindowFlag.Slice(115, 3), "130");
}

class SetEnvItemPageTest : public SetEnvOptionPagesTest {
 protected:
  // A day and month of one digit each, so that formats with and without leading zeros give
  // different samples.
  SetEnvItemPageTest() : SetEnvOptionPagesTest({2024, 1, 5, 10, 0, 0, 0}) {}
};

TEST_F(SetEnvItemPageTest, TheSamplesFollowEveryChangeOfTheirFormat) {
  QStringList dates, times;
  InDialog(18, false, [&](TfmSEnv* d) {
    auto* date = FindOption<QComboBox>(d, "cbxDateFormat");
    auto* time = FindOption<QComboBox>(d, "cbxTimeFormat");
    // Read before any change, so the first sample belongs to the default format; the second must
    // follow the new choice at once, without OK.
    dates << FindOption<QLabel>(d, "lbDateFormatSample")->text();
    date->setCurrentIndex(0);
    dates << FindOption<QLabel>(d, "lbDateFormatSample")->text();
    time->setCurrentIndex(7);
    times << FindOption<QLabel>(d, "lbTimeFormatSample")->text();
  });
  EXPECT_EQ(dates, (QStringList{QStringLiteral("本日の日付での例：[2024.1.5]"),
                                QStringLiteral("本日の日付での例：[20240105]")}));
  EXPECT_EQ(times, (QStringList{QStringLiteral("「1分23.4秒」の例：[1分23.4秒]")}));
}

TEST_F(SetEnvOptionPagesTest, WithARaceCardOpenOkChangesTheBackgroundTheTableFontAndTheToolBar) {
  TMden* card = test::OpenTodaysCard(env_.session(), 0);
  ASSERT_NE(card, nullptr);
  OptionPageNotices notices;
  v().receivers().Add(&notices);

  // Only background colour 3: the main window at once, no notice.
  v().MainWindow.BackColor3 = 0x111111;
  // Paints the main window in the odd colour first, so that the default seen after the reset is a
  // real change.
  env_.window().ApplySettings();
  InDialog(9, true, [&](TfmSEnv* d) { FindOption<QPushButton>(d, "spbInitBackColor3")->click(); });
  EXPECT_EQ(env_.window().mdiArea()->background().color(), ToQColor(0x603030));
  EXPECT_TRUE(notices.codes.empty());

  // "大きい": one layout notice, and the card's rows follow the larger font.
  const int before = v().GridFontSize(0);
  InDialog(9, true, [&](TfmSEnv* d) { FindOption<QRadioButton>(d, "rgFont3")->click(); });
  EXPECT_EQ(notices.Count(kRefreshLayout), 1);
  const int after = v().GridFontSize(0);
  EXPECT_GT(after, before);
  // Two text lines and 2 pixels: a font size of 12 would give rows of 26.
  EXPECT_EQ(card->grid()->verticalHeader()->defaultSectionSize(), 2 * after + 2);

  // "文字表示" off: the main tool bar shows its icons only.
  InDialog(9, true, [&](TfmSEnv* d) { FindOption<QCheckBox>(d, "ckbTlbShow")->click(); });
  EXPECT_EQ(env_.window().toolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);
  // The receiver is a local object and the program outlives it, so it must be taken off the list
  // before the test returns. For the same reason, no fatal assertion should stand between adding
  // and removing it.
  v().receivers().Remove(&notices);
}

}  // namespace
}  // namespace zelq
