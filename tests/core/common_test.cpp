#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/ordered_table.h"
#include "common/palette.h"
#include "common/translator.h"

namespace drovank {
namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(NumberFormat, FixedRoundsTheExactBinaryValueHalfAwayFromZero) {
  const double inf = std::numeric_limits<double>::infinity();
  const FixedCase cases[] = {
      {12, 1, "12.0"},
      {12.34, 1, "12.3"},
      {1649.25, 1, "1649.3"},  // exact tie: away from zero (printf would give 1649.2)
      {0.25, 1, "0.3"},
      {-0.25, 1, "-0.3"},
      {12.25, 1, "12.3"},
      {0.15, 1, "0.1"},    // stored as 0.1499...
      {12.35, 1, "12.3"},  // stored as 12.3499...; round(x*10)/10 gives 12.4
      {-0.04, 1, "-0.0"},
      {-0.0, 1, "-0.0"},
      {0.0, 1, "0.0"},
      {1253.43, 1, "1253.4"},
      {100, 1, "100.0"},
      {9.96, 1, "10.0"},
      {-9.95, 1, "-9.9"},   // -9.949999...
      {99.95, 1, "100.0"},  // 99.9500000000000028...
      {0.05, 1, "0.1"},     // 0.05000000000000000277
      {1e20, 1, "100000000000000000000.0"},
      {5e-324, 1, "0.0"},
      {12.5, 2, "12.50"},
      {0.125, 2, "0.13"},
      {1.005, 2, "1.00"},  // 1.00499999...
      {0, 2, "0.00"},
      {2.5, 0, "3"},
      {0.5, 0, "1"},                                // a tie below one
      {9.5, 0, "10"},                               // a tie that carries into a new digit
      {4503599627370494.5, 0, "4503599627370495"},  // a tie at 2^52, the last one with a half
      {std::nan(""), 1, "NaN"},
      {inf, 1, "Infinity"},
      {-inf, 1, "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
  }
  EXPECT_EQ(formatOneDecimal(1649.25), "1649.3");
  EXPECT_EQ(formatTwoDecimals(12.5), "12.50");
}

// The exact decimal expansion of |x| (at most 1074 digits after the point), rounded half away
// from zero by hand: what formatFixed must give, whichever way it gets there.
std::string roundedExpansion(double x, int decimals) {
  std::string exact(400 + 1074, '\0');
  const auto res = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(x),
                                 std::chars_format::fixed, 1074);
  exact.resize(static_cast<std::size_t>(res.ptr - exact.data()));
  const std::size_t point = exact.find('.');
  bool up = exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = exact.substr(0, point + (decimals > 0 ? 1 + decimals : 0));
  for (int i = static_cast<int>(kept.size()) - 1; up; --i) {
    if (i < 0) {
      kept.insert(kept.begin(), '1');
      break;
    }
    if (kept[i] == '.') continue;
    up = kept[i] == '9';
    kept[i] = up ? '0' : static_cast<char>(kept[i] + 1);
  }
  return (std::signbit(x) ? "-" : "") + kept;
}

// Ties, values a unit of the last place either side of them, carries, subnormals, and the
// edges of the range that fits a 64-bit count of the last decimal.
TEST(NumberFormat, FixedMatchesTheExactExpansionAcrossMagnitudes) {
  std::vector<double> values{0.0,
                             5e-324,
                             2.2250738585072014e-308,
                             1e-5,
                             0.0005,
                             0.00005,
                             0.99995,
                             9.9995,
                             999999.99995,
                             1e15,
                             1e15 - 0.125,
                             1e16,
                             999999999999999.9,
                             4503599627370495.5,
                             9007199254740993.0};
  for (int k = 1; k < 4096; k += 7) {
    for (int e : {-1, -2, -3, -4, -5, -9}) values.push_back(std::ldexp(k, e));  // ties
    values.push_back(k * 0.001);
    values.push_back(k * 12.345);
    values.push_back(k * 1.1e11);
  }
  std::srand(22);
  for (int i = 0; i < 4000; ++i) {
    values.push_back(std::ldexp(std::rand() / double(RAND_MAX), std::rand() % 100 - 50));
  }
  for (double v : std::vector<double>(values)) {
    values.push_back(std::nextafter(v, 0.0));
    values.push_back(std::nextafter(v, 1e300));
  }
  for (double v : values) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
      for (double x : {v, -v}) {
        ASSERT_EQ(formatFixed(x, decimals), roundedExpansion(x, decimals))
            << std::setprecision(17) << x << " / " << decimals;
      }
    }
  }
}

// A double has at most 1074 digits after the point; asking for more pads with zeros
// instead of reading past the expansion.
TEST(NumberFormat, FixedBeyondTheExactExpansionPadsWithZeros) {
  const double tiny = 5e-324;  // 2^-1074: its last digit is the 1074th, a 5
  const std::string exact = formatFixed(tiny, 1074);
  ASSERT_EQ(exact.size(), 2u + 1074u);
  EXPECT_EQ(exact.back(), '5');
  EXPECT_EQ(formatFixed(tiny, 1073).back(), '3');  // ...6562 rounded up by the 5 behind it
  for (int decimals : {1099, 1100, 1101, 1500, 5000}) {
    const std::string text = formatFixed(-tiny, decimals);
    EXPECT_EQ(text, "-" + exact + std::string(decimals - 1074, '0')) << decimals;
  }
  const std::string big = formatFixed(-std::numeric_limits<double>::max(), 1200);
  EXPECT_EQ(big.substr(0, 6), "-17976");
  EXPECT_EQ(big.size(), 1u + 309u + 1u + 1200u);
  EXPECT_EQ(big.substr(big.size() - 1201), "." + std::string(1200, '0'));
}

TEST(NumberFormat, ShortestKeepsEveryDigitAndAtLeastOneDecimal) {
  const std::pair<double, const char*> cases[] = {
      {61.870000000000005, "61.870000000000005"},
      {124, "124.0"},
      {31.73, "31.73"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-3, "-3.0"},
      {std::nan(""), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(formatShortest(value), text);
}

// Plain decimals from 1e-6 up to 1e21 (in magnitude), however short the exponent form would be;
// beyond that the exponent form, as the build record writes it.
TEST(NumberFormat, ShortestIsPlainBetweenAMillionthAndTenToTheTwentyOne) {
  const std::pair<double, const char*> cases[] = {
      {100000, "100000.0"},
      {0.00001, "0.00001"},
      {-0.00001, "-0.00001"},
      {1e-6, "0.000001"},
      {1.5e-6, "0.0000015"},
      {2e-3, "0.002"},
      {1234567.5, "1234567.5"},
      {1e15, "1000000000000000.0"},
      {1e20, "100000000000000000000.0"},
      {999999999999999900000.0, "999999999999999900000.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {9.99e-7, "9.99e-7"},
      {1e-7, "1e-7"},
      {-1.5e-7, "-1.5e-7"},
      {5e-324, "5e-324"},
      {1e21, "1e+21"},
      {-1.5e21, "-1.5e+21"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatShortest(value), text) << text;
    EXPECT_EQ(std::strtod(text, nullptr), value) << text;  // reads back as the same double
  }
}

TEST(NumberFormat, WholeAndNearest) {
  EXPECT_EQ(formatWhole(80), "80");
  EXPECT_EQ(formatWhole(-20), "-20");
  EXPECT_EQ(formatWhole(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(formatNearestInt(2.5), "3");
  EXPECT_EQ(formatNearestInt(-2.5), "-3");
  EXPECT_EQ(formatNearestInt(-0.4), "0");
  EXPECT_EQ(formatNearestInt(1649.49), "1649");
  EXPECT_EQ(formatNearestInt(std::nan("")), "NaN");
}

TEST(Palette, NamesResolveToTheMaterialColours) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"light blue 200", 0x81D4FA}, {"grey 500", 0x9E9E9E},       {"red", 0xF44336},
      {"teal accent", 0x64FFDA},    {"red accent 400", 0xFF1744}, {"purple 900", 0x4A148C},
      {"blue grey 50", 0xECEFF1},   {"brown 500", 0x795548},
  };
  for (const auto& [name, rgb] : cases) {
    ASSERT_TRUE(materialColor(name).has_value()) << name;
    EXPECT_EQ(*materialColor(name), rgb) << name;
  }
  EXPECT_FALSE(materialColor("grey accent").has_value());
  EXPECT_FALSE(materialColor("blue 550").has_value());
  EXPECT_FALSE(materialColor("mauve").has_value());
}

TEST(Palette, ContrastRatioOfTwoColours) {
  EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x2196F3, kPanelColour), 3.10, 0.01);
}

// Every element's label reads on the panel (which every theme shows alike); a colour is changed
// only where its named colour fades, and then only into a shade of it: the named colour scaled
// toward black, as little as reaches the ratio.
TEST(Palette, ElementColoursReadOnThePanel) {
  for (const ElementColour& e : kElementColours) {
    const std::uint32_t named = materialColor(e.named).value_or(0x000000);
    EXPECT_GE(contrastRatio(e.rgb, kPanelColour), kElementContrast) << e.element;
    if (contrastRatio(named, kPanelColour) >= kElementContrast) {
      EXPECT_EQ(e.rgb, named) << e.element;
      continue;
    }
    EXPECT_LT(contrastRatio(e.rgb, kPanelColour), kElementContrast + 0.05) << e.element;
    const double k = static_cast<double>(e.rgb >> 16) / static_cast<double>(named >> 16);
    EXPECT_LT(k, 1.0) << e.element;
    for (int shift : {16, 8, 0}) {
      const double channel = static_cast<double>((named >> shift) & 0xFFU);
      const double shaded = static_cast<double>((e.rgb >> shift) & 0xFFU);
      EXPECT_NEAR(shaded, channel * k, 1.5) << e.element << " channel " << shift;
    }
  }
  EXPECT_EQ(elementColour("Cryo"), 0x8097ABU);
  EXPECT_EQ(elementColour("Quantum"), 0x000000U);
}

TEST(Translator, TopLevelThenNestedThenTheKeyItself) {
  Translator t;
  EXPECT_EQ(t.tr("title"), "title");  // no table yet
  EXPECT_FALSE(t.has("title"));
  ASSERT_TRUE(
      t.loadFromText(R"({"title": "Drovank", "a.b": "flat", "a": {"b": "nested", "c": "deep"}})"));
  EXPECT_TRUE(t.has("a.c"));
  EXPECT_FALSE(t.has("a"));
  EXPECT_EQ(t.tr("title"), "Drovank");
  EXPECT_EQ(t.tr("a.b"), "flat");  // the top level wins
  EXPECT_EQ(t.tr("a.c"), "deep");
  EXPECT_EQ(t.tr("a.x"), "a.x");
  EXPECT_EQ(t.tr("Hilichurl"), "Hilichurl");
  EXPECT_EQ(t.tr("a"), "a");  // an object is no translation
  EXPECT_FALSE(t.loadFromText("[1, 2]"));
  EXPECT_FALSE(t.loadFromText("{broken"));
  EXPECT_EQ(t.tr("title"), "Drovank");  // a bad table leaves the old one

  // Copies share the loaded table; loading into one leaves the other as it was.
  Translator copy = t;
  ASSERT_TRUE(t.loadFromText(R"({"title": "Other"})"));
  EXPECT_EQ(t.tr("title"), "Other");
  EXPECT_EQ(copy.tr("title"), "Drovank");

  t.setTable(nlohmann::ordered_json{{"a", {{"b", "parsed"}}}});
  EXPECT_EQ(t.tr("a.b"), "parsed");
  EXPECT_EQ(Translator(nlohmann::ordered_json{{"k", "v"}}).tr("k"), "v");
  t.setTable(nlohmann::ordered_json::array());
  EXPECT_EQ(t.tr("a.b"), "a.b");
}

// A kept value is made once per loaded table and shared by its copies; a new table (another
// language) makes its own, so a language change never shows the old language's list.
TEST(Translator, KeptValuesLiveWithTheirTable) {
  int made = 0;
  const auto title = [&made](const Translator& t) {
    ++made;
    return t.tr("title");
  };
  Translator none;
  EXPECT_EQ(*none.kept<std::string>("title", title), "title");
  EXPECT_EQ(*none.kept<std::string>("title", title), "title");
  EXPECT_EQ(made, 2);  // no table to keep it with

  Translator t;
  ASSERT_TRUE(t.loadFromText(R"({"title": "Drovank", "other": "Else"})"));
  made = 0;
  const Translator copy = t;
  EXPECT_EQ(*t.kept<std::string>("title", title), "Drovank");
  EXPECT_EQ(*copy.kept<std::string>("title", title), "Drovank");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(*t.kept<std::string>("other", [](const Translator& tr) { return tr.tr("other"); }),
            "Else");  // names keep apart

  ASSERT_TRUE(t.loadFromText(R"({"title": "Other"})"));
  EXPECT_EQ(*t.kept<std::string>("title", title), "Other");
  EXPECT_EQ(*copy.kept<std::string>("title", title), "Drovank");
  EXPECT_EQ(made, 2);
}

// A name keeps the type its value was made as: asked for as another type, the value would be
// read as what it is not, so the program stops, in a release build as well.
TEST(TranslatorDeathTest, AKeptNameAskedForAsAnotherTypeAborts) {
  Translator t;
  ASSERT_TRUE(t.loadFromText(R"({"title": "Drovank"})"));
  const auto title = [](const Translator& tr) { return tr.tr("title"); };
  EXPECT_EQ(*t.kept<std::string>("title", title), "Drovank");
  EXPECT_DEATH(t.kept<std::vector<int>>("title", [](const Translator&) { return std::vector{1}; }),
               "\"title\" asked for as");
  // The same type still finds it.
  EXPECT_EQ(*t.kept<std::string>("title", title), "Drovank");
}

// A dotted key is split at every ".": deep paths are found, a part that holds a "." of its own
// is never matched, and a value that is not text is no translation.
TEST(Translator, DottedKeysWalkTheTableOnePartAtATime) {
  Translator t;
  ASSERT_TRUE(t.loadFromText(
      R"({"a": {"b": {"c": "deep", "d": 1}, "x.y": "hidden", "e": ""}, "p.q": {"r": "hidden"},)"
      R"( "s": ["t"], "u": {"": "empty part"}})"));
  const std::pair<const char*, const char*> cases[] = {
      {"a.b.c", "deep"},      {"a.e", ""},        {"u.", "empty part"}, {"a.b.d", "a.b.d"},
      {"a.b", "a.b"},         {"a.x.y", "a.x.y"}, {"p.q.r", "p.q.r"},   {"s.0", "s.0"},
      {"a.b.c.d", "a.b.c.d"}, {".a", ".a"},
  };
  for (const auto& [key, text] : cases) EXPECT_EQ(t.tr(key), text) << key;
  EXPECT_TRUE(t.has("a.e"));
  EXPECT_FALSE(t.has("a.x.y"));
}

TEST(OrderedTable, MissesGiveTheDefaultAndInsertNothing) {
  const NamedLevelMap table{{"ganyu", LevelMap{{1, 26}, {90, 335}}}};
  EXPECT_EQ(lookupInt(table, "ganyu", 90), 335);
  EXPECT_EQ(lookupInt(table, "ganyu", 85), 0);
  EXPECT_EQ(lookupNum(table, "nobody", 1, 100.0), 100.0);
  EXPECT_EQ(table.size(), 1u);
  EXPECT_EQ(table.find("ganyu")->size(), 2u);
  const Num i = 9, d = 9.0;
  EXPECT_TRUE(i.isInt);
  EXPECT_FALSE(d.isInt);
}

}  // namespace
}  // namespace drovank
