// Enemy resistances by enemy type, and the order the enemy list shows them in.

#include "state/game_tables.h"

namespace drovank::game {

namespace {

using ResistanceRow = OrderedMap<std::string, Num>;

// Resistances in percent, in the element order physical, pyro, hydro, dendro,
// electro, anemo, cryo, geo. 999 marks an immunity.
ResistanceRow resistances(std::initializer_list<Num> values) {
  static constexpr const char* kElements[] = {"physical", "pyro",  "hydro", "dendro",
                                              "electro",  "anemo", "cryo",  "geo"};
  std::vector<ResistanceRow::Entry> entries;
  const Num* v = values.begin();
  for (const char* element : kElements) {
    if (v == values.end()) break;
    entries.emplace_back(element, *v++);
  }
  return ResistanceRow(std::move(entries));
}

}  // namespace

const EnemyResTable& enemyresmap() {
  static const EnemyResTable table{
      {1, resistances({10, 10, 10, 10, 10, 10, 10, 10})},           // Hilichurl
      {2, resistances({70, 10, 10, 10, 10, 10, 10, 10})},           // Ruin Guard
      {3, resistances({-20, 10, 10, 10, 10, 10, 10, 10})},          // Treasure Hoarder
      {4, resistances({10, 10, 10, 10, 10, 999, 999, 10})},         // Andrius, Dominator of Wolves
      {5, resistances({10, 999, 10, 10, 10, 10, 10, 10})},          // Pyro Slime
      {6, resistances({10, 10, 999, 10, 10, 10, 10, 10})},          // Hydro Slime
      {7, resistances({10, 10, 10, 999, 10, 10, 10, 10})},          // Dendro Slime
      {8, resistances({10, 10, 10, 10, 999, 10, 10, 10})},          // Electro Slime
      {9, resistances({10, 10, 10, 10, 10, 999, 10, 10})},          // Anemo Slime
      {10, resistances({10, 10, 10, 10, 10, 10, 999, 10})},         // Cryo Slime
      {11, resistances({10, 10, 10, 10, 10, 10, 10, 999})},         // Geo Slime
      {12, resistances({30, 10, 10, 10, 10, 10, 10, 10})},          // Mitachurl
      {13, resistances({10, 50, 10, 10, 10, 10, 10, 10})},          // Pyro Samachurl
      {14, resistances({10, 10, 50, 10, 10, 10, 10, 10})},          // Hydro Samachurl
      {15, resistances({10, 10, 10, 50, 10, 10, 10, 10})},          // Dendro Samachurl
      {16, resistances({10, 10, 10, 10, 10, 50, 10, 10})},          // Anemo Samachurl
      {17, resistances({10, 10, 10, 10, 10, 10, 10, 50})},          // Geo Samachurl
      {18, resistances({50, 10, 10, 10, 10, 10, 10, 70})},          // Stonehide Lawachurl
      {19, resistances({50, 10, 10, 10, 10, 10, 10, 10})},          // Ruin Hunter
      {20, resistances({35, 75, 35, 35, 35, 35, 35, 35})},          // Pyro Whopperflower
      {21, resistances({35, 35, 35, 35, 35, 35, 75, 35})},          // Cryo Whopperflower
      {22, resistances({10, 50, 10, 10, 10, 10, 10, 10})},          // Pyro Whopperflower(Stunned)
      {23, resistances({10, 10, 10, 10, 10, 10, 50, 10})},          // Cryo Whopperflower(Stunned)
      {24, resistances({-20, 10, 10, 10, 10, 10, 10, 10})},         // Fatui Skirmisher
      {25, resistances({80, 110, 110, 110, 110, 110, 110, 110})},   // Fatui Skirmisher(Shielded)
      {26, resistances({-20, 50, 10, 10, 10, 10, 10, 10})},         // Fatui Pyro Agent
      {27, resistances({-20, 10, 10, 10, 50, 10, 10, 10})},         // Fatui Electro Cicin Mage
      {28, resistances({30, 10, 10, 10, 10, 10, 10, 50})},          // Geovishap Hatchling
      {29, resistances({10, 10, 10, 10, 10, 10, 10, 10})},          // Abyss Mage
      {30, resistances({10, 10, 10, 10, 999, 10, 10, 10})},         // Electro Hypostasis
      {31, resistances({10, 10, 10, 10, 10, 999, 10, 10})},         // Anemo Hypostasis
      {32, resistances({10, 10, 10, 10, 10, 10, 10, 999})},         // Geo Hypostasis
      {33, resistances({130, 170, 110, 110, 110, 110, 110, 110})},  // Pyro Regisvine
      {34, resistances({130, 110, 110, 110, 110, 110, 170, 110})},  // Cryo Regisvine
      {35, resistances({30, 70, 10, 10, 10, 10, 10, 10})},          // Pyro Regisvine(Stunned)
      {36, resistances({30, 10, 10, 10, 10, 10, 70, 10})},          // Cryo Regisvine(Stunned)
      {37, resistances({10, 10, 10, 10, 10, 10, 10, 10})},          // Dvalin
      {38, resistances({35, 35, 35, 35, 75, 35, 35, 35})},          // Electro Whopperflower
      {39, resistances({10, 10, 10, 10, 50, 10, 10, 10})},   // Electro Whopperflower(Stunned)
      {40, resistances({-20, 10, 10, 10, 10, 10, 50, 10})},  // Fatui Cryo Cicin Mage
      {41, resistances({10, 10, 10, 10, 10, 10, 10, 10})},   // Abyss Heralds
      {42, resistances({10, 10, 10, 10, 10, 10, 10, 10})},   // Abyss Lectors
      {43, resistances({10, 10, 10, 10, 10, 999, 10, 10})},  // Eye of the Storm
      {44, resistances({-50, 10, 10, 10, 50, 10, 10, 10})},  // Electro Cicin
      {45, resistances({-50, 10, 50, 10, 10, 10, 10, 10})},  // Hydro Cicin
      {46, resistances({-50, 10, 10, 10, 10, 10, 50, 10})},  // Cryo Cicin
      {47, resistances({30, 10, 10, 10, 10, 10, 10, 50})},   // Primo Geovishap
      {48, resistances({50, 10, 10, 10, 10, 10, 30, 10})},   // The Great Snowboar King
      {49, resistances({10, 10, 10, 10, 10, 10, 999, 10})},  // Cryo Hypostasis
      {50, resistances({10, 10, 999, 10, 10, 10, 10, 10})},  // Hydro Hypostasis
      {51, resistances({10, 999, 10, 10, 10, 10, 10, 10})},  // Pyro Hypostasis
      {52, resistances({15, 10, 999, 10, 10, 10, 10, 10})},  // Rhodeia of Loch
      {53, resistances({10, 10, 10, 10, 10, 10, 10, 10})},   // Maguu Kenki
      {54, resistances({30, 10, 10, 10, 10, 10, 10, 10})},   // Ruin Cruiser
      {55, resistances({30, 10, 10, 10, 10, 10, 10, 10})},   // Ruin Destroyer
      {56, resistances({50, 10, 10, 10, 10, 10, 10, 10})},   // Ruin Defender
      {57, resistances({50, 10, 10, 10, 10, 10, 10, 10})},   // Ruin Scout
      {58, resistances({70, 10, 10, 10, 10, 10, 10, 10})},   // Perpetual Mechanical Array
      {59, resistances(
               {20, -40, -40, -40, -40, -40, -40, -40})},     // Perpetual Mechanical Array(Stunned)
      {60, resistances({-20, 10, 10, 10, 10, 10, 10, 10})},   // Nobushi
      {61, resistances({-20, 10, 10, 10, 10, 10, 10, 10})},   // Kairagi
      {62, resistances({-20, 10, 50, 10, 10, 10, 10, 10})},   // Fatui Mirror Maiden
      {63, resistances({10, 10, 10, 10, 10, 999, 10, 10})},   // Anemo Specter
      {64, resistances({10, 10, 10, 10, 10, 10, 10, 999})},   // Geo Specter
      {65, resistances({10, 10, 999, 10, 10, 10, 10, 10})},   // Hydro Specter
      {66, resistances({15, -40, 999, 15, 15, 15, 15, 15})},  // Hydro Mimic Boar
      {67, resistances({15, 15, 999, 15, -40, 15, 15, 15})},  // Hydro Mimic Crane
      {68, resistances({15, 15, 999, 15, 15, 15, -40, 15})},  // Hydro Mimic Crab
      {69, resistances({15, -40, 999, 15, 15, 15, 15, 15})},  // Hydro Mimic Ferret
      {70, resistances({15, 15, 999, 15, 15, 15, 15, -40})},  // Hydro Mimic Finch
      {71, resistances({15, 15, 999, 15, 15, 15, 15, -40})},  // Hydro Mimic Frog
      {72, resistances({15, 15, 999, 15, 15, 15, -40, 15})},  // Hydro Mimic Mallard
      {73, resistances({15, 15, 999, 15, -40, 15, 15, 15})},  // Hydro Mimic Raptor
      {74, resistances({70, 10, 10, 10, 10, 10, 10, 10})},    // Ruin Grader
      {75, resistances({10, 999, 10, 10, 10, 10, 10, 10})},   // Large Pyro Slime
      {76, resistances({10, 10, 999, 10, 10, 10, 10, 10})},   // Large Hydro Slime
      {77, resistances({10, 10, 10, 999, 10, 10, 10, 10})},   // Large Dendro Slime
      {78, resistances({10, 10, 10, 10, 999, 10, 10, 10})},   // Large Electro Slime
      {79, resistances({10, 10, 10, 10, 10, 999, 10, 10})},   // Large Anemo Slime
      {80, resistances({10, 10, 10, 10, 10, 10, 999, 10})},   // Large Cryo Slime
      {81, resistances({10, 10, 10, 10, 10, 10, 10, 999})},   // Large Geo Slime
      {82, resistances({10, 10, 10, 10, 999, 10, 10, 10})},   // Mutant Electro Slime
  };
  return table;
}

const std::vector<EnemyListEntry>& enemylist() {
  // List order, not type order: each large slime follows its small one.
  static const std::vector<EnemyListEntry> list{
      {1, "Hilichurl"},
      {2, "Ruin Guard"},
      {74, "Ruin Grader"},
      {3, "Treasure Hoarder"},
      {4, "Andrius, Dominator of Wolves"},
      {5, "Pyro Slime"},
      {75, "Large Pyro Slime"},
      {6, "Hydro Slime"},
      {76, "Large Hydro Slime"},
      {7, "Dendro Slime"},
      {77, "Large Dendro Slime"},
      {8, "Electro Slime"},
      {78, "Large Electro Slime"},
      {9, "Anemo Slime"},
      {79, "Large Anemo Slime"},
      {10, "Cryo Slime"},
      {80, "Large Cryo Slime"},
      {11, "Geo Slime"},
      {81, "Large Geo Slime"},
      {82, "Mutant Electro Slime"},
      {12, "Mitachurl"},
      {13, "Pyro Samachurl"},
      {14, "Hydro Samachurl"},
      {15, "Dendro Samachurl"},
      {16, "Anemo Samachurl"},
      {17, "Geo Samachurl"},
      {18, "Stonehide Lawachurl"},
      {19, "Ruin Hunter"},
      {20, "Pyro Whopperflower"},
      {21, "Cryo Whopperflower"},
      {38, "Electro Whopperflower"},
      {22, "Pyro Whopperflower(Stunned)"},
      {23, "Cryo Whopperflower(Stunned)"},
      {39, "Electro Whopperflower(Stunned)"},
      {24, "Fatui Skirmisher"},
      {25, "Fatui Skirmisher(Shielded)"},
      {26, "Fatui Pyro Agent"},
      {27, "Fatui Electro Cicin Mage"},
      {40, "Fatui Cryo Cicin Mage"},
      {28, "Geovishap Hatchling"},
      {29, "Abyss Mage"},
      {41, "Abyss Heralds"},
      {42, "Abyss Lectors"},
      {30, "Electro Hypostasis"},
      {31, "Anemo Hypostasis"},
      {32, "Geo Hypostasis"},
      {49, "Cryo Hypostasis"},
      {50, "Hydro Hypostasis"},
      {51, "Pyro Hypostasis"},
      {33, "Pyro Regisvine"},
      {34, "Cryo Regisvine"},
      {35, "Pyro Regisvine(Stunned)"},
      {36, "Cryo Regisvine(Stunned)"},
      {37, "Dvalin"},
      {43, "Eye of the Storm"},
      {44, "Electro Cicin"},
      {45, "Hydro Cicin"},
      {46, "Cryo Cicin"},
      {47, "Primo Geovishap"},
      {48, "The Great Snowboar King"},
      {52, "Rhodeia of Loch"},
      {53, "Maguu Kenki"},
      {54, "Ruin Cruiser"},
      {55, "Ruin Destroyer"},
      {56, "Ruin Defender"},
      {57, "Ruin Scout"},
      {58, "Perpetual Mechanical Array"},
      {59, "Perpetual Mechanical Array(Stunned)"},
      {60, "Nobushi"},
      {61, "Kairagi"},
      {62, "Fatui Mirror Maiden"},
      {63, "Anemo Specter"},
      {64, "Geo Specter"},
      {65, "Hydro Specter"},
      {66, "Hydro Mimic Boar"},
      {67, "Hydro Mimic Crane"},
      {68, "Hydro Mimic Crab"},
      {69, "Hydro Mimic Ferret"},
      {70, "Hydro Mimic Finch"},
      {71, "Hydro Mimic Frog"},
      {72, "Hydro Mimic Mallard"},
      {73, "Hydro Mimic Raptor"},
  };
  return list;
}

}  // namespace drovank::game
