/*
 * A modal test dialog that turns the lines of an input box into lines of an output box. Most
 * buttons pass the input through one function of settings/jra_link_check.h and replace the output;
 * BackClick feeds the output in again, so several steps can be chained. Nothing is kept beyond the
 * text of the two boxes.
 */
#include "settings/ui/tfm_jra_check.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "settings/htdl_text.h"
#include "settings/jra_link_check.h"
#include "settings/ui/memo_lines.h"

namespace zelq {

TfmTest::TfmTest(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmTest"));
  setWindowTitle(QStringLiteral("fmTest"));
  auto* layout = new QVBoxLayout(this);
  auto* boxes = new QHBoxLayout();
  layout->addLayout(boxes, 1);
  me1_ = NewLineMemo(this, "me1");
  me2_ = NewLineMemo(this, "me2");
  boxes->addWidget(me1_, 1);
  boxes->addWidget(me2_, 1);
  auto* row = new QHBoxLayout();
  layout->addLayout(row);
  const auto add = [&](const char8_t* caption, const char* name, void (TfmTest::*click)()) {
    auto* b = new QPushButton(Q(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    // The close button passes null here and is connected to reject() by its caller.
    if (click != nullptr) connect(b, &QPushButton::clicked, this, click);
    row->addWidget(b);
    return b;
  };
  add(u8"SUM実行", "btnSum", &TfmTest::SumClick);
  add(u8"クリア", "btnClear", &TfmTest::ClearClick);
  add(u8"←", "btnBack", &TfmTest::BackClick);
  add(u8"PICK UP", "btnPickUp", &TfmTest::PickUpClick);
  add(u8"ソート", "btnSort", &TfmTest::SortClick);
  add(u8"セットSUM", "btnMakeLink", &TfmTest::MakeLinkClick);
  add(u8"SUM計算", "btnDescribe", &TfmTest::DescribeLinkClick);
  row->addStretch(1);
  connect(add(u8"閉じる", "btnClose", nullptr), &QPushButton::clicked, this, &QDialog::reject);
  resize(760, 440);
}

QPushButton* TfmTest::button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

std::vector<std::string> TfmTest::InputLines() const { return MemoLines(me1_); }

void TfmTest::SetOutput(const std::vector<std::string>& lines) { SetMemoLines(me2_, lines); }

void TfmTest::SumClick() { SetOutput(JraSumLines(InputLines())); }
void TfmTest::ClearClick() { me1_->clear(); }
// Replaces the input entirely; the output stays as it is.
void TfmTest::BackClick() { me1_->setPlainText(me2_->toPlainText()); }
void TfmTest::PickUpClick() { SetOutput(JraPickUp(InputLines())); }

// Unlike its neighbours, this writes back to the input box, so the lines are sorted for the next
// step and the output is left alone.
void TfmTest::SortClick() {
  std::vector<std::string> lines = InputLines();
  HtdlSort(lines);
  SetMemoLines(me1_, lines);
}

void TfmTest::MakeLinkClick() {
  // The base address is fetched from JraLinkCheck() at each click, not stored in the dialog.
  SetOutput(JraMakeLinks(InputLines(), JraLinkCheck().JraDatabaseUrl));
}
void TfmTest::DescribeLinkClick() { SetOutput(JraDescribeLinks(InputLines())); }

}  // namespace zelq
