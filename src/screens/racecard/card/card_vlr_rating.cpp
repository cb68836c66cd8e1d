// The horse-type ratings of the VLX index (developer mode): cells 11 to 17
// of a runner's row from the rating files the horse-type rating screen
// writes under the text-output folder, "VLRD/yymm/VLR_<E|W><age>.TXT".
#include <filesystem>
#include <fstream>
#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/horse_ages.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

constexpr size_t kVlrRecord = 40;
constexpr size_t kVlrBlock = 4000;
// A rating record: the horse's name, five two-digit ratings three bytes
// apart, and the total.
namespace vlr {
constexpr TextPart kName{0, 18};
constexpr TextPart kRating{19, 2};  // the first of five
constexpr int kRatingStep = 3;
constexpr TextPart kTotal{34, 4};
}  // namespace vlr

bool VlrFileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(SjisToPath(name), ec);
}

// The rating file of the runner, or empty when there is none.
std::string VlrFileOf(const RaceCard& card, const O_UD& runner, std::string* shown) {
  const Denma& h = card.header;
  int year = StrToIntZ(h.year);
  int month = StrToIntZ(h.month) - 1;
  const int day = StrToIntZ(h.dayOfMonth);
  if (day < 12 || (day == 12 && h.weekday == 2)) --month;
  if (month < 1) {
    month += 12;
    year = (year + 99) % 100;
  }
  const char side = runner.OUChok.KCArea == 1 ? 'E' : runner.OUChok.KCArea == 2 ? 'W' : '\0';
  if (side == '\0') return {};
  const std::string folder = StrFormat("%2.2d%2.2d", year, month);
  const int age = UmaAgeAtYearOld(runner.OUIndex.UXCode.str(), h.year);
  if (age < 4) return {};
  const std::string second = age == 4 ? "3" : "4U";
  for (const char last : {side, 'A'}) {
    const std::string base = folder + "/VLR_" + last;
    for (const std::string& tail : {std::string("3U"), second}) {
      const std::string name = Vlm().TextOutDir + "VLRD/" + base + tail + ".TXT";
      if (VlrFileExists(name)) {
        *shown = folder + "\\VLR_" + last + tail;
        return name;
      }
    }
  }
  return {};
}

}  // namespace

void ReadVlrRating(RaceCard& card, int row) {
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size())) return;
  if (card.header.classCode < 16 || card.jumpRace) return;
  if (static_cast<int>(card.indexes.rows.size()) < row) return;
  const O_UD& runner = card.runners[static_cast<size_t>(row - 1)];
  std::string shown;
  const std::string name = VlrFileOf(card, runner, &shown);
  if (name.empty()) return;
  std::ifstream in(SjisToPath(name), std::ios::binary);
  if (!in) return;
  const std::string horse = runner.OUIndex.UXName.str();
  std::string padded = horse.substr(0, vlr::kName.len);
  padded.resize(vlr::kName.len, ' ');
  CardIndexRow& out = card.indexes.rows[static_cast<size_t>(row - 1)];
  std::string block(kVlrBlock, '\0');
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(kVlrBlock));
    const size_t got = static_cast<size_t>(in.gcount());
    for (size_t at = 0; at + kVlrRecord <= got; at += kVlrRecord) {
      const std::string_view rec(block.data() + at, kVlrRecord);
      if (FieldView(rec, vlr::kName) != padded) continue;
      for (int f = 0; f < 5; ++f) {
        out.vlx[static_cast<size_t>(11 + f)] = FieldView(rec, vlr::kRating.Part(vlr::kRatingStep * f, 2));
      }
      out.vlx[16] = FieldView(rec, vlr::kTotal);
      out.vlx[17] = shown;
      return;
    }
    if (got < kVlrBlock) break;
  }
}

}  // namespace zelq
