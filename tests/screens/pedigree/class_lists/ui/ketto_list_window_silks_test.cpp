// The owner list "馬主一覧" in the program as main() starts it: the silks
// panel of a clicked owner, "勝負服取得" through the local JV-Link, the silks
// and description on "他データ", the F8 output menu writing a CSV file, and
// "勝負服データの一括取得" stopped at its first owner.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "app/ui/wait_window.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_text.h"
#include "foundation/whole_file.h"
#include "screens/pedigree/class_lists/ketto_list_cells.h"
#include "screens/pedigree/class_lists/ui/ketto_list_silks_panel.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// The owner whose description the served silks index contains. The owner kOwner + 1 has another
// description, which that index lacks.
constexpr int kOwner = 456;

// Runs against the whole started program, with the horses and owners stored before a test opens
// the list. OpenOwners then goes through the menu action as a user would, and ServeBlueSilks is
// called separately so that a test can first look at the state without a picture.
class TfmKettoSilksWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p_.window().resize(1280, 860);
    p_.window().show();
    TVLM& v = p_.vlm();
    // Two horses of the owner, aged 3 (one of them retired), one of a second
    // owner and one without owner.
    for (const auto& [key, owner, retired] :
         {std::tuple{"21100001", kOwner, false}, std::tuple{"21100002", kOwner, true},
          std::tuple{"21100003", 0, false}, std::tuple{"21100004", kOwner + 1, false}}) {
      // The prefix 20 completes the ten-digit number, so 21100001 becomes 2021100001, whose first
      // four digits agree with the birth date below.
      devtools::JvRecordBuilder b("UM");
      b.Header('1', "20240501")
          .Set("KettoNum", std::string("20") + key)
          .Set("DelKubun", retired ? 1 : 0)
          .Set("Bamei", SJ(u8"ゼルクスター"))
          .Set("SexCD", 1)
          .Set("BirthDate", "20210405")
          .Set("BanusiCode", owner);
      ASSERT_TRUE(b.ok()) << b.error();
      ASSERT_TRUE(v.StoreUmaRecord(b.Take()));
    }
    devtools::JvRecordBuilder bn("BN");
    bn.Header('1', "20240101")
        .Set("BanusiCode", kOwner)
        .Set("BanusiName", SJ(u8"ゼルク商事"))
        .Set("Fukusyoku", SJ(u8"青，白星散らし"));
    ASSERT_TRUE(bn.ok()) << bn.error();
    ASSERT_TRUE(v.EntJvBN(bn.record()));
    devtools::JvRecordBuilder second("BN");
    second.Header('1', "20240101")
        .Set("BanusiCode", kOwner + 1)
        .Set("BanusiName", SJ(u8"ゼルク物産"))
        .Set("Fukusyoku", SJ(u8"赤，黒袖"));
    ASSERT_TRUE(second.ok()) << second.error();
    ASSERT_TRUE(v.EntJvBN(second.record()));
    // Closes the files after the last record, before a test opens the list that reads them.
    v.CloseStoreFiles();
  }
  TfmKetto* OpenOwners() {
    // Several actions share this object name and differ in their data, which holds the list kind.
    // Without a list window the result is null, so callers have to assert on it.
    for (QAction* a : p_.window().findChildren<QAction*>(QStringLiteral("mmKettoClick"))) {
      if (a->data().toInt() == kListOwners) a->trigger();
    }
    test::Settle(p_.window());
    for (QMdiSubWindow* sub : p_.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmKetto*>(sub)) return w;
    }
    return nullptr;
  }
  // The grid row (0-based) of the owner's row.
  static int GridRowOf(TfmKetto* w, int key) {
    // List rows count from 1 and the grid model from 0, hence the r - 1. An owner without a
    // displayed row gives -1.
    for (int r = 1; r <= w->list().DisplayCount(); ++r) {
      if (w->list().Displayed(w->list().RowToIndex(r))->RowKey == key) return r - 1;
    }
    return -1;
  }
  static QRgb Centre(const QLabel* picture) {
    const QImage image = picture->pixmap().toImage();
    // A missing picture gives 0, which cannot be mistaken for blue because qRgb sets the alpha
    // byte.
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
  }
  // The local JV-Link's picture of the description: blue on white.
  void ServeBlueSilks() {
    fs::create_directories(p_.jvFolder() / "silks");
    // A blue square of 32 by 32 pixels inside a white edge of 8, so the centre at (24, 24) is
    // blue.
    QImage blue(48, 48, QImage::Format_RGB32);
    blue.fill(QColor(255, 255, 255));
    for (int y = 8; y < 40; ++y) {
      for (int x = 8; x < 40; ++x) blue.setPixel(x, y, qRgb(0, 0, 255));
    }
    ASSERT_TRUE(
        blue.save(QString::fromStdString((p_.jvFolder() / "silks" / "blue.bmp").string()), "BMP"));
    // Joins a description to a picture file by a tab. The text has to equal the Fukusyoku of
    // kOwner from SetUp byte for byte, in Shift-JIS, for the lookup to succeed.
    ASSERT_TRUE(WriteWholeFile(RealFileSystem(), p_.jvFolder() / "silks" / "index.txt",
                               SJ(u8"青，白星散らし") + "\tblue.bmp\r\n")
                    .ok());
  }
  test::StartedProgram p_;
};

TEST_F(TfmKettoSilksWindowTest, PanelFetchMasterTabAndCsvOutput) {
  TfmKetto* w = OpenOwners();
  ASSERT_NE(w, nullptr) << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());
  ASSERT_EQ(w->list().ListKind, kListOwners);
  KettoSilksPanel* panel = w->silksPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(w));
  const int row = GridRowOf(w, kOwner);
  ASSERT_GE(row, 0);

  // A click on the owner: the placeholder until the silks are fetched.
  w->grid()->setCurrentIndex(w->model()->index(row, 1));
  test::Settle(p_.window());
  EXPECT_TRUE(panel->picture()->isVisibleTo(w));
  EXPECT_EQ(FromQString(panel->ownerLabel()->text()), SJ(u8"ゼルク商事 の勝負服"));
  EXPECT_TRUE(panel->fetchButton()->isEnabled());
  // Makes sure the placeholder is not blue already, so that the blue centre after the fetch proves
  // a new picture.
  EXPECT_NE(Centre(panel->picture()), qRgb(0, 0, 255));

  // The picture and index must be in place before the button is clicked, because the fetch reads
  // them.
  ServeBlueSilks();
  panel->fetchButton()->click();
  test::Settle(p_.window());
  EXPECT_TRUE(fs::exists(SjisToPath(FukuDataPath(kOwner))));
  EXPECT_EQ(Centre(panel->picture()), qRgb(0, 0, 255))
      << (p_.messenger().texts().empty() ? "" : p_.messenger().texts().back());

  // "他データ": the description, the silks drawn at the start of its cell.
  w->SelectTab(kKettoTabMaster);
  test::Settle(p_.window());
  EXPECT_EQ(FromQString(w->model()->index(row, 4).data().toString()), SJ(u8"青，白星散らし"));
  const QRect cell = w->grid()->visualRect(w->model()->index(row, 4));
  // The silks are painted and not part of the cell's text, so the check needs a grab of the
  // viewport.
  const QImage drawn = w->grid()->viewport()->grab().toImage();
  const int h = cell.height() - 2;
  // The point follows the painted offsets, 4 from the left and 1 from the top. In a cell 22 high,
  // h is 20 and the point lies 19 right of and 11 below the cell's corner. A change to the
  // painting offsets has to be made here too.
  const QPoint middle(cell.left() + 4 + h * 3 / 4, cell.top() + 1 + h / 2);
  // The grabbed image is in device pixels, so the logical point is scaled by the ratio first.
  EXPECT_EQ(drawn.pixel(middle * drawn.devicePixelRatio()), qRgb(0, 0, 255));

  // F8 pops up the output menu; its "&2": the CSV by birth year.
  QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &f8);
  QKeyEvent f8up(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &f8up);
  test::Settle(p_.window());
  EXPECT_TRUE(w->outputMenu()->isVisible());
  w->outputMenu()->hide();
  const fs::path out = p_.dir() / "owners.csv";
  // The answer is arranged before the action is triggered, because the modal chooser would
  // otherwise hold up the trigger call.
  test::AnswerModal<FileChooserDialog>([&](FileChooserDialog* f) {
    f->nameEdit()->setText(ToQString(PathToSjis(out)));
    f->accept();
  });
  QAction* ages = nullptr;
  // The output actions also share a name; data 1 selects the list by birth year.
  for (QAction* a : w->outputMenu()->actions()) {
    if (a->objectName() == QLatin1String("pmTextOutTousu") && a->data().toInt() == 1) ages = a;
  }
  ASSERT_NE(ages, nullptr);
  EXPECT_EQ(ages->text(), Q(u8"&2 : 世代別頭数一覧(現役+抹消)CSV形式出力"));
  ages->trigger();
  test::Settle(p_.window());
  std::string written;
  ASSERT_TRUE(ReadWholeFile(RealFileSystem(), out, &written).ok());
  EXPECT_TRUE(written.starts_with(SJ(u8"馬主名,現役頭数計,抹消頭数計,"))) << written;
  // One active and one retired horse of the owner give 1,1. The line break in front ties the match
  // to the start of a line.
  EXPECT_NE(written.find("\r\n" + SJ(u8"ゼルク商事,1,1,")), std::string::npos) << written;
  w->close();
  test::Settle(p_.window());
}

TEST_F(TfmKettoSilksWindowTest, BulkFetchStoppedAfterTheFirstOwner) {
  TfmKetto* w = OpenOwners();
  ASSERT_NE(w, nullptr);
  // With a single owner the run could end by itself, and pressing stop would prove nothing.
  ASSERT_GE(w->list().DisplayCount(), 2);
  QAction* all = w->findChild<QAction*>(QStringLiteral("mmDownloadAllFuku"));
  ASSERT_NE(all, nullptr);
  EXPECT_TRUE(all->isVisible());
  ServeBlueSilks();
  bool pressed = false;
  // A std::function lets the lambda name itself and try again. It looks for a visible wait window,
  // and while there is none it sets another timer of 1 ms.
  std::function<void()> press = [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* wait = qobject_cast<WaitWindow*>(top); wait != nullptr && wait->isVisible()) {
        // The main window has to be disabled while the fetch runs, so that no other command can
        // start in between.
        EXPECT_FALSE(p_.window().isEnabled());
        wait->stopButton()->click();
        pressed = true;
        return;
      }
    }
    QTimer::singleShot(1, qApp, press);
  };
  // Queued before the trigger, since the fetch runs inside that call and the button can be pressed
  // only from an event handled meanwhile.
  QTimer::singleShot(0, qApp, press);
  all->trigger();
  test::Settle(p_.window());
  EXPECT_TRUE(pressed);
  // Stopping has to undo what the run set up: the window accepts input again and the progress bar
  // is hidden.
  EXPECT_TRUE(p_.window().isEnabled());
  EXPECT_TRUE(p_.window().progressBar()->isHidden());
  w->close();
  test::Settle(p_.window());
}

// A silks folder that cannot be made (a file stands in its place): one
// message, and the bulk fetch ends at the first owner.
TEST_F(TfmKettoSilksWindowTest, BulkFetchWithoutSilksFolderSaysItOnce) {
  TfmKetto* w = OpenOwners();
  ASSERT_NE(w, nullptr);
  // Three rows, the two owners and the one without an owner, leave room for a repeated message if
  // the fetch went on.
  ASSERT_GE(w->list().DisplayCount(), 3);
  ServeBlueSilks();
  std::string folder = FukuDataFolder();
  // Without the trailing slash the path names a plain file, which then occupies the place of the
  // folder.
  if (folder.ends_with('/')) folder.pop_back();
  ASSERT_TRUE(WriteWholeFile(RealFileSystem(), SjisToPath(folder), std::string("x")).ok());
  // Counting from here leaves out messages from the start of the program.
  const size_t before = p_.messenger().texts().size();
  // Supplies the answer for the one expected message before it appears.
  p_.messenger().Script(Answer::kOk);
  w->findChild<QAction*>(QStringLiteral("mmDownloadAllFuku"))->trigger();
  test::Settle(p_.window());
  const std::vector<std::string>& texts = p_.messenger().texts();
  ASSERT_EQ(texts.size(), before + 1);
  EXPECT_NE(texts.back().find(SJ(u8"が作成できませんでした")), std::string::npos) << texts.back();
  EXPECT_TRUE(p_.window().isEnabled());
  w->close();
  test::Settle(p_.window());
}

}  // namespace
}  // namespace zelq
