/*
 * Builds the panel analysis dialog: how much the damage expectation would rise for each stat
 * increment of the current character. analyse finds the character in a fixed option list, fills
 * the title, icon, size and target line, and runs that option's row function. The row functions
 * get each percentage in one of two ways. The gains helpers compare a factor before and after the
 * increment as new * 100 / old - 100. The target expectation functions recompute the character's
 * damage through the engine and divide by the value already stored in the state. RowsBuilder turns
 * each number into translated, formatted text with the one Translator the caller passes.
 */
#include "dialogs/analysis.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "common/number_format.h"
#include "engine/damage_row.h"
#include "engine/resistances.h"
#include "engine/row_support.h"
#include "engine/saturate.h"
#include "state/game_tables.h"
#include "state/talents.h"

namespace drovank::dialogs {

namespace gains {

// Both crit factors compute 1 + critDamage/100 * rate/100, where rate is the engine's expectation
// rate for critRate. An expectation rate of 60 with critDamage 150 gives 1.9. The two differ only
// in the grouping of the floating-point steps, so their last bits can differ.
double critFactor(double critDamage, double critRate) {
  return 1.0 + (critDamage / 100.0 * engine::expectationCritRate(critRate)) / 100.0;
}

// The same product grouped as two quotients; only the Raiden and Hu Tao rows pass split as true.
double critFactorSplit(double critDamage, double critRate) {
  return 1.0 + (critDamage / 100.0) * (engine::expectationCritRate(critRate) / 100.0);
}

namespace {
double factor(double cd, double c, bool split) {
  return split ? critFactorSplit(cd, c) : critFactor(cd, c);
}
}  // namespace

double critRateGain(double critDamage, double critRate, double x, bool split) {
  // The increment joins the rate before the cap, so only the part below 100 counts.
  return factor(critDamage, critRate + x, split) * 100.0 / factor(critDamage, critRate, split) -
         100.0;
}

// With an effective rate of 50, raising crit damage from 100 to 110 moves the factor from 1.5 to
// 1.55, a gain of 3.33.
double critDamageGain(double critDamage, double critRate, double x, bool split) {
  return factor(critDamage + x, critRate, split) * 100.0 / factor(critDamage, critRate, split) -
         100.0;
}

double bonusGain(double bonusFactor, double add) {
  return (bonusFactor + add) * 100.0 / bonusFactor - 100.0;
}

// Lowers r by 10 points with saturation and compares the engine's values for the two resistances.
// scaledFirst only moves the 100 before or after the division, which can change the last bits.
double resistanceGain(std::int64_t r, bool scaledFirst) {
  // Not guarded: an immune enemy (multiplier 0) gives NaN or Infinity, as shown.
  const double lowered =
      engine::enemyresvtores(engine::saturatingInt(static_cast<double>(r) - 10.0));
  const double current = engine::enemyresvtores(r);
  if (scaledFirst) return 100.0 * lowered / current - 100.0;
  return lowered / current * 100.0 - 100.0;
}

namespace {
// Whole numbers in doubles: exact for every reachable value, and no overflow on an imported one.
double reactionBonusOf(double n) {
  // Rises from 0 at n = 0 toward 25/9; n = 100 gives 2500 / 13500 = 0.185.
  return 25.0 * n / (9.0 * (n + 1400.0));
}
}  // namespace

double reactionBonus(std::int64_t em) {
  return reactionBonusOf(static_cast<double>(em));
}

double reactionGain(std::int64_t em, std::int64_t x, bool witch, bool scaledFirst) {
  // The 0.15 joins both sides, so it shrinks the relative gain without being part of it. With em
  // 100, x 100 and witch false: after = 1.347, before = 1.185, gain = 13.7.
  const double w = witch ? 0.15 : 0.0;
  const double after = 1.0 + reactionBonusOf(static_cast<double>(em) + static_cast<double>(x)) + w;
  const double before = 1.0 + reactionBonus(em) + w;
  if (scaledFirst) return 100.0 * after / before - 100.0;
  return after / before * 100.0 - 100.0;
}

// The added ATK, a fraction of basicAtk, as a share of the total ATK: 0.1 of a base of 800 over a
// total of 2000 gives 4.
double atkRatio(double fraction, double basicAtk, double allAtk) {
  return fraction * basicAtk * 100.0 / allAtk;
}

}  // namespace gains

namespace {

using engine::DamageRowInputs;

double asReal(std::int64_t v) {
  return static_cast<double>(v);
}

// The expectation of one component with b added to its bonus factor after the quotients.
double componentExpectation(const MyHomePageState& s, double atk, double multiplier,
                            double multiplierScale, std::span<const double> additions,
                            std::span<const double> bonuses, double bonusAdd, double resistance,
                            double critRate) {
  // An empty additions span adds nothing. Crit damage and defence always come from the state, and
  // only the exp field of the engine's result is kept.
  double base = engine::rowBase(atk, multiplier, multiplierScale);
  for (double a : additions) base = base + a;
  return engine::damageFromBase(base, engine::bonusFactor(bonuses) + bonusAdd, resistance, critRate,
                                s.allCD, engine::rows::defenceOf(s))
      .exp;
}

// The increments of every row kind: the text shown and its number.
struct Step {
  // Shown after the stat label and as the increment's own text.
  std::string_view text;
  // The crit rows, Ganyu's ATK row and Itto's DEF row use this number; the EM rows pass their
  // whole numbers literally.
  double x;
};
// Every list holds the 10 % step first and the smaller step second; RowsBuilder flags only the
// second.
constexpr std::array<Step, 2> kAtk{{{"+10%", 10.0}, {"+5.8%", 5.8}}};
constexpr std::array<Step, 2> kCr{{{"+10%", 10.0}, {"+3.9%", 3.9}}};
constexpr std::array<Step, 2> kCd{{{"+10%", 10.0}, {"+7.8%", 7.8}}};
constexpr std::array<Step, 2> kHp{{{"+10%", 10.0}, {"+5.8%", 5.8}}};
constexpr std::array<Step, 2> kDef{{{"+10%", 10.0}, {"+7.3%", 7.3}}};
constexpr std::array<Step, 2> kEm{{{"+100", 100.0}, {"+23", 23.0}}};
// The ATK rows multiply by these fractions written out, not by x / 100.
constexpr std::array<double, 2> kAtkFraction{0.1, 0.058};
// Hu Tao's HP row passes these as the fraction p of lvlhp.
constexpr std::array<double, 2> kHpFraction{0.1, 0.058};

// Collects rows in call order, so the order of calls in a row function is the order shown. It
// keeps a reference to the translator, which must outlive it; in analyse it does.
class RowsBuilder {
 public:
  explicit RowsBuilder(const Translator& t) : t_(t) {}

  void row(std::string id, std::string_view statKey, std::span<const Step> steps,
           std::span<const double> values) {
    AnalysisRow r{std::move(id), t_.tr(statKey), {}};
    // Pairs steps and values by index and stops at the shorter span. A value of 4.04 shows as
    // "DMG+4.0%", with "DMG" translated.
    for (std::size_t i = 0; i < steps.size() && i < values.size(); ++i) {
      const std::string increment(steps[i].text);
      r.increments.push_back(AnalysisIncrement{
          increment, r.label + increment, t_.tr("DMG") + "+" + formatOneDecimal(values[i]) + "%",
          values[i], i == 1});
    }
    rows_.push_back(std::move(r));
  }
  void single(std::string id, std::string_view statKey, double value) {
    // The step and value live in this frame, which outlasts row(), so spans over them are enough.
    const Step step{"+10%", 10.0};
    row(std::move(id), statKey, std::span(&step, 1), std::span(&value, 1));
  }

  // Moves the collected rows out once the row function has filled them.
  std::vector<AnalysisRow> take() { return std::move(rows_); }

 private:
  const Translator& t_;
  std::vector<AnalysisRow> rows_;
};

// The Crit Rate and Crit Damage rows of every option.
void critRows(RowsBuilder& b, double cd, double c, bool split = false) {
  // The ids, keys and steps are the same for every character; only the crit rate passed (with or
  // without burstCR) and split differ.
  b.row("cr", "Crit Rate", kCr,
        std::array{gains::critRateGain(cd, c, kCr[0].x, split),
                   gains::critRateGain(cd, c, kCr[1].x, split)});
  b.row("cd", "Crit Damage", kCd,
        std::array{gains::critDamageGain(cd, c, kCd[0].x, split),
                   gains::critDamageGain(cd, c, kCd[1].x, split)});
}

void atkRatioRow(RowsBuilder& b, const MyHomePageState& s) {
  // Uses the fractions written out in kAtkFraction, not the step numbers.
  const double base = asReal(s.basicatk);
  b.row("atk", "ATK", kAtk,
        std::array{gains::atkRatio(kAtkFraction[0], base, s.allatk),
                   gains::atkRatio(kAtkFraction[1], base, s.allatk)});
}

void emReactionRow(RowsBuilder& b, const MyHomePageState& s, bool scaledFirst) {
  // The increments go in as the integers 100 and 23, matching kEm's texts, because reactionGain
  // takes whole numbers.
  b.row("em", "EM", kEm,
        std::array{gains::reactionGain(s.allEM, 100, s.witch4pOn, scaledFirst),
                   gains::reactionGain(s.allEM, 23, s.witch4pOn, scaledFirst)});
}

double bonusFactorOf(std::initializer_list<double> terms) {
  // Wraps the braced list in the span engine::bonusFactor takes; the list lives until the call
  // ends.
  return engine::bonusFactor(std::span(terms.begin(), terms.size()));
}

// --- Ganyu: one Frostflake Arrow with its Bloom ---------------------------------------

void ganyuRows(RowsBuilder& b, const MyHomePageState& s) {
  // Every Ganyu row divides by the expectation already stored in the state, not by one recomputed
  // here.
  const double stored = s.frostflakealldmgexp;
  std::array<double, 2> atk{};
  for (std::size_t i = 0; i < 2; ++i) {
    const double added = kAtk[i].x / 100.0 * asReal(s.basicatk);
    // Recomputed with only the added ATK and without the quill addition, so its share of the
    // stored total is the gain itself and no 100 is subtracted.
    atk[i] = 100.0 * ganyuTargetExpectation(s, added, 0.0, false) / stored;
  }
  b.row("atk", "ATK", kAtk, atk);
  critRows(b, s.allCD, s.allCR);
  // The two components may have different bonus sums, so the whole expectation is redone.
  b.single("db", "Damage Bonus",
           100.0 * ganyuTargetExpectation(s, s.allatk, 0.1, true) / stored - 100.0);
  // Only Ganyu's rows pass scaledFirst as true, for both RES and EM.
  b.single("res", "RES debuff", gains::resistanceGain(s.enemyCryoresv, true));
  emReactionRow(b, s, true);
}

// --- Yoimiya: one loop of fire-dance normal attacks -------------------------------------

void yoimiyaRows(RowsBuilder& b, const MyHomePageState& s) {
  const double stored = s.teikafiredanceallhitdmgexp;
  std::array<double, 2> atk{};
  for (std::size_t i = 0; i < 2; ++i) {
    const double added = kAtkFraction[i] * asReal(s.basicatk);
    // Same share-of-stored form as Ganyu's ATK row, here with kAtkFraction and without the Yunjin
    // addition.
    atk[i] = yoimiyaTargetExpectation(s, added, false) * 100.0 / stored;
  }
  b.row("atk", "ATK", kAtk, atk);
  critRows(b, s.allCD, s.allCR);
  // The same three bonus terms that yoimiyaTargetExpectation sums for the normal hits.
  b.single("db", "Damage Bonus",
           gains::bonusGain(bonusFactorOf({s.bonusPyroDMGpercent, s.bonusNormalATKDMGpercent,
                                           s.bonusDMGpercent}),
                            0.1));
  b.single("res", "RES debuff", gains::resistanceGain(s.enemyPyroresv));
}

// --- Ayaka: one cutting hit of the burst --------------------------------------------------

void ayakaRows(RowsBuilder& b, const MyHomePageState& s) {
  const double stored = s.soumetsucuttingdmgexp;
  std::array<double, 2> atk{};
  for (std::size_t i = 0; i < 2; ++i) {
    const double added = kAtkFraction[i] * asReal(s.basicatk);
    atk[i] = ayakaTargetExpectation(s, added, false) * 100.0 / stored;
  }
  b.row("atk", "ATK", kAtk, atk);
  // The burst's own crit rate joins the base rate, as in ayakaTargetExpectation.
  critRows(b, s.allCD, s.allCR + s.burstCR);
  b.single(
      "db", "Damage Bonus",
      gains::bonusGain(
          bonusFactorOf({s.bonusCryoDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent}), 0.1));
  b.single("res", "RES debuff", gains::resistanceGain(s.enemyCryoresv));
  emReactionRow(b, s, false);
}

// --- Raiden: the burst's initial slash ------------------------------------------------------

// An Energy Recharge increment of d points: the weapon's ATK from it, the set's burst bonus
// from it and her own Electro bonus from it, each with its own cap test on the new value.
double raidenErGain(const MyHomePageState& s, double bonus, double d, double a, double k) {
  const double r = asReal(s.weaponref);
  double atk = s.allatk;
  // The weapon part counts only while the converted ER above 100 stays under the cap. With r = 1
  // that is 28 % of (allER + d - 100) against 80: allER 250 with d 10 gives 44.8, under the cap,
  // so 2.8 % of basicatk is added.
  if (s.engulfing1On && (s.allER + d - 100.0) * (7.0 * r + 21.0) / 100.0 < 10.0 * r + 70.0) {
    atk = atk + asReal(s.basicatk) / 100.0 * d * (7.0 * r + 21.0) / 100.0;
  }
  double t = 0.0;
  // Counts only while allER + d stays below 300. A step that reaches 300 adds nothing, not a part.
  if (s.tsuba4pOn && !((s.allER + d) / 4.0 >= 75.0)) t = a / 100.0;
  // k is added without any test; the result compares ATK times bonus with the current pair.
  return atk * (bonus + t + k) * 100.0 / (s.allatk * bonus) - 100.0;
}

void raidenRows(RowsBuilder& b, const MyHomePageState& s) {
  const double bonus =
      bonusFactorOf({s.bonusElectroDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent});
  atkRatioRow(b, s);
  critRows(b, s.allCD, s.allCR + s.burstCR, true);
  b.single("db", "Damage Bonus", gains::bonusGain(bonus, 0.1));
  b.single("res", "RES debuff", gains::resistanceGain(s.enemyElectroresv));
  constexpr std::array<Step, 2> er{{{"+10%", 10.0}, {"+6.5%", 6.5}}};
  // The second step scales every part by 6.5 / 10: 2.5 -> 1.625 and 0.04 -> 0.026.
  b.row("er", "Energy Recharge", er,
        std::array{raidenErGain(s, bonus, 10.0, 2.5, 0.04),
                   raidenErGain(s, bonus, 6.5, 1.625, 0.026)});
}

// --- Hu Tao: her charged attack ---------------------------------------------------------------

// An HP increment of p x base HP, through the ATK that max HP gives.
double hutaoHpGain(const MyHomePageState& s, double p) {
  const double hp = asReal(s.lvlhp);
  const double r = asReal(s.weaponref);
  double atk = s.allatk;
  // With r = 1, homa gives 0.8 % of the extra HP as ATK, and 1.8 % in all with lowhpOn. p = 0.1 of
  // an lvlhp of 15000 adds 1500 HP, so 12 and then 27 ATK.
  if (s.weapon == "homa") atk = atk + hp * p * (0.6 + 0.2 * r) / 100.0;
  if (s.weapon == "homa" && s.lowhpOn) atk = atk + hp * p * (0.8 + 0.2 * r) / 100.0;
  if (s.hutaoeOn) {
    // The talent value is read from the talent table at the current skill level.
    atk = atk + hp * p *
                    game::talentValue(game::hutaotalentmap(), "paramita atk increase", s.eskilllv) /
                    100.0;
  }
  return atk * 100.0 / s.allatk - 100.0;
}

void hutaoRows(RowsBuilder& b, const MyHomePageState& s) {
  // hutaoeOn switches both the element bonus and the resistance from Physical to Pyro.
  const double element = s.hutaoeOn ? s.bonusPyroDMGpercent : s.bonusPhysicalDMGpercent;
  atkRatioRow(b, s);
  critRows(b, s.allCD, s.allCR, true);
  b.single("db", "Damage Bonus",
           gains::bonusGain(
               bonusFactorOf({element, s.bonusChargedATKDMGpercent, s.bonusDMGpercent}), 0.1));
  b.single("res", "RES debuff",
           gains::resistanceGain(s.hutaoeOn ? s.enemyPyroresv : s.enemyPhysicalresv));
  emReactionRow(b, s, false);
  b.row("hp", "HP", kHp,
        std::array{hutaoHpGain(s, kHpFraction[0]), hutaoHpGain(s, kHpFraction[1])});
}

// --- Eula: Lightfall Sword --------------------------------------------------------------------

void eulaRows(RowsBuilder& b, const MyHomePageState& s) {
  atkRatioRow(b, s);
  critRows(b, s.allCD, s.allCR + s.burstCR);
  // The constellation flag adds a flat 25 to the bonus terms.
  const double c4 = s.eulac4On ? 25.0 : 0.0;
  b.single("db", "Damage Bonus",
           gains::bonusGain(bonusFactorOf({s.bonusPhysicalDMGpercent, s.bonusDMGpercent,
                                           s.bonusBurstDMGpercent, c4}),
                            0.1));
  b.single("res", "RES debuff", gains::resistanceGain(s.enemyPhysicalresv));
}

// --- Itto: one combo slash ----------------------------------------------------------------------

// The slash's damage base for an ATK and a DEF: the ATK term, then the talent's and the
// weapon's DEF terms.
double ittoBase(const MyHomePageState& s, double atk, double def) {
  // The multiplier is a percent, so 200 means twice the ATK.
  double base = atk * (s.aratakikesagiricomboslashdmgpercent / 100.0);
  base = base + (s.ittotalent2On ? 0.35 * def : 0.0);
  if (s.weapon == "redhorn") base = base + def * (10.0 * asReal(s.weaponref) + 30.0) / 100.0;
  return base;
}

void ittoRows(RowsBuilder& b, const MyHomePageState& s) {
  const double base = ittoBase(s, s.allatk, s.alldef);
  const double p = s.aratakikesagiricomboslashdmgpercent;
  const double ab = asReal(s.basicatk);
  // The added ATK's share of the current slash base; like Ganyu's row it is a share, so no 100 is
  // subtracted.
  b.row("atk", "ATK", kAtk,
        std::array{kAtkFraction[0] * ab * p / 100.0 * 100.0 / base,
                   kAtkFraction[1] * ab * p / 100.0 * 100.0 / base});
  critRows(b, s.allCD, s.allCR);
  const double element = s.ittoqOn ? s.bonusGeoDMGpercent : s.bonusPhysicalDMGpercent;
  b.single("db", "Damage Bonus",
           gains::bonusGain(
               bonusFactorOf({element, s.bonusChargedATKDMGpercent, s.bonusDMGpercent}), 0.1));
  b.single("res", "RES debuff",
           gains::resistanceGain(s.ittoqOn ? s.enemyGeoresv : s.enemyPhysicalresv));
  std::array<double, 2> def{};
  for (std::size_t i = 0; i < 2; ++i) {
    // x / 100 of lvldef: 10 % of 800 adds 80 DEF.
    const double extra = kDef[i].x / 100.0 * asReal(s.lvldef);
    // The burst turns the extra DEF into ATK as it does the whole DEF.
    const double atk =
        s.ittoqOn ? s.allatk + extra * s.royaldescentbeholdittotheevildef2atkpercent / 100.0
                  : s.allatk;
    // Compared with the base built at the current ATK and DEF.
    def[i] = ittoBase(s, atk, s.alldef + extra) * 100.0 / base - 100.0;
  }
  b.row("def", "DEF", kDef, def);
}

// --- Xiao: high plunge ---------------------------------------------------------------------------

void xiaoRows(RowsBuilder& b, const MyHomePageState& s) {
  atkRatioRow(b, s);
  critRows(b, s.allCD, s.allCR);
  const double element = s.xiaoqOn ? s.bonusAnemoDMGpercent : s.bonusPhysicalDMGpercent;
  b.single("db", "Damage Bonus",
           gains::bonusGain(bonusFactorOf({element, s.bonusDMGpercent, s.bonusPlungeATKDMGpercent}),
                            0.1));
  b.single("res", "RES debuff",
           gains::resistanceGain(s.xiaoqOn ? s.enemyAnemoresv : s.enemyPhysicalresv));
}

// --- Yae: one Sesshou Sakura hit
// ------------------------------------------------------------------

void yaeRows(RowsBuilder& b, const MyHomePageState& s) {
  const double bonus =
      bonusFactorOf({s.bonusElectroDMGpercent, s.bonusSkillDMGpercent, s.bonusDMGpercent});
  atkRatioRow(b, s);
  critRows(b, s.allCD, s.allCR + s.burstCR);
  b.single("db", "Damage Bonus", gains::bonusGain(bonus, 0.1));
  b.single("res", "RES debuff", gains::resistanceGain(s.enemyElectroresv));
  // Elemental Mastery only raises her skill bonus, by 0.15 points per point.
  b.row("em", "EM", kEm,
        std::array{gains::bonusGain(bonus, 0.15), gains::bonusGain(bonus, 0.15 * 23.0 / 100.0)});
}

// id is compared with the state's current character. width becomes the dialog width, and a null
// rows function gives the short notice dialog.
struct Option {
  std::string_view id;
  // Translated one by one and joined without separators; "/" is kept as it stands.
  std::vector<std::string> targetKeys;
  int width;
  void (*rows)(RowsBuilder&, const MyHomePageState&);
};

const std::vector<Option>& options() {
  // Built once on first call. Each id appears once, so at most one option matches.
  static const std::vector<Option> list{
      {"ganyu", {"Frostflake Arrow All"}, 500, ganyuRows},
      {"yoimiya", {"Teika Fire Dance", "/", "per loop"}, 500, yoimiyaRows},
      {"ayaka", {"Soumetsu(Cutting)"}, 500, ayakaRows},
      {"raiden", {"Musounohitotachi"}, 560, raidenRows},
      {"hutao", {"Charged Attack Damage"}, 500, hutaoRows},
      {"eula", {"Lightfall Sword"}, 500, eulaRows},
      {"itto", {"Arataki Kesagiri Combo Slash"}, 500, ittoRows},
      {"xiao", {"High Plunge Damage"}, 500, xiaoRows},
      {"zhongli", {}, 300, nullptr},
      {"yae", {"Yakan Evocation: Sesshou Sakura DMG"}, 560, yaeRows},
  };
  return list;
}

}  // namespace

double ganyuTargetExpectation(const MyHomePageState& s, double atk, double bonusAdd,
                              bool withQuill) {
  // A one-element array used only when withQuill; otherwise the span is empty and nothing is
  // added.
  const std::array quill{withQuill ? engine::rows::shenheSkillAddition(s) : 0.0};
  const std::span<const double> adds =
      withQuill ? std::span<const double>(quill) : std::span<const double>();
  // The Bloom takes its own charged-attack bonus term, and the arrow takes the usual one.
  const std::array bloom{s.bonusCryoDMGpercent, s.bloomBonusChargedATKDMGpercent,
                         s.bonusDMGpercent};
  const std::array arrow{s.bonusCryoDMGpercent, s.bonusChargedATKDMGpercent, s.bonusDMGpercent};
  // Bloom first, as the rebuild adds them.
  return componentExpectation(s, atk, s.frostflakebloomdmgpercent, 100.0, adds, bloom, bonusAdd,
                              s.enemyCryores, s.allCR) +
         componentExpectation(s, atk, s.frostflakedmgpercent, 100.0, adds, arrow, bonusAdd,
                              s.enemyCryores, s.allCR);
}

double yoimiyaTargetExpectation(const MyHomePageState& s, double atk, bool withYunjin) {
  const std::array yunjin{withYunjin ? engine::rows::yunjinAddition(s) : 0.0};
  const std::span<const double> adds =
      withYunjin ? std::span<const double>(yunjin) : std::span<const double>();
  const std::array normal{s.bonusPyroDMGpercent, s.bonusNormalATKDMGpercent, s.bonusDMGpercent};
  // Each hit multiplier is scaled by teikafiredancebonuspercent.
  const std::array hits{s.hit1dmgpercent, s.hit2dmgpercent, s.hit3dmgpercent, s.hit4dmgpercent,
                        s.hit5dmgpercent};
  // Hits 1 and 4 land twice in a loop; summed as the rebuild sums the stored hits.
  const std::array weights{2.0, 1.0, 1.0, 2.0, 1.0};
  double sum = 0.0;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    sum = sum + weights[i] * componentExpectation(s, atk, hits[i], s.teikafiredancebonuspercent,
                                                  adds, normal, 0.0, s.enemyPyrores, s.allCR);
  }
  return sum;
}

double ayakaTargetExpectation(const MyHomePageState& s, double atk, bool withQuill) {
  const std::array quill{withQuill ? engine::rows::shenheSkillAddition(s) : 0.0};
  const std::span<const double> adds =
      withQuill ? std::span<const double>(quill) : std::span<const double>();
  const std::array burst{s.bonusCryoDMGpercent, s.bonusBurstDMGpercent, s.bonusDMGpercent};
  return componentExpectation(s, atk, s.soumetsucuttingdmgpercent, 100.0, adds, burst, 0.0,
                              s.enemyCryores, s.allCR + s.burstCR);
}

Analysis analyse(const MyHomePageState& state, const Translator& translator) {
  Analysis a;
  a.title = translator.tr("Panel Analysis");
  for (const Option& option : options()) {
    if (state.currentcharacter != option.id) continue;
    a.hasOption = true;
    // A character missing from the info table leaves the icon empty.
    const game::CharacterInfo* info = game::characterinfo().find(state.currentcharacter);
    a.iconImage = info ? info->iconimage : std::string();
    a.boxWidth = option.width;
    // 500 high with rows, 300 for the notice.
    a.boxHeight = option.rows ? 500 : 300;
    if (!option.rows) {
      a.notice = translator.tr("There is no panel analysis for current charater");
      // Ends the search without building any rows.
      break;
    }
    a.targetKeys = option.targetKeys;
    a.targetLine = translator.tr("Analysis Target:");
    for (const std::string& key : option.targetKeys) {
      // "Teika Fire Dance", "/", "per loop" give the first key translated, then "/", then the
      // third key translated.
      a.targetLine += key == "/" ? key : translator.tr(key);
    }
    a.subtitle = translator.tr("DMG EXP plus when getting following bonus");
    RowsBuilder builder(translator);
    option.rows(builder, state);
    a.rows = builder.take();
  }
  // A character with no option returns only the title.
  return a;
}

}  // namespace drovank::dialogs
