/*
 * Lets controls read and write fields of TSrDlog as uint32_t, int or bool without knowing each
 * field's type. The functions hold only the member pointer and get the record as an argument, so a
 * binding works on any record.
 */
#pragma once
// Getter and setter pairs of the condition dialog's bindings, made from the
// record's member pointers.

#include <cstdint>
#include <functional>
#include <utility>

#include "screens/racelist/dlog_sr.h"

namespace zelq::srbind {

template <class T>
std::function<uint32_t(const TSrDlog&)> GetSet(T TSrDlog::*m) {
  return [m](const TSrDlog& c) { return static_cast<uint32_t>(c.*m); };
}
template <class T>
std::function<void(TSrDlog&, uint32_t)> PutSet(T TSrDlog::*m) {
  // The cast keeps only what T can hold: with a uint8_t field, 300 would be stored as 44. Callers
  // must pass values in range.
  return [m](TSrDlog& c, uint32_t v) { c.*m = static_cast<T>(v); };
}
template <class T>
std::function<int(const TSrDlog&)> GetInt(T TSrDlog::*m) {
  return [m](const TSrDlog& c) { return static_cast<int>(c.*m); };
}
template <class T>
std::function<void(TSrDlog&, int)> PutInt(T TSrDlog::*m) {
  return [m](TSrDlog& c, int v) { c.*m = static_cast<T>(v); };
}
inline std::function<bool(const TSrDlog&)> GetBool(bool TSrDlog::*m) {
  return [m](const TSrDlog& c) { return c.*m; };
}
inline std::function<void(TSrDlog&, bool)> PutBool(bool TSrDlog::*m) {
  return [m](TSrDlog& c, bool v) { c.*m = v; };
}
// A range's neutral pair.
template <class T>
std::function<void(TSrDlog&)> Neutral(T TSrDlog::*low, T TSrDlog::*high, T lowValue, T highValue) {
  // Captured by value, as the function outlives this call.
  return [=](TSrDlog& c) {
    c.*low = lowValue;
    c.*high = highValue;
  };
}

}  // namespace zelq::srbind
