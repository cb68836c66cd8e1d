// The card analysis window's side of extraction and sorting: the fixed
// entries of "抽出(&S)" and "馬印▼" (each carrying its condition code), the
// three mode buttons, 解除, the opener's extraction, the title clicks and
// the key sorts with the sibling items' stop button.
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/tfm_aden.h"

namespace zelq {
namespace {

// One line of the menu: a fixed entry (its condition code), a sub-menu
// opened or closed, a separator, or a command of its own.
enum class AxwKind { kCode, kSub, kEnd, kSep, kJockey, kTrainer, kAll, kLater };

struct AxwLine {
  AxwKind kind;
  const char8_t* caption;
  int code = 0;
};

AxwLine Code(const char8_t* caption, int code) { return {AxwKind::kCode, caption, code}; }
AxwLine Sub(const char8_t* caption) { return {AxwKind::kSub, caption}; }
AxwLine End() { return {AxwKind::kEnd, u8""}; }
AxwLine Sep() { return {AxwKind::kSep, u8""}; }
AxwLine Later(const char8_t* caption) { return {AxwKind::kLater, caption}; }

std::vector<AxwLine> AxwSelectMenu() {
  std::vector<AxwLine> m = {
      {AxwKind::kJockey, u8"騎手"}, Later(u8"騎手名リスト"), Sub(u8"チェック騎手")};
  static const char8_t* kTypes[12] = {u8"　Type [01]", u8"　Type [02]", u8"　Type [03]",
                                      u8"　Type [04]", u8"　Type [05]", u8"　Type [06]",
                                      u8"　Type [07]", u8"　Type [08]", u8"　Type [09]",
                                      u8"　Type [10]", u8"　Type [11]", u8"　Type [12]"};
  for (int t = 0; t < 12; ++t) m.push_back(Code(kTypes[t], 400 + t));
  m.insert(m.end(), {End(),
                     Sub(u8"騎手・本日騎乗数"),
                     Code(u8"１頭", 501),
                     Code(u8"２頭", 502),
                     End(),
                     Code(u8"騎手・誕生日1週間以内", 107),
                     Sep(),
                     {AxwKind::kTrainer, u8"調教師"},
                     Later(u8"調教師名リスト"),
                     Sub(u8"チェック調教師")});
  for (int t = 0; t < 12; ++t) m.push_back(Code(kTypes[t], 450 + t));
  m.insert(m.end(), {End(),
                     Code(u8"同一厩舎多頭数出し", 121),
                     Sub(u8"調教師・本日出走頭数"),
                     Code(u8"１頭", 531),
                     Code(u8"２頭", 532),
                     End(),
                     Code(u8"調教師・誕生日1週間以内", 108),
                     Sep(),
                     Later(u8"馬主"),
                     Later(u8"チェック馬主"),
                     Code(u8"同一馬主多頭数出し", 127),
                     Sep(),
                     Later(u8"生産者"),
                     Later(u8"チェック生産者"),
                     Sep(),
                     Later(u8"種牡馬"),
                     Later(u8"種牡馬名リスト"),
                     Later(u8"チェック種牡馬"),
                     Later(u8"母父馬"),
                     Later(u8"母父馬名リスト"),
                     Later(u8"チェック母父馬"),
                     Code(u8"兄弟馬", 128),
                     Sep(),
                     Sub(u8"馬記号等"),
                     Code(u8"(外)馬", 103),
                     Code(u8"持ち込み馬", 104),
                     Code(u8"(父)馬", 116),
                     Code(u8"(地)馬", 117),
                     Code(u8"[地]馬", 118),
                     Code(u8"(市)馬", 119),
                     Code(u8"(抽)馬", 120),
                     End(),
                     Sep(),
                     Code(u8"連闘馬", 105),
                     Code(u8"休み明け馬", 218),
                     Code(u8"長期休み明け馬", 219),
                     Sub(u8"休み明けn戦馬"),
                     Code(u8"休み明け２戦目", 220),
                     Code(u8"休み明け３戦目", 221),
                     Code(u8"休み明け４戦目", 222),
                     Code(u8"休み明け５戦目", 223),
                     End(),
                     Code(u8"ブリンカー着用馬", 109),
                     Code(u8"降級戦馬(４歳夏～５歳春)", 206),
                     Code(u8"昇級戦馬(前走比較)", 215),
                     Code(u8"関東馬", 129),
                     Code(u8"関西馬", 130),
                     Code(u8"地方・海外所属馬", 131),
                     Sep(),
                     Code(u8"１着馬", 100),
                     Code(u8"連対馬", 101),
                     Code(u8"３着以内馬", 102),
                     Code(u8"１番人気馬", 106),
                     Code(u8"前走１番人気馬", 110),
                     Code(u8"前走１番人気で負け", 111),
                     Sep(),
                     Sub(u8"馬番")});
  static const char8_t* kNumbers[18] = {u8"１番", u8"２番", u8"３番", u8"４番", u8"５番", u8"６番",
                                        u8"７番", u8"８番", u8"９番", u8"10番", u8"11番", u8"12番",
                                        u8"13番", u8"14番", u8"15番", u8"16番", u8"17番", u8"18番"};
  for (int n = 0; n < 18; ++n) m.push_back(Code(kNumbers[n], 261 + n));
  m.insert(m.end(), {End(),
                     Sub(u8"枠番"),
                     Code(u8"１枠", 281),
                     Code(u8"２枠", 282),
                     Code(u8"３枠", 283),
                     Code(u8"４枠", 284),
                     Code(u8"５枠", 285),
                     Code(u8"６枠", 286),
                     Code(u8"７枠", 287),
                     Code(u8"８枠", 288),
                     End(),
                     Sub(u8"年齢"),
                     Code(u8"２歳馬", 290),
                     Code(u8"３歳馬", 291),
                     Code(u8"４歳馬", 292),
                     Code(u8"５歳馬", 293),
                     Code(u8"６歳馬", 294),
                     Code(u8"４歳以上", 295),
                     Code(u8"５歳以上", 296),
                     Code(u8"６歳以上", 297),
                     Code(u8"７歳以上", 298),
                     End(),
                     Sep(),
                     Code(u8"マーク馬", 99),
                     Code(u8"全チェック馬", 112),
                     Later(u8"チェック馬(Type別)"),
                     Sep(),
                     Sub(u8"全印馬")});
  static const char8_t* kSets[8] = {u8"[馬印1]", u8"[馬印2]", u8"[馬印3]", u8"[馬印4]",
                                    u8"[馬印5]", u8"[馬印6]", u8"[馬印7]", u8"[馬印8]"};
  static constexpr int kAllMarks[8] = {115, 160, 161, 182, 183, 184, 185, 186};
  static constexpr int kNotDeleted[8] = {155, 156, 157, 187, 188, 189, 190, 191};
  for (int s = 0; s < 8; ++s) m.push_back(Code(kSets[s], kAllMarks[s]));
  m.insert(m.end(), {End(), Sub(u8"[消]以外の全馬印")});
  for (int s = 0; s < 8; ++s) m.push_back(Code(kSets[s], kNotDeleted[s]));
  m.insert(m.end(), {End(),
                     Later(u8"馬印１"),
                     Later(u8"馬印２"),
                     Later(u8"馬印３"),
                     Later(u8"馬印４"),
                     Later(u8"馬印５"),
                     Later(u8"馬印６"),
                     Later(u8"馬印７"),
                     Later(u8"馬印８"),
                     Later(u8"前走・馬印1"),
                     Code(u8"前走・全馬印1", 141),
                     Sep(),
                     Sub(u8"全レース印"),
                     Code(u8"全レース印１", 166),
                     Code(u8"全レース印２", 202),
                     Code(u8"全レース印３", 203),
                     End(),
                     Later(u8"レース印"),
                     Sub(u8"前走・全レース印"),
                     Code(u8"全レース印１", 142),
                     Code(u8"全レース印２", 198),
                     Code(u8"全レース印３", 199),
                     End(),
                     Later(u8"前走・レース印"),
                     Code(u8"WIN5対象レース", 213),
                     Sep(),
                     Code(u8"芝", 122),
                     Code(u8"ダート", 123),
                     Code(u8"障害", 124),
                     Later(u8"コースグループ"),
                     Later(u8"前走コースグループ"),
                     Sep(),
                     Code(u8"２歳限定戦", 209),
                     Code(u8"３歳限定戦", 210),
                     Code(u8"３歳以上戦", 211),
                     Code(u8"４歳以上戦", 212),
                     Sep(),
                     Sub(u8"コメント有り"),
                     Code(u8"予想コメント有り", 135),
                     Code(u8"結果コメント有り", 136),
                     Code(u8"KOL関係者コメント有り", 168),
                     Code(u8"KOL次走へのメモ有り", 169),
                     Code(u8"レースコメント有り", 172),
                     Sep(),
                     Code(u8"チェック馬コメント有り", 133),
                     Code(u8"馬コメント有り", 134),
                     Code(u8"騎手コメント有り", 162),
                     Code(u8"調教師コメント有り", 163),
                     Sep(),
                     Code(u8"前走予想コメント有り", 196),
                     Code(u8"前走結果コメント有り", 137),
                     Code(u8"前走KOLコメント有り", 138),
                     Code(u8"前走KOL次走メモ有り", 139),
                     Code(u8"前走レースコメント有り", 173),
                     Sep(),
                     Code(u8"ワークデータ １", 192),
                     Code(u8"ワークデータ ２", 193),
                     Code(u8"ワークデータ ３", 231),
                     Code(u8"ワークデータ ４", 232),
                     End(),
                     Code(u8"なにかコメント有り", 154),
                     Sep(),
                     Later(u8"文字列検索(馬名)")});
  struct Ranks {
    const char8_t* caption;
    int base;
  };
  const Ranks ranks[4] = {{u8"マイニング順位", 650},
                          {u8"対戦型マイニング順位", 750},
                          {u8"外部指数１順位", 600},
                          {u8"外部指数２順位", 630}};
  auto addRanks = [&m](const Ranks& r) {
    m.insert(m.end(), {Sub(r.caption), Code(u8"１位", r.base + 1), Code(u8"２位", r.base + 2),
                       Code(u8"３位", r.base + 3), Code(u8"１～２位", r.base + 22),
                       Code(u8"１～３位", r.base + 23), Code(u8"１～４位", r.base + 24),
                       Code(u8"１～５位", r.base + 25), End()});
  };
  addRanks(ranks[0]);
  addRanks(ranks[1]);
  m.insert(m.end(), {Later(u8"文字列検索(コメント以外)"), Later(u8"コメント等内検索"), Sep()});
  addRanks(ranks[2]);
  addRanks(ranks[3]);
  m.insert(m.end(), {Sep(),
                     Later(u8"抽出状態を反転させる"),
                     {AxwKind::kAll, u8"抽出解除"},
                     Later(u8"表示中データの同レース全馬(再抽出)")});
  return m;
}

}  // namespace

void TfmAden::BuildSelectMenu(QMenu* menu) {
  std::vector<QMenu*> open = {menu};
  for (const AxwLine& line : AxwSelectMenu()) {
    QMenu* at = open.back();
    switch (line.kind) {
      case AxwKind::kSub:
        open.push_back(at->addMenu(Q(line.caption)));
        break;
      case AxwKind::kEnd:
        open.pop_back();
        break;
      case AxwKind::kSep:
        at->addSeparator();
        break;
      case AxwKind::kCode: {
        QAction* a = at->addAction(Q(line.caption));
        const int code = line.code;
        a->setObjectName(QStringLiteral("mnSel%1").arg(code));
        a->setData(code);
        connect(a, &QAction::triggered, this, [this, code] { Extract(code); });
        break;
      }
      case AxwKind::kJockey:
      case AxwKind::kTrainer: {
        const bool jockey = line.kind == AxwKind::kJockey;
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(jockey ? QStringLiteral("mnKisi") : QStringLiteral("mnChok"));
        connect(a, &QAction::triggered, this, [this, jockey] { RunFKey(jockey ? 4 : 5); });
        break;
      }
      case AxwKind::kAll: {
        QAction* a = at->addAction(Q(line.caption));
        a->setObjectName(QStringLiteral("mmSelAll"));
        connect(a, &QAction::triggered, this, [this] { RunFKey(3); });
        break;
      }
      case AxwKind::kLater: {
        QAction* a = at->addAction(Q(line.caption));
        const char8_t* what = line.caption;
        connect(a, &QAction::triggered, this, [this, what] { SayNotBuilt(what); });
        break;
      }
    }
  }
}

QMenu* TfmAden::BuildUmaMarkPopup() {
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pmSelUMark"));
  static const char8_t* kAll[8] = {u8"全馬印1", u8"全馬印2", u8"全馬印3", u8"全馬印4",
                                   u8"全馬印5", u8"全馬印6", u8"全馬印7", u8"全馬印8"};
  static const char8_t* kNotDeleted[8] = {u8"全馬印1(「消」以外)", u8"全馬印2(「消」以外)",
                                          u8"全馬印3(「消」以外)", u8"全馬印4(「消」以外)",
                                          u8"全馬印5(「消」以外)", u8"全馬印6(「消」以外)",
                                          u8"全馬印7(「消」以外)", u8"全馬印8(「消」以外)"};
  static constexpr int kAllCodes[8] = {115, 160, 161, 182, 183, 184, 185, 186};
  static constexpr int kNotDeletedCodes[8] = {155, 156, 157, 187, 188, 189, 190, 191};
  auto add = [this, popup](const char8_t* caption, int code) {
    QAction* a = popup->addAction(Q(caption));
    a->setData(code);
    connect(a, &QAction::triggered, this, [this, code] { Extract(code); });
  };
  for (int s = 0; s < 8; ++s) add(kAll[s], kAllCodes[s]);
  popup->addSeparator();
  for (int s = 0; s < 8; ++s) add(kNotDeleted[s], kNotDeletedCodes[s]);
  return popup;
}

AdenSelMode TfmAden::SelMode() const {
  auto down = [this](const char* name) {
    const auto* b = findChild<QToolButton*>(QString::fromLatin1(name));
    return b != nullptr && b->isChecked();
  };
  if (down("spbSelMore")) return AdenSelMode::kNarrow;
  if (down("spbSelAdd")) return AdenSelMode::kAdd;
  return AdenSelMode::kReSelect;
}

AdenEngineEnv TfmAden::EngineEnv() const {
  AdenEngineEnv env;
  const FlagString& f = AdenWindowFlag();
  env.sort.withYear = f.IsOn(17);
  env.sort.kcType = f.IsOn(22);
  env.sort.jikeiNinki = f.IsOn(31);
  // The sibling items look every runner's siblings up: progress and the
  // main window's stop button.
  env.sort.siblingStep = [](int done, int) {
    TVLM& v = Vlm();
    v.SetProgressPosition(done);
    v.ProcessMessages();
    return v.StopRequested;
  };
  return env;
}

void TfmAden::RowsChanged() {
  fixedModel_->Reset();
  tabModel_->Reset();
  UpdateStatusLine();
}

int TfmAden::Extract(int code, std::string_view text, int ref) {
  if (SummaryView()) SetSummaryView(false);
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  v.BeginProgress(std::max(1, a_.RowCount()));
  const AdenExtractOutcome out = zelq::Extract(a_, SelMode(), code, text, ref, EngineEnv());
  v.EndProgress();
  QApplication::restoreOverrideCursor();
  if (!out.message.empty()) v.messenger().Show(out.message, MessageKind::kInformation);
  if (!out.ran) return -1;
  RowsChanged();
  // The focus goes to the left grid when it shows, else to the right one.
  if (a_.RunnerCount() > 0) {
    QTableView* g = dgAden0_->isVisible() ? dgAden0_ : dgAden1_;
    g->setFocus();
    if (g->model()->rowCount() > 0) g->setCurrentIndex(g->model()->index(0, 0));
  }
  return out.rows;
}

void TfmAden::mnSelAllClick() {
  if (SummaryView()) SetSummaryView(false);
  const QModelIndex at = dgAden0_->currentIndex();
  const int runner = a_.RowToRunner(at.isValid() ? at.row() + 1 : 1);
  zelq::mnSelAllClick(a_, EngineEnv());
  RowsChanged();
  const int row = GotoRunnerRow(a_, runner);
  for (QTableView* g : {dgAden0_, dgAden1_}) {
    if (row >= 1 && g->model()->columnCount() > 0) {
      g->setCurrentIndex(g->model()->index(row - 1, std::max(0, g->currentIndex().column())));
    }
  }
}

void TfmAden::SortRows(int key) {
  const bool sibling = key % 1000 >= 94 && key % 1000 <= 98;
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (sibling) {
    v.BeginProgress(std::max(1, a_.RowCount()));
    v.BeginStoppable();
    setEnabled(false);
  }
  const bool changed = zelq::SortRows(a_, key, EngineEnv().sort);
  if (sibling) {
    setEnabled(true);
    v.EndStoppable();
    v.EndProgress();
  }
  QApplication::restoreOverrideCursor();
  if (changed) RowsChanged();
}

void TfmAden::TitleClicked(QTableView* grid, int column, bool byRace) {
  const auto* m = static_cast<const AdenRowsModel*>(grid->model());
  if (column < 0 || column >= m->columnCount()) return;
  SortRows(m->ItemOf(column) + (byRace ? 1000 : 0));
}

void TfmAden::mmKeySortClick(int tag) {
  if (SummaryView()) {
    SayNotBuilt(u8"集計のソート");
    return;
  }
  QTableView* g = dgAden0_->hasFocus() ? dgAden0_ : dgAden1_;
  const QModelIndex at = g->currentIndex();
  TitleClicked(g, at.isValid() ? at.column() : 0, tag == 1000);
}

void TfmAden::RunOpenAction() {
  if (a_.OpenAction != 1) return;
  if (a_.OpenCode > 9999) {
    // The previous runs first, then the condition of the opener.
    Repaint();
    RunFKey(30);
    a_.OpenCode %= 10000;
  }
  Extract(a_.OpenCode, a_.OpenText, 0);
}

}  // namespace zelq
