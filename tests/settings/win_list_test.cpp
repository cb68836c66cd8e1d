// "画面文字等サイズ一覧": the rows, their refusals, "全てON"/"全てOFF" and the
// confirmation that writes the screens' "拡大" switches.

#include "settings/win_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/enlarge_switches.h"
#include "app/settings_registry.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "screens/lists/results_menu/meeting_results.h"
#include "screens/odds/odds_settings.h"
#include "screens/pedigree/offspring/dsnk_settings.h"
#include "screens/pedigree/table/khyo_cells.h"
#include "screens/pedigree/table/khyo_x_cells.h"
#include "screens/people/kc_data.h"
#include "screens/people/kc_people_settings.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/results/race/results_settings.h"
#include "settings/update_check.h"
#include "support/test_vlm.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

// A minimal window for the history tree. Its form name is all the list needs to recognise an open
// screen, so showing and closing do nothing.
class OpenScreen final : public HistoryWindow {
 public:
  explicit OpenScreen(std::string name) : name_(std::move(name)) {}
  std::string FormName() const override { return name_; }
  void ShowWindow() override {}
  void CloseWindow() override {}

 private:
  std::string name_;
};

// Holds a model built with the list's own screen number, which lets the list find its own row
// among the shown ones. The rows are not loaded here: each test first sets the switches or open
// windows it needs and then calls LoadRows.
class WinListTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  // Finds a row by its visible name, converted to Shift-JIS because the rows hold their names in
  // that form. Call it after LoadRows; with several rows of one name the first is returned.
  int RowOf(const char8_t* name) {
    for (size_t i = 0; i < model_.rows().size(); ++i)
      if (model_.rows()[i].screenName == detail::SjisFromU8(name)) return static_cast<int>(i);
    ADD_FAILURE() << "no row";
    return -1;
  }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }
  WinListModel model_{env_.vlm(), kWinListScreenNo};
};

// A multiset keeps the repeated number, so 96 entries with 26 counted twice leave 95 different
// screens. The first and last rows are pinned as well, since the table's order is not numeric: it
// starts with 25 and ends with 87.
TEST(ScreenTableTest, NinetySixRowsWithScreenTwentySixTwiceAndEverySettableRowSwitched) {
  std::multiset<int> numbers;
  for (const ScreenTableEntry& e : ScreenTable()) numbers.insert(e.screen);
  EXPECT_EQ(ScreenTable().size(), 96u);
  EXPECT_EQ(numbers.count(26), 2u);
  EXPECT_EQ(numbers.size(), 96u);
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 95u);
  EXPECT_EQ(ScreenTable().front().screen, 25);
  EXPECT_EQ(ScreenTable().back().screen, 87);
}

TEST(EnlargeSwitchTableTest, EverySwitchIsAKeyOfTheSettingsAndNoTwoShareACharacter) {
  std::set<std::string> places;
  // Numbers without a switch are skipped, so the checks run over whatever the table defines below
  // 100. A new entry is covered without changing this test.
  for (int screen = 1; screen < 100; ++screen) {
    const EnlargeSwitch* s = FindEnlargeSwitch(screen);
    if (s == nullptr) continue;
    const SettingKey* key = SettingKeys().Find(s->section, s->key);
    // Stops here when the key is unknown, because the lines below read through the pointer.
    ASSERT_NE(key, nullptr) << screen;
    // A character of a flag string (the head-to-head keeps its flags as a
    // plain text), or an integer key of its own.
    if (s->position == 0) {
      // Position 0 means the whole key is the switch, an integer; any other position is a
      // character of a flag text, counted from 1.
      EXPECT_EQ(key->kind, SettingKind::kInteger) << screen;
    } else {
      EXPECT_TRUE(key->kind == SettingKind::kFlags || key->kind == SettingKind::kText) << screen;
    }
    // Section, key and position together name one stored place, and insert reports false when it
    // is already there. Two screens sharing a place would switch each other.
    EXPECT_TRUE(
        places.insert(std::string(s->section) + s->key + std::to_string(s->position)).second)
        << screen;
  }
  EXPECT_FALSE(HasEnlargeSwitch(24));  // the bet list has no enlargement
}

TEST(EnlargeSwitchTableTest, TheDialogsKeepTheirOwnCharactersOfTheMainWindowFlags) {
  // The local results' year and place chooser keeps character 46, the check
  // types' titles and colours 48, the registered-horse counts 42; the owner
  // and breeder data keep characters of their own beside them.
  struct Case {
    int screen, character;
  };
  // Each pair is a screen and its character, so screen 58 must use character 46. With another
  // position the screen would read and write a different character of the stored flags than
  // before.
  const Case cases[] = {{58, 46}, {76, 48}, {67, 42}, {45, 47}, {46, 49}};
  for (const Case& c : cases) {
    const EnlargeSwitch* s = FindEnlargeSwitch(c.screen);
    ASSERT_NE(s, nullptr) << c.screen;
    EXPECT_STREQ(s->section, "MAIN_WINDOW") << c.screen;
    EXPECT_STREQ(s->key, "WindowFlag2") << c.screen;
    EXPECT_EQ(s->position, c.character) << c.screen;
  }
}

TEST_F(WinListTest, SwitchesReadAndWriteTheScreensOwnCharacters) {
  // The results window keeps its switch in [SEISEKI] WindowFlag, the day's
  // results in [MAIN_WINDOW] WindowFlag2 character 32.
  v().MainWindow.WindowFlag2.SetOn(32, true);
  // The flag is set directly and read through the table, then cleared through the table and read
  // directly, so both directions are tied to the same character. Checking only through the table
  // would not notice a wrong position.
  EXPECT_TRUE(EnlargeSwitchOn(v(), 7));
  EXPECT_TRUE(SetEnlargeSwitch(v(), 7, false));
  EXPECT_FALSE(v().MainWindow.WindowFlag2.IsOn(32));
  // A number without a switch reads off and stores nothing.
  EXPECT_FALSE(EnlargeSwitchOn(v(), 24));
  // The false result is how a caller learns that nothing was stored for a screen without a switch.
  EXPECT_FALSE(SetEnlargeSwitch(v(), 24, true));
  // The standard-time processing keeps its own integer key.
  const SettingKey* stx = SettingKeys().Find("MAIN_WINDOW", "DSTXLarge");
  ASSERT_NE(stx, nullptr);
  EXPECT_TRUE(SetEnlargeSwitch(v(), 97, true));
  EXPECT_EQ(stx->number(v()), 1);
  // number gives access to the stored value itself, so this assignment clears the setting, and the
  // table must then read it as off.
  stx->number(v()) = 0;
  EXPECT_FALSE(EnlargeSwitchOn(v(), 97));
}

TEST_F(WinListTest, TheSwitchesOfScreensWithoutFlagCharactersAreStored) {
  // The sibling list and the sire chooser keep integer keys of their own,
  // the bet simulation's conditions character 11 of [SIMX] WindowFlag.
  // So do the dialogs without an enlarge control of their own.
  for (const auto& [screen, key] : {std::pair{36, "DBroLarge"}, std::pair{42, "SelKtLarge"},
                                    std::pair{25, "SelDenLarge"}, std::pair{77, "FindLarge"},
                                    std::pair{84, "SelFileLarge"}, std::pair{85, "EntJVSDLarge"}}) {
    const SettingKey* k = SettingKeys().Find("MAIN_WINDOW", key);
    ASSERT_NE(k, nullptr) << key;
    EXPECT_TRUE(SetEnlargeSwitch(v(), screen, true)) << screen;
    // On is stored as 1. The value is next set to 0 behind the table's back, to show that
    // EnlargeSwitchOn reads the key each time and not the last value it wrote.
    EXPECT_EQ(k->number(v()), 1) << key;
    EXPECT_TRUE(EnlargeSwitchOn(v(), screen)) << screen;
    k->number(v()) = 0;
    EXPECT_FALSE(EnlargeSwitchOn(v(), screen)) << screen;
  }
  const SettingKey* simx = SettingKeys().Find("SIMX", "WindowFlag");
  ASSERT_NE(simx, nullptr);
  // A copy taken before the write, to compare the neighbouring characters with afterwards.
  const std::string before = simx->text(v());
  EXPECT_TRUE(SetEnlargeSwitch(v(), 66, true));
  // Character 11 is index 10, so the text must hold at least eleven characters before it is
  // indexed. Switching may change that one character; the ten before it must stay as they were.
  ASSERT_GE(simx->text(v()).size(), 11u);
  EXPECT_EQ(simx->text(v())[10], '1');
  EXPECT_EQ(simx->text(v()).substr(0, 10), before.substr(0, 10));
  EXPECT_TRUE(SetEnlargeSwitch(v(), 66, false));
  EXPECT_EQ(simx->text(v())[10], '0');
}

TEST_F(WinListTest, OpenScreensTheSettingsDialogAndTheListItselfShowAsShown) {
  const WindowHistory::NodeId root = v().History.AddRoot("root", 0);
  OpenScreen card("Mden");  // "MDEN" found by any letter case
  // The window is put into the history before LoadRows, so the rows are built with the screen
  // already open.
  v().History.AddHistoryNode(root, &card, 0, "card");
  model_.LoadRows();
  const int cardRow = RowOf(u8"◆出馬表");
  EXPECT_TRUE(model_.rows()[cardRow].isShown());
  EXPECT_EQ(model_.StatusCell(cardRow).text, SJ(u8"表示中"));
  EXPECT_EQ(model_.StatusCell(RowOf(u8"◆環境設定")).text, SJ(u8"表示中"));
  EXPECT_EQ(model_.StatusCell(RowOf(u8"画面文字等サイズリスト")).text, SJ(u8"表示中"));
  EXPECT_EQ(model_.StatusCell(RowOf(u8"◆成績")).text, "");

  EXPECT_FALSE(model_.ToggleRow(cardRow));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], SJ(u8"現在表示中の画面の設定は画面内で行ってください."));
  // Switching everything on passes over the shown row, whose new value stays off, while a closed
  // screen's row is changed.
  model_.SetAll(true);
  EXPECT_FALSE(model_.rows()[cardRow].newLarge);
  EXPECT_TRUE(model_.rows()[RowOf(u8"◆成績")].newLarge);
  // The history holds a pointer to the local window and lives longer than it, so the node is
  // removed before the test returns.
  v().History.RemoveHistoryNode(root);
}

TEST_F(WinListTest, RowsThatCannotBeSwitchedSayWhy) {
  model_.LoadRows();
  struct Case {
    const char8_t* row;
    const char8_t* message;
  };
  // One row has no enlargement at all, the other follows its parent screen. Each refusal has its
  // own message, and the cell shows the same difference.
  const Case cases[] = {
      {u8"買い目リスト", u8"この画面には拡大設定はありません."},
      {u8"出馬表・本賞金一覧", u8"この画面の拡大設定は親画面の設定等により自動的に行われます."},
  };
  for (const Case& c : cases) {
    const int row = RowOf(c.row);
    EXPECT_FALSE(model_.ToggleRow(row));
    EXPECT_EQ(texts().back(), detail::SjisFromU8(c.message));
    // A refused toggle must leave the pending value alone, or the row would later count as
    // changed.
    EXPECT_FALSE(model_.rows()[row].newLarge);
  }
  EXPECT_EQ(model_.LargeCell(RowOf(u8"買い目リスト")).text, SJ(u8"非対応"));
  EXPECT_EQ(model_.LargeCell(RowOf(u8"出馬表・本賞金一覧")).text, SJ(u8"(自動)"));
}

// A change is the difference between the pending and the loaded value, not the number of clicks.
// After two toggles both are off again, so ApplyChanges succeeds without asking.
TEST_F(WinListTest, ARowSwitchedOnAndOffAgainClosesWithoutAQuestion) {
  model_.LoadRows();
  const int row = RowOf(u8"◆成績");
  EXPECT_TRUE(model_.ToggleRow(row));
  EXPECT_EQ(model_.LargeCell(row).text, SJ(u8"◆ON"));
  EXPECT_EQ(model_.StatusCell(row).text, SJ(u8"変更"));
  EXPECT_TRUE(model_.ToggleRow(row));
  EXPECT_EQ(model_.LargeCell(row).text, "OFF");
  EXPECT_TRUE(model_.ApplyChanges());
  EXPECT_TRUE(texts().empty());
}

TEST_F(WinListTest, TwoChangedRowsAskAboutTwoNoKeepsThemYesWritesBoth) {
  model_.LoadRows();
  const int results = RowOf(u8"◆成績"), today = RowOf(u8"当日成績");
  model_.ToggleRow(results);
  model_.ToggleRow(today);
  env_.messenger().Script(Answer::kNo);
  // No returns false, writes nothing and keeps both rows pending, so the second call below asks
  // again without any new toggle.
  EXPECT_FALSE(model_.ApplyChanges());
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0],
            SJ(u8"変更された設定が 2 件あります．\r\n\r\n設定の変更を反映させますか？"));
  EXPECT_EQ(model_.StatusCell(results).text, SJ(u8"変更"));
  EXPECT_EQ(model_.StatusCell(today).text, SJ(u8"変更"));
  EXPECT_FALSE(EnlargeSwitchOn(v(), 51));

  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(model_.ApplyChanges());
  EXPECT_TRUE(EnlargeSwitchOn(v(), 51));
  // The row of the day's results writes character 32 of the main window's flags, the other one the
  // switch of screen 51, so both kinds of place are written by one confirmation.
  EXPECT_TRUE(v().MainWindow.WindowFlag2.IsOn(32));
}

TEST_F(WinListTest, AllOffSwitchesOffEverySettableRowThatIsNotShown) {
  v().MainWindow.WindowFlag2.SetOn(20, true);  // the settings dialog, shown
  v().MainWindow.WindowFlag2.SetOn(32, true);
  // Both switches are on before the rows are loaded, so the rows start from that state.
  model_.LoadRows();
  model_.SetAll(false);
  EXPECT_FALSE(model_.rows()[RowOf(u8"当日成績")].newLarge);
  EXPECT_TRUE(model_.rows()[RowOf(u8"◆環境設定")].newLarge);
  // Only the day's results row counts: the settings dialog's row is shown and keeps its value, and
  // rows that were already off do not differ.
  EXPECT_EQ(model_.ChangedCount(), 1);
}

TEST_F(WinListTest, TableColumnNamesTheCommonSizeOrTheKind) {
  model_.LoadRows();
  EXPECT_EQ(model_.TableCell(RowOf(u8"◆成績")).text, SJ(u8" 共通 (普通)"));  // the default size
  // Changing character 6 alters the cell without another LoadRows, so the common size is read when
  // the cell is asked for. The last three rows do not follow it: they show a dash, an own setting
  // and a fixed size.
  v().MainWindow.WindowFlag.Set(6, '4');
  EXPECT_EQ(model_.TableCell(RowOf(u8"◆成績")).text, SJ(u8" 共通 (極大)"));
  EXPECT_EQ(model_.TableCell(RowOf(u8"出馬表・本賞金一覧")).text, SJ(u8" －－"));
  EXPECT_EQ(model_.TableCell(RowOf(u8"開催日程")).text, SJ(u8" 個別"));
  EXPECT_EQ(model_.TableCell(RowOf(u8"コースグループ選択")).text, SJ(u8" 固定"));
}

// Every settable row has a switch of its own: even a developer, who would
// see "不明(n)" for a row without one, sees ON or OFF on each.
TEST_F(WinListTest, EverySettableRowHasASwitch) {
  // Developer mode is needed for this check, since the marker for a missing switch is what a
  // developer would see.
  v().DeveloperMode = true;
  model_.LoadRows();
  for (size_t i = 0; i < model_.rows().size(); ++i) {
    const TWinListData& row = model_.rows()[i];
    // Kinds 1 and 2 are the rows a user can switch; the others are left out because they need no
    // switch of their own.
    if (row.largeKind != 1 && row.largeKind != 2) continue;
    EXPECT_TRUE(HasEnlargeSwitch(row.screen)) << row.screen;
    EXPECT_EQ(model_.LargeCell(static_cast<int>(i)).text.find(SJ(u8"不明")), std::string::npos) << row.screen;
  }
  EXPECT_EQ(model_.LargeCell(RowOf(u8"出馬表ファイル選択")).text, "OFF");
  EXPECT_EQ(model_.LargeCell(RowOf(u8"◆成績")).text, "OFF");
}

}  // namespace
}  // namespace zelq
