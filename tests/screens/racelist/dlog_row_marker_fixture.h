#pragma once
// The fixture of the marking command tests: a host that counts the passes
// and redraws, a source of comments, work texts and loaded horses by row,
// and rows of hand-made races.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_row_marker.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {

class MarkHostCounter : public MarkRowsHost {
 public:
  void SuspendDrawing(bool on) override {
    suspended = on;
    if (on) ++suspends;
  }
  void ShowBusy(bool on) override { busy += on ? 1 : 0; }
  void RedrawMarks() override {
    EXPECT_FALSE(suspended);
    ++redraws;
  }
  bool suspended = false;
  int suspends = 0, busy = 0, redraws = 0;
};

// Comments, work texts and loaded horses by row index.
class MarkTestSource : public ListItemSource {
 public:
  const TUList* FindGroupHorse(std::string_view key, int* index) override {
    for (size_t i = 0; i < horses.size(); ++i) {
      if (horses[i].Key() == key) {
        *index = static_cast<int>(i);
        return &horses[i];
      }
    }
    return nullptr;
  }
  std::string GroupRowSubText(int index, int) override {
    return horses[static_cast<size_t>(index)].OwnerName;
  }
  std::string CommentItemText(int item, size_t row) override { return comments[{item, row}]; }
  std::string LookupWorkDataText(int list, size_t row) override { return work[{list, row}]; }
  std::vector<TUList> horses;
  std::map<std::pair<int, size_t>, std::string> comments, work;
};

// A run of race key `key8` (racecourse, year, meeting, day, race) on mmdd.
inline OS_UD RowRun(const std::string& key8, int horse, const std::string& mmdd = "0602") {
  OS_UD r;
  r.OSJyoCD = key8.substr(0, 2);
  r.OSYear = key8.substr(2, 2);
  r.OSKai = key8[4];
  r.OSNichi = key8[5];
  r.OSRaceNum = key8.substr(6, 2);
  r.OSUmaban = (horse < 10 ? "0" : "") + std::to_string(horse);
  r.OSMonth = mmdd.substr(0, 2);
  r.OSDay = mmdd.substr(2, 2);
  r.OSStatus = kRunLoaded;
  r.OSTorokuTosu = 16;
  return r;
}

class RowMarkerTest : public test::VlmTest {
 protected:
  RowMarkerTest() {
    marker_.data.rows = &rows_;
    marker_.data.source = &source_;
  }
  // Rows of one race, horse numbers 1..n.
  void MakeRows(int n) {
    rows_.clear();
    for (int h = 1; h <= n; ++h) rows_.push_back(RowRun("05242311", h));
  }
  std::set<size_t> Marked() const {
    std::set<size_t> out;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if ((rows_[i].OSRowFlag & kRowFlagMarked) != 0) out.insert(i);
    }
    return out;
  }
  void AnswerRange(int low, int high) {
    dialogs_.onRange = [low, high](RangeInputRequest& r) {
      r.low = low;
      r.high = high;
      return true;
    };
  }
  // Answers the input boxes in turn.
  void AnswerTexts(std::vector<std::string> answers) {
    dialogs_.onText = [answers, n = size_t{0}](std::string* text) mutable {
      if (n >= answers.size()) return false;
      *text = answers[n++];
      return true;
    };
  }
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }

  test::FakeCommonDialogs dialogs_;
  MarkHostCounter host_;
  MarkTestSource source_;
  std::vector<OS_UD> rows_;
  RowMarker marker_{host_};
};

}  // namespace zelq
