#include "app/ui/help_search_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "app/help_search.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The box's list is its history as it stands when the list opens.
class HelpHistoryBox final : public QComboBox {
 public:
  HelpHistoryBox(bool sentence, QWidget* parent) : QComboBox(parent), sentence_(sentence) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(sentence ? 24 : 14);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  void Search() {
    const QString text = currentText();
    ScanHelpByBrowser(FromQString(text), sentence_);
    setEditText(text);
  }
  void showPopup() override {
    const QString text = currentText();
    clear();
    const TVLM& v = Vlm();
    for (const std::string& s :
         (sentence_ ? v.HelpSentenceHistory.items : v.HelpWordHistory.items)) {
      addItem(ToQString(s));
    }
    setEditText(text);
    QComboBox::showPopup();
  }

 private:
  bool sentence_;
};

void AddSearch(QToolBar* bar, bool sentence) {
  auto* box = new HelpHistoryBox(sentence, bar);
  box->setObjectName(sentence ? QStringLiteral("cbHelpSentence") : QStringLiteral("cbHelpWord"));
  box->setToolTip(sentence ? Q(u8"ヘルプ検索文章") : Q(u8"ヘルプ検索ワード"));
  bar->addWidget(box);
  auto* button = new QToolButton(bar);
  button->setObjectName(sentence ? QStringLiteral("spbScanHelpSentence")
                                 : QStringLiteral("spbScanHelpWord"));
  button->setText(Q(u8"検索"));
  button->setToolTip(sentence ? Q(u8"文章でヘルプを検索") : Q(u8"ワードでヘルプを検索"));
  bar->addWidget(button);
  QObject::connect(button, &QToolButton::clicked, box, [box] { box->Search(); });
  QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, box, [box] { box->Search(); });
}

}  // namespace

void AddHelpSearchBar(QMainWindow& window) {
  QToolBar* bar = window.addToolBar(QStringLiteral("tbHelpSearch"));
  bar->setObjectName(QStringLiteral("tbHelpSearch"));
  bar->setMovable(false);
  bar->addWidget(new QLabel(Q(u8"ヘルプ検索"), bar));
  AddSearch(bar, false);
  bar->addSeparator();
  AddSearch(bar, true);
}

}  // namespace zelq
