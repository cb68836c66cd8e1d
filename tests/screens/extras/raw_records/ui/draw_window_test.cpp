// The raw record viewer on the offscreen platform, opened from the developer
// menu of a started program: a file of race records chosen in the file
// dialog, a race's results from the code column and the dump from the raw
// data, and a name that is no file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/raw_records/ui/draw_window.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/people/ui/kc_kcsel_window.h"
#include "screens/results/race/ui/results_window.h"
#include "support/batched_records.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

TfmDRaw* OpenDRaw(test::StartedProgram& p) {
  p.window().SetDeveloperMode(true);
  QAction* a = p.window().findAction(QStringLiteral("mmDispRawData"));
  EXPECT_NE(a, nullptr);
  if (a == nullptr) return nullptr;
  a->trigger();
  test::Settle(p.window());
  TfmDRaw* found = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<TfmDRaw*>(sub)) found = w;
  }
  return found;
}

// Registers the small generated season and gives the records of `kinds`
// by kind, one a line.
std::map<std::string, std::string> RegisterSeason(test::StartedProgram& p,
                                                  std::initializer_list<std::string_view> kinds) {
  std::map<std::string, std::string> records;
  devtools::SeasonSpan span(2024, 2024, devtools::SeasonOptions{.small = true});
  devtools::GeneratedSeason season;
  test::BatchedRecords batched(p.vlm());
  while (span.Next(&season)) {
    for (const devtools::JvDataFile& f : season.files) {
      const bool kept = std::find(kinds.begin(), kinds.end(), f.kind) != kinds.end();
      devtools::ForEachRecord(f, [&](std::string_view r) {
        batched.Dispatch(r);
        if (kept) records[f.kind] += std::string(r) + "\r\n";
      });
    }
  }
  batched.Finish();
  p.vlm().CloseStoreFiles();
  p.vlm().ReloadStoredKCTables();
  return records;
}

TEST(TfmDRawWindowTest, ChosenRaceFileOpensItsResultsAndTheDump) {
  test::StartedProgram p;
  p.window().show();
  const std::string races = RegisterSeason(p, {"RA"})["RA"];
  ASSERT_FALSE(races.empty());
  const std::filesystem::path file = p.dir() / "races.txt";
  test::WriteAll(file, races);

  TfmDRaw* w = OpenDRaw(p);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->gridShown());
  test::AnswerModal<FileChooserDialog>([&file](FileChooserDialog* d) {
    d->nameEdit()->setText(QString::fromStdString(file.string()));
    d->accept();
  });
  w->findChild<QAction*>(QStringLiteral("mmSelFile"))->trigger();
  test::Settle(p.window());
  ASSERT_TRUE(w->gridShown());
  EXPECT_EQ(w->dataType(), Q(u8"　レース詳細"));
  EXPECT_GT(w->grid()->model()->rowCount(), 0);
  EXPECT_EQ(w->statusCount(),
            ToQString(SJ(u8"全 ") + std::to_string(w->list().count()) + SJ(u8" 件")));

  // "コード": the race's results window.
  const size_t said = p.messenger().texts().size();
  w->dgDRawDblClick(1, 4);
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().size(), said)
      << (p.messenger().texts().empty() ? std::string() : p.messenger().texts().back());
  EXPECT_FALSE(p.window().findChildren<TfmDsei*>().empty());

  // "生データ": the whole record in the dump.
  bool dumped = false;
  test::AnswerModal<DataDumpDialog>([&dumped](DataDumpDialog* d) {
    dumped = true;
    d->reject();
  });
  w->dgDRawDblClick(1, 6);
  test::Settle(p.window());
  EXPECT_TRUE(dumped);

  // A name that is no file keeps what was shown.
  const int rows = w->list().count();
  w->LoadFile(PathToSjis(p.dir() / "missing.txt"));
  EXPECT_EQ(w->list().count(), rows);
  EXPECT_TRUE(w->gridShown());

  const QPointer<TfmDRaw> alive = w;
  QPushButton* closer = w->findChild<QPushButton*>(QStringLiteral("sbClose"));
  ASSERT_NE(closer, nullptr);
  // A click as the user makes it: the window is freed after its event.
  QTest::mouseClick(closer, Qt::LeftButton);
  test::Settle(p.window());
  EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

// Drops `file` on the window as a file manager does.
void DropFile(TfmDRaw* w, const std::filesystem::path& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  // As the window system delivers a drop: the drag enters first.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
}

template <class W>
size_t OpenWindows(test::StartedProgram& p) {
  size_t n = 0;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (qobject_cast<W*>(sub) != nullptr || qobject_cast<W*>(sub->widget()) != nullptr) ++n;
  }
  return n;
}

// A dropped file of horse records lists its horses' offspring through
// "データ一覧", one of jockey records the jockeys; a dropped name that is no
// file keeps the lines shown.
TEST(TfmDRawWindowTest, DroppedFilesAndTheirDataLists) {
  test::StartedProgram p;
  p.window().show();
  std::map<std::string, std::string> kinds = RegisterSeason(p, {"UM", "KS"});
  ASSERT_FALSE(kinds["UM"].empty());
  ASSERT_FALSE(kinds["KS"].empty());
  test::WriteAll(p.dir() / "horses.txt", kinds["UM"]);
  test::WriteAll(p.dir() / "jockeys.txt", kinds["KS"]);

  TfmDRaw* w = OpenDRaw(p);
  ASSERT_NE(w, nullptr);
  DropFile(w, p.dir() / "horses.txt");
  ASSERT_TRUE(w->gridShown());
  EXPECT_EQ(w->list().kindClass(), DRawClass::Horse);
  const int horses = w->list().count();
  DropFile(w, p.dir() / "missing.txt");
  EXPECT_EQ(w->list().count(), horses);

  const size_t said = p.messenger().texts().size();
  w->spbDispDataClick();
  test::Settle(p.window());
  EXPECT_EQ(p.messenger().texts().size(), said);
  EXPECT_EQ(OpenWindows<TfmDsnk>(p), 1u);

  DropFile(w, p.dir() / "jockeys.txt");
  EXPECT_EQ(w->list().kindClass(), DRawClass::Jockey);
  w->spbDispDataClick();
  test::Settle(p.window());
  EXPECT_EQ(OpenWindows<TfmKCSel>(p), 1u);
  w->close();
}

}  // namespace
}  // namespace zelq
