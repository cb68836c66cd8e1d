// The horse-name search window "馬名検索" on the offscreen platform, in the
// program as main() starts it, over a registered small generated season:
// the main menu's window searched by a name typed in hiragana, sorted, a
// horse and its owner opened; the race card's "調教師管理馬"; the starts of
// the relation windows; the messages of the hand-offs and the refused close
// of a running load.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "support/batched_records.h"
#include "support/large_paste.h"
#include "devtools/season_generator.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/namesearch/ui/duma_grid.h"
#include "screens/horse/namesearch/ui/duma_window.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/owners/ui/person_down_window.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq {
namespace {

namespace Um = jv::Um;

// A katakana name as a user types it in hiragana.
QString Hiragana(const QString& katakana) {
  QString out = katakana;
  for (QChar& c : out) {
    // The katakana from U+30A1 to U+30F6 lie exactly 0x60 above their hiragana, so ア (U+30A2)
    // becomes あ (U+3042). Characters outside that range, such as the long vowel mark ー (U+30FC),
    // stay as they are.
    if (c.unicode() >= 0x30A1 && c.unicode() <= 0x30F6) c = QChar(c.unicode() - 0x60);
  }
  return out;
}

// One started program and its season serve the whole suite, because both are built in
// SetUpTestSuite. The tests share the windows' parent, the message log and the stored data, so a
// test must leave no window behind; TearDown sees to that.
class TDumaWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().resize(1280, 860);
    p_->window().show();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
    // A failed ASSERT returns from the set-up at once and leaves horses_ null, which the delete in
    // TearDownTestSuite accepts.
    ASSERT_TRUE(season.problem.empty()) << season.problem;
    horses_ = new std::map<std::string, std::string>;
    test::BatchedRecords batched(p_->vlm());
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        // Keeps a copy of each horse record under the 8 characters that follow the first two of
        // KettoNum, the form in which UXCode holds a horse: 2021100001 is filed as 21100001. A
        // later record with the same key replaces the earlier one.
        if (f.kind == "UM") (*horses_)[std::string(jv::UmView(r).Text(Um::KettoNum.Part(2, 8)))] = std::string(r);
      });
    }
    // The batch is finished while the store files are still open; closing them comes last.
    batched.Finish();
    p_->vlm().CloseStoreFiles();
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
    delete horses_;
    horses_ = nullptr;
  }
  void TearDown() override {
    // The fallback answer is put back to No before the windows close, so a test ends with the same
    // fallback whatever it had set.
    p_->messenger().set_fallback(Answer::kNo);
    p_->window().mdiArea()->closeAllSubWindows();
    // OnlyDuma needs exactly one search window. One left over from the test before would make it
    // return null in the next.
    test::Settle(p_->window());
  }
  template <class W>
  static std::vector<W*> Windows() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      // A window of class W may be the MDI sub-window itself or the widget inside one, so both are
      // tried. The else keeps a sub-window from being counted twice.
      if (auto* w = qobject_cast<W*>(sub)) {
        out.push_back(w);
      } else if (auto* inner = qobject_cast<W*>(sub->widget())) {
        out.push_back(inner);
      }
    }
    return out;
  }
  static TDuma* OnlyDuma() {
    const std::vector<TDuma*> w = Windows<TDuma>();
    // Null stands for no window as well as for several, so a caller's check against null also
    // proves that just one is open.
    return w.size() == 1 ? w[0] : nullptr;
  }
  static std::string LastMessage() {
    // With no message yet the result is an empty string, because back() on an empty list is
    // undefined.
    return p_->messenger().texts().empty() ? std::string() : p_->messenger().texts().back();
  }
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    // sendEvent delivers the key straight to the target before it returns, whether or not the
    // target has the focus. The processEvents at the end then handles what the key press has
    // posted.
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
  }
  // The first horse in the default ages whose record is stored, by key.
  static std::string SomeHorse(const std::function<bool(const jv::UmView&)>& also = {}) {
    // The map runs in ascending key order, so the same season gives the same horse every time.
    for (const auto& [key, r] : *horses_) {
      const jv::UmView um(r);
      const int born = um.Int(Um::BirthDate.Part(0, 4));
      // Births from 2013 to 2022 count, both years included: one to ten years before the season's
      // 2023. Records with a DataKubun of '0' are passed over.
      if (born < 2013 || born > 2022 || um.Char(Um::DataKubun) == '0') continue;
      if (!also || also(um)) return key;
    }
    // An empty key tells the caller that no horse met the condition.
    return {};
  }

  static test::StartedProgram* p_;
  // The raw horse records by 8-character code, owned by the suite and filled once; the tests take
  // their expected names and codes from here.
  static std::map<std::string, std::string>* horses_;
};

test::StartedProgram* TDumaWindowTest::p_ = nullptr;
std::map<std::string, std::string>* TDumaWindowTest::horses_ = nullptr;

TEST_F(TDumaWindowTest, MenuSearchesAHiraganaNameSortsAndOpensTheHorseAndItsOwner) {
  // The owner code must be above 0, since the last step opens this horse's owner from the pop-up.
  const std::string key = SomeHorse([](const jv::UmView& um) { return um.Int(Um::BanusiCode) > 0; });
  ASSERT_FALSE(key.empty());
  const jv::UmView um((*horses_)[key]);
  const QString name = ToQString(TrimBlanks(um.Text(Um::Bamei))).left(2);

  p_->window().findAction(QStringLiteral("mmDuma"))->trigger();
  test::Settle(p_->window());
  TDuma* w = OnlyDuma();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), Q(u8"馬名検索"));
  EXPECT_EQ(w->tabs()->currentIndex(), 0);
  EXPECT_EQ(w->emptyText()->text(), Q(u8"検索項目を入力後、検索開始ボタンを押してください"));
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"　該当馬 0頭"));
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8" ソート状態:無し(読み込み順)"));

  // A name no horse has: the name box has the focus again, its text
  // selected to be typed over.
  w->activateWindow();
  w->nameBox()->lineEdit()->setText(Q(u8"ヌヌヌヌヌヌ"));
  Press(w->nameBox()->lineEdit(), Qt::Key_Return);
  test::Settle(p_->window());
  EXPECT_EQ(w->search().count(), 0);
  EXPECT_EQ(QApplication::focusWidget(), w->nameBox())
      << QApplication::focusWidget()->metaObject()->className();
  EXPECT_EQ(w->nameBox()->lineEdit()->selectedText(), Q(u8"ヌヌヌヌヌヌ"));

  // The first two characters of its name in hiragana, "先頭一致", Enter.
  w->nameBox()->lineEdit()->setText(Hiragana(name));
  Press(w->nameBox()->lineEdit(), Qt::Key_Return);
  DumaSearch& s = w->search();
  ASSERT_GT(s.count(), 0) << LastMessage();
  bool listed = false;
  // Two leading characters can match several horses, so the test looks for its own horse among the
  // rows instead of expecting a single hit.
  for (const DumaRow& r : s.Rows) listed = listed || r.entry.UXCode.view() == key;
  EXPECT_TRUE(listed);
  // The title carries the katakana form although hiragana was typed, which shows that the search
  // converts the typed text.
  EXPECT_EQ(w->windowTitle(), Q(u8"馬名検索[") + name + Q(u8"]"));
  EXPECT_EQ(w->statusPanel(0)->text(), Q(u8"　該当馬 ") + QString::number(s.count()) + Q(u8"頭"));

  // A click on "収得賞金": highest first, its title black on lime.
  emit w->grid()->horizontalHeader()->sectionClicked(6);
  test::Settle(p_->window());
  // One row has no neighbour to compare with, so the order is checked from two rows up.
  if (s.count() >= 2) {
    EXPECT_EQ(s.SortColumn, 6);
    EXPECT_EQ(w->statusPanel(1)->text(), Q(u8" ソート状態:収得賞金順(降順)"));
    const QAbstractItemModel* m = w->grid()->model();
    EXPECT_EQ(m->headerData(6, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 255, 0));
    EXPECT_EQ(m->headerData(6, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 0));
    // Column 0 keeps the ordinary dark green, so the lime marks the sort column and not the whole
    // title row.
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 128, 0));
    // RowAt counts from 1 to count(). Neighbours are compared with "greater or equal" because
    // horses may have the same prize.
    for (int r = 2; r <= s.count(); ++r) EXPECT_GE(s.RowAt(r - 1)->entry.UXShutoku, s.RowAt(r)->entry.UXShutoku);
  }

  // The horse of the first row by a double click, under this window's node.
  int row = 1;
  while (s.RowAt(row)->entry.UXCode.view() != key) ++row;
  // The row is the one where the chosen horse stands after sorting, counted from 1 as RowAt does.
  // The model counts from 0, hence row - 1.
  emit w->grid()->doubleClicked(w->grid()->model()->index(row - 1, 0));
  test::Settle(p_->window());
  const std::vector<TfmDUMA*> horses = Windows<TfmDUMA>();
  ASSERT_EQ(horses.size(), 1u) << LastMessage();
  // The history node of the horse window must hang under the search window's node.
  EXPECT_EQ(p_->vlm().History.Find(horses[0]->screen().OwnNode())->parent, w->node());

  // Its owner from the pop-up.
  QMenu* popup = w->BuildPopup(row, 0);
  QAction* owner = popup->findChild<QAction*>(QStringLiteral("pmDispOwner"));
  ASSERT_NE(owner, nullptr);
  EXPECT_TRUE(owner->text().endsWith(Q(u8" の馬主データ")));
  owner->trigger();
  // The menu belongs to the caller. The owner action is found among its children and goes with it,
  // so the menu is deleted only after the trigger.
  delete popup;
  test::Settle(p_->window());
  EXPECT_EQ(Windows<TfmDown>().size(), 1u) << LastMessage();
}

// A 10 MB text pasted into the name box keeps its first 64 characters;
// Enter searches by them at once and finds nothing.
TEST_F(TDumaWindowTest, ATenMegabyteTextPastedIntoTheNameBoxKeepsItsFirstCharacters) {
  const QString big = test::PutLargeTextOnClipboard();
  p_->window().findAction(QStringLiteral("mmDuma"))->trigger();
  test::Settle(p_->window());
  TDuma* w = OnlyDuma();
  ASSERT_NE(w, nullptr);
  // The trainer box is held to the same 64 characters as the name box. Both are found by their
  // object names.
  test::ExpectPasteKeepsFirstCharacters(w, {"cbBamei", "cbChokyo"}, big, 64);
  Press(w->nameBox()->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(w->search().count(), 0);
}

TEST_F(TDumaWindowTest, RaceCardListsTheTrainersHorses) {
  // The answer is set up before the action is triggered, because a modal dialog can hold the
  // trigger until it is closed.
  test::AnswerModal<QDialog>([](QDialog* d) {
    test::ChooseLine(d, -1);
    d->accept();
  });
  p_->window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(p_->window());
  const std::vector<DdenWindow*> menus = Windows<DdenWindow>();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_TRUE(menus[0]->core().OpenRaceCard(0, 0));
  test::Settle(p_->window());
  const std::vector<TMden*> cards = Windows<TMden>();
  ASSERT_EQ(cards.size(), 1u);
  RaceCard& card = cards[0]->card();
  // currentRow counts from 1 and runners from 0, so row 1 is the horse whose trainer is read from
  // runners[0].
  card.currentRow = 1;
  const int trainer = card.runners[0].OUIndex.UXChokCode;
  ASSERT_GT(trainer, 0);
  ASSERT_TRUE(OpenCardLink(card, CardLink::kTrainerHorses)) << LastMessage();
  test::Settle(p_->window());
  TDuma* w = OnlyDuma();
  ASSERT_NE(w, nullptr);
  const std::string shortName(TrimBlanks(p_->vlm().GetChok(trainer).KCName.view()));
  EXPECT_EQ(w->tabs()->currentIndex(), 1);
  EXPECT_EQ(w->trainerBox()->currentText(), ToQString(shortName));
  // "%5.5d" fills the trainer code with zeros to five digits, so 123 would read (00123).
  EXPECT_EQ(w->windowTitle(), ToQString(SJ(u8"調教師管理馬検索[") + shortName + StrFormat(" (%5.5d)]", trainer)));
  // Without this check an empty result would pass the loop below without comparing a single row.
  ASSERT_GT(w->search().count(), 0);
  for (const DumaRow& r : w->search().Rows) EXPECT_EQ(r.entry.UXChokCode, trainer);
  EXPECT_EQ(p_->vlm().History.Find(w->node())->parent, card.ownNode);
}

TEST_F(TDumaWindowTest, GroupStartsWithoutACodeAskAndClose) {
  struct Case {
    const char* what;
    Answer answer;
    std::string said;  // the last message begins so
  };
  const std::string name = SJ(u8"ダレデモナイウマ");
  const Case cases[] = {
      {"No", Answer::kNo, SJ(u8"繁殖コードがありません : ") + name + " 00000000\r\n"},
      {"Yes, not found", Answer::kYes,
       name + SJ(u8" の繁殖コードが見つかりませんでした．他の画面からデータを検索して下さい.")},
  };
  for (const Case& c : cases) {
    // The question comes up during the call, so its answer has to be scripted first.
    p_->messenger().Script(c.answer);
    // Code 0 leaves only the name to go by. The call returns false in both cases, after No as well
    // as after a search that found nobody, and no window may stay open.
    EXPECT_FALSE(p_->vlm().Screens().Call(DispDumaRelationReq{0, 0, name}, {})) << c.what;
    test::Settle(p_->window());
    EXPECT_TRUE(LastMessage().starts_with(c.said)) << c.what << ": " << LastMessage();
    EXPECT_EQ(Windows<TDuma>().size(), 0u) << c.what;
  }
  // A blank run of codes closes the several-groups window.
  EXPECT_FALSE(p_->vlm().Screens().Call(DispDumaKinshipReq{"", 0}, {}));
  test::Settle(p_->window());
  EXPECT_EQ(Windows<TDuma>().size(), 0u);
}

TEST_F(TDumaWindowTest, RelationsAndTrainerCodesStartTheirSearches) {
  // An owner with two horses or more: titled by the group, sorted by "本賞金".
  std::map<int, int> owners;
  std::map<int, std::string> ownerNames;
  for (const auto& [key, r] : *horses_) {
    const jv::UmView um(r);
    const int born = um.Int(Um::BirthDate.Part(0, 4));
    // The same ages and records as in SomeHorse, so that an owner counted here with two horses has
    // them in the search too.
    if (born < 2013 || born > 2022 || um.Char(Um::DataKubun) == '0') continue;
    ++owners[um.Int(Um::BanusiCode)];
    ownerNames[um.Int(Um::BanusiCode)] = std::string(TrimBlanks(um.Text(Um::BanusiName)));
  }
  int owner = 0;
  for (const auto& [code, n] : owners) {
    // There is no break, so the highest code with two horses wins: with counts 1:3, 5:1 and 9:2
    // the owner is 9. Code 0 is left out.
    if (code > 0 && n >= 2) owner = code;
  }
  ASSERT_GT(owner, 0);
  ASSERT_TRUE(p_->vlm().Screens().Call(DispDumaRelationReq{owner, 3, ownerNames[owner]}, {}));
  test::Settle(p_->window());
  TDuma* w = OnlyDuma();
  ASSERT_NE(w, nullptr);
  const QString title = Q(u8"馬主 所有馬検索【") + ToQString(ownerNames[owner]) + Q(u8"】");
  EXPECT_EQ(w->windowTitle(), title);
  EXPECT_EQ(w->titleLabel()->text(), title);
  // A relation start gives the group in advance, so the tabs are hidden and the button offers to
  // search again.
  EXPECT_TRUE(w->tabs()->isHidden());
  EXPECT_EQ(w->scanButton()->text(), Q(u8"再検索"));
  EXPECT_GE(w->search().count(), 2);
  // The start itself sets the sort; no header has been clicked here.
  EXPECT_EQ(w->search().SortColumn, 7);
  EXPECT_EQ(w->statusPanel(1)->text(), Q(u8" ソート状態:本賞金順(降順)"));
  for (const DumaRow& r : w->search().Rows) EXPECT_EQ(r.entry.UXOwnrCode, owner);
  // The window has to be gone before the next start, or OnlyDuma would find two.
  w->close();
  test::Settle(p_->window());

  // Start kind 6: the trainer's short name in the box, searched.
  const std::string key = SomeHorse([](const jv::UmView& um) { return um.Int(Um::ChokyosiCode) > 0; });
  const int trainer = jv::UmView((*horses_)[key]).Int(Um::ChokyosiCode);
  ASSERT_TRUE(DispDumaByCode(trainer));
  test::Settle(p_->window());
  w = OnlyDuma();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->trainerBox()->currentText(), ToQString(TrimBlanks(p_->vlm().GetChok(trainer).KCName.view())));
  EXPECT_GT(w->search().count(), 0);
  // The box shows only the short name, yet the search must come back to the code it was started
  // with.
  EXPECT_EQ(w->search().ChosenTrainerCode(), trainer);
}

TEST_F(TDumaWindowTest, HandOffsWithoutRowsAndTooManyRowsAndARunningLoad) {
  p_->window().findAction(QStringLiteral("mmDuma"))->trigger();
  test::Settle(p_->window());
  TDuma* w = OnlyDuma();
  ASSERT_NE(w, nullptr);
  for (int key : {7, 8}) {
    // The count before the key is the baseline: each key must add exactly one message, not merely
    // leave the right one last.
    const size_t said = p_->messenger().texts().size();
    w->FunctionKeyPressed(key);
    ASSERT_EQ(p_->messenger().texts().size(), said + 1) << "F" << key;
    EXPECT_EQ(LastMessage(), SJ(u8"馬データがありません")) << "F" << key;
  }

  // 301 rows refuse the virtual race card.
  for (int i = 1; i <= 301; ++i) {
    // The rows are put straight into the search, with made-up codes from 20000001 to 20000301 and
    // no stored position. 301 is one more than the limit in the message.
    UmaIndexEntry e;
    e.UXCode = StrFormat("%8.8d", 20000000 + i);
    e.UXPtr = kUXPtrNone;
    w->search().AddUmaEntry(e);
  }
  w->ShowResult();
  w->findChild<QAction*>(QStringLiteral("mmMakeVDen"))->trigger();
  EXPECT_EQ(LastMessage(), SJ(u8"最大頭数は 300 頭です。それ以下にして開きなおしてください。"));
  // The made-up rows are removed and the window redrawn before the real load.
  w->search().ClearResult();
  w->ShowResult();

  // An empty name asks before it loads every horse; closing is refused
  // while the load runs.
  p_->messenger().Script(Answer::kYes);
  bool refused = false, busy = false;
  // Becomes null if the window is deleted, so the check after the load can tell that the refused
  // close did not destroy it.
  QPointer<TDuma> alive = w;
  // The timer is queued before Scan and fires when the load lets events through. Were it to run
  // only after the load, busy would be false.
  QTimer::singleShot(0, w, [&] {
    busy = alive->search().Busy();
    refused = !alive->close();
  });
  const size_t asked = p_->messenger().texts().size();
  w->Scan();
  // The size is asserted before texts()[asked] is read. The index picks the question itself,
  // because further messages may follow it.
  ASSERT_GT(p_->messenger().texts().size(), asked);
  EXPECT_EQ(p_->messenger().texts()[asked],
            SJ(u8"馬名が入力されていないので、検索年齢範囲の全ての馬のデータを読み込みます\r\n(最大 20000頭まで)　　　　よろしいですか？"));
  EXPECT_TRUE(busy);
  EXPECT_TRUE(refused);
  ASSERT_FALSE(alive.isNull());
  EXPECT_GT(w->search().count(), 0);
  EXPECT_EQ(w->windowTitle(), Q(u8"全馬検索"));
  // Once the load is over the same close is accepted.
  EXPECT_TRUE(w->close());
}

}  // namespace
}  // namespace zelq
