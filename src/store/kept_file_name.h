#pragma once
// A store file's name kept between the records of a registration, which ask
// for the same few names over and over: made again when the data folder or
// the current year (which widens two-digit years in names) it was made
// under changed. Private to store/.

#include <array>
#include <cstddef>
#include <string>

namespace zelq {

class KeptFileName {
 public:
  // The kept name, or make() when the folder or current year differ.
  template <typename Make>
  const std::string& Get(const std::string& folder, int curYear, Make make) {
    if (path_.empty() || curYear_ != curYear || folder_ != folder) {
      path_ = make();
      folder_ = folder;
      curYear_ = curYear;
    }
    return path_;
  }
  // Made again at the next Get.
  void Clear() { path_.clear(); }

 private:
  std::string folder_, path_;
  int curYear_ = 0;
};

// Kept names of one kind of file by a small number (a birth year and part):
// a number outside the table has its name made each time.
template <size_t N>
class KeptFileNames {
 public:
  template <typename Make>
  const std::string& Get(int index, const std::string& folder, int curYear, Make make) {
    if (index < 0 || static_cast<size_t>(index) >= N) return odd_ = make();
    return names_[static_cast<size_t>(index)].Get(folder, curYear, make);
  }

 private:
  std::array<KeptFileName, N> names_;
  std::string odd_;
};

}  // namespace zelq
