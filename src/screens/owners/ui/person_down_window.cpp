/*
 * Adds to the shared person body what only the owner window has: a silks picture in the name row,
 * its horse lists, code and silks entry, and clipboard copies. The constructor wires buttons and
 * menu items to person_ or to the command methods here. Commands that change the record or the
 * silks let person_ do the work first and then redraw from its state, with LoadSilks as the one
 * place that sets the picture.
 */
#include "screens/owners/ui/person_down_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include "app/tvlm.h"
#include "app/ui/silks.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kOwnerScreenNo = 45;  // its "拡大" switch: app/enlarge_switches.h

// The developer's shrinking picture: 5 pixels a click, back to 50 below 15.
constexpr int kPictureStep = 5;
constexpr int kPictureSmallest = 15;
constexpr int kPictureRestart = 50;

}  // namespace

TfmDown::TfmDown(QWidget* parent) : PersonDataWidget(PersonKind::kOwner, kOwnerScreenNo, parent) {
  imgFuku_ = NamedLabel(this, "imgFuku");
  imgFuku_->setFixedSize(pictureSize_, pictureSize_);
  imgFuku_->setScaledContents(true);
  // Double clicks on the label reach eventFilter below only through this registration.
  imgFuku_->installEventFilter(this);
  nameRow()->insertWidget(0, imgFuku_);

  QToolButton* list = AddButton("spbSuma", u8"所有馬一覧");
  connect(list, &QToolButton::clicked, this,
          [this] { person_.OpenHorseList(kOwnerHorses, 0, false, this); });
  AddMenuButton("spbDownMenu");
  QToolButton* fetch = AddButton("spbDownloadFukuData", u8"勝負服取得");
  connect(fetch, &QToolButton::clicked, this, [this] { DownloadSilks(); });

  struct ListItem {
    const char* name;
    const char8_t* caption;
    int view;
  };
  static constexpr ListItem kLists[] = {
      {"N5", u8"所有馬一覧", 0},
      {"N9", u8"所有馬・年齢・クラス別頭数分布", 2000},
      {"N7", u8"所有馬・調教師別集計", 2001},
      {"N6", u8"所有馬・生産者別集計", 2003},
      {"N8", u8"所有馬・産地別集計", 2007},
  };
  for (const ListItem& item : kLists) {
    // A copy of the number, so the handler does not depend on the loop variable.
    const int view = item.view;
    AddNamedItem(menu_, item.name, Q(item.caption),
                 [this, view] { person_.OpenHorseList(kOwnerHorses, view, false, this); });
  }
  AddNamedItem(menu_, "pmSumaAllAge", Q(u8"所有馬一覧(全年齢範囲)"),
               [this] { person_.OpenHorseList(kOwnerHorses, 0, true, this); });
  menu_->addSeparator();
  AddNamedItem(menu_, "pmEntCode", Q(u8"馬主コードを指定して馬主データを読み込む"),
               [this] { EnterCode(); });
  AddNamedItem(menu_, "pmEntFuku", Q(u8"服色文字列を入力して勝負服データを読み込む"),
               [this] { EnterSilks(); });
  menu_->addSeparator();
  AddNamedItem(menu_, "N2", Q(u8"馬主名をクリップボードにコピー"), [this] { CopyText(kCopyName); });
  AddNamedItem(menu_, "pmFukuCopytoClip", Q(u8"服色文字列をクリップボードにコピー"),
               [this] { CopyText(kCopySilks); });
  AddNamedItem(menu_, "N3", Q(u8"馬主名と成績をクリップボードにコピー"), [this] { CopyText(kCopyNameAndCareer); });
}

// The base fills the labels first; the picture follows, so every change of record that comes
// through here also renews the silks.
void TfmDown::ShowPerson() {
  PersonDataWidget::ShowPerson();
  LoadSilks();
}

void TfmDown::LoadSilks() {
  // The picture's background takes the name panel's colour.
  const QColor panel = nameLabel()->parentWidget()->palette().color(QPalette::Window);
  // Color keeps red in the low byte, then green, then blue: red 0x10, green 0x20, blue 0x30 give
  // 0x302010.
  const Color back = static_cast<Color>(panel.red()) | static_cast<Color>(panel.green()) << 8 |
                     static_cast<Color>(panel.blue()) << 16;
  QImage picture;
  if (person_.scratchSilks()) {
    // The picture fetched for a typed description is the scratch one.
    if (!picture.load(QString::fromStdString(SjisToPath(FukuDataFolder() + "test.bmp").string()))) {
      // Without a readable scratch picture a plain square in the panel's colour is shown. The fill
      // is needed because a new QImage starts with undefined pixels.
      picture = QImage(48, 48, QImage::Format_RGB32);
      picture.fill(ToQColor(back));
    }
  } else {
    LoadFukuImage(person_.code(), &picture, back);
  }
  imgFuku_->setPixmap(QPixmap::fromImage(picture));
}

void TfmDown::EnterCode() {
  // Any answer but 1 ends here, before anything is redrawn.
  if (person_.AskCode() != 1) return;
  ShowPerson();
  CheckShown();
  // Comes last because the new labels can change the size of the contents that the frame is fixed
  // to.
  FitFrame();
}

void TfmDown::EnterSilks() {
  if (!person_.AskSilks()) return;
  // Only the silks text and the picture are renewed; the other labels of the record stay as they
  // are.
  extraLabel()->setText(ToQString(person_.silksLabel()));
  LoadSilks();
}

void TfmDown::DownloadSilks() {
  person_.DownloadSilks();
  LoadSilks();
}

void TfmDown::CopyText(int tag) {
  switch (tag) {
    case kCopyName:
      CopyToClipboard(person_.texts().name);
      break;
    case kCopySilks:
      CopyToClipboard(OwnerSilks(person_.record()));
      break;
    // Takes kCopyNameAndCareer (5) and also any tag without a case of its own.
    default:
      CopyToClipboard(OwnerClipboardText(person_.texts()));
      break;
  }
}

bool TfmDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgFuku_ && event->type() == QEvent::MouseButtonDblClick &&
      Shared().DeveloperMode) {
    // From 48 the sizes run 43, 38, 33, 28, 23, 18; the next would be 13, below the limit, so it
    // becomes 50. From 50 the steps reach 15 exactly, which is still allowed.
    pictureSize_ -= kPictureStep;
    if (pictureSize_ < kPictureSmallest) pictureSize_ = kPictureRestart;
    imgFuku_->setFixedSize(pictureSize_, pictureSize_);
    imgFuku_->setToolTip(ToQString(StrFormat("%1d x %1d", pictureSize_, pictureSize_)));
    return true;
  }
  // Other events, and double clicks outside developer mode, go to the base, which has its own
  // filtering.
  return PersonDataWidget::eventFilter(watched, event);
}

}  // namespace zelq
