/*
 * Builds and runs the lower panel that shows one horse. The constructor makes the labels from a
 * table of names, and the other methods find them again by object name through panel(). Show and
 * ShowSilks fill them separately, so a change of horse needs both for the picture to follow. One
 * event filter serves two jobs, resizing by the top bar and dragging a label's text out, while a
 * single shared pop-up menu is prepared anew for whichever label was right-clicked.
 */
#include "screens/horse/search/ui/suma_lower_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/ui/shared_menus.h"
#include "app/ui/silks.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_layout_edits.h"

namespace zelq {
namespace {

// Panels whose text can be dragged and copied.
constexpr const char* kDragPanels[] = {"plBamei", "plKettoF", "plKettoM", "plKettoMF", "plUmanushi", "plSeisan"};

void Paint(QLabel* label, const SumaPanelText& p) {
  label->setText(ToQString(p.text));
  label->setFrameShadow(p.lowered ? QFrame::Sunken : QFrame::Plain);
  label->setFrameShape(p.lowered ? QFrame::Panel : QFrame::NoFrame);
  label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                           .arg(ToQColor(p.color).name(), ToQColor(p.background).name()));
}

}  // namespace

SumaLowerView::SumaLowerView(QWidget* parent) : QWidget(parent) {
  setObjectName("plUD");
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->setSpacing(1);
  bar_ = new QWidget(this);
  bar_->setObjectName("Panel1");
  bar_->setFixedHeight(5);
  bar_->setAutoFillBackground(true);
  bar_->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
  bar_->setCursor(Qt::SizeVerCursor);
  // The bar has no mouse handling of its own; its moves reach eventFilter, which does the
  // resizing.
  bar_->installEventFilter(this);
  top->addWidget(bar_);
  auto* rows = new QWidget(this);
  auto* flow = new FlowLayout(rows);
  flow->setContentsMargins(2, 0, 2, 0);
  struct Spec {
    const char* name;
    int width;
  };
  // These names are the keys for panel(), whose result is used unchecked. A name dropped here but
  // still used in kDragPanels, Show, ShowSilks or eventFilter would lead to a null pointer.
  const Spec specs[] = {{"lbNo", 60},        {"plUCode", 90},   {"plBamei", 180},   {"plSex", 60},
                        {"plKettoF", 160},   {"plKettoM", 160}, {"plKettoMF", 160}, {"plKeiro", 50},
                        {"plChokyo", 110},   {"plShutoku", 90}, {"plHonsho", 90},   {"plUmanushi", 160},
                        {"plSeisan", 160},   {"plSeinen", 110}, {"plMakeDate", 110}, {"lbUmakigou", 80},
                        {"plDel", 40},       {"plPrice", 110},  {"lbYurai", 300}};
  for (const Spec& s : specs) flow->addWidget(Add(s.name, s.width));
  priceButton_ = new QToolButton(rows);
  priceButton_->setObjectName("spbGetPrice");
  priceButton_->setText(Q(u8"詳細"));
  priceButton_->hide();  // shown with a horse that has sale data
  flow->addWidget(priceButton_);
  silks_ = new QLabel(rows);
  silks_->setObjectName("imFuku");
  silks_->setFixedSize(48, 48);
  flow->addWidget(silks_);
  silksButton_ = new QToolButton(rows);
  silksButton_->setObjectName("spbDownloadFukuData");
  silksButton_->setText(Q(u8"取得"));
  silksButton_->setToolTip(Q(u8"勝負服データの取得・更新"));
  flow->addWidget(silksButton_);
  dispType_ = new QCheckBox(Q(u8"血統をタイプ名で表示"), rows);
  dispType_->setObjectName("cbDispType");
  flow->addWidget(dispType_);
  top->addWidget(rows, 1);
  // Must follow the loop that adds the labels, since panel() finds only those that exist.
  for (const char* name : kDragPanels) panel(name)->installEventFilter(this);
  BuildPopup();
  for (const Spec& s : specs) {
    QLabel* l = panel(s.name);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l, &QWidget::customContextMenuRequested, this, [this, l](const QPoint& at) {
      // The menu is shared by all these labels, so it is fitted to this one before it opens. The
      // click position is relative to the label and has to be mapped to the screen.
      pmUDPPopup(l);
      pmUDP_->popup(l->mapToGlobal(at));
    });
  }
}

void SumaLowerView::BuildPopup() {
  pmUDP_ = new QMenu(this);
  pmUDP_->setObjectName("pmUDP");
  copy_ = pmUDP_->addAction(Q(u8"ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ(&C)"));
  copy_->setObjectName("pmCopyClip");
  connect(copy_, &QAction::triggered, this, [this] {
    // The text is read when the item is chosen, not when the menu opened. The panel is null until
    // the first pop-up, and pmUDPPopup also accepts null.
    if (popupPanel_ != nullptr) CopyToClipboard(FromQString(PanelText(popupPanel_)));
  });
  QAction* first = pmUDP_->addSeparator();
  first->setObjectName("ILinkUmaDummyS");
  QAction* last = pmUDP_->addSeparator();
  last->setObjectName("ILinkUmaDummyE");
  QAction* oyako = pmUDP_->addAction(QString());
  oyako->setObjectName("pmOyako");
  oyako->setVisible(false);
}

void SumaLowerView::pmUDPPopup(QLabel* panel) {
  // Kept for the copy action, which gets no panel of its own.
  popupPanel_ = panel;
  const std::string text = panel != nullptr ? FromQString(PanelText(panel)) : std::string();
  const SumaLowerPopup p = SumaLowerPopupOf(text);
  copy_->setVisible(p.copyVisible);
  if (p.copyVisible) copy_->setText(ToQString(p.copyCaption));
  // The link builder first runs without a text on every pop-up, and again with the panel's text
  // when there is one.
  BuildUmaLinkMenu(pmUDP_, {});
  if (!text.empty()) BuildUmaLinkMenu(pmUDP_, text);
}

QLabel* SumaLowerView::Add(const char* name, int width) {
  auto* l = new QLabel(this);
  l->setObjectName(QString::fromLatin1(name));
  l->setMinimumWidth(width);
  // Without this, Qt would guess the format and could render a text containing tags as rich text.
  l->setTextFormat(Qt::PlainText);
  return l;
}

// findChild searches all levels below this widget, so it does not matter that the labels sit
// inside an inner widget. An unknown name gives null.
QLabel* SumaLowerView::panel(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

QString SumaLowerView::PanelText(const QLabel* label) {
  QString text = label->text();
  // Each pair becomes one sign, so "A && B" is copied and dragged as "A & B"; blanks at both ends
  // go too.
  return text.replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

void SumaLowerView::Show(const SumaLowerPanel& p) {
  // These three take only a text; the panels in the list below also take colours and a frame from
  // Paint.
  panel("lbNo")->setText(ToQString(p.lbNo));
  panel("plUCode")->setText(ToQString(p.plUCode));
  panel("plBamei")->setText(ToQString(p.plBamei));
  const std::pair<const char*, const SumaPanelText*> panels[] = {
      {"plSex", &p.plSex},           {"plKettoF", &p.plKettoF},   {"plKettoM", &p.plKettoM},
      {"plKettoMF", &p.plKettoMF},   {"plKeiro", &p.plKeiro},     {"plChokyo", &p.plChokyo},
      {"plShutoku", &p.plShutoku},   {"plHonsho", &p.plHonsho},   {"plUmanushi", &p.plUmanushi},
      {"plSeisan", &p.plSeisan},     {"plSeinen", &p.plSeinen},   {"plMakeDate", &p.plMakeDate},
      {"lbUmakigou", &p.lbUmakigou}, {"plDel", &p.plDel},         {"plPrice", &p.plPrice}};
  for (const auto& [name, text] : panels) Paint(panel(name), *text);
  // The price label and its button appear and vanish together.
  panel("plPrice")->setVisible(p.priceShown);
  priceButton_->setVisible(p.priceShown);
  panel("lbYurai")->setText(ToQString(p.lbYurai));
  panel("lbYurai")->setToolTip(ToQString(p.yuraiHint));
}

void SumaLowerView::ShowSilks(int ownerCode) {
  const bool owner = ownerCode >= 1;
  silks_->setVisible(owner);
  silksButton_->setVisible(owner);
  // The old picture stays in the hidden label and is replaced at the next valid owner code.
  if (!owner) return;
  // The picture on the panel's colour ($BBGGRR as stored colours are).
  const QColor back = palette().color(QPalette::Window);
  // Red goes into the lowest byte: red 240, green 240, blue 200 becomes 0xC8F0F0.
  const Color panel = static_cast<Color>(back.red() | (back.green() << 8) | (back.blue() << 16));
  QImage picture;
  LoadFukuImage(ownerCode, &picture, panel);
  silks_->setPixmap(QPixmap::fromImage(picture));
}

bool SumaLowerView::eventFilter(QObject* watched, QEvent* event) {
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (watched == bar_ && mouse != nullptr && event->type() == QEvent::MouseMove &&
      (mouse->buttons() & Qt::LeftButton) != 0) {
    // The lower edge of this label plus the bar's height is handed over with the current height
    // and the mouse's position within the bar; SumaLowerPanelHeight decides the new height from
    // them.
    const QLabel* makeDate = panel("plMakeDate");
    const int bottom = makeDate->geometry().bottom() + bar_->height();
    setFixedHeight(SumaLowerPanelHeight(height(), static_cast<int>(mouse->position().y()), bottom));
    return true;
  }
  auto* label = qobject_cast<QLabel*>(watched);
  if (label != nullptr && mouse != nullptr) {
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      // Only remembered, not consumed: the press still goes on to the label, and a drag starts
      // only if a move follows with the button held.
      pressed_ = label;
    } else if (event->type() == QEvent::MouseMove && pressed_ == label && (mouse->buttons() & Qt::LeftButton) != 0) {
      // Cleared before exec, which blocks until the drop; the label may not receive the release
      // that would otherwise clear it, and a later move must not start a second drag.
      pressed_ = nullptr;
      auto* drag = new QDrag(label);
      auto* data = new QMimeData;
      data->setText(PanelText(label));
      // The drag takes ownership of the data object, so it is not deleted here.
      drag->setMimeData(data);
      drag->exec(Qt::CopyAction);
      return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      pressed_ = nullptr;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
