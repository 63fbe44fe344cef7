// The English texts as the panels join them (table values, numbers and fixed pieces together),
// for every character, every weapon of its type and every pair of artifact sets: no word glued
// to a number, no double space, one spelling for each stat, and "DMG" in every damage row's
// title. And every value of the English table: words spaced, and a sign next to its figure.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "../lang_tables.h"
#include "engine/rebuild.h"
#include "equipment/set_effects.h"
#include "equipment/weapon_table.h"
#include "screen/panels.h"
#include "state/game_tables.h"
#include "state/state.h"

namespace drovank::screen {
namespace {

using S = MyHomePageState;

bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}
bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// Where a word and a number meet with no space between them, or nothing. Glued: a lowercase
// letter directly before a digit ("by3.2%", "Lv2", "Strength20"), a number directly before a
// word ("6.0Energy"), a percent sign directly before a letter ("4%Shield"). Not glued: a
// capital before a digit, which names a code ("C1", "R5"), and a unit of one or two lowercase
// letters after a number ("6s", "2pc").
std::optional<std::string> gluedNumber(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char here = text[i];
    const char next = text[i + 1];
    if (isLower(here) && isDigit(next)) return std::string(text.substr(i, 2));
    if (here == '%' && isLetter(next)) return std::string(text.substr(i, 2));
    if (isDigit(here) && isLetter(next)) {
      std::size_t end = i + 1;
      while (end < text.size() && isLetter(text[end])) ++end;
      const std::string_view word = text.substr(i + 1, end - i - 1);
      bool unit = word.size() <= 2;
      for (char c : word) unit = unit && isLower(c);
      if (!unit) return std::string(text.substr(i, end - i));
    }
  }
  return std::nullopt;
}

// Where two words run together: a lowercase letter directly before a capital that starts a
// lowercase word ("EnemyLv", "EnemyDefence"), or "Enemy" at the start of a longer word
// ("Enemytype"). A capital after a lowercase letter that ends the word ("AoE") is a short form.
std::optional<std::string> gluedWords(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (isLower(text[i]) && isUpper(text[i + 1]) && isLower(text[i + 2])) {
      return std::string(text.substr(i, 3));
    }
  }
  for (std::size_t at = text.find("Enemy"); at != std::string_view::npos;
       at = text.find("Enemy", at + 1)) {
    const std::size_t end = at + 5;
    if ((at == 0 || !isLetter(text[at - 1])) && end < text.size() && isLetter(text[end])) {
      return std::string(text.substr(at, 6));
    }
  }
  return std::nullopt;
}

// Where a table value writes a sign apart from its figure: a "+" or "-" and a space before a
// digit ("DMG + 20%"), or at the end of the value, where the panel puts the figure ("ATK + ").
// The panels' own joints (" + " between a base and its bonus) are not table values.
std::optional<std::string> signApart(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if ((text[i] == '+' || text[i] == '-') && text[i + 1] == ' ' && isDigit(text[i + 2])) {
      return std::string(text.substr(i, 3));
    }
  }
  if (text.size() >= 2 && text.back() == ' ' &&
      (text[text.size() - 2] == '+' || text[text.size() - 2] == '-')) {
    return std::string(text.substr(text.size() - 2));
  }
  return std::nullopt;
}

// Each stat has one spelling: for each variant, the spelling that wins. The winner is the one
// the English table used most (counted over its values before they were made one):
// "Crit Rate" 5 to "Critical Rate" 2 and "CRIT Rate" 1; "EM" 3 to "Elemental Mastery" 1; "ER" 2
// to "Energy Recharge" 1. Damage bonuses are named "... DMG": the table wrote "DMG" 69 times and
// "Damage" 38, which also settles the ties ("Crit DMG" and "Crit Damage" 2 each, "Geo DMG" and
// "Geo Damage" 1 each); within them "Attack DMG" (8) wins over "ATK DMG" (6). The titles of
// damage rows say "DMG" too ("1-Hit DMG", "Low Plunge DMG"; checked on the rows themselves).
const std::vector<std::pair<std::string_view, std::string_view>>& statSpellings() {
  static const std::vector<std::pair<std::string_view, std::string_view>> spellings = {
      {"CRIT Rate", "Crit Rate"},
      {"Critical Rate", "Crit Rate"},
      {"Crit Damage", "Crit DMG"},
      {"Critical Damage", "Crit DMG"},
      {"CRIT DMG", "Crit DMG"},
      {"Atk", "ATK"},
      {"Def", "DEF"},
      {"Hp", "HP"},
      {"Res", "RES"},
      {"Elemental Mastery", "EM"},
      {"Energy Recharge", "ER"},
      {"Healing Effectiveness", "Healing Bonus"},
      {"Physical Damage", "Physical DMG"},
      {"Pyro Damage", "Pyro DMG"},
      {"Hydro Damage", "Hydro DMG"},
      {"Cryo Damage", "Cryo DMG"},
      {"Electro Damage", "Electro DMG"},
      {"Anemo Damage", "Anemo DMG"},
      {"Geo Damage", "Geo DMG"},
      {"Normal Attack Damage", "Normal Attack DMG"},
      {"Normal ATK DMG", "Normal Attack DMG"},
      {"Charged Attack Damage", "Charged Attack DMG"},
      {"Charged ATK DMG", "Charged Attack DMG"},
      {"Charged ATK", "Charged Attack DMG"},
      {"Elemental Skill Damage", "Elemental Skill DMG"},
      {"Skill DMG", "Elemental Skill DMG"},
      {"Elemental Burst Damage", "Elemental Burst DMG"},
      {"E-Burst DMG", "Elemental Burst DMG"},
  };
  return spellings;
}

// The first place the text writes a word (or words) as a whole, not inside a longer word.
std::size_t findWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || !isLetter(text[at - 1]);
    const std::size_t end = at + word.size();
    const bool endsWord = end == text.size() || !isLetter(text[end]);
    if (startsWord && endsWord) return at;
  }
  return std::string_view::npos;
}

// A stat spelled as one of its variants, as "variant (write winner)"; or nothing. A variant
// inside the winning spelling ("Skill DMG" in "Elemental Skill DMG") is that spelling.
std::optional<std::string> otherSpelling(std::string_view text) {
  for (const auto& [variant, winner] : statSpellings()) {
    std::string masked(text);
    if (winner.find(variant) != std::string_view::npos) {
      for (std::size_t at = findWord(masked, winner); at != std::string::npos;
           at = findWord(masked, winner)) {
        masked.replace(at, winner.size(), winner.size(), '_');
      }
    }
    if (findWord(masked, variant) != std::string::npos) {
      return std::string(variant) + " (write " + std::string(winner) + ")";
    }
  }
  return std::nullopt;
}

TEST(EnglishTextRules, TellGluedNumbersFromCodesAndUnits) {
  const std::vector<std::pair<std::string_view, std::optional<std::string>>> cases = {
      {"ATK by3.2% for 6s", "y3"},
      {"Thunder Seal stack Lv2", "v2"},
      {"ATK by 4%Shield Strength 20%", "%S"},
      {"ATK by 4% Shield Strength20%", "h2"},
      {"regenerates 6.0Energy for each Seed.", "0Energy"},
      {"Base ATK 20HP", "0HP"},
      {"ATK by 3.2% for 6s", std::nullopt},
      {"Thunder Seal stack Lv 2", std::nullopt},
      {"Constellation 1", std::nullopt},
      {"C1 and R5", std::nullopt},
      {"2pc: HP% + 20%", std::nullopt},
      {"every 0.1s", std::nullopt},
      {"Lv", std::nullopt},
  };
  for (const auto& [text, glued] : cases) EXPECT_EQ(gluedNumber(text), glued) << text;
}

TEST(EnglishTextRules, TellGluedWordsAndSignsApartFromShortForms) {
  const std::vector<std::pair<std::string_view, std::optional<std::string>>> glued = {
      {"EnemyDefence Panel", "yDe"},
      {"EnemyLv", "yLv"},
      {"Enemytype", "Enemyt"},
      {"Enemy Defence Debuff", std::nullopt},
      {"Echoing Ballad Physical AoE", std::nullopt},
      {"Enemy's DEF", std::nullopt},
      {"Enemies", std::nullopt},
  };
  for (const auto& [text, words] : glued) EXPECT_EQ(gluedWords(text), words) << text;

  const std::vector<std::pair<std::string_view, std::optional<std::string>>> signs = {
      {"Electro DMG + 20% for 5s", "+ 2"},
      {"Charged Attack DMG - 10%", "- 1"},
      {"Press the Advantage: ATK + ", "+ "},
      {"Physical RES - ", "- "},
      {"Electro DMG +20% for 5s", std::nullopt},
      {"Press the Advantage: ATK +", std::nullopt},
      {"Enemy All RES -20%", std::nullopt},
      {"Sky-Piercing Fang 2: Movement/ATK SPD +10% & ", std::nullopt},
      {"Lv 2 ~ Lv 4", std::nullopt},
  };
  for (const auto& [text, sign] : signs) EXPECT_EQ(signApart(text), sign) << text;
}

TEST(EnglishTextRules, FindStatsSpelledTheLosingWay) {
  const std::vector<std::pair<std::string_view, std::optional<std::string>>> cases = {
      {"Undivided Heart: CRIT Rate + 20%", "CRIT Rate (write Crit Rate)"},
      {"Bonus Crit Damage", "Crit Damage (write Crit DMG)"},
      {"Dissolution Eon: Skill DMG + 15%", "Skill DMG (write Elemental Skill DMG)"},
      {"4 set: Charged ATK +35%", "Charged ATK (write Charged Attack DMG)"},
      {"Enlightened Blessing:Elemental Skill DMG +0.0%", std::nullopt},
      {"Charged Attack DMG", std::nullopt},
      {"Low Plunge Damage", std::nullopt},
      {"Grimheart 2: Increase resistance & DEF + ", std::nullopt},
      {"Resonant Waves Stack", std::nullopt},
  };
  for (const auto& [text, spelled] : cases) EXPECT_EQ(otherSpelling(text), spelled) << text;
}

// Every text a row shows, and those of the rows it holds: its text fields (not ids, actions,
// pictures or icons), a dropdown's items, a damage row's captions, and the value line as the
// screen joins it.
void collectTexts(const Rows& rows, const std::string& where,
                  std::map<std::string, std::string>& seen) {
  auto note = [&](std::string_view text) { seen.try_emplace(std::string(text), where); };
  for (const Row& row : rows) {
    std::visit(
        [&](const auto& body) {
          using K = std::decay_t<decltype(body)>;
          forEachField<K>([&](const auto& field) {
            using T = std::decay_t<decltype(body.*field.member)>;
            if constexpr (std::is_same_v<T, std::string>) {
              if (field.field != Field::image && field.field != Field::icon &&
                  field.field != Field::slot) {
                note(body.*field.member);
              }
            } else if constexpr (std::is_same_v<T, SharedList<std::string>>) {
              for (const std::string& item : body.*field.member) note(item);
            } else if constexpr (std::is_same_v<T, Options>) {
              for (const Option& option : body.*field.member) note(option.text);
            } else if constexpr (std::is_same_v<T, ValuePieces>) {
              for (const ValuePiece& piece : body.*field.member) {
                std::string joined;
                for (const TextRun& run : piece) joined += run.text;
                note(joined);
              }
            }
          });
        },
        row.body);
    forEachChildList(row,
                     [&](Field, const Rows& children) { collectTexts(children, where, seen); });
  }
}

// The titles of the damage rows, those inside tiles included.
void collectDamageTitles(const Rows& rows, const std::string& where,
                         std::map<std::string, std::string>& seen) {
  for (const Row& row : rows) {
    if (const auto* damage = std::get_if<kinds::Damage>(&row.body)) {
      seen.try_emplace(damage->title, where);
    }
    forEachChildList(
        row, [&](Field, const Rows& children) { collectDamageTitles(children, where, seen); });
  }
}

// Each English text the panels show, and apart the titles of their damage rows, with the first
// build that shows it.
struct EnglishTexts {
  std::map<std::string, std::string> texts;
  std::map<std::string, std::string> damageTitles;
};

void collectPanels(const S& s, const std::string& where, EnglishTexts& seen) {
  for (const Panel& panel : buildAllPanels(PanelContext{s, test::englishTable(), "en"})) {
    collectTexts(panel.rows, where, seen.texts);
    collectDamageTitles(panel.rows, where, seen.damageTitles);
  }
}

EnglishTexts englishTexts() {
  EnglishTexts seen;
  for (int themeId = 0; themeId < 10; ++themeId) {
    S first;
    rebuild(first, themeId);
    const std::string character = first.currentcharacter;
    collectPanels(first, character, seen);
    const game::CharacterInfo* info = game::characterinfo().find(character);
    for (const equipment::WeaponEntry& weapon : equipment::weaponTable()) {
      if (!info || weapon.wtype != info->wtype) continue;
      S s;
      rebuild(s, themeId);
      equipment::weaponstatcontrol(s, weapon.id);
      rebuild(s, themeId);
      collectPanels(s, character + ", " + std::string(weapon.id), seen);
    }
    for (const std::string& a : equipment::artifactSetIds()) {
      for (const std::string& b : equipment::artifactSetIds()) {
        S s;
        rebuild(s, themeId);
        equipment::artifactstatcontrol(s, "A", a);
        equipment::artifactstatcontrol(s, "B", b);
        rebuild(s, themeId);
        collectPanels(s, character + ", sets " + a + " and " + b, seen);
      }
    }
  }
  return seen;
}

TEST(EnglishTexts, ReadAsOneVoiceOnEveryPanel) {
  const EnglishTexts seen = englishTexts();
  ASSERT_GT(seen.texts.size(), 100u);
  ASSERT_GT(seen.damageTitles.size(), 50u);
  for (const auto& [title, where] : seen.damageTitles) {
    if (findWord(title, "Damage") != std::string::npos) {
      ADD_FAILURE() << "damage row titled \"" << title << "\" (write DMG) (" << where << ")";
    }
  }
  for (const auto& [text, where] : seen.texts) {
    if (const auto glued = gluedNumber(text)) {
      ADD_FAILURE() << "glued \"" << *glued << "\" in \"" << text << "\" (" << where << ")";
    }
    if (text.find("  ") != std::string::npos) {
      ADD_FAILURE() << "double space in \"" << text << "\" (" << where << ")";
    }
    if (const auto spelled = otherSpelling(text)) {
      ADD_FAILURE() << "stat spelled " << *spelled << " in \"" << text << "\" (" << where << ")";
    }
  }
}

// The table's texts by key, those of nested objects under "outer.inner".
void collectValues(const nlohmann::ordered_json& object, const std::string& prefix,
                   std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values.emplace_back(prefix + key, value.get<std::string>());
    if (value.is_object()) collectValues(value, prefix + key + ".", values);
  }
}

// Every value of the table, those no panel shows included (accessible names, messages).
TEST(EnglishTexts, TableValuesSpaceTheirWordsAndKeepSignsByTheirFigures) {
  const auto table = nlohmann::ordered_json::parse(test::readLangTable("en"), nullptr, false);
  ASSERT_TRUE(table.is_object());
  std::vector<std::pair<std::string, std::string>> values;
  collectValues(table, "", values);
  ASSERT_GT(values.size(), 100u);
  for (const auto& [key, text] : values) {
    if (const auto glued = gluedWords(text)) {
      ADD_FAILURE() << "words run together \"" << *glued << "\" in \"" << text << "\" (key \""
                    << key << "\")";
    }
    if (const auto sign = signApart(text)) {
      ADD_FAILURE() << "sign apart from its figure \"" << *sign << "\" in \"" << text
                    << "\" (key \"" << key << "\")";
    }
  }
}

}  // namespace
}  // namespace drovank::screen
