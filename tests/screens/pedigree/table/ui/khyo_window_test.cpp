// The pedigree table on the offscreen platform, in the program as main()
// starts it, over a registered generated season: opened from a race card of
// the race-day menu with Shift+F3, its panels and cells against the stored
// breeding records, an ancestor made the subject and back, the colouring
// mode and background kept through the settings file; the horse data's F9
// and the horse-name search's pop-up open it too.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/horse/namesearch/ui/duma_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/pedigree/table/khyo_runners.h"
#include "screens/pedigree/table/ui/khyo_image.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "store/o_ud.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_names.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// The name of a stored breeding horse, as the table shows it.
std::string KhyoHnName(int number, int sex) {
  // Callers take an empty result to mean that the breeding horse is not stored.
  const std::string record = Vlm().GetHanshokuRecord(number, sex);
  return ZenkakuFieldText(jv::HnView(record)[jv::Hn::Bamei], 36);
}

// The name as the table shows it: "*" in front of an import.
std::string KhyoHnShown(int number, int sex) {
  const jv::HnView hn(Vlm().GetHanshokuRecord(number, sex));
  return (hn.Int(jv::Hn::HansyokuMochiKubun) == 3 ? "*" : "") + KhyoHnName(number, sex);
}

// The number of the dam or, with dam false, of the sire. A value above 0 is what the callers count
// as a known parent.
int KhyoHnParent(int number, int sex, bool dam) {
  const jv::HnView hn(Vlm().GetHanshokuRecord(number, sex));
  return hn.Int(dam ? jv::Hn::HansyokuMNum : jv::Hn::HansyokuFNum);
}

// Sends the double click alone, without the press and release that come before it on a real mouse.
// The default point lies just inside the corner, so it also hits small labels.
void KhyoDoubleClick(QWidget* w, QPoint at = {4, 4}) {
  QMouseEvent e(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// One started program and one generated season serve the whole suite, so settings and marks
// changed by a test are seen by the next one. Tests therefore put back what they change, while
// TearDown takes care of the windows and the race-day menu.
class TfmKHyoWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    day_ = p_->RegisterSmallSeason();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  // The order matters: cards are opened over menu_, so their windows are closed and the pending
  // events handled before the menu is destroyed.
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    menu_.reset();
  }
  // Screen windows that are sub-windows themselves.
  template <class W>
  static std::vector<W*> Subs() {
    // Collects the open sub-windows of type W. The cast drops the others, so cards and other
    // screens do not disturb the counts in the tests.
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
    }
    return out;
  }
  std::vector<TfmKHyo*> Tables() { return Subs<TfmKHyo>(); }
  // Opens the card of the race with this index. The menu is loaded with the season's day on the
  // first call of a test and shared by the later ones. The result is null when the day cannot be
  // loaded.
  TMden* OpenCard(int index = 0) {
    if (menu_ == nullptr) {
      menu_ = std::make_unique<TDden>(view_);
      if (!menu_->LoadRaceDay(day_)) return nullptr;
    }
    return OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), index, p_->vlm().RaceCardRoot, false,
                        &p_->window());
  }
  // The first runner of the day's first card whose sire and dam are stored.
  TMden* CardWithPedigree(int* row) {
    // Goes through the races until a runner fits and returns with his card open. The row is
    // written on success alone and counts from 1, so row 3 is runners[2].
    for (int race = 0; race < 24; ++race) {
      TMden* card = OpenCard(race);
      if (card == nullptr) return nullptr;
      const RaceCard& c = card->card();
      for (int i = 1; i <= c.runnerCount; ++i) {
        const UmaIndexEntry& e = c.runners[static_cast<size_t>(i - 1)].OUIndex;
        // Names of both parents are not enough: the sire's sire and the dam's sire must be known
        // too, since the first test compares slots 3 and 5 with the stored records.
        if (!KhyoHnName(e.UXKtF1Code, 1).empty() && !KhyoHnName(e.UXKtM1Code, 2).empty() &&
            KhyoHnParent(e.UXKtF1Code, 1, false) > 0 && KhyoHnParent(e.UXKtM1Code, 2, false) > 0) {
          *row = i;
          return card;
        }
      }
      // A card without a suitable runner is closed again, so that just the returned one stays
      // open.
      card->close();
    }
    return nullptr;
  }

  static test::StartedProgram* p_;
  static std::string day_;
  // Declared before menu_, which is built on it, so that it is destroyed after the menu.
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmKHyoWindowTest::p_ = nullptr;
std::string TfmKHyoWindowTest::day_;

TEST_F(TfmKHyoWindowTest, FromTheCardWithItsAncestorsBackAndKeptMode) {
  TVLM& v = p_->vlm();
  int row = 0;
  TMden* cardWindow = CardWithPedigree(&row);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  // The function key acts on the card's current row, so the row has to be set before the key is
  // sent.
  card.currentRow = row;
  const UmaIndexEntry& e = card.runners[static_cast<size_t>(row - 1)].OUIndex;
  card.FunctionKeyPressed(23);  // Shift+F3 "血統表"
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u) << (p_->messenger().texts().empty()
                                         ? ""
                                         : p_->messenger().texts().back());
  TfmKHyo* w = Tables()[0];
  // A reference to the window's own table: after a double click or a step back the same t shows
  // the new subject.
  const KettoTable& t = w->table();
  const std::string horse(t.slot(0).name);
  // The table keeps the registration number in full, the index without its first two digits.
  EXPECT_EQ(t.slot(0).kettoNo.substr(2), e.UXCode.str());
  EXPECT_EQ(w->windowTitle(), ToQString(RunnerCaption(row, horse)));
  const WindowHistory::Node* node = v.History.Find(w->node());
  ASSERT_NE(node, nullptr);
  // The table hangs under the card in the window history, as it was opened from there.
  EXPECT_EQ(node->parent, card.ownNode);
  // The panels and two cells against the stored breeding records.
  const std::string sire = KhyoHnName(e.UXKtF1Code, 1);
  EXPECT_EQ(w->nameLabel(1)->text(), ToQString(KhyoHnShown(e.UXKtF1Code, 1)));
  EXPECT_EQ(w->nameLabel(2)->text(), ToQString(KhyoHnShown(e.UXKtM1Code, 2)));
  const int sireSire = KhyoHnParent(e.UXKtF1Code, 1, false);
  const int damSire = KhyoHnParent(e.UXKtM1Code, 2, false);
  const KettoOptions& o = w->options();
  // The slot holds the bare name; the "*" of an import is added when a cell or label is drawn,
  // hence the two different helpers here.
  EXPECT_EQ(t.slot(3).name, KhyoHnName(sireSire, 1));
  EXPECT_EQ(KettoCellOf(t, 3, 120, 100, o, false).main, KhyoHnShown(sireSire, 1));
  EXPECT_EQ(KettoCellOf(t, 5, 120, 100, o, false).main, KhyoHnShown(damSire, 1));
  // The drawing begins with the grandparents, so a point near its top left corner belongs to slot
  // 3, the sire's sire; the parents have panels of their own.
  EXPECT_EQ(SlotAt(10, 10, w->percent()), 3);
  EXPECT_TRUE(w->ageLabel()->text().startsWith(
      ToQString(std::string(SexName(static_cast<uint8_t>(t.sex))))));
  EXPECT_FALSE(w->button("spbBack")->isEnabled());
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 12), SJ(u8"閉じる"));

  // A double click on the sire's panel makes the sire the subject; back returns.
  KhyoDoubleClick(w->line2Label(1));
  test::Settle(p_->window());
  EXPECT_EQ(t.slot(0).name, sire);
  EXPECT_EQ(w->windowTitle(), ToQString(SJ(u8"血統表 ") + sire));
  // With the sire as subject the tree moves up one generation: the horse that was in slot 3 is now
  // in slot 1.
  EXPECT_EQ(t.slot(1).name, KhyoHnName(sireSire, 1));
  EXPECT_EQ(v.History.Find(w->node())->caption, SJ(u8"血統表 ") + sire);
  ASSERT_TRUE(w->button("spbBack")->isEnabled());
  w->button("spbBack")->click();
  EXPECT_EQ(t.slot(0).name, horse);
  // The single move has been taken back, so no step is left and the button goes off again.
  EXPECT_FALSE(w->button("spbBack")->isEnabled());

  // "全クロス" and the table background, kept through the settings file.
  w->button("spbCross")->click();
  EXPECT_EQ(w->options().mode, kKettoAllCrosses);
  QAction* back = w->findChild<QAction*>(QStringLiteral("mmUseBackColor"));
  ASSERT_NE(back, nullptr);
  back->setChecked(true);
  EXPECT_TRUE(w->options().useBackColor);
  w->close();
  test::Settle(p_->window());
  EXPECT_TRUE(Tables().empty());
  // The file is written first, then the two characters are cleared in memory and the file is read
  // back. Without the clearing the values left in memory would satisfy the checks even if nothing
  // had been saved.
  ASSERT_TRUE(v.SaveIniFile());
  v.KettoHyo.Flags.Set(1, '0');
  v.KettoHyo.Flags.Set(2, '0');
  ASSERT_TRUE(v.LoadIniFile());
  card.FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  // The earlier window is closed, so w has to point to the new one, which takes its mode and
  // background from the loaded flags.
  w = Tables()[0];
  EXPECT_EQ(w->options().mode, kKettoAllCrosses);
  EXPECT_TRUE(w->button("spbCross")->isChecked());
  EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mmUseBackColor"))->isChecked());
  // Back to the defaults for the other tests.
  w->SetMode(kKettoCheckSire);
  w->findChild<QAction*>(QStringLiteral("mmUseBackColor"))->setChecked(false);
  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    w->SetMode(kKettoAllCrosses);
    w->resize(1000, 720);
    test::Settle(p_->window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/pedigree-table.png"));
    w->SetMode(kKettoCheckSire);
  }
  // Esc closes.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // The key goes to the drawing, so this also checks that the window reacts to keys arriving
  // there.
  QApplication::sendEvent(w->image(), &esc);
  test::Settle(p_->window());
  EXPECT_TRUE(Tables().empty());
}

std::string KhyoFileText(const std::filesystem::path& path) {
  // Binary mode keeps the line ends and the bytes of the Japanese text as they were written. A
  // file that cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int KhyoCount(const std::string& text, const std::string& part) {
  int n = 0;
  // The search goes on one character after each hit, so overlapping hits count separately: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Where the workspace has room the table opens on all five generations:
// its drawing whole, without a scroll bar.
TEST_F(TfmKHyoWindowTest, OpensOnAllFiveGenerationsWhereTheWorkspaceHasRoom) {
  // The suite's usual window is smaller. The events are settled before the table opens, so that it
  // finds the workspace at its new size.
  p_->window().resize(1600, 1000);
  test::Settle(p_->window());
  int row = 0;
  TMden* cardWindow = CardWithPedigree(&row);
  ASSERT_NE(cardWindow, nullptr);
  cardWindow->card().currentRow = row;
  cardWindow->card().FunctionKeyPressed(23);  // Shift+F3 "血統表"
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyo* w = Tables()[0];
  auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("plImage"));
  ASSERT_NE(scroll, nullptr);
  const QWidget* drawing = scroll->widget();
  EXPECT_GE(w->image()->width(), w->image()->sizeHint().width());
  EXPECT_GE(scroll->viewport()->width(), drawing->width());
  EXPECT_GE(scroll->viewport()->height(), drawing->height());
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  // The table must not gain its room by reaching past the right edge of the workspace.
  EXPECT_LE(w->geometry().right(), p_->window().mdiArea()->viewport()->width());
  // The main window belongs to the whole suite, so it gets its usual size back.
  p_->window().resize(1280, 860);
  test::Settle(p_->window());
}

TEST_F(TfmKHyoWindowTest, F8WritesTheHtmlPagesOfTheShownHorse) {
  TVLM& v = p_->vlm();
  int row = 0;
  TMden* cardWindow = CardWithPedigree(&row);
  ASSERT_NE(cardWindow, nullptr);
  cardWindow->card().currentRow = row;
  cardWindow->card().FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyo* w = Tables()[0];
  const std::string horse = w->table().slot(0).name;
  const std::filesystem::path out = p_->dir() / "ketto5.htm";
  test::FakeCommonDialogs dialogs;
  // Answers the file dialog with the path in the program's own directory; both pages are written
  // there.
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(out); };

  // "[設定] クロス馬リストを付加する" is kept in character 3.
  auto popup = [&] {
    // Popups still open are closed first, so that the active popup after F8 can only be the menu
    // this key has dropped.
    for (QWidget* open = QApplication::activePopupWidget(); open != nullptr;
         open = QApplication::activePopupWidget()) {
      open->close();
    }
    test::Settle(p_->window());
    w->FunctionKey(8);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(shown, nullptr);
    if (shown != nullptr) EXPECT_EQ(shown->objectName(), QStringLiteral("pmTextOut"));
    return shown;
  };
  // The switch may start in either state, as the flags are shared by the suite; the loop below
  // must end with it on.
  const bool appended = w->options().appendCrossHtml;
  // If the switch starts off, the first pass turns it on and the loop ends. If it starts on, the
  // first pass turns it off and the second on again. Each pass checks the tick before the click
  // and the flag after it.
  for (int step = 0; step < 2; ++step) {
    QMenu* menu = popup();
    ASSERT_NE(menu, nullptr);
    QAction* cross = menu->findChild<QAction*>(QStringLiteral("pmOutCrossList"));
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->isChecked(), step == 0 ? appended : !appended);
    cross->trigger();
    menu->close();
    test::Settle(p_->window());
    EXPECT_EQ(v.KettoHyo.Flags.IsOn(3), step == 0 ? !appended : appended);
    if (w->options().appendCrossHtml) break;
  }
  QMenu* menu = popup();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(w->options().appendCrossHtml);
  QAction* five = menu->findChild<QAction*>(QStringLiteral("pmOutHtml"));
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->text(), ToQString(SJ(u8"５代血統表・HTML形式出力")));
  menu->close();
  // The action is triggered after its menu has closed, so no popup is open while the page is
  // written.
  five->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(dialogs.files.size(), 1u);
  std::string page = KhyoFileText(out);
  EXPECT_NE(page.find("<H3>" + HtmlEscape(SJ(u8"５代血統表　") + horse) + "</H3>"),
            std::string::npos);
  // Five generations need 2^5 = 32 rows, one for each ancestor of the last column, and so 31
  // places where one row ends and the next begins.
  EXPECT_EQ(KhyoCount(page, "</TR><TR>"), 31);
  EXPECT_NE(page.find(HtmlEscape(ShownName(w->table().slot(1)))), std::string::npos);
  // The cross list follows the table.
  const size_t tableEnd = page.find("</TR></TABLE>");
  ASSERT_NE(tableEnd, std::string::npos);
  // The cross list is built from a copy, so the window's own slots are left as they are.
  KettoSlots ancestors = w->table().ancestors;
  if (!BuildCrossList(ancestors, w->options().mode == kKettoAllCrosses, w->options().malesOnly)
           .empty()) {
    // The closing tags take 13 characters and two more stand between them and the list, so its "["
    // is expected at offset 15. A horse without crosses has no list, and then nothing is checked
    // here.
    EXPECT_EQ(page.substr(tableEnd + 15, 1), "[");
  }

  // The three-generation page, replacing the file.
  std::filesystem::remove(out);
  menu = popup();
  ASSERT_NE(menu, nullptr);
  menu->close();
  menu->findChild<QAction*>(QStringLiteral("HTML2"))->trigger();
  test::Settle(p_->window());
  page = KhyoFileText(out);
  EXPECT_NE(page.find(SJ(u8"３代血統表　")), std::string::npos);
  // Three generations give 2^3 = 8 rows and so 7 joins between them.
  EXPECT_EQ(KhyoCount(page, "</TR><TR>"), 7);
}

TEST_F(TfmKHyoWindowTest, TheHorseDataAndTheNameSearchOpenTheSameWindow) {
  int row = 0;
  TMden* cardWindow = CardWithPedigree(&row);
  ASSERT_NE(cardWindow, nullptr);
  // A copy and not a reference, because the card that owns the runners is closed in the next line
  // while e is used to the end of the test.
  const UmaIndexEntry e = cardWindow->card().runners[static_cast<size_t>(row - 1)].OUIndex;
  cardWindow->close();
  test::Settle(p_->window());
  // F9 of the horse data.
  ASSERT_TRUE(
      p_->vlm().Screens().Call(DispUmaDataReq{e.UXCode.str()}, OpenContext{0, &p_->window()}));
  test::Settle(p_->window());
  std::vector<TfmDUMA*> data = test::ChildWindows<TfmDUMA>(p_->session());
  ASSERT_EQ(data.size(), 1u);
  data[0]->screen().FunctionKeyPressed(9);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  EXPECT_EQ(Tables()[0]->table().slot(0).kettoNo.substr(2), e.UXCode.str());
  Tables()[0]->close();
  test::Settle(p_->window());
  // The horse-name search's pop-up on the trainer's horses.
  ASSERT_GT(e.UXChokCode, 0);
  ASSERT_TRUE(
      p_->vlm().Screens().Call(DispDumaByCodeReq{e.UXChokCode}, OpenContext{0, &p_->window()}));
  test::Settle(p_->window());
  std::vector<TDuma*> names = Subs<TDuma>();
  ASSERT_EQ(names.size(), 1u);
  ASSERT_GT(names[0]->search().count(), 0);
  QMenu* popup = names[0]->BuildPopup(1, 0);
  QAction* item = popup->findChild<QAction*>(QStringLiteral("pmKettoHyo"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  // The caller owns the popup built for it; the action has already run by then.
  delete popup;
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  // The first entry need not be the runner from the card, so the check is only that some
  // registered horse was loaded.
  EXPECT_FALSE(Tables()[0]->table().slot(0).kettoNo.empty());
}

TEST_F(TfmKHyoWindowTest, CommandsOpenTheVirtualMatingTheNineGenerationsAndTheLists) {
  TVLM& v = p_->vlm();
  int row = 0;
  TMden* cardWindow = CardWithPedigree(&row);
  ASSERT_NE(cardWindow, nullptr);
  cardWindow->card().currentRow = row;
  cardWindow->card().FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyo* w = Tables()[0];
  // Both names are copied now, as they are compared with the tables of the virtual mating further
  // down.
  const std::string dam = w->table().slot(2).name;
  const std::string sire = w->table().slot(1).name;

  // The dam's pop-up: no sire commands; her virtual mating opens a new table.
  QMenu* popup = w->BuildSlotPopup(2);
  EXPECT_EQ(popup->findChild<QAction*>(QStringLiteral("pmDJBE")), nullptr);
  QAction* vk = popup->findChild<QAction*>(QStringLiteral("pmVKHyo"));
  ASSERT_NE(vk, nullptr);
  EXPECT_EQ(vk->text(), ToQString(dam + SJ(u8" を母として新たに仮想血統表を開く")));
  vk->trigger();
  delete popup;
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 2u);
  // Picks the table that is not w, so the test does not rely on the order of the sub-windows.
  TfmKHyo* virt = Tables()[0] == w ? Tables()[1] : Tables()[0];
  EXPECT_TRUE(virt->table().virtualMating);
  EXPECT_EQ(virt->table().slot(2).name, dam);
  // A mating begun from the dam has no sire yet: his slot is empty and his place in the title
  // stays blank.
  EXPECT_TRUE(virt->table().slot(1).name.empty());
  EXPECT_EQ(virt->windowTitle(), ToQString(SJ(u8"仮想配合血統表 [ x ") + dam + "]"));
  EXPECT_EQ(v.History.Find(virt->node())->parent, w->node());
  EXPECT_FALSE(virt->changeFatherPanel()->isHidden());
  // "種牡馬から" with the sire's name mates her with him.
  {
    test::FakeCommonDialogs dialogs;
    // The fake stands in for the name dialog: it writes the sire's name to the first string and
    // returns 1 to confirm it.
    dialogs.onNames = [&](int kind, std::string* a, std::string*) {
      EXPECT_EQ(kind, 1);
      *a = sire;
      return 1;
    };
    virt->spbChangeFatherClick(1);
  }
  EXPECT_EQ(virt->table().slot(1).name, sire);
  // A new sire replaces his half of the table only; the dam has to remain.
  EXPECT_EQ(virt->table().slot(2).name, dam);
  EXPECT_EQ(virt->windowTitle(), ToQString(SJ(u8"仮想配合血統表 [") + sire + " x " + dam + "]"));
  // A sire that is not there says so and keeps the table.
  {
    test::FakeCommonDialogs dialogs;
    dialogs.onNames = [&](int, std::string* a, std::string*) {
      *a = SJ(u8"ナイシュボバ");
      return 1;
    };
    virt->spbChangeFatherClick(1);
  }
  // Just the beginning is compared, so further text after the name does not matter.
  EXPECT_TRUE(p_->messenger().texts().back().starts_with(
      SJ(u8"該当する種牡馬が見つかりませんでした　：ナイシュボバ")));
  EXPECT_EQ(virt->table().slot(1).name, sire);
  virt->close();
  test::Settle(p_->window());

  // "９代血統表" opens the extended table of the same horse and leaves the setting.
  const bool extended = v.KettoHyo.Flags.IsOn(9);
  w->button("spbDisp9thKHyo")->click();
  test::Settle(p_->window());
  std::vector<TfmKHyoX*> nine = Subs<TfmKHyoX>();
  ASSERT_EQ(nine.size(), 1u);
  EXPECT_EQ(nine[0]->table().slot(0).kettoNo, w->table().slot(0).kettoNo);
  EXPECT_EQ(v.KettoHyo.Flags.IsOn(9), extended);
  nine[0]->close();
  test::Settle(p_->window());

  // F5 and F6 drop their menus; a check-type search without check sires says so.
  w->FunctionKey(5);
  QMenu* brothers = w->findChild<QMenu*>(QStringLiteral("pmBrother"));
  ASSERT_NE(brothers, nullptr);
  QAction* sameType = nullptr;
  for (QAction* a : brothers->actions()) {
    if (a->objectName() == QStringLiteral("pmDispSameType")) sameType = a;
  }
  ASSERT_NE(sameType, nullptr);
  // Values above 98 mean that the sire is not a check sire. The generated season decides which
  // sires appear, so the message is tested only when neither the sire nor the dam's sire has a
  // check type.
  if (CheckKettoType(TrimBlanks(w->table().slot(1).name)) > 98 &&
      CheckKettoType(TrimBlanks(w->table().slot(5).name)) > 98) {
    sameType->trigger();
    EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"該当するチェック種牡馬が設定されていません"));
  }
  brothers->close();
  w->FunctionKey(6);
  QMenu* children = w->findChild<QMenu*>(QStringLiteral("pmChild"));
  ASSERT_NE(children, nullptr);
  EXPECT_NE(children->findChild<QAction*>(QStringLiteral("pmDispChildX")), nullptr);
  children->close();
  test::Settle(p_->window());
}

TEST_F(TfmKHyoWindowTest, CardModeStepsThroughTheRunnersAndSetsTheirMarks) {
  TMden* cardWindow = OpenCard(0);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  // Three runners are needed so that after a step to the second one there is still a next one.
  ASSERT_GE(card.runnerCount, 3);
  card.currentRow = 1;
  card.FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyo* w = Tables()[0];
  EXPECT_FALSE(w->cardPanel()->isHidden());
  EXPECT_FALSE(w->button("spbBackUma")->isEnabled());
  EXPECT_TRUE(w->button("spbNextUma")->isEnabled());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  // Page Down moves card mode on by one runner. The same event object is sent again at the end,
  // when the card is gone.
  QApplication::sendEvent(w->image(), &down);
  test::Settle(p_->window());
  EXPECT_EQ(w->runners().n(), 2);
  // Runner numbers count from 1 and the vector from 0, so number 2 is runners[1].
  const O_UD& second = card.runners[1];
  EXPECT_EQ(w->table().slot(0).kettoNo.substr(2), second.OUIndex.UXCode.str());
  EXPECT_EQ(w->windowTitle(),
            ToQString(SJ(u8"血統表  [ 2番 ] ") + std::string(w->table().slot(0).name)));
  EXPECT_EQ(w->runnerLine()->text(), ToQString(RunnerNameLine(second)));
  EXPECT_TRUE(w->button("spbBackUma")->isEnabled());
  // "馬印１" → "◎": the card and the mark file hold it.
  ASSERT_FALSE(w->markButton(1)->isHidden());
  QMenu* marks = w->BuildMarkMenu(1);
  QToolButton* double_circle = MenuColumnButton(marks, UmaMarkIndex(SJ(u8"◎"), 1));
  ASSERT_NE(double_circle, nullptr);
  double_circle->click();
  // The mark is looked up in two places: mark 1 of the open card is index 0 of its array, while
  // GetUmaMarkOfHorse asks by race key, horse number and mark number.
  EXPECT_EQ(card.runners[1].OUUmaMark[0].str(), SJ(u8"◎"));
  EXPECT_EQ(GetUmaMarkOfHorse(card.raceKey, 2, 1), SJ(u8"◎"));
  EXPECT_EQ(w->markButton(1)->text(), ToQString(SJ(u8"◎")));
  // The runner menu lists every runner.
  EXPECT_EQ(static_cast<int>(w->BuildRunnerMenu()->actions().size()), card.runnerCount);
  // The card closes: card mode ends and Page Down does nothing.
  const std::string key = second.OUIndex.UXCode.str(), raceKey = card.raceKey;
  const QPointer<TMden> cardAlive = cardWindow;
  // A table of the card's runners outside the card's history node stays
  // when the card goes.
  w->close();
  test::Settle(p_->window());
  DispKettoHyoForRunnersReq req;
  // The keys of the runners are joined into one string in card order, and n chooses the second of
  // them.
  for (const O_UD& r : card.runners) req.keys += r.OUIndex.UXCode.str();
  req.n = 2;
  req.card = &card;
  // The token goes along with the plain pointer to the card, which by itself cannot tell that the
  // card has been destroyed.
  req.cardAlive = card.lifeToken;
  ASSERT_TRUE(p_->vlm().Screens().Call(req, OpenContext{0, &p_->window()}));
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  w = Tables()[0];
  EXPECT_EQ(w->runners().n(), 2);
  const QPointer<TfmKHyo> table = w;
  cardWindow->close();
  test::Settle(p_->window());
  // Qt keeps deleteLater objects until control returns to the right event loop, so the deletion is
  // forced here; otherwise cardAlive could still point to the closed card.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cardAlive.isNull());
  ASSERT_FALSE(table.isNull());
  QApplication::sendEvent(w->image(), &down);
  test::Settle(p_->window());
  // Number 0 means that card mode is over. The key press has moved nothing: the table still shows
  // the second runner, now without the card panel and the mark button.
  EXPECT_EQ(w->runners().n(), 0);
  EXPECT_TRUE(w->cardPanel()->isHidden());
  EXPECT_EQ(w->table().slot(0).kettoNo.substr(2), key);
  EXPECT_FALSE(w->markButton(1)->isVisible());
  // The other tests' cards start without the mark.
  SetUmaMark(raceKey + "02", "  ", true, 1);
}

}  // namespace
}  // namespace zelq
