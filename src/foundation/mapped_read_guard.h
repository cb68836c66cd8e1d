#pragma once
// A mapped file that another program cuts short takes its pages past the new
// end away from every mapping: touching one raises SIGBUS, which would stop
// the program in the middle of a registration. While a range of a mapping is
// watched, such a fault puts a page of zeros in place of the lost page and
// marks the watch, so the reader can report the file as unreadable from
// there on instead. Faults anywhere else keep their usual effect.

#include <cstddef>

namespace zelq {

class MappedReadWatch {
 public:
  MappedReadWatch();
  ~MappedReadWatch();
  MappedReadWatch(const MappedReadWatch&) = delete;
  MappedReadWatch& operator=(const MappedReadWatch&) = delete;

  // Watches [begin, begin + size) (in place of what was watched before);
  // clears the mark.
  void Watch(const char* begin, size_t size);
  void Stop();
  // A page of the watched range was lost since Watch.
  bool Lost() const;
  // False when the process watches as many ranges as it can already.
  bool Ready() const { return slot_ >= 0; }

 private:
  int slot_ = -1;  // of the process's table of watched ranges; -1: it is full
};

}  // namespace zelq
