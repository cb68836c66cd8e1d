// The horse list's JV-Data output and list tools in the program as main()
// starts it: "競走馬マスタ+全レースID" over a generated card's runners, the
// pop-up's check-sire item, the lower panel's "取得" and "詳細", and the
// duplicate marks from the edit menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "foundation/whole_file.h"
#include "register_screens.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_window.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_names.h"
#include "userdata/ui/check_type_picker.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// A failed read is recorded as a test failure but does not stop the caller, which then compares
// whatever bytes came back.
std::string StoredBytes(const fs::path& name) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(RealFileSystem(), name, &bytes).ok());
  return bytes;
}

// Several actions can share one object name and differ in the integer they carry as data, so the
// name alone cannot pick the item. The first match wins and nullptr means none. An action without
// data reads as 0, so a tag of 0 would match it too.
QAction* TaggedAction(QWidget* w, const char* name, int tag) {
  for (QAction* a : w->findChildren<QAction*>(QString::fromLatin1(name))) {
    if (a->data().toInt() == tag) return a;
  }
  return nullptr;
}

class SumaJvDataWindowTest : public test::SessionFixture {
 protected:
  // The card's runners in a new horse search window ("出走馬を馬データ検索で一覧").
  TfmSuma* OpenRunners(AppSession& s) {
    TMden* card = test::OpenGeneratedCard(s);
    // A null card is passed on as a null window, so the calling test stops at its own ASSERT
    // instead of crashing here.
    if (card == nullptr) return nullptr;
    card->findChild<QAction*>("mmSuma")->trigger();
    test::Settle(s.window());
    TfmSuma* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      // The loop runs to the end, so with several search windows the last one in the list is
      // returned.
      if (auto* w = qobject_cast<TfmSuma*>(sub)) found = w;
    }
    return found;
  }
};

// Builds the expected bytes straight from the store, then has the menu item write the file through
// the answered file dialog and compares the two whole.
TEST_F(SumaJvDataWindowTest, MasterRecordsAndRaceIdsOfACardsRunners) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  ASSERT_GE(w->list().count(), 2);

  // Each row: the stored horse record without its line end, trimmed, then
  // every race id of the horse, newest first.
  std::string expected;
  int raced = 0;
  for (int row = 1; row <= w->list().count(); ++row) {
    // RowToIndex turns a shown row, counted from 1, into a position in Horses. Going by rows keeps
    // the expected text in the order shown, which may differ from the order stored in the list.
    const std::string key(w->list().Horses[static_cast<size_t>(w->list().RowToIndex(row))].UXCode.view());
    std::string um, ids;
    ASSERT_TRUE(Vlm().GetUmaRecordByCode(key, 0, um)) << key;
    // The result goes unchecked because a horse may have no races. `ids` is declared inside the
    // loop, so such a horse adds an empty string and not the ids of the row before.
    Vlm().GetUmaRaceKeys(key, ids);
    raced += ids.empty() ? 0 : 1;
    // The trim covers the record alone and comes before the join, so the race ids follow its last
    // remaining character and do not start at a fixed column.
    expected += std::string(TrimView(um.substr(0, 1575))) + ids + "\r\n";
  }
  // Without a raced horse among the runners the comparison below would hold even if the output
  // left the ids out.
  EXPECT_GT(raced, 0);

  const fs::path out = dir_ / "jv-master.txt";
  QString title;
  // The answer is set up before the trigger, since the modal dialog holds up the code that opened
  // it. The title is kept in an outer variable and checked once the dialog is gone.
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* f) {
    title = f->windowTitle();
    f->nameEdit()->setText(ToQString(PathToSjis(out)));
    f->accept();
  });
  QAction* item = TaggedAction(w, "mmOutJVData", 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), Q(u8"競走馬マスタ+全レースID"));
  item->trigger();
  test::Settle(s.window());
  EXPECT_EQ(title, Q(u8"JV-Data競走馬マスタ一括出力ファイル名の指定"));
  const std::string written = StoredBytes(out);
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(written.starts_with("UM"));
  EXPECT_TRUE(s.window().isEnabled());
}

// Takes one sire through the whole cycle: unlisted, registered with a type, then taken off again.
// A negative FindCheckKetto means the name is not listed.
TEST_F(SumaJvDataWindowTest, ThePopUpPutsTheRowsSireOnTheCheckSireList) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmSuma* w = OpenRunners(s);
  ASSERT_NE(w, nullptr);
  // Tab "血統" has the sire (item 5).
  w->SelectTab(1);
  // The columns change with the tab, so the sire's column is looked up by its item number after
  // the tab is selected.
  int column = -1;
  for (int c = 0; c < w->model()->columnCount(); ++c) {
    if (w->model()->ItemAt(c) == 5) column = c;
  }
  ASSERT_GE(column, 0);
  const TXuma& h = w->list().Horses[static_cast<size_t>(w->list().RowToIndex(1))];
  const std::string sire = h.FatherName;
  ASSERT_FALSE(sire.empty());
  // The pop-up offers registration for an unlisted sire, so the rest of the test depends on this
  // starting state.
  ASSERT_LT(FindCheckKetto(sire), 0);

  // A press on the row's sire cell, then the pop-up built for it.
  QTableView* g = w->grid();
  // visualRect gives viewport coordinates, which is why both mouse events are sent to the viewport
  // and not to the table itself.
  const QPointF at = g->visualRect(w->model()->index(0, column)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, g->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &release);
  g->setCurrentIndex(w->model()->index(0, column));
  // Emitting the signal by hand runs the menu's preparation for the pressed cell without opening
  // the menu on the screen.
  emit w->popupMenu()->aboutToShow();
  QAction* entry = w->popupMenu()->findChild<QAction*>("pmEntryCKL");
  // findChild sees only objects owned by the menu. An action that is shown in it but owned by
  // another object is found through actions().
  if (entry == nullptr) {
    for (QAction* a : w->popupMenu()->actions()) {
      if (a->objectName() == QLatin1String("pmEntryCKL")) entry = a;
    }
  }
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->text(), ToQString(sire + SJ(u8" をチェック種牡馬に登録する")));

  // The type picker, on its first row for an unlisted name: type 03 chosen.
  QString caption, third;
  // No row has the number -1, so a handler that never ran shows up in the checks below.
  int first = -1;
  bool noType = false;
  test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
    caption = d->windowTitle();
    first = d->list()->currentRow();
    noType = d->deleteButton()->isVisibleTo(d);
    third = d->list()->item(2)->text();
    // Rows count from 0 and the labels from 1: row 2 is the entry "[ 03 ]", and the type read back
    // from the list afterwards is 2.
    d->list()->setCurrentRow(2);
    d->btnOKClick();
  });
  entry->trigger();
  test::Settle(s.window());
  EXPECT_EQ(caption, Q(u8"チェック種牡馬・背景色の選択"));
  EXPECT_EQ(first, 0);
  EXPECT_TRUE(noType);
  EXPECT_EQ(third, ToQString(" [ 03 ]  " + sire + "  " + SJ(u8"　  (タイプ 03)")));
  ASSERT_GE(FindCheckKetto(sire), 0) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(CheckSires().Type(sire), 2);

  // "Type指定無し" from the same item (now "… のチェック種牡馬のタイプを変更する")
  // takes the sire off again.
  emit w->popupMenu()->aboutToShow();
  QAction* change = nullptr;
  for (QAction* a : w->popupMenu()->actions()) {
    if (a->objectName() == QLatin1String("pmChangeCKColor")) change = a;
  }
  ASSERT_NE(change, nullptr);
  EXPECT_TRUE(change->isVisible());
  // The picker should now open on row 2, the type stored by the first pass, and not on row 0 as it
  // did for the unlisted name.
  int preset = -1;
  test::AnswerModal<TfmSelColor>([&](TfmSelColor* d) {
    preset = d->list()->currentRow();
    d->btnDeleteClick();
  });
  change->trigger();
  test::Settle(s.window());
  EXPECT_EQ(preset, 2);
  EXPECT_LT(FindCheckKetto(sire), 0);
}

// A listed horse of owner 456, whose racing colours the local JV-Link has
// as a picture, and a second horse without an owner.
class SumaSilksWindowTest : public ::testing::Test {
 protected:
  // Puts "20" before the key, so "21100001" is stored as KettoNum "2021100001". Both horses get
  // the same horse name and the same owner name; the owner code alone tells them apart, with 0 for
  // no owner. The duplicate test relies on this.
  static std::string Um(const std::string& key, int owner) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240501").Set("KettoNum", "20" + key).Set("DelKubun", "0").Set("Bamei", SJ(u8"ゼルクスター"));
    b.Set("SexCD", 1).Set("BirthDate", "20210405").Set("ZaikyuFlag", "1").Set("BanusiCode", owner);
    b.Set("BanusiName", SJ(u8"ゼルク商事"));
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  }
  // Stores the horses and the owner before the list is opened on them. The owner's Fukusyoku text
  // must match the description in the silks index that the fetch test writes.
  TfmSuma* Open(test::StartedProgram& p) {
    TVLM& v = p.vlm();
    EXPECT_TRUE(v.StoreUmaRecord(Um("21100001", 456)));
    EXPECT_TRUE(v.StoreUmaRecord(Um("21100002", 0)));
    devtools::JvRecordBuilder bn("BN");
    bn.Header('1', "20240101").Set("BanusiCode", 456).Set("BanusiName", SJ(u8"ゼルク商事"))
        .Set("Fukusyoku", SJ(u8"青，白星散らし"));
    EXPECT_TRUE(bn.ok()) << bn.error();
    EXPECT_TRUE(v.EntJvBN(bn.record()));
    // The request holds the keys joined without a separator, eight characters each: "21100001" and
    // "21100002".
    v.Screens().Call(SendToSumaReq{"2110000121100002", false}, OpenContext{v.GeneralRoot, nullptr});
    test::Settle(p.window());
    for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmSuma*>(sub)) return w;
    }
    return nullptr;
  }
  // A missing picture gives 0, which differs from qRgb(0, 0, 255) because that has a full alpha
  // byte. An empty label therefore cannot pass for the blue picture.
  static QRgb Centre(const QLabel* picture) {
    const QImage image = picture->pixmap().toImage();
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
  }
};

TEST_F(SumaSilksWindowTest, FetchDrawsTheOwnersSilksAndAFailedOneLeavesThePicture) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = Open(p);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->list().count(), 2);
  if (w->lowerPanel()->isHidden()) w->mnUDPClick();
  w->grid()->setCurrentIndex(w->model()->index(0, 1));
  test::Settle(p.window());
  SumaLowerView* lower = w->lowerPanel();
  QToolButton* fetch = lower->silksButton();
  EXPECT_TRUE(fetch->isVisibleTo(w));
  EXPECT_EQ(fetch->text(), Q(u8"取得"));
  // Taken before the picture exists, so the later check can show that the blue came from the
  // fetch.
  const QRgb before = Centre(lower->silksPicture());

  // The local JV-Link's picture of the owner's description: blue on white
  // (the corner's colour gives way to the panel's).
  fs::create_directories(p.jvFolder() / "silks");
  QImage blue(48, 48, QImage::Format_RGB32);
  blue.fill(QColor(255, 255, 255));
  // The blue square covers pixels 8 to 39 of 48, so the centre at 24, 24 is blue while the corners
  // stay white.
  for (int y = 8; y < 40; ++y) {
    for (int x = 8; x < 40; ++x) blue.setPixel(x, y, qRgb(0, 0, 255));
  }
  ASSERT_TRUE(blue.save(QString::fromStdString((p.jvFolder() / "silks" / "blue.bmp").string()), "BMP"));
  // An index line is the description, a tab and the picture's file name, ended by CR LF.
  ASSERT_TRUE(WriteWholeFile(RealFileSystem(), p.jvFolder() / "silks" / "index.txt",
                             SJ(u8"青，白星散らし") + "\tblue.bmp\r\n")
                  .ok());
  fetch->click();
  test::Settle(p.window());
  EXPECT_NE(before, qRgb(0, 0, 255));
  EXPECT_EQ(Centre(lower->silksPicture()), qRgb(0, 0, 255)) << p.messenger().texts().size();

  // The service no longer has it: the picture stays as it was.
  ASSERT_TRUE(WriteWholeFile(RealFileSystem(), p.jvFolder() / "silks" / "index.txt", std::string("\r\n")).ok());
  // Both the index entry and the picture go, so the second fetch has nothing left to find.
  fs::remove(p.jvFolder() / "silks" / "blue.bmp");
  // The answer is queued before the click because the failed fetch puts up a message.
  p.messenger().Script(Answer::kOk);
  fetch->click();
  test::Settle(p.window());
  EXPECT_EQ(Centre(lower->silksPicture()), qRgb(0, 0, 255));
  ASSERT_FALSE(p.messenger().texts().empty());
  EXPECT_TRUE(p.messenger().texts().back().ends_with(SJ(u8"この勝負服データのダウンロードができませんでした.")));

  // A horse without an owner has neither picture nor "取得"; "詳細" without
  // sales says so.
  w->grid()->setCurrentIndex(w->model()->index(1, 1));
  test::Settle(p.window());
  EXPECT_FALSE(fetch->isVisibleTo(w));
  w->spbGetPriceClick();
  EXPECT_EQ(p.messenger().texts().back(), SJ(u8"取引価格データはありません"));
}

// Runs two kinds of duplicate marking over the same pair of horses, one kind that must find
// nothing and one that must find both.
TEST_F(SumaSilksWindowTest, DuplicateMarksFromTheEditMenu) {
  test::StartedProgram p;
  p.window().show();
  TfmSuma* w = Open(p);
  ASSERT_NE(w, nullptr);
  // Both horses have the same name; only one has an owner.
  p.messenger().Script(Answer::kYes);
  QAction* owner = TaggedAction(w, "mmMarkDupKind", 1);
  ASSERT_NE(owner, nullptr);
  owner->trigger();
  // Codes 456 and 0 do not match, so no horse is marked, although the owner names in the two
  // records are equal.
  EXPECT_EQ(w->list().MarkCount, 0);
  // Each run of the menu item gets its own scripted answer.
  p.messenger().Script(Answer::kYes);
  QAction* name = TaggedAction(w, "mmMarkDupKind", 9);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), Q(u8"馬名の重複"));
  name->trigger();
  // A count of 2 means that both horses of the pair are marked, not just the second one met.
  EXPECT_EQ(w->list().MarkCount, 2);
  EXPECT_TRUE(w->statusPanel(1)->text().contains(Q(u8"マーク数 2")));
  // "他" belongs to the developer mode.
  QAction* other = w->findChild<QAction*>("mmMarkOther");
  // The action must exist and be hidden; the null check keeps a renamed action from being taken
  // for a hidden one.
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->isVisible());
}

}  // namespace
}  // namespace zelq
