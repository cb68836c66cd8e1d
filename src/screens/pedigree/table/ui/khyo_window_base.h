#pragma once
// What the two pedigree table windows share, TfmKHyo (five generations) and
// TfmKHyoX (nine): the Open operations around the window's own Load, the
// back step, the sire change of a virtual mating, a runner of the card, the
// keys both answer, the close box held while a load runs, and the first two
// tool buttons. `Window` is the window itself (its Load, ShowKetto,
// OpenVirtualMating, FormDestroy and menus); `Table` its table, whose Open
// operations (KettoTableX's hide KettoTable's) are called through its own
// type.

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/tvlm.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/khyo_commands.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_menus.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"

namespace zelq {

template <class Window, class Table, class Options>
class KettoHyoWindow : public ScreenWindow, public RefreshReceiver {
 public:
  using ScreenWindow::ScreenWindow;

  // The Open operations; `parent` is the opener's history node.
  void OpenUma(std::string_view key, WindowHistory::NodeId parent) {
    self().Load(parent, [&] { table_.OpenUma(key); });
  }
  void OpenHanshoku(std::string_view number, int sex, WindowHistory::NodeId parent) {
    self().Load(parent, [&] { table_.OpenHanshoku(number, sex); });
  }
  void OpenSanku(std::string_view record, std::string_view name, WindowHistory::NodeId parent) {
    self().Load(parent, [&] { table_.OpenSanku(record, name); });
  }
  // False (said) when no breeding horse has the name.
  bool OpenByName(std::string_view name, int sex, WindowHistory::NodeId parent) {
    bool found = false;
    self().Load(parent, [&] { found = table_.OpenByName(name, sex); });
    return found;
  }
  // A runner of the card; the first one lays the card panel out.
  void OpenRunner(std::string_view key, WindowHistory::NodeId parent) {
    const bool first = table_.firstLoad;
    self().Load(parent, [&] { table_.OpenUma(key); });
    if (first) card_->FirstLoad();
    if (card_->runners().Active()) card_->ShowRunnerInfo();
  }
  // The ancestor made the subject (in a virtual mating: a new window).
  void OpenAncestor(int slot) {
    const KettoAncestorMove move = AncestorMove(table_, slot);
    if (move.request) Vlm().Screens().Open(*move.request, OpenContext{node(), this});
    if (!move.number.empty())
      self().Load(parent_, [&] { table_.OpenHanshoku(move.number, move.sex); });
  }
  void spbBackClick() {
    if (table_.busy) return;
    const KettoBackStep step = table_.TakeBackStep();
    if (step.valid) self().Load(parent_, [&] { table_.Reload(step); });
  }
  // tag 1 "種牡馬", 0 "競走馬": a new sire for the virtual mating's dam.
  void spbChangeFatherClick(int tag) {
    if (table_.busy || !table_.virtualMating) return;
    const KettoParent dam = KettoParentOf(table_.slot(2));
    if (const std::optional<KettoSireChoice> sire = AskNewSire(table_, tag))
      self().OpenVirtualMating(sire->number, dam.key, dam.kind, sire->kind, {});
  }
  QMenu* BuildBrotherMenu() {
    return BuildKettoMenu(this, "pmBrother", KettoBrotherItems(),
                          [this](const std::string& id, int tag) {
                            RunKettoAction(this, KettoBrotherAction(table_, id, tag));
                          });
  }
  // The memo (tag mod 10 = 1) or external file of the slot.
  void OpenExtraFile(int tag, int slot) { OpenKettoExtraFile(this, table_, tag, slot); }
  // Under the tool button of that name while it shows, else at the cursor.
  void PopupBelow(QMenu* menu, const char* buttonName) {
    QToolButton* b = button(buttonName);
    menu->popup(b != nullptr && b->isVisible() ? b->mapToGlobal(QPoint(0, b->height()))
                                               : QCursor::pos());
  }

  const Table& table() const { return table_; }
  const Options& options() const { return options_; }
  QWidget* changeFatherPanel() const { return plChangeFather_; }
  QToolButton* button(const char* name) const {
    return findChild<QToolButton*>(QString::fromLatin1(name));
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (table_.busy) {
      event->ignore();
      return;
    }
    ScreenWindow::closeEvent(event);
    if (event->isAccepted()) self().FormDestroy();
  }

  // The labels of the keys both tables answer and `more`, handed to the
  // window's FunctionKey.
  void SetKettoKeys(std::initializer_list<KeyLabel> more) {
    std::vector<std::string> labels = KeyLabels({{2, u8"血統メモ"},
                                                 {3, u8"父メモ"},
                                                 {5, u8"兄弟検索"},
                                                 {6, u8"産駒検索"},
                                                 {8, u8"出力"},
                                                 {12, u8"閉じる"},
                                                 {22, u8"外部ﾌｧｲﾙ"},
                                                 {23, u8"父ﾌｧｲﾙ"},
                                                 {25, u8"登録兄弟"},
                                                 {26, u8"登録産駒"}});
    AddKeyLabels(labels, more);
    ScreenWindow::SetKeys(24, std::move(labels), [this](int code) {
      setFocus();
      self().FunctionKey(code);
    });
  }

  // The keys both tables answer; false for any other.
  bool KettoFunctionKey(int code) {
    switch (code) {
      case kKeyF2:
        OpenExtraFile(11, 0);
        return true;
      case kKeyF3:
        OpenExtraFile(21, 1);
        return true;
      case kKeyF5:
        PopupBelow(BuildBrotherMenu(), "spbBrother");
        return true;
      case kKeyF6:
        PopupBelow(self().BuildChildMenu(), "spbDispSanku");
        return true;
      case kKeyF8:
        self().PopupTextOut();
        return true;
      case kKeyF12:
        close();
        return true;
      case kKeyShiftF2:
        OpenExtraFile(10, 0);
        return true;
      case kKeyShiftF3:
        OpenExtraFile(20, 1);
        return true;
      case kKeyShiftF5:
        RunKettoAction(this, KettoBrotherAction(table_, "pmMasterBrother", 0));
        return true;
      case kKeyShiftF6:
        RunKettoAction(this, KettoChildAction(table_, "pmDispChild", 0, Vlm().CurYear));
        return true;
      default:
        return false;
    }
  }

  // The close box (held while a load runs) and the back step that open
  // both tool bars.
  void AddCloseAndBack(QWidget* bar, FlowLayout* row) {
    QToolButton* close = KettoTool(bar, "sbClose", u8"閉じる", u8"閉じる");
    connect(close, &QToolButton::clicked, this, [this] {
      if (!table_.busy) this->close();
    });
    row->addWidget(close);
    spbBack_ = KettoTool(bar, "spbBack", u8"前の血統表に戻る");
    connect(spbBack_, &QToolButton::clicked, this, [this] { spbBackClick(); });
    row->addWidget(spbBack_);
  }

  // The window's body: its menu bar and tool bar (the window's BuildMenu
  // and BuildToolBar) on top of a column the window fills.
  QWidget* BuildBody() {
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    self().BuildMenu(body);
    auto* bar = new QWidget(body);
    bar->setObjectName(QStringLiteral("plToolBar"));
    self().BuildToolBar(bar);
    layout->addWidget(bar);
    return body;
  }

  // The menu bar of that name with its file menu.
  QMenuBar* AddMenuBar(QWidget* body, const char* name) {
    auto* bar = new QMenuBar(body);
    bar->setObjectName(QString::fromLatin1(name));
    body->layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
    AddBusyItem(file, "mmTextOut", u8"出力(&O)\tF8", [this] { self().FunctionKey(8); });
    AddBusyItem(file, "mmClose", u8"閉じる(&X)\tF12", [this] { close(); });
    return bar;
  }
  // A menu item that does nothing while a load runs.
  QAction* AddBusyItem(QMenu* menu, const char* name, const char8_t* caption,
                       std::function<void()> run) {
    return AddNamedItem(menu, name, Q(caption), [this, run = std::move(run)] {
      if (!table_.busy) run();
    });
  }

  // The menu "仮想血統表": virtual matings of the subject, opened in a new
  // window of nine generations when `extended`.
  void AddVirtualMenu(QMenuBar* bar, bool extended) {
    QMenu* virt = bar->addMenu(Q(u8"仮想血統表(&V)"));
    auto open = [this, extended](bool asDam, bool femaleOnly) {
      RunKettoAction(this, VirtualMatingFromMenu(table_, asDam, femaleOnly, extended));
    };
    AddBusyItem(virt, "mmOpenThisVKhyo", u8"この母で仮想血統表を新たに開く(&V)",
                [open] { open(false, false); });
    mmVirtualDam_ = AddBusyItem(virt, "mmVirtualDam", u8"この牝馬を母として仮想血統表を新たに開く",
                                [open] { open(true, true); });
    mmVirtualAsDam_ =
        AddBusyItem(virt, "mmVirtualAsDam", u8"この牡馬の血統のまま母として仮想血統表を新たに開く",
                    [open] { open(true, false); });
  }

  // The three buttons after the colouring ones: the brother and offspring
  // menus, and the fill of unknown ancestors by name.
  void AddSearchButtons(QWidget* bar, FlowLayout* row) {
    QToolButton* brother = KettoTool(bar, "spbBrother", u8"兄弟馬他▼");
    connect(brother, &QToolButton::clicked, this, [this] { self().FunctionKey(5); });
    row->addWidget(brother);
    QToolButton* sanku = KettoTool(bar, "spbDispSanku", u8"産駒一覧▼");
    connect(sanku, &QToolButton::clicked, this, [this] { self().FunctionKey(6); });
    row->addWidget(sanku);
    spbScanByName_ = KettoTool(bar, "spbScanByName", u8"不明検索",
                               u8"不明の部分を馬名を検索して埋めようとしてみる");
    connect(spbScanByName_, &QToolButton::clicked, this, [this] { self().spbScanByNameClick(); });
    row->addWidget(spbScanByName_);
  }

  bool CanCloseScreen() override { return !table_.busy && !table_.firstLoad; }

  // True the first time only: the window's bounds kept in those settings
  // when its options keep them.
  bool KeepBoundsOnce(int& left, int& top, int& width, int& height) {
    if (destroyed_) return false;
    destroyed_ = true;
    if (options_.keepBounds && !isMaximized() && !isMinimized()) {
      left = x();
      top = y();
      width = this->width();
      height = this->height();
    }
    return true;
  }

  Table table_;
  Options options_;
  bool destroyed_ = false;
  WindowHistory::NodeId parent_ = 0;
  QToolButton* spbBack_ = nullptr;
  QToolButton* spbScanByName_ = nullptr;
  QWidget* plChangeFather_ = nullptr;
  KettoCardPanel* card_ = nullptr;
  int percent_ = 100;
  QLabel* lbSeirei_ = nullptr;
  QLabel* lbCross_ = nullptr;
  QButtonGroup* modes_ = nullptr;
  QToolButton* sireButtons_[2] = {};
  QToolButton* thisButtons_[2] = {};
  QAction* mmCrossOnlyF_ = nullptr;
  QAction* mmUseBackColor_ = nullptr;
  QAction* mmVirtualDam_ = nullptr;
  QAction* mmVirtualAsDam_ = nullptr;
  KettoNameDrag drag_;

 private:
  Window& self() { return static_cast<Window&>(*this); }
};

}  // namespace zelq
