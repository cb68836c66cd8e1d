// The horse page "選択馬条件" of the condition dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ui/help_key.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/ui/dlog_sr_binds.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"

namespace zelq {
namespace {

using namespace srbind;

// Every button of the page and its bar is made here. QDialog makes its push buttons auto-default,
// so Enter would press whichever one has the focus. Switching that off leaves Enter to the one
// button that is explicitly made the default at the end of BuildHorsePage.
QPushButton* HorsePageButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

// A shozoku check box: element `bit` of the affiliation set.
std::function<bool(const TSrDlog&)> GetBit(uint8_t TSrDlog::*m, int bit) {
  // The closure holds the member pointer and the bit, not a condition, so the same getter works on
  // whichever TSrDlog it is handed.
  return [m, bit](const TSrDlog& c) { return InSet(c.*m, bit); };
}
// `bit` must stay within 0 to 7, because the set is one byte and a higher bit would be lost in the
// cast below.
std::function<void(TSrDlog&, bool)> PutBit(uint8_t TSrDlog::*m, int bit) {
  return [m, bit](TSrDlog& c, bool on) {
    // Only the one bit changes, so the four area boxes can share a byte. With bit 3, a set of 2
    // becomes 10 when switched on and goes back to 2 when switched off. The cast is needed because
    // the operators widen the byte to int.
    c.*m = static_cast<uint8_t>(on ? (c.*m | (1 << bit)) : (c.*m & ~(1 << bit)));
  };
}

}  // namespace

// Builds the page from top to bottom. The Add helpers are given binds with a null widget, since
// the widget doesn't exist until the helper makes it; getter, setter and item come from here. The
// local lambdas (person, pair, range, horseList) capture by reference and may run only inside this
// function. The slots connected here outlive it, so they capture `this` or copied pointers.
void TfmSrDlog::BuildHorsePage(QWidget* page) {
  auto* top = new QVBoxLayout(page);
  top->addWidget(new QLabel(Q(u8"◆選択馬の条件設定◆　　(指定した条件を全て満たす馬が検索されます)"), page));
  auto* grid = new QGridLayout;
  // Grid row shared by the lambdas and the single rows below. The last cell placed in a row does
  // the `row++`, so a cell added after that one would land in the next row.
  int row = 0;
  // Jockey and trainer with their affiliations.
  auto person = [&](const char* captionName, const char8_t* caption, SrItem item, const char* boxName, QComboBox** box,
                    QPushButton** ref, uint8_t TSrDlog::*shozoku, const char* prefix) {
    grid->addWidget(Caption(page, captionName, caption, item), row, 0);
    *box = new QComboBox(page);
    (*box)->setObjectName(QString::fromLatin1(boxName));
    (*box)->setEditable(true);
    // In an editable combo box this signal follows typing as well as picking an item, so one
    // connection covers both.
    connect(*box, &QComboBox::editTextChanged, this, [this] { RefreshCondView(); });
    grid->addWidget(*box, row, 1);
    *ref = HorsePageButton(page, (std::string(prefix) + "Ref").c_str(), u8"参照");
    grid->addWidget(*ref, row, 2);
    auto* areas = new QHBoxLayout;
    // The areas are elements 1 to 4, and element 0 has no box. The number picks the stored bit and
    // also ends the object name, as in ckbKisiArea1 for 美浦 and ckbKisiArea4 for 海外. Reordering the
    // captions would therefore change what an already stored set means.
    int bit = 1;
    for (const char8_t* t : {u8"美浦", u8"栗東", u8"地方", u8"海外"}) {
      areas->addWidget(AddCheck(page, (std::string(prefix) + "Area" + std::to_string(bit)).c_str(), t,
                                {nullptr, GetBit(shozoku, bit), PutBit(shozoku, bit), SrItem::kCount}));
      ++bit;
    }
    grid->addLayout(areas, row++, 3);
  };
  person("lbKishu", u8" 騎   手(&J) ", SrItem::kKishu, "cbxKishu", &kishu_, &kishuRef_, &TSrDlog::KisiShozoku, "ckbKisi");
  person("lbChokyo", u8" 調教師(&T) ", SrItem::kChokyo, "cbxChokyo", &chokyo_, &chokyoRef_, &TSrDlog::ChokShozoku, "ckbChok");
  grid->addWidget(Caption(page, "lbKettoF", u8" 種牡馬(S) ", SrItem::kKettoF), row, 0);
  sire_ = new QLabel(page);
  sire_->setObjectName(QStringLiteral("sttKettoF"));
  sire_->setFrameShape(QFrame::StyledPanel);
  grid->addWidget(sire_, row, 1);
  sireButtons_[0] = HorsePageButton(page, "spbKettoFRef", u8"参照");
  ConnectSireChooser(sireButtons_[0]);
  sireButtons_[1] = HorsePageButton(page, "spbKettoFClear", u8"クリア");
  // The array has three slots but the page has two sire buttons, so the last slot points at "参照"
  // again and none is null. A loop over the array meets that button twice.
  sireButtons_[2] = sireButtons_[0];
  connect(sireButtons_[1], &QPushButton::clicked, this, [this] {
    // The order matters. What the controls hold goes into the condition first, then the sire alone
    // is emptied, then everything is shown again. Without the first step the reload would put
    // older values over entries not yet taken from the controls.
    ControlsToCond();
    session_.Cond.KettoF.clear();
    CondToControls();
  });
  auto* sireRow = new QHBoxLayout;
  sireRow->addWidget(sireButtons_[0]);
  sireRow->addWidget(sireButtons_[1]);
  grid->addLayout(sireRow, row++, 2);

  // Finishing position and popularity.
  auto pair = [&](const char* captionName, const char8_t* caption, SrItem item, const char* prefix, uint8_t TSrDlog::*low,
                  uint8_t TSrDlog::*high) {
    grid->addWidget(Caption(page, captionName, caption, item), row, 0);
    auto* h = new QHBoxLayout;
    QSpinBox* l = AddSpin(page, (std::string(prefix) + "Low").c_str(), 1, 28, {nullptr, GetInt(low), PutInt(low)});
    QSpinBox* hi = AddSpin(page, (std::string(prefix) + "High").c_str(), 1, 28, {nullptr, GetInt(high), PutInt(high)});
    QPushButton* one = HorsePageButton(page, (std::string(prefix) + "One").c_str(), u8"単一");
    QPushButton* all = HorsePageButton(page, (std::string(prefix) + "All").c_str(), u8"全");
    // Copies the low end to the high end: 3 to 28 becomes 3 to 3. The pointers are captured by
    // value because `l` and `hi` are gone when the click comes.
    connect(one, &QPushButton::clicked, this, [l, hi] { hi->setValue(l->value()); });
    connect(all, &QPushButton::clicked, this, [l, hi] {
      l->setValue(1);
      hi->setValue(28);
    });
    // The element type is spelled out because a plain braced list mixing spin boxes and push
    // buttons has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{l, hi, one, all}) h->addWidget(w);
    h->addStretch(1);
    grid->addLayout(h, row++, 1, 1, 3);
  };
  // This kind belongs to the finishing-position range in the next row. Its item is kCount, the
  // bind's default, so it names no condition; the caption below carries kChaku.
  grid->addWidget(AddCombo(page, "cbxChakuType", {u8"確定着順", u8"入線順位"},
                           {nullptr, GetInt(&TSrDlog::ChakuType), PutInt(&TSrDlog::ChakuType), SrItem::kCount}),
                  row++, 1);
  pair("lbChaku", u8" 着順の種類と範囲の指定 ", SrItem::kChaku, "edChaku", &TSrDlog::ChakuLow, &TSrDlog::ChakuHigh);
  pair("lbNinki", u8" 人気範囲 ", SrItem::kNinki, "edNinki", &TSrDlog::NinkiLow, &TSrDlog::NinkiHigh);
  grid->addWidget(Caption(page, "lbIjoCode", u8" 異常コード ", SrItem::kIjoCode), row, 0);
  grid->addWidget(AddCombo(page, "cbxIjoCode",
                           {u8"(未指定)", u8"出走取消", u8"発走除外", u8"競走除外", u8"競走中止", u8"失格", u8"再騎乗", u8"降着", u8"ANY"},
                           {nullptr, GetInt(&TSrDlog::IjoCode), PutInt(&TSrDlog::IjoCode), SrItem::kCount}),
                  row, 1);
  // Shares the row of the abnormal-code box, so the row counter moves on here and not there.
  grid->addWidget(AddCheck(page, "ckbNoScratch", u8"取消・除外馬を検索しない",
                           {nullptr, GetBool(&TSrDlog::NoScratch), PutBool(&TSrDlog::NoScratch), SrItem::kCount}),
                  row++, 2, 1, 2);
  top->addLayout(grid);

  // The ranges, in two columns.
  auto* ranges = new QGridLayout;
  // Counts the ranges placed so far and gives each its cell, two to a row: n = 5 goes to row 2,
  // column 1. The order of the calls below is thus the order on screen, and inserting one shifts
  // all that follow.
  int n = 0;
  auto range = [&](const char* name, const char8_t* title, SrItem item, std::function<std::string(const TSrDlog&)> text,
                   std::function<void(TSrDlog&)> all) {
    // Must be read before the call below. `all` is moved from there, and testing it among the
    // arguments would depend on their evaluation order.
    const bool withAll = static_cast<bool>(all);
    ranges->addWidget(AddRange(page, name, title, {nullptr, nullptr, item, std::move(text), std::move(all)}, withAll), n / 2, n % 2);
    ++n;
  };
  // The first function makes the text of the label, the second is the action of "全", which puts
  // both ends at the widest values given here. The odds are held in tenths, so 10 to 99999 means
  // 1.0 to 9999.9.
  range("lbTanOdds", u8" 単オッズ範囲(&O) ", SrItem::kTanOdds,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kTenths, c.TanOddsLow, c.TanOddsHigh); },
        Neutral(&TSrDlog::TanOddsLow, &TSrDlog::TanOddsHigh, 10, 99999));
  range("lbFukuOdds", u8" 複勝 ", SrItem::kFukuOdds,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kTenths, c.FukuOddsLow, c.FukuOddsHigh); },
        Neutral(&TSrDlog::FukuOddsLow, &TSrDlog::FukuOddsHigh, 10, 9999));
  range("lbTime3F", u8" 上り３ハロンタイム ", SrItem::kTime3F,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kTenths, c.Time3FLow, c.Time3FHigh); },
        Neutral<uint16_t>(&TSrDlog::Time3FLow, &TSrDlog::Time3FHigh, 0, 999));
  range("lbRank3F", u8" 上り３ハロン順位 ", SrItem::kRank3F,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kRank, c.Rank3FLow, c.Rank3FHigh); },
        Neutral<uint8_t>(&TSrDlog::Rank3FLow, &TSrDlog::Rank3FHigh, 1, 28));
  range("lbChakusa", u8" タイム差 ", SrItem::kChakusa,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kTenths, c.ChakusaLow, c.ChakusaHigh); },
        Neutral<uint16_t>(&TSrDlog::ChakusaLow, &TSrDlog::ChakusaHigh, 0, 999));
  // The empty braces give an empty function, so `withAll` is false: the row has no reset action
  // and AddRange is told so. The ranges from here on are all built this way.
  range("lbKaku3", u8" ３角順位 ", SrItem::kKaku3,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kCorner, c.Kaku3Low, c.Kaku3High); }, {});
  range("lbKaku4", u8" ４角順位 ", SrItem::kKaku4,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kCorner, c.Kaku4Low, c.Kaku4High); }, {});
  range("lbAge", u8" 年齢範囲 ", SrItem::kAge, [](const TSrDlog& c) { return RangeLabel(RangeFormat::kAge, c.AgeLow, c.AgeHigh); }, {});
  range("lbUmaban", u8" 馬　　番 ", SrItem::kUmaban,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kUmaban, c.UmabanLow, c.UmabanHigh); }, {});
  range("lbWaku", u8" 枠　　番 ", SrItem::kWaku, [](const TSrDlog& c) { return RangeLabel(RangeFormat::kWaku, c.WakuLow, c.WakuHigh); }, {});
  range("lbGene", u8" 世代範囲 ", SrItem::kGene,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kBirthYear, c.GeneLow, c.GeneHigh); }, {});
  range("lbTaiju", u8" 馬 体 重 ", SrItem::kTaiju, [](const TSrDlog& c) { return RangeLabel(RangeFormat::kKg, c.TaijuLow, c.TaijuHigh); }, {});
  range("lbZougen", u8" 体重増減 ", SrItem::kZougen,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kKg, c.ZougenLow, c.ZougenHigh); }, {});
  range("lbKinryo", u8" 斤　　量 ", SrItem::kKinryo,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kKgTenths, c.KinryoLow, c.KinryoHigh); }, {});
  range("lbRota", u8" 前走間隔 ", SrItem::kRota, [](const TSrDlog& c) { return RangeLabel(RangeFormat::kWeeks, c.RotaLow, c.RotaHigh); }, {});
  range("lbYasumi", u8" 休明～戦 ", SrItem::kYasumi,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kRunsAfter, c.YasumiLow, c.YasumiHigh); }, {});
  range("lbCareer", u8" 戦歴 ", SrItem::kCareer,
        [](const TSrDlog& c) { return RangeLabel(RangeFormat::kCareer, c.CareerLow, c.CareerHigh); }, {});
  // The wording depends on the value type of the chosen index, so the lambda keeps `this` and
  // reads indexValueType_ each time the text is made. Copying the type here would freeze the label
  // at the type current while the page was built.
  range("lbIndexV", u8" 指数範囲 ", SrItem::kIndexV,
        [this](const TSrDlog& c) { return IndexRangeLabels(c, indexValueType_).v; }, {});
  range("lbIndexR", u8" 指数順位 ", SrItem::kIndexR,
        [this](const TSrDlog& c) { return IndexRangeLabels(c, indexValueType_).r; }, {});
  top->addLayout(ranges);

  // Kinds, own time, apprentice and sex, flags, marks, index.
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(AddCombo(page, "cbxFukuOddsKind", {u8"下限オッズ", u8"上限オッズ", u8"全範囲", u8"上下平均", u8"上限/下限"},
                            {nullptr, GetInt(&TSrDlog::FukuOddsKind), PutInt(&TSrDlog::FukuOddsKind), SrItem::kCount}));
  QCheckBox* old = AddCheck(page, "ckbNotP10", u8"旧", {nullptr, GetBool(&TSrDlog::NotP10), PutBool(&TSrDlog::NotP10), SrItem::kCount});
  old->setToolTip(Q(u8"常にJRAプラス10を適用しない"));
  kinds->addWidget(old);
  // This box and the career one below pass the item of their range row, so they are coloured along
  // with that condition. The place-odds kind above passes kCount and is not.
  kinds->addWidget(AddCombo(page, "cbxChakusaKind", {u8" 1(2)着とのタイム差 ", u8" 1着入線とのタイム差 "},
                            {nullptr, GetInt(&TSrDlog::ChakusaKind), PutInt(&TSrDlog::ChakusaKind), SrItem::kChakusa}));
  kinds->addWidget(AddCombo(page, "cbxCareerKind", {u8"デビュー", u8"近走"},
                            {nullptr, GetInt(&TSrDlog::CareerKind), PutInt(&TSrDlog::CareerKind), SrItem::kCareer}));
  kinds->addWidget(Caption(page, "lbUTime", u8" 走破タイム ", SrItem::kUTime));
  uTimeLow_ = new QLineEdit(page);
  uTimeLow_->setObjectName(QStringLiteral("meUTimeLow"));
  uTimeHigh_ = new QLineEdit(page);
  uTimeHigh_->setObjectName(QStringLiteral("meUTimeHigh"));
  for (QLineEdit* e : {uTimeLow_, uTimeHigh_}) {
    e->setMaxLength(4);
    e->setMaximumWidth(56);
    // textChanged also follows setText, so values set by the program reach Changed just as typed
    // ones do.
    connect(e, &QLineEdit::textChanged, this, &TfmSrDlog::Changed);
    kinds->addWidget(e);
  }
  QPushButton* timeAll = HorsePageButton(page, "spbUTimeAll", u8"全");
  // Sets the full span as two four-character texts, which fit the maximum length set above.
  // Changed runs through the fields' own signal, so it isn't called here.
  connect(timeAll, &QPushButton::clicked, this, [this] {
    uTimeLow_->setText(QStringLiteral("0000"));
    uTimeHigh_->setText(QStringLiteral("9599"));
  });
  kinds->addWidget(timeAll);
  kinds->addStretch(1);
  top->addLayout(kinds);

  auto* lower = new QHBoxLayout;
  auto horseList = [&](const char* name, const char* captionName, const char8_t* caption, SrItem item,
                       std::initializer_list<const char8_t*> items, int first, uint8_t TSrDlog::*m) {
    auto* v = new QVBoxLayout;
    // The caption is made with kCount because the condition's item goes into the SetList together
    // with the caption. The list's bind is then the one place that ties the two.
    QLabel* cap = Caption(page, captionName, caption, SrItem::kCount);
    v->addWidget(cap);
    v->addWidget(AddList(page, name, items, SetList{nullptr, cap, first, GetSet(m), PutSet(m), item}));
    lower->addLayout(v);
  };
  // `first` is the element that the first line stands for. Here "無し" is element 0 and "▲3k"
  // element 3; in the sex list, which starts at 1, "牡" is 1 and "セン" is 3.
  horseList("lbxMinarai", "lbMinarai", u8"見習マーク", SrItem::kMinarai, {u8"無し", u8"☆1k", u8"△2k", u8"▲3k"}, 0, &TSrDlog::Minarai);
  horseList("lbxSex", "lbSex", u8" 性　別 ", SrItem::kSex, {u8"牡", u8"牝", u8"セン"}, 1, &TSrDlog::Sex);
  auto* flags = new QVBoxLayout;
  flags->addWidget(AddCheck(page, "ckbNigeuma", u8"逃げた馬", {nullptr, GetBool(&TSrDlog::Nigeuma), PutBool(&TSrDlog::Nigeuma), SrItem::kCount}));
  flags->addWidget(AddCheck(page, "ckbBlinker", u8"ブリンカー着用馬", {nullptr, GetBool(&TSrDlog::Blinker), PutBool(&TSrDlog::Blinker), SrItem::kCount}));
  flags->addWidget(AddCheck(page, "ckbCheckUma", u8"チェック馬", {nullptr, GetBool(&TSrDlog::CheckUma), PutBool(&TSrDlog::CheckUma), SrItem::kCount}));
  flags->addWidget(AddCheck(page, "ckbKisiHenko", u8"騎手変更あり", {nullptr, GetBool(&TSrDlog::KisiHenko), PutBool(&TSrDlog::KisiHenko), SrItem::kCount}));
  lower->addLayout(flags);
  auto* marks = new QVBoxLayout;
  marks->addWidget(Caption(page, "lbUMark1", u8"馬印1", SrItem::kUMark1));
  marks->addWidget(AddCheck(page, "ckbAllUMark1", u8"全印1", {nullptr, GetBool(&TSrDlog::AllUMark1), PutBool(&TSrDlog::AllUMark1), SrItem::kCount}));
  // Named so that both boxes offer the same eight sets; the array behind the list lives as long as
  // this variable. Mark 1 has no such choice and gets a plain caption, while for marks 2 and 3 the
  // box itself takes the condition's item.
  const std::initializer_list<const char8_t*> sets = {u8"馬印1", u8"馬印2", u8"馬印3", u8"馬印4", u8"馬印5", u8"馬印6", u8"馬印7", u8"馬印8"};
  marks->addWidget(AddCombo(page, "cbxUMark2", sets, {nullptr, GetInt(&TSrDlog::UMark2Kind), PutInt(&TSrDlog::UMark2Kind), SrItem::kUMark2}));
  marks->addWidget(AddCheck(page, "ckbAllUMark2", u8"全印", {nullptr, GetBool(&TSrDlog::AllUMark2), PutBool(&TSrDlog::AllUMark2), SrItem::kCount}));
  marks->addWidget(AddCombo(page, "cbxUMark3", sets, {nullptr, GetInt(&TSrDlog::UMark3Kind), PutInt(&TSrDlog::UMark3Kind), SrItem::kUMark3}));
  marks->addWidget(AddCheck(page, "ckbAllUMark3", u8"全印", {nullptr, GetBool(&TSrDlog::AllUMark3), PutBool(&TSrDlog::AllUMark3), SrItem::kCount}));
  // Takes the same column layout as the boxes above, so it is called after they have been added.
  BuildHorseMarkLists(page, marks);
  lower->addLayout(marks);
  auto* index = new QVBoxLayout;
  // The race page has a check box and a box for the same index choice; indexChecks_ and
  // indexBoxes_ hold one of each per page.
  index->addWidget(AddCheck(page, "ckbUseIndex", u8"外部指数を使う", {nullptr, GetBool(&TSrDlog::UseIndex), PutBool(&TSrDlog::UseIndex), SrItem::kCount}));
  index->addWidget(AddCombo(page, "cbxExtIndex", {u8"マイニング", u8"対戦型マイニング"},
                            {nullptr, GetInt(&TSrDlog::ExtIndex), PutInt(&TSrDlog::ExtIndex), SrItem::kCount}));
  index->addWidget(HorsePageButton(page, "spbExtIndexNo", u8"番号で選択"));
  lower->addLayout(index);
  lower->addStretch(1);
  top->addLayout(lower);
  top->addStretch(1);
  auto* note = new QLabel(Q(u8"範囲の「入力」で条件を指定し、「全」で条件を外します．"), page);
  top->addWidget(note);

  // The bottom bar, below the scrolled pages (the dialog places it).
  QHBoxLayout* bar = ButtonBar(horseBar_, "plHorseButtons");
  // ButtonBar receives horseBar_ by reference and has to run first, since the buttons take that
  // widget as their parent.
  QPushButton* back = HorsePageButton(horseBar_, "spbBack", u8"戻る");
  QPushButton* clear = HorsePageButton(horseBar_, "spbClearHorse", u8"選択馬条件クリア");
  QPushButton* recall = HorsePageButton(horseBar_, "spbRecallHorse", u8"今までの値");
  QPushButton* next = HorsePageButton(horseBar_, "spbNextRange", u8"次 (検索範囲の指定)");
  // Enter accepts the conditions from this page, as no other button here is default or
  // auto-default.
  next->setDefault(true);
  // Kept in a member because Esc goes to this button first and cancels only when pressed from
  // there.
  cancelHorse_ = HorsePageButton(horseBar_, "spbCancelHorse", u8"キャンセル");
  QPushButton* help = HorsePageButton(horseBar_, "spbHelpHorse", u8"ヘルプ(&H)");
  for (QPushButton* b : {back, clear, recall, next, cancelHorse_, help}) bar->addWidget(b);
  bar->addStretch(1);
  connect(back, &QPushButton::clicked, this, &TfmSrDlog::ShowRacePage);
  connect(clear, &QPushButton::clicked, this, &TfmSrDlog::ClearHorseClick);
  connect(recall, &QPushButton::clicked, this, &TfmSrDlog::RecallClick);
  connect(next, &QPushButton::clicked, this, &TfmSrDlog::AcceptClick);
  // QDialog::reject ends in done(), which this class overrides, so cancelling passes through the
  // dialog's own closing code as well.
  connect(cancelHorse_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSrDlogHelpContext); });
}

}  // namespace zelq
