#include "app/ui/spare_windows.h"

#include <QApplication>
#include <QFont>
#include <QMdiArea>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <string_view>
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
    if (stamp_ != WindowMakingStamp(kind_)) {
      delete window;
      return nullptr;
    }
    // Taken up: from now on it hears the broadcast and keeps its state in
    // the settings, as a window made now would.
    kind_.takeUp(window);
    return window;
  }

  void Make() {
    later_.stop();
    if (spare_ != nullptr) return;
    spare_ = kind_.make();
    kind_.setAside(spare_);
    // Polished by the style now rather than part by part as it shows.
    spare_->ensurePolished();
    // Taken after the making, which may settle a setting as any opening does.
    stamp_ = WindowMakingStamp(kind_);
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

// Whether "SECTION/Key" `name` is `key`.
bool Names(std::string_view name, const SettingKey& key) {
  return name.size() == key.section.size() + 1 + key.key.size() && name.starts_with(key.section) &&
         name[key.section.size()] == '/' && name.ends_with(key.key);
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

std::string WindowMakingStamp(const SpareWindowKind& kind) {
  TVLM& v = Vlm();
  std::string stamp;
  stamp.reserve(16384);
  for (const SettingKey& key : SettingKeys().keys()) {
    const auto names = [&key](std::string_view name) { return Names(name, key); };
    const bool readByNoMaking =
        std::any_of(std::begin(kReadByNoMaking), std::end(kReadByNoMaking), names) &&
        std::none_of(kind.read.begin(), kind.read.end(), names);
    if (readByNoMaking || std::any_of(kind.unread.begin(), kind.unread.end(), names)) continue;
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
