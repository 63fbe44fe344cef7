/*
 * Resolves the screen's colour names to 0xRRGGBB values from a fixed swatch table and measures how
 * two colours contrast. A name is first looked up in a table built once from every usual spelling.
 * Only on a miss is it parsed into a swatch, an optional " accent" and an optional shade, then
 * handed to the two-argument lookups. Those find the swatch by a linear scan and pick a shade or
 * accent slot. The contrast helpers turn each colour into a relative luminance and compare the
 * two, and the element label colours come from the header's fixed list.
 */
#include "common/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "common/string_hash.h"

namespace drovank {

namespace {

// One named swatch. The ten plain shades are stored in rising order, so shade 50 sits at index 0
// and shade N*100 at index N. The four accents follow in the order A100, A200, A400, A700.
struct Swatch {
  std::string_view name;
  // 50, 100, 200, ..., 900
  std::array<std::uint32_t, 10> shades;
  // A100, A200, A400, A700 (0 where the swatch has no accents)
  std::array<std::uint32_t, 4> accents;
};

// findSwatch compares names exactly and case-sensitively, spaces included. The last three entries
// store 0 for every accent, so every accent lookup on them gives nullopt.
constexpr std::array<Swatch, 19> kSwatches{{
    {"red",
     {0xFFEBEE, 0xFFCDD2, 0xEF9A9A, 0xE57373, 0xEF5350, 0xF44336, 0xE53935, 0xD32F2F, 0xC62828,
      0xB71C1C},
     {0xFF8A80, 0xFF5252, 0xFF1744, 0xD50000}},
    {"pink",
     {0xFCE4EC, 0xF8BBD0, 0xF48FB1, 0xF06292, 0xEC407A, 0xE91E63, 0xD81B60, 0xC2185B, 0xAD1457,
      0x880E4F},
     {0xFF80AB, 0xFF4081, 0xF50057, 0xC51162}},
    {"purple",
     {0xF3E5F5, 0xE1BEE7, 0xCE93D8, 0xBA68C8, 0xAB47BC, 0x9C27B0, 0x8E24AA, 0x7B1FA2, 0x6A1B9A,
      0x4A148C},
     {0xEA80FC, 0xE040FB, 0xD500F9, 0xAA00FF}},
    {"deep purple",
     {0xEDE7F6, 0xD1C4E9, 0xB39DDB, 0x9575CD, 0x7E57C2, 0x673AB7, 0x5E35B1, 0x512DA8, 0x4527A0,
      0x311B92},
     {0xB388FF, 0x7C4DFF, 0x651FFF, 0x6200EA}},
    {"indigo",
     {0xE8EAF6, 0xC5CAE9, 0x9FA8DA, 0x7986CB, 0x5C6BC0, 0x3F51B5, 0x3949AB, 0x303F9F, 0x283593,
      0x1A237E},
     {0x8C9EFF, 0x536DFE, 0x3D5AFE, 0x304FFE}},
    {"blue",
     {0xE3F2FD, 0xBBDEFB, 0x90CAF9, 0x64B5F6, 0x42A5F5, 0x2196F3, 0x1E88E5, 0x1976D2, 0x1565C0,
      0x0D47A1},
     {0x82B1FF, 0x448AFF, 0x2979FF, 0x2962FF}},
    {"light blue",
     {0xE1F5FE, 0xB3E5FC, 0x81D4FA, 0x4FC3F7, 0x29B6F6, 0x03A9F4, 0x039BE5, 0x0288D1, 0x0277BD,
      0x01579B},
     {0x80D8FF, 0x40C4FF, 0x00B0FF, 0x0091EA}},
    {"cyan",
     {0xE0F7FA, 0xB2EBF2, 0x80DEEA, 0x4DD0E1, 0x26C6DA, 0x00BCD4, 0x00ACC1, 0x0097A7, 0x00838F,
      0x006064},
     {0x84FFFF, 0x18FFFF, 0x00E5FF, 0x00B8D4}},
    {"teal",
     {0xE0F2F1, 0xB2DFDB, 0x80CBC4, 0x4DB6AC, 0x26A69A, 0x009688, 0x00897B, 0x00796B, 0x00695C,
      0x004D40},
     {0xA7FFEB, 0x64FFDA, 0x1DE9B6, 0x00BFA5}},
    {"green",
     {0xE8F5E9, 0xC8E6C9, 0xA5D6A7, 0x81C784, 0x66BB6A, 0x4CAF50, 0x43A047, 0x388E3C, 0x2E7D32,
      0x1B5E20},
     {0xB9F6CA, 0x69F0AE, 0x00E676, 0x00C853}},
    {"light green",
     {0xF1F8E9, 0xDCEDC8, 0xC5E1A5, 0xAED581, 0x9CCC65, 0x8BC34A, 0x7CB342, 0x689F38, 0x558B2F,
      0x33691E},
     {0xCCFF90, 0xB2FF59, 0x76FF03, 0x64DD17}},
    {"lime",
     {0xF9FBE7, 0xF0F4C3, 0xE6EE9C, 0xDCE775, 0xD4E157, 0xCDDC39, 0xC0CA33, 0xAFB42B, 0x9E9D24,
      0x827717},
     {0xF4FF81, 0xEEFF41, 0xC6FF00, 0xAEEA00}},
    {"yellow",
     {0xFFFDE7, 0xFFF9C4, 0xFFF59D, 0xFFF176, 0xFFEE58, 0xFFEB3B, 0xFDD835, 0xFBC02D, 0xF9A825,
      0xF57F17},
     {0xFFFF8D, 0xFFFF00, 0xFFEA00, 0xFFD600}},
    {"amber",
     {0xFFF8E1, 0xFFECB3, 0xFFE082, 0xFFD54F, 0xFFCA28, 0xFFC107, 0xFFB300, 0xFFA000, 0xFF8F00,
      0xFF6F00},
     {0xFFE57F, 0xFFD740, 0xFFC400, 0xFFAB00}},
    {"orange",
     {0xFFF3E0, 0xFFE0B2, 0xFFCC80, 0xFFB74D, 0xFFA726, 0xFF9800, 0xFB8C00, 0xF57C00, 0xEF6C00,
      0xE65100},
     {0xFFD180, 0xFFAB40, 0xFF9100, 0xFF6D00}},
    {"deep orange",
     {0xFBE9E7, 0xFFCCBC, 0xFFAB91, 0xFF8A65, 0xFF7043, 0xFF5722, 0xF4511E, 0xE64A19, 0xD84315,
      0xBF360C},
     {0xFF9E80, 0xFF6E40, 0xFF3D00, 0xDD2C00}},
    {"brown",
     {0xEFEBE9, 0xD7CCC8, 0xBCAAA4, 0xA1887F, 0x8D6E63, 0x795548, 0x6D4C41, 0x5D4037, 0x4E342E,
      0x3E2723},
     {0, 0, 0, 0}},
    {"grey",
     {0xFAFAFA, 0xF5F5F5, 0xEEEEEE, 0xE0E0E0, 0xBDBDBD, 0x9E9E9E, 0x757575, 0x616161, 0x424242,
      0x212121},
     {0, 0, 0, 0}},
    {"blue grey",
     {0xECEFF1, 0xCFD8DC, 0xB0BEC5, 0x90A4AE, 0x78909C, 0x607D8B, 0x546E7A, 0x455A64, 0x37474F,
      0x263238},
     {0, 0, 0, 0}},
}};

// Linear scan over the 19 entries; nullptr for any name not spelled exactly as in kSwatches.
const Swatch* findSwatch(std::string_view name) {
  for (const auto& s : kSwatches) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Shade 50 maps to slot 0, and 100 to 900 in steps of 100 map to slots 1 to 9 (700 -> index 7).
// Anything else, such as 0, 150 or 1000, gives nullopt.
std::optional<std::uint32_t> shadeOf(const Swatch& s, int shade) {
  if (shade == 50) return s.shades[0];
  if (shade >= 100 && shade <= 900 && shade % 100 == 0) {
    return s.shades[static_cast<std::size_t>(shade / 100)];
  }
  return std::nullopt;
}

// The shade text must equal one of the four labels exactly ("A200" -> slot 1). A stored 0 counts
// as no accent, so a swatch without accents answers nullopt.
std::optional<std::uint32_t> accentOf(const Swatch& s, std::string_view shade) {
  static constexpr std::array<std::string_view, 4> kAccents{"A100", "A200", "A400", "A700"};
  for (std::size_t i = 0; i < kAccents.size(); ++i) {
    if (kAccents[i] == shade) {
      if (s.accents[i] == 0) return std::nullopt;
      return s.accents[i];
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> materialColor(std::string_view swatch, int shade) {
  const Swatch* s = findSwatch(swatch);
  if (!s) return std::nullopt;
  return shadeOf(*s, shade);
}

std::optional<std::uint32_t> materialColor(std::string_view swatch, std::string_view shade) {
  const Swatch* s = findSwatch(swatch);
  if (!s) return std::nullopt;
  // A leading 'A' sends the text to the accent labels; "A" alone or "A300" matches none and gives
  // nullopt.
  if (!shade.empty() && shade.front() == 'A') return accentOf(*s, shade);
  // Only digits are accepted and leading zeros are allowed, so "0500" reads as 500. An empty shade
  // leaves the value at 0, which shadeOf rejects.
  int value = 0;
  for (char c : shade) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops once the value passes 1000, since no shade is that large; this also keeps a long run
    // of digits from overflowing the int.
    if (value > 1000) return std::nullopt;
  }
  return shadeOf(*s, value);
}

namespace {

// Declared ahead because knownNames builds its table with it before its definition.
std::optional<std::uint32_t> parseColorName(std::string_view name);

// Every name in its usual spelling ("grey", "grey 500", "teal accent", "red accent 400"),
// resolved once: the screen names a colour for every bar and legend entry of every change.
// Other spellings ("grey 0500") and unknown names go through the parse.
const std::unordered_map<std::string, std::uint32_t, QuickStringHash, std::equal_to<>>&
knownNames() {
  // A function-local static, so the table is built once on first call even with concurrent
  // callers. Each swatch offers 16 names: plain, accent, ten shades and four accents. add keeps
  // only names that resolve, so the five accent names of each swatch without accents drop out,
  // leaving 289 entries.
  static const auto table = [] {
    std::unordered_map<std::string, std::uint32_t, QuickStringHash, std::equal_to<>> names;
    const auto add = [&](const std::string& name) {
      if (const std::optional<std::uint32_t> rgb = parseColorName(name)) names.emplace(name, *rgb);
    };
    for (const Swatch& s : kSwatches) {
      const std::string swatch(s.name);
      add(swatch);
      add(swatch + " accent");
      for (const char* shade :
           {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900"}) {
        add(swatch + " " + shade);
      }
      for (const char* accent : {"100", "200", "400", "700"}) add(swatch + " accent " + accent);
    }
    return names;
  }();
  return table;
}

// "<swatch>[ accent][ <shade>]": "light blue 200", "teal accent", "red accent 400".
std::optional<std::uint32_t> parseColorName(std::string_view name) {
  std::string_view shade;
  // Only the last word can be a shade, and only when it starts with a digit. "light blue 200"
  // splits into "light blue" and "200". In "light blue" the last word starts with 'b', so the
  // whole name stays the swatch.
  const std::size_t space = name.rfind(' ');
  if (space != std::string_view::npos && space + 1 < name.size() && name[space + 1] >= '0' &&
      name[space + 1] <= '9') {
    shade = name.substr(space + 1);
    name = name.substr(0, space);
  }
  constexpr std::string_view kAccent = " accent";
  // The length test demands a non-empty swatch before " accent", so " accent" alone is not taken
  // as an accent name. "teal accent" with no shade takes A200, and "red accent 400" becomes the
  // label "A400".
  if (name.size() > kAccent.size() && name.substr(name.size() - kAccent.size()) == kAccent) {
    const std::string_view swatch = name.substr(0, name.size() - kAccent.size());
    if (shade.empty()) return materialColor(swatch, "A200");
    std::string accent = "A";
    accent += shade;
    return materialColor(swatch, std::string_view(accent));
  }
  // A bare swatch name means shade 500. This function calls only the two-argument overloads, so
  // building knownNames never re-enters knownNames.
  if (shade.empty()) return materialColor(name, 500);
  return materialColor(name, shade);
}

}  // namespace

std::optional<std::uint32_t> materialColor(std::string_view name) {
  const auto& known = knownNames();
  // The transparent hash with std::equal_to<> searches the std::string keys with the string_view
  // without building a string. A miss, such as "grey 0500", falls back to the full parse.
  if (const auto it = known.find(name); it != known.end()) return it->second;
  return parseColorName(name);
}

namespace {

double channelLuminance(std::uint32_t channel) {
  // Takes the low byte, scales it to 0..1 and undoes the display curve: a straight division below
  // the threshold, a power curve above it. 0 gives 0 and 0xFF gives 1.
  const double c = static_cast<double>(channel & 0xFFU) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(std::uint32_t rgb) {
  // The shifts bring the red, green and blue bytes down to the low byte that channelLuminance
  // masks. The weights sum to 1, so white gives 1 and black 0.
  return 0.2126 * channelLuminance(rgb >> 16) + 0.7152 * channelLuminance(rgb >> 8) +
         0.0722 * channelLuminance(rgb);
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  // The larger luminance goes on top, so the order of a and b does not matter. The 0.05 added to
  // both keeps black from dividing by zero. White against black gives 1.05 / 0.05 = 21; any colour
  // against itself gives 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t elementColour(std::string_view element) {
  // Exact, case-sensitive match on the element key. An unknown key gives black, the same value
  // "Physical" has.
  for (const ElementColour& e : kElementColours) {
    if (e.element == element) return e.rgb;
  }
  return 0x000000;
}

}  // namespace drovank
