/*
 * Builds a tool bar with two searches, by word and by sentence, which share one code path and
 * differ by a flag. The button and Enter both end in the box's Search(), which hands the text to
 * the help scan; the list is read from the shared history when it drops down. A separate event
 * filter moves the bar to its own row or back as the window's width changes.
 */
#include "app/ui/help_search_bar.h"

#include <QComboBox>
#include <QEvent>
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
    // The text is copied before the scan and put back after it, so the box still shows what was
    // searched for.
    const QString text = currentText();
    ScanHelpByBrowser(FromQString(text), sentence_);
    setEditText(text);
  }
  void showPopup() override {
    const QString text = currentText();
    // Clearing and refilling an editable box also changes its edit text, so the text typed so far
    // is saved above and restored before the list opens.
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

// The bar goes on a row of its own when the window is too narrow for it
// beside the other bars of the top (a small screen, the window made
// smaller), so that no box or button hides in the bar's overflow.
class RowKeeper final : public QObject {
 public:
  RowKeeper(QMainWindow& window, QToolBar* bar) : QObject(bar), window_(window), bar_(bar) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) Place();
    // The event is only observed: false lets the window handle it as usual.
    return false;
  }

 private:
  void Place() {
    // Adds up the preferred widths of this bar and the visible bars of the top area. With hints of
    // 700 and 500, 1200 is needed: a window 1100 wide gives the bar its own row, one of 1200 does
    // not.
    int needed = bar_->sizeHint().width();
    for (QToolBar* other : window_.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
      if (other != bar_ && !other->isHidden() && window_.toolBarArea(other) == Qt::TopToolBarArea)
        needed += other->sizeHint().width();
    }
    const bool ownRow = needed > window_.width();
    // The break is touched only when the answer changes, so a run of resize events does not insert
    // it again.
    if (ownRow == window_.toolBarBreak(bar_)) return;
    if (ownRow) {
      window_.insertToolBarBreak(bar_);
    } else {
      window_.removeToolBarBreak(bar_);
    }
  }

  QMainWindow& window_;
  QToolBar* bar_;
};

}  // namespace

void AddHelpSearchBar(QMainWindow& window) {
  QToolBar* bar = window.addToolBar(QStringLiteral("tbHelpSearch"));
  bar->setObjectName(QStringLiteral("tbHelpSearch"));
  bar->setMovable(false);
  bar->addWidget(new QLabel(Q(u8"ヘルプ検索"), bar));
  AddSearch(bar, false);
  bar->addSeparator();
  AddSearch(bar, true);
  // The bar is the keeper's parent and deletes it, so no pointer is kept here.
  new RowKeeper(window, bar);
}

}  // namespace zelq
