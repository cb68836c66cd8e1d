/*
 * Fills two side panels of the race card and adds items to its menu bar. The panels build their
 * widgets once and are refilled by ShowCourseGroups and ShowJogaiInfo from what the core builders
 * return for the card. The exclusion list keeps each horse's key on its row, so opening a horse
 * and copying the text work from the rows alone. The menu part connects items to commands on the
 * card and ties check items to flag strings, with the window's own reactions passed in as hooks.
 * The card is held by reference or pointer and must outlive the widgets.
 */
#include "screens/racecard/card/ui/card_side_panels_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_access_check.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_side_panels.h"
#include "screens/racecard/card/card_small_commands.h"
#include "screens/racecard/card/card_tool_bar.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/course_groups.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {
namespace {

QAction* AddSideItem(QMenu* menu, const char* name, const char8_t* caption, QWidget* owner,
                     std::function<void()> run) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, owner, [run = std::move(run)] { run(); });
  return a;
}

// Compares object names, not captions, and looks only at the bar's top level; the result is null
// when no menu has the name.
QMenu* MenuOfBar(QMenuBar* bar, const char* name) {
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->menu()->objectName() == name) return a->menu();
  }
  return nullptr;
}

}  // namespace

// Makes all labels up front and stays hidden until ShowCourseGroups has something to show. labels_
// has eight places, so kCourseGroupLabels must not go above 8.
CardCourseGroupView::CardCourseGroupView(RaceCard& card, QWidget* parent) : QWidget(parent), card_(card) {
  setObjectName("plCourseGroup");
  for (int i = 0; i < kCourseGroupLabels; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("sttCG%1").arg(i + 1));
    l->setAlignment(Qt::AlignCenter);
    // The course-group pop-up: the course out of the label's group.
    AddCourseGroupBadgeMenu(l, {});
    labels_[static_cast<size_t>(i)] = l;
  }
  more_ = new QLabel(this);
  more_->setObjectName("lbMoreCG");
  setVisible(false);
}

void CardCourseGroupView::ShowCourseGroups(int scalePercent) {
  const CourseGroupPanel p = CardCourseGroupPanel(card_, scalePercent);
  if (!p.visible) {
    setVisible(false);
    return;
  }
  const int h = fontMetrics().height() + 4;
  // The distance between labels comes from the first two positions: lefts 0 and 31 give a step of
  // 31 and labels 29 wide with a gap of 2. With fewer than two labels 31 is taken.
  const int step = p.labels.size() > 1 ? p.labels[1].left - p.labels[0].left : 31;
  for (int i = 0; i < kCourseGroupLabels; ++i) {
    QLabel* l = labels_[static_cast<size_t>(i)];
    // Labels beyond the current count may still show the previous race, so they are hidden.
    if (i >= static_cast<int>(p.labels.size())) {
      l->setVisible(false);
      continue;
    }
    const CourseGroupBadge& b = p.labels[static_cast<size_t>(i)];
    l->setGeometry(b.left, 0, step - 2, h);
    l->setText(ToQString(b.caption));
    l->setToolTip(ToQString(b.hint));
    l->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                         .arg(ToQColor(b.back).name(), ToQColor(b.text).name()));
    l->setVisible(true);
  }
  more_->setVisible(p.moreVisible);
  // Three labels at a step of 31 need 3 * 31 + 4 = 97 pixels; when the extra text shows, its right
  // edge decides the width instead.
  int width = static_cast<int>(p.labels.size()) * step + 4;
  if (p.moreVisible) {
    more_->setText(ToQString(p.moreText));
    // Sized before the move, because its height is needed to centre it and its width to size the
    // view.
    more_->adjustSize();
    more_->move(p.moreLeft, (h - more_->height()) / 2);
    width = p.moreLeft + more_->width() + 2;
  }
  setFixedSize(width, h);
  setVisible(true);
}

CardJogaiPage::CardJogaiPage(RaceCard& card, QWidget* parent) : QWidget(parent), card_(card) {
  setObjectName("tsJogai");
  auto* box = new QHBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  lbxJogai_ = new QListWidget(this);
  lbxJogai_->setObjectName("lbxJogai");
  memJogai_ = new QPlainTextEdit(this);
  memJogai_->setObjectName("memJogai");
  memJogai_->setReadOnly(true);
  box->addWidget(lbxJogai_, 1);
  box->addWidget(memJogai_, 1);
  connect(lbxJogai_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The line is put together again from the row: its text and the horse key that ShowJogaiInfo
    // stored under UserRole.
    OpenJogaiHorse(card_, JogaiListLine{FromQString(item->text()), item->data(Qt::UserRole).toInt()});
  });
  lbxJogai_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbxJogai_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setObjectName("pmJogai");
    // popup() does not wait for a choice, so each request gets its own menu, which deletes itself
    // on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddSideItem(menu, "pmCopyJogaiText", u8"除外情報をクリップボードにコピー", this, [this] { CopyText(); });
    AddSideItem(menu, "pmSumaJogaiba", u8"抽選除外馬一覧(馬データ検索)", this, [this] { SendJogaiToSuma(card_); });
    menu->popup(lbxJogai_->mapToGlobal(at));
  });
}

void CardJogaiPage::ShowJogaiInfo() {
  // The free function needs the qualifier: a plain call would find this method of the same name.
  const JogaiInfo info = ::zelq::ShowJogaiInfo(card_);
  memJogai_->setPlainText(ToQString(info.memo));
  memJogai_->setVisible(Shared().DeveloperMode);
  lbxJogai_->clear();
  for (const JogaiListLine& l : info.lines) {
    // The list as parent appends the item and owns it, so clear() above deletes the previous rows.
    auto* item = new QListWidgetItem(ToQString(l.text), lbxJogai_);
    item->setData(Qt::UserRole, l.horseKey);
  }
}

// Collects the rows as shown instead of asking the builder again, so the copy matches the list; an
// empty list hands over no lines.
void CardJogaiPage::CopyText() {
  std::vector<JogaiListLine> lines;
  for (int i = 0; i < lbxJogai_->count(); ++i) {
    QListWidgetItem* item = lbxJogai_->item(i);
    lines.push_back({FromQString(item->text()), item->data(Qt::UserRole).toInt()});
  }
  CopyJogaiText(lines);
}

void AddCardSmallCommandMenus(QWidget* window, RaceCard& card, QMenuBar* bar,
                              const CardSmallCommandHooks& hooks) {
  QMenu* find = MenuOfBar(bar, "mmFind");
  QMenu* view = MenuOfBar(bar, "mmView");
  // Nothing is added unless both menus exist, so the bar isn't left half extended.
  if (find == nullptr || view == nullptr) return;
  RaceCard* c = &card;
  find->addSeparator();
  AddSideItem(find, "mmDREC", u8"当競馬場・レコード一覧(&R)", window, [c] { OpenCourseRecordList(*c); });
  AddSideItem(find, "mmDispThisRec", u8"当コースレコード履歴一覧", window, [c] { OpenCourseRecordHistory(*c); });
  AddSideItem(find, "mmDispRecordRace", u8"コースレコードを記録したレース", window, [c] { OpenRecordRace(*c); });
  find->addSeparator();
  AddSideItem(find, "mmSuma", u8"出走馬を馬データ検索で一覧(&U)", window, [c] { SendRunnersToSuma(*c); });
  AddSideItem(find, "mmDlogRace0", u8"出走馬の全戦歴をレース検索で一覧", window, [c] { SearchRunnersPastRuns(*c, 0); });
  AddSideItem(find, "mmDlogRace1", u8"出走馬の最大過去～走をレース検索で一覧", window,
              [c] { SearchRunnersPastRuns(*c, 1); });
  AddSideItem(find, "mmDlogRace2", u8"出走馬の同コース成績をレース検索で一覧(馬別集計)", window,
              [c] { SearchRunnersPastRuns(*c, 2); });
  AddSideItem(find, "mmDlogKaisai1", u8"開催内レース一覧(1着馬)", window, [c] { OpenMeetingRaces(*c, 0); });
  AddSideItem(find, "mmDlogKaisai2", u8"開催内レース一覧(全馬)", window, [c] { OpenMeetingRaces(*c, 1); });
  AddSideItem(find, "mmDispBros", u8"全馬の兄弟馬一覧(&B)", window, [c] { OpenAllSiblings(*c); });
  AddSideItem(find, "mmDispSankus", u8"全馬の種牡馬の産駒を一覧", window, [c] { OpenAllSiresOffspring(*c); });
  std::vector<QAction*> graded = {
      AddSideItem(find, "mmGradeNoDlog0", u8"同重賞・過去10年", window, [c] { SearchSameGradedRace(*c, 0); }),
      AddSideItem(find, "mmGradeNoDlog1", u8"同重賞・過去10年(同コースのみ)", window,
                  [c] { SearchSameGradedRace(*c, 1); }),
      AddSideItem(find, "mmGradeNoDlog2", u8"同重賞・過去10年(同コース・タイム)", window,
                  [c] { SearchSameGradedRace(*c, 2); }),
      AddSideItem(find, "mmGradeNoDlog3", u8"同重賞・過去10年(全着順)", window,
                  [c] { SearchSameGradedRace(*c, 3); })};
  find->addSeparator();
  AddSideItem(find, "mmAddCG", u8"このコースをコースグループに登録する", window, [c] { AddCardCourseToGroup(*c); });
  AddSideItem(find, "mmSumaJogaiba", u8"抽選除外馬一覧(馬データ検索)", window, [c] { SendJogaiToSuma(*c); });
  AddSideItem(find, "mmCopyJogaiText", u8"除外情報をクリップボードにコピー", window, hooks.copyJogai);
  AddSideItem(find, "mmCopyUpper", u8"レース名・条件等をクリップボードにコピー", window, [c] { CopyCardUpper(*c); });
  QAction* setKisi = AddSideItem(find, "mmSetKisi", u8"前走の騎手を取り込む", window, [c] { TakeLastJockeys(*c); });
  QMenu* check = find->addMenu(Q(u8"外部指数ファイルへのアクセスチェック"));
  check->setObjectName("CheckExtIndexFile");
  for (int s = 0; s < 4; ++s) {
    // The caption counts from 1 and the object name from 0: s = 0 reads [1] and is named
    // CheckExtIndexFile0.
    QAction* a = check->addAction(Q(u8"出馬表外部指数[") + QString::number(s + 1) + "]");
    a->setObjectName(QStringLiteral("CheckExtIndexFile%1").arg(s));
    QObject::connect(a, &QAction::triggered, window, [c, s] { CheckExtIndexFile(*c, s); });
  }
  // Decided at each opening because the card can hold another race by then. The graded items need
  // a special race number, and taking over the last jockeys is offered on virtual cards only.
  QObject::connect(find, &QMenu::aboutToShow, window, [c, graded, setKisi] {
    for (QAction* a : graded) a->setVisible(c->header.specialRaceNo > 0);
    setKisi->setVisible(IsVirtualCard(c->kind));
  });

  // Display switches.
  FlagString& flags = Shared().DenmaMain.WindowFlag;
  FlagString& flags2 = CardSettings().WindowFlag2;
  // A check item bound to one flag. The tick is set before the connection is made, so the start
  // value causes no write and no redraw. On a change the flag is written first, so that `after`
  // finds the new value. The flag string is captured by reference and has to outlive the item.
  auto toggle = [&](const char* name, const char8_t* caption, FlagString& f, int n, std::function<void()> after) {
    QAction* a = view->addAction(Q(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(f.IsOn(n));
    QObject::connect(a, &QAction::toggled, window, [&f, n, after = std::move(after)](bool on) {
      f.SetOn(n, on);
      if (after) after();
    });
    return a;
  };
  view->addSeparator();
  toggle("mmDispNinki", u8"単勝オッズの横に人気を表示する(★タブ以外)", flags, 18, hooks.rebuild);
  toggle("mmDIspZIRank", u8"ZIの順位を表示する(★タブ以外)", flags, 23, hooks.rebuild);
  toggle("mmOptDispItem", u8"無効項目の表示を抑制する(馬体重,オッズ等)", flags, 25, hooks.rebuild);
  toggle("mmUseStripe", u8"背景色をストライプ表示にする", flags, 19, hooks.repaint);
  toggle("mmUseLineCursor", u8"カーソル行にアンダーラインを表示する", flags2, 7, hooks.repaint);
  toggle("mmAlwaysDispHTST", u8"色基準の変更ボタンを常に表示する", flags2, 13, hooks.reselectTab);
  // A copy for the lambda: `hooks` is a reference that may be gone when the item is clicked.
  const std::function<void()> layoutToolBar = hooks.layoutToolBar;
  toggle("pmDispRVBtn", u8"レーシングビュアー再生ボタンを表示する", flags, kPlayRvButtonFlag, [layoutToolBar] {
    if (layoutToolBar) layoutToolBar();
    // The flag already holds the new state here, so the hint comes up on switching on, not on
    // switching off.
    if (Shared().DenmaMain.WindowFlag.IsOn(kPlayRvButtonFlag)) {
      Vlm().messenger().Show(SJ(u8"レース終了後以降、結果ボタンの横に表示されます．\r\n"
                                u8"表示されない場合には、結果ボタンを右クリックしてください．"));
    }
  });
}

}  // namespace zelq
