// The bet memo window's commands that follow its race: the odds and results
// (F5, the odds sources, the real-time data), the race's odds and ZOSA
// windows, the diary and the race's memo file, the comment, the budget, the
// race-mark panels, the multi-ticket strip, the horse-mark set and the
// display options.

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/function_keys.h"
#include "app/shell_part.h"
#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/multi_tickets.h"
#include "foundation/external_files.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/betmemo/bet_memo_odds.h"
#include "screens/betmemo/bet_memo_outputs.h"
#include "screens/betmemo/bet_memo_side.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_window_parts.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/results_links.h"
#include "screens/results/race/ui/results_window.h"
#include "userdata/marks_race.h"

namespace zelq {

namespace {

// [PMEM] WindowFlag characters of the display options.
constexpr int kPmemAlignRightFlag = 4;
constexpr int kPmemAutoOddsFlag = 14;
// Also tested at the end of BuildLinkParts(), so a switch left on loads the index values without a
// menu click.
constexpr int kPmemExtIndexFlag = 30;

// QColor::name() gives "#rrggbb", which the style sheet takes as it is; an alpha value would be
// lost.
QString ColourSheet(Color background, Color font) {
  return QStringLiteral("QToolButton { background: %1; color: %2; }")
      .arg(ToQColor(background).name(), ToQColor(font).name());
}

}  // namespace

// The raw card pointer is kept together with its life token, because the card can go away while
// the memo stays open. With a null card the old token remains, but Card() still gives null.
void TfmPmem::SetOpener(RaceCard* card, QWidget* owner) {
  links_->card = card;
  if (card != nullptr) links_->cardAlive = card->lifeToken;
  links_->owner = owner;
}

// The only way the stored card should be read: once its token has expired the raw pointer dangles,
// and null is returned in its place.
RaceCard* TfmPmem::LinkParts::Card() const { return cardAlive.expired() ? nullptr : card; }

// The hooks let the odds functions download data and refresh the opener's race card without
// knowing this window.
PmemOddsHooks TfmPmem::OddsHooks() {
  PmemOddsHooks hooks;
  hooks.download = [](int kind, const std::string& raceId) {
    return Vlm().DownloadRealtimeData(kind, raceId);
  };
  // The card is looked up when the hook runs, not when it is made, so a card closed in between is
  // skipped. A card without a view still gets its odds loaded; only the redraw is left out.
  hooks.reloadCard = [this] {
    RaceCard* card = links_->Card();
    if (card == nullptr) return;
    LoadCardOdds(*card);
    if (card->view() != nullptr) card->view()->RefreshGrids();
  };
  return hooks;
}

// Without a button the menu opens at the mouse pointer. popup() returns at once, so callers must
// not expect a choice to have been made.
void PopupBelow(QMenu* menu, QWidget* button) {
  menu->popup(button != nullptr ? button->mapToGlobal(QPoint(0, button->height()))
                                : QCursor::pos());
}

// Builds in a fixed order: links_ comes first because the parts below store their widgets in it.
// The grid, the menu bar mmPmem_ and the pop-up pmPmem_ must already exist, and the tool bar must
// already hold its last two items.
void TfmPmem::BuildLinkParts(QWidget* body, QHBoxLayout* tools) {
  links_ = new LinkParts(this);
  LinkParts& l = *links_;
  const auto button = [&](const char* name, const char8_t* caption, const char8_t* hint) {
    auto* b = new QToolButton(body);
    b->setObjectName(QLatin1String(name));
    b->setText(Q(caption));
    b->setToolTip(Q(hint));
    // Inserting before the last two items keeps the buttons in the order of the calls: with 5
    // items the first goes to position 3, then with 6 items the next goes to position 4, right
    // after it.
    tools->insertWidget(tools->count() - 2, b);
    return b;
  };
  QToolButton* readOdds = button("spbReadOdds", u8"ｵｯｽﾞ読", u8"オッズ・結果の読込み");
  l.readOdds = readOdds;
  l.resultButton = button("spbDispResult", u8"結果", u8"結果データ表示");
  l.resultButton->setCheckable(true);
  l.resultButton->setChecked(Bets().WindowFlag.IsOn(pmem_flag::kResultShown));
  // clicked comes from the user and not from setChecked(), so SyncResultButton() can set the
  // button without running the switch again.
  connect(l.resultButton, &QToolButton::clicked, this, [this] { spbDispResultClick(); });
  connect(readOdds, &QToolButton::clicked, this, [this] { spbReadOddsClick(); });
  BuildOutputParts(tools);
  // "右項目": the right-hand column's menu (pmRightContents), tags 0-7 and 9.
  QToolButton* rightItems = button("spbDispRight", u8"右項目", u8"右側項目の選択");
  auto* rightMenu = new QMenu(this);
  rightMenu->setObjectName(QStringLiteral("pmRightContents"));
  static constexpr std::pair<int, const char8_t*> kRightItems[] = {
      {kPmemVirtualPayout, u8"仮想払戻"},
      {kPmemVirtualProfit, u8"仮想利益"},
      {kPmemHitReturnRate, u8"的中時回収率"},
      {kPmemWinPopularity, u8"単人気組合せ"},
      {kPmemHorseMarks, u8"馬印組合せ"},
      {kPmemComboPopularity, u8"目人気"},
      {kPmemIndexPopularity, u8"指数順組合せ"},
      {kPmemIndexSum, u8"指数和"},
      {kPmemAllRight, u8"全て"}};
  for (const auto& [tag, caption] : kRightItems) {
    const int t = tag;
    QAction* item = rightMenu->addAction(Q(caption));
    item->setCheckable(true);
    // The tag is kept in the action so that the check marks can be set anew each time the menu
    // opens; RightColumn is also changed elsewhere, for example by PopupRightItems().
    item->setData(t);
    connect(item, &QAction::triggered, this, [this, t] {
      memo_.RightColumn = t;
      RefreshTickets();
    });
  }
  connect(rightMenu, &QMenu::aboutToShow, this, [this, rightMenu] {
    for (QAction* a : rightMenu->actions()) a->setChecked(a->data().toInt() == memo_.RightColumn);
  });
  rightItems->setMenu(rightMenu);
  // InstantPopup opens the menu on a press anywhere on the button, which therefore needs no
  // clicked handler.
  rightItems->setPopupMode(QToolButton::InstantPopup);
  for (int n = 1; n <= 3; ++n) {
    auto* panel = new QToolButton(body);
    panel->setObjectName(QStringLiteral("plRMark%1").arg(n));
    panel->setAutoRaise(false);
    tools->insertWidget(tools->count() - 2, panel);
    connect(panel, &QToolButton::clicked, this, [this, n] { plRMarkClick(n); });
    // The panels are numbered 1 to 3 in their names and in plRMarkClick(), but 0 to 2 in the
    // array.
    l.raceMarks[static_cast<size_t>(n - 1)] = panel;
  }

  // The comment edit over the tool bar, shown while the comment is typed.
  auto* layout = static_cast<QVBoxLayout*>(body->layout());
  // The body's layout is cast without a check above, so it must be a QVBoxLayout; it also needs at
  // least one item already, as the multi-ticket strip is inserted before the last one.
  l.commentPanel = new QWidget(body);
  l.commentPanel->setObjectName(QStringLiteral("plEditComment"));
  auto* row = new QHBoxLayout(l.commentPanel);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(Q(u8"ｺﾒﾝﾄ(全角20字内)"), l.commentPanel));
  l.comment = new QLineEdit(l.commentPanel);
  l.comment->setObjectName(QStringLiteral("edComment"));
  // The filter brings the edit's keys and its loss of focus to LinkEvent().
  l.comment->installEventFilter(this);
  row->addWidget(l.comment, 1);
  l.commentPanel->hide();
  layout->insertWidget(0, l.commentPanel);
  // The multi-ticket strip below the grid.
  l.multiStrip = new QWidget(body);
  l.multiStrip->setObjectName(QStringLiteral("plFocusMes"));
  auto* strip = new QHBoxLayout(l.multiStrip);
  strip->setContentsMargins(0, 0, 0, 0);
  l.multiText = new QLabel(l.multiStrip);
  l.multiText->setObjectName(QStringLiteral("lbFocusMes"));
  l.multiText->setWordWrap(true);
  strip->addWidget(l.multiText, 1);
  // "詳細": the ticket's combinations; "編集": the ticket edited as F2 does.
  struct StripButton {
    const char* name;
    const char8_t* caption;
    void (TfmPmem::*run)();
  };
  for (const StripButton& e :
       {StripButton{"spbDispFocusData", u8"詳細", &TfmPmem::pmDispFocusDataClick},
        StripButton{"spbEditFocusData", u8"編集", &TfmPmem::spbEditFocusDataClick}}) {
    auto* b = new QPushButton(Q(e.caption), l.multiStrip);
    b->setObjectName(QString::fromLatin1(e.name));
    // Without this a click would take the keyboard focus away from the grid.
    b->setFocusPolicy(Qt::NoFocus);
    // The lambda needs its own copy of the member pointer: the list that e refers to is gone when
    // the loop ends, long before a click.
    const auto run = e.run;
    connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
    strip->addWidget(b);
  }
  l.multiStrip->hide();
  layout->insertWidget(layout->count() - 1, l.multiStrip);

  // "データ(&D)": the race's data and windows.
  QMenu* data = mmPmem_->addMenu(Q(u8"データ(&D)"));
  data->setObjectName(QStringLiteral("mmData"));
  // Menu items run through FunctionKeyPressed(), so a choice and its key take the same path.
  // Shifted keys are coded as 20 plus the number: 5 is F5, 25 is Shift+F5 and 31 is Shift+F11.
  const auto key = [this](int code) { return [this, code] { FunctionKeyPressed(code); }; };
  AddNamedItem(data, "mmReadOdds", Q(u8"オッズ・結果の読込み(&Z)\tF5"), key(5));
  QMenu* sources = data->addMenu(Q(u8"他のオッズ情報源から読み込む\tShift+F4"));
  sources->setObjectName(QStringLiteral("pmChangeOdds"));
  l.oddsSources = sources;
  for (const PmemMenuItem& item : PmemOddsSourceItems()) {
    const int tag = item.tag;
    connect(sources->addAction(ToQString(item.caption)), &QAction::triggered, this,
            [this, tag] { pmChangeOddsClick(tag); });
  }
  QMenu* rt = data->addMenu(Q(u8"JV速報データのダウンロード"));
  rt->setObjectName(QStringLiteral("pmJvRtData"));
  l.realtime = rt;
  for (const PmemMenuItem& item : PmemRealtimeItems()) {
    // A negative tag stands for a separator, not for a download kind.
    if (item.tag < 0) {
      rt->addSeparator();
      continue;
    }
    const int tag = item.tag;
    connect(rt->addAction(ToQString(item.caption)), &QAction::triggered, this,
            [this, tag] { pmDownloadJvRtdClick(tag); });
  }
  QAction* autoOdds =
      AddNamedItem(data, "mmRtOddsAuto", Q(u8"「オッズ読(F5)」で速報オッズを自動的に取得する"), [] {
        // The flag is what counts, not the action's check mark: the handler flips the flag, and
        // the mark is copied from it each time the menu opens. The checkable items of the view
        // menu work the same way.
        Bets().WindowFlag.SetOn(kPmemAutoOddsFlag, !Bets().WindowFlag.IsOn(kPmemAutoOddsFlag));
      });
  autoOdds->setCheckable(true);
  AddNamedItem(data, "mmDispOddsSource", Q(u8"オッズ情報源の表示(&S)"),
               [this] { Vlm().messenger().Show(OddsSourcesText(memo_.Odds())); });
  data->addSeparator();
  AddNamedItem(data, "mmDispOdds", Q(u8"オッズ\tF10"), key(10));
  AddNamedItem(data, "mmZosa", Q(u8"ZOSA\tShift+F9"), key(29));
  AddNamedItem(data, "mmDiary", Q(u8"日記を開く"), [this] {
    // The race key supplies only the year part; month and day come from the memo's own fields.
    OpenDiary(
        std::string(PartOf(memo_.OpenRaceKey, race_key::Year2)) + memo_.OpenMonth + memo_.OpenDay,
        this);
  });
  AddNamedItem(data, "mmExtraText", Q(u8"このレースのメモファイルを開く(&E)"), [this] {
    ShowExternalFile("R" + memo_.OpenRaceKey, {}, {}, 10, this, 0, memo_.OpenMonth + memo_.OpenDay,
                     memo_.OpenRaceKey);
  });
  data->addSeparator();
  AddNamedItem(data, "mmInputComment", Q(u8"コメントの入力(&C)\tShift+F5"), key(25));
  AddNamedItem(data, "mmInputYosan", Q(u8"予算の入力(&Y)\tShift+F10"), key(30));
  AddNamedItem(data, "mmExpandFocus", Q(u8"全ての一括購入目を展開する"), [this] {
    // The expansion replaces the tickets in place, so any answer other than yes must leave before
    // it.
    if (Vlm().messenger().Ask(SJ(u8" 全ての一括購入指定の買い目データを展開しますか？ ")) !=
        Answer::kYes)
      return;
    ExpandMultiFo(memo_.Tickets);
    RefreshTickets();
  });
  data->addSeparator();
  AddNamedItem(data, "pmOpenSetEnv", Q(u8"環境設定(IPAT)を開く"),
               [] { Vlm().ShowSetEnvDialog(5, false); });
  AddNamedItem(data, "mmOpenPmemEnv", Q(u8"環境設定(買い目)を開く"),
               [] { Vlm().ShowSetEnvDialog(8, false); });
  connect(data, &QMenu::aboutToShow, this,
          [autoOdds] { autoOdds->setChecked(Bets().WindowFlag.IsOn(kPmemAutoOddsFlag)); });

  // "表示(&V)": the horse-mark set and the index values.
  QMenu* view = mmPmem_->addMenu(Q(u8"表示(&V)"));
  view->setObjectName(QStringLiteral("mmView"));
  QMenu* sets = view->addMenu(Q(u8"使用する馬印"));
  sets->setObjectName(QStringLiteral("mmSelUMark"));
  connect(sets, &QMenu::aboutToShow, this, [this, sets] {
    // The list is rebuilt at each opening because captions and usable sets can change meanwhile.
    // The current set is first turned into a usable one, so that the check mark is placed by the
    // corrected number.
    sets->clear();
    memo_.HorseMarkSet = UsablePmemMarkSet(memo_.HorseMarkSet);
    for (int set = 1; set <= 8; ++set) {
      QAction* item = sets->addAction(ToQString(PmemMarkSetCaption(set)));
      item->setCheckable(true);
      item->setChecked(set == memo_.HorseMarkSet);
      item->setEnabled(PmemMarkSetUsed(set));
      connect(item, &QAction::triggered, this, [this, set] {
        memo_.HorseMarkSet = set;
        // ReadHorseMarks() takes no argument, so the new set must be stored before it runs, and
        // the redraw must come after both.
        memo_.ReadHorseMarks();
        Redraw();
      });
    }
  });
  QAction* extIndex =
      AddNamedItem(view, "mmUseExtIndex", Q(u8"外部指数を利用する(出馬表用[1])"), [this] {
        const bool on = !Bets().WindowFlag.IsOn(kPmemExtIndexFlag);
        Bets().WindowFlag.SetOn(kPmemExtIndexFlag, on);
        // Called for switching off as well as on; the second argument carries the new state.
        LoadPmemExtIndex(memo_, on);
        Redraw();
      });
  extIndex->setCheckable(true);
  QAction* result = AddNamedItem(view, "mmDispResult", Q(u8"結果データ表示(&R)"),
                                 [this] { spbDispResultClick(); });
  result->setCheckable(true);
  // AlignRight() and RestoreSize() test their flags themselves. Switching this item or the next
  // one on therefore moves or resizes the window at once, while switching it off leaves the window
  // as it is.
  QAction* right = AddNamedItem(view, "mmKeepRight", Q(u8"ウインドウを右に寄せる"), [this] {
    Bets().WindowFlag.SetOn(kPmemAlignRightFlag, !Bets().WindowFlag.IsOn(kPmemAlignRightFlag));
    AlignRight();
  });
  right->setCheckable(true);
  QAction* keep = AddNamedItem(view, "mmKeepSize", Q(u8"画面のサイズを保持する"), [this] {
    Bets().WindowFlag.SetOn(pmem_flag::kKeepSize, !Bets().WindowFlag.IsOn(pmem_flag::kKeepSize));
    RestoreSize();
  });
  keep->setCheckable(true);
  connect(view, &QMenu::aboutToShow, this, [extIndex, right, keep, result] {
    const FlagString& f = Bets().WindowFlag;
    extIndex->setChecked(f.IsOn(kPmemExtIndexFlag));
    right->setChecked(f.IsOn(kPmemAlignRightFlag));
    keep->setChecked(f.IsOn(pmem_flag::kKeepSize));
    result->setChecked(f.IsOn(pmem_flag::kResultShown));
  });
  static constexpr FlagOptionItem kRules[] = {{"mmDispYokoKei", u8"横罫線を表示する", 15},
                                              {"mmDispTateKei", u8"縦罫線を表示する", 27}};
  // Unlike the items above, these get the new state passed in, so the handler stores it and does
  // not flip the flag itself.
  AddFlagOptionItems(
      view, kRules, [](int pos) { return Bets().WindowFlag.IsOn(pos); },
      [this](int pos, bool on) {
        Bets().WindowFlag.SetOn(pos, on);
        Redraw();
      });
  AddNamedItem(view, "mmChangeRightContents", Q(u8"右側項目切り替え\tF11"), key(11));
  AddNamedItem(view, "mmDispRightAll", Q(u8"右側項目を全て表示する\tShift+F11"), key(31));

  // The grid's pop-up: the comment, the budget and the multi ticket's
  // expansion (visible on a multi ticket only).
  pmPmem_->addSeparator();
  AddNamedItem(pmPmem_, "pmInputComment", Q(u8"コメントの入力"), key(25));
  AddNamedItem(pmPmem_, "pmInputYosan", Q(u8"予算の入力"), key(30));
  l.showOne = AddNamedItem(pmPmem_, "pmDispFocusData", Q(u8"この一括購入目の内容を確認する(&V)"),
                           [this] { pmDispFocusDataClick(); });
  l.expandOne =
      AddNamedItem(pmPmem_, "pmExpandFocusData", Q(u8"この一括購入目を展開する(&E)"), [this] {
        const int i = CurrentTicketIndex();
        // Multi tickets are those with a BetType of 9 or more: 8 returns here, 9 is expanded. The
        // index is tested first because Tickets is read with it.
        if (!memo_.IsTicketIndex(i) || memo_.Tickets[static_cast<size_t>(i)]->BetType < 9) return;
        ExpandMultiTicket(memo_.Tickets, static_cast<size_t>(i));
        RefreshTickets();
      });
  connect(pmPmem_, &QMenu::aboutToShow, this, [this] {
    const int i = CurrentTicketIndex();
    // With a range selected there is no single ticket to show or expand, so both items are hidden.
    // IsRealTicket() must stand before the access to Tickets.
    const bool multi =
        !HasRange() && memo_.IsRealTicket(i) && memo_.Tickets[static_cast<size_t>(i)]->BetType >= 9;
    links_->expandOne->setVisible(multi);
    links_->showOne->setVisible(multi);
  });
  // The strip describes the current ticket, so it is written again at every move of the cell.
  connect(dgPmem_, &QTableWidget::currentCellChanged, this, [this] { ShowSideParts(); });
  // Comes after the data and view menus are added, which puts the reading menu to their right in
  // the menu bar.
  BuildImportParts();
  if (Bets().WindowFlag.IsOn(kPmemExtIndexFlag)) LoadPmemExtIndex(memo_, true);
}

// Brings the button and the panel in line with the flag without changing it or the window's width,
// unlike spbDispResultClick().
void TfmPmem::SyncResultButton() {
  const bool shown = Bets().WindowFlag.IsOn(pmem_flag::kResultShown);
  links_->resultButton->setChecked(shown);
  plResult_->setVisible(shown);
}

void TfmPmem::spbDispResultClick() {
  BetsState& b = Bets();
  const bool shown = !b.WindowFlag.IsOn(pmem_flag::kResultShown);
  b.WindowFlag.SetOn(pmem_flag::kResultShown, shown);
  // Taken before setVisible(), so the width calculation below works with the panel as it was
  // before the switch.
  const int panel = plResult_->width();
  plResult_->setVisible(shown);
  links_->resultButton->setChecked(shown);
  resize(PmemWidthAfterResultSwitch(width(), panel, shown, b.WindowFlag.IsOn(pmem_flag::kKeepSize),
                                    isMaximized()),
         height());
  // Must follow resize(), since the left edge is worked out from the new width.
  AlignRight();
}

// Moves the window sideways only; the top edge stays. Callers that change the width call this
// afterwards. A maximized window is left alone.
void TfmPmem::AlignRight() {
  if (isMaximized() || !Bets().WindowFlag.IsOn(kPmemAlignRightFlag)) return;
  const int client = Vlm().ClientWidthLimit();
  move(PmemAlignedLeft(width(), client, client), y());
}

void TfmPmem::RestoreSize() {
  const BetsState& b = Bets();
  if (isMaximized() || isMinimized() || !b.WindowFlag.IsOn(pmem_flag::kKeepSize)) return;
  // A stored size counts only if both values are above zero; otherwise the window keeps its
  // present size.
  if (b.WindowWidth > 0 && b.WindowHeight > 0) resize(b.WindowWidth, b.WindowHeight);
}

// Answers whether the key was used here, so that the caller can deal with the rest. The three
// output keys are handed on, and their answer is returned as it comes.
bool TfmPmem::LinkKeyPressed(int code) {
  switch (code) {
    case kKeyF5:
      spbReadOddsClick();
      return true;
    case kKeyF10:
      mmDispOddsClick();
      return true;
    case kKeyShiftF4:
      // Opens the same menu as the data menu's entry, placed under the odds button.
      PopupBelow(links_->oddsSources, links_->readOdds);
      return true;
    case kKeyShiftF5:
      mmInputCommentClick();
      return true;
    case kKeyShiftF9:
      mmZosaClick();
      return true;
    case kKeyShiftF10:
      mmInputYosanClick();
      return true;
    case kKeyF8:
    case kKeyShiftF2:
    case kKeyShiftF8:
      return OutputKeyPressed(code);
    default:
      return false;
  }
}

bool TfmPmem::LinkShortcut(QKeyEvent* k) {
  // Only Shift and Ctrl are compared; other modifiers are masked out. Ctrl+Shift+V is thus not a
  // paste, while Alt held with Ctrl+V makes no difference.
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  if (k->key() == Qt::Key_W && mods == Qt::ShiftModifier) {
    mmZosaClick();
    return true;
  }
  if (k->key() == Qt::Key_V && mods == Qt::ControlModifier) {
    mmReadClipClick();
    return true;
  }
  if (k->key() == Qt::Key_A && mods == Qt::ControlModifier) {
    // An open input is ended first, before the selection is spread over the cells.
    if (memo_.InputMode != kPmemNoInput) EndInput(CurrentTicketIndex());
    // Row 0 holds the titles and, like column 0, stays out of the selection. With 5 rows and 7
    // columns, rows 1 to 4 and columns 1 to 6 are selected.
    dgPmem_->setRangeSelected(
        QTableWidgetSelectionRange(1, 1, dgPmem_->rowCount() - 1, dgPmem_->columnCount() - 1),
        true);
    return true;
  }
  return false;
}

// Like the two commands after it, does nothing while the memo is opening, then changes the memo's
// odds and draws the window again.
void TfmPmem::spbReadOddsClick() {
  if (memo_.Opening) return;
  ReadPmemOdds(memo_, OddsHooks());
  Redraw();
}

void TfmPmem::pmChangeOddsClick(int source) {
  if (memo_.Opening) return;
  ReloadPmemOddsFromSource(memo_, source);
  Redraw();
}

void TfmPmem::pmDownloadJvRtdClick(int kind) {
  if (memo_.Opening) return;
  // Gets the same hooks as F5, so a download can also refresh the race card that opened the memo.
  DownloadPmemRealtime(memo_, kind, OddsHooks());
  Redraw();
}

// The odds window is opened through whatever opened the memo: kind 0 goes by the race card, kind 2
// by the results window. If that opener is gone, or the kind is another one, no window opens, but
// the odds are still reloaded and drawn.
void TfmPmem::mmDispOddsClick() {
  if (memo_.Opening) return;
  if (memo_.OpenerKind == 0) {
    if (RaceCard* card = links_->Card(); card != nullptr) OpenCardLink(*card, CardLink::kOdds);
  } else if (memo_.OpenerKind == 2) {
    // The cast gives null for a missing owner as well as for one of another class, so both cases
    // are skipped.
    if (auto* results = qobject_cast<TfmDsei*>(links_->owner.data()); results != nullptr)
      OpenResultLink(results->screen(), ResultLink::kOdds, 0, results);
  }
  ReloadPmemOdds(memo_);
  Redraw();
}

void TfmPmem::mmZosaClick() {
  // Works only for a memo opened from a race card, and only while that card is alive.
  if (memo_.Opening || memo_.OpenerKind != 0) return;
  if (RaceCard* card = links_->Card(); card != nullptr) OpenCardLink(*card, CardLink::kZosa);
}

void TfmPmem::mmInputCommentClick() {
  if (memo_.Opening) return;
  LinkParts& l = *links_;
  // The panel is shown before the edit asks for the focus, because a hidden widget cannot hold it.
  // The old comment is selected whole, so typing replaces it.
  l.commentPanel->show();
  l.comment->setText(ToQString(memo_.Memo.Memo));
  l.comment->selectAll();
  l.comment->setFocus();
}

// Enter stores the text and Escape drops it; both close the panel and return to the grid. For
// other keys false is returned, which leaves them to the edit itself.
bool TfmPmem::CommentKey(QKeyEvent* k) {
  LinkParts& l = *links_;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    SetPmemComment(memo_, FromQString(l.comment->text()));
  } else if (k->key() != Qt::Key_Escape) {
    return false;
  }
  l.commentPanel->hide();
  dgPmem_->setFocus();
  Redraw();
  return true;
}

// Takes the events of two watched objects: the window's widget for drops and the comment edit for
// keys and focus. links_ is null until BuildLinkParts() has begun, so earlier events pass through.
bool TfmPmem::LinkEvent(QObject* watched, QEvent* event) {
  if (links_ == nullptr) return false;
  if (watched == widget()) return ImportDropEvent(event);
  if (watched != links_->comment) return false;
  if (event->type() == QEvent::KeyPress) return CommentKey(static_cast<QKeyEvent*>(event));
  // Leaving the edit ends the comment input; the status panel shows it.
  if (event->type() == QEvent::FocusOut && links_->commentPanel->isVisible()) {
    // Only Enter stores the comment, so text typed before leaving the edit this way is dropped.
    // The visibility test above keeps a panel that is already closed from being drawn again, and
    // false is returned so that the edit still handles its own loss of focus.
    links_->commentPanel->hide();
    Redraw();
  }
  return false;
}

void TfmPmem::mmInputYosanClick() {
  if (memo_.Opening) return;
  // The box starts with the present budget, counted in units of 100 yen: 30 stands for 3,000 yen.
  // A cancelled box never reaches SetPmemBudgetText(), and a refused text causes no redraw; the
  // focus returns to the grid in each case.
  std::string text = std::to_string(memo_.Memo.Budget);
  if (RunInputBox(this, SJ(u8"買い目予算の入力"), SJ(u8"予算を入力して下さい  ( 1=100円 )"),
                  &text) &&
      SetPmemBudgetText(memo_, text))
    Redraw();
  dgPmem_->setFocus();
}

void TfmPmem::plRMarkClick(int number) {
  if (memo_.Opening) return;
  ChooseRaceMark(memo_.OpenRaceKey, number, false, true);
  // The panels read their marks anew from the race key, so no result needs to be carried over from
  // the choice, and the grid is not drawn again.
  ShowSideParts();
}

// Refreshes the race-mark panels and the multi-ticket strip from the present race and current
// ticket. It can be called before links_ exists and then does nothing.
void TfmPmem::ShowSideParts() {
  if (links_ == nullptr) return;
  LinkParts& l = *links_;
  for (int n = 1; n <= 3; ++n) {
    QToolButton* panel = l.raceMarks[static_cast<size_t>(n - 1)];
    const PmemRaceMarkPanel p = RaceMarkPanelOf(memo_.OpenRaceKey, n);
    panel->setText(ToQString(p.caption));
    panel->setAutoRaise(p.set);
    panel->setStyleSheet(ColourSheet(p.background, p.font));
  }
  // While the memo is opening its tickets are not looked at, and the empty text hides the strip,
  // as it does for a ticket without details.
  const std::string detail =
      memo_.Opening ? std::string() : MultiDetailText(memo_, CurrentTicketIndex());
  l.multiText->setText(ToQString(detail));
  l.multiStrip->setVisible(!detail.empty());
}

// This and the two accessors below need links_, so they may be called only after BuildLinkParts().
QLineEdit* TfmPmem::commentEdit() const { return links_->comment; }
QLabel* TfmPmem::multiDetailLabel() const { return links_->multiText; }
// The number must be 1 to 3; it is turned into the array index without a check.
QToolButton* TfmPmem::raceMarkPanel(int number) const {
  return links_->raceMarks[static_cast<size_t>(number - 1)];
}

}  // namespace zelq
