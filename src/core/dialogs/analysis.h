#pragma once

// The panel analysis: for the current character's headline attack, by how many percent its
// expectation would grow under a few fixed stat increments. Everything is read from what the
// last rebuild stored; nothing is written.

#include <cstdint>
#include <string>
#include <vector>

#include "common/translator.h"
#include "state/state.h"

namespace drovank::dialogs {

// One trial increment as shown: "ATK+10%" and "DMG+4.5%".
struct AnalysisIncrement {
  std::string increment;  // "+10%", never translated
  std::string label;      // the translated stat name followed by the increment
  std::string gainText;
  double gain = 0.0;
  bool dark = false;  // the second increment of a row takes the theme's dark colour

  friend bool operator==(const AnalysisIncrement&, const AnalysisIncrement&) = default;
};

// One line of increments: "atk", "cr", "cd", "db", "res", "em", "er", "hp" or "def".
struct AnalysisRow {
  std::string id;
  std::string label;  // the translated stat name
  std::vector<AnalysisIncrement> increments;

  friend bool operator==(const AnalysisRow&, const AnalysisRow&) = default;
};

struct Analysis {
  std::string title;       // translated "Panel Analysis"
  bool hasOption = false;  // false for a character without any option: only the title shows
  std::string iconImage;   // the current character's icon ("" when unknown)
  std::vector<std::string> targetKeys;  // translation keys of the target ("/" joins literally)
  std::string targetLine;  // "Analysis Target:" and the target, translated, joined directly
  std::string subtitle;
  std::vector<AnalysisRow> rows;
  std::string notice;  // the text of the no-analysis option, else empty
  int boxWidth = 0;
  int boxHeight = 0;
};

Analysis analyse(const MyHomePageState& state, const Translator& translator);

// The gain kinds every option builds on; exposed so each can be checked on its own numbers.
namespace gains {

// 1 + (cd/100 x cap(c)) / 100, cap(c) = 100 from 100 up and for a rate that is not a number.
double critFactor(double critDamage, double critRate);
// 1 + (cd/100) x (cap(c)/100): the grouping two of the options use.
double critFactorSplit(double critDamage, double critRate);
// F' x 100 / F - 100 with the rate or the crit damage raised by x.
double critRateGain(double critDamage, double critRate, double x, bool split = false);
double critDamageGain(double critDamage, double critRate, double x, bool split = false);
// (S + b) x 100 / S - 100 for a bonus factor S.
double bonusGain(double bonusFactor, double add);
// M(r - 10) / M(r) x 100 - 100; scaledFirst: 100 x M(r - 10) / M(r) - 100.
double resistanceGain(std::int64_t r, bool scaledFirst = false);
// 25n / (9(n + 1400)), the amplifying-reaction bonus of n Elemental Mastery.
double reactionBonus(std::int64_t em);
// (1 + R(m + x) + w) / (1 + R(m) + w) x 100 - 100, w = 0.15 with the witch set;
// scaledFirst: 100 x (1 + R(m + x) + w) / (1 + R(m) + w) - 100.
double reactionGain(std::int64_t em, std::int64_t x, bool witch, bool scaledFirst = false);
// fraction x basicatk x 100 / allatk.
double atkRatio(double fraction, double basicAtk, double allAtk);

}  // namespace gains

// The three options that divide by a stored expectation rebuild it from the state through the
// engine's own row formula, with b added to every component's bonus factor (b = 0 gives back
// the stored value) and with the ATK of the components replaced by atk when it is given.
double ganyuTargetExpectation(const MyHomePageState& s, double atk, double bonusAdd,
                              bool withQuill);
double yoimiyaTargetExpectation(const MyHomePageState& s, double atk, bool withYunjin);
double ayakaTargetExpectation(const MyHomePageState& s, double atk, bool withQuill);

}  // namespace drovank::dialogs
