// The nine-generation pedigree table on the offscreen platform, in the
// program as main() starts it, over a registered generated season: with
// [KETTO_HYO] Flags character 9 on, a card's Shift+F3 opens it; a drawn
// cell of generation 5 and a cross row against the stored breeding records,
// a highlight entry picked, the display modes switched, the text list and
// the copy, and the colouring mode and display byte kept at the close.
// Then card mode (Shift+PageDown, a mark set from the table, the card
// closing under it), the ancestor's five-generation table and data sheet,
// moving to the sire and back, and a virtual mating with its sire change.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>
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
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/table/khyo_commands.h"
#include "screens/pedigree/table/khyo_x_commands.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_image_x.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "store/o_ud.h"
#include "support/fake_common_dialogs.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// A stored breeding record's name and parents, as the table takes them.
struct StoredHorse {
  std::string name;
  int sire = 0, dam = 0;
};
StoredHorse Stored(int number, int sex) {
  const std::string record = Vlm().GetHanshokuRecord(number, sex);
  if (!record.starts_with("HN")) return {};
  const jv::HnView hn(record);
  return {ZenkakuFieldText(hn[jv::Hn::Bamei], 36), hn.Int(jv::Hn::HansyokuFNum),
          hn.Int(jv::Hn::HansyokuMNum)};
}

class TfmKHyoXWindowTest : public ::testing::Test {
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
  void TearDown() override {
    p_->window().mdiArea()->closeAllSubWindows();
    test::Settle(p_->window());
    p_->vlm().KettoHyo.Flags.SetOn(9, false);
    menu_.reset();
  }
  template <class W = TfmKHyoX>
  std::vector<W*> Tables() {
    std::vector<W*> out;
    for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) out.push_back(w);
    }
    return out;
  }
  static QAction* Item(QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QString::fromLatin1(name));
  }
  static void DoubleClick(QWidget* w) {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &click);
  }
  TMden* OpenCard(int index) {
    if (menu_ == nullptr) {
      menu_ = std::make_unique<TDden>(view_);
      if (!menu_->LoadRaceDay(day_)) return nullptr;
    }
    return OpenRaceCard(std::make_unique<DdenRaceDay>(*menu_), index, p_->vlm().RaceCardRoot, false,
                        &p_->window());
  }

  static test::StartedProgram* p_;
  static std::string day_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
};

test::StartedProgram* TfmKHyoXWindowTest::p_ = nullptr;
std::string TfmKHyoXWindowTest::day_;

TEST_F(TfmKHyoXWindowTest, FromTheCardWithCellsCrossesHighlightModesAndKeptSettings) {
  TVLM& v = p_->vlm();
  v.KettoHyo.Flags = FlagString("00100100010010000");
  v.KettoHyo.Flags.SetOn(9, true);
  ASSERT_TRUE(v.SaveIniFile());
  ASSERT_TRUE(v.LoadIniFile());
  ASSERT_TRUE(v.KettoHyo.Flags.IsOn(9));
  TMden* cardWindow = OpenCard(0);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  card.currentRow = 1;
  card.FunctionKeyPressed(23);  // Shift+F3 "血統表"
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u) << (p_->messenger().texts().empty()
                                         ? ""
                                         : p_->messenger().texts().back());
  TfmKHyoX* w = Tables()[0];
  const KettoTableX& t = w->table();
  // Card mode: the runner's number in the caption.
  EXPECT_EQ(w->windowTitle(), ToQString(SJ(u8"９代血統表  [ 1番 ] ") + t.slot(0).name));
  EXPECT_EQ(t.slot(0).kettoNo.substr(2), card.runners[0].OUIndex.UXCode.str());
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 7), SJ(u8"表示切換"));

  // Every drawn ancestor of generation 5 is its child's stored parent.
  int checked = 0;
  for (int s = 31; s <= 62; ++s) {
    const KettoSlot& a = t.slot(s);
    if (!IsKnown(a)) continue;
    const int child = (s - 1) / 2;
    const StoredHorse c = Stored(StrToIntZ(t.slot(child).hanshokuNo), SlotSex(child, 0));
    EXPECT_EQ(StrToIntZ(a.hanshokuNo), s % 2 == 1 ? c.sire : c.dam) << s;
    const StoredHorse h = Stored(StrToIntZ(a.hanshokuNo), SlotSex(s, 0));
    EXPECT_EQ(KettoXCellOf(t, s, 36, w->options(), false).main.find(h.name) != std::string::npos,
              true)
        << s;
    ++checked;
  }
  EXPECT_GT(checked, 0);
  EXPECT_EQ(w->SlotAt(10, 10), 7);

  // A cross row: its ancestor's stored name, its slots' numbers.
  EXPECT_EQ(w->crossCaption()->text(), ToQString(t.CrossListCaption()));
  if (!t.crossList.empty()) {
    const TCrossList& r = t.crossList[0];
    EXPECT_EQ(r.name, Stored(r.hanshokuNo, SlotSex(r.slot, 0)).name);
    EXPECT_EQ(StrToIntZ(t.slot(r.slot).hanshokuNo), r.hanshokuNo);
    EXPECT_TRUE(w->crossGrid()->isVisible());
    EXPECT_EQ(w->crossGrid()->model()->rowCount(), static_cast<int>(t.crossList.size()) + 1);
  } else {
    EXPECT_FALSE(w->crossGrid()->isVisible());
  }

  // A highlight entry picked: "ハイライト" pressed, the ancestor red.
  ASSERT_GT(w->highlightBox()->count(), 1);
  w->highlightBox()->setCurrentIndex(1);
  EXPECT_EQ(w->options().mode, kKettoHighlight);
  EXPECT_TRUE(w->button("spbHighLight")->isChecked());
  const int picked = t.HighlightedNumber();
  ASSERT_GT(picked, 0);
  for (int s = 1; s < kKettoXSlotCount; ++s) {
    if (StrToIntZ(t.slot(s).hanshokuNo) != picked) continue;
    EXPECT_EQ(KettoXSlotBack(t.slot(s), s, w->options(), picked).color, kKettoHighlightColor);
  }

  // F7 cycles the display modes; "可変" keeps the mode.
  EXPECT_EQ(w->options().displayMode, 0);
  EXPECT_TRUE(w->imagePanel(3)->isVisibleTo(w));
  w->FunctionKey(7);
  EXPECT_EQ(w->options().displayMode, 1);
  EXPECT_FALSE(w->imagePanel(3)->isVisibleTo(w));
  w->button("spbChangeDispMode")->click();
  EXPECT_EQ(w->options().displayMode, 2);
  w->FunctionKey(7);
  EXPECT_EQ(w->options().displayMode, 0);
  w->FunctionKey(7);
  w->button("spbPressMode")->click();
  EXPECT_TRUE(w->options().pressMode);
  EXPECT_EQ(w->options().displayMode, 1);
  EXPECT_EQ(w->unit(), w->PressRowUnit());

  // The text list and the copy.
  {
    test::FakeCommonDialogs dialogs;
    w->FunctionKey(27);  // Shift+F7 "ｸﾛｽﾘｽﾄ"
    ASSERT_EQ(dialogs.texts.size(), 1u);
    EXPECT_EQ(dialogs.texts[0], t.CrossListDump());
    EXPECT_EQ(dialogs.captions[0], t.CrossListDumpTitle());
  }
  w->CopyCrossListCsv();
  std::string copied;
  ClipboardText(&copied);
  EXPECT_TRUE(copied.starts_with(SJ(u8"９代内クロス馬リスト\t") + t.slot(0).name + "\r\n"));

  // Closing keeps the colouring mode and the display byte.
  w->close();
  test::Settle(p_->window());
  EXPECT_TRUE(Tables().empty());
  EXPECT_EQ(v.KettoHyo.Flags.At(4), '5');
  EXPECT_EQ(v.KettoHyo.Flags.Slice(7, 2), "11");
  ASSERT_TRUE(v.SaveIniFile());
  v.KettoHyo.Flags.Set(4, '0');
  ASSERT_TRUE(v.LoadIniFile());
  card.FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  w = Tables()[0];
  EXPECT_EQ(w->options().mode, kKettoHighlight);
  EXPECT_TRUE(w->button("spbPressMode")->isChecked());
  EXPECT_EQ(w->options().displayMode, 1);
  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    w->button("spbPressMode")->click();
    w->FunctionKey(7);
    w->FunctionKey(7);
    w->spbCheckKettoClick(kKettoAllCrosses);
    w->resize(1200, 800);
    test::Settle(p_->window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/pedigree-table-9.png"));
  }
  // Back to the defaults; Esc closes.
  v.KettoHyo.Flags = FlagString("00100100010010000");
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w->image(), &esc);
  test::Settle(p_->window());
  EXPECT_TRUE(Tables().empty());
}

TEST_F(TfmKHyoXWindowTest, TheSearchMenuFillsTheUnknownAncestorsByName) {
  TVLM& v = p_->vlm();
  v.KettoHyo.Flags = FlagString("00100100010010000");
  v.KettoHyo.Flags.SetOn(9, true);
  TMden* cardWindow = OpenCard(0);
  ASSERT_NE(cardWindow, nullptr);
  cardWindow->card().currentRow = 1;
  cardWindow->card().FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyoX* w = Tables()[0];
  QAction* scan = w->findChild<QAction*>(QStringLiteral("mmScanByName"));
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->text(), Q(u8"不明個所の検索(&S)"));
  auto* menu = qobject_cast<QMenu*>(scan->parent());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), Q(u8"検索(&S)"));
  // A named ancestor without breeding number gets the stored horse's number.
  KettoTableX& t = const_cast<KettoTableX&>(w->table());
  const std::string number = t.slot(1).hanshokuNo;
  ASSERT_FALSE(number.empty());
  t.ancestors[1].hanshokuNo.clear();
  const size_t before = p_->messenger().texts().size();
  scan->trigger();
  test::Settle(p_->window());
  ASSERT_GT(p_->messenger().texts().size(), before);
  EXPECT_EQ(p_->messenger().texts()[before], ScanByNameNotice());
  EXPECT_EQ(w->table().slot(1).hanshokuNo, number);
}

TEST_F(TfmKHyoXWindowTest, TheOutputMenuWritesTheCrossListAndTheGenerationPages) {
  TVLM& v = p_->vlm();
  v.KettoHyo.Flags = FlagString("00100100010010000");
  v.KettoHyo.Flags.SetOn(9, true);
  TMden* cardWindow = OpenCard(0);
  ASSERT_NE(cardWindow, nullptr);
  cardWindow->card().currentRow = 1;
  cardWindow->card().FunctionKeyPressed(23);
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyoX* w = Tables()[0];
  const std::filesystem::path out = p_->dir() / "ketto9.htm";
  test::FakeCommonDialogs dialogs;
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(out); };
  auto read = [&out] {
    std::ifstream in(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  auto choose = [&](const char* name) {
    w->FunctionKey(8);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->objectName(), QStringLiteral("pmTextOut"));
    QAction* item = Item(menu, name);
    ASSERT_NE(item, nullptr) << name;
    menu->close();
    item->trigger();
    test::Settle(p_->window());
    if (auto* back = qobject_cast<QMenu*>(QApplication::activePopupWidget())) back->close();
  };
  choose("pmCrossHtml");
  ASSERT_EQ(dialogs.files.size(), 1u);
  std::string page = read();
  EXPECT_NE(page.find(HtmlEscape(SJ(u8"９代内クロス馬リスト　") + w->table().slot(0).name)),
            std::string::npos);
  EXPECT_EQ(page.find("RowSpan"), std::string::npos);
  EXPECT_NE(page.find(SJ(u8"<TH>クロス状況</TH>")), std::string::npos);
  // The switch of the table's own tag is kept in character 10 (on by
  // default): off, the page takes the configured tag.
  ASSERT_TRUE(w->options().htmlTable);
  choose("pmUseKettoTable");
  EXPECT_FALSE(v.KettoHyo.Flags.IsOn(10));
  std::filesystem::remove(out);
  choose("pmHtml9");
  page = read();
  EXPECT_NE(page.find(SJ(u8"９代血統表　")), std::string::npos);
  EXPECT_EQ(page.find("BORDERCOLOR=\"gray\""), std::string::npos);
  EXPECT_NE(page.find(HtmlTableTag()), std::string::npos);
  EXPECT_NE(page.find(SJ(u8"９代(８代母の父)")), std::string::npos);
  v.KettoHyo.Flags = FlagString("00100100010010000");
}

TEST_F(TfmKHyoXWindowTest, CardModeAncestorCommandsAndVirtualMatings) {
  TVLM& v = p_->vlm();
  v.KettoHyo.Flags.SetOn(9, true);
  TMden* cardWindow = OpenCard(0);
  ASSERT_NE(cardWindow, nullptr);
  RaceCard& card = cardWindow->card();
  ASSERT_GE(card.runnerCount, 3);
  card.currentRow = 1;
  card.FunctionKeyPressed(23);  // Shift+F3 "血統表"
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  TfmKHyoX* w = Tables()[0];
  const KettoTableX& t = w->table();
  ASSERT_TRUE(w->cardPanel()->isVisibleTo(w));
  EXPECT_FALSE(w->button("spbBackUma")->isEnabled());

  // Shift+PageDown: the second runner, its number in the caption.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::ShiftModifier);
  QApplication::sendEvent(w->image(), &down);
  test::Settle(p_->window());
  ASSERT_EQ(w->cardPanel()->runners().n(), 2);
  const O_UD& second = card.runners[1];
  EXPECT_EQ(t.slot(0).kettoNo.substr(2), second.OUIndex.UXCode.str());
  EXPECT_EQ(w->windowTitle(), ToQString(SJ(u8"９代血統表  [ 2番 ] ") + t.slot(0).name));
  EXPECT_EQ(w->cardPanel()->runnerLine()->text(), ToQString(RunnerNameLine(second)));
  // Without Shift Page Down is no step.
  QKeyEvent plain(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(w->image(), &plain);
  EXPECT_EQ(w->cardPanel()->runners().n(), 2);

  // "馬印１" → "◎": the card's runner and the mark file hold it.
  QToolButton* mark = w->cardPanel()->markButton(1);
  ASSERT_TRUE(mark->isVisibleTo(w));
  mark->click();
  QMenu* marks = w->cardPanel()->findChild<QMenu*>(QStringLiteral("pmUMark"));
  ASSERT_NE(marks, nullptr);
  QToolButton* doubleCircle = MenuColumnButton(marks, UmaMarkIndex(SJ(u8"◎"), 1));
  ASSERT_NE(doubleCircle, nullptr);
  doubleCircle->click();
  marks->close();
  test::Settle(p_->window());
  EXPECT_EQ(card.runners[1].OUUmaMark[0].str(), SJ(u8"◎"));
  EXPECT_EQ(GetUmaMarkOfHorse(card.raceKey, second.OUUmaban, 1), SJ(u8"◎"));
  EXPECT_EQ(mark->text(), ToQString(SJ(u8"◎")));

  // A right click on a label or panel pops the menu of its slot up; over
  // the drawing outside every slot, that of the last opening.
  for (const auto& [widget, slot] : {std::pair<QWidget*, int>{w->nameLabel(0), 0},
                                     {w->line2Label(1), 1},
                                     {w->imagePanel(5), 5}}) {
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(widget, &menuEvent);
    auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(shown, nullptr) << slot;
    EXPECT_EQ(shown->objectName(), QStringLiteral("pmKHyo"));
    EXPECT_EQ(shown->property("tag").toInt(), 9000 + slot);
    shown->close();
  }
  w->image()->onPopup(-1, QPoint(2, 2));
  auto* kept = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->property("tag").toInt(), 9005);
  kept->close();
  test::Settle(p_->window());

  // The runner's own five-generation table in a window of its own, the
  // setting kept; the sire's data sheet.
  int slot = 0;
  QMenu* popup = w->BuildSlotPopup(slot);
  QAction* five = Item(popup, "pmKettoHyo5");
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->text(),
            ToQString(KettoSlotName(t, slot) + SJ(u8" からの５代血統表を別画面で表示(&5)")));
  five->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(Tables<TfmKHyo>().size(), 1u)
      << (p_->messenger().texts().empty() ? "" : p_->messenger().texts().back());
  EXPECT_EQ(Tables<TfmKHyo>()[0]->table().slot(0).kettoNo, t.slot(0).kettoNo);
  EXPECT_TRUE(v.KettoHyo.Flags.IsOn(9));
  Tables<TfmKHyo>()[0]->close();
  delete popup;
  slot = 1;
  popup = w->BuildSlotPopup(slot);
  {
    test::FakeCommonDialogs dialogs;
    Item(popup, "pmDispData")->trigger();
    ASSERT_EQ(dialogs.texts.size(), 1u);
    EXPECT_EQ(dialogs.texts[0], KettoDataSheet(t, slot));
    EXPECT_EQ(dialogs.captions[0], SJ(u8"繁殖馬データ:") + KettoSlotName(t, slot));
  }
  delete popup;
  test::Settle(p_->window());
  const int sireNo = StrToIntZ(t.slot(1).hanshokuNo);
  ASSERT_GT(sireNo, 0);

  // The sire's second line moves the table to him; back returns.
  const std::string runnerTitle = FromQString(w->windowTitle());
  DoubleClick(w->line2Label(1));
  test::Settle(p_->window());
  EXPECT_EQ(StrToIntZ(t.slot(0).hanshokuNo), sireNo);
  EXPECT_EQ(Tables().size(), 1u);
  ASSERT_TRUE(w->button("spbBack")->isEnabled());
  w->button("spbBack")->click();
  test::Settle(p_->window());
  EXPECT_EQ(FromQString(w->windowTitle()), runnerTitle);
  EXPECT_FALSE(w->button("spbBack")->isEnabled());

  // "この母で仮想血統表を新たに開く(&V)": the dam in a nine-generation
  // virtual mating; moving to her there opens a new window.
  const std::string dam = t.slot(2).name;
  w->findChild<QAction*>(QStringLiteral("mmOpenThisVKhyo"))->trigger();
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 2u) << (p_->messenger().texts().empty()
                                         ? ""
                                         : p_->messenger().texts().back());
  TfmKHyoX* virt = Tables()[0] == w ? Tables()[1] : Tables()[0];
  ASSERT_TRUE(virt->table().virtualMating);
  EXPECT_EQ(virt->table().slot(2).name, dam);
  EXPECT_TRUE(virt->changeFatherPanel()->isVisibleTo(virt));
  EXPECT_FALSE(virt->cardPanel()->isVisibleTo(virt));
  EXPECT_FALSE(virt->button("spbBack")->isVisibleTo(virt));
  // "種牡馬" with the runner's sire.
  const std::string sire = t.slot(1).name;
  {
    test::FakeCommonDialogs dialogs;
    dialogs.onNames = [&](int kind, std::string* a, std::string*) {
      EXPECT_EQ(kind, 1);
      *a = sire;
      return 1;
    };
    virt->button("spbChangeFatherS")->click();
  }
  test::Settle(p_->window());
  EXPECT_EQ(virt->table().slot(1).name, sire);
  EXPECT_EQ(virt->windowTitle(), ToQString(SJ(u8"仮想配合血統表 [") + sire + " x " + dam + "]"));
  EXPECT_GT(virt->table().slot(3).name.size(), 0u);
  virt->OpenAncestor(2);
  test::Settle(p_->window());
  EXPECT_EQ(Tables().size(), 3u);
  EXPECT_TRUE(virt->table().virtualMating);
  for (TfmKHyoX* other : Tables()) {
    if (other != w) other->close();
  }
  test::Settle(p_->window());

  // The card closes under a table of its runners opened outside the card's
  // history node (which would close it with the card): card mode ends,
  // Shift+PageDown does nothing.
  const std::string key = second.OUIndex.UXCode.str(), raceKey = card.raceKey;
  w->close();
  test::Settle(p_->window());
  DispKettoHyoForRunnersReq req;
  for (const O_UD& r : card.runners) req.keys += r.OUIndex.UXCode.str();
  req.n = 2;
  req.card = &card;
  req.cardAlive = card.lifeToken;
  ASSERT_TRUE(v.Screens().Call(req, OpenContext{0, &p_->window()}));
  test::Settle(p_->window());
  ASSERT_EQ(Tables().size(), 1u);
  w = Tables()[0];
  EXPECT_EQ(w->cardPanel()->runners().n(), 2);
  const QPointer<TMden> cardAlive = cardWindow;
  cardWindow->close();
  test::Settle(p_->window());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(cardAlive.isNull());
  ASSERT_EQ(Tables().size(), 1u);
  QApplication::sendEvent(w->image(), &down);
  test::Settle(p_->window());
  EXPECT_EQ(w->cardPanel()->runners().n(), 0);
  EXPECT_TRUE(w->cardPanel()->isHidden());
  EXPECT_EQ(w->table().slot(0).kettoNo.substr(2), key);
  EXPECT_EQ(w->windowTitle(), ToQString(KettoXCaption(w->table())));
  // The other tests' cards start without the mark.
  SetUmaMark(raceKey + StrFormat("%2.2d", second.OUUmaban), "  ", true, 1);
}

}  // namespace
}  // namespace zelq
