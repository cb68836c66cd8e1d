// The horse data window on the offscreen platform, in the program as main()
// starts it, over a registered generated season: opened from a race card
// (card mode), from the results window's "の馬データ画面を表示する" item, from
// the odds window and from the main window's check-horse grid, with its
// row counter, tabs, next/back, keys and function keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/cp932.h"
#include "foundation/item_set_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/uma_keys.h"
#include "foundation/vga_colors.h"
#include "screens/horse/opponents/ui/luma_cell_delegate.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/opponents/ui/luma_window.h"
#include "screens/horse/data/ui/uma_dosu_panel.h"
#include "screens/horse/data/ui/uma_gentei_panel.h"
#include "screens/horse/data/ui/uma_header_panel.h"
#include "screens/horse/data/ui/uma_link_controls.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_layout.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/owners/ui/person_down_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_menus.h"
#include "screens/results/race/ui/results_window.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "uma_stored_runs.h"
#include "support/answering_editor.h"
#include "support/batched_records.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_item_dialogs.h"
#include "support/fake_launcher.h"
#include "support/pedigree_dialog_closer.h"
#include "support/search_dialog_closer.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_state.h"
#include "userdata/course_groups.h"
#include "userdata/ui/check_horse_panel.h"

namespace zelq {
namespace {

// Sends the press and the release straight to the widget, whichever widget has the focus.
// sendEvent returns after the handlers have run, so state that they set directly can be checked at
// once; what they leave to the event loop needs a Settle first.
void PressDumaKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &release);
}

// The runs of a horse as the store holds them.
int StoredRuns(const std::string& key) {
  // Looks the horse up, reads its record and decodes it, in that order, since each step uses what
  // the one before filled in. If a step fails the result is -1, which differs from the 0 of a
  // stored horse without runs.
  O_UD horse;
  std::string um;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) < 0 || !Vlm().ReadUmaRecord(horse.OUIndex, um) ||
      !Vlm().DecodeUmaRecord(um, horse)) {
    return -1;
  }
  return static_cast<int>(RunCount(horse));
}

// Pixels of exactly `colour` in columns [fromX, toX).
int LapPixels(const QImage& image, int fromX, int toX, QRgb colour) {
  int n = 0;
  // Compares whole pixel values, so the blended pixels at the edge of a smoothed glyph do not
  // count. The right bound is cut at the image's width, so a caller may pass a larger one.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = fromX; x < toX && x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

// A lap text of 12.3 and 11.5: 12.3 in blue text, 11.5 in red.
TEST(TfmDumaLapCell, LapsDrawInTheirSpeedColours) {
  QImage image(300, 24, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends this painter before another one is opened on the same image for its
    // font, and before the pixels are read.
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    TfmDUMA::DrawLapCell("12.3-11.5", painter, 0, QRect(0, 0, 300, 24));
  }
  const QFontMetrics m(QPainter(&image).font());
  // The ranges follow the text as drawn from x = 2: "12.3" ends at first, the dash at second, and
  // "11.5" fills the rest. Each range must hold its own colour and nothing of the other, so a
  // colour running over into the next lap fails too.
  const int first = 2 + m.horizontalAdvance(QStringLiteral("12.3"));
  const int second = first + m.horizontalAdvance(QStringLiteral("-"));
  EXPECT_GT(LapPixels(image, 2, first, qRgb(0, 0, 0xFF)), 0);
  EXPECT_EQ(LapPixels(image, 2, first, qRgb(0xFF, 0, 0)), 0);
  EXPECT_GT(LapPixels(image, second, 300, qRgb(0xFF, 0, 0)), 0);
  EXPECT_EQ(LapPixels(image, second, 300, qRgb(0, 0, 0xFF)), 0);
}

// The runner ids of a horse's stored runs.
std::vector<std::string> StoredRunnerIds(const std::string& key) {
  O_UD horse;
  std::string um;
  std::vector<std::string> ids;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) < 0 || !Vlm().ReadUmaRecord(horse.OUIndex, um) ||
      !Vlm().DecodeUmaRecord(um, horse)) {
    return ids;
  }
  // A runner id is the race id, made from the race key and the run's month and day, followed by
  // the horse number. End markers are left out. The list is empty if the horse can't be found,
  // read or decoded, so the caller checks its size before comparing.
  for (const OS_UD& r : horse.OURuns) {
    if (r.OSStatus != kRunEnd) ids.push_back(RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()) + r.OSUmaban.str());
  }
  return ids;
}

// The program is started once for the suite, on a registered generated
// season; each test closes its windows.
class TfmDumaWindowTest : public ::testing::Test {
 protected:
  // Starts the program and feeds it the season that all tests of this fixture read. An ASSERT that
  // fails here returns from the setup at once, before the batch is finished.
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
    devtools::GeneratedSeason season;
    test::BatchedRecords batched(p_->vlm());
    while (span.Next(&season)) {
      ASSERT_TRUE(season.problem.empty()) << season.problem;
      for (const devtools::JvDataFile& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
        // Each RA file overwrites the value, so the last one in the season's order stays. The part
        // taken has the form YYMMDD, and the tests put "20" before it: a name such as RA20240601
        // would give 240601.
        if (f.kind == "RA") day_ = f.name.substr(4, 6);  // the last day
      }
    }
    // Finishing the batch comes first and reloading the tables last, so that the tables are read
    // after every record was dispatched.
    batched.Finish();
    p_->vlm().CloseStoreFiles();
    p_->vlm().ReloadStoredKCTables();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  // The windows go first, then the menu their card reads.
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }

  std::vector<TfmDUMA*> Windows() { return test::ChildWindows<TfmDUMA>(p_->session()); }
  // Opens the card of the race at a position counted from 0. The day's menu is loaded on the first
  // call of a test and used again by later calls; the card's race day is built on *menu_, so menu_
  // must stay until the card windows are closed. A null result means that the day or the card did
  // not open.
  TMden* OpenCard(int index = 0) {
    if (menu_ == nullptr) {
      menu_ = std::make_unique<TDden>(view_);
      if (!menu_->LoadRaceDay(day_)) return nullptr;
    }
    return OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), index, p_->vlm().RaceCardRoot, false, &p_->window());
  }
  size_t Said() const { return p_->messenger().texts().size(); }

  static test::StartedProgram* p_;
  static std::string day_;
  // Declared before menu_, which is built on it: members are destroyed in reverse order, so the
  // menu goes while its view still exists.
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmDumaWindowTest::p_ = nullptr;
std::string TfmDumaWindowTest::day_;

TEST_F(TfmDumaWindowTest, FromTheCardInCardModeWithItsRowsTabsAndKeys) {
  test::SearchDialogCloser closer;  // race searches opened on the way
  // A card with a runner that has stored runs before the race (the card
  // shows the horse as of its race), the runner not the last.
  const std::string raceDay = "20" + day_;
  TMden* cardWindow = nullptr;
  int n = 0;
  // Looks through at most 24 races and stops at the first runner that fits, with cardWindow still
  // on that runner's race. Runner numbers count from 1 and the runners array from 0. The bound i <
  // runnerCount leaves out the last runner, as PageDown below needs a next one.
  for (int race = 0; race < 24 && n == 0; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    const RaceCard& c = cardWindow->card();
    for (int i = 1; i < c.runnerCount && n == 0; ++i) {
      if (test::StoredRunsBefore(c.runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str(),
                                 raceDay) > 0)
        n = i;
    }
  }
  ASSERT_GT(n, 0);
  RaceCard& card = cardWindow->card();
  ASSERT_TRUE(card.OpenUmaData(n));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  UmaDataScreen& s = w->screen();
  EXPECT_TRUE(s.CardMode());
  // Compares addresses: in card mode the screen works on the card's own runner, not on a copy.
  EXPECT_EQ(&s.Horse(), &card.runners[static_cast<size_t>(n - 1)]);
  const WindowHistory::Node* node = p_->vlm().History.Find(s.OwnNode());
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->caption.starts_with(SJ(u8"☆"))) << node->caption;
  EXPECT_EQ(node->parent, card.ownNode);
  EXPECT_EQ(w->windowTitle(), ToQString(s.Caption()));
  // The expected number is counted from the store apart from the window, with only runs before the
  // race day. Later runs exist in the store, but a card shows its runners as they were then.
  const int runs = test::StoredRunsBefore(
      card.runners[static_cast<size_t>(n - 1)].OUIndex.UXCode.str(), raceDay);
  EXPECT_EQ(s.RunCount(), runs);
  EXPECT_EQ(w->statusText()->text(), Q(u8"1走前/全") + QString::number(runs) + Q(u8"走"));
  EXPECT_EQ(w->grid()->rowCount(), runs);
  EXPECT_TRUE(w->tabs()->isVisibleTo(w));
  EXPECT_FALSE(w->mainPanel()->isVisibleTo(w));
  // The first runner has nothing before it, so the button's state depends on n. Next must be
  // enabled, since the search never picks the last runner.
  EXPECT_EQ(w->backButton()->isEnabled(), n > 1);
  EXPECT_TRUE(w->nextButton()->isEnabled());

  // PageDown: the card's next runner, and the card's cursor with it; one node.
  PressDumaKey(w, Qt::Key_PageDown);
  EXPECT_EQ(s.CardRow(), n + 1);
  EXPECT_EQ(card.currentRow, n + 1);
  EXPECT_EQ(&s.Horse(), &card.runners[static_cast<size_t>(n)]);
  // Moving to another runner keeps the window's history node, so the card still has one child and
  // not one for each horse shown.
  EXPECT_EQ(p_->vlm().History.Find(card.ownNode)->children.size(), 1u);
  EXPECT_EQ(s.RunCount(), test::StoredRunsBefore(
                              card.runners[static_cast<size_t>(n)].OUIndex.UXCode.str(), raceDay));
  PressDumaKey(w, Qt::Key_PageUp);
  EXPECT_EQ(s.CardRow(), n);
  EXPECT_EQ(s.RunCount(), runs);

  // A runner without runs before the race: no tabs, "戦歴データがありません".
  for (int m = 1; m <= card.runnerCount; ++m) {
    if (test::StoredRunsBefore(card.runners[static_cast<size_t>(m - 1)].OUIndex.UXCode.str(),
                               raceDay) != 0)
      continue;
    ASSERT_TRUE(card.OpenUmaData(m));
    test::Settle(p_->window());
    TfmDUMA* debut = nullptr;
    for (TfmDUMA* other : Windows()) {
      if (other != w) debut = other;
    }
    ASSERT_NE(debut, nullptr);
    EXPECT_EQ(debut->screen().RunCount(), 0);
    EXPECT_FALSE(debut->tabs()->isVisibleTo(debut));
    EXPECT_TRUE(debut->mainPanel()->isVisibleTo(debut));
    EXPECT_EQ(debut->mainPanel()->text(), Q(u8"戦歴データがありません"));
    EXPECT_TRUE(debut->statusText()->text().isEmpty());
    debut->CloseWindow();
    test::Settle(p_->window());
    // The first window is brought to the front again after the other one closed, because the keys
    // that follow are meant for it.
    w->ShowWindow();
    break;
  }
  ASSERT_EQ(Windows().size(), 1u);

  // Space walks the 21 tabs round; Shift+Space back.
  const int first = s.Tab();
  // Goes once round all tabs, with the remainder taking the last tab back to 0, and so ends on the
  // tab it began with. Shift+Space from there gives the one before: starting at tab 0 with 21
  // tabs, that is (0 + 21 - 1) % 21 = 20.
  for (int i = 1; i <= kUmaTabCount; ++i) {
    PressDumaKey(w, Qt::Key_Space);
    EXPECT_EQ(s.Tab(), (first + i) % kUmaTabCount);
    EXPECT_EQ(w->tabs()->currentIndex(), s.Tab());
    if (runs > 0) {
      EXPECT_EQ(w->dosuPanel()->isVisibleTo(w), IsUmaDosuTab(s.Tab()));
    }
  }
  PressDumaKey(w, Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(s.Tab(), (first + kUmaTabCount - 1) % kUmaTabCount);

  // Every function key acts or says in one message that its screen is not
  // built; F2 asks for the horse comment.
  test::AnsweringEditor editor;
  // The comment editor is a shared pointer to an object on this test's stack, so the previous one
  // is kept and put back before the test ends.
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  // Codes from 22 on are the keys with Shift, 20 above the plain key. A key may open a screen
  // silently or say one thing, but a second message fails. The last code, 30, switches the display
  // limit, which is checked after the loop.
  for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 22, 23, 24, 25, 26, 27, 29, 30}) {
    const size_t said = Said();
    w->screen().FunctionKeyPressed(code);
    test::Settle(p_->window(), 5);
    EXPECT_LE(Said(), said + 1) << code;
    // The silks download and this week's entries act and say their own result.
    if (Said() == said + 1 && code != 23 && code != 25) {
      EXPECT_TRUE(p_->messenger().texts().back().ends_with(SJ(u8"の画面はまだ作られていません")))
          << code << " " << p_->messenger().texts().back();
    }
  }
  Comments().editor = before;
  // One request over the whole list of codes: F2 asks for the comment, and no other key does.
  EXPECT_EQ(editor.requests.size(), 1u);
  EXPECT_TRUE(s.Flag(uma_flag::kDispLimit));  // Shift+F10
  // Esc closes it; its node goes.
  const WindowHistory::NodeId own = s.OwnNode();
  PressDumaKey(w, Qt::Key_Escape);
  test::Settle(p_->window());
  EXPECT_TRUE(Windows().empty());
  EXPECT_FALSE(p_->vlm().History.IsHistoryNode(own));
}

TEST_F(TfmDumaWindowTest, FromTheResultsPageDownWalksTheFinishers) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  const RaceCard& card = cardWindow->card();
  ASSERT_TRUE(DispRaceResult(card.raceKey, card.header.month + card.header.dayOfMonth, "",
                             OpenContext{card.ownNode, cardWindow}));
  test::Settle(p_->window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(p_->session());
  ASSERT_EQ(results.size(), 1u);
  TfmDsei* r = results[0];
  // Row 1 of the grid's model leads to list position 0 in the horse window, so row 0 is no
  // finisher.
  r->grid()->setCurrentIndex(r->grid()->model()->index(1, 0));
  QMenu menu;
  // Fills a local menu just as the grid's pop-up is filled. It is never shown, so the item can be
  // triggered without a modal menu waiting for a click.
  PrepareResultsGridMenu(*r, menu);
  QAction* horse = nullptr;
  for (QAction* a : menu.actions()) {
    if (a->objectName() == QStringLiteral("mmDispUma")) horse = a;
  }
  ASSERT_NE(horse, nullptr);
  EXPECT_TRUE(horse->text().endsWith(Q(u8"の馬データ画面を表示する\tCtrl+D")));
  horse->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  UmaDataScreen& s = w->screen();
  // Opened from a result, the window is not in card mode: it walks the list of finishers and shows
  // all stored runs of the horse, where a card would leave out the runs from its race day on.
  EXPECT_FALSE(s.CardMode());
  EXPECT_EQ(s.ListPosition(), 0);
  ASSERT_GT(s.ListSize(), 1);
  EXPECT_EQ(s.RunCount(), StoredRuns(s.Horse().OUIndex.UXCode.str()));
  const std::string firstKey = s.Horse().OUIndex.UXCode.str();
  PressDumaKey(w, Qt::Key_PageDown);
  EXPECT_EQ(s.ListPosition(), 1);
  EXPECT_NE(s.Horse().OUIndex.UXCode.str(), firstKey);
  EXPECT_EQ(s.RunCount(), StoredRuns(s.Horse().OUIndex.UXCode.str()));
  // Presses more often than the list is long, to show that PageDown stops at the end and does not
  // wrap. With 10 finishers the window stands at position 1, gets 12 presses and must end at 9.
  for (int i = 0; i < s.ListSize() + 2; ++i) PressDumaKey(w, Qt::Key_PageDown);
  EXPECT_EQ(s.ListPosition(), s.ListSize() - 1);
  EXPECT_EQ(p_->vlm().History.Find(r->screen().ownNode)->children.size(), 1u);
}

TEST_F(TfmDumaWindowTest, FromTheOddsWindowAndTheCheckHorseGrid) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  // The request carries the card itself, and this is why the horse opened from the odds window is
  // the card's own runner, checked by address below.
  ASSERT_TRUE(p_->vlm().Screens().Call(
      DispCardOddsReq{&card, card.raceKey, card.header.month + card.header.dayOfMonth, 0, 0},
      OpenContext{card.ownNode, cardWindow}));
  test::Settle(p_->window());
  const std::vector<TfmDods*> odds = test::ChildWindows<TfmDods>(p_->session());
  ASSERT_EQ(odds.size(), 1u);
  // The argument is a runner number counted from 1, so 2 means card.runners[1].
  ASSERT_TRUE(odds[0]->screen().ShowUmaData(2));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_EQ(&Windows()[0]->screen().Horse(), &card.runners[1]);
  Windows()[0]->CloseWindow();
  test::Settle(p_->window());

  // The check-horse grid opens a horse under the general root.
  const std::string key = card.runners[2].OUIndex.UXCode.str();
  auto* panel = p_->window().findChild<CheckHorsePanel*>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(CheckHorses().AddCheckHorse(key, 1));
  ASSERT_EQ(CheckHorses().count(), 1);
  // The panel lays out its rows from the check list, so it has to do so after the horse was added
  // and before row 0 is double-clicked.
  panel->LayOut();
  ASSERT_EQ(panel->grid()->rowCount(), 1);
  emit panel->grid()->cellDoubleClicked(0, 0);
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  UmaDataScreen& s = Windows()[0]->screen();
  EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), key);
  // A horse opened from the grid belongs to no card or result, so its history node hangs under the
  // general root.
  EXPECT_EQ(p_->vlm().History.Find(s.OwnNode())->parent, p_->vlm().GeneralRoot);
  EXPECT_EQ(s.RunCount(), StoredRuns(key));
  // A key the store does not hold: the wrapper's message, no window.
  const size_t said = Said();
  EXPECT_FALSE(DispUmaData("20189999"));
  ASSERT_EQ(Said(), said + 1);
  EXPECT_TRUE(p_->messenger().texts().back().starts_with(SJ(u8"馬データが登録されていません")));
  EXPECT_EQ(Windows().size(), 1u);
}

// A double click on a header label, as the mouse gives it.
void DoubleClickLabel(QWidget* label) {
  // The point is given in the label's own coordinates and once more in global ones, as a real
  // mouse event has both. The event is sent to the label itself, so it needs no hit test and works
  // when the label is covered.
  const QPointF at(4, 4);
  QMouseEvent e(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(label, &e);
}

TEST_F(TfmDumaWindowTest, AHubToTheOwnerTheJockeyTheOtherRunnersAndTheWebLinks) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_GE(card.runnerCount, 5);
  ASSERT_TRUE(card.OpenUmaData(1));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  UmaDataScreen& s = w->screen();
  const WindowHistory::NodeId own = s.OwnNode();
  // Looks the node up by its id on each call, so the count is current after windows have opened or
  // closed.
  auto children = [&] { return p_->vlm().History.Find(own)->children.size(); };

  // The owner's panel opens the owner under this window's node.
  ASSERT_GT(s.Horse().OUOwnrCode, 0);
  size_t said = Said();
  DoubleClickLabel(w->header()->label("plUmanushi"));
  test::Settle(p_->window());
  const std::vector<TfmDown*> owners = test::ChildWindows<TfmDown>(p_->session());
  ASSERT_EQ(owners.size(), 1u) << (Said() > said ? p_->messenger().texts().back() : "");
  EXPECT_EQ(children(), 1u);
  owners[0]->CloseWindow();
  test::Settle(p_->window());

  // The jockey's panel: the jockey's screen under this node, or one message.
  said = Said();
  DoubleClickLabel(w->header()->label("lbKisi"));
  test::Settle(p_->window());
  // The sum allows two outcomes and no third: one new child and no message, or no child and one
  // message. It works because the owner's window was closed above, which leaves no earlier child
  // to count.
  EXPECT_EQ(children() + (Said() - said), 1u);
  w->CloseChildren();
  test::Settle(p_->window());
  w->ShowWindow();

  // "他馬": one item per runner; runner 5 shown in this window.
  w->header()->button("spbOther")->click();
  test::Settle(p_->window(), 5);
  OtherUmaPopup* other = w->links()->otherUmaPopup();
  ASSERT_TRUE(other->isVisible());
  // The items of the pop-up are asked for by runner number: the last number exists and the one
  // after it does not. Item 5 then leads to card.runners[4].
  ASSERT_NE(other->item(card.runnerCount), nullptr);
  EXPECT_EQ(other->item(card.runnerCount + 1), nullptr);
  ASSERT_NE(other->item(5), nullptr);
  other->item(5)->click();
  test::Settle(p_->window());
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(s.CardRow(), 5);
  EXPECT_EQ(&s.Horse(), &card.runners[4]);
  EXPECT_EQ(Windows().size(), 1u);

  // The owner's context menu: a web link gets the name percent-encoded.
  test::FakeLauncher launcher;
  // The link list is shared by the whole program, so the real entries are kept here and put back
  // after the check.
  const std::vector<std::string> links = p_->vlm().UmaLinkList.items;
  p_->vlm().UmaLinkList.items = {"web,@Uhttps://search.example/find?q=%DT&k=1"};
  const std::string owner = "A&B \"X\"";
  QLabel* panel = w->header()->label("plUmanushi");
  // The menu takes its search text from the label, so changing the label is enough to test a name
  // with awkward characters.
  panel->setText(ToQString(owner));
  QMenu* menu = w->gridMenu();
  w->links()->PrepareKettoMenu(menu, panel, false);
  QAction* web = nullptr;
  for (QAction* a : menu->actions()) {
    if (a->text().endsWith(QStringLiteral(" を web で検索する"))) web = a;
  }
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("pmToSuma"))->text(),
            ToQString(owner + SJ(u8" をキーとして馬データ検索を開く")));
  EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("pmSetFixedCol"))->isVisible());
  web->trigger();
  ASSERT_EQ(launcher.urls.size(), 1u);
  // Every byte of the name is encoded, even plain letters: A becomes %41, & becomes %26 and the
  // space %20. The name's own & therefore cannot begin a new parameter, while the &k=1 of the link
  // stays as it was.
  EXPECT_EQ(launcher.urls[0], "https://search.example/find?q=%41%26%42%20%22%58%22&k=1");
  EXPECT_TRUE(launcher.programs.empty());
  p_->vlm().UmaLinkList.items = links;

  // Every entry of the link menu acts or says one thing at most; some say or
  // open something.
  test::SearchDialogCloser closer;
  test::PedigreeDialogCloser explanations;
  QMenu* linkMenu = w->links()->linkMenu();
  emit linkMenu->aboutToShow();
  int acted = 0;
  // Goes through the entries in submenus as well, since findChildren searches all levels, and
  // leaves out what a user could not choose: separators, submenu titles, hidden and disabled
  // items.
  for (QAction* a : linkMenu->findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu() != nullptr || !a->isVisible() || !a->isEnabled()) continue;
    if (a->objectName() == QStringLiteral("mmExtraText") || a->objectName() == QStringLiteral("mmExtraData")) continue;
    const size_t before = Said();
    const qsizetype subs = p_->window().mdiArea()->subWindowList().size();
    a->trigger();
    test::Settle(p_->window(), 5);
    EXPECT_LE(Said(), before + 1) << a->objectName().toStdString();
    // An entry counts as acting if it said something or if there are more subwindows than before.
    // The windows it opened are closed before the next entry, and the horse window must still be
    // the only one of its kind.
    acted += Said() > before || p_->window().mdiArea()->subWindowList().size() > subs ? 1 : 0;
    w->CloseChildren();
    test::Settle(p_->window(), 5);
    w->ShowWindow();
    ASSERT_EQ(Windows().size(), 1u) << a->objectName().toStdString();
  }
  EXPECT_GT(acted, 0);
}

TEST_F(TfmDumaWindowTest, InDeveloperModeTheViewMenuDumpsTheHorsesStoredRaceIds) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  // Without developer mode the view menu is not there.
  ASSERT_TRUE(cardWindow->card().OpenUmaData(1));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  EXPECT_FALSE(Windows()[0]->viewMenu()->menuAction()->isVisible());
  Windows()[0]->CloseWindow();
  test::Settle(p_->window());

  // A runner with stored runs, opened from a card in developer mode.
  RaceCard* withRuns = nullptr;
  int n = 0;
  for (int race = 0; race < 24 && n == 0; ++race) {
    TMden* other = OpenCard(race);
    ASSERT_NE(other, nullptr);
    for (int i = 1; i <= other->card().runnerCount && n == 0; ++i) {
      // More than one run is asked for, because the dump is later expected to list several ids.
      // This count takes all stored runs, also those from the race day on.
      if (StoredRuns(other->card().runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str()) > 1) n = i;
    }
    withRuns = &other->card();
  }
  ASSERT_GT(n, 0);
  // The flag is on only while the window opens, and the menu is still visible afterwards, so its
  // state is settled at opening. It is cleared before the assertion, so that a failure does not
  // leave developer mode on for the tests that follow.
  Shared().DeveloperMode = true;
  const bool opened = withRuns->OpenUmaData(n);
  Shared().DeveloperMode = false;
  ASSERT_TRUE(opened);
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  QMenu* view = w->viewMenu();
  EXPECT_TRUE(view->menuAction()->isVisible());
  EXPECT_EQ(view->title(), Q(u8"表示(&V)"));
  QStringList names;
  for (QAction* a : view->actions()) {
    if (a->isVisible()) names << a->objectName();
  }
  // The list is compared in order and holds only the visible items, so an item that is moved,
  // added or shown by mistake fails here.
  EXPECT_EQ(names, (QStringList{"mnDispRawData", "mmDispUIX", "mmDumpRaceID", "mmDumpRaceUma", "mmDumpRaceUmaIdx",
                                "mmDumpYurai", "mmDumpRaceItemList", "mmDispCsvUmaData"}));
  QAction* raceIds = nullptr;
  for (QAction* a : view->actions()) {
    if (a->objectName() == QStringLiteral("mmDumpRaceID")) raceIds = a;
  }
  ASSERT_NE(raceIds, nullptr);
  EXPECT_EQ(raceIds->text(), Q(u8"レースIDのダンプ"));
  QString text, title;
  // The dump is a modal dialog, so trigger() does not return until it is closed. The timer is set
  // first and fires inside the dialog's own event loop, where it copies text and title and then
  // accepts the dialog. Reading them after trigger() would be too late.
  QTimer::singleShot(0, [&] {
    QCoreApplication::processEvents();
    auto* d = qobject_cast<DataDumpDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    text = d->view()->toPlainText();
    title = d->windowTitle();
    d->accept();
  });
  raceIds->trigger();
  const O_UD& h = w->screen().Horse();
  EXPECT_EQ(title, ToQString(std::string(TrimBlanks(h.OUIndex.UXName.view())) + SJ(u8"・戦歴リスト")));
  const std::vector<std::string> ids = StoredRunnerIds(h.OUIndex.UXCode.str());
  ASSERT_GT(ids.size(), 1u);
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Whole lines are compared, so an id that is merely part of a longer one does not count. With 12
  // stored runs the line must read "ID Count = 12".
  EXPECT_TRUE(lines.contains(QStringLiteral("ID Count = %1").arg(ids.size()))) << text.toStdString();
  for (const std::string& id : ids) EXPECT_TRUE(lines.contains(QString::fromLatin1(id))) << id;
}

TEST_F(TfmDumaWindowTest, TheWindowOpensAtTheClientWidthForAStoredWidthBelow350) {
  UmaDataSettings& st = Shared().UmaData;
  // These settings belong to the program and outlive the test, so they are kept whole and put back
  // at the end. Automatic width is switched off, since the test is about the stored width.
  const UmaDataSettings kept = st;
  st.WindowFlag.SetOn(uma_flag::kAutoWidth, false);
  st.WindowWidth = 349;
  st.WindowHeight = 300;
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  ASSERT_TRUE(cardWindow->card().OpenUmaData(1));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  QWidget* frame = Windows()[0]->parentWidget();
  // (No narrower than its controls need, as far as the client area has room.)
  const int usable =
      std::min(frame->minimumSizeHint().width(), p_->window().mdiArea()->viewport()->width());
  // The client limit holds unless the controls need more. With a limit of 800, controls that need
  // 900 and a client area of 1000, the width is 900; with a client area of only 850, it is 850.
  EXPECT_EQ(frame->width(), std::max(p_->vlm().ClientWidthLimit(), usable));
  // Closed with a width of its own, it keeps it.
  frame->resize(500, 320);
  // Closing the window is what writes its size to the settings, so they are read only after the
  // close has been settled.
  Windows()[0]->CloseWindow();
  test::Settle(p_->window());
  EXPECT_EQ(st.WindowWidth, 500);
  EXPECT_EQ(st.WindowHeight, 320);
  st = kept;
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The grid of a card-mode window: titles from the cell model (" 補" over the
// corrected time), the painted cells, and a double click on a mark cell
// saying that marks are changed elsewhere.
TEST_F(TfmDumaWindowTest, TheGridPaintsTheCellModelAndDoubleClicksRunTheirCommands) {
  RaceCard* withRuns = nullptr;
  int n = 0;
  for (int race = 0; race < 24 && n == 0; ++race) {
    TMden* other = OpenCard(race);
    ASSERT_NE(other, nullptr);
    for (int i = 1; i <= other->card().runnerCount && n == 0; ++i) {
      if (StoredRuns(other->card().runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str()) > 1) n = i;
    }
    withRuns = &other->card();
  }
  ASSERT_GT(n, 0);
  ASSERT_TRUE(withRuns->OpenUmaData(n));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  // The chosen tab can carry over from an earlier test, and the column checks below hold for tab 0
  // only.
  w->screen().tcUDChange(0);  // "戦歴1", whichever tab was left last
  QTableWidget* grid = w->grid();
  ASSERT_GT(grid->rowCount(), 0);
  int markColumn = -1;
  for (int c = 0; c < grid->columnCount(); ++c) {
    const QString title = grid->horizontalHeaderItem(c)->text();
    if (title == Q(u8"補9")) ADD_FAILURE() << "the corrected time's title outside card mode";
    if (title == Q(u8"日付")) EXPECT_EQ(c, 0);
    // With several mark columns the last one stays, which is good enough, as any of them must
    // refuse the change.
    if (title == Q(u8"印")) markColumn = c;
  }
  ASSERT_GE(markColumn, 0);
  EXPECT_TRUE(w->screen().CardMode());
  EXPECT_TRUE(grid->findItems(Q(u8" 補"), Qt::MatchExactly).isEmpty());  // titles are header labels
  bool cardTitle = false;
  for (int c = 0; c < grid->columnCount(); ++c) cardTitle |= grid->horizontalHeaderItem(c)->text() == Q(u8" 補");
  EXPECT_TRUE(cardTitle);
  // Grabbing the grid makes it paint at once, so the cell drawing runs even though nobody sees the
  // window.
  const QImage image = grid->grab().toImage();
  EXPECT_FALSE(image.isNull());
  const size_t said = Said();
  emit grid->cellDoubleClicked(0, markColumn);
  ASSERT_EQ(Said(), said + 1);
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"この画面での馬印の変更はできません.　成績画面等で行なってください"));
  EXPECT_TRUE(test::ChildWindows<TfmDsei>(p_->session()).empty());

  // The titles take the cell model's font: "タイム" in "MS UI Gothic".
  int timeColumn = -1, raceColumn = -1;
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (grid->horizontalHeaderItem(c)->text() == Q(u8"タイム")) timeColumn = c;
    if (grid->horizontalHeaderItem(c)->text() == Q(u8"レース名")) raceColumn = c;
  }
  ASSERT_GE(timeColumn, 0);
  ASSERT_GE(raceColumn, 0);
  EXPECT_EQ(grid->horizontalHeaderItem(timeColumn)->font().family(), MapFont(SJ(u8"MS UI Gothic"), 9).family());
  EXPECT_NE(grid->horizontalHeaderItem(raceColumn)->font().family(), MapFont(SJ(u8"MS UI Gothic"), 9).family());

  // Enter on the race name of the newest run: its result under the horse
  // window, the card's runners highlighted.
  grid->setCurrentCell(0, raceColumn);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(grid, &enter);
  test::Settle(p_->window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(p_->session());
  ASSERT_EQ(results.size(), 1u) << (Said() > said + 1 ? p_->messenger().texts().back() : std::string());
  EXPECT_EQ(results[0]->screen().parentNode, w->screen().OwnNode());
  // The result gets one highlighted horse for each runner of the card, whether or not that horse
  // ran in the race shown.
  EXPECT_EQ(results[0]->screen().highlight().size(), static_cast<size_t>(withRuns->runnerCount));
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The stored record of a horse, decoded.
O_UD StoredHorse(const std::string& key) {
  // Does not report a failure: if the horse is not found or its record can't be read, the result
  // is an empty O_UD. The caller compares the horse's code before it trusts the other fields.
  O_UD horse;
  std::string um;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) >= 0 && Vlm().ReadUmaRecord(horse.OUIndex, um)) {
    Vlm().DecodeUmaRecord(um, horse);
  }
  return horse;
}

QString HeaderText(TfmDUMA* w, const char* name) {
  QLabel* l = w->header()->label(name);
  return l == nullptr ? QStringLiteral("<none>") : l->text();
}

// A runner of a past card is shown as it was before the race (its runs
// rolled back); "同馬最新" opens its stored record, whose header shows the
// record's counts, prize, pedigree and owner. ★２ renamed from the tab's
// pop-up reaches the settings file.
TEST_F(TfmDumaWindowTest, TheHeaderShowsTheCardRunnerThenItsStoredRecordAndATabRenameIsKept) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  int n = 0;
  for (int i = 1; i <= card.runnerCount && n == 0; ++i) {
    // A runner is rolled back only if its record is newer than the card, so the test needs one
    // marked as an older state; otherwise the card's runner and the stored record could look the
    // same.
    if (IsOlderState(card.runners[static_cast<size_t>(i - 1)].OUProcFlags)) n = i;
  }
  ASSERT_GT(n, 0) << "no runner of the past card was rolled back";
  ASSERT_TRUE(card.OpenUmaData(n));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  const O_UD& row = card.runners[static_cast<size_t>(n - 1)];
  EXPECT_TRUE(w->header()->isVisibleTo(w));
  // The horse number is padded to two places: bracket 3 and number 5 read "3枠 5番".
  EXPECT_EQ(HeaderText(w, "lbUNo"),
            QString::number(row.OUWakuban) + Q(u8"枠") + QStringLiteral("%1").arg(row.OUUmaban, 2) + Q(u8"番"));
  EXPECT_TRUE(HeaderText(w, "plRace").startsWith(ToQString(PlaceName(card.header.place))));
  EXPECT_EQ(HeaderText(w, "lbMakeDate"), ToQString(MakeDateText(row.OUProcFlags, row.OUMakeDate.view())));
  QToolButton* latest = w->header()->button("spbLatest");
  ASSERT_NE(latest, nullptr);
  EXPECT_TRUE(latest->isVisibleTo(w));
  // The runner's status line and notes on yellow under the tabs.
  EXPECT_TRUE(w->header()->cardPanel()->isVisibleTo(w));
  EXPECT_TRUE(HeaderText(w, "lbUDData").startsWith(QStringLiteral("[ ZI : "))) << HeaderText(w, "lbUDData").toStdString();
  EXPECT_EQ(HeaderText(w, "lbUDData"), ToQString(w->screen().CardStatusLine()));
  EXPECT_EQ(w->header()->label("lbUDComment")->toolTip(), ToQString(w->screen().CardNotes()));
  // The card's buttons each act or say that their screen is not built
  // ("spbKijo" and "spbDokyu" open the card analysis, whose window test
  // covers them).
  for (const char* name : {"spbGetFuku", "spbPrice"}) {
    QToolButton* b = w->header()->button(name);
    ASSERT_NE(b, nullptr) << name;
    // A button that is not offered for this runner is passed over; one that is shown must say
    // exactly one thing.
    if (!b->isVisibleTo(w)) continue;
    const size_t said = Said();
    b->click();
    test::Settle(p_->window(), 5);
    ASSERT_EQ(Said(), said + 1) << name;
    if (std::string_view(name) == "spbGetFuku" || std::string_view(name) == "spbPrice") continue;  // they act
    EXPECT_TRUE(p_->messenger().texts().back().ends_with(SJ(u8"の画面はまだ作られていません"))) << name;
  }
  EXPECT_FALSE(w->header()->button("spbComment")->isVisibleTo(w));

  latest->click();
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 2u);
  // The order in which the windows are listed is not assumed: the new one is whichever is not w.
  TfmDUMA* stored = Windows()[0] == w ? Windows()[1] : Windows()[0];
  EXPECT_FALSE(stored->screen().CardMode());
  const O_UD h = StoredHorse(row.OUIndex.UXCode.str());
  ASSERT_EQ(h.OUIndex.UXCode.str(), row.OUIndex.UXCode.str());
  const char* counts[] = {"plDOAll", "plDOZen", "plDOT", "plDOD"};
  // The sixteen numbers are four groups of four, so group g begins at g * 4: the second label uses
  // entries 4 to 7. Values of 1, 0, 2 and 5 read " 1- 0- 2- 5", each padded to two places.
  for (int g = 0; g < 4; ++g) {
    QString want;
    for (int k = 0; k < 4; ++k) {
      want += (k > 0 ? QStringLiteral("-") : QString()) + QStringLiteral("%1").arg(h.OUDosu[static_cast<size_t>(g * 4 + k)], 2);
    }
    EXPECT_EQ(HeaderText(stored, counts[g]), want) << counts[g];
  }
  // The stored prize is divided by 10 for display and the remainder is dropped: 12345 reads "
  // 1234万円". A value under 10 would come out as 0 and has its own text.
  EXPECT_EQ(HeaderText(stored, "plHonsho"),
            h.OUHonsho >= 10 ? QStringLiteral("%1").arg(h.OUHonsho / 10, 6) + Q(u8"万円") : Q(u8"       0円"));
  EXPECT_EQ(HeaderText(stored, "plKettoF"), ToQString(TrimBlanks(h.OUFName.view())));
  EXPECT_EQ(HeaderText(stored, "plKettoM"), ToQString(TrimBlanks(h.OUMName.view())));
  EXPECT_EQ(HeaderText(stored, "plUmanushi"), ToQString(h.OUOwnrName));
  EXPECT_FALSE(stored->header()->button("spbLatest")->isVisibleTo(stored));
  EXPECT_FALSE(stored->header()->button("spbKijo")->isVisibleTo(stored));
  EXPECT_FALSE(stored->header()->cardPanel()->isVisibleTo(stored));
  // "馬コメント編集" in the place of "他馬" asks for the horse comment.
  test::AnsweringEditor editor;
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  QToolButton* comment = stored->header()->button("spbComment");
  ASSERT_TRUE(comment->isVisibleTo(stored));
  comment->click();
  Comments().editor = before;
  EXPECT_EQ(editor.requests.size(), 1u);
  // The field ends with the ten-digit pedigree number, so only its last ten characters are
  // compared.
  EXPECT_EQ(stored->header()->copyField()->text().right(10), ToQString(UmaKeyToKettoNum(h.OUIndex.UXCode.str())));

  // ★２ renamed through the tab's pop-up and its input box.
  stored->screen().tcUDChange(kUmaFirstUserTab + 1);
  QAction* rename = stored->tabMenu()->findChild<QAction*>(QStringLiteral("pmChangeTabTitle"));
  ASSERT_NE(rename, nullptr);
  EXPECT_TRUE(rename->isVisible());
  // The input box is modal and blocks trigger() below, so the answer is queued beforehand and
  // given from within the box's event loop.
  QTimer::singleShot(0, [] {
    QCoreApplication::processEvents();
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    auto* edit = box->findChild<QLineEdit*>(QStringLiteral("edInput"));
    ASSERT_NE(edit, nullptr);
    edit->setText(Q(u8"逃げ馬"));
    static_cast<QDialog*>(box)->accept();
  });
  rename->trigger();
  EXPECT_EQ(stored->tabs()->tabText(kUmaFirstUserTab + 1), Q(u8"★逃げ馬"));
  p_->window().mdiArea()->closeAllSubWindows();
  test::Settle(p_->window());
  // The windows are closed first, then the settings are written. The star seen on the tab is added
  // for display, so the file must hold the name without it. The title is cleared afterwards for
  // the tests that follow.
  ASSERT_TRUE(p_->vlm().SaveIniFile());
  const std::string ini = test::ReadAll(p_->dir() / "config/ZELQ.INI");
  EXPECT_NE(ini.find("TabTitle2=" + SJ(u8"逃げ馬")), std::string::npos);
  Shared().UmaData.TabTitle[1].clear();
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// Counts occurrences that do not overlap, as each search goes on behind the last match: two line
// ends in a row count as 2. The part must not be empty, or the search would stay where it is.
size_t CountOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Opens the file in binary mode, so that "\r\n" arrives as written and can be counted on any
// platform. It is read in pieces of 4096 bytes. A file that can't be opened gives an empty string,
// the same as an empty file.
std::string FileText(const std::filesystem::path& p) {
  std::string bytes;
  if (std::FILE* f = std::fopen(p.string().c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

TEST_F(TfmDumaWindowTest, F8WritesTheHorseAsTextAndHtmlThroughTheFileDialogs) {
  // A runner of a card with stored runs before the race.
  const std::string raceDay = "20" + day_;
  TMden* cardWindow = nullptr;
  int n = 0;
  // Unlike the key test, this search may take the last runner too, since nothing here moves on to
  // the next one. The store is asked for runs before the race day because the card shows no
  // others.
  for (int race = 0; race < 24 && n == 0; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    const RaceCard& c = cardWindow->card();
    for (int i = 1; i <= c.runnerCount && n == 0; ++i) {
      if (test::StoredRunsBefore(c.runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str(),
                                 raceDay) > 0)
        n = i;
    }
  }
  ASSERT_GT(n, 0);
  ASSERT_TRUE(cardWindow->card().OpenUmaData(n));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  const int runs = w->screen().RunCount();
  ASSERT_GT(runs, 0);

  test::FakeCommonDialogs dialogs;
  const std::filesystem::path txt = p_->dir() / "uma_out.txt";
  const std::filesystem::path html = p_->dir() / "uma_out.html";
  // One answer serves both layouts: the request's default extension tells which file is wanted.
  dialogs.onFile = [&](const FileChooserRequest& r) { return (r.defaultExt == ".html" ? html : txt).string(); };

  // F8 opens the pop-up: its title, then the two layouts.
  PressDumaKey(w, Qt::Key_F8);
  QMenu* menu = w->outputMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  // The separators are left out, so the positions 0, 1 and 2 are the title and the two layouts.
  // The pointers are used again further down to find other items by their names.
  std::vector<QAction*> items;
  for (QAction* a : menu->actions()) {
    if (!a->isSeparator()) items.push_back(a);
  }
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0]->text(), Q(u8"<< 出力形式選択メニュー >>"));
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_EQ(items[1]->text(), Q(u8"馬データ画面(整形テキスト)"));
  EXPECT_EQ(items[2]->text(), Q(u8"馬データ画面(HTML)"));
  // The menu is hidden by hand because trigger() runs an item without closing the pop-up it
  // belongs to.
  menu->hide();
  items[1]->trigger();
  test::Settle(p_->window());
  ASSERT_FALSE(dialogs.files.empty());
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"馬データ整形テキスト出力ファイル名の指定"));
  const std::string text = FileText(txt);
  EXPECT_TRUE(text.starts_with(std::string(77, '-') + "\r\n")) << text.substr(0, 100);
  const std::string name = StripSpaces(w->screen().Horse().OUIndex.UXName.view(), 18);
  EXPECT_NE(text.find(" " + name), std::string::npos);
  // Fourteen lines are the same for any horse and one is added for each run, so 5 runs make 19
  // line ends.
  EXPECT_EQ(CountOf(text, "\r\n"), static_cast<size_t>(14 + runs));  // profile, titles, runs, closing

  items[2]->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"馬データHTML形式出力ファイル名の指定"));
  const std::string page = FileText(html);
  EXPECT_TRUE(page.starts_with("<HTML>")) << page.substr(0, 100);
  EXPECT_EQ(CountOf(page, "\r\n<TR><TD>"), static_cast<size_t>(runs));  // one row a run
  EXPECT_TRUE(page.ends_with("</BODY></HTML>\r\n"));

  // The same name again offers append, overwrite and cancel; overwritten.
  p_->messenger().Script(Answer::kOverwrite);
  items[1]->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(p_->messenger().lastButtons(), Buttons::kAppendOverwriteCancel);
  EXPECT_EQ(FileText(txt), text);
  // A name that cannot be opened says so.
  const std::string folder = p_->dir().path().string();
  dialogs.onFile = [&](const FileChooserRequest&) { return folder; };
  p_->messenger().Script(Answer::kOverwrite);
  items[2]->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"ファイル[ ") + folder + SJ(u8" ]が開けません"));
  // The wait cursor has to be taken back on the failing path as well, or it would stay over the
  // whole program.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // "馬データエリアのみ出力する(CSV形式)": the item names and the values of the
  // horse data area (the default choice: name and number).
  const std::filesystem::path csv = p_->dir() / "uma_area.csv";
  dialogs.onFile = [&](const FileChooserRequest&) { return csv.string(); };
  for (QAction* a : items) {
    if (a->objectName() == QStringLiteral("pmImageOutCsvTop")) a->trigger();
  }
  test::Settle(p_->window());
  EXPECT_EQ(dialogs.files.back().defaultExt, ".csv");
  const O_UD& h = w->screen().Horse();
  // The stored code lacks its century, so the file shows it with "20" in front, ten digits in all.
  EXPECT_EQ(FileText(csv), SJ(u8"馬名,血統登録番号\r\n") + name + h.OUBamei2.str() + ",20" +
                               h.OUIndex.UXCode.str() + "\r\n");
  // "★画面イメージ(HTML)": the page with the area and the tab's rows.
  const std::filesystem::path image = p_->dir() / "uma_image.html";
  dialogs.onFile = [&](const FileChooserRequest&) { return image.string(); };
  for (QAction* a : items) {
    if (a->objectName() == QStringLiteral("pmImageOut")) a->trigger();
  }
  test::Settle(p_->window());
  EXPECT_EQ(dialogs.files.back().defaultExt, ".html");
  const std::string imagePage = FileText(image);
  EXPECT_TRUE(imagePage.starts_with("<HTML>")) << imagePage.substr(0, 100);
  EXPECT_NE(imagePage.find("\r\n<HR>"), std::string::npos);
  // The tag is left open at the end, as the cells of this page may carry attributes; the plain
  // HTML page above has a bare <TD>.
  EXPECT_EQ(CountOf(imagePage, "\r\n<TR><TD"), static_cast<size_t>(runs));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // A setting item stores its check in the main form's flags and opens the
  // pop-up again; the race-limit item is captioned by the limit.
  const bool oneRecord = Shared().UmaData.WindowFlag.IsOn(36);
  emit menu->aboutToShow();
  QAction* setting = menu->findChild<QAction*>(QStringLiteral("pmUdCsvOneRecord"));
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->isChecked(), oneRecord);
  setting->trigger();
  EXPECT_EQ(Shared().UmaData.WindowFlag.IsOn(36), !oneRecord);
  test::Settle(p_->window());
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  setting->trigger();
  EXPECT_EQ(Shared().UmaData.WindowFlag.IsOn(36), oneRecord);
  test::Settle(p_->window());
  menu->hide();
  // A limit of 0 means all races and has its own words in the caption. The caption is made as the
  // menu opens, so the signal is emitted after the change.
  Shared().UmaData.HtmlOutRaceLimit = 0;
  emit menu->aboutToShow();
  EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("pmUdOutRaceLimit"))->text(),
            Q(u8"[設定] 出力レース数の変更 ( 現在 [ 全レース ] )"));
  Shared().UmaData.HtmlOutRaceLimit = 5;
  // On a count tab the two image items are disabled.
  w->screen().tcUDChange(5);
  emit menu->aboutToShow();
  EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("pmImageOut"))->isEnabled());
  EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("pmImageOutCsv"))->isEnabled());
  EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("pmImageOutTop"))->isEnabled());
  w->screen().tcUDChange(0);
}

// "馬データ・★画面イメージ全馬一括(CSV形式)" of the race card: every runner
// through one hidden horse data screen, the item names once.
TEST_F(TfmDumaWindowTest, TheCardWritesEveryRunnerAsScreenImageCsv) {
  TMden* cardWindow = nullptr;
  // Looks for a race with exactly 16 runners, the number that the checks below use. Each card that
  // does not fit is closed and the pointer cleared, so after the loop null means that none was
  // found.
  for (int race = 0; race < 24; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    if (cardWindow->card().runnerCount == 16) break;
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    cardWindow = nullptr;
  }
  ASSERT_NE(cardWindow, nullptr) << "no 16-runner race";
  RaceCard& card = cardWindow->card();
  UmaDataSettings& uma = Shared().UmaData;
  const FlagString kept = uma.WindowFlag;
  uma.WindowFlag.SetOn(16, true);  // item names
  uma.WindowFlag.SetOn(18, true);  // the area at each line's start: every horse shows
  test::FakeCommonDialogs dialogs;
  const std::filesystem::path csv = p_->dir() / "card_uma.csv";
  // A file left from before would bring up the question about overwriting, and the test expects no
  // message at all.
  std::filesystem::remove(csv);
  dialogs.onFile = [&](const FileChooserRequest&) { return csv.string(); };
  // The output pop-up makes its items as it opens.
  QMenu* out = cardWindow->findChild<QMenu*>(QStringLiteral("pmTextOut"));
  ASSERT_NE(out, nullptr);
  emit out->aboutToShow();
  QMenu* sub = cardWindow->findChild<QMenu*>(QStringLiteral("pmOutAllUmaCsv"));
  ASSERT_NE(sub, nullptr);
  QAction* first = nullptr;
  // The item is found by the number in its umaTag property and not by its text or its place in the
  // submenu.
  for (QAction* a : sub->actions()) {
    if (a->property("umaTag").toInt() == 810) first = a;
  }
  ASSERT_NE(first, nullptr);
  const size_t said = Said();
  first->trigger();
  test::Settle(p_->window());
  EXPECT_EQ(Said(), said);
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"馬データ一括出力ファイル名の指定"));
  const std::string text = FileText(csv);
  std::vector<std::string> lines;
  // Splits at "\r\n": from is where a line starts and at where it ends, and the next line begins
  // two characters later. From "a\r\nb\r\n" come "a" and "b"; text after the last line end would
  // not be taken.
  for (size_t from = 0, at = text.find("\r\n"); at != std::string::npos; from = at + 2, at = text.find("\r\n", from)) {
    lines.push_back(text.substr(from, at - from));
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(SJ(u8"馬名,")); }),
            1);
  std::vector<std::string> horses;
  // Starts behind the line of item names. A horse can have several lines, so the names are counted
  // once each, and 16 of them show that no runner was left out.
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string name = lines[i].substr(0, lines[i].find(','));
    if (std::find(horses.begin(), horses.end(), name) == horses.end()) horses.push_back(name);
  }
  EXPECT_EQ(horses.size(), 16u);
  // The hidden screen is gone; the setting is back; no window was opened.
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(uma.WindowFlag.IsOn(16));
  // The output moves the card's cursor along with it and leaves it on the last runner.
  EXPECT_EQ(card.currentRow, 16);
  uma.WindowFlag = kept;
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The newest stored run of a horse dated before `date8`, read from the store
// apart from any window.
bool NewestStoredRunBefore(const std::string& key, const std::string& date8, OS_UD* out) {
  O_UD horse;
  std::string um;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) < 0 || !Vlm().ReadUmaRecord(horse.OUIndex, um) ||
      !Vlm().DecodeUmaRecord(um, horse)) {
    return false;
  }
  Vlm().LoadUmaRuns(horse);
  for (const OS_UD& r : horse.OURuns) {
    if (r.OSStatus != kRunEnd && "20" + r.OSYear.str() + r.OSMonth.str() + r.OSDay.str() < date8) {
      *out = r;
      return true;
    }
  }
  return false;
}

// Tab 0's columns with their titles and cells; ★１ edited through
// "★項目設定" and a width dragged on the title row of ★３; both are there
// again after the program is ended and started.
TEST_F(TfmDumaWindowTest, TabColumnsAndAUserLayoutAndAWidthOutliveARestart) {
  test::SearchDialogCloser closer;
  const std::string raceDay = "20" + day_;
  TMden* cardWindow = nullptr;
  int n = 0;
  for (int race = 0; race < 24 && n == 0; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    const RaceCard& c = cardWindow->card();
    for (int i = 1; i <= c.runnerCount && n == 0; ++i) {
      if (test::StoredRunsBefore(c.runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str(),
                                 raceDay) > 0)
        n = i;
    }
  }
  ASSERT_GT(n, 0);
  RaceCard& card = cardWindow->card();
  // A copy and not a reference: the card is gone after the restart, but the horse is opened again
  // by this key.
  const std::string key = card.runners[static_cast<size_t>(n - 1)].OUIndex.UXCode.str();
  // ★３ shows "タイムS" (122) at its end.
  Shared().UmaData.DispFieldFlag[2] = std::string(UmaDefaultUserLayout(2)) + "1C2";
  ASSERT_TRUE(card.OpenUmaData(n));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  w->screen().tcUDChange(0);
  test::Settle(p_->window());

  // Tab 0: the order "戦歴1" gives, marks of sets not in use left out (item
  // 16 reads " 補" in card mode).
  struct Column {
    int item;
    int markSet;
    const char8_t* title;
  };
  static constexpr Column kTab0[] = {
      {0, 0, u8"日付"}, {1, 0, u8"間"},   {2, 0, u8"開催"},  {3, 0, u8"レース名"}, {4, 0, u8"頭"},
      {5, 0, u8"番"},   {6, 0, u8"人"},   {7, 1, nullptr},   {87, 2, nullptr},     {88, 3, nullptr},
      {115, 4, nullptr}, {116, 5, nullptr}, {117, 6, nullptr}, {118, 7, nullptr},  {119, 8, nullptr},
      {8, 0, u8"着"},   {9, 0, u8"騎手"}, {10, 0, u8"斤量"}, {11, 0, u8"TR"},      {12, 0, u8"距離"},
      {13, 0, u8"状"},  {14, 0, u8"タイム"}, {15, 0, u8"着差"}, {16, 0, u8" 補"}, {17, 0, u8"通過順"},
      {19, 0, u8"B"},   {20, 0, u8" Ave-3F"}, {21, 0, u8"上3F"}, {23, 0, u8"体重"}, {55, 0, u8"±"},
      {24, 0, u8"オッズ"}, {25, 0, u8"賞金"}, {26, 0, u8"R印1"}, {27, 0, u8" PCI"}, {97, 0, u8" PCI3"},
      {99, 0, u8" RPCI"}};
  std::vector<Column> shown;
  for (const Column& c : kTab0) {
    // Set 1 is always expected, the sets from 2 on only when they are in use. The number of
    // columns therefore follows the user's marks.
    if (c.markSet > 1 && !UmaMarkSetInUse(c.markSet)) continue;
    shown.push_back(c);
  }
  QTableWidget* grid = w->grid();
  std::string got;
  for (int item : w->screen().Columns()) got += std::to_string(item) + " ";
  ASSERT_EQ(grid->columnCount(), static_cast<int>(shown.size())) << got;
  OS_UD newest;
  ASSERT_TRUE(NewestStoredRunBefore(key, raceDay, &newest));
  UmaCellPlace first;
  // Row 1 of the cell model is the newest run, which is why its cells are compared with the run
  // read straight from the store.
  first.row = 1;
  for (int c = 0; c < grid->columnCount(); ++c) {
    const Column& col = shown[static_cast<size_t>(c)];
    EXPECT_EQ(w->screen().ColumnItem(c), col.item) << c;
    const QString title = grid->horizontalHeaderItem(c)->text();
    if (col.title != nullptr) {
      EXPECT_EQ(title, Q(col.title)) << c;
    } else {
      EXPECT_EQ(title, ToQString(MarkSymbolText(col.markSet))) << c;
    }
    const UmaCell cell = w->screen().dgUDSDrawCell(col.item, first);
    EXPECT_FALSE(cell.skip) << c;
    // Only four items have their text compared, each in its own format: number 5 reads " 5" and a
    // distance of 1600 reads "1600". The others are only checked for not being skipped.
    switch (col.item) {
      case 0: EXPECT_EQ(cell.text, newest.OSYear.str() + newest.OSMonth.str() + newest.OSDay.str()); break;
      case 5: EXPECT_EQ(cell.text, StrFormat("%2d", StrToIntZ(newest.OSUmaban.view()))); break;
      case 12: EXPECT_EQ(cell.text, StrFormat("%4d", newest.OSKyori)); break;
      case 23:
        // Body weights of 0 and 999 are no real weights and show as " ---"; 480 shows as " 480".
        EXPECT_EQ(cell.text, newest.OSBataiju == 0 || newest.OSBataiju == 999 ? std::string(" ---")
                                                                              : StrFormat(" %3d", newest.OSBataiju));
        break;
      default: break;
    }
  }
  EXPECT_FALSE(w->setItemButton()->isVisibleTo(w));

  // ★１ through "★項目設定": race name, date and number.
  test::FakeItemDialogs items;
  // Stands in for the user's choice: the items 3, 0 and 5 in this order, and true for accepted.
  // The order counts, since the columns must follow it even with the date no longer first.
  items.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen = {ItemLine{3, "", true, false}, ItemLine{0, "", true, false}, ItemLine{5, "", true, false}};
    return true;
  };
  w->screen().tcUDChange(15);
  test::Settle(p_->window());
  ASSERT_TRUE(w->setItemButton()->isVisibleTo(w));
  w->setItemButton()->click();
  test::Settle(p_->window());
  ASSERT_EQ(grid->columnCount(), 3);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), Q(u8"レース名"));

  // ★３: item 122's column dragged to 95 pixels on the title row.
  w->screen().tcUDChange(17);
  test::Settle(p_->window());
  int column = -1;
  for (int c = 0; c < grid->columnCount(); ++c) {
    if (w->screen().ColumnItem(c) == 122) column = c;
  }
  ASSERT_GE(column, 0);
  // resizeSection changes the width but is no mouse action. The release sent to the title row at
  // the column's new right edge is what makes the window store the width, so both steps are
  // needed.
  grid->horizontalHeader()->resizeSection(column, 95);
  QWidget* titles = grid->horizontalHeader()->viewport();
  const QPoint at(grid->columnViewportPosition(column) + 95, 4);
  QMouseEvent release(QEvent::MouseButtonRelease, at, titles->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(titles, &release);
  // The entry ends with the item and the width in six digits each, 000122 and 000095.
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{"003017000122000095"}));

  // The menu was loaded from the running program, so it is let go before that program ends. After
  // Restart the old window pointers are no longer valid, and w is fetched again.
  menu_.reset();
  p_->Restart();
  p_->window().resize(1280, 860);
  p_->window().show();
  const std::string stored = test::ReadAll(p_->dir() / "config/ItemSize.LST");
  EXPECT_EQ(stored, "003017000122000095\r\n");

  // The program again: the horse's window shows ★１ and ★３ as left.
  ASSERT_TRUE(DispUmaData(key));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  w = Windows()[0];
  w->screen().tcUDChange(15);
  test::Settle(p_->window());
  ASSERT_EQ(w->grid()->columnCount(), 3);
  // The items are in the order chosen before the restart, so the order was stored as well as the
  // selection.
  EXPECT_EQ(w->screen().Columns(), (std::vector<int>{3, 0, 5}));
  w->screen().tcUDChange(17);
  test::Settle(p_->window());
  for (int c = 0; c < w->grid()->columnCount(); ++c) {
    if (w->screen().ColumnItem(c) == 122) {
      EXPECT_EQ(w->grid()->columnWidth(c), 95);
    }
  }
  // Saves a picture only if the variable names a folder. It comes after the last check, so the
  // flags and the tab it changes do not affect the result.
  const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    w->screen().SetFlag(uma_flag::kFixDateColumn, true);
    w->screen().SetFlag(uma_flag::kVLines, true);
    w->screen().tcUDChange(2);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    frame->showMaximized();
    test::Settle(p_->window());
    frame->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/horse-data-layout.png"));
  }
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The display-limit panel: the switch through its menu item, its button and
// Shift+F10 kept in step; every control sets its condition; the card race's
// distance, racecourse and class shown on the first show.
TEST_F(TfmDumaWindowTest, TheDisplayLimitPanelSetsTheConditionsItShows) {
  TMden* cardWindow = OpenCard();
  ASSERT_NE(cardWindow, nullptr);
  ASSERT_TRUE(cardWindow->card().OpenUmaData(1));
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  UmaDataScreen& s = w->screen();
  const Denma& race = cardWindow->card().header;
  const auto spin = [w](const char* name) { return w->findChild<QSpinBox*>(QString::fromLatin1(name)); };
  const auto combo = [w](const char* name) { return w->findChild<QComboBox*>(QString::fromLatin1(name)); };
  const auto check = [w](const char* name) { return w->findChild<QCheckBox*>(QString::fromLatin1(name)); };
  const auto tool = [w](const char* name) { return w->findChild<QToolButton*>(QString::fromLatin1(name)); };
  ASSERT_NE(spin("edKyori"), nullptr);
  // The field goes from 1000 to 5000, so a distance outside is shown as the nearer end: 800 would
  // read 1000.
  EXPECT_EQ(spin("edKyori")->value(), std::clamp(race.distance, 1000, 5000));
  // The list begins with racecourse 1, so number 5 is entry 4. A race at any other place is not
  // checked here.
  if (race.place >= 1 && race.place <= 10) EXPECT_EQ(combo("cbxPlace")->currentIndex(), race.place - 1);
  EXPECT_EQ(combo("cbxClass")->currentIndex(), ClassRank9(race.classCode) - 1);

  // The switch may still be on from an earlier test, so it is put to off before the three ways of
  // changing it are tried in turn.
  if (s.GenteiOn()) s.mmGenteiClick(false);
  QWidget* panel = w->genteiPanel();
  QAction* item = w->settingsMenu()->findChild<QAction*>(QStringLiteral("mmGentei"));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(panel->isVisibleTo(w));
  item->trigger();
  EXPECT_TRUE(s.GenteiOn());
  EXPECT_TRUE(panel->isVisibleTo(w));
  EXPECT_TRUE(tool("spbGentei")->isChecked());
  tool("spbGentei")->click();
  EXPECT_FALSE(s.GenteiOn());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(panel->isVisibleTo(w));
  w->ShowWindow();  // in front: its function keys take Shift+F10
  PressDumaKey(w, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(s.GenteiOn());
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(tool("spbGentei")->isChecked());

  // Each control and the condition it sets.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<bool(const UmaGentei&)> set;
  };
  const Case cases[] = {
      {"spbD", [&] { tool("spbD")->click(); }, [](const UmaGentei& g) { return g.surface == kGenteiSurfaceDirt; }},
      {"spbS", [&] { tool("spbS")->click(); }, [](const UmaGentei& g) { return g.surface == kGenteiSurfaceJump; }},
      {"spbYaya", [&] { tool("spbYaya")->click(); }, [](const UmaGentei& g) { return !g.going[1] && g.going[0]; }},
      {"ckbKyori", [&] { check("ckbKyori")->click(); }, [](const UmaGentei& g) { return g.distanceOn; }},
      {"edKyoriRange", [&] { spin("edKyoriRange")->setValue(400); },
       [](const UmaGentei& g) { return g.distanceRange == 400; }},
      {"edTousuHigh", [&] { spin("edTousuHigh")->setValue(12); }, [](const UmaGentei& g) { return g.fieldHigh == 12; }},
      {"edKinryoLow", [&] { spin("edKinryoLow")->setValue(500); }, [](const UmaGentei& g) { return g.weightLow == 500; }},
      {"ckbClass", [&] { check("ckbClass")->click(); }, [](const UmaGentei& g) { return g.classOn; }},
      {"cbxClassX", [&] { combo("cbxClassX")->setCurrentIndex(2); },
       [](const UmaGentei& g) { return g.classHow == kGenteiClassOnly; }},
      {"ckbNotHande", [&] { check("ckbNotHande")->click(); }, [](const UmaGentei& g) { return g.handicapNot; }},
      {"ckbHinba", [&] { check("ckbHinba")->click(); }, [](const UmaGentei& g) { return g.filliesOnly; }},
      {"cbxKimete", [&] { combo("cbxKimete")->setCurrentIndex(5); }, [](const UmaGentei& g) { return g.style == 5; }},
      {"cbxChaku", [&] { combo("cbxChaku")->setCurrentIndex(10); }, [](const UmaGentei& g) { return g.finish == 10; }},
      {"ckbPlace", [&] { check("ckbPlace")->click(); }, [](const UmaGentei& g) { return g.placeOn; }},
      {"cbxPlace", [&] { combo("cbxPlace")->setCurrentIndex(11); }, [](const UmaGentei& g) { return g.place == 11; }},
      {"ckbCourseGroup", [&] { check("ckbCourseGroup")->click(); },
       [](const UmaGentei& g) { return g.courseGroupOn; }},
      {"cbxJiki", [&] { combo("cbxJiki")->setCurrentIndex(8); }, [](const UmaGentei& g) { return g.season == 8; }},
  };
  for (const Case& c : cases) {
    // The limit must be applied exactly once for each action. No rise would mean a control that is
    // not connected, and a rise of 2 a control whose signals run the limit twice. The cases run
    // one after another on the same window, so each must really change its control; setting a
    // value that is already there sends no signal.
    const int applied = s.LimitApplied();
    c.act();
    EXPECT_TRUE(c.set(s.Gentei())) << c.what;
    EXPECT_EQ(s.LimitApplied(), applied + 1) << c.what;
  }
  // PageDown: the next runner keeps the conditions.
  const UmaGentei kept = s.Gentei();
  PressDumaKey(w, Qt::Key_PageDown);
  EXPECT_EQ(s.CardRow(), 2);
  // The whole set is compared, so a condition lost on the way to the next runner is noticed. The
  // checks on the controls show that the panel still agrees with it.
  EXPECT_EQ(s.Gentei(), kept);
  EXPECT_TRUE(check("ckbKyori")->isChecked());
  EXPECT_EQ(spin("edKyoriRange")->value(), 400);
  // "変更" without course groups says so; the label stays "未指".
  if (CourseGroups().groups.empty()) {
    const size_t said = Said();
    tool("spbSelCourseGroup")->click();
    EXPECT_EQ(Said(), said + 1);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("sttCondCG"))->text(), Q(u8"未指"));
  }
  s.mmGenteiClick(false);
}

// The stored turf runs of a horse by racecourse (1-10, other) as the count
// tab "度数2" shows them: read runs not cancelled before the start, placed by
// their arrival order (a local run without one by its confirmed order).
std::array<std::array<int, 6>, 11> StoredTurfByPlace(const std::string& key) {
  std::array<std::array<int, 6>, 11> counts{};
  O_UD horse;
  std::string um;
  if (Vlm().FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) < 0 || !Vlm().ReadUmaRecord(horse.OUIndex, um) ||
      !Vlm().DecodeUmaRecord(um, horse)) {
    return counts;
  }
  Vlm().LoadUmaRuns(horse);
  for (const OS_UD& r : horse.OURuns) {
    // The runs end at the first end marker, so nothing behind it is counted.
    if (r.OSStatus == kRunEnd) break;
    if (r.OSStatus < 1 || r.OSStatus > 3 || (r.OSIjyo >= 1 && r.OSIjyo <= 3) || (r.OSCourseFlags & 0x83) != 0) continue;
    const int place = StrToIntZ(r.OSJyoCD.view());
    const bool central = place >= 1 && place <= 10;
    // Rows 0 to 9 are the racecourses 1 to 10 and row 10 is everywhere else. Columns 0 to 4 are
    // the places 1 to 5, and column 5 takes the rest. A second place at racecourse 5 goes to
    // counts[4][1]; a local run with arrival order 0 and confirmed order 3 goes to counts[10][2].
    const int pos = !central && r.OSNyusen == 0 ? r.OSKakutei : r.OSNyusen;
    ++counts[central ? static_cast<size_t>(place - 1) : 10][pos >= 1 && pos <= 5 ? static_cast<size_t>(pos - 1) : 5];
  }
  return counts;
}

TEST_F(TfmDumaWindowTest, TheSecondCountTabCountsTheStoredTurfRunsByRacecourse) {
  // A turf race of the day: its finishers have a turf run.
  TMden* cardWindow = nullptr;
  for (int race = 0; race < 24; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    if ((cardWindow->card().header.courseFlags & 0x83) == 0) break;
  }
  const RaceCard& card = cardWindow->card();
  // Asserted again after the loop, which also ends when none of the 24 races was on turf.
  ASSERT_EQ(card.header.courseFlags & 0x83, 0);
  ASSERT_TRUE(DispRaceResult(card.raceKey, card.header.month + card.header.dayOfMonth, "",
                             OpenContext{card.ownNode, cardWindow}));
  test::Settle(p_->window());
  const std::vector<TfmDsei*> results = test::ChildWindows<TfmDsei>(p_->session());
  ASSERT_EQ(results.size(), 1u);
  results[0]->grid()->setCurrentIndex(results[0]->grid()->model()->index(1, 0));
  QMenu menu;
  PrepareResultsGridMenu(*results[0], menu);
  for (QAction* a : menu.actions()) {
    if (a->objectName() == QStringLiteral("mmDispUma")) a->trigger();
  }
  test::Settle(p_->window());
  ASSERT_EQ(Windows().size(), 1u);
  TfmDUMA* w = Windows()[0];
  UmaDataScreen& s = w->screen();
  // The stored counts take every run and use the arrival order, so the display limit and the
  // setting for the confirmed order must both be off for the tab to agree with them.
  if (s.GenteiOn()) s.mmGenteiClick(false);
  if (s.Flag(uma_flag::kDosuKakutei)) s.mmSumKakuteiClick(false);
  // A finisher with turf runs.
  std::array<std::array<int, 6>, 11> stored{};
  // Besides giving the total it refills stored for the horse now in the window. The walk over the
  // finishers calls it after each step, so when it stops, stored belongs to the horse that the tab
  // is checked against.
  const auto turfRuns = [&] {
    stored = StoredTurfByPlace(s.Horse().OUIndex.UXCode.str());
    int n = 0;
    for (const auto& place : stored) {
      for (int c : place) n += c;
    }
    return n;
  };
  while (turfRuns() == 0 && s.ListPosition() + 1 < s.ListSize()) PressDumaKey(w, Qt::Key_PageDown);
  ASSERT_GT(turfRuns(), 0);

  w->tabs()->setCurrentIndex(6);  // "度数2"
  test::Settle(p_->window(), 5);
  EXPECT_EQ(s.Tab(), 6);
  EXPECT_TRUE(w->dosuPanel()->isVisibleTo(w));
  EXPECT_FALSE(w->grid()->isVisibleTo(w));
  auto* turf = w->findChild<QToolButton*>(QStringLiteral("spbDosuT"));
  ASSERT_NE(turf, nullptr);
  EXPECT_TRUE(w->dosuPanel()->surfaceBar()->isVisibleTo(w));
  EXPECT_TRUE(w->findChild<QToolButton*>(QStringLiteral("spbDosu4"))->isChecked());  // four counts at first
  auto* rate = w->findChild<QToolButton*>(QStringLiteral("spbRenRate"));
  // Clicked only when it is off, since a click on a button that is already on would take the rate
  // away.
  if (!rate->isChecked()) rate->click();
  turf->click();
  test::Settle(p_->window(), 5);
  EXPECT_EQ(s.DosuSurface(), 1);
  EXPECT_EQ(s.dgDosuADrawCell(1, 0).text, SJ(u8"場所別・芝"));
  // Each racecourse row: four counts, the runs and the top-two rate.
  for (int row = 1; row <= 11; ++row) {
    const std::array<int, 6>& c = stored[static_cast<size_t>(row - 1)];
    const int runs = c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
    // Places from 4 on are put together in the last count. Counts of 2, 1, 0, 1, 0, 3 are 7 runs
    // with a top-two rate of 3 * 100 / 7, and read " 2- 1- 0- 4 ( 7) 42.9%". A racecourse without
    // runs gets a fixed text, which also avoids dividing by 0.
    const std::string want =
        runs == 0 ? SJ(u8"(未)")
                  : StrFormat("%2d-%2d-%2d-%2d (%2d)%5.1f%%", c[0], c[1], c[2], c[3] + c[4] + c[5], runs,
                              (c[0] + c[1]) * 100.0 / runs);
    EXPECT_EQ(s.dgDosuADrawCell(1, row).text, want) << row;
  }
  // The grid paints the model: the title's blue, the labels' light cyan.
  QTableWidget* grid = w->dosuPanel()->grid();
  EXPECT_EQ(grid->rowCount(), 14);
  const QImage image = grid->grab().toImage();
  // visualRect counts from the grid's viewport but the image covers the whole widget, so the
  // rectangles are moved by the viewport's position. The pixels are read close to the lower right
  // corner of the cell, and the mask drops the alpha part before the comparison.
  const QRect title = grid->visualRect(grid->model()->index(0, 1)).translated(grid->viewport()->pos());
  const QRect label = grid->visualRect(grid->model()->index(1, 0)).translated(grid->viewport()->pos());
  EXPECT_EQ(image.pixel(title.right() - 3, title.bottom() - 2) & 0xFFFFFF, 0x403FC0u);
  EXPECT_EQ(image.pixel(label.right() - 3, label.bottom() - 2) & 0xFFFFFF, 0xC0FFFFu);
  // "６" and "単" repaint; "全" counts every surface again.
  w->findChild<QToolButton*>(QStringLiteral("spbDosu6"))->click();
  EXPECT_TRUE(s.DosuSixCounts());
  for (int row = 1; row <= 11; ++row) {
    const std::array<int, 6>& c = stored[static_cast<size_t>(row - 1)];
    const int runs = c[0] + c[1] + c[2] + c[3] + c[4] + c[5];
    if (runs == 0) continue;
    // With six counts the same example reads " 2- 1- 0- 1- 0- 3  42.9": the last three places
    // stand apart, the number of runs is left out and the rate is the same.
    EXPECT_EQ(s.dgDosuADrawCell(1, row).text, StrFormat("%2d-%2d-%2d-%2d-%2d-%2d %5.1f", c[0], c[1], c[2], c[3], c[4],
                                                        c[5], (c[0] + c[1]) * 100.0 / runs))
        << row;
  }
  w->findChild<QToolButton*>(QStringLiteral("spbDosuA"))->click();
  EXPECT_EQ(s.DosuSurface(), 0);
  w->tabs()->setCurrentIndex(0);
  test::Settle(p_->window(), 5);
  EXPECT_FALSE(w->dosuPanel()->isVisibleTo(w));
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
}

// The opponent list of a card runner (F7): its caption under the horse
// window, the place rows of the latest race against the stored result, the
// card's runners in lime, F6 and F9.
TEST_F(TfmDumaWindowTest, F7ListsTheCardHorsesOpponentsWithTheCardsRunnersInLime) {
  // A card runner with stored runs before the race.
  const std::string raceDay = "20" + day_;
  TMden* cardWindow = nullptr;
  int n = 0;
  for (int race = 0; race < 24 && n == 0; ++race) {
    cardWindow = OpenCard(race);
    ASSERT_NE(cardWindow, nullptr);
    const RaceCard& c = cardWindow->card();
    for (int i = 1; i <= c.runnerCount && n == 0; ++i) {
      if (test::StoredRunsBefore(c.runners[static_cast<size_t>(i - 1)].OUIndex.UXCode.str(),
                                 raceDay) > 0)
        n = i;
    }
  }
  ASSERT_GT(n, 0);
  RaceCard& card = cardWindow->card();
  ASSERT_TRUE(card.OpenUmaData(n));
  test::Settle(p_->window());
  const std::vector<TfmDUMA*> horses = Windows();
  ASSERT_EQ(horses.size(), 1u);
  UmaDataScreen& s = horses[0]->screen();
  s.FunctionKeyPressed(7);
  test::Settle(p_->window());
  std::vector<TfmLuma*> lists;
  // The opponent list is itself a subwindow, so the cast is made on the subwindow and not on a
  // widget inside it.
  for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
    if (auto* l = qobject_cast<TfmLuma*>(sub)) lists.push_back(l);
  }
  ASSERT_EQ(lists.size(), 1u);
  TfmLuma* w = lists[0];
  LumaList& list = w->list();

  const std::string name(TrimBlanks(s.Horse().OUIndex.UXName.view()));
  const WindowHistory::Node* node = p_->vlm().History.Find(w->node());
  ASSERT_NE(node, nullptr);
  // The expected caption gets the same cut to 30 as the real one, so a long name does not fail
  // here.
  EXPECT_EQ(node->caption, SjisCut(SJ(u8"対戦馬一覧・") + name, 30));
  EXPECT_EQ(node->parent, s.OwnNode());
  EXPECT_TRUE(w->grid()->isVisibleTo(w));
  EXPECT_EQ(HelpContextOf(w), 22101);
  // The race marks and check badges are drawn beside the text, not in it.
  EXPECT_NE(dynamic_cast<LumaCellDelegate*>(w->grid()->itemDelegate()), nullptr);
  ASSERT_GT(list.RunCount(), 0);
  // There is one column for each run and one more, column 0; run 1, the latest, is therefore in
  // column 1.
  EXPECT_EQ(w->grid()->columnCount(), list.RunCount() + 1);

  // "1走前": the stored result of the latest race, place by place.
  const OS_UD& run = list.Run(1);
  const std::string entries =
      p_->vlm().GetJraRaceData(RunRaceKey(run), 300 + std::min<int>(run.OSSyussoTosu, 28));
  // A first pass counts how many runners share each place, and the second checks only places held
  // by one. In a dead heat two horses have the same place, and the stored result alone does not
  // tell which row each of them gets.
  std::vector<int> seen(29, 0);
  int checked = 0;
  for (size_t at = 0; at + race_slots::kIdxUnit <= entries.size(); at += race_slots::kIdxUnit) {
    const std::string_view e = std::string_view(entries).substr(at, race_slots::kIdxUnit);
    const int place = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.kakutei, 2));
    if (place >= 1 && place <= 18) ++seen[static_cast<size_t>(place)];
  }
  for (size_t at = 0; at + race_slots::kIdxUnit <= entries.size(); at += race_slots::kIdxUnit) {
    const std::string_view e = std::string_view(entries).substr(at, race_slots::kIdxUnit);
    const int place = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.kakutei, 2));
    if (place < 1 || place > 18 || seen[static_cast<size_t>(place)] != 1) continue;
    const std::string want(
        TrimBlanks(SjisCut(race_row::Field(e, race_row::kIdxRunner.name18, 18), 18)));
    // Place 1 is in row 3, so the row is 2 + place. Only the end of the text is compared, as
    // something may stand before the name.
    EXPECT_TRUE(w->grid()->item(2 + place, 1)->text().endsWith(ToQString(want))) << place;
    ++checked;
  }
  // Makes sure that the loop compared something; with no entries it would pass without a single
  // check.
  EXPECT_GT(checked, 0);

  // Every card runner that met the horse is on lime, the horse on yellow.
  EXPECT_EQ(list.cardKeys().size(), static_cast<size_t>(card.runnerCount));
  int opponent = 0;
  for (int c = 1; c <= list.RunCount(); ++c) {
    for (int place = 1; place <= 18; ++place) {
      const LumaSlot* slot = list.SlotAt(c, place);
      if (slot == nullptr) continue;
      const QColor back = w->grid()->item(2 + place, c)->background().color();
      // The horse itself is one of the card's runners, so it has to be recognised before the lime
      // check, or yellow would never be expected. The first horse of column 1 that is neither is
      // kept for F6. Places without a slot are passed over.
      if (slot->uma.UXCode.view() == list.HorseKey()) {
        EXPECT_EQ(back, ToQColor(vga::kYellow));
      } else if (list.CheckMark(slot->uma.UXCode.view())) {
        EXPECT_EQ(back, ToQColor(vga::kLime));
      } else if (c == 1 && opponent == 0) {
        opponent = place;
      }
    }
  }

  // F6 on an opponent of the latest race: white on red.
  ASSERT_GT(opponent, 0);
  // F6 works on the current cell, so the opponent's cell is chosen first. The list then holds that
  // horse's key as its highlight, and the cell is painted to match.
  w->grid()->setCurrentCell(2 + opponent, 1);
  w->FunctionKeyPressed(6);
  EXPECT_EQ(w->grid()->item(2 + opponent, 1)->background().color(), ToQColor(vga::kRed));
  EXPECT_EQ(list.highlight(), list.SlotAt(1, opponent)->uma.UXCode.str());

  // F9: that race's results.
  const size_t before = test::ChildWindows<TfmDsei>(p_->session()).size();
  w->FunctionKeyPressed(9);
  test::Settle(p_->window());
  EXPECT_EQ(test::ChildWindows<TfmDsei>(p_->session()).size(), before + 1);
}

}  // namespace
}  // namespace zelq
