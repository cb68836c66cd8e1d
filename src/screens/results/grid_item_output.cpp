/*
 * Turns a numbered grid item of one runner into HTML table cells or into separated text fields.
 * GridItemHtml and GridItemCsv both get the runner from GiRunner, which first gives the context's
 * prepare callback its chance, and then choose by item number in GiHtml or GiCsv. Items about
 * another run of the horse are first mapped to the matching previous-run item, so one switch
 * serves the previous, next and latest run. An item without a value still yields a blank cell or
 * its full number of empty fields, which keeps the columns aligned.
 */
#include "screens/results/grid_item_output.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/finish_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "screens/results/grid_csv_item_names.h"
#include "screens/results/results_horse_data.h"

namespace zelq {

namespace {

using GridFields = std::vector<std::string>;

// Built once and handed out by reference. The full-width blank gives the cell some content.
const std::string& GridEmptyCell() {
  static const std::string cell = "<TD>" + SJ(u8"　") + "</TD>";
  return cell;
}

std::string GiNum(long long v) { return StrFormat("%lld", v); }

// The horse name of the runner: both parts, blanks removed, 36 bytes at most.
std::string GiHorseName(const SU_SD& r) {
  return StripSpaces(std::string(r.Horse.UXName.view()) + r.NameRest, 36);
}

// "yellow", "aqua", "lime" for ranks 1 to 3.
std::string_view GiRankName(int rank) {
  switch (rank) {
    case 1: return "yellow";
    case 2: return "aqua";
    case 3: return "lime";
    // The empty view tells item 49 to fall back to silver.
    default: return {};
  }
}

// Another run of the horse: previous (0), next (1) or latest (2).
struct GiRun {
  bool loaded = false;
  // Both pointers lead into the SU_SD given to GiRunOf, so a GiRun must not outlive that runner.
  const std::string* id = nullptr;
  const SuRunDetail* run = nullptr;
  // Set for the next run only; the previous and latest runs leave it false.
  bool cardEntry = false;
};

GiRun GiRunOf(const SU_SD& r, int which) {
  static const std::string none;
  GiRun g;
  switch (which) {
    case 0:
      g.loaded = (r.ExtraFlags & kExtraPrevDetail) != 0;
      g.id = &r.Prev.PrevId;
      g.run = &r.Prev.Run;
      break;
    case 1:
      g.loaded = (r.ExtraFlags & kExtraNextDetail) != 0;
      g.id = &r.Next.NextId;
      g.run = &r.Next.Run;
      g.cardEntry = IsCardEntry(r.Next);
      break;
    default:
      g.loaded = (r.ExtraFlags & kExtraLatestDetail) != 0;
      g.id = &r.Latest.LatestId;
      g.run = &r.Latest.Run;
      break;
  }
  // An unloaded run gets a static empty id, so callers can test id->empty() without a null check.
  // The run pointer stays set too, but its values count only when `loaded` is true.
  if (!g.loaded) g.id = &none;
  return g;
}

// Reads two characters at the zero-based position `at`. Position 16 needs an id of at least 18
// characters; a shorter one gives 0.
int GiIdNumber(const std::string& id, size_t at) {
  return id.size() >= at + 2 ? StrToIntZ(std::string_view(id).substr(at, 2)) : 0;
}

// The run's bracket: 0 unless the run has an id with a place code.
int GiRunBracket(const GiRun& g) {
  if (!g.loaded || g.id->empty() || GiIdNumber(*g.id, 8) < 1) return 0;
  // The bracket depends on the field size as well as on the horse number, so it is computed from
  // the number in the id and the run's Runners.
  return UmabanToWaku(GiIdNumber(*g.id, 16), g.run->Runners);
}

// Items of another run: which run, and the item of the previous-run family.
int GiRunOfItem(int item, int* base) {
  // The result is the `which` of GiRunOf, and `base` is the previous-run item to handle it as:
  // item 173 gives run 1 with base 168, item 120 gives run 2 with base 65. On -1 `base` is left
  // unchanged.
  switch (item) {
    case 65: case 167: case 168: case 169: case 170: *base = item; return 0;
    case 88: *base = 65; return 1;
    case 172: case 173: case 174: case 175: *base = item - 5; return 1;
    case 120: *base = 65; return 2;
    default: return -1;
  }
}

// The HTML of an item: a built cell, a plain cell (tag + text), or empty.
std::string GiHtml(int item, const SU_SD& r) {
  // An empty string means there is nothing to show; GridItemHtml puts the blank cell in its place.
  const HtmlCellTags& tags = HtmlTags();
  auto plain = [](const std::string& tag, const std::string& text) { return tag + text + "</TD>"; };
  switch (item) {
    case 0:
      // The order of the tests is the priority: a refund hides everything else, then status 7,
      // then status 5, and only then does the placing pick the colour. Without those, Nyusen 3
      // gives aqua and Nyusen 8 gives blue with white text.
      if (r.RefundFlag) return HtmlCell(SJ(u8"返"), 2, "white", 0, 0, "red");
      if (r.IjoCode == 7) return HtmlCell(CircledNum(r.Chakujun), 2, {}, 0, 0, "lime");
      if (r.IjoCode == 5) return HtmlCell(ChakuMark(r.Chakujun, r.IjoCode), 2, {}, 0, 0, "lime");
      if (r.Nyusen >= 1 && r.Nyusen <= 5)
        return HtmlCell(ChakuMark(r.Chakujun, r.IjoCode), 2, {}, 0, 0, "aqua");
      return HtmlCell(ChakuMark(r.Chakujun, r.IjoCode), 2, "white", 0, 0, "blue");
    case 49: {
      if (r.RefundFlag) return HtmlCell(SJ(u8"返"), 12, {}, 0, 0, "red");
      if (r.IjoCode == 7) return HtmlCell(CircledNum(r.Chakujun), 12, {}, 0, 0, "lime");
      const std::string text = ChakuMark(r.Chakujun, r.IjoCode);
      if (r.IjoCode == 5) return HtmlCell(text, 12, {}, 0, 0, "lime");
      // Here the first three places have a colour each, so Nyusen 2 is aqua and Nyusen 4 silver.
      const std::string_view rank = GiRankName(r.Nyusen);
      return HtmlCell(text, 12, {}, 0, 0, rank.empty() ? std::string_view("silver") : rank);
    }
    case 202: return plain(tags.HtmlTdCenter, GiNum(r.Chakujun));
    case 203: return plain(tags.HtmlTdCenter, GiNum(r.Nyusen));
    case 204: return plain(tags.HtmlTdCenter, GiNum(r.IjoCode));
    case 2: return plain(tags.HtmlTdRight, GiNum(r.Umaban));
    case 4: case 50: return plain(tags.HtmlTdNowrap, HtmlEscape(GiHorseName(r)));
    case 7: return plain(tags.HtmlTdNowrapCenter, KinryoText(r.Kinryo, r.MinaraiCode));
    // In this and the following items a zero or blank value leaves the cell empty. GiCsv formats
    // the same values without that test, so the two outputs differ there.
    case 9: return r.RaceTime == 0 ? std::string() : plain(tags.HtmlTdRight, TimeToText(r.RaceTime));
    case 11:
      return TrimBlanks(r.Chakusa).empty() ? std::string()
                                           : plain(tags.HtmlTdNowrapRight, ChakusaText(r.Chakusa));
    case 16:
      return r.Ninki == 0 ? std::string()
                          : HtmlCell(GiNum(r.Ninki), 3, {}, static_cast<int>(Top3Color(r.Ninki, 0, 0)));
    case 17:
      // Odds are held in tenths, so 35 prints as 3.5. The colour follows the rank in Ninki, not
      // the size of the odds.
      return r.TanOdds == 0 ? std::string()
                            : HtmlCell(StrFormat("%3.1f", r.TanOdds / 10.0), 3, {},
                                       static_cast<int>(Top3Color(r.Ninki, 0, 0)));
    case 18: return r.BodyWeight == 0 ? std::string() : plain(tags.HtmlTdRight, Int3Text(r.BodyWeight));
    case 19:
      // 999 marks a missing difference; 0 is a real one and is printed.
      return r.WeightDiff == 999 ? std::string() : plain(tags.HtmlTdNowrapRight, IntToSignedStr(r.WeightDiff));
    case 21: return r.EarnedPrize == 0 ? std::string() : plain(tags.HtmlTdRight, GiNum(r.EarnedPrize));
    case 74: return "<TD>|</TD>";
    case 75: return "<TD>" + SJ(u8"┃") + "</TD>";
    case 76: return "<TD>" + SJ(u8"■") + "</TD>";
    case 109: return plain(tags.HtmlTdRight, GiNum(r.Prev.Career));
    case 116: {
      if ((r.ExtraFlags & kExtraLatestDetail) == 0) return {};
      // A negative interval prints as unknown and zero as no start since. Otherwise Interval 4
      // with RunsAfter 3 prints 4週/2戦, one less than RunsAfter.
      const int weeks = r.Latest.Interval;
      if (weeks < 0) return HtmlCell(SJ(u8"不明"), 12);
      if (weeks == 0) return HtmlCell(SJ(u8"以降未出走"), 12, "gray");
      return HtmlCell(StrFormat("%1d", weeks) + SJ(u8"週/") + StrFormat("%1d", r.Latest.RunsAfter - 1) + SJ(u8"戦"), 12);
    }
    default: break;
  }
  // Items not handled above are either about another run of the horse or have no HTML form.
  int base = 0;
  const int which = GiRunOfItem(item, &base);
  if (which < 0) return {};
  const GiRun g = GiRunOf(r, which);
  if (!g.loaded || g.id->empty()) return {};
  const SuRunDetail& run = *g.run;
  switch (base) {
    case 65: {
      const std::string text = std::string(SurfaceLetter(run.CourseFlags)) + StrFormat("%4.4d", run.Distance);
      std::string_view font;
      // With both low bits clear the text is blue, with bit 2 set it is green, and with bit 1
      // alone it keeps the default colour.
      if ((run.CourseFlags & 3) == 0) font = "blue";
      else if (run.CourseFlags & 2) font = "green";
      if (g.cardEntry) return HtmlCell(text, 10, font, static_cast<int>(RgbSwap(0xFFC0C0)));
      return HtmlCell(text, 10, font);
    }
    case 167: {
      // Background and font colour both follow the bracket number, so a run without a bracket gets
      // no cell of its own.
      const int b = GiRunBracket(g);
      if (b == 0) return {};
      return HtmlCell(ZenkakuNum2(b), 102, {}, static_cast<int>(WakuColor(static_cast<uint8_t>(b))),
                      static_cast<int>(WakuFontColor(static_cast<uint8_t>(b))));
    }
    case 168: {
      const int n = GiIdNumber(*g.id, 16);
      return n >= 1 ? plain(tags.HtmlTdCenter, GiNum(n)) : std::string();
    }
    case 169:
      return run.Runners == 0 ? std::string()
                              : plain(tags.HtmlTdNowrapRight, StrFormat("%1d", run.Runners) + SJ(u8"頭"));
    // Base 170, the corner positions, ends here: it has fields in GiCsv but no HTML cell.
    default: return {};
  }
}

// Appends as many empty fields as the item's header has names, so a missing value does not shift
// the columns behind it.
void GiEmptyFields(GridFields& f, int item) { f.insert(f.end(), static_cast<size_t>(GridItemFieldCount(item)), {}); }

// Each branch has to push as many fields as GridItemFieldCount gives for the item, since that is
// the number used when there is no value. The `return one(...)` form pushes the last field and
// leaves the function at once.
void GiCsv(GridItemContext& ctx, int item, const SU_SD& r, GridFields& f) {
  (void)ctx;
  auto one = [&f](std::string v) { f.push_back(std::move(v)); };
  switch (item) {
    // The raw placing and status code go out as two fields, where the HTML merges them into one
    // mark.
    case 0: one(GiNum(r.Chakujun)); return one(GiNum(r.IjoCode));
    case 49: one(GiNum(r.Nyusen)); return one(GiNum(r.IjoCode));
    case 202: return one(GiNum(r.Chakujun));
    case 203: return one(GiNum(r.Nyusen));
    case 204: return one(GiNum(r.IjoCode));
    case 2: return one(GiNum(r.Umaban));
    case 4: case 50: return one(GiHorseName(r));
    case 7: return one(KinryoText(r.Kinryo, r.MinaraiCode));
    case 9: return one(TimeToText(r.RaceTime));
    case 11: return one(ChakusaText(r.Chakusa));
    case 16: return one(GiNum(r.Ninki));
    case 17: return one(StrFormat("%3.1f", r.TanOdds / 10.0));
    case 18: return one(Int3Text(r.BodyWeight));
    case 19: return one(r.WeightDiff == 999 ? std::string() : IntToSignedStr(r.WeightDiff));
    case 21: return one(GiNum(r.EarnedPrize));
    case 74: return one("|");
    case 75: return one(SJ(u8"┃"));
    case 76: return one(SJ(u8"■"));
    case 109: return one(GiNum(r.Prev.Career));
    case 116: {
      if ((r.ExtraFlags & kExtraLatestDetail) == 0) return GiEmptyFields(f, item);
      const int weeks = r.Latest.Interval;
      // The text fills both fields, because the item has separate ones for weeks and runs.
      if (weeks < 0) { one(SJ(u8"不明")); return one(SJ(u8"不明")); }
      if (weeks == 0) { one(SJ(u8"以降未出走")); return one(SJ(u8"以降未出走")); }
      one(GiNum(weeks));
      return one(GiNum(r.Latest.RunsAfter - 1));
    }
    default: break;
  }
  int base = 0;
  const int which = GiRunOfItem(item, &base);
  if (which < 0) return GiEmptyFields(f, item);
  const GiRun g = GiRunOf(r, which);
  // GiRunOf sets the pointer even for a run that is not loaded, so this reference is valid; `with`
  // must be checked before its values are used.
  const SuRunDetail& run = *g.run;
  const bool with = g.loaded && !g.id->empty();
  switch (base) {
    case 65:
      if (!with) return GiEmptyFields(f, item);
      one(std::string(SurfaceNameLongJ(run.CourseFlags)));
      return one(StrFormat("%4.4d", run.Distance));
    case 167: {
      const int b = GiRunBracket(g);
      if (b == 0) return one({});
      // The next run's bracket carries a leading blank: item 172 gives " 5" where item 167 gives
      // "5".
      return one((item == 172 ? " " : "") + GiNum(b));
    }
    case 168: {
      const int n = with ? GiIdNumber(*g.id, 16) : 0;
      return one(n >= 1 ? GiNum(n) : std::string());
    }
    case 169: return one(with && run.Runners != 0 ? GiNum(run.Runners) : std::string());
    case 170:
      // One field per corner is pushed even without a run, so the number of fields never depends
      // on the data.
      for (uint8_t c : run.Corner) f.push_back(with && c != 0 ? GiNum(c) : std::string());
      return;
    default: return GiEmptyFields(f, item);
  }
}

// Runner numbers count from 1 and map to index runner - 1. Null comes back for missing race data
// or a number outside 1 to kResultSlots.
const SU_SD* GiRunner(GridItemContext& ctx, int item, int runner) {
  if (ctx.sd == nullptr || runner < 1 || runner > kResultSlots) return nullptr;
  // Called before the runner is read, so that the callback can fill in what the item needs. Item
  // numbers outside 0 to 219 are not passed on.
  if (ctx.prepare && item >= 0 && item < 220) ctx.prepare(runner, item);
  return &ctx.sd->Runners[static_cast<size_t>(runner - 1)];
}

}  // namespace

// Counts the commas in the item's header names and adds one: "a,b" gives 2, and an empty name
// still gives 1.
int GridItemFieldCount(int item) {
  const std::string& names = GridCsvItemNames(item);
  return 1 + static_cast<int>(std::count(names.begin(), names.end(), ','));
}

std::string GridItemHtml(GridItemContext& ctx, int item, int runner) {
  const SU_SD* r = GiRunner(ctx, item, runner);
  if (r == nullptr) return GridEmptyCell();
  const std::string cell = GiHtml(item, *r);
  // A built cell with no text inside counts as empty as well.
  if (!cell.empty() && cell != "<TD></TD>") return cell;
  // The timed-odds items fill two cells under their header.
  const bool twoCells = (item >= 159 && item <= 162) || (item >= 177 && item <= 180);
  return twoCells ? GridEmptyCell() + GridEmptyCell() : GridEmptyCell();
}

std::string GridItemCsv(GridItemContext& ctx, int item, int runner, char separator) {
  GridFields f;
  const SU_SD* r = GiRunner(ctx, item, runner);
  if (r == nullptr) GiEmptyFields(f, item);
  else GiCsv(ctx, item, *r, f);
  std::string text;
  for (size_t i = 0; i < f.size(); ++i) {
    // Separators stand between fields only, so an item with three empty fields yields two
    // separators.
    if (i > 0) text += separator;
    text += f[i];
  }
  return text;
}

}  // namespace zelq
