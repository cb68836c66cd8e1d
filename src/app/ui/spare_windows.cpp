#include "app/ui/spare_windows.h"

#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <utility>

#include "app/settings_registry.h"
#include "app/tvlm.h"
#include "foundation/refresh.h"

namespace zelq {
namespace {

// After a window closes: long enough for the closing to be painted, shorter
// than a user takes to open the next one.
constexpr int kIdleMs = 20;

// Holds the spare of one kind for one workspace, and is deleted with it.
class SpareKeeper final : public QObject, public RefreshReceiver {
 public:
  SpareKeeper(QMdiArea* area, const SpareWindowKind& kind) : QObject(area), kind_(kind) {
    later_.setSingleShot(true);
    later_.setInterval(kIdleMs);
    connect(&later_, &QTimer::timeout, this, [this] { Make(); });
    Shared().receivers().Add(this);
  }

  ~SpareKeeper() override {
    Shared().receivers().Remove(this);
    Discard();
  }

  const char* name() const { return kind_.name; }

  // Whatever the broadcast tells, the spare may not show it.
  void OnRefresh(int, intptr_t) override { Discard(); }

  QWidget* Take() {
    later_.stop();
    QWidget* window = std::exchange(spare_, nullptr);
    if (window == nullptr) return nullptr;
    if (stamp_ != WindowMakingStamp()) {
      delete window;
      return nullptr;
    }
    // Heard from now on, as a window made now would be.
    kind_.joinBroadcast(window);
    return window;
  }

  void Make() {
    later_.stop();
    if (spare_ != nullptr) return;
    spare_ = kind_.make();
    kind_.leaveBroadcast(spare_);
    // Polished by the style now rather than part by part as it shows.
    spare_->ensurePolished();
    // Taken after the making, which may settle a setting as any opening does.
    stamp_ = WindowMakingStamp();
  }

  void MakeLater() {
    if (spare_ == nullptr) later_.start();
  }

 private:
  void Discard() { delete std::exchange(spare_, nullptr); }

  const SpareWindowKind& kind_;
  QTimer later_;
  QWidget* spare_ = nullptr;
  std::string stamp_;
};

SpareKeeper* KeeperOf(QMdiArea* area, const SpareWindowKind& kind) {
  for (QObject* child : area->children()) {
    auto* keeper = dynamic_cast<SpareKeeper*>(child);
    if (keeper != nullptr && std::strcmp(keeper->name(), kind.name) == 0) return keeper;
  }
  return new SpareKeeper(area, kind);
}

// The hidden columns of the race-day menu and the odds window, which each
// completes as it first opens with settings that lack them (so between the
// spares made as the program warms up and the first windows): each is read
// by its own window alone, and a spare's making reads neither.
bool ReadByOwnWindowAlone(const SettingKey& key) {
  if (key.section == "DENMA_MENU") return key.key == "HideFlag" || key.key == "HideFlag2";
  return key.section == "ODDS_FILE" && key.key == "BoxHideFlag";
}

}  // namespace

QWidget* TakeSpareWindow(QMdiArea* area, const SpareWindowKind& kind) {
  return area != nullptr ? KeeperOf(area, kind)->Take() : nullptr;
}

void MakeSpareWindow(QMdiArea* area, const SpareWindowKind& kind) {
  if (area != nullptr) KeeperOf(area, kind)->Make();
}

void MakeSpareWindowAfter(QMdiArea* area, const SpareWindowKind& kind, QWidget* window) {
  if (area == nullptr || window == nullptr) return;
  SpareKeeper* keeper = KeeperOf(area, kind);
  QObject::connect(window, &QObject::destroyed, keeper, [keeper] { keeper->MakeLater(); });
}

std::string WindowMakingStamp() {
  TVLM& v = Vlm();
  std::string stamp;
  stamp.reserve(16384);
  for (const SettingKey& key : SettingKeys().keys()) {
    if (ReadByOwnWindowAlone(key)) continue;
    if (key.text) {
      stamp += key.text(v);
    } else if (key.number) {
      stamp += std::to_string(key.number(v));
    }
    stamp += '\0';
  }
  for (int n : {v.CurYear, v.TodayNum, int{v.DeveloperMode}, int{v.RaceVideoEnabled}, v.ScreenPpi,
                v.GridFontSize(0), v.GridFontSize(1)}) {
    stamp += std::to_string(n);
    stamp += '\0';
  }
  stamp += v.Today;
  stamp += QApplication::font().toString().toStdString();
  return stamp;
}

}  // namespace zelq
