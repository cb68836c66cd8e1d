/*
 * Lets a reader survive SIGBUS inside a watched mapping. A table of 16 slots is shared by the
 * watch objects and the signal handler: the constructor claims a slot, Watch publishes a range in
 * it, and the handler swaps a zero page in and marks the slot. The reader has to ask Lost after
 * reading, because the zeros look like ordinary data.
 */
#include "foundation/mapped_read_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace zelq {
namespace {

// The watched ranges of the process. The signal handler reads them without a
// lock, so each is three atomics; a range is published by its end last.
constexpr int kWatchSlots = 16;
struct WatchSlot {
  std::atomic<uintptr_t> begin{0};
  std::atomic<uintptr_t> end{0};
  std::atomic<bool> lost{false};
  std::atomic<bool> taken{false};
};
WatchSlot gWatchSlots[kWatchSlots];
struct sigaction gEarlierBusAction {};

bool ReplaceLostPage(uintptr_t at) {
  for (WatchSlot& s : gWatchSlots) {
    const uintptr_t end = s.end.load(std::memory_order_acquire);
    // End is loaded before begin, the reverse of the order in Watch, so a new end comes with its
    // begin. A slot whose end is 0 matches no address.
    if (at < s.begin.load(std::memory_order_acquire) || at >= end) continue;
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Rounds down to the page start: with 4096-byte pages 0x5123 gives 0x5000. MAP_FIXED replaces
    // the page in place, and the interrupted read then runs again and finds zeros.
    void* p = reinterpret_cast<void*>(at / page * page);
    if (::mmap(p, page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) return false;
    s.lost.store(true, std::memory_order_release);
    return true;
  }
  return false;
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  if (info != nullptr && ReplaceLostPage(reinterpret_cast<uintptr_t>(info->si_addr))) return;
  // Not a watched page: what was there before this handler decides.
  if (gEarlierBusAction.sa_flags & SA_SIGINFO) {
    if (gEarlierBusAction.sa_sigaction != nullptr) return gEarlierBusAction.sa_sigaction(signal, info, context);
  } else if (gEarlierBusAction.sa_handler != SIG_DFL && gEarlierBusAction.sa_handler != SIG_IGN &&
             gEarlierBusAction.sa_handler != nullptr) {
    return gEarlierBusAction.sa_handler(signal);
  }
  // The fault comes again on return and stops the program as it would have.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  ::sigaction(SIGBUS, &standard, nullptr);
}

void InstallBusHandler() {
  static std::once_flag once;
  // A second installation would store OnBusError itself as the earlier action, and the handler
  // would then call itself without end.
  std::call_once(once, [] {
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &gEarlierBusAction);
  });
}

}  // namespace

MappedReadWatch::MappedReadWatch() {
  InstallBusHandler();
  for (int i = 0; i < kWatchSlots; ++i) {
    // A failed exchange writes the slot's current value into this variable, so it has to start as
    // false on each turn.
    bool free = false;
    if (gWatchSlots[i].taken.compare_exchange_strong(free, true)) {
      slot_ = i;
      break;
    }
  }
}

MappedReadWatch::~MappedReadWatch() {
  // The range is withdrawn before the slot is released, so the next owner does not inherit it.
  Stop();
  if (slot_ >= 0) gWatchSlots[slot_].taken.store(false);
}

void MappedReadWatch::Watch(const char* begin, size_t size) {
  if (slot_ < 0) return;
  WatchSlot& s = gWatchSlots[slot_];
  // Closing the range first keeps the handler from pairing the new begin with the old end.
  s.end.store(0, std::memory_order_release);
  s.lost.store(false, std::memory_order_release);
  s.begin.store(reinterpret_cast<uintptr_t>(begin), std::memory_order_release);
  s.end.store(reinterpret_cast<uintptr_t>(begin) + size, std::memory_order_release);
}

void MappedReadWatch::Stop() {
  if (slot_ < 0) return;
  gWatchSlots[slot_].end.store(0, std::memory_order_release);
  gWatchSlots[slot_].begin.store(0, std::memory_order_release);
}

bool MappedReadWatch::Lost() const {
  // Stop leaves the mark alone, so it can still be read afterwards. Without a slot the answer is
  // false, and Ready tells that case apart.
  return slot_ >= 0 && gWatchSlots[slot_].lost.load(std::memory_order_acquire);
}

}  // namespace zelq
