#pragma once
// The refresh broadcast: after a change to shared data the changing code
// records what changed in the application state and then sends one of the
// codes 0x200 to 0x20E to every open screen, synchronously and in order.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelq {

class RefreshReceiver {
 public:
  virtual ~RefreshReceiver() = default;
  virtual void OnRefresh(int code, intptr_t param) = 0;
};

// Receivers in registration order. Delivery walks a snapshot and skips a
// receiver removed meanwhile, so a receiver may close or open screens while
// it handles a code; one added meanwhile gets the next code, not this one.
class RefreshReceivers {
 public:
  void Add(RefreshReceiver* r);
  void Remove(RefreshReceiver* r);
  // Delivers a refresh code (refresh_codes.h) to every receiver; a code
  // outside 0x200..0x20E, or 0x205, is refused (false) and reaches no one.
  bool Deliver(int code, intptr_t param = 0);
  size_t size() const { return receivers_.size(); }

 private:
  std::vector<RefreshReceiver*> receivers_;
};

}  // namespace zelq
