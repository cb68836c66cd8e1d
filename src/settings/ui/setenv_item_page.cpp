/*
 * Builds the page for the date and time formats, the F1 help and a list of item options. Each
 * setting is tied to its control through bindings_, so LoadControls and StoreControls merely run
 * the bindings in one direction or the other on the model's working copy. The two format samples
 * are not settings: they are recomputed from the combo's index whenever it changes and once more
 * after each load.
 */
#include "settings/ui/setenv_item_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "settings/setenv_item_formats.h"
#include "settings/setenv_options.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {
namespace {

// The captions are added in their given order, because the position in the list is the style
// number that gets stored. The visible count equals the number of captions, so the list is meant
// to open in full.
QComboBox* FormatBox(const char* name, std::span<const char* const> captions, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const char* c : captions) box->addItem(QString::fromUtf8(c));
  box->setMaxVisibleItems(static_cast<int>(captions.size()));
  return box;
}

}  // namespace

ItemFormatPage::ItemFormatPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("ItemFormatPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("基本環境・各項目/ヘルプ"));
  OptionBindings& b = bindings_;

  auto* formats = new QGroupBox(this);
  auto* grid = new QGridLayout(formats);
  cbxDateFormat_ = FormatBox("cbxDateFormat", DateFormatCaptions(), formats);
  cbxTimeFormat_ = FormatBox("cbxTimeFormat", TimeFormatCaptions(), formats);
  lbDateFormatSample_ = new QLabel(formats);
  lbDateFormatSample_->setObjectName(QStringLiteral("lbDateFormatSample"));
  lbTimeFormatSample_ = new QLabel(formats);
  lbTimeFormatSample_->setObjectName(QStringLiteral("lbTimeFormatSample"));
  grid->addWidget(new QLabel(QStringLiteral("「日付S」項目の書式の指定"), formats), 0, 0);
  grid->addWidget(cbxDateFormat_, 0, 1);
  grid->addWidget(lbDateFormatSample_, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("「タイムS」項目の書式の指定"), formats), 1, 0);
  grid->addWidget(cbxTimeFormat_, 1, 1);
  grid->addWidget(lbTimeFormatSample_, 1, 2);
  grid->setColumnStretch(3, 1);
  layout->addWidget(formats);
  // Both combos share one pair of load and store functions. The lambdas copy box and control,
  // since they run long after these loop variables are gone.
  for (auto [box, control] : {std::pair{cbxDateFormat_, "cbxDateFormat"}, std::pair{cbxTimeFormat_, "cbxTimeFormat"}}) {
    b.Add(
        [box = box, control = control](SettingsWork& w) {
          const int style = OptionNumber(w, control);
          // A style beyond the list selects nothing: with 5 captions, style 4 picks the last one
          // and style 7 gives -1. The store function then skips the combo, so the unknown number
          // is kept and not replaced by 0.
          box->setCurrentIndex(style < box->count() ? style : -1);
        },
        [box = box, control = control](SettingsWork& w) {
          if (box->currentIndex() >= 0) SetOptionNumber(w, control, box->currentIndex());
        });
  }
  // Connected only after FormatBox has filled the combos, because adding the first item to an
  // empty combo already changes its index.
  connect(cbxDateFormat_, &QComboBox::currentIndexChanged, this, &ItemFormatPage::cbxDateFormatChange);
  connect(cbxTimeFormat_, &QComboBox::currentIndexChanged, this, &ItemFormatPage::cbxTimeFormatChange);

  auto* help = new QGroupBox(QStringLiteral("画面等からF1キーでリンクするヘルプ"), this);
  help->setObjectName(QStringLiteral("rgHelpType"));
  auto* helpRow = new QHBoxLayout(help);
  rgHelpType_ = new QButtonGroup(help);
  const QString kinds[] = {QStringLiteral("オンラインヘルプ"), QStringLiteral("内蔵ヘルプ")};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(kinds[i], help);
    r->setObjectName(QStringLiteral("rgHelpType%1").arg(i));
    // The ids 0 and 1 are what the help binding below looks up with button() and compares with
    // checkedId().
    rgHelpType_->addButton(r, i);
    helpRow->addWidget(r);
  }
  helpRow->addStretch(1);
  layout->addWidget(help);
  // Item 0 is the online help (mode 1), item 1 the built-in one (mode 2).
  b.Add([this](SettingsWork& w) { rgHelpType_->button(w.HelpMode == 2 ? 1 : 0)->setChecked(true); },
        [this](SettingsWork& w) { w.HelpMode = rgHelpType_->checkedId() == 1 ? 2 : 1; });

  // The page loads and stores only through bindings_, so an option box has to come from b.Check; a
  // plain QCheckBox would be neither filled nor saved.
  layout->addWidget(b.Check("ckbOverZi", QStringLiteral("ZI 計算時に地方成績を無視する(&Z)"), this));
  layout->addWidget(b.Check("ckbAdjustPCI", QStringLiteral("PCI 計算時に距離によって補正する(以前の計算方法)"), this));
  layout->addWidget(b.Check(
      "ckbLimitOwBr",
      QStringLiteral("出馬表・馬データ画面等からの出力時に、馬主名と生産者名を全角9文字以内に制限する(旧版互換用)"),
      this));
  layout->addWidget(b.Check("ckbQCourseMemo", QStringLiteral("旧仕様のコースメモを使う(旧仕様互換用)"), this));
  layout->addWidget(b.Check("ckbUseSexColor", QStringLiteral("牝馬の性齢を赤色で表示する"), this));
  QCheckBox* yurai = b.Check("ckbDispYuraiAny", QStringLiteral("馬名が変更されている場合でも意味由来を表示する"), this);
  yurai->setToolTip(QStringLiteral("変更した場合には、画面を開きなおしてください"));
  layout->addWidget(yurai);
  QCheckBox* raceName = b.Check(
      "ckbNotCnvRaceName",
      QStringLiteral("特別レースの略レース名に条件等を付加しない(各馬の戦歴・レース検索等/中央のレースのみ)"), this);
  raceName->setToolTip(QStringLiteral("次回のデータ読み込み時以降に反映"));
  layout->addWidget(raceName);
  layout->addWidget(
      b.Check("ckbOnlyRtMining", QStringLiteral("出馬表等で、成績データからマイニング値を読み込まない"), this));
  layout->addWidget(b.Check("ckbNoCheckKoukyu", QStringLiteral("出馬表等で４歳馬の降級判定をしない"), this));
  layout->addStretch(1);
}

void ItemFormatPage::LoadControls() {
  // The bindings may move a combo and so trigger its sample, but currentIndexChanged stays silent
  // when the index is the same.
  bindings_.Load(model().work());
  // Shown also when the combo kept its index.
  cbxDateFormatChange();
  cbxTimeFormatChange();
}

// A format combo without a selection leaves its option in the copy untouched.
void ItemFormatPage::StoreControls() { bindings_.Store(model().work()); }

// The sample shows the present time of the model's clock in the chosen format. With no selection
// the index is -1, which max raises to 0, so the first format serves as the sample.
void ItemFormatPage::cbxDateFormatChange() {
  lbDateFormatSample_->setText(
      ToQString(DateFormatSample(model().vlm().clock().Now(), std::max(cbxDateFormat_->currentIndex(), 0))));
}

// Works like the date sample, including the step from -1 to 0, but needs no clock because the
// sample depends on the index alone.
void ItemFormatPage::cbxTimeFormatChange() {
  lbTimeFormatSample_->setText(ToQString(TimeFormatSample(std::max(cbxTimeFormat_->currentIndex(), 0))));
}

}  // namespace zelq
