/*
 * Drives the race-day menu window TDden with a fake view and checks what it shows and which race
 * cards it opens. The fixture installs an opener that records each RaceCardOpening, so no real
 * card window is needed. A window loads its day first; the race list, navigation, marks and bet
 * states then work on the rows of that day. Changes made elsewhere reach an open window through
 * refresh codes, with the changed key placed in the shared Vlm() object before the code is sent.
 * Closing a window writes its settings back and closes the cards registered below it.
 */
#include "screens/raceday/dden_race_day_menu.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/str_format.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_race.h"
#include "store/uma_index_entry.h"
#include "foundation/cp932.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::FakeDdenView;

// A window registered under the menu, as a race card opened from it is.
class FakeCard final : public HistoryWindow {
 public:
  std::string FormName() const override { return "Mden"; }
  void ShowWindow() override {}
  // Removing its own node is part of closing; otherwise the history would still hold a pointer to
  // this window.
  void CloseWindow() override {
    ++closed;
    Vlm().RemoveHistoryNode(node);
  }
  int node = 0, closed = 0;
};

// The opener is held outside the fixture and captures this, so the destructor has to clear it
// before cards_ goes away.
class RaceDayMenuTest : public test::VlmTest {
 protected:
  RaceDayMenuTest() {
    // The image number 3 given to the root is the one the menu's own node is later expected to
    // carry.
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    SetRaceCardOpener([this](const RaceCardOpening& o) {
      cards_.push_back(o);
      // True reports the card as opened, which is what lets the menu's opening calls succeed.
      return true;
    });
  }
  ~RaceDayMenuTest() override { SetRaceCardOpener(nullptr); }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  FakeDdenView view_;
  std::vector<RaceCardOpening> cards_;
};

TEST_F(RaceDayMenuTest, OpenedDayShowsItsCountsInTheStatusBar) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_EQ(view_.loads, 1);
  EXPECT_EQ(d.StatusBarText(), SJ(u8" 全24R (72頭) 枠順確定前除外 1頭"));
  EXPECT_EQ(d.WindowCaption(), SJ(u8"出馬表レース選択・2024年 6月 2日(日)"));
  const WindowHistory::Node* node = Vlm().History.Find(d.OwnNode);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, Vlm().RaceCardRoot);
  EXPECT_EQ(node->image, 3);
  EXPECT_EQ(node->caption, d.WindowCaption());
  // A check horse among the runners.
  UmaIndexEntry horse;
  horse.UXCode = "21100001";
  horse.UXPtr = 0;  // as found in the horse index
  // The list is rebuilt by the explicit call that follows; the status bar gets its check-horse
  // part from that list.
  ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(horse, 0));
  d.BuildCheckHorseList();
  // Entries are 0-based positions in the day's runner lines, so 0 is horse 1 of 東京 1R.
  EXPECT_EQ(d.Day.CheckHorseRows, std::vector<int>{0});
  EXPECT_EQ(d.StatusBarText(), SJ(u8" 全24R (72頭) 枠順確定前除外 1頭   / チェック馬 1頭"));
}

// Race number 0 means the day alone and succeeds without a card. With a race number the call
// succeeds only if the loaded day has that race at that racecourse, so a day that loads is not
// enough.
TEST_F(RaceDayMenuTest, OpenersRefuseWhatTheDayDoesNotHold) {
  test::StoreCardDay();
  struct Case {
    const char* what;
    const char* date6;
    int place, raceNo;
    bool result;
    size_t cards;
  } cases[] = {
      {"the day only", "240602", 5, 0, true, 0},
      {"a race of the day", "240602", 8, 11, true, 1},
      {"a race the day does not hold", "240602", 5, 13, false, 0},
      {"another racecourse", "240602", 6, 1, false, 0},
      {"not a date", "240699", 5, 1, false, 0},
      {"a day without data", "240609", 5, 1, false, 0},
  };
  for (const Case& c : cases) {
    cards_.clear();
    // A new view and window per case keep a day loaded by one case from helping the next.
    FakeDdenView view;
    TDden d(view);
    EXPECT_EQ(d.OpenRaceDayAt(c.date6, c.place, Vlm().RaceCardRoot, c.raceNo), c.result) << c.what;
    ASSERT_EQ(cards_.size(), c.cards) << c.what;
    if (c.cards == 1) {
      EXPECT_EQ(cards_[0].raceIndex, 22);
      EXPECT_EQ(cards_[0].raceLine, d.GetRaceLine(22));
      EXPECT_EQ(cards_[0].parent, d.OwnNode);
      EXPECT_EQ(cards_[0].menu, &d);
      EXPECT_EQ(d.CurrentRaceIndex(), 22);
      // The column is the meeting's place in the day counted from 1 (京都 is second) and the row is
      // the race number, while raceIndex counts from 0 over the whole day.
      EXPECT_EQ(d.pendingColumn(), 2);
      EXPECT_EQ(d.pendingRow(), 11);
    }
  }
}

// The race card's own setting "馬データの再現処理を行わないモードを初期値とする"
// ([MAIN_WINDOW] WindowFlag 12) checks the menu's no-reproduction switch
// when a day loads, and cards opened from the menu get the flag; with the
// setting off the switch stays as the user left it.
TEST_F(RaceDayMenuTest, TheCardsOwnNoReproductionSettingChecksTheSwitch) {
  test::StoreCardDay();
  // Writes a settings file with just this flag string and reads it in. The lambda has to return
  // nothing, because a failing ASSERT_TRUE leaves it with a bare return.
  auto settings = [](char on) {
    std::string flag = Shared().MainWindow.WindowFlag.str();
    // Flag 12 counts from 1, so it is index 11 of the string.
    flag[11] = on;
    test::WriteAll(SjisToPath(Vlm().IniFilePath()), "[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
    ASSERT_TRUE(Vlm().LoadIniFile());
  };
  settings('1');
  TDden d(view_);
  EXPECT_FALSE(d.NotReold);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_TRUE(d.NotReold);
  d.OpenCardByRaceNo(5, 1);
  ASSERT_EQ(cards_.size(), 1u);
  EXPECT_TRUE(cards_[0].noReproduction);

  settings('0');
  // A second window is needed because the first one already has its switch turned on by the
  // setting.
  FakeDdenView view;
  TDden e(view);
  ASSERT_TRUE(e.OpenRaceDay(test::kCardDay6));
  EXPECT_FALSE(e.NotReold);
  e.NotReold = true;
  // With the setting off, the load leaves the switch alone, so the user's choice survives a
  // reload.
  ASSERT_TRUE(e.ReloadRaceDay());
  EXPECT_TRUE(e.NotReold);
}

TEST_F(RaceDayMenuTest, CardsByRaceNumber) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  struct Case {
    int place, raceNo, index;  // -1: no card
  } cases[] = {{5, 1, 0}, {8, 12, 23}, {11, 1, -1}, {5, 13, -1}, {0, 5, -1}, {6, 1, -1}};
  for (const Case& c : cases) {
    cards_.clear();
    d.OpenCardByRaceNo(c.place, c.raceNo);
    if (c.index < 0) {
      EXPECT_TRUE(cards_.empty()) << c.place << " " << c.raceNo;
    } else {
      ASSERT_EQ(cards_.size(), 1u);
      EXPECT_EQ(cards_[0].raceIndex, c.index);
    }
  }
  // Valid indexes are 0 to 23, so 24 is the first one past the end.
  EXPECT_FALSE(d.OpenRaceCard(24, 0));
  EXPECT_FALSE(d.OpenRaceCard(-1, 0));
}

TEST_F(RaceDayMenuTest, NextAndPreviousStopAtTheEnds) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  // The order of races is the same for both display types. Stepping also crosses from one meeting
  // to the next (11 to 12), and an index outside the day gives -1.
  for (bool parallel : {true, false}) {
    d.DispOldType = parallel;
    EXPECT_EQ(d.NextRaceIndex(0), 1);
    EXPECT_EQ(d.NextRaceIndex(11), 12);
    EXPECT_EQ(d.NextRaceIndex(23), -1);
    EXPECT_EQ(d.NextRaceIndex(24), -1);
    EXPECT_EQ(d.PrevRaceIndex(0), -1);
    EXPECT_EQ(d.PrevRaceIndex(12), 11);
    EXPECT_EQ(d.PrevRaceIndex(-1), -1);
  }
}

TEST_F(RaceDayMenuTest, RaceListMenuHasAColumnPerRacecourse) {
  test::StoreResultDay("20240526", {"05", "08", "09"}, 2);
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240526"));
  const std::vector<RaceListItem> items = d.BuildRaceListMenu(4);  // race index 3 is current
  std::vector<std::string> headers;
  // Starts at 1 because only the second and third racecourses begin a new column.
  int columns = 1, races = 0;
  for (const RaceListItem& i : items) {
    if (i.kind == RaceListItem::Kind::kHeader) headers.push_back(i.caption);
    columns += i.newColumn;
    races += i.kind == RaceListItem::Kind::kRace;
  }
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(races, 6);
  EXPECT_EQ(headers, (std::vector<std::string>{
                         SJ(u8"＝＝＝ 2024年 5月26日  【東京】 ＝＝＝"),
                         SJ(u8"＝＝＝ 2024年 5月26日  【京都】 ＝＝＝"),
                         SJ(u8"＝＝＝ 2024年 5月26日  【阪神】 ＝＝＝")}));
  // Each column has a header, a separator and two races, so 3 x 4 = 12 items.
  ASSERT_EQ(items.size(), 12u);
  EXPECT_EQ(items[1].kind, RaceListItem::Kind::kSeparator);
  // The second column takes items 4 to 7: header, separator, 1R and 2R. 2R has race index 3, two
  // races of 東京 coming before it.
  const RaceListItem& r = items[7];  // 京都 2R, dirt
  EXPECT_EQ(r.tag, 3);
  EXPECT_TRUE(r.checked);
  const std::string name = d.Row(3)->ShortName;
  // The three ＿ stand for the empty mark places. The name is padded to 12 bytes so that the
  // captions line up.
  EXPECT_EQ(r.caption, SJ(u8"＿＿＿ [10:30]  02R  ダ1600 ") + StrFormat("%-12s", name.c_str()));
  // The hint adds the number of runners and the three marks in brackets, four bytes each.
  EXPECT_EQ(r.hint, SJ(u8"＿＿＿ [10:30]  02R  ダ1600  3頭 ") + StrFormat("%-12s ", name.c_str()) +
                        "[    ][    ][    ]");
  EXPECT_FALSE(items[6].checked);
}

TEST_F(RaceDayMenuTest, RaceMarksComeFromTheMarkFiles) {
  test::StoreCardDay();
  // Six bytes: two digits, the two-byte symbol and two blanks. The hint shows the four bytes after
  // the digits.
  const std::string mark = "01" + SJ(u8"◎") + "  ";
  ASSERT_TRUE(SetRaceMark("05243103", mark, 1, false));
  ASSERT_TRUE(SetRaceMark("08243112", mark, 3, false));
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_EQ(d.Row(2)->RaceMark1, mark);
  EXPECT_EQ(d.Row(2)->RaceMark2, "      ");
  EXPECT_EQ(d.Row(23)->RaceMark3, mark);
  EXPECT_EQ(d.Row(3)->RaceMark1, "      ");
  const std::vector<RaceListItem> items = d.BuildRaceListMenu(0);
  EXPECT_EQ(items[4].caption.substr(0, 7), SJ(u8"＿Ｒ ＿"));
  // Three brackets of six bytes make 18. Only the first has the symbol, since 東京 3R was given mark
  // 1 alone.
  EXPECT_EQ(items[4].hint.substr(items[4].hint.size() - 18), "[" + SJ(u8"◎") + "  ][    ][    ]");
  // A mark set elsewhere reaches the menu with the refresh.
  ASSERT_TRUE(SetRaceMark("05243104", mark, 2, true));
  EXPECT_EQ(d.Row(3)->RaceMark2, mark);
}

TEST_F(RaceDayMenuTest, ClosingTheMenuClosesItsCards) {
  test::StoreCardDay();
  // Declared outside the inner block so that it is still alive when the menu closes it from its
  // destructor.
  FakeCard card;
  {
    TDden d(view_);
    ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
    // Registering below the menu's node is what makes the card belong to this menu when it closes.
    card.node = Vlm().AddHistoryNode(d.OwnNode, &card, 4, "card");
    ASSERT_NE(card.node, 0);
  }
  EXPECT_EQ(card.closed, 1);
  EXPECT_EQ(Vlm().History.windowCount(), 0u);
}

TEST_F(RaceDayMenuTest, ChosenDays) {
  test::FakeCommonDialogs dialogs;
  {
    // No day to offer: the loader's word alone, one message for one failure.
    TDden d(view_);
    EXPECT_FALSE(d.OpenChosenDay());
    EXPECT_TRUE(dialogs.itemLists.empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().back().substr(0, SJ(u8"成績データがありません。").size()), SJ(u8"成績データがありません。"));
  }
  test::StoreCardDay();                              // race-card files, 2024-06-02
  test::StoreResultDay("20240525", {"05", "08"}, 2);  // a registered meeting day only
  // Such a file is still offered in the list; choosing it fails only when the day is loaded.
  ASSERT_TRUE(SaveTextFile(DenFilePath("240609", 'R'), "XX0"));  // no usable race
  {
    // Cancelled: false without a message.
    TDden d(view_);
    EXPECT_FALSE(d.OpenChosenDay());
    EXPECT_EQ(messages().size(), 1u);
  }
  // Every loadable day, newest first, preset on the newest one not after today.
  ASSERT_EQ(dialogs.itemLists.size(), 1u);
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"出馬表ファイル選択"));
  // Race-card days show the date alone, while the day known only from its results also names its
  // racecourses.
  EXPECT_EQ(dialogs.itemLists[0],
            (std::vector<std::string>{SJ(u8"2024年 6月 9日(日)"), SJ(u8"2024年 6月 2日(日)"),
                                      SJ(u8"2024年 5月25日(土)  東京  京都")}));
  std::vector<int> presets;
  int answer = 0;
  // Takes the answer by reference, so each block below can set it before opening the dialog again.
  // The cancelled dialog above came earlier and is not among the presets.
  dialogs.onItem = [&](int preset) {
    presets.push_back(preset);
    return answer;
  };
  {
    TDden d(view_);
    EXPECT_FALSE(d.OpenChosenDay());
    EXPECT_EQ(messages().back(), SJ(u8"有効なレースがありませんので画面を閉じます."));
  }
  answer = 2;
  {
    TDden d(view_);
    EXPECT_TRUE(d.OpenChosenDay());
    EXPECT_EQ(d.Day.RaceCount, 4);  // from the stored results
  }
  answer = 1;
  TDden d(view_);
  EXPECT_TRUE(d.OpenChosenDay());
  EXPECT_EQ(d.Day.RaceCount, 24);
  // The other-day command presets the loaded day; without a day the last choice.
  d.DenMFileClick();
  // First 2, the newest day not after today. Then 0, the last choice, remembered although that day
  // failed to load; then 2, the choice before. The last 1 is the day already loaded in the window.
  EXPECT_EQ(presets, (std::vector<int>{2, 0, 2, 1}));
  EXPECT_EQ(view_.closed, 0);
}

TEST_F(RaceDayMenuTest, OwnSettingsGoBackToTheSettings) {
  DenmaMenuSettings& s = Vlm().DenmaMenu;
  s.WindowFlag = FlagString("11002011201100000000");
  // One character is enough: the rest of the string is filled in from the template, and HideFlag2,
  // not set here, is filled in as well.
  s.HideFlag = "1";
  s.SortType3 = 7;
  {
    TDden d(view_);
    EXPECT_TRUE(d.DispOldType);
    EXPECT_FALSE(d.NormalOnly);
    EXPECT_EQ(d.SortKinds[2], 7);
    // Hidden-item flags are completed from their templates at once.
    EXPECT_EQ(d.ListHidden, "10000000000111111111111111111");
    EXPECT_EQ(s.HideFlag, d.ListHidden);
    EXPECT_EQ(s.HideFlag2, "000000011011111111111111111");
    EXPECT_EQ(d.SidePanelWidth, 460);
    d.NormalOnly = true;
    d.DispOldType = false;
    d.SortKinds[0] = 3;
    d.ParallelHidden[0] = '1';
  }
  // Written back when the window is destroyed at the end of the block. Character 10 (NormalOnly)
  // went from 0 to 1 and character 11 (DispOldType) from 1 to 0; the others are kept.
  EXPECT_EQ(s.WindowFlag.str(), "11002011210100000000");
  EXPECT_EQ(s.SortType, 3);
  EXPECT_EQ(s.HideFlag2, "100000011011111111111111111");
}

TEST_F(RaceDayMenuTest, BetRefreshUpdatesTheChangedRace) {
  test::StoreCardDay();
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_EQ(d.Row(2)->BetState, 0);
  // Written after the day was opened, so the rows still show 0 until a refresh makes the window
  // read the file.
  ASSERT_TRUE(SaveTextFile(Vlm().PersonalDataFolder + "PD202406.CSV",
                           "2024060205030103,1,01,100\r\n2024060208030101,1,02,100"));
  const int loads = view_.loads;
  struct Case {
    const char* changed;
    int index;
    int state;
  } cases[] = {{"99999999", 2, 0}, {"05243103", 2, 1}, {"0801", 12, 1}};
  // The changed key may be a full race key or a short one of racecourse and race number: 0801 is
  // 京都 1R, index 12. A key that is not in the day changes nothing.
  for (const Case& c : cases) {
    Vlm().ChangedBetKey = c.changed;
    EXPECT_TRUE(Vlm().receivers().Deliver(kRefreshBets));
    EXPECT_EQ(d.Row(c.index)->BetState, c.state) << c.changed;
  }
  // Two of the three keys belong to the day, and each of those updates the view once.
  EXPECT_EQ(view_.loads, loads + 2);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST(CyclePageTest, SpaceGoesRoundThePages) {
  struct Case {
    int page, count, step, want;
  };
  const Case cases[] = {
      {0, 4, 1, 1}, {2, 4, 1, 3}, {3, 4, 1, 0},     // after the last the first
      {1, 4, -1, 0}, {0, 4, -1, 3},                 // before the first the last
      {0, 1, 1, 0}, {0, 1, -1, 0},                  // one page stays
      {0, 0, 1, 0}, {5, 4, 1, 2},                   // no pages; a page beyond wraps
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TDden::CyclePage(c.page, c.count, c.step), c.want) << c.page << "/" << c.count;
  }
}

TEST_F(RaceDayMenuTest, TheEventLogShowsTheDaysChangeNotices) {
  test::StoreCardDay();
  test::FakeCommonDialogs dialogs;
  TDden d(view_);
  EXPECT_EQ(d.EventLogText(), "");  // no day yet
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_EQ(d.EventLogText(), "");  // no notice file
  const std::string text = "AV1 first line\r\nJC1 second line\r\n";
  // Saved after the day was loaded, so the text is read when asked for. The file's plain line
  // feeds come back as CR LF, and the last line gets one too.
  ASSERT_TRUE(SaveTextFile(EventFilePath(test::kCardDay6), "AV1 first line\nJC1 second line"));
  d.mmDispEventLogClick();
  ASSERT_EQ(dialogs.captions.size(), 1u);
  EXPECT_EQ(dialogs.captions[0], SJ(u8"開催情報データ"));
  EXPECT_EQ(dialogs.texts.back(), text);
}

// Commands are kept by name in a shared table. The handler captures a local variable, so it has to
// be removed before the test ends.
TEST_F(RaceDayMenuTest, DeveloperCommandsRunWhenInstalledAndSaySoOtherwise) {
  TDden d(view_);
  EXPECT_FALSE(RunDdenCommand(d, kDdenVlxCsv, u8"出馬表一括出力"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], SJ(u8"「出馬表一括出力」の画面はまだ作られていません"));
  TDden* ran = nullptr;
  SetDdenCommand(kDdenVlxCsv, [&](TDden& m) { ran = &m; });
  EXPECT_TRUE(RunDdenCommand(d, kDdenVlxCsv, u8"出馬表一括出力"));
  EXPECT_EQ(ran, &d);
  // The caption is used only for the message; the command name decides, so a handler for one name
  // does not serve another.
  EXPECT_FALSE(RunDdenCommand(d, kDdenVlaCsv, u8"出馬表一括出力"));  // another name
  SetDdenCommand(kDdenVlxCsv, nullptr);
  EXPECT_FALSE(RunDdenCommand(d, kDdenVlxCsv, u8"出馬表一括出力"));
  // Three refused calls gave a message each, and the successful run gave none.
  EXPECT_EQ(messages().size(), 3u);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// Kinds 20 to 27 are horse marks 1 to 8, and 28 is the last kind with a name. A kind outside the
// list, such as 29 or -1, leaves the name empty but still shows the order. No day has to be
// loaded.
TEST_F(RaceDayMenuTest, TheSortLabelNamesTheListsSortKindAndOrder) {
  struct Case {
    int kind;
    bool ascending;
    const char8_t* want;
  };
  const Case cases[] = {
      {0, true, u8"場所 R・昇順↑▼"},       {3, false, u8"芝/ダート・距離・降順↓▼"},
      {14, true, u8"場所・芝ダ・発走時刻・昇順↑▼"}, {19, true, u8"出馬投票時の除外頭数・昇順↑▼"},
      {20, true, u8"馬印１数・昇順↑▼"},     {27, false, u8"馬印８数・降順↓▼"},
      {28, true, u8"発走時刻・昇順↑▼"},     {29, true, u8"・昇順↑▼"},
      {-1, false, u8"・降順↓▼"},
  };
  TDden d(view_);
  for (const Case& c : cases) {
    d.SortKinds[2] = c.kind;
    d.ListSortAscending = c.ascending;
    EXPECT_EQ(d.SortLabelText(), detail::SjisFromU8(c.want)) << c.kind;
  }
}

}  // namespace
}  // namespace zelq
