// The panel analysis: each gain kind on its own numbers, each character's rows on small
// builds and on its default build, and the stored expectations that the divisions rest on.

#include "dialogs/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "engine/rebuild.h"
#include "state/state.h"
#include "theme_ids.h"

namespace drovank::dialogs {
namespace {

using namespace drovank::test;

std::string shown(double gain) {
  return formatOneDecimal(gain);
}

// The rows as "id: gain gain" lines, the numbers as shown.
std::vector<std::string> gainLines(const Analysis& a) {
  std::vector<std::string> out;
  for (const AnalysisRow& row : a.rows) {
    std::string line = row.id + ":";
    for (const AnalysisIncrement& inc : row.increments) {
      line += ' ';
      line += shown(inc.gain);
    }
    out.push_back(line);
  }
  return out;
}

MyHomePageState rebuilt(int themeId) {
  MyHomePageState s;
  rebuild(s, themeId);
  return s;
}

// ---- gain kinds ----------------------------------------------------------------------------

TEST(AnalysisGains, CritRatio) {
  struct Case {
    double cd, c, x;
    bool rate;
    const char* gain;
  };
  const Case cases[] = {
      {200, 95, 10, true, "3.4"},  // capped: F' = 3, F = 2.9
      {200, 95, 3.9, true, "2.7"},          {200, 60, 10, true, "9.1"},
      {200, 60, 3.9, true, "3.5"},          {200, 60, 10, false, "2.7"},
      {200, 60, 7.8, false, "2.1"},         {150, 95, 10, true, "3.1"},
      {150, 95, 3.9, true, "2.4"},          {150, 97, 10, true, "1.8"},
      {150, 97, 3.9, true, "1.8"},          {150, 97, 10, false, "4.0"},
      {150, 97, 7.8, false, "3.1"},         {200, 100, 10, true, "0.0"},
      {200, 130, 3.9, true, "0.0"},         {200, 100, 10, false, "3.3"},  // rate counts as 100
      {200, std::nan(""), 10, true, "0.0"},
  };
  for (const Case& c : cases) {
    for (bool split : {false, true}) {
      const double gain = c.rate ? gains::critRateGain(c.cd, c.c, c.x, split)
                                 : gains::critDamageGain(c.cd, c.c, c.x, split);
      EXPECT_EQ(shown(gain), c.gain) << c.cd << " " << c.c << " " << c.x << " " << split;
    }
  }
  // No lower bound: a negative rate makes the crit factor smaller than 1.
  EXPECT_LT(gains::critFactor(200, -20), 1.0);
  EXPECT_EQ(gains::critFactor(200, 95), 2.9);
}

TEST(AnalysisGains, BonusRatio) {
  struct Case {
    double factor, add;
    const char* gain;
  };
  const Case cases[] = {
      {1.0, 0.1, "10.0"},
      {1.466, 0.1, "6.8"},
      {1.616, 0.1, "6.2"},
      {1.766, 0.1, "5.7"},
      {1.583, 0.1, "6.3"},
      {1.833, 0.1, "5.5"},
      {1.766, 0.15, "8.5"},
      {1.5, 0.15, "10.0"},
      {1.766, 0.15 * 23 / 100, "2.0"},
      {1.5, 0.15 * 23 / 100, "2.3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(gains::bonusGain(c.factor, c.add)), c.gain) << c.factor << " " << c.add;
  }
}

TEST(AnalysisGains, ResistanceRatio) {
  struct Case {
    std::int64_t r;
    const char* gain;
  };
  // The rule's bands make the gain jump across 75; an immune enemy is not guarded.
  const Case cases[] = {{10, "11.1"}, {5, "7.9"},        {75, "40.0"},      {76, "37.4"},
                        {80, "26.0"}, {85, "10.0"},      {0, "5.0"},        {-10, "4.8"},
                        {-30, "4.3"}, {800, "Infinity"}, {809, "Infinity"}, {810, "NaN"},
                        {999, "NaN"}};
  for (const Case& c : cases) {
    EXPECT_EQ(shown(gains::resistanceGain(c.r)), c.gain) << c.r;
    EXPECT_EQ(shown(gains::resistanceGain(c.r, true)), c.gain) << c.r;
  }
  // An imported extreme resistance does not wrap around.
  EXPECT_EQ(shown(gains::resistanceGain(std::numeric_limits<std::int64_t>::min())), "0.0");
}

TEST(AnalysisGains, ReactionRatioIsARealDivision) {
  struct Case {
    std::int64_t em;
    bool witch;
    const char* plus100;
    const char* plus23;
  };
  const Case cases[] = {{0, false, "18.5", "4.5"},
                        {0, true, "16.1", "3.9"},
                        {100, false, "13.7", "3.3"},
                        {100, true, "12.1", "2.9"}};
  for (const Case& c : cases) {
    for (bool scaledFirst : {false, true}) {
      EXPECT_EQ(shown(gains::reactionGain(c.em, 100, c.witch, scaledFirst)), c.plus100) << c.em;
      EXPECT_EQ(shown(gains::reactionGain(c.em, 23, c.witch, scaledFirst)), c.plus23) << c.em;
    }
  }
  EXPECT_EQ(gains::reactionBonus(100), 2500.0 / 13500.0);
}

TEST(AnalysisGains, AtkRatio) {
  EXPECT_EQ(shown(gains::atkRatio(0.1, 900, 2000)), "4.5");
  EXPECT_EQ(shown(gains::atkRatio(0.058, 900, 2000)), "2.6");
  EXPECT_EQ(shown(gains::atkRatio(0.1, 1000, 2500)), "4.0");
  EXPECT_EQ(shown(gains::atkRatio(0.058, 1000, 2500)), "2.3");
}

// ---- the dialog's content ----------------------------------------------------------------

TEST(Analysis, TextsGoThroughTheTranslatorAndTheBoxFollowsTheCharacter) {
  Translator tr;
  tr.loadFromText(R"({"Panel Analysis": "PA", "Analysis Target:": "T:", "DMG": "D",
                      "Teika Fire Dance": "Teika", "per loop": "loop", "Crit Rate": "CR",
                      "DMG EXP plus when getting following bonus": "sub"})");
  MyHomePageState s;
  s.currentcharacter = "yoimiya";
  s.allCR = 95;
  s.allCD = 200;
  const Analysis a = analyse(s, tr);
  EXPECT_EQ(a.title, "PA");
  EXPECT_TRUE(a.hasOption);
  EXPECT_EQ(a.targetKeys, (std::vector<std::string>{"Teika Fire Dance", "/", "per loop"}));
  EXPECT_EQ(a.targetLine, "T:Teika/loop");
  EXPECT_EQ(a.subtitle, "sub");
  EXPECT_EQ(a.boxWidth, 500);
  EXPECT_EQ(a.boxHeight, 500);
  ASSERT_EQ(a.rows.size(), 5u);
  EXPECT_EQ(a.rows[1],
            (AnalysisRow{"cr",
                         "CR",
                         {{"+10%", "CR+10%", "D+3.4%", a.rows[1].increments[0].gain, false},
                          {"+3.9%", "CR+3.9%", "D+2.7%", a.rows[1].increments[1].gain, true}}}));
  EXPECT_FALSE(a.iconImage.empty());

  s.currentcharacter = "raiden";
  EXPECT_EQ(analyse(s, tr).boxWidth, 560);
  s.currentcharacter = "yae";
  EXPECT_EQ(analyse(s, tr).boxWidth, 560);
}

TEST(Analysis, ANegativeGainKeepsThePlusSign) {
  MyHomePageState s;
  s.currentcharacter = "xiao";
  s.basicatk = -1;
  s.allatk = 2500;
  const Analysis a = analyse(s, Translator{});
  EXPECT_EQ(a.rows[0].increments[0].gainText, "DMG+-0.0%");
}

TEST(Analysis, ZhongliHasTheNoticeAndNoRows) {
  MyHomePageState s = rebuilt(kZhongli);
  const Analysis a = analyse(s, Translator{});
  EXPECT_TRUE(a.hasOption);
  EXPECT_TRUE(a.rows.empty());
  EXPECT_TRUE(a.targetKeys.empty());
  EXPECT_EQ(a.notice, "There is no panel analysis for current charater");
  EXPECT_EQ(a.boxWidth, 300);
  EXPECT_EQ(a.boxHeight, 300);
}

TEST(Analysis, AnUnknownCharacterShowsOnlyTheTitle) {
  MyHomePageState s;
  s.currentcharacter = "nobody";
  const Analysis a = analyse(s, Translator{});
  EXPECT_FALSE(a.hasOption);
  EXPECT_EQ(a.title, "Panel Analysis");
  EXPECT_TRUE(a.rows.empty());
  EXPECT_TRUE(a.notice.empty());
}

// ---- stored expectations -------------------------------------------------------------------

// The quill and the party's flat terms on, so the flat additions are part of what is rebuilt.
TEST(AnalysisTarget, AZeroIncrementGivesBackTheStoredExpectation) {
  for (bool party : {false, true}) {
    MyHomePageState g = rebuilt(kGanyu);
    g.shenheeholdOn = party;
    rebuild(g, kGanyu);
    EXPECT_EQ(ganyuTargetExpectation(g, g.allatk, 0.0, true), g.frostflakealldmgexp);

    MyHomePageState y = rebuilt(kYoimiya);
    y.yunjinqOn = party;
    rebuild(y, kYoimiya);
    EXPECT_EQ(yoimiyaTargetExpectation(y, y.allatk, true), y.teikafiredanceallhitdmgexp);

    MyHomePageState a = rebuilt(kAyaka);
    a.shenheepressOn = party;
    rebuild(a, kAyaka);
    EXPECT_EQ(ayakaTargetExpectation(a, a.allatk, true), a.soumetsucuttingdmgexp);
  }
}

// Without flat additions every component is proportional to ATK, so the ATK rows are
// the ATK ratio; with them the stored expectation grows and the ATK gains shrink.
TEST(AnalysisTarget, AddedDamageRowsAndTheFlatAdditions) {
  struct Case {
    int theme;
    void (*partyOn)(MyHomePageState&);
  };
  const Case cases[] = {
      {kGanyu, [](MyHomePageState& s) { s.shenheeholdOn = true; }},
      {kYoimiya, [](MyHomePageState& s) { s.yunjinqOn = true; }},
      {kAyaka, [](MyHomePageState& s) { s.shenheeholdOn = true; }},
  };
  for (const Case& c : cases) {
    MyHomePageState s = rebuilt(c.theme);
    const Analysis plain = analyse(s, Translator{});
    const double ratio = 10.0 * static_cast<double>(s.basicatk) / s.allatk;
    EXPECT_EQ(shown(plain.rows[0].increments[0].gain), shown(ratio)) << c.theme;
    EXPECT_NEAR(plain.rows[0].increments[0].gain, ratio, 1e-9) << c.theme;
    EXPECT_NEAR(plain.rows[0].increments[1].gain, 5.8 * s.basicatk / s.allatk, 1e-9) << c.theme;

    c.partyOn(s);
    rebuild(s, c.theme);
    const Analysis party = analyse(s, Translator{});
    EXPECT_LT(party.rows[0].increments[0].gain, 10.0 * s.basicatk / s.allatk) << c.theme;
    EXPECT_LT(party.rows[0].increments[1].gain, 5.8 * s.basicatk / s.allatk) << c.theme;
    // Only the ATK rows see the flat term.
    for (std::size_t i = 1; i < plain.rows.size(); ++i) {
      if (c.theme == kGanyu && plain.rows[i].id == "db") continue;  // redone as a whole
      EXPECT_EQ(party.rows[i], plain.rows[i]) << c.theme << " " << plain.rows[i].id;
    }
  }
}

TEST(AnalysisTarget, GanyuDamageBonusLiesBetweenItsComponents) {
  // The bonus fields are set after the rebuild, with the stored sum formed again from them.
  MyHomePageState s = rebuilt(kGanyu);
  s.bonusCryoDMGpercent = 0;
  s.bonusDMGpercent = 0;
  s.bonusChargedATKDMGpercent = 0;
  s.bloomBonusChargedATKDMGpercent = 0;
  s.frostflakealldmgexp = ganyuTargetExpectation(s, s.allatk, 0.0, true);
  EXPECT_EQ(analyse(s, Translator{}).rows[3].increments[0].gainText, "DMG+10.0%");
  s.bonusCryoDMGpercent = 46.6;
  s.frostflakealldmgexp = ganyuTargetExpectation(s, s.allatk, 0.0, true);
  EXPECT_EQ(analyse(s, Translator{}).rows[3].increments[0].gainText, "DMG+6.8%");
  s.bloomBonusChargedATKDMGpercent = 40;
  s.frostflakealldmgexp = ganyuTargetExpectation(s, s.allatk, 0.0, true);
  const double gain = analyse(s, Translator{}).rows[3].increments[0].gain;
  EXPECT_LT(gain, gains::bonusGain(1.466, 0.1));
  EXPECT_GT(gain, gains::bonusGain(1.866, 0.1));
}

TEST(AnalysisTarget, AnImmuneEnemyGivesNaN) {
  struct Case {
    int theme;
    std::int64_t enemy;  // immune to the target's element
    std::vector<std::string> nanRows;
  };
  const Case cases[] = {
      {kGanyu, 4, {"atk", "db", "res"}},  // Cryo
      {kAyaka, 4, {"atk", "res"}},
      {kYoimiya, 5, {"atk", "res"}},  // Pyro
  };
  for (const Case& c : cases) {
    MyHomePageState s = rebuilt(c.theme);
    s.enemytype = c.enemy;
    rebuild(s, c.theme);
    const Analysis a = analyse(s, Translator{});
    for (const AnalysisRow& row : a.rows) {
      const bool nan = std::find(c.nanRows.begin(), c.nanRows.end(), row.id) != c.nanRows.end();
      for (const AnalysisIncrement& inc : row.increments) {
        EXPECT_EQ(inc.gainText == "DMG+NaN%", nan) << c.theme << " " << row.id;
      }
    }
  }
}

// Whatever level an import stores, every gain is a number: a level the tables do not know is
// read at the nearest one they do, and the DEF formula takes the stored levels wherever its level
// term and denominator stay positive, the nearest ends the controls reach elsewhere (a character
// level of -100 would make the level term 0, -150 negative), so no target loses its damage and no
// quotient over it is 0 / 0. The fields keep the imported value.
TEST(AnalysisTarget, ImportedLevelsOutOfRangeGiveNumbers) {
  using S = MyHomePageState;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::pair<const char*, std::int64_t S::*> fields[] = {
      {"level", &S::level},       {"enemylv", &S::enemylv},   {"normalatklv", &S::normalatklv},
      {"eskilllv", &S::eskilllv}, {"eburstlv", &S::eburstlv}, {"enemydefinput", &S::enemydefinput},
  };
  for (const int theme : {kGanyu, kYoimiya, kAyaka, kRaiden, kHutao, kEula, kItto, kXiao, kYae}) {
    for (const auto& [name, field] : fields) {
      for (const std::int64_t value : {kMin, std::int64_t{-1000}, std::int64_t{-150},
                                       std::int64_t{-100}, std::int64_t{0}, kMax}) {
        MyHomePageState s = rebuilt(theme);
        s.*field = value;
        rebuild(s, theme);
        EXPECT_EQ(s.*field, value);
        for (const AnalysisRow& row : analyse(s, Translator{}).rows) {
          for (const AnalysisIncrement& inc : row.increments) {
            EXPECT_TRUE(std::isfinite(inc.gain))
                << theme << " " << name << "=" << value << " " << row.id << " " << inc.gainText;
          }
        }
      }
    }
  }
  // Ayaka's fourth constellation takes the reduction past 100 %, where a far enemy level would
  // turn the DEF formula's denominator negative.
  MyHomePageState s = rebuilt(kAyaka);
  s.ayakac4On = true;
  s.enemydefinput = 100;
  s.enemylv = kMax;
  rebuild(s, kAyaka);
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[0], "atk: 5.5 3.2");
}

// ---- default builds ------------------------------------------------------------------------

// Each character's first build, every gain worked out from the state's stored stats with the
// formulas of its option (none of them lies near a half of the last shown digit).
TEST(AnalysisDefaults, RowsOfEachCharactersFirstBuild) {
  struct Case {
    int theme;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {kGanyu,
       {"atk: 4.4 2.5", "cr: 8.6 3.4", "cd: 2.8 2.1", "db: 5.1", "res: 11.1", "em: 18.5 4.5"}},
      {kYoimiya, {"atk: 4.9 2.8", "cr: 8.5 3.3", "cd: 2.9 2.3", "db: 8.1", "res: 11.1"}},
      {kAyaka,
       {"atk: 5.5 3.2", "cr: 10.0 3.9", "cd: 2.5 1.9", "db: 5.0", "res: 11.1", "em: 18.5 4.5"}},
      {kRaiden,
       {"atk: 4.7 2.7", "cr: 7.5 2.9", "cd: 3.0 2.3", "db: 6.0", "res: 11.1", "er: 3.7 2.4"}},
      {kHutao,
       {"atk: 4.5 2.6", "cr: 10.6 4.1", "cd: 2.4 1.8", "db: 10.0", "res: 11.1", "em: 18.5 4.5",
        "hp: 0.8 0.5"}},
      {kEula, {"atk: 4.6 2.7", "cr: 8.6 3.4", "cd: 2.8 2.1", "db: 8.4", "res: 11.1"}},
      {kItto,
       {"atk: 4.3 2.5", "cr: 9.0 3.5", "cd: 2.8 2.2", "db: 10.0", "res: 11.1", "def: 1.4 1.0"}},
      {kXiao, {"atk: 5.4 3.1", "cr: 5.9 2.3", "cd: 4.2 3.3", "db: 10.0", "res: 11.1"}},
      {kYae,
       {"atk: 5.4 3.2", "cr: 8.5 3.3", "cd: 2.9 2.3", "db: 6.8", "res: 11.1", "em: 10.1 2.3"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gainLines(analyse(rebuilt(c.theme), Translator{})), c.lines) << c.theme;
  }
}

// ---- each character's own rows -------------------------------------------------------------

TEST(AnalysisRows, RaidenEnergyRecharge) {
  MyHomePageState s;
  s.currentcharacter = "raiden";
  s.basicatk = 900;
  s.allatk = 2000;
  s.bonusElectroDMGpercent = 50;  // S = 1.5
  s.allER = 200;
  auto er = [&] { return gainLines(analyse(s, Translator{})).back(); };
  EXPECT_EQ(er(), "er: 2.7 1.7");
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[0], "atk: 4.5 2.6");

  // The weapon's share at refinement 1: 2.8 and 1.82 percent of basicatk, up to its cap.
  s.engulfing1On = true;
  const double withWeapon = (2000 + 900 * 0.028) * 1.54 * 100 / (2000 * 1.5) - 100;
  EXPECT_EQ(er(), "er: " + shown(withWeapon) + " " +
                      shown((2000 + 900 * 0.0182) * 1.526 * 100 / (2000 * 1.5) - 100));
  s.allER = 375.7;  // (375.7 - 90) x 0.28 < 80
  EXPECT_GT(analyse(s, Translator{}).rows.back().increments[0].gain, 2.7);
  s.allER = 375.8;  // the +10% row reaches the cap, the +6.5% row does not
  EXPECT_EQ(shown(analyse(s, Translator{}).rows.back().increments[0].gain), "2.7");
  EXPECT_GT(analyse(s, Translator{}).rows.back().increments[1].gain, 1.8);
  s.engulfing1On = false;

  // The set's burst bonus drops out from (ER + D) / 4 = 75.
  s.tsuba4pOn = true;
  s.allER = 289;
  EXPECT_EQ(er(), "er: 4.3 2.8");  // 1.565 / 1.5 and 1.54225 / 1.5
  s.allER = 291;
  EXPECT_EQ(er(), "er: 2.7 2.8");
  s.allER = 294;
  EXPECT_EQ(er(), "er: 2.7 1.7");
}

TEST(AnalysisRows, RaidenAndEulaAndYaeCountTheBurstRate) {
  for (const char* id : {"raiden", "eula", "yae"}) {
    MyHomePageState s;
    s.currentcharacter = id;
    s.allatk = 1;
    s.allCR = 94;
    s.burstCR = 6;
    s.allCD = 200;
    const std::vector<std::string> lines = gainLines(analyse(s, Translator{}));
    EXPECT_EQ(lines[1], "cr: 0.0 0.0") << id;
    EXPECT_EQ(lines[2], "cd: 3.3 2.6") << id;
  }
  for (const char* id : {"hutao", "xiao", "itto", "ganyu", "yoimiya"}) {
    MyHomePageState s;
    s.currentcharacter = id;
    s.allatk = 1;
    s.allCR = 95;
    s.burstCR = 6;
    s.allCD = 200;
    EXPECT_EQ(gainLines(analyse(s, Translator{}))[1], "cr: 3.4 2.7") << id;
  }
}

TEST(AnalysisRows, HutaoHpAndElement) {
  MyHomePageState s;
  s.currentcharacter = "hutao";
  s.lvlhp = 14000;
  s.allatk = 2000;
  s.weaponref = 1;
  s.eskilllv = 8;
  s.weapon = "rust";
  auto hp = [&] { return gainLines(analyse(s, Translator{})).back(); };
  EXPECT_EQ(hp(), "hp: 0.0 0.0");
  s.weapon = "homa";
  EXPECT_EQ(hp(), "hp: 0.6 0.3");
  s.lowhpOn = true;
  EXPECT_EQ(hp(), "hp: 1.3 0.7");
  s.hutaoeOn = true;
  EXPECT_EQ(hp(), "hp: 5.2 3.0");

  // The skill moves the bonus and the resistance from Physical to Pyro.
  s.bonusPhysicalDMGpercent = 0;
  s.bonusPyroDMGpercent = 46.6;
  s.enemyPhysicalresv = 10;
  s.enemyPyroresv = -30;
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[3], "db: 6.8");
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[4], "res: 4.3");
  s.hutaoeOn = false;
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[3], "db: 10.0");
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[4], "res: 11.1");
  s.allEM = 100;
  s.witch4pOn = true;
  EXPECT_EQ(gainLines(analyse(s, Translator{}))[5], "em: 12.1 2.9");
}

TEST(AnalysisRows, IttoBaseMixesAtkAndDef) {
  struct Case {
    bool q, talent;
    const char* weapon;
    double atk;
    const char* atkLine;
    const char* defLine;
  };
  const Case cases[] = {
      {false, false, "whiteblind", 1500, "atk: 5.3 3.1", "def: 0.0 0.0"},
      {false, true, "whiteblind", 1500, "atk: 4.0 2.3", "def: 0.8 0.6"},
      {true, true, "redhorn", 4092, "atk: 1.6 0.9", "def: 2.3 1.7"},
  };
  for (const Case& c : cases) {
    MyHomePageState s;
    s.currentcharacter = "itto";
    s.ittoqOn = c.q;
    s.ittotalent2On = c.talent;
    s.weapon = c.weapon;
    s.weaponref = 1;
    s.allatk = c.atk;
    s.basicatk = 800;
    s.alldef = 2500;
    s.lvldef = 800;
    s.aratakikesagiricomboslashdmgpercent = 180.2;
    s.royaldescentbeholdittotheevildef2atkpercent = 103.68;
    const std::vector<std::string> lines = gainLines(analyse(s, Translator{}));
    EXPECT_EQ(lines[0], c.atkLine) << c.weapon << c.q;
    EXPECT_EQ(lines[5], c.defLine) << c.weapon << c.q;
  }
}

TEST(AnalysisRows, BonusTermsOfEachCharacter) {
  MyHomePageState x;
  x.currentcharacter = "xiao";
  x.allatk = 1;
  EXPECT_EQ(gainLines(analyse(x, Translator{}))[3], "db: 10.0");
  x.xiaoqOn = true;
  x.bonusAnemoDMGpercent = 46.6;
  x.bonusDMGpercent = 25;
  x.bonusPlungeATKDMGpercent = 58.1;
  x.enemyAnemoresv = 0;
  EXPECT_EQ(gainLines(analyse(x, Translator{}))[3], "db: 4.4");
  EXPECT_EQ(gainLines(analyse(x, Translator{}))[4], "res: 5.0");

  MyHomePageState e;
  e.currentcharacter = "eula";
  e.allatk = 1;
  e.bonusPhysicalDMGpercent = 58.3;
  EXPECT_EQ(gainLines(analyse(e, Translator{}))[3], "db: 6.3");
  e.eulac4On = true;
  EXPECT_EQ(gainLines(analyse(e, Translator{}))[3], "db: 5.5");

  MyHomePageState y;
  y.currentcharacter = "yae";
  y.allatk = 1;
  y.bonusElectroDMGpercent = 46.6;
  y.bonusSkillDMGpercent = 30;
  y.allEM = 200;
  EXPECT_EQ(gainLines(analyse(y, Translator{}))[3], "db: 5.7");
  EXPECT_EQ(gainLines(analyse(y, Translator{}))[5], "em: 8.5 2.0");
  y.allEM = 5000;  // the EM rows depend on the bonus sum alone
  EXPECT_EQ(gainLines(analyse(y, Translator{}))[5], "em: 8.5 2.0");
}

}  // namespace
}  // namespace drovank::dialogs
