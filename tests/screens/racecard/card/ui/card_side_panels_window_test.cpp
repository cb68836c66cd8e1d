// The race card's side panels in a started program, on the first card of a
// small generated season: a check sire and a check owner read from their
// list files are offered for removal on the card and removed from it, the
// course group holding the race's course shows its label in the header, the
// exclusion lines stored for the race fill the "抽選情報" page, the
// colour base snaps back to 100 and Shift+F4 offers the runner's memo files.
#include "screens/racecard/card/ui/card_side_panels_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <filesystem>
#include <fstream>

#include "../../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "card_window_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/racecard/card/card_grid_popup.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_side_panels.h"
#include "screens/racecard/card/ui/card_window.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

class CardSidePanelsWindowTest : public test::SessionFixture {};

void WriteListFile(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(SjisToPath(name).parent_path());
  std::ofstream(SjisToPath(name), std::ios::binary) << text;
}

// The pop-up item of the check list `list` for column `item` of runner `row`.
std::string CheckItemCaption(RaceCard& card, int item, int row, int list) {
  const KettoMenu m = BuildKettoMenu(card, item, row, false);
  for (const KettoMenuItem& i : m.items) {
    if ((i.id == KettoItem::kCheckNameRegister || i.id == KettoItem::kCheckNameRemove) && i.tag == list) {
      return i.caption;
    }
  }
  return {};
}

TEST_F(CardSidePanelsWindowTest, CheckListsGroupsAndExclusionsOfAGeneratedCard) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenGeneratedCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  ASSERT_GE(card.runnerCount, 2);
  const std::string sire = StripSpaces(card.runners[0].OUFName.view(), 36);
  const std::string owner(TrimBlanks(card.runners[1].OUOwnrName));
  ASSERT_FALSE(sire.empty());
  ASSERT_FALSE(owner.empty());

  // One check sire and one check owner, from their list files.
  WriteListFile(Shared().CheckKettoFile, "01," + sire + "\r\n");
  WriteListFile(Shared().CheckOwnerFile, "01," + owner + "\r\n");
  LoadCheckKettoList();
  CheckOwners().Load();
  ASSERT_EQ(FindCheckKetto(sire), 0);
  ASSERT_EQ(FindCheckOwner(owner), 0);
  // A course group holding the race's course, and two exclusion lines.
  const std::string course = CardCourseKey(card);
  WriteListFile(CourseGroupFileName(), "@G,G001," + SJ(u8"ゼルク") + ",03" + SJ(u8"東芝") + "\r\n@T,G001" + course +
                                           std::string(16, '0') + "\r\n");
  LoadCourseGroups();
  for (int n : {1, 2}) {
    devtools::JvRecordBuilder b("JG");
    b.Header('1', "20230101").SetRaceId(card.header.RaceId()).Set("KettoNum", 2099100000LL + n)
        .Set("Bamei", SJ(u8"ガンマ") + std::to_string(n)).Set("ShutsubaTohyoJun", 1).SetRaw(77, "2")
        .SetRaw(78, n == 1 ? "2" : "0");
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(s.vlm().EntJvJG(b.Take()));
  }
  // The lists changed: the card lays itself out again, as after any such change.
  BroadcastFormMessage(kRefreshLayout);
  QApplication::processEvents();

  // The check sire and owner are on the card: its pop-up offers to remove them.
  EXPECT_EQ(CheckItemCaption(card, 17, 1, 1), sire + SJ(u8" をチェック種牡馬から外す"));
  EXPECT_EQ(CheckItemCaption(card, 13, 2, 2), owner + SJ(u8" をチェック馬主から外す"));

  // The header's course-group label.
  CardCourseGroupView* groups = w->courseGroups();
  ASSERT_TRUE(groups->isVisible());
  EXPECT_TRUE(groups->label(0)->isVisible());
  EXPECT_EQ(groups->label(0)->text(), Q(u8"東芝"));
  EXPECT_EQ(groups->label(0)->toolTip(), Q(u8"ゼルク|G001") + QString::fromLatin1(course.c_str()));
  EXPECT_FALSE(groups->label(1)->isVisible());
  EXPECT_FALSE(groups->moreLabel()->isVisible());

  // The "抽選情報" page: the lottery-excluded horse, a dash line, the other.
  QListWidget* list = w->jogaiPage()->list();
  ASSERT_EQ(list->count(), 4);
  EXPECT_TRUE(list->item(0)->text().endsWith(Q(u8" / 抽選除外馬 1 頭 )")));
  EXPECT_TRUE(list->item(1)->text().startsWith(Q(u8"[投票・除外] 非当選馬 ガンマ1")));
  EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), 99100001);
  EXPECT_EQ(list->item(2)->text(), QString(40, '-'));
  EXPECT_FALSE(w->jogaiPage()->memo()->isVisible());
  w->findChild<QAction*>(QStringLiteral("mmCopyJogaiText"))->trigger();
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip.substr(0, clip.find("\r\n")), FromQString(list->item(0)->text()));

  // Removing the check sire from the card.
  const KettoMenu m = BuildKettoMenu(card, 17, 1, false);
  for (const KettoMenuItem& i : m.items) {
    if (i.id == KettoItem::kCheckNameRemove) RunKettoItem(card, m, i);
  }
  EXPECT_EQ(FindCheckKetto(sire), -1);
  EXPECT_EQ(CheckItemCaption(card, 17, 1, 1), sire + SJ(u8" をチェック種牡馬に登録する"));

  // The colour base, shared: 0 snaps back to 100.
  CardSettings().WindowFlag2.SetOn(card_flag2::kKeepColourBase, true);
  w->colourBaseEdit()->setValue(0);
  EXPECT_EQ(w->colourBaseEdit()->value(), 100);
  EXPECT_EQ(card.colourBase, 100);
  w->colourBaseEdit()->setValue(130);
  EXPECT_EQ(card.colourBase, 130);
  EXPECT_EQ(CardSettings().STColorV, 130);

  // Shift+F4: the memo and external files of the race and the cursor runner.
  card.currentRow = 1;
  card.FunctionKeyPressed(24);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("pmOutLink"));
  QAction* sireMemo = popup->findChild<QAction*>(QStringLiteral("pmExtKettoF"));
  ASSERT_NE(sireMemo, nullptr);
  EXPECT_EQ(sireMemo->text(), ToQString(SJ(u8"&4: 【種牡馬】 ") + sire + SJ(u8" のメモファイルを開く")));
  popup->close();
}

}  // namespace
}  // namespace zelq
