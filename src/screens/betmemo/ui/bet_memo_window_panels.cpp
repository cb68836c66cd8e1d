// The bet memo window's panels beside the grid: the result header and the
// winning combinations (plResult), the composite odds and stakes of the
// areas (plKitai) and the balance strip (plShushi).

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/bet_memo_panels.h"
#include "screens/betmemo/ui/bet_memo_window.h"

namespace zelq {

namespace {

// PanelLabel sets this property on its labels, even when the longest text is empty. FitPanelLabels
// takes its presence as the sign that a label's width is to be managed here.
constexpr const char* kWidestProperty = "widestText";

// At least as wide as its text and the longest text it shows, in the font
// it has now (the enlargement changes it).
void FitLabelWidth(QLabel* l) {
  const QFontMetrics fm(l->font());
  const int text = fm.horizontalAdvance(l->text());
  const int widest = fm.horizontalAdvance(l->property(kWidestProperty).toString());
  // The margin counts on both sides, plus 4 pixels of slack: a text of 50 and a longest text of 72
  // with margin 1 give 72 + 2 + 4 = 78. It is a minimum, so the layout may still widen the label.
  l->setMinimumWidth(std::max(text, widest) + 2 * l->margin() + 4);
}

// A label wide enough for `widest`, the longest text it shows (a layout
// never squeezes a figure).
QLabel* PanelLabel(QWidget* parent, const QString& name, const QString& text = {},
                   const QString& widest = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  // Without this the Window colour that ShowLabel puts in the palette would not be painted behind
  // the text.
  l->setAutoFillBackground(true);
  l->setMargin(1);
  l->setProperty(kWidestProperty, widest);
  // The margin and the property must be set before this call, because the width is worked out from
  // both.
  FitLabelWidth(l);
  return l;
}

// A label as the model gives it: text, hint, colours and whether it shows.
void ShowLabel(QLabel* l, const PmemLabel& m) {
  l->setText(ToQString(m.text));
  l->setToolTip(ToQString(m.hint));
  l->setVisible(m.visible);
  QPalette p = l->palette();
  // kPmemFace stands for no colour of the label's own: the parent's Button colour is used instead.
  // Other values are converted as they are.
  p.setColor(QPalette::Window, m.background == kPmemFace
                                   ? l->parentWidget()->palette().color(QPalette::Button)
                                   : ToQColor(m.background));
  p.setColor(QPalette::WindowText, ToQColor(m.font));
  l->setPalette(p);
  // Bold over the panel's font, so that the enlargement still reaches it.
  QFont f = l->parentWidget()->font();
  // Set in both directions, so a label that was bold for the last race turns normal again when the
  // model no longer asks for it.
  f.setBold(m.bold);
  l->setFont(f);
  // Measured last, since both the text and the font may have changed above.
  FitLabelWidth(l);
}

// The position in this table is the bet type's row number. kPayRowLabels, kFirstBox, kBoxes,
// payLabels_ and the model's result panel are indexed by the same number, so a reordering has to
// touch them all.
constexpr std::array<const char8_t*, kPayRows> kPayRowNames = {
    u8"単勝", u8"複勝", u8"枠連", u8"馬連", u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};

}  // namespace

// Searches the whole widget tree under the root, not just its direct children. Call it after a
// font change; labels made without PanelLabel lack the property and keep their width.
void FitPanelLabels(QWidget* root) {
  for (QLabel* l : root->findChildren<QLabel*>()) {
    if (l->property(kWidestProperty).isValid()) FitLabelWidth(l);
  }
}

// Creates the widgets once, and ShowPanels later fills them from the memo. It must not run twice
// for a window, because payLabels_ is appended to and a second pass would double each row's pairs.
void TfmPmem::BuildPanels(QWidget* side) {
  auto* column = new QVBoxLayout(side);
  sideColumn_ = column;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  // The result header.
  auto* header = new QHBoxLayout;
  lbChakuType_ = PanelLabel(side, QStringLiteral("lbChakuType"), Q(u8"配当着順"));
  lbChaku_ = PanelLabel(side, QStringLiteral("lbChaku"));
  lbNinki_ = PanelLabel(side, QStringLiteral("lbNinki"));
  lbTime_ = PanelLabel(side, QStringLiteral("lbTime"));
  lb3F_ = PanelLabel(side, QStringLiteral("lb3F"));
  lb4F_ = PanelLabel(side, QStringLiteral("lb4F"));
  for (QLabel* l : {lbChakuType_, lbChaku_, lbNinki_, lbTime_, lb3F_, lb4F_}) header->addWidget(l);
  header->addStretch(1);
  column->addLayout(header);
  plDef_ = PanelLabel(side, QStringLiteral("plDef"), Q(u8"確定着順と配当の目の着順が異なります"));
  // Hidden until ShowPanels finds the model's warning flag set.
  plDef_->hide();
  column->addWidget(plDef_);
  // The winning combinations and their payouts.
  plResult_ = new QWidget(side);
  plResult_->setObjectName(QStringLiteral("plResult"));
  auto* result = new QGridLayout(plResult_);
  result->setContentsMargins(0, 0, 0, 0);
  result->setHorizontalSpacing(4);
  result->setVerticalSpacing(1);
  for (int row = 0; row < kPayRows; ++row) {
    payNames_[static_cast<size_t>(row)] =
        PanelLabel(plResult_, QStringLiteral("lbPayName%1").arg(row),
                   Q(kPayRowNames[static_cast<size_t>(row)]));
    result->addWidget(payNames_[static_cast<size_t>(row)], row * 3, 0);
    for (int i = 0; i < kPayRowLabels[static_cast<size_t>(row)]; ++i) {
      QLabel* c = PanelLabel(plResult_, QStringLiteral("lbPay%1Combination%2").arg(row).arg(i + 1),
                             {}, QStringLiteral("18-18-18"));
      QLabel* p = PanelLabel(plResult_, QStringLiteral("lbPay%1Payout%2").arg(row).arg(i + 1), {},
                             QStringLiteral("99999999") + Q(u8"円"));
      // Three combinations a line: place takes two lines, wide three.
      const int line = row * 3 + i / 3;
      const int at = 1 + 2 * (i % 3);
      result->addWidget(c, line, at);
      result->addWidget(p, line, at + 1);
      payLabels_[static_cast<size_t>(row)].emplace_back(c, p);
    }
  }
  column->addWidget(plResult_);
  // A double click on the result header or a payout opens the result entry
  // in that box.
  const auto entryBox = [this](QLabel* l, int box) {
    // The box number travels on the label itself, so the window's one event filter can serve all
    // these labels without a lookup table.
    l->setProperty("resultEntryBox", box);
    l->installEventFilter(this);
  };
  for (QLabel* l : {lbChakuType_, lbChaku_, lbNinki_}) entryBox(l, 1);
  entryBox(lbTime_, 2);
  entryBox(lb3F_, 3);
  entryBox(lb4F_, 4);
  // The boxes run on without gaps: each first box is the previous one plus its count, as in 5 + 2
  // = 7, 7 + 4 = 11 and 15 + 5 = 20. Changing a count therefore moves the first boxes of all later
  // rows.
  static constexpr std::array<int, kPayRows> kFirstBox = {5, 7, 11, 13, 15, 20, 22, 24};
  static constexpr std::array<int, kPayRows> kBoxes = {2, 4, 2, 2, 5, 2, 2, 2};
  for (size_t row = 0; row < kPayRows; ++row) {
    for (size_t i = 0; i < payLabels_[row].size(); ++i) {
      // Labels beyond the last box of their bet type share that box: in row 4, i = 6 gives 15 +
      // min(6, 4) = 19.
      const int box = kFirstBox[row] + std::min(static_cast<int>(i), kBoxes[row] - 1);
      entryBox(payLabels_[row][i].first, box);
      entryBox(payLabels_[row][i].second, box);
    }
  }
  // The composite odds of the areas and their stakes.
  // (placed below the grid or beside the result panel by the layout)
  auto* kitai = new QWidget(side);
  kitai->setObjectName(QStringLiteral("plKitai"));
  plKitai_ = kitai;
  auto* rates = new QGridLayout(kitai);
  rates->setContentsMargins(0, 0, 0, 0);
  rates->setHorizontalSpacing(4);
  rates->setVerticalSpacing(1);
  for (int a = 0; a < 12; ++a) {
    const QString letter(QChar('A' + a));
    rates->addWidget(
        PanelLabel(kitai, QStringLiteral("lbArea%1").arg(letter), letter + QLatin1Char(':')), a % 6,
        (a / 6) * 3);
    lbKitai_[static_cast<size_t>(a)] = PanelLabel(kitai, QStringLiteral("lbKitai%1").arg(letter));
    lbKingaku_[static_cast<size_t>(a)] =
        PanelLabel(kitai, QStringLiteral("lbKingaku%1").arg(letter));
    rates->addWidget(lbKitai_[static_cast<size_t>(a)], a % 6, (a / 6) * 3 + 1);
    rates->addWidget(lbKingaku_[static_cast<size_t>(a)], a % 6, (a / 6) * 3 + 2);
  }
  // Each caption is paired with the address of the member that receives its label, so one loop can
  // build all five. The object names in the next table must keep the same order.
  const std::array<std::pair<const char8_t*, QLabel**>, 5> others = {
      std::pair{u8"Ｍ:ﾏｰｸ", &lbKitaiM_}, std::pair{u8"Ｚ:全て", &lbKitaiZ_},
      std::pair{u8"Ｘ:A(B)", &lbKitaiX_}, std::pair{u8"Ｗ:A+B", &lbKitaiW_},
      std::pair{u8"Ｔ:A+B+C", &lbKitaiT_}};
  const std::array<const char*, 5> names = {"lbKitaiM", "lbKitaiZ", "lbKitaiX", "lbKitaiW",
                                            "lbKitaiT"};
  for (size_t i = 0; i < others.size(); ++i) {
    rates->addWidget(PanelLabel(kitai, QString::fromLatin1(names[i]) + QStringLiteral("Name"),
                                Q(others[i].first)),
                     static_cast<int>(i), 6);
    *others[i].second =
        PanelLabel(kitai, QString::fromLatin1(names[i]), {}, QStringLiteral(" 9999.99"));
    rates->addWidget(*others[i].second, static_cast<int>(i), 7);
  }
  lbKingaku_[12] =
      PanelLabel(kitai, QStringLiteral("lbKingakuM"), {}, QStringLiteral("9999900") + Q(u8"円"));
  rates->addWidget(lbKingaku_[12], 5, 7);
  spbExtend_ = new QToolButton(kitai);
  spbExtend_->setObjectName(QStringLiteral("spbExtend"));
  spbExtend_->setText(QStringLiteral("[→]"));
  spbExtend_->setToolTip(Q(u8"オッズ・金額の表示位置を切り替える"));
  spbExtend_->setCheckable(true);
  // A click on the button leaves the keyboard focus where it was.
  spbExtend_->setFocusPolicy(Qt::NoFocus);
  connect(spbExtend_, &QToolButton::clicked, this, [this] { spbExtendClick(); });
  rates->addWidget(spbExtend_, 5, 6);
  // Column 8 is empty and takes the spare width, which keeps the labels packed to the left.
  rates->setColumnStretch(8, 1);
  // The balance strip.
  plShushi_ = new QWidget(side);
  plShushi_->setObjectName(QStringLiteral("plShushi"));
  plShushi_->setAutoFillBackground(true);
  auto* strip = new QGridLayout(plShushi_);
  strip->setContentsMargins(2, 2, 2, 2);
  strip->addWidget(PanelLabel(plShushi_, QStringLiteral("lbPaySumN"), Q(u8"購入")), 0, 0);
  lbPaySum_ = PanelLabel(plShushi_, QStringLiteral("lbPaySum"));
  strip->addWidget(lbPaySum_, 0, 1);
  lbHarai_ = PanelLabel(plShushi_, QStringLiteral("lbHarai"), Q(u8"払戻"));
  strip->addWidget(lbHarai_, 0, 2);
  lbPayBack_ = PanelLabel(plShushi_, QStringLiteral("lbPayBack"));
  strip->addWidget(lbPayBack_, 0, 3);
  lbShushiN_ = PanelLabel(plShushi_, QStringLiteral("lbShushiN"), Q(u8"収支"));
  strip->addWidget(lbShushiN_, 1, 0);
  lbShushi_ = PanelLabel(plShushi_, QStringLiteral("lbShushi"));
  strip->addWidget(lbShushi_, 1, 1);
  lbKaishuRate_ = PanelLabel(plShushi_, QStringLiteral("lbKaishuRate"));
  strip->addWidget(lbKaishuRate_, 1, 3);
  for (int a = 0; a < 12; ++a) {
    lbShushiArea_[static_cast<size_t>(a)] =
        PanelLabel(plShushi_, QStringLiteral("lbShushi%1").arg(QChar('A' + a)));
    strip->addWidget(lbShushiArea_[static_cast<size_t>(a)], 2 + a / 2, (a % 2) * 2, 1, 2);
  }
  column->addWidget(plShushi_);
  column->addStretch(1);
}

// Copies the model's present state into the widgets and computes nothing itself. BuildPanels must
// have run, since the label pointers are used without a check.
void TfmPmem::ShowPanels() {
  plStbPmem0_->setText(ToQString(AreaCountsText(memo_)));
  ShowLabel(plStbPmem1_, MemoTextPanel(memo_));
  const PmemResultHeader h = ShowResultOrder(memo_);
  ShowLabel(lbChakuType_, h.chakuType);
  ShowLabel(lbChaku_, h.chaku);
  ShowLabel(lbNinki_, h.ninki);
  ShowLabel(lbTime_, h.time);
  ShowLabel(lb3F_, h.last3f);
  ShowLabel(lb4F_, h.last4f);
  plDef_->setVisible(h.warningStrip);
  const PmemResultPanel panel = ShowResultPanel(memo_);
  for (size_t row = 0; row < panel.size(); ++row) {
    bool any = false;
    // The labels are indexed by the model's count, so a model row must not hold more entries than
    // BuildPanels made pairs for that row.
    for (size_t i = 0; i < panel[row].size(); ++i) {
      ShowLabel(payLabels_[row][i].first, panel[row][i].combination);
      ShowLabel(payLabels_[row][i].second, panel[row][i].payout);
      any = any || panel[row][i].payout.visible;
    }
    // The bet type's name shows only while at least one of its payouts does, so an empty row
    // leaves no lone caption.
    payNames_[row]->setVisible(any);
  }
  const PmemRatePanel rates = ShowAreaRates(memo_);
  for (size_t a = 0; a < 12; ++a) {
    ShowLabel(lbKitai_[a], rates.areaOdds[a]);
    ShowLabel(lbKingaku_[a], rates.stakes[a]);
  }
  ShowLabel(lbKingaku_[12], rates.stakes[12]);
  ShowLabel(lbKitaiM_, rates.marked);
  ShowLabel(lbKitaiZ_, rates.all);
  ShowLabel(lbKitaiX_, rates.aNetB);
  ShowLabel(lbKitaiW_, rates.aPlusB);
  ShowLabel(lbKitaiT_, rates.aPlusBPlusC);
  const PmemBalance b = ShowBalance(memo_);
  QPalette p = plShushi_->palette();
  p.setColor(QPalette::Window, ToQColor(b.strip));
  plShushi_->setPalette(p);
  for (auto [label, model] :
       {std::pair{lbPaySum_, &b.paySum}, std::pair{lbHarai_, &b.harai},
        std::pair{lbPayBack_, &b.payBack}, std::pair{lbShushi_, &b.shushi},
        std::pair{lbShushiN_, &b.shushiN}, std::pair{lbKaishuRate_, &b.kaishuRate}}) {
    // Works on a copy because the model is const here. ShowLabel would turn kPmemFace into the
    // parent's Button colour, which is not the strip's own Window colour, so the strip's colour is
    // put in first.
    PmemLabel shown = *model;
    if (shown.background == kPmemFace) shown.background = b.strip;
    ShowLabel(label, shown);
  }
  for (size_t a = 0; a < 12; ++a) {
    PmemLabel shown = b.areas[a];
    if (shown.background == kPmemFace) shown.background = b.strip;
    ShowLabel(lbShushiArea_[a], shown);
  }
}

// Neither index is checked: the row must be below kPayRows and the index below the number of pairs
// built for that row.
QLabel* TfmPmem::combinationLabel(int row, int index) const {
  return payLabels_[static_cast<size_t>(row)][static_cast<size_t>(index)].first;
}

QLabel* TfmPmem::payoutLabel(int row, int index) const {
  return payLabels_[static_cast<size_t>(row)][static_cast<size_t>(index)].second;
}

}  // namespace zelq
