/*
 * Lays out the race card's tool bar and keeps its buttons in step with the loaded race. Buttons
 * sit in buttons_ by position, some made here and some taken over from the caller; small extra
 * buttons beside them have members of their own. RaceLoaded and the Update methods set captions,
 * bold, colour and enabled states. LayoutToolBar turns the flags, the size digit and the captions
 * into an input for LayOutToolBar and applies the places it returns. The settings menu edits the
 * flag string or the size digit and then lays the bar out again.
 */
#include "screens/racecard/card/ui/card_tool_bar_view.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "app/bet_log.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "bets/pmem_store.h"
#include "foundation/data_path_parts.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/style_sheet.h"
#include "screens/racecard/card/card_link_keys.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_pdf.h"
#include "screens/racecard/card/card_tool_bar.h"
#include "screens/racecard/card/card_videos.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_layout_menus.h"
#include "screens/racecard/card/ui/card_realtime_menus.h"

namespace zelq {
namespace {

// The "▼" buttons beside "オッズ取得", "画面選択" and "★項目設定".
constexpr int kToolBarDropWidth = 16;

// The date as one comparable number, such as 20240506 for 6 May 2024. A year, month or day that is
// not two characters long gives 0, which comes before any real date.
int ToolBarDate8Of(const Denma& h) {
  if (h.year.size() != 2 || h.month.size() != 2 || h.dayOfMonth.size() != 2) return 0;
  return std::atoi((paths::Year4(h.year) + h.month + h.dayOfMonth).c_str());
}

int ToolBarToday() { return std::atoi(Shared().Today.c_str()); }

void ToolBarBold(QPushButton* b, bool bold) {
  QFont f = b->font();
  if (f.bold() == bold) return;
  f.setBold(bold);
  b->setFont(f);
}

// The own width of a control of the bar whose width the table leaves open:
// its caption with a small margin, at least `least`.
int ToolBarTextWidth(const QPushButton* b, int least) {
  return std::max(b->fontMetrics().horizontalAdvance(b->text()) + 12, least);
}

}  // namespace

CardToolBarView::CardToolBarView(QWidget* window, RaceCard& card, CardLayoutMenus* layoutMenus,
                                 Adopted adopted)
    : QWidget(window), window_(window), card_(card), layoutMenus_(layoutMenus) {
  setObjectName("plToolBar");
  BuildButtons(adopted);
  // The settings pop-up's items are made when it first opens: a card window
  // opens far more often than the pop-up. It has no shortcuts of its own.
  pmSetToolBtnItems_ = new QMenu(this);
  pmSetToolBtnItems_->setObjectName("pmSetToolBtnItems");
  // Building happens once but preparing on each opening, so the ticks follow flags that changed
  // while the menu was closed.
  connect(pmSetToolBtnItems_, &QMenu::aboutToShow, this, [this] {
    BuildSettingsMenu();
    PrepareSettingsMenu();
  });
}

// Fills the menu first, so a caller gets its items even if it has not been opened yet.
QMenu* CardToolBarView::settingsMenu() {
  BuildSettingsMenu();
  return pmSetToolBtnItems_;
}

// The button starts hidden, as LayoutToolBar decides what shows, and takes no focus, so a click
// leaves the keyboard focus where it was. A position below 0 means a button outside the table,
// which the caller keeps in a member.
QPushButton* CardToolBarView::MakeButton(int position, const char* name) {
  auto* b = new QPushButton(this);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setVisible(false);
  if (position >= 0) buttons_[static_cast<size_t>(position)] = b;
  return b;
}

// A missing menu or button is ignored, which lets callers pass null when there is no layoutMenus_.
// Under a button 80 by 36 the menu opens at (0, 36), or at (40, 36) when centred.
void CardToolBarView::PopupBelow(QMenu* menu, QWidget* under, bool centre) {
  if (menu == nullptr || under == nullptr) return;
  const QPoint at = centre ? QPoint(under->width() / 2, under->height()) : QPoint(0, under->height());
  menu->popup(under->mapToGlobal(at));
}

// LayoutToolBar goes through buttons_ by position without a check, so every position needs its
// button from here, made or adopted.
void CardToolBarView::BuildButtons(const Adopted& adopted) {
  // Buttons that run the card's function-key commands.
  struct Key {
    int position;
    const char* name;
    int code;
  };
  static constexpr Key kKeys[] = {{kToolTextOut, "spbTextOut", kCardKeyOutput},
                                  {kToolOtherRace, "spbOtherRace", kCardKeyOtherRaces},
                                  {kToolTimeRank, "spbRnk", kCardKeyTimeRank},
                                  {kToolOtherRank, "spbOtherRank", kCardKeyOtherRank},
                                  {kToolTaisen, "spbTaisen", kCardKeyHeadToHead},
                                  {kToolMeetingAnalysis, "spbDRNK", kCardKeyMeetingAnalysis},
                                  {kToolHanro, "spbHanro", kCardKeyHillTraining},
                                  {kToolPedigree, "spbKHyo", kCardKeyPedigree},
                                  {kToolLoadOdds, "spbLoadJvOdds", kCardKeyLoadOdds},
                                  {kToolOdds, "spbDods", kCardKeyOdds},
                                  {kToolExtraData, "spbExtraData", kCardKeyExtraData},
                                  {kToolBets, "spbPmem", kCardKeyBetMemo},
                                  {kToolScanTrend, "spbScanTrend", kCardKeyTrendSearch}};
  for (const Key& k : kKeys) {
    QPushButton* b = MakeButton(k.position, k.name);
    const int code = k.code;
    connect(b, &QPushButton::clicked, this, [this, code] { card_.FunctionKeyPressed(code); });
  }
  // Makes the bar the button's parent, so it is owned and placed here from then on, and hides it
  // until the next layout. As in MakeButton, -1 keeps it out of the table.
  auto adopt = [this](QPushButton* b, int position) {
    if (b == nullptr) return b;
    b->setParent(this);
    b->setVisible(false);
    if (position >= 0) buttons_[static_cast<size_t>(position)] = b;
    return b;
  };
  adopt(adopted.other1, kToolOtherRaces);
  other2_ = adopt(adopted.other2, -1);
  adopt(adopted.raceMarks[0], kToolRaceMark1);
  adopt(adopted.raceMarks[1], kToolRaceMark2);
  rMark3_ = adopt(adopted.raceMarks[2], -1);
  adopt(adopted.dispBottom, kToolDispBottom);
  adopt(adopted.close, kToolClose);

  spbLoadJvMenu_ = MakeButton(-1, "spbLoadJvMenu");
  spbLoadJvMenu_->setText(Q(u8"▼"));
  spbLoadJvMenu_->setToolTip(Q(u8"JV速報データのダウンロードメニュー(&D)"));
  connect(spbLoadJvMenu_, &QPushButton::clicked, this, [this] {
    // The download menu serves normal cards only; on other kinds, or when the window has no such
    // menu, the click does nothing.
    if (card_.kind != kCardNormal) return;
    if (QMenu* rt = CardRealtimeMenu(window())) PopupBelow(rt, spbLoadJvMenu_);
  });
  QPushButton* results = MakeButton(kToolResults, "spbSeiseki");
  connect(results, &QPushButton::clicked, this, [this] {
    // The button is updated after the command has run, so that a results key set by then counts as
    // opened.
    card_.FunctionKeyPressed(9);
    UpdateResultButton();
  });
  spbPlayRV_ = MakeButton(-1, "spbPlayRV");
  spbPlayRV_->setText(Q(u8"▶"));
  connect(spbPlayRV_, &QPushButton::clicked, this, [this] { PlayCardRaceVideo(card_); });

  QPushButton* change = MakeButton(kToolDispChange, "spbDispChange");
  connect(change, &QPushButton::clicked, this,
          [this, change] { PopupBelow(layoutMenus_ ? layoutMenus_->contentsMenu() : nullptr, change); });
  spbLayoutMenu_ = MakeButton(-1, "spbLayoutMenu");
  spbLayoutMenu_->setText(Q(u8"▼"));
  spbLayoutMenu_->setToolTip(Q(u8"タブ・表示項目のレイアウトの変更"));
  connect(spbLayoutMenu_, &QPushButton::clicked, this, [this] {
    PopupBelow(layoutMenus_ ? layoutMenus_->editLayoutMenu() : nullptr, spbLayoutMenu_);
  });

  QPushButton* items = MakeButton(kToolDispItems, "spbSetDispItems");
  connect(items, &QPushButton::clicked, this, [this, items] {
    if (layoutMenus_ != nullptr) layoutMenus_->SetDispItemsButton(items->mapToGlobal(QPoint(0, items->height())));
  });
  spbSetKakoItem_ = MakeButton(-1, "spbSetKakoItem");
  spbSetKakoItem_->setText(Q(u8"▼"));
  connect(spbSetKakoItem_, &QPushButton::clicked, this, [this] {
    if (layoutMenus_ != nullptr) {
      layoutMenus_->PopupPastRunSets(spbSetKakoItem_->mapToGlobal(QPoint(0, spbSetKakoItem_->height())), false);
    }
  });
  spbSetBtnLayout_ = MakeButton(-1, "spbSetBtnLayout");
  spbSetBtnLayout_->setText(Q(u8"ボタン設定"));
  spbSetBtnLayout_->setStyleSheet("padding: 0px;");
  connect(spbSetBtnLayout_, &QPushButton::clicked, this, [this] { PopupSettings(); });

  // "オッズ投票": the odds window in its voting mode.
  connect(MakeButton(kToolOddsBet, "spbOddsBet"), &QPushButton::clicked, this,
          [this] { OpenCardLink(card_, CardLink::kOddsBet); });
  connect(MakeButton(kToolPaddock, "spbPaddock"), &QPushButton::clicked, this,
          [this] { PlayCardPaddockVideo(card_); });

  // The newspaper-style PDF card's menu.
  QPushButton* pdf = MakeButton(kToolPdf, "spbPDFMenu");
  pmPDFMenus_ = new QMenu(this);
  pmPDFMenus_->setObjectName("pmPDFMenus");
  connect(pmPDFMenus_->addAction(Q(u8"競馬新聞形式出力(PD&F)→表示")), &QAction::triggered, this,
          [this] { ShowNewspaperPdf(card_); });
  connect(pmPDFMenus_->addAction(Q(u8"競馬新聞形式出力(PDF)")), &QAction::triggered, this,
          [this] { CardOutputClick(card_, 70); });
  connect(pmPDFMenus_->addAction(Q(u8"　[設定]　競馬新聞形式の設定(&E)")), &QAction::triggered, this,
          [] { ShowPdfCardSettings(); });
  connect(pmPDFMenus_->addAction(Q(u8"[ヘルプ]　競馬新聞形式とは？")), &QAction::triggered, this, [] {
    Vlm().messenger().Show(SJ(
        u8"競馬新聞形式とは、出馬表を横組みの競馬新聞のレイアウトでPDF形式のファイルとして作成したもので、\r\n"
        u8"画面上での表示及び印刷等が可能です．\r\n"
        u8"「[設定]競馬新聞形式の説明」によって、表示する形式や項目の内容を事前に指定することが可能です．\r\n\r\n"
        u8"利用するためには、あらかじめ、このコンピュータでPDF形式のファイルの表示が可能である必要があります．\r\n\r\n"
        u8"また、出馬表レース選択画面から複数のレースをまとめてひとつのファイルとして作成することが可能です．"));
  });
  connect(pmPDFMenus_->addAction(Q(u8"[ヘルプ]　競馬新聞形式出力のヘルプ画面を開く")), &QAction::triggered,
          this, [this] { ShowHelpFor(window_); });
  connect(pdf, &QPushButton::clicked, this, [this, pdf] { PopupBelow(pmPDFMenus_, pdf, true); });
}

void CardToolBarView::BuildSettingsMenu() {
  // Both the menu's opening and settingsMenu come through here; the flag keeps the items from
  // being added twice.
  if (settingsBuilt_) return;
  settingsBuilt_ = true;
  // The position items in two columns, the second from "外部ファイル".
  std::vector<MenuColumnItem> positions;
  for (int p : ToolBarOrder()) {
    MenuColumnItem item;
    item.caption = ToQString(ToolBarItemCaption(p));
    item.tag = p;
    item.newColumn = p == kExtraDataPosition;
    item.checkable = true;
    item.enabled = !ToolBarPositionFixed(p);
    positions.push_back(item);
  }
  AddMenuColumns(pmSetToolBtnItems_, QStringLiteral("pmToolBtnItem"), positions, [this](int p) {
    std::string& flags = card_.layout.toolButtons;
    // A short string is filled with '0' up to the full count, so the write below stays inside it
    // and the added positions count as off, as Flag already treats them.
    if (flags.size() < static_cast<size_t>(kToolBarPositionCount)) flags.resize(kToolBarPositionCount, '0');
    flags[static_cast<size_t>(p)] = MenuColumnChecked(pmSetToolBtnItems_, p) ? '1' : '0';
    card_.layout.toolButtonsChanged = true;
    LayoutToolBar();
    // Opened again from the event loop, after the click has been dealt with, so several buttons
    // can be switched in a row.
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) PopupSettings();
    });
  });
  pmSetToolBtnItems_->addSeparator();
  QMenu* sizes = pmSetToolBtnItems_->addMenu(Q(u8"ボタン幅サイズ指定"));
  auto* group = new QActionGroup(this);
  struct SizeItem {
    const char8_t* caption;
    int tag;
  };
  int slot = 0;
  // Listed from large to small, while the tag is the stored code: 中 is second in the menu and
  // stored as '3'.
  for (const SizeItem& it : {SizeItem{u8"大", 1}, SizeItem{u8"中", 3}, SizeItem{u8"小　(旧サイズ)", 0},
                             SizeItem{u8"極小", 2}}) {
    QAction* a = sizes->addAction(Q(it.caption));
    a->setCheckable(true);
    a->setData(it.tag);
    group->addAction(a);
    sizeItems_[static_cast<size_t>(slot++)] = a;
    const int tag = it.tag;
    connect(a, &QAction::triggered, this, [this, tag] {
      // Character 2 of WindowFlag holds the size as a digit; Size reads it back through
      // ToolButtonSizeOf.
      Shared().DenmaMain.WindowFlag.Set(2, static_cast<char>('0' + tag));
      LayoutToolBar();
    });
  }
  QAction* reset = pmSetToolBtnItems_->addAction(Q(u8"上部ボタンを初期値に戻す"));
  reset->setObjectName("pmToolBtnDefault");
  connect(reset, &QAction::triggered, this, [this] { SetFlags(kToolBarDefaultFlags, 1); });
  QAction* old = pmSetToolBtnItems_->addAction(Q(u8"ボタン配列を旧形式にする"));
  old->setObjectName("pmToolBtnOld");
  connect(old, &QAction::triggered, this, [this] { SetFlags(kToolBarOldFlags, 0); });
}

void CardToolBarView::PrepareSettingsMenu() {
  if (!settingsBuilt_) return;  // made and prepared as it opens
  for (int p = 0; p < kToolBarPositionCount; ++p) SetMenuColumnChecked(pmSetToolBtnItems_, p, Flag(p));
  const int s = Size();
  for (QAction* a : sizeItems_) a->setChecked(a->data().toInt() == s);
}

// Opens below the settings button when that shows, otherwise centred below the bar; a hidden bar
// opens nothing.
void CardToolBarView::PopupSettings() {
  PrepareSettingsMenu();
  if (!isVisible()) return;
  if (spbSetBtnLayout_->isVisible()) {
    PopupBelow(pmSetToolBtnItems_, spbSetBtnLayout_);
  } else {
    PopupBelow(pmSetToolBtnItems_, this, true);
  }
}

// Flags and size are both stored before the ticks and the layout are refreshed, as these read them
// back. A size of 1 is kept as the character '1'.
void CardToolBarView::SetFlags(const char* flags, int size) {
  card_.layout.toolButtons = flags;
  card_.layout.toolButtonsChanged = true;
  Shared().DenmaMain.WindowFlag.Set(2, static_cast<char>('0' + size));
  PrepareSettingsMenu();
  LayoutToolBar();
}

int CardToolBarView::Size() const { return ToolButtonSizeOf(Shared().DenmaMain.WindowFlag.Digit(2)); }

// A position past the end of the string is off: with "101", positions 0 and 2 are on and position
// 3 is off.
bool CardToolBarView::Flag(int position) const {
  const std::string& f = card_.layout.toolButtons;
  return static_cast<size_t>(position) < f.size() && f[static_cast<size_t>(position)] == '1';
}

void CardToolBarView::contextMenuEvent(QContextMenuEvent* event) {
  PrepareSettingsMenu();
  pmSetToolBtnItems_->popup(event->globalPos());
}

// The layout depends on the bar's width. A resize caused by LayoutToolBar's own setFixedHeight
// ends at its laying_ check.
void CardToolBarView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutToolBar();
}

// Brings the buttons that depend on the race's date, key or kind up to date. The last two updates
// also lay out the bar, so no separate call is needed.
void CardToolBarView::RaceLoaded() {
  buttons_[23]->setEnabled(PaddockEnabled(ToolBarDate8Of(card_.header), ToolBarToday()));
  UpdateBetButton();
  UpdateOddsFetchButton();
  UpdateResultButton();
}

void CardToolBarView::UpdateBetButton() {
  QPushButton* b = buttons_[16];
  // Other kinds of card keep the caption they have and get a plain one only if it is empty; the
  // ticket and vote lookups are left out.
  if (card_.kind != kCardNormal) {
    if (b->text().isEmpty()) b->setText(Q(u8"買い目"));
    return;
  }
  BetButtonInput in;
  in.size = Size();
  const std::string& key = card_.header.raceKey;
  in.validRaceKey = IsRaceKey(key);
  // The race id is built from the key plus month and day, so tickets are looked up only with a
  // valid key; otherwise the input keeps its defaults. The vote state is read only while the vote
  // check is on.
  if (in.validRaceKey) {
    const std::string id = RaceKeyToRaceId(key, card_.header.month + card_.header.dayOfMonth);
    in.hasTickets = HasBetTickets(id);
    in.voteCheck = VoteCheckOn();
    in.voteState = in.voteCheck ? GetRaceVoteState(id) : 0;
  }
  const BetButtonState st = BetButtonOf(in);
  b->setText(ToQString(st.caption));
  const char* colour = st.colour == BetButtonState::kRed ? "red" : st.colour == BetButtonState::kBlue ? "blue" : "black";
  SetStyleSheet(b, QString("color: %1;").arg(colour));
  b->update();
}

void CardToolBarView::UpdateOddsFetchButton() {
  QPushButton* b = buttons_[12];
  const std::string& timing = card_.odds.Timings[0];
  // An empty race key keeps the button plain, whatever the date and the timing say.
  ToolBarBold(b, !card_.header.raceKey.empty() &&
                     OddsFetchBold(ToolBarDate8Of(card_.header), ToolBarToday(), timing, card_.header.dataKind));
  LayoutToolBar();
}

void CardToolBarView::UpdateResultButton() {
  // The test for an empty key matters: with no race loaded both keys could be empty and would
  // compare as equal.
  const bool opened = !card_.raceKey.empty() && card_.resultsOpenedKey == card_.raceKey;
  ToolBarBold(buttons_[14], ResultBold(card_.RaceHasStarted(), opened, card_.header.dataKind));
  // The play button beside this one depends on whether the race has started, so the places are
  // worked out again.
  LayoutToolBar();
}

void CardToolBarView::LayoutToolBar() {
  // laying_ stops the second run that setFixedHeight below would start through resizeEvent. A
  // minimized window keeps the layout it had.
  if (laying_ || window_->isMinimized()) return;
  laying_ = true;
  const int s = Size();
  const int percent = scalePercent_;
  // Room for two lines of text: a font 15 high gives 15 * 2 + 6 = 36.
  const int h = fontMetrics().height() * 2 + 6;
  const bool kindOk = card_.kind == kCardNormal || card_.kind == kCardEntryList;
  const int drop = ScaleToWindow(kToolBarDropWidth, percent);
  ToolBarInput in;
  in.barWidth = width();
  in.buttonHeight = h;
  in.size = s;
  for (int p = 0; p < kToolBarPositionCount; ++p) {
    ToolBarItem& it = in.items[static_cast<size_t>(p)];
    QPushButton* b = buttons_[static_cast<size_t>(p)];
    it.shown = Flag(p);
    it.width = ToolButtonWidth(p, s, percent);
    it.secondWidth = drop;
    // These captions come from elsewhere: the bet button's from UpdateBetButton, those of the
    // close and item buttons from the cases below. The other-race and race-mark buttons are
    // measured with the text they already have.
    if (p != kToolOtherRaces && p != kToolRaceMark1 && p != kToolRaceMark2 && p != kToolBets &&
        p != kToolClose && p != kToolDispItems) {
      b->setText(ToQString(ToolButtonCaption(p, s)));
    }
    switch (p) {
      case kToolOtherRaces:
        // The first button needs at least one other race and the second at least two, so
        // otherRaces_ = 1 shows only the first.
        it.shown = it.shown && kindOk && otherRaces_ >= 1;
        it.width = ToolBarTextWidth(b, 30);
        it.secondShown = it.shown && otherRaces_ >= 2;
        it.secondWidth = ToolBarTextWidth(other2_, 30);
        break;
      case kToolRaceMark1:
      case kToolRaceMark2:
        it.shown =
            it.shown && kindOk && RaceMarkPanelOf(card_, p == kToolRaceMark1 ? 1 : 2).visible;
        it.width = ToolBarTextWidth(b, 42);
        it.secondShown = it.shown;
        it.secondWidth = ToolBarTextWidth(rMark3_, 42);
        break;
      case kToolResults:
        // The racing-viewer play button beside "結果", once the race is run.
        it.secondShown = Shared().RaceVideoEnabled && Shared().DenmaMain.WindowFlag.IsOn(kPlayRvButtonFlag) &&
                         card_.RaceHasStarted();
        it.secondWidth = ScaleToWindow(20, percent);
        break;
      case kToolClose:
        b->setText(s == 1 ? ToQString(ToolButtonCaption(kToolClose, s)) : Q(u8"×"));
        break;
      case kToolDispItems:
        it.width = ScaleToWindow(67, percent);
        b->setText(ToQString(ToolButtonCaption(kToolDispItems, s)));
        break;
      default:
        break;
    }
    // Stands after the switch, so that these positions show whatever the flags or the cases above
    // decided.
    if (p == 1 || p == 18 || p == 19) it.shown = true;
  }
  const ToolBarLayout l = LayOutToolBar(in);
  for (int p = 0; p < kToolBarPositionCount; ++p) {
    const ToolBarPlace& at = l.places[static_cast<size_t>(p)];
    QPushButton* b = buttons_[static_cast<size_t>(p)];
    b->setVisible(at.shown);
    if (!at.shown) continue;
    b->setGeometry(at.left, at.top, at.width, h);
  }
  // A second button shows only together with the main button of its position, even when `shown` is
  // true.
  auto second = [&](QPushButton* b, int p, bool shown, int width) {
    const ToolBarPlace& at = l.places[static_cast<size_t>(p)];
    b->setVisible(at.shown && shown);
    if (at.shown && shown) b->setGeometry(at.secondLeft, at.top, width, h);
  };
  second(other2_, 2, in.items[2].secondShown, in.items[2].secondWidth);
  second(rMark3_, 4, true, in.items[4].secondWidth);
  second(spbLoadJvMenu_, 12, true, drop);
  second(spbLayoutMenu_, 17, true, drop);
  second(spbSetKakoItem_, 19, true, drop);
  second(spbPlayRV_, 14, in.items[14].secondShown, in.items[14].secondWidth);
  // Enabled from the race's date on. A header without a full date counts as 0 and leaves the
  // button enabled.
  spbPlayRV_->setEnabled(ToolBarToday() >= ToolBarDate8Of(card_.header));
  // "ボタン設定" in the lower half of "★項目設定", its caption in the upper.
  const ToolBarPlace& items = l.places[19];
  QFont smallFont = font();
  smallFont.setPointSizeF(font().pointSizeF() * 0.8);
  spbSetBtnLayout_->setFont(smallFont);
  const int small = QFontMetrics(smallFont).height() + 2;
  SetStyleSheet(buttons_[19], QString("padding-bottom: %1px;").arg(small));
  spbSetBtnLayout_->setVisible(true);
  // With h = 36 and small = 14 the button starts 19 below the top of the item button and ends 3
  // above its bottom. An item width of 67 leaves 45, with 11 free on each side; 20 is the least.
  spbSetBtnLayout_->setGeometry(items.left + 11, items.top + h - small - 3, std::max(items.width - 22, 20), small);
  // The two buttons overlap, so this one has to lie on top to be seen and clicked.
  spbSetBtnLayout_->raise();
  rows_ = l.rows;
  const bool changed = height() != l.height;
  setFixedHeight(l.height);
  laying_ = false;
  // Told last, with laying_ already off, so that a resize set off by the callback is laid out
  // again instead of being ignored.
  if (changed && heightChanged) heightChanged();
}

}  // namespace zelq
