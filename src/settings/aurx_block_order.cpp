/*
 * Puts the blocks and index entries of a rebuild back in the order of the old files. The horses
 * are ranked first, those of the old index by block number and the rest in built order; first
 * blocks and index are then written together from that ranking. Continuations go to their old
 * places, and the remaining ones follow in the same ranking. The maps hold views into `built`, so
 * block bytes are copied only when appended to the result.
 */
#include "settings/aurx_block_order.h"

#include <map>
#include <set>
#include <vector>

#include "foundation/record_fields.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

using namespace uma;

constexpr size_t kNumberAt = 3;  // block: count or continuation number; entry: block number

}  // namespace

UmaRaceFileSet KeepOldBlockNumbers(const UmaRaceFileSet& built, std::string_view oldIndex,
                                   std::string_view oldMore) {
  std::map<Serial, std::string_view> firsts;
  std::vector<Serial> builtOrder;
  for (size_t at = 0; at + kBlockSize <= built.first.size(); at += kBlockSize) {
    const Serial s = SerialAt(built.first.data() + at);
    if (firsts.emplace(s, std::string_view(built.first).substr(at, kBlockSize)).second) {
      builtOrder.push_back(s);
    }
  }
  // The old index's serials by their block numbers.
  std::map<int, Serial> oldByBlock;
  for (size_t at = 0; at + kRaceIndexEntrySize <= oldIndex.size(); at += kRaceIndexEntrySize) {
    // The number is stored low byte first: bytes 2 and 1 give 2 + 256 = 258. Without the casts a
    // byte above 127 could turn negative.
    const int block = static_cast<uint8_t>(oldIndex[at + kNumberAt]) |
                      (static_cast<uint8_t>(oldIndex[at + kNumberAt + 1]) << 8);
    oldByBlock.try_emplace(block, SerialAt(oldIndex.data() + at));
  }
  std::vector<Serial> order;
  std::set<Serial> placed;
  for (const auto& [block, s] : oldByBlock) {
    // Old A, B, C and built C, D, A give A, C, D here, numbered 0, 1, 2 below.
    if (firsts.count(s) && placed.insert(s).second) order.push_back(s);
  }
  for (const Serial s : builtOrder) {
    if (placed.insert(s).second) order.push_back(s);
  }

  UmaRaceFileSet out;
  for (size_t b = 0; b < order.size() && b <= static_cast<size_t>(kMaxNumber); ++b) {
    out.first.append(firsts[order[b]]);
    char entry[kRaceIndexEntrySize];
    PutSerial(order[b], entry);
    PutUInt16(static_cast<uint32_t>(b), entry + kNumberAt);
    out.index.append(entry, sizeof entry);
  }
  std::map<std::pair<Serial, int>, std::string_view> more;
  for (size_t at = 0; at + kBlockSize <= built.more.size(); at += kBlockSize) {
    const Serial s = SerialAt(built.more.data() + at);
    // Of two blocks with the same serial and number the first is kept.
    more.try_emplace({s, static_cast<uint8_t>(built.more[at + kNumberAt])},
                     std::string_view(built.more).substr(at, kBlockSize));
  }
  for (size_t at = 0; at + kBlockSize <= oldMore.size(); at += kBlockSize) {
    const auto it = more.find({SerialAt(oldMore.data() + at), static_cast<uint8_t>(oldMore[at + kNumberAt])});
    if (it == more.end()) continue;
    out.more.append(it->second);
    // Erasing marks the block as written, so neither a repeated old block nor the passes below
    // append it again.
    more.erase(it);
  }
  for (const Serial s : order) {
    // Keys sort by serial, then number, so this yields one horse's remaining blocks in ascending
    // number.
    for (auto it = more.lower_bound({s, 0}); it != more.end() && it->first.first == s;) {
      out.more.append(it->second);
      it = more.erase(it);
    }
  }
  // Continuations of horses without a first block stay behind the others.
  for (const auto& [k, block] : more) out.more.append(block);
  return out;
}

}  // namespace zelq
