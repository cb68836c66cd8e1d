/*
 * Stores extractions as bits on the runners and brings them back. RecordExtraction clears one bit
 * on each runner, sets it on the shown ones and files an entry; ShowHistoryEntry finds the entry,
 * gathers the runners carrying its bit and makes them the rows again. An entry holds no row list,
 * so it is of use just with the runners whose bits were set with it.
 */
#include "screens/analysis/card_analysis/aden_history.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

bool RecordExtraction(CardAnalysis& a, AdenSelHistory& h, std::string_view time) {
  if (a.RowCount() == a.RunnerCount()) return false;
  int b = h.nextBit;
  // After bit 31 the counter stands at 32 and starts again at 0, which keeps the shift inside 32
  // bits.
  if (b >= kAdenHistoryLimit || b < 0) b = 0;
  const std::uint32_t m = 1u << b;
  for (TADen& d : a.Runners) d.SelHistory &= ~m;
  for (const int r : a.Rows) a.Runners[static_cast<size_t>(r)].SelHistory |= m;
  // The bit comes round again only after its old entry has gone.
  std::erase_if(h.entries, [b](const AdenHistoryEntry& e) { return e.bit == b; });
  AdenHistoryEntry e;
  e.title = a.SelTitle;
  e.text =
      std::string(time) + StrFormat(SJ(u8"　(%3d件)").c_str(), a.RowCount()) + "\t " + a.SelTitle;
  e.bit = b;
  h.entries.push_back(std::move(e));
  while (h.entries.size() > static_cast<size_t>(kAdenHistoryLimit))
    h.entries.erase(h.entries.begin());
  h.nextBit = b + 1;
  return true;
}

bool ShowHistoryEntry(CardAnalysis& a, const AdenSelHistory& h, int bit, const AdenEngineEnv& env) {
  const AdenHistoryEntry* entry = nullptr;
  for (const AdenHistoryEntry& e : h.entries) {
    if (e.bit == bit) entry = &e;
  }
  // Nothing has been changed yet on this return. Past it, the bit is one RecordExtraction gave
  // out, 0 to 31.
  if (entry == nullptr) return false;
  const std::uint32_t m = 1u << bit;
  ResetExtraction(a, env);
  std::vector<int> rows;
  for (int i = 0; i < a.RunnerCount(); ++i) {
    if ((a.Runners[static_cast<size_t>(i)].SelHistory & m) != 0) rows.push_back(i);
  }
  a.Rows = std::move(rows);
  AdenTallyRows(a);
  a.SelCode = 0;
  Resort(a, env.sort);
  if (!entry->title.empty()) {
    a.SelTitle = entry->title;
    a.SelTitleDirty = false;
  }
  return true;
}

std::string AdenHistoryHeading() {
  return SJ(u8"<<　抽出履歴　>>　\t実行時刻/件数/状態 (最大過去32回まで)");
}

std::string AdenHistoryEmptyText() { return SJ(u8"有効な抽出履歴がありません"); }

}  // namespace zelq
