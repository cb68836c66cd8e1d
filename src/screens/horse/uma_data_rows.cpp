#include "screens/horse/uma_data_rows.h"

namespace zelq {

const std::vector<int>& UmaDefaultGridItems() {
  // Date, interval, meeting, race, runners, number, popularity, mark,
  // finish, jockey, weight, surface, distance, going, time, margin,
  // corrected time, corners, last 3F, body weight and its change, odds,
  // placed horse.
  static const std::vector<int> items = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                         16, 17, 21, 23, 55, 24, 30};
  return items;
}

}  // namespace zelq
