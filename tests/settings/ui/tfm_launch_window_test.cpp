// "ZELQ ランチャー" in the program as main() starts it: opened by the tool
// button "ﾗﾝﾁｬｰ", a program added through the file chooser (a library
// refused), a drop of three files adding the first, the program started in
// its folder through the recording launcher, the moves, and the order kept
// in "VLLAUNCH.LST" for the next opening.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/session_fixture.h"
#include "app/ui/started_program.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/ui/tfm_launch.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_launcher.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

QStringList Shown(const TfmLaunch* w) {
  QStringList names;
  for (int i = 0; i < w->list()->count(); ++i) names << w->list()->item(i)->text();
  return names;
}

void Drop(QWidget* target, const std::vector<fs::path>& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const fs::path& f : files) urls << QUrl::fromLocalFile(QString::fromStdString(f.string()));
  data.setUrls(urls);
  // As the window system delivers a drop: the drag enters first.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
}

void Key(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
}

TEST(TfmLaunchWindowTest, AddsStartsMovesAndKeepsTheUsersFiles) {
  test::StartedProgram p;
  test::FakeLauncher launcher;
  test::FakeCommonDialogs dialogs;
  const fs::path tools = p.dir() / "tools";
  fs::create_directories(tools);
  const fs::path program = tools / "run.sh";
  std::ofstream(program) << "#!/bin/sh\n";
  fs::permissions(program, fs::perms::owner_all);
  const fs::path notes = tools / "notes.txt";
  std::ofstream(notes) << "notes\n";
  std::vector<std::string> answers = {PathToSjis(tools / "core.DLL"), PathToSjis(program), ""};
  std::vector<std::string> titles;
  dialogs.onFile = [&](const FileChooserRequest& r) {
    titles.push_back(r.title);
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  };

  bool opened = false;
  test::AnswerModal<TfmLaunch>([&](TfmLaunch* w) {
    opened = true;
    EXPECT_EQ(w->windowTitle(), Q(u8"ZELQ ランチャー"));
    EXPECT_EQ(w->list()->count(), 0);
    EXPECT_FALSE(w->button("btnDelete")->isEnabled());
    w->AddClick();  // the library: refused without a word
    w->AddClick();
    w->AddClick();  // cancelled: nothing
    EXPECT_EQ(Shown(w), QStringList{QStringLiteral("run")});
    // A drop of three files takes the first.
    Drop(w, {notes, tools / "a.txt", tools / "b.txt"});
    EXPECT_EQ(Shown(w), (QStringList{QStringLiteral("run"), QStringLiteral("notes")}));
    // The existing files got the desktop's icon.
    EXPECT_FALSE(w->list()->item(0)->icon().isNull());
    // Nothing selected: "実行" starts nothing.
    w->list()->clearSelection();
    w->StartClick();
    EXPECT_TRUE(launcher.programs.empty());
    w->list()->setCurrentRow(0);
    EXPECT_TRUE(w->button("btnDelete")->isEnabled());
    EXPECT_FALSE(w->button("btnUp")->isEnabled());
    EXPECT_TRUE(w->button("btnDown")->isEnabled());
    w->button("btnStart")->click();
    Key(w, Qt::Key_Return);  // Enter starts it too
    w->list()->setCurrentRow(1);
    EXPECT_FALSE(w->button("btnDown")->isEnabled());
    w->button("btnStart")->click();  // the text file goes to the desktop
    w->UpClick();                    // "notes" first now
    EXPECT_EQ(Shown(w), (QStringList{QStringLiteral("notes"), QStringLiteral("run")}));
    EXPECT_EQ(w->list()->currentRow(), 0);
    w->UpClick();  // at the top: unchanged
    EXPECT_EQ(Shown(w), (QStringList{QStringLiteral("notes"), QStringLiteral("run")}));
    Key(w, Qt::Key_Slash, QStringLiteral("/"));  // "/" closes
  });
  p.window().findAction(QStringLiteral("tbmnLaunch"))->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles.at(0), SJ(u8"起動ファイルの選択"));
  EXPECT_EQ(launcher.programs,
            (std::vector<std::string>{PathToSjis(program), PathToSjis(program)}));
  EXPECT_EQ(launcher.folders,
            (std::vector<std::string>{PathToSjis(tools) + "/", PathToSjis(tools) + "/"}));
  EXPECT_EQ(launcher.files, std::vector<std::string>{PathToSjis(notes)});
  EXPECT_EQ(test::ReadAll(SjisToPath(Shared().ProgramDir + "VLLAUNCH.LST")),
            PathToSjis(notes) + "\r\n" + PathToSjis(program) + "\r\n");

  // Opened again: the order left; "削除" and "下へ"; closed with "閉じる".
  opened = false;
  test::AnswerModal<TfmLaunch>([&](TfmLaunch* w) {
    opened = true;
    EXPECT_EQ(Shown(w), (QStringList{QStringLiteral("notes"), QStringLiteral("run")}));
    w->list()->setCurrentRow(0);
    w->DownClick();
    EXPECT_EQ(Shown(w), (QStringList{QStringLiteral("run"), QStringLiteral("notes")}));
    w->DownClick();  // at the bottom: unchanged
    EXPECT_EQ(w->list()->currentRow(), 1);
    w->list()->setCurrentRow(0);
    w->DeleteClick();
    EXPECT_EQ(Shown(w), QStringList{QStringLiteral("notes")});
    w->button("btnClose")->click();
  });
  p.window().findAction(QStringLiteral("mnLaunch"))->trigger();
  EXPECT_TRUE(opened);
  EXPECT_EQ(test::ReadAll(SjisToPath(Shared().ProgramDir + "VLLAUNCH.LST")),
            PathToSjis(notes) + "\r\n");
}

TEST(TfmLaunchWindowTest, DraggingAnEntryOverAnotherMovesItThere) {
  test::StartedProgram p;
  TfmLaunch w(&p.window());
  for (const char* f : {"/x/a.sh", "/x/b.sh", "/x/c.sh", "/x/d.sh"}) w.AddEntry(f);
  w.list()->setCurrentRow(0);
  w.DragOver(2);
  EXPECT_EQ(Shown(&w), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a"),
                                    QStringLiteral("d")}));
  EXPECT_EQ(w.list()->currentRow(), 2);
  EXPECT_TRUE(w.button("btnDown")->isEnabled());
  w.DragOver(3);
  EXPECT_EQ(w.list()->currentRow(), 3);
  EXPECT_FALSE(w.button("btnDown")->isEnabled());
  // Listed files that are gone have no icon.
  EXPECT_TRUE(w.list()->item(0)->icon().isNull());
}

}  // namespace
}  // namespace zelq
