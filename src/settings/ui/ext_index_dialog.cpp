/*
 * Edits one external-index definition in a modal dialog, text line in and text line out. The
 * constructor builds the widgets and then fills them from the parsed line; Values() reads them
 * back into a definition, and OK turns that into the result line. The five radio groups come from
 * two tables that share one index: kChoiceBoxes describes the widgets, kIdfFields the struct
 * members behind them. The result stays empty until OK, which is how a cancel shows.
 */
#include "settings/ui/ext_index_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/text_trim.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kSetIdfHelp = 32018;
constexpr int kPathVariablesHelp = 77001;
// This and kOrderField are indexes into kChoiceBoxes, kIdfFields and groups_; they have to move
// with the tables' rows, as EnableOrder() ties these two boxes together.
constexpr int kContentField = 1;
constexpr int kOrderField = 4;

struct ChoiceBox {
  const char* name;
  const char* title;
  // An item's position is both its button id and the number stored in the definition, so
  // reordering items changes the meaning of saved lines. A nullptr ends a shorter list.
  std::array<const char*, 4> items;
};
// In the stored order of fields 3 to 7.
constexpr std::array<ChoiceBox, 5> kChoiceBoxes = {{
    {"rgFileType",
     "ファイル形式(&T)",
     {"レース単位・CSV形式", "レース単位・固定長", "馬単位・CSV形式", "馬単位・固定長"}},
    {"rgContType", "内容(&C)", {"指数", "指数+順位", nullptr, nullptr}},
    {"rgRIdType",
     "レースID(&I)",
     {"新仕様(16/18桁)", "旧仕様(8/10桁)", "年月日+場+R/+馬番(12/14桁)", nullptr}},
    {"rgKetaType",
     "指数表示桁数(&K)",
     {"整数(0～999999)", "整数(-99999～99999)", "実数(0～999.99)", "実数(0～9999.9)"}},
    {"rgOrderType",
     "指数順位判定(&O)",
     {"大きい方が優位", "小さい方が優位", "小さい方が優位(0は除外)", nullptr}},
}};

using IdfDef = ExternalIndexDefinition;
// Entry i is the member that groups_[i] loads and saves, so the order must match kChoiceBoxes.
// With "指数+順位" checked, id 1 of group 1, Values() sets content to 1.
constexpr std::array<int IdfDef::*, 5> kIdfFields = {
    &IdfDef::fileType, &IdfDef::content, &IdfDef::idType, &IdfDef::digits, &IdfDef::order};

QPushButton* IdfButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a dialog are auto-default and would take Enter while focused; with that off,
  // Enter stays with btnOK.
  b->setAutoDefault(false);
  return b;
}

// A click on the explanation of the path's variables opens its help.
class HelpClick final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      ShowHelpContext(kPathVariablesHelp);
      return true;
    }
    return QObject::eventFilter(o, e);
  }
};

}  // namespace

TfmSetIDF::TfmSetIDF(std::string_view line, bool large, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSetIDF"));
  setWindowTitle(QStringLiteral("外部指数ファイルの定義"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kSetIdfHelp);

  edIndexName_ = new QLineEdit(this);
  edIndexName_->setObjectName(QStringLiteral("edIndexName"));
  edFilePath_ = new QLineEdit(this);
  edFilePath_->setObjectName(QStringLiteral("edFilePath"));
  QPushButton* browse = IdfButton(this, "spbCnfFilePath", QStringLiteral("参照"));
  connect(browse, &QPushButton::clicked, this, &TfmSetIDF::spbCnfFilePathClick);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(edFilePath_, 1);
  pathRow->addWidget(browse);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("指数名(&N)"), edIndexName_);
  form->addRow(QStringLiteral("パス・ファイル名(&F)"), pathRow);
  auto* lbInnerVal = new QLabel(
      QStringLiteral("※パス・ファイル名には、レースごとに変わる変数(日付・場・レース番号等)"
                     "を使用できます(ここをクリックすると説明を表示します)"),
      this);
  lbInnerVal->setObjectName(QStringLiteral("lbInnerVal"));
  lbInnerVal->setWordWrap(true);
  lbInnerVal->setCursor(Qt::PointingHandCursor);
  // The label owns the filter, so it needs no delete of its own.
  lbInnerVal->installEventFilter(new HelpClick(lbInnerVal));

  auto* choices = new QGridLayout;
  for (size_t i = 0; i < kChoiceBoxes.size(); ++i) {
    const ChoiceBox& c = kChoiceBoxes[i];
    auto* box = new QGroupBox(QString::fromUtf8(c.title), this);
    box->setObjectName(QString::fromLatin1(c.name));
    auto* column = new QVBoxLayout(box);
    groups_[i] = new QButtonGroup(box);
    for (int item = 0; item < 4 && c.items[static_cast<size_t>(item)] != nullptr; ++item) {
      auto* radio = new QRadioButton(QString::fromUtf8(c.items[static_cast<size_t>(item)]), box);
      groups_[i]->addButton(radio, item);
      column->addWidget(radio);
    }
    column->addStretch(1);
    // A new group has nothing checked; presetting the first item gives every group a valid
    // checkedId() before the line is loaded.
    groups_[i]->button(0)->setChecked(true);
    // Three boxes to a row: box 4, the rank order, lands in row 1, column 1.
    choices->addWidget(box, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    if (static_cast<int>(i) == kOrderField) orderBox_ = box;
  }
  // idClicked comes from user clicks, not from setChecked(), hence the direct EnableOrder() call
  // once the line is loaded.
  connect(groups_[kContentField], &QButtonGroup::idClicked, this, &TfmSetIDF::EnableOrder);

  QPushButton* ok = IdfButton(this, "btnOK", QStringLiteral("OK"));
  QPushButton* cancel = IdfButton(this, "btnCancel", QStringLiteral("ｷｬﾝｾﾙ"));
  QPushButton* help = IdfButton(this, "btnHelp", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TfmSetIDF::btnOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSetIdfHelp); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(lbInnerVal);
  layout->addLayout(choices);
  layout->addLayout(buttons);

  const ExternalIndexDefinition d = ParseExternalIndexDefinition(line);
  edIndexName_->setText(ToQString(d.name));
  edFilePath_->setText(ToQString(d.path));
  // The parsed numbers serve directly as button ids. button() gives null for an id without a
  // radio, so each value must lie within its box's items, such as 0 or 1 for the content.
  for (size_t i = 0; i < kIdfFields.size(); ++i)
    groups_[i]->button(d.*kIdfFields[i])->setChecked(true);
  EnableOrder();
  if (large) {
    int percent = 100;
    EnlargeWidget(this, font().pointSizeF(), true, &percent);
  }
}

ExternalIndexDefinition TfmSetIDF::Values() const {
  ExternalIndexDefinition d;
  d.name = std::string(TrimView(FromQString(edIndexName_->text())));
  d.path = std::string(TrimView(FromQString(edFilePath_->text())));
  // checkedId() is -1 when nothing is checked, which max turns into the first item. The rank order
  // is read even while its box is disabled, so the earlier choice survives a change of content.
  for (size_t i = 0; i < kIdfFields.size(); ++i)
    d.*kIdfFields[i] = std::max(groups_[i]->checkedId(), 0);
  return d;
}

// Content 0, "指数", is the one that leaves the rank order open; disabling the box keeps its checked
// radio.
void TfmSetIDF::EnableOrder() { orderBox_->setEnabled(groups_[kContentField]->checkedId() == 0); }

void TfmSetIDF::spbCnfFilePathClick() {
  std::string now(TrimView(FromQString(edFilePath_->text())));
  // A blank edit still needs a starting point for the chooser, so VelmorDir stands in for the path
  // here without being written to the edit.
  if (now.empty()) now = Vlm().VelmorDir;
  const std::string chosen = SelectFileOwned(Utf8ToSjis("外部指数ファイルの指定"), FolderPart(now),
                                             Utf8ToSjis("全てのﾌｧｲﾙ(*.*)|*.*"), false, this);
  // An empty result leaves the edit as it was; a chosen file replaces the whole text, including
  // any variables typed there.
  if (!chosen.empty()) edFilePath_->setText(ToQString(chosen));
}

// The one place that sets line_. The constructor does not copy its argument there, so closing the
// dialog in another way leaves it empty.
void TfmSetIDF::btnOKClick() {
  line_ = ExternalIndexDefinitionLine(Values());
  accept();
}

void TfmSetIDF::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelpContext(kSetIdfHelp);
    return;
  }
  // Other keys need the base class, which gives Enter to the default button and lets Escape
  // reject.
  QDialog::keyPressEvent(event);
}

std::string RunExtIndexDialog(QWidget* parent, const std::string& line, bool large) {
  TfmSetIDF d(line, large, parent);
  // The exec() result can be ignored, because line() is empty unless OK was clicked; the caller
  // must not take that empty text for an edited definition.
  d.exec();
  return d.line();
}

}  // namespace zelq
