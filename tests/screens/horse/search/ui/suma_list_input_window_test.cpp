// Horse-name lists in the horse search window of the program as main()
// starts it: the main menu's "馬名リストファイルで一覧" with the file chooser,
// the clipboard over all ages, and files and names dropped on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTableView>
#include <QUrl>

#include <string>
#include <utility>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../suma_records.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_srsel_window.h"
#include "screens/horse/search/ui/suma_window.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

std::vector<TfmSuma*> ListWindows(test::StartedProgram& p) {
  std::vector<TfmSuma*> out;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmSuma*>(sub)) out.push_back(w);
  }
  return out;
}

// Each horse's key and work data, in list order.
std::vector<std::pair<std::string, std::string>> Entries(TfmSuma* w) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const TXuma& h : w->list().Horses)
    out.emplace_back(std::string(h.UXCode.view()), h.WorkData);
  return out;
}

// Stored: 21100001 "ゼルクアロー", 21100002 "ゼルクスター", and 01100001
// "ロウバ", aged 23, outside the default ages.
void StoreHorses(test::StartedProgram& p) {
  const std::pair<const char*, const char8_t*> horses[] = {
      {"21100001", u8"ゼルクアロー"}, {"21100002", u8"ゼルクスター"}, {"01100001", u8"ロウバ"}};
  for (const auto& [key, name] : horses) {
    test::SumaHorse h;
    h.key = key;
    h.name = detail::SjisFromU8(name);
    ASSERT_TRUE(p.vlm().StoreUmaRecord(test::SumaUmRecord(h)));
  }
}

// A drag of `data` entering the widget and dropped there.
void Drop(QWidget* target, QMimeData* data) {
  const QPoint at(5, 5);
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
}

TEST(SumaListInputWindowTest, MainMenuListsTheHorsesOfAChosenFile) {
  test::StartedProgram p;
  p.window().show();
  StoreHorses(p);
  // "馬名の後ろの文字列をワークデータに読み込む".
  SumaSettings().WindowFlag.Set(suma_flag::kWorkDataKind, '1');
  const auto file = p.dir() / "list.txt";
  test::WriteAll(file, SJ(u8"; 注目馬\r\n") + SJ(u8"ゼルクスター 次走狙い\r\n") +
                           SJ(u8"ナイウマ\r\n") + SJ(u8"2021100001,様子見\r\n"));
  QString title;
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* d) {
    title = d->windowTitle();
    d->nameEdit()->setText(ToQString(PathToSjis(file)));
    d->accept();
  });
  p.window().findAction(QStringLiteral("mmUmaListFile"))->trigger();
  test::Settle(p.window());
  ASSERT_EQ(ListWindows(p).size(), 1u);
  TfmSuma* w = ListWindows(p)[0];
  EXPECT_EQ(title, Q(u8"馬名リストファイル選択"));
  EXPECT_EQ(w->list().StartMode, 103);
  EXPECT_EQ(Entries(w), (std::vector<std::pair<std::string, std::string>>{
                            {"21100002", SJ(u8"次走狙い")}, {"21100001", SJ(u8",様子見")}}));
  EXPECT_EQ(w->messagePanel()->text(), Q(u8"2 頭 読み込みました"));
  EXPECT_EQ(w->grid()->model()->rowCount(), 2);
  EXPECT_EQ(w->windowTitle(), Q(u8"馬データ検索 [登録馬 対象]"));
  EXPECT_TRUE(w->list().NoCloseConfirm);

  // A cancelled chooser closes the new window.
  test::AnswerModal<FileChooserDialog>([](FileChooserDialog* d) { d->reject(); });
  p.window().findAction(QStringLiteral("mmUmaListFile"))->trigger();
  test::Settle(p.window());
  EXPECT_EQ(ListWindows(p).size(), 1u);
}

TEST(SumaListInputWindowTest, ClipboardOverAllAgesThenDropsInTheDefaultAges) {
  test::StartedProgram p;
  p.window().show();
  StoreHorses(p);
  test::AnswerModal<TfmSRSel>([](TfmSRSel* d) { d->reject(); });
  p.window().findAction(QStringLiteral("mmUmaDataSearch"))->trigger();
  test::Settle(p.window());
  ASSERT_EQ(ListWindows(p).size(), 1u);
  TfmSuma* w = ListWindows(p)[0];
  ASSERT_EQ(w->list().count(), 0);

  // Shift+Ctrl+V: "クリップボードからの馬名リストの読込(全年齢範囲)".
  CopyToClipboard(SJ(u8"ロウバ\r\n"));
  QKeyEvent key(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::sendEvent(w->emptyText(), &key);
  test::Settle(p.window());
  ASSERT_EQ(w->list().count(), 1);
  EXPECT_EQ(w->list().Horses[0].UXCode.view(), "01100001");
  EXPECT_FALSE(w->list().AllAges);

  // A dropped name is looked up in the default ages again.
  auto* name = new QMimeData;
  name->setText(Q(u8"ロウバ"));
  Drop(w->grid()->viewport(), name);
  delete name;
  EXPECT_EQ(w->list().count(), 1);
  EXPECT_EQ(w->messagePanel()->text(), Q(u8"追加できませんでした"));

  // A dropped file adds its horses without asking.
  const size_t said = p.messenger().texts().size();
  const auto file = p.dir() / "dropped.txt";
  test::WriteAll(file, SJ(u8"ゼルクアロー\r\nロウバ\r\n"));
  auto* files = new QMimeData;
  files->setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  Drop(w->grid()->viewport(), files);
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().size(), said);
  ASSERT_EQ(w->list().count(), 2);
  EXPECT_EQ(w->list().Horses[1].UXCode.view(), "21100001");
  EXPECT_EQ(w->messagePanel()->text(), Q(u8"1 頭 読み込みました"));

  // A file that cannot be read is said once; the list keeps its horses.
  files->setUrls({QUrl::fromLocalFile(QString::fromStdString((p.dir() / "gone.txt").string()))});
  Drop(w->grid()->viewport(), files);
  delete files;
  test::Settle(p.window());
  ASSERT_EQ(p.messenger().texts().size(), said + 1);
  EXPECT_TRUE(p.messenger().texts().back().ends_with(SJ(u8"]が開けません")));
  EXPECT_EQ(w->list().count(), 2);
}

}  // namespace
}  // namespace zelq
