/*
 * Edits the training-time limits of two centres, the lap border and the number of days to load.
 * Values pass between the model and the edits as text, through HanroText and HanroValue. A preset
 * button changes the limits in model().work() at once and redraws them, while typed values wait
 * for StoreControls.
 */
#include "settings/ui/setenv_hanro_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "settings/setenv_jv_pages.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"

namespace zelq {
namespace {

// An edit of "990.0" (times) or "90.0" (laps and the border).
QLineEdit* TenthsEdit(const QString& name, bool time, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  // Leading blanks are allowed, then up to three digits for a time or two for a lap, and one
  // decimal: "123.4" and "12." fit a time, "1234" cannot be typed. Digits are optional, so an
  // empty edit is accepted too. The validator acts on typing, not on setText.
  const QString pattern = time ? QStringLiteral(" *\\d{0,3}(\\.\\d?)?") : QStringLiteral(" *\\d{0,2}(\\.\\d?)?");
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
  e->setMaximumWidth(70);
  return e;
}

}  // namespace

HanroPage::HanroPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("HanroPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("坂路調教"));
  layout->addWidget(NoteLabel(QStringLiteral("坂路調教一覧では、いずれかのタイム・ラップが指定値以内の調教が選択されます."), this));

  auto* limits = new QGroupBox(QStringLiteral("好時計の条件"), this);
  auto* grid = new QGridLayout(limits);
  grid->addWidget(new QLabel(QStringLiteral("美浦坂路"), limits), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("栗東坂路"), limits), 0, 2);
  const QString rows[kHanroLimitCount] = {QStringLiteral("4Fタイム"),    QStringLiteral("3Fタイム"),
                                          QStringLiteral("2Fタイム"),    QStringLiteral("1Fタイム"),
                                          QStringLiteral("4F-3Fラップ"), QStringLiteral("3F-2Fラップ"),
                                          QStringLiteral("2F-1Fラップ")};
  static constexpr const char* kMiho[kHanroLimitCount] = {"Miho4F", "Miho3F", "Miho2F", "Miho1F",
                                                          "MihoL0", "MihoL1", "MihoL2"};
  // The lap names count from 1 here but from 0 in kMiho, so MihoL1 and RittoL2 both belong to the
  // 3F-2F row. The order in the arrays, not the digit in the name, links an edit to its limit.
  static constexpr const char* kRitto[kHanroLimitCount] = {"Ritto4F", "Ritto3F", "Ritto2F", "Ritto1F",
                                                           "RittoL1", "RittoL2", "RittoL3"};
  for (int i = 0; i < kHanroLimitCount; ++i) {
    // Rows 0 to 3 are times and take three digits, the laps from row 4 on take two. ShowLimits
    // makes the same split at 4, and the two must agree.
    const bool time = i < 4;
    grid->addWidget(new QLabel(rows[i], limits), i + 1, 0);
    miho_[i] = TenthsEdit(QStringLiteral("ed") + QLatin1String(kMiho[i]), time, limits);
    ritto_[i] = TenthsEdit(QStringLiteral("ed") + QLatin1String(kRitto[i]), time, limits);
    grid->addWidget(miho_[i], i + 1, 1);
    grid->addWidget(ritto_[i], i + 1, 2);
  }
  grid->setColumnStretch(3, 1);
  layout->addWidget(limits);

  auto* presets = new QHBoxLayout;
  const struct {
    const char* name;
    QString caption;
    HanroPreset preset;
  } buttons[] = {{"spbHanroReset", QStringLiteral("初期値へリセット"), HanroPreset::kReset},
                 {"spbHanroStrict", QStringLiteral("ややきつめ"), HanroPreset::kSomewhatStrict},
                 {"spbHanroVeryStrict", QStringLiteral("かなりきつめ"), HanroPreset::kVeryStrict}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(QString::fromLatin1(b.name));
    // The preset is captured by value because the buttons array is gone by the time of a click.
    // this-> is needed as the constructor's parameter hides the model() method.
    connect(button, &QPushButton::clicked, this, [this, preset = b.preset] {
      ApplyHanroPreset(this->model().work().Hanro, preset);
      // Only the limit edits are refreshed, so a border or day count typed but not yet stored
      // stays on screen. Limits typed but not stored are replaced.
      ShowLimits();
    });
    presets->addWidget(button);
  }
  presets->addStretch(1);
  layout->addLayout(presets);

  auto* border = new QGroupBox(QStringLiteral("◆LAPボーダーライン初期値の指定◆"), this);
  auto* borderRow = new QHBoxLayout(border);
  meLimitLap_ = TenthsEdit(QStringLiteral("meLimitLap"), false, border);
  borderRow->addWidget(meLimitLap_);
  borderRow->addWidget(new QLabel(QStringLiteral("秒以内のラップがある調教を選択状態にします"), border));
  borderRow->addStretch(1);
  layout->addWidget(border);

  auto* daysRow = new QHBoxLayout;
  daysRow->addWidget(new QLabel(QStringLiteral("出馬表モード時の初期読み込み日数"), this));
  // The label after the box spells out the range, so it has to be changed together with these two
  // constants.
  udInitDays_ = new StepLimitedSpin(kHanroInitDaysMin, kHanroInitDaysMax, this);
  udInitDays_->setObjectName(QStringLiteral("udInitDays"));
  daysRow->addWidget(udInitDays_);
  daysRow->addWidget(new QLabel(QStringLiteral("日 (3～60日)"), this));
  daysRow->addStretch(1);
  layout->addLayout(daysRow);
  layout->addStretch(1);
}

// Kept apart from LoadControls so that the preset buttons can redraw the limits alone. It reads
// the model and overwrites whatever the edits hold.
void HanroPage::ShowLimits() {
  const HanroWork& h = this->model().work().Hanro;
  for (int i = 0; i < kHanroLimitCount; ++i) {
    const bool time = i < 4;
    miho_[i]->setText(ToQString(HanroText(h.Miho[i], time)));
    ritto_[i]->setText(ToQString(HanroText(h.Ritto[i], time)));
  }
}

void HanroPage::LoadControls() {
  const HanroWork& h = this->model().work().Hanro;
  ShowLimits();
  meLimitLap_->setText(ToQString(HanroText(h.LimitLap, false)));
  udInitDays_->setValue(h.InitDays);
}

// Reads each edit back through HanroValue. The validator lets through empty and unfinished text
// such as "12.", so HanroValue can be handed these as well as full numbers.
void HanroPage::StoreControls() {
  HanroWork& h = this->model().work().Hanro;
  for (int i = 0; i < kHanroLimitCount; ++i) {
    h.Miho[i] = HanroValue(FromQString(miho_[i]->text()));
    h.Ritto[i] = HanroValue(FromQString(ritto_[i]->text()));
  }
  h.LimitLap = HanroValue(FromQString(meLimitLap_->text()));
  h.InitDays = udInitDays_->value();
}

}  // namespace zelq
