// The trade-price list's menus, tool bar and the panels of its modes, and
// the switches it keeps in the settings.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/trade_prices/seri_sale_list.h"
#include "screens/extras/trade_prices/seri_settings.h"
#include "screens/extras/trade_prices/ui/seri_window.h"

namespace zelq {
namespace {

// Builds the window's controls and ties each to the list or to a window method. The menus take
// their ticks from the stored window flags, and SaveFlags writes the ticks back to the same flags.
// The guide row filters what is loaded, while the three mode panels choose what to load: a year
// through the combo, a sale through LoadMarket, or an age range. Initial values are set before the
// signals are connected, so that building the window starts no load or redraw.
QPushButton* SeriPanelButton(QWidget* parent, const char* name, const char8_t* text) {
  auto* b = new QPushButton(Q(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Keeps the keyboard focus where it was, so that a click on a button does not take it from the
  // grid.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// Reads the menu actions directly, so BuildMenus must have run first. The title switch comes from
// csvTitle_ instead, since its action belongs to an output menu that is deleted on closing.
void TfmSeri::SaveFlags() {
  // Held by reference, so the changes land in the settings themselves and not in a copy.
  FlagString& flags = SeriSettings().WindowFlag;
  flags.SetOn(seri_flag::kManPrice, mmDispManPrice_->isChecked());
  flags.SetOn(seri_flag::kStripes, mmUseStripe_->isChecked());
  flags.SetOn(seri_flag::kCsvTitle, csvTitle_);
  flags.SetOn(seri_flag::kLarge, mmLarge_->isChecked());
}

void TfmSeri::BuildMenus(QMenuBar* bar) {
  const FlagString& flags = SeriSettings().WindowFlag;
  const auto item = [](QMenu* m, const char* name, const char8_t* text) {
    QAction* a = m->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  mmTextOut_ = item(file, "mmTextOut", u8"テキストファイル出力(&O)");
  // A new output menu is made for each use, because it deletes itself when closed. The point is in
  // window coordinates, near the top left corner.
  connect(mmTextOut_, &QAction::triggered, this,
          [this] { OutputMenu()->popup(mapToGlobal(QPoint(20, 40))); });
  mmLoadAllData_ = item(file, "mmLoadAllData", u8"全データを読み込む");
  connect(mmLoadAllData_, &QAction::triggered, this, [this] { mmLoadAllDataClick(); });
  mmLoadByAge_ = item(file, "mmLoadByAge", u8"世代(年齢)を指定して読み込む");
  connect(mmLoadByAge_, &QAction::triggered, this, [this] { mmLoadByAgeClick(); });
  connect(item(file, "mmRestructData", u8"市場取引価格データを再構築する"), &QAction::triggered,
          this, [this] { mmRestructDataClick(); });
  file->addSeparator();
  connect(item(file, "mmClose", u8"この画面を閉じる(&X)"), &QAction::triggered, this,
          [this] { close(); });
  QMenu* tools = bar->addMenu(Q(u8"ツール(&T)"));
  mmScanSankuName_ = item(tools, "mmScanSankuName", u8"未登録馬名の検索");
  connect(mmScanSankuName_, &QAction::triggered, this, [this] { spbScanSankuNameClick(); });
  mmSuma_ = item(tools, "mmSuma", u8"馬データ検索で一覧");
  connect(mmSuma_, &QAction::triggered, this, [this] { mmSumaClick(); });
  QMenu* view = bar->addMenu(Q(u8"この画面の設定(&C)"));
  // Sets the tick before the caller connects toggled; the other way round, a stored "on" would
  // call Refresh or ApplyLayout while the window is still being built.
  const auto check = [&](const char* name, const char8_t* text, bool on) {
    QAction* a = item(view, name, text);
    a->setCheckable(true);
    a->setChecked(on);
    return a;
  };
  mmDispManPrice_ = check("mmDispManPrice", u8"価格表示を万円単位にする(端数は切捨)",
                          flags.IsOn(seri_flag::kManPrice));
  mmUseStripe_ =
      check("mmUseStripe", u8"背景色をストライプ表示にする", flags.IsOn(seri_flag::kStripes));
  mmLarge_ =
      check("mmLarge", u8"この画面の表以外の文字等をを拡大する", flags.IsOn(seri_flag::kLarge));
  // These two change how the cells are drawn and go through Refresh, while the enlargement
  // concerns the text outside the grid and goes through ApplyLayout.
  for (QAction* a : {mmDispManPrice_, mmUseStripe_}) {
    connect(a, &QAction::toggled, this, [this] { Refresh(); });
  }
  connect(mmLarge_, &QAction::toggled, this, [this] { ApplyLayout(); });
}

void TfmSeri::BuildGuide(QWidget* guide) {
  // A narrow window goes on in a second row.
  auto* row = new FlowLayout(guide, 4);
  row->setContentsMargins(0, 0, 0, 0);
  QPushButton* close = SeriPanelButton(guide, "sbClose", u8"閉じる");
  close->setToolTip(Q(u8"閉じる"));
  row->addWidget(close);
  QPushButton* scan = spbScanSankuName_ =
      SeriPanelButton(guide, "spbScanSankuName", u8"未登録馬名の検索");
  row->addWidget(scan);
  row->addWidget(new QLabel(Q(u8"表示限定"), guide));
  row->addWidget(new QLabel(Q(u8"取引時年齢"), guide));
  static const char8_t* const kAges[] = {u8"当歳", u8"１歳", u8"２歳"};
  // The index is the age itself: 0, 1 and 2 select the button in spbAge_, its caption and the
  // entry in AgeDown, so the three must keep the same order and length.
  for (int a = 0; a < 3; ++a) {
    spbAge_[a] = SeriPanelButton(guide,
                                 a == 0   ? "spbAge0"
                                 : a == 1 ? "spbAge1"
                                          : "spbAge2",
                                 kAges[a]);
    spbAge_[a]->setCheckable(true);
    row->addWidget(spbAge_[a]);
    // The buttons are not exclusive, so several ages can be down at once. toggled also fires when
    // code changes a button, which keeps AgeDown in step with it; a is captured by value because
    // the loop variable is gone by then.
    connect(spbAge_[a], &QPushButton::toggled, this, [this, a](bool on) {
      list_.AgeDown[a] = on;
      ApplyFilter();
    });
  }
  row->addWidget(new QLabel(Q(u8"取引価格"), guide));
  lbPriceRange_ = NamedLabel(guide, "lbPriceRange");
  row->addWidget(lbPriceRange_);
  QPushButton* price = SeriPanelButton(guide, "spbSetPriceRange", u8"変更");
  row->addWidget(price);
  connect(close, &QPushButton::clicked, this, [this] { this->close(); });
  connect(scan, &QPushButton::clicked, this, [this] { spbScanSankuNameClick(); });
  connect(price, &QPushButton::clicked, this, [this] { SetPriceRange(); });
}

void TfmSeri::BuildPanels(QWidget* top) {
  // The cast is unchecked: top must already have a QVBoxLayout when this is called.
  auto* layout = static_cast<QVBoxLayout*>(top->layout());
  plSelYear_ = new QWidget(top);
  plSelYear_->setObjectName(QStringLiteral("plSelYear"));
  auto* years = new QHBoxLayout(plSelYear_);
  years->setContentsMargins(0, 0, 0, 0);
  cbxYear_ = new QComboBox(plSelYear_);
  cbxYear_->setObjectName(QStringLiteral("cbxYear"));
  cbxYear_->setFocusPolicy(Qt::NoFocus);
  // Filled before the connection below, because the first item added moves the index from -1 to 0
  // and would otherwise start a load.
  for (const std::string& y : SaleYearItems(Vlm().CurYear)) cbxYear_->addItem(ToQString(y));
  QPushButton* back = SeriPanelButton(plSelYear_, "spbBackYear", u8"前年");
  QPushButton* next = SeriPanelButton(plSelYear_, "spbNextYear", u8"翌年");
  years->addWidget(cbxYear_);
  years->addWidget(back);
  years->addWidget(next);
  years->addStretch(1);
  layout->addWidget(plSelYear_);
  // Any change of index loads that year, whether it comes from the user, the two buttons or other
  // code. Setting the index it already has emits nothing and so loads nothing.
  connect(cbxYear_, &QComboBox::currentIndexChanged, this, [this] { LoadSelectedYear(); });
  // Going back a year means a higher index, so the buttons rely on the items running from the
  // latest year to the earliest. From index 0 a press selects 1, and the combo's signal does the
  // loading. On the last item, or with an empty combo, nothing happens.
  connect(back, &QPushButton::clicked, this, [this] {
    if (cbxYear_->currentIndex() < cbxYear_->count() - 1)
      cbxYear_->setCurrentIndex(cbxYear_->currentIndex() + 1);
  });
  connect(next, &QPushButton::clicked, this, [this] {
    // The latest year sits at index 0, where the button does nothing.
    if (cbxYear_->currentIndex() > 0) cbxYear_->setCurrentIndex(cbxYear_->currentIndex() - 1);
  });

  plSelSale_ = new QWidget(top);
  plSelSale_->setObjectName(QStringLiteral("plSelSale"));
  auto* sale = new FlowLayout(plSelSale_, 4);
  sale->setContentsMargins(0, 0, 0, 0);
  QPushButton* other = SeriPanelButton(plSelSale_, "spbOtherSale", u8"他取引市場");
  lbSaleName_ = NamedLabel(plSelSale_, "lbSaleName");
  // Stands in until a sale's name is set.
  lbSaleName_->setText(Q(u8"取引市場限定モード"));
  QPushButton* saleBack = spbBackYearSale_ =
      SeriPanelButton(plSelSale_, "spbBackYearSale", u8"前年");
  QPushButton* saleNext = spbNextYearSale_ =
      SeriPanelButton(plSelSale_, "spbNextYearSale", u8"翌年");
  sale->addWidget(other);
  sale->addWidget(lbSaleName_);
  sale->addWidget(saleBack);
  sale->addWidget(saleNext);
  layout->addWidget(plSelSale_);
  connect(other, &QPushButton::clicked, this, [this] { spbOtherSaleClick(); });
  // The stored market and organiser names stay with the other years.
  connect(saleBack, &QPushButton::clicked, this, [this] {
    // Year and code are read at the click, so each press steps on from the sale loaded last. The
    // limit is inclusive: from 1998 it loads 1997, and from 1997 it does nothing.
    if (list_.SaleYear > kSeriFirstSaleYear) LoadMarket(list_.SaleYear - 1, list_.MarketCode);
  });
  connect(saleNext, &QPushButton::clicked, this, [this] {
    // The current year is the last that can be reached; from there the button does nothing.
    if (list_.SaleYear < Vlm().CurYear) LoadMarket(list_.SaleYear + 1, list_.MarketCode);
  });

  // Shows the age range as text only; a change goes through SetAgeRange.
  plSelAge_ = new QWidget(top);
  plSelAge_->setObjectName(QStringLiteral("plSelAge"));
  auto* ages = new QHBoxLayout(plSelAge_);
  ages->setContentsMargins(0, 0, 0, 0);
  lbAgeRange_ = NamedLabel(plSelAge_, "lbAgeRange");
  QPushButton* change = SeriPanelButton(plSelAge_, "spbEntAgeRange", u8"変更");
  ages->addWidget(lbAgeRange_);
  ages->addWidget(change);
  ages->addStretch(1);
  layout->addWidget(plSelAge_);
  connect(change, &QPushButton::clicked, this, [this] { SetAgeRange(); });
  // All three panels sit in the same layout and start hidden, since the mode is not known yet. A
  // hidden panel takes no room, so the one shown later moves up into place.
  plSelYear_->hide();
  plSelSale_->hide();
  plSelAge_->hide();
}

}  // namespace zelq
