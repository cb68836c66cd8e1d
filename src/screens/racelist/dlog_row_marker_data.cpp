// The marking tests on what the window loaded beside the rows: the horse
// data, payouts and external indexes, comments and work texts, and the
// about-half selections.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_regex.h"
#include "foundation/text_scan.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_row_marker.h"

namespace zelq {
namespace {

constexpr uint16_t kHorseDeregistered = 0x0001;
constexpr uint16_t kHorseInStable = 0x4000;
// Comment items of the row and of its previous run (RowCommentText).
constexpr int kFirstCommentItem = 74;
constexpr int kFirstPrevCommentItem = 143;
constexpr int kCommentItems = 5;
// The owner name of a race-time owner text follows its 6-character code.
constexpr size_t kOwnerNameAt = 6, kOwnerNameBytes = 70;

MarkTest PassIf(bool b) { return b ? MarkTest::kPass : MarkTest::kFail; }

// "ワークデータ1" .. "前走ワークデータ4": lists 3 and 4 are the previous run's.
std::string WorkLabel(int list) {
  return (list >= 2 ? SJ(u8"前走") : std::string()) + SJ(u8"ワークデータ") +
         std::to_string(list + 1);
}

// One bound typed into the input box, trimmed.
bool AskBound(const char8_t* title, const char8_t* prompt, std::string* text) {
  std::string typed;
  if (!Dialogs().InputText(detail::SjisFromU8(title), detail::SjisFromU8(prompt), &typed))
    return false;
  *text = std::string(TrimView(typed));
  return true;
}

}  // namespace

double WorkNumber(std::string_view text) { return StrToFloatZ(ScanNumberText(text)); }

// Both bounds are inclusive in the cases that go through `in`. The kRensho, kAny and kNotSantan
// cases pass when one of several payouts reaches `low`, and they ignore `high`.
bool PayoutPasses(const OS_UD& r, int kind, int64_t low, int64_t high) {
  const auto in = [&](int64_t v) { return v >= low && v <= high; };
  switch (kind) {
    case kPayoutTan:
      return in(r.OSPayTan);
    case kPayoutFuku:
      return in(r.OSPayFuku);
    case kPayoutWaku:
      return in(r.OSPayWaku);
    case kPayoutUmaren:
      return in(r.OSPayUmaren);
    case kPayoutUmatan:
      return in(r.OSPayUmatan);
    case kPayoutSanfuku:
    case kPayoutSanfuku10Man:
      return in(r.OSPaySanfuku);
    case kPayoutSantan:
    case kPayoutSantan10Man:
    case kPayoutSantan100Man:
    case kPayoutSantan1000Man:
      return in(r.OSPaySantan);
    case kPayoutRensho:
      return r.OSPayWaku >= low || r.OSPayUmaren >= low;
    case kPayoutAny:
    case kPayoutNotSantan: {
      // Six payouts count for both kinds here. OSPaySantan is added only for kPayoutAny, so a row
      // whose only large payout is OSPaySantan passes that kind and fails kPayoutNotSantan.
      const bool others = r.OSPayTan >= low || r.OSPayFuku >= low || r.OSPayWaku >= low ||
                          r.OSPayUmaren >= low || r.OSPayUmatan >= low || r.OSPaySanfuku >= low;
      return others || (kind == kPayoutAny && r.OSPaySantan >= low);
    }
    case kPayoutNinkiFuku:
      return in(r.OSNinkiFuku);
    case kPayoutNinkiWaku:
      return in(r.OSNinkiWaku);
    case kPayoutNinkiUmaren:
      return in(r.OSNinkiUmaren);
    case kPayoutNinkiUmatan:
      return in(r.OSNinkiUmatan);
    case kPayoutNinkiSanfuku:
      return in(r.OSNinkiSanfuku);
    case kPayoutNinkiSantan:
      return in(r.OSNinkiSantan);
    case kPayoutIndexRank:
      return in(r.OSIndexRank);
    case kPayoutIndexValue:
      return in(r.OSIndexValue);
    // An unlisted kind matches no row, so a new menu tag marks nothing until it has a case here.
    default:
      return false;
  }
}

// The tag packs two choices: tag / 2 picks the flag bit and an odd tag inverts the test. Tag 3,
// for example, passes horses whose kHorseInStable bit is clear.
int RowMarker::mmMarkNowCondClick(int tag) {
  if (tag < 0 || tag > 3) return 0;
  MarkCourse c;
  c.check = [&] {
    return data.horsesLoaded ? std::string() : SJ(u8"馬データを読み込んで下さい.(F11)");
  };
  c.test = [&](size_t i) {
    int index = 0;
    const TUList* horse = data.source->FindGroupHorse(rows()[i].OSUma.UXCode.view(), &index);
    // A horse missing from the loaded data fails the inverted tags as well, so "bit not set" never
    // covers "horse unknown".
    if (horse == nullptr) return MarkTest::kFail;
    const uint16_t bit = tag < 2 ? kHorseDeregistered : kHorseInStable;
    const bool set = (horse->Entry.UXFlag & bit) != 0;
    return PassIf(tag % 2 == 0 ? set : !set);
  };
  return Run(c).marked;
}

// Passes rows whose owner at race time differs from the owner text now held for the horse. It
// needs both data sets loaded, and a row with no race-time owner or no loaded horse fails instead
// of counting as a change.
int RowMarker::mmMarkTradeClick(int) {
  MarkCourse c;
  c.progress = true;
  c.check = [&] {
    if (!data.horsesLoaded) return SJ(u8"馬データを読み込んで下さい (F11)");
    if (!data.ownersLoaded) return SJ(u8"「レース当時の馬主」を読み込んで下さい(検索メニュー内)");
    return std::string();
  };
  c.test = [&](size_t i) {
    const OS_UD& r = rows()[i];
    int index = 0;
    // The emptiness test comes first, which spares the horse lookup for rows without an owner
    // text. The lookup also fills `index`, which the GroupRowSubText call below depends on.
    if (r.OSBanusiName.empty() ||
        data.source->FindGroupHorse(r.OSUma.UXCode.view(), &index) == nullptr) {
      return MarkTest::kFail;
    }
    const std::string_view then =
        r.OSBanusiName.size() > kOwnerNameAt
            ? std::string_view(r.OSBanusiName).substr(kOwnerNameAt, kOwnerNameBytes)
            : std::string_view();
    const std::string now = data.source->GroupRowSubText(index, r.OSRepeat);
    // Both names are trimmed, so a difference in padding alone is not taken for a change of owner.
    return PassIf(TrimView(then) != TrimView(now));
  };
  return Run(c).marked;
}

// The tag is split as how * 100 + kind. With how 0 the lower bound is fixed, with 1 the user
// enters a payout range, with 2 a popularity range, and tags 390 and 491 ask for an external index
// rank or value. Tag 253, for example, gives how 2 and kind 53, preset to 1 to 9999.
int RowMarker::mmMarkMankenClick(int tag) {
  const int how = tag / 100, kind = tag % 100;
  int low = 0, high = 999999999;
  MarkCourse c;
  c.progress = true;
  if (how == 0 && kind <= 13) {
    // Kinds 8 and 10 start at 100000, 11 at 1000000, 13 at 10000000 and the others at 10000.
    // `high` stays at 999999999, so in practice only the lower bound selects.
    low = kind == 8 || kind == 10 ? 100000 : kind == 11 ? 1000000 : kind == 13 ? 10000000 : 10000;
  } else if (how == 1 && kind <= 9) {
    c.input = [&] {
      return InputRangeEx(low, high, 0, 999999999, 0, "%1d",
                          SJ(u8"マークする配当の範囲を指定して下さい"), SJ(u8"円"), 1, 0, 0);
    };
  } else if (how == 2 &&
             (kind == 51 || kind == 52 || kind == 53 || kind == 54 || kind == 55 || kind == 59)) {
    low = 1;
    high = 9999;
    c.input = [&] {
      return InputRangeEx(low, high, 1, 9999, 0, "%1d",
                          SJ(u8"マークする配当の人気の範囲を指定して下さい"), SJ(u8"人気"), 1, 0,
                          0);
    };
  } else if (tag == 390 || tag == 491) {
    c.check = [&] {
      return data.extIndexKind != 0 ? std::string()
                                    : SJ(u8"外部指数ファイルが読み込まれていません");
    };
    low = tag == 390 ? 1 : -99999;
    high = tag == 390 ? 18 : 999999;
    c.input = [&] {
      if (tag == 390) {
        return InputRangeEx(low, high, 1, 18, 0, "%1d",
                            SJ(u8"マークする外部指数順位の範囲を指定して下さい"), SJ(u8"位"), 1, 0,
                            0);
      }
      return InputRangeEx(low, high, -99999, 999999, 0, "%1d",
                          SJ(u8"マークする外部指数の範囲を指定して下さい"), "", 1, 0, 0);
    };
  } else {
    return 0;
  }
  // `low` and `high` are captured by reference, so the test reads the values that the input step
  // wrote into them. Capturing copies would freeze the presets.
  c.test = [&](size_t i) { return PassIf(PayoutPasses(rows()[i], kind, low, high)); };
  return Run(c).marked;
}

// The tag is op * 10 + use. Use 0 reads the first work list, 1 the second and 2 combines both. A
// single list goes only with kWorkOpValue, and the arithmetic and comparison operations require
// use 2.
int RowMarker::mmMakWorkRangeClick(int tag) {
  const int use = tag % 10, op = tag / 10;
  const bool known =
      (op == kWorkOpValue && use <= 1) ||
      (use == 2 && ((op >= kWorkOpSum && op <= kWorkOpQuotient) ||
                    (op >= kWorkOpEqual && op <= kWorkOpBelow)));
  if (!known) return 0;
  // These defaults matter for the comparison operations, which ask for no bounds. Their result is
  // 1 or 0, and the window 0.5 to 2.0 accepts 1 and rejects 0, so they can share the final range
  // test.
  double low = 0.5, high = 2.0;
  MarkCourse c;
  c.check = [&] {
    // Use 2 satisfies both conditions, so a combined operation needs both lists loaded, while a
    // single-list operation checks only its own.
    if (use != 1 && !data.workLoaded[0]) return SJ(u8"ワークデータ１にデータがありません");
    if (use != 0 && !data.workLoaded[1]) return SJ(u8"ワークデータ２にデータがありません");
    return std::string();
  };
  // This relies on the numeric order of the kWorkOp values: those up to kWorkOpQuotient yield a
  // number to be ranged, and the later ones are comparisons. Reordering them would change which
  // commands ask for bounds.
  if (op <= kWorkOpQuotient) {
    c.input = [&] {
      std::string lowText, highText;
      if (!AskBound(u8"下限指定", u8"下限値を指定して下さい(実数可)", &lowText)) return false;
      if (!AskBound(u8"上限指定", u8"上限値を指定して下さい(実数可)", &highText)) return false;
      low = StrToFloatZ(lowText);
      high = StrToFloatZ(highText);
      TVLM& v = Vlm();
      // Equal bounds are accepted and select one exact value. Reversed bounds are reported and
      // refused, not swapped.
      if (low > high) {
        v.messenger().Show(
            SJ(u8"指定された値の範囲が不正です.\r\n\r\n[") + lowText + SJ(u8"～") + highText + "]",
            MessageKind::kWarning);
        return false;
      }
      if (v.DeveloperMode) {
        char shown[96];
        std::snprintf(shown, sizeof shown, "[ %g %s %g ]", low, SJ(u8"～").c_str(), high);
        v.messenger().Show(shown, MessageKind::kInformation);
      }
      return true;
    };
  }
  c.test = [&](size_t i) {
    const std::string t1 = data.source->LookupWorkDataText(0, i);
    const std::string t2 = data.source->LookupWorkDataText(1, i);
    // Blank texts are rejected before any conversion, so a row without work data is not compared
    // as if it held a number.
    const bool has1 = !TrimView(t1).empty(), has2 = !TrimView(t2).empty();
    double value = 0;
    if (op == kWorkOpValue) {
      if (!(use == 0 ? has1 : has2)) return MarkTest::kFail;
      value = WorkNumber(use == 0 ? t1 : t2);
    } else {
      if (!has1 || !has2) return MarkTest::kFail;
      const double a = WorkNumber(t1), b = WorkNumber(t2);
      switch (op) {
        case kWorkOpSum:
          value = a + b;
          break;
        case kWorkOpDifference:
          value = a - b;
          break;
        case kWorkOpProduct:
          value = a * b;
          break;
        case kWorkOpQuotient:
          // A zero divisor fails the row, which keeps an infinite or undefined quotient out of the
          // range test.
          if (b == 0) return MarkTest::kFail;
          value = a / b;
          break;
        case kWorkOpEqual:
          value = a == b ? 1 : 0;
          break;
        case kWorkOpAtLeast:
          value = a >= b ? 1 : 0;
          break;
        case kWorkOpAbove:
          value = a > b ? 1 : 0;
          break;
        case kWorkOpAtMost:
          value = a <= b ? 1 : 0;
          break;
        default:
          value = a < b ? 1 : 0;
          break;
      }
    }
    return PassIf(value >= low && value <= high);
  };
  return Run(c).marked;
}

// The dialog exchanges its options through the shared state, so they are loaded before the call
// and read back after it. Changed options are kept even when the dialog is cancelled, whereas
// searchText is replaced only on confirmation.
bool RowMarker::SearchDialog(const std::string& label) {
  // The dialog opens with this window's last text and options.
  SharedState& s = Shared();
  s.FindMatchCase = matchCase;
  s.FindRegex = regex;
  std::string text = searchText;
  const bool confirmed =
      InputFindText(label + SJ(u8"内に入力した文字が含まれるデータをマークします"), text);
  matchCase = s.FindMatchCase;
  regex = s.FindRegex;
  if (!confirmed) return false;
  searchText = text;
  return true;
}

MarkTest RowMarker::Contains(const std::string& text) {
  // matchCase is negated because the third argument of MatchText asks for case to be ignored.
  const MatchResult m = MatchText(searchText, text, !matchCase, regex);
  if (m.error.empty()) return PassIf(m.matched);
  Vlm().messenger().Show(
      SJ(u8"検索/置換文字列が不正あるいは未対応ですのでクリアして中断します 「") + searchText +
          SJ(u8"」"),
      MessageKind::kWarning);
  // Cleared only after the message has quoted it, so the rejected pattern is not offered again
  // when the dialog next opens. The kStop result differs from kFail to end the marking, not just
  // reject this row.
  searchText.clear();
  return MarkTest::kStop;
}

// The tag is kind * 100 + item. Kinds 0 and 2 test for non-blank text, 1 and 3 search it, and 2
// and 3 read the previous run. Items 0 to 4 are single comments, 50 means all five, and 8 and 9
// are work lists. Kind 9 searches work list 0 to 3 directly.
int RowMarker::mmMarkCommClick(int tag) {
  const int kind = tag / 100, item = tag % 100;
  const bool comments = (item <= 4 || item == 50) && kind <= 3;
  const bool works = (kind == 0 || kind == 2) && (item == 8 || item == 9);
  const bool searchWork = kind == 9 && item <= 3;
  if (!comments && !works && !searchWork) return 0;
  const bool search = kind == 1 || kind == 3 || searchWork;
  // Tag 302 searches comment item 143 + 2 = 145. Tag 209 reads work list 9 - 8 + 2 = 3. For
  // comment commands `list` is -1, which the lambdas below use to tell the two sources apart.
  const int firstItem = kind >= 2 && !searchWork ? kFirstPrevCommentItem : kFirstCommentItem;
  // The work list read: 0, 1 or the previous run's 2, 3.
  const int list = searchWork ? item : works ? item - 8 + (kind == 2 ? 2 : 0) : -1;
  MarkCourse c;
  c.progress = true;
  c.check = [&] {
    // Kind 9 skips this condition even for lists 2 and 3, for which only the list's own loaded
    // flag is checked.
    if ((kind == 2 || kind == 3) && (data.zenLoaded == 0 || data.zenRows == nullptr)) {
      return SJ(u8"検索を行なうには、事前に前走成績を読み込んで下さい (Shift+F11)");
    }
    if (list >= 0 && !data.workLoaded[static_cast<size_t>(list)])
      return WorkLabel(list) + SJ(u8"を事前に読み込んで下さい");
    return std::string();
  };
  if (search)
    c.input = [&] { return SearchDialog(list >= 0 ? WorkLabel(list) : SJ(u8"コメント")); };
  c.test = [&](size_t i) {
    if (list >= 0) {
      const std::string text = data.source->LookupWorkDataText(list, i);
      return search ? Contains(text) : PassIf(!TrimView(text).empty());
    }
    const int first = item == 50 ? 0 : item, last = item == 50 ? kCommentItems - 1 : item;
    for (int k = first; k <= last; ++k) {
      const std::string text = data.source->CommentItemText(firstItem + k, i);
      const MarkTest t = search ? Contains(text) : PassIf(!TrimView(text).empty());
      // The first comment that passes settles the row. A kStop from Contains also leaves here at
      // once, so a bad pattern is reported once and not again for each remaining comment.
      if (t != MarkTest::kFail) return t;
    }
    return MarkTest::kFail;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkMatch12Click(int tag) {
  if (tag < 0 || tag > 2) return 0;
  MarkCourse c;
  c.progress = true;
  c.check = [&] {
    if (!data.workLoaded[0]) return SJ(u8"ワークデータ１を事前に読み込んで下さい");
    if (!data.workLoaded[1]) return SJ(u8"ワークデータ２を事前に読み込んで下さい");
    return std::string();
  };
  c.test = [&](size_t i) {
    const std::string t1 = data.source->LookupWorkDataText(0, i);
    const std::string t2 = data.source->LookupWorkDataText(1, i);
    // Texts are compared as stored, including any padding; trimming only decides whether they are
    // blank. One blank test is enough here, since equal texts are blank together.
    if (tag == 0) return PassIf(!TrimView(t1).empty() && t1 == t2);
    // The blank test is essential: an empty string is found in every text, so without it each row
    // lacking the first work text would pass. Tag 2 does the same with the two lists exchanged.
    if (tag == 1) return PassIf(!TrimView(t1).empty() && t2.find(t1) != std::string::npos);
    return PassIf(!TrimView(t2).empty() && t1.find(t2) != std::string::npos);
  };
  return Run(c).marked;
}

int RowMarker::mmMarkRandomClick(int tag) {
  if (tag < kRandomMarkRandom || tag > kRandomMarkEvenRaces) return 0;
  // Reseeding on each call makes the draws repeat when fixedSeed is set and the rows are the same.
  // Otherwise the clock gives a new seed.
  random_.seed(fixedSeed ? *fixedSeed
                         : static_cast<uint32_t>(
                               std::chrono::steady_clock::now().time_since_epoch().count()));
  std::uniform_int_distribution<int> draw(0, 99);
  MarkCourse c;
  c.test = [&](size_t i) {
    const OS_UD& r = rows()[i];
    switch (tag) {
      case kRandomMarkRandom:
        // Half of the values 0 to 99 are odd, so each row has an even chance of its own. The
        // number of marked rows therefore varies around half.
        return PassIf(draw(random_) % 2 == 1);
      case kRandomMarkLatterHalf:
        // Passes the lower row indexes: with five rows, 0, 1 and 2 pass because 0, 2 and 4 are
        // below 5.
        return PassIf(2 * i < rows().size());
      case kRandomMarkEvenRows:
        // Indexes start at 0, so the odd ones are the second, fourth and later even-numbered rows.
        return PassIf(i % 2 == 1);
      case kRandomMarkEvenDays:
        return PassIf(StrToIntZ(r.OSDay.view()) % 2 == 0);
      default:
        return PassIf(StrToIntZ(r.OSRaceNum.view()) % 2 == 0);
    }
  };
  return Run(c).marked;
}

}  // namespace zelq
