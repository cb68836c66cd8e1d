/*
 * Builds the whole header for one horse as plain data: texts, hints, colours, visibility flags and
 * the commands on offer. BuildUmaHeader runs the helpers in a fixed order over one UmaHeader, and
 * later steps override earlier ones, so the order matters. A non-null card selects card mode,
 * which adds the race entry and measures ages at the race date; otherwise the stored-horse
 * defaults and today's date apply. Source kind 3 hides the counts and money at the end, after the
 * helpers have filled them.
 */
#include "screens/horse/data/uma_header.h"

#include <span>

#include "foundation/blank_text.h"
#include "foundation/class_earnings.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/layoff_weeks.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "screens/racecard/card/card_denma.h"

namespace zelq {
namespace {

// Colours are written with blue in the high byte and red in the low one, so 0x0000FF is red.
constexpr Color kHdrYellow = 0x00FFFF, kHdrLime = 0x00FF00, kHdrAqua = 0xFFFF00;
constexpr Color kHdrRed = 0x0000FF, kHdrBlue = 0xFF0000, kHdrBlack = 0x000000;

// Each group is four consecutive bytes of OUDosu: group 2 covers bytes 8 to 11. The group must lie
// inside the array, as subspan does not check it.
std::string HdrDosuText(const O_UD& h, int group) {
  return JoinBytesDash(std::span<const uint8_t>(h.OUDosu).subspan(static_cast<size_t>(group * 4), 4), 4, 2);
}

// lbRotation: weeks since the latest run and the layoff colours.
void HdrFillRotation(const O_UD& h, UmaHeader& u) {
  const int weeks = h.OUKankaku;
  // 0 and 1 are shown as words rather than numbers, so the weeks caption is dropped for them.
  u.weeksLabel = weeks != 0 && weeks != 1;
  u.rotation.text = weeks == 1 ? SJ(u8"連闘") : weeks == 0 ? SJ(u8"初出走") : StrFormat("%1d", weeks);
  // The longer layoff is tested first, because such a gap would normally pass the LayoffWeeks test
  // as well.
  if (weeks >= LongLayoffWeeks()) {
    u.rotation.back = 0x6060FF;
  } else if (weeks >= LayoffWeeks()) {
    u.rotation.back = kHdrLime;
  } else if (weeks == 1) {
    u.rotation.back = kHdrYellow;
  } else if (weeks == 0) {
    u.rotation.back = 0xFFFFC0;
  }
}

// Needs a non-null src.card; BuildUmaHeader calls it only in card mode.
void HdrFillCard(const O_UD& h, const UmaHeaderSource& src, UmaHeader& u) {
  const Denma& d = *src.card;
  const std::string date8 = "20" + d.Date6();
  HdrFillRotation(h, u);
  // Bracket number 0 means that none is assigned, so the horse number is labelled as provisional.
  u.umaNo.text = h.OUWakuban == 0 ? SJ(u8"仮想 ") + StrFormat("%2d", h.OUUmaban) + SJ(u8"番")
                                  : StrFormat("%1d", h.OUWakuban) + SJ(u8"枠") + StrFormat("%2d", h.OUUmaban) +
                                        SJ(u8"番");
  u.race.text = PlaceName(d.place) + StrFormat("%d", StrToIntZ(d.raceNo)) + SJ(u8"Ｒ ") + d.startTime;
  u.race.back = kHdrYellow;
  // Without a jockey code, eight blanks take the place of the name.
  const std::string name = h.OUKisi.KCCode > 0 ? std::string(h.OUKisi.KCName.view()) : std::string(8, ' ');
  u.kisi.text = name + PersonAgeParenText(h.OUKisi.KCBirthDate.view(), date8);
  u.kisi.color = ShozokuColor(h.OUKisi.KCArea);
  u.kinryo.text = KinryoText(h.OUFutan, h.OUMinarai);

  HeaderCommands& c = u.commands;
  c.forecastComment = src.cardKind == 0 || src.cardKind == 3;
  // Kinds 1 and 2 offer fewer commands. weekRace is granted to kind 1 alone, and BuildUmaHeader
  // may still withdraw it at the end.
  if (src.cardKind == 1 || src.cardKind == 2) {
    c.kijoButton = c.dokyuButton = false;
    c.todaySearch = c.mark1 = c.odds = c.betMemo = false;
    c.otherButton = false;
    c.commentButton = true;
    c.weekRace = src.cardKind == 1;
  }
}

void HdrFillStoredCommands(const UmaHeaderSource& src, UmaHeader& u) {
  HeaderCommands& c = u.commands;
  c.kijoButton = c.dokyuButton = c.otherButton = false;
  c.commentButton = c.weekRace = true;
  c.jockeyItem = c.todaySearch = c.odds = c.betMemo = c.mark1 = c.backNextPopup = false;
  c.forecastComment = false;
  (void)src;
}

// plShutoku: the flat class earnings, in card mode with what a win here adds
// and the class it then leaves or keeps.
void HdrFillShutoku(const O_UD& h, const UmaHeaderSource& src, UmaHeader& u) {
  u.shutoku.text = ManYenText(h.OUShutoku, 6, "       0" + SJ(u8"円"));
  // The projection needs a card and is left out for jump races, so only the current sum is shown
  // then.
  if (src.card == nullptr || src.jumpRace) return;
  const Denma& d = *src.card;
  const int add = CalcClassEarnings(d.raceKey, d.month + d.dayOfMonth, d.prize[0], false, d.grade, d.restriction,
                                    d.raceKind, d.courseFlags, 1, d.classCode);
  if (add <= 0) return;
  // OUShutoku is in thousands of yen and `add` in units of 10,000, hence the division: 9000 with
  // an `add` of 400 gives 1300.
  const int sum = h.OUShutoku / 10 + add;
  // Judges the class as if this race were won. Result 1 is shown as promotion and 2 as staying in
  // class, with a yellow background; other results show the sum alone.
  const int judged = JudgeClassByEarnings(sum, UmaAgeAtYear(h.OUIndex.UXCode.view(), d.year), d.classCode,
                                          d.Date6(), d.raceKind);
  if (judged == 1) {
    u.shutoku.text += StrFormat("(%1d ", sum) + SJ(u8"昇級") + ")";
  } else if (judged == 2) {
    u.shutoku.text += StrFormat("(%1d ", sum) + SJ(u8"同級") + ")";
    u.shutoku.back = kHdrYellow;
  } else {
    u.shutoku.text += StrFormat("(%1d)", sum);
  }
  u.shutoku.hint = SJ(u8"括弧内は、このレースを勝った場合の収得賞金額");
  if (judged == 1 || judged == 2) u.shutoku.hint += SJ(u8"とクラス移動内容");
}

void HdrFillMoney(const O_UD& h, const UmaHeaderSource& src, UmaHeader& u) {
  u.honsho.text = ManYenText(h.OUHonsho, 6, "       0" + SJ(u8"円"));
  u.honsho.hint = h.OUFukasho > 0 ? SJ(u8"付加賞金合計　") + StrFormat("%6.1f", h.OUFukasho / 10.0) + SJ(u8"万円")
                                  : SJ(u8"付加賞金合計　0円");
  HdrFillShutoku(h, src, u);
  // Flat and jump starts together. The per-run average divides by this, so a horse without starts
  // gets the zero text.
  const int runs = DosuSum(h, kDosuFlat) + DosuSum(h, kDosuJump);
  u.honshoPerRun.text =
      runs > 0 ? ManYenText(h.OUHonsho / runs, 6, "       0" + SJ(u8"円")) : "     0" + SJ(u8"円");
  const bool jumps = DosuSum(h, kDosuJump) > 0;
  u.jumpCounts.visible = u.jumpEarnings.visible = jumps;
  if (jumps) {
    u.jumpCounts.text = HdrDosuText(h, kDosuJump);
    u.jumpEarnings.text = ManYenText(h.OUShutokuJ, 5, "      0" + SJ(u8"円"));
  }
}

void HdrFillStatus(const O_UD& h, int sourceKind, UmaHeader& u) {
  HeaderLabel& s = u.status;
  // The first match wins. The deletion bit outranks the stable state, and source kind 3 is
  // considered only when the stable state is neither 1 nor 2. If nothing matches, the label is
  // hidden.
  if ((h.OUMassyo & 1) != 0) {
    s.text = SJ(u8"中央抹消"), s.back = 0x8080FF;
  } else if (h.OUJraStable == 1) {
    s.text = SJ(u8"在厩"), s.back = kHdrAqua;
  } else if (h.OUJraStable == 2) {
    s.text = SJ(u8"不在厩"), s.back = 0x80FF80;
  } else if (sourceKind == 3) {
    const bool runs = RunCount(h) > 0;
    s.text = runs ? SJ(u8"地方のみ") : SJ(u8"未登録馬");
    s.back = runs ? 0x999999 : 0x80FFFF;
  } else {
    s.visible = false;
  }
}

// lbPrice: the market price text unless it is "--"; red from 100 million
// yen, blue from 10 million.
void HdrFillPrice(const O_UD& h, UmaHeader& u) {
  // The comparison uses the trimmed text, but the label keeps the original spacing.
  const std::string_view t = TrimBlanks(h.OUSaleText);
  u.price.text = t == "--" ? std::string() : h.OUSaleText;
  // In units of 10,000 yen: 120,000,000 gives 12000 and is red, 35,000,000 gives 3500 and is blue.
  const int man = ParseYenText(u.price.text) / 10000;
  u.price.color = man >= 10000 ? kHdrRed : man >= 1000 ? kHdrBlue : kHdrBlack;
  u.commands.priceDetail = !u.price.text.empty() && !TrimBlanks(u.price.text).empty();
}

bool HdrIsLocalSymbol(int symbol) { return (symbol >= 21 && symbol <= 25) || symbol == 41; }

}  // namespace

std::string MakeDateText(uint8_t f, std::string_view makeDate6) {
  const bool b1 = (f & 0x02) != 0, b2 = (f & 0x04) != 0, b3 = (f & 0x08) != 0;
  // The pairs must be tested before the single bits, or 0x06 would be reported as one state only.
  // The date is shown only when none of the three bits is set.
  if (b1 && b2) return SJ(u8"減戦処理(？)");
  if (b2 && b3) return SJ(u8"再構築処理(？)");
  if (b2) return SJ(u8"再現処理未遂");
  if (b1) return SJ(u8"減戦処理済み");
  if (b3) return SJ(u8"再構築処理済");
  return Date6ToJpText(makeDate6);
}

std::string ManYenText(int32_t thousands, int width, std::string_view zero) {
  // The remainder is dropped: 12345 thousand shows as 1234. Amounts under 10 thousand, and
  // negative ones, give the caller's zero text.
  const int32_t man = thousands / 10;
  if (man < 1) return std::string(zero);
  return StrFormat("%*d", width, man) + SJ(u8"万円");
}

// `src.horse` must not be null. `src.card` may be, and that alone decides the mode.
UmaHeader BuildUmaHeader(const UmaHeaderSource& src) {
  UmaHeader u;
  const O_UD& h = *src.horse;
  const std::string key = h.OUIndex.UXCode.str();
  const bool card = src.card != nullptr;
  const bool sanku = src.sourceKind == 3;
  u.cardMode = card;
  // 1-4: what the mode offers.
  if (card) {
    HdrFillCard(h, src, u);
  } else {
    HdrFillStoredCommands(src, u);
    u.rotation.visible = u.umaNo.visible = u.race.visible = u.kisi.visible = u.kinryo.visible = false;
    // Must follow HdrFillStoredCommands, which clears this flag.
    u.commands.backNextPopup = src.withList;
  }
  // The trainer's age is taken at this date, so on a card it is the age on race day. The horse's
  // age below follows the same split.
  const std::string refDate8 = card ? "20" + src.card->Date6() : src.today8;
  // 6-8: sex and age, dates.
  const int age = card ? UmaAgeAtYear(key, src.card->year) : UmaAgeNow(key);
  u.sexAge.text = std::string(SexName(h.OUSex)) + std::to_string(age);
  u.sexAge.color = SexFontColor(h.OUSex);
  u.seinen.text = Date8ToJpText(h.OUBirthday.view());
  u.makeDate.text = MakeDateText(h.OUProcFlags, h.OUMakeDate.view());
  u.makeDate.hint = h.OUMakeDate.str() + StrFormat("[%2.2x]", h.OUProcFlags);
  u.entryDate.text = Date8ToJpText(h.OUTorokuDate.view());
  u.deleteDate.text = Date8ToJpText(h.OUMassyoDate.view());
  u.commands.latest = IsOlderState(h.OUProcFlags);
  // 9: the name, its font, the Latin name and the registration number.
  const std::string second(TrimBlanks(h.OUBamei2.view()));
  const std::string name = std::string(TrimBlanks(h.OUIndex.UXName.view())) + second;
  u.bamei.text = name;
  // A second name part of nine bytes or more switches to the proportional font.
  u.nameFont = second.size() < 9 ? HeaderNameFont::kFixed : HeaderNameFont::kProportional;
  std::string latin = h.OUBameiEng;
  // Removes the five characters of the first "(JPN)". The trim comes afterwards because a blank
  // may be left at the end.
  if (const size_t at = latin.find("(JPN)"); at != std::string::npos) latin.erase(at, 5);
  latin = std::string(TrimBlanks(latin));
  u.bamei.hint = latin;
  u.bameiA = IsUmaKey(key) ? latin + " / " + UmaKeyToKettoNum(key) : SJ(u8"(血統登録番号不明)");
  // 11-12: menus, connections, pedigree.
  u.memoItem = name + SJ(u8"のメモファイルを開く");
  u.externalItem = name + SJ(u8"の外部ファイルを開く");
  // The label gets doubled ampersands so that a name containing "&" is not read as a shortcut key.
  // The hint keeps the name as stored.
  u.owner.text = DoubleAmpersands(h.OUOwnrName);
  u.owner.hint = h.OUOwnrName;
  u.ketto[0].text = std::string(TrimBlanks(h.OUFName.view()));
  u.ketto[1].text = std::string(TrimBlanks(h.OUMName.view()));
  u.ketto[2].text = std::string(TrimBlanks(h.OUMFName.view()));
  u.ketto[3].text = std::string(TrimBlanks(h.OUMMName.view()));
  u.breeder.text = DoubleAmpersands(h.OUBrdrName);
  u.breeder.hint = h.OUBrdrName;
  u.sanchi.text = std::string(TrimBlanks(h.OUSanti.view()));
  u.keiro.text = std::string(CoatColorName(h.OUKeiro));
  // 13-14: counts and the symbol.
  static constexpr int kGroups[6] = {kDosuAll, kDosuFlat, kDosuTurf, kDosuDirt, kDosuTurfHeavy, kDosuDirtHeavy};
  for (size_t i = 0; i < 6; ++i) {
    u.counts[i].text = HdrDosuText(h, kGroups[i]);
    u.counts[i].visible = !sanku;
  }
  u.kigou.text = UmaSymbolMarks(h.OUUmaKigo);
  // 15-16: status and region.
  HdrFillStatus(h, src.sourceKind, u);
  u.chiku.text = h.OUShotai;
  u.chikuCaption = !StripSpaces(h.OUShotai, h.OUShotai.size()).empty();
  // 18: the trainer.
  u.trainer.text = std::string(ShozokuMark(h.OUChok.KCArea)) + StripSpacesIfOpt(h.OUChok.KCName.view(), 8) +
                   PersonAgeParenText(h.OUChok.KCBirthDate.view(), refDate8);
  u.trainer.color = ShozokuColor(h.OUChok.KCArea);
  // 20-22: silks, market price, name meaning.
  u.silksOwner = h.OUOwnrCode > 0 ? h.OUOwnrCode : 0;
  u.commands.silks = u.silksOwner > 0;
  HdrFillPrice(h, u);
  const bool meaning = TrimBlanks(h.OUNameMeaning) != "--";
  u.meaning.text = meaning ? h.OUNameMeaning : std::string();
  u.meaning.hint = u.meaning.text;
  // 23-24: prize money.
  HdrFillMoney(h, src, u);
  // Has to come after HdrFillMoney, which sets the visibility of the two jump labels itself and
  // would show them again.
  if (sanku) {
    for (HeaderLabel* l : {&u.honsho, &u.shutoku, &u.honshoPerRun, &u.jumpCounts, &u.jumpEarnings}) {
      l->visible = false;
    }
  }
  // 26: the grid.
  u.tabs = h.OURuns.size() > 1;
  u.mainPanel.back = u.tabs ? kHeaderPlainColor : src.gridBack;
  // 28: notices.
  u.notice = BuildUmaHeaderNotice(h, src.sourceKind);
  if (sanku) {
    u.nameInSymbolPlace = true;
    u.kigou.visible = false;
  }
  // 30: "今週レース" only for a horse that may still run centrally.
  const bool deleted = (h.OUMassyo & 1) != 0;
  // Stable state 1 is enough by itself; state 2 also needs one of the symbols 21 to 25 or 41.
  const bool mayRun = h.OUJraStable == 1 || (h.OUJraStable == 2 && HdrIsLocalSymbol(h.OUUmaKigo));
  // This only withdraws the command. What the mode helpers refused earlier stays refused.
  if (deleted || !mayRun) u.commands.weekRace = false;
  u.visible = true;
  return u;
}

}  // namespace zelq
