#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace drovank {

// The standard Material colour palette: swatch x shade -> 0xRRGGBB.
// Swatches are named as the screen names them ("light blue", "deep purple",
// "blue grey"); shades are 50, 100, ..., 900 and the accents "A100", "A200",
// "A400", "A700". An unknown swatch or shade gives nullopt.
std::optional<std::uint32_t> materialColor(std::string_view swatch, std::string_view shade);
std::optional<std::uint32_t> materialColor(std::string_view swatch, int shade);

// A colour as the screen names it: "light blue 200", "grey 500", "light blue"
// (shade 500), "teal accent" (teal A200), "red accent 400" (red A400).
std::optional<std::uint32_t> materialColor(std::string_view name);

// The panel cards' colour: white at 80 % over the page's #fafafa, blended. Every theme shows
// its panels in it (a theme colours the bars, sliders and bar, never a card).
inline constexpr std::uint32_t kPanelColour = 0xFEFEFE;

// The contrast ratio of two opaque colours (1 to 21), from their relative luminance as the
// web's accessibility guidelines define both.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// The least contrast an element's label keeps against the panel, the guidelines' ratio for
// large and bold text.
inline constexpr double kElementContrast = 3.0;

// An element and the colour its label takes: the palette colour it is named by, or where that
// colour fades into the panel (under kElementContrast), a darker shade of the same hue: the
// named colour mixed with black until it reaches the ratio.
struct ElementColour {
  std::string_view element;
  std::string_view named;
  std::uint32_t rgb;
};

inline constexpr std::array<ElementColour, 8> kElementColours = {{
    {"Physical", "black", 0x000000},
    {"Pyro", "red", 0xF44336},
    {"Hydro", "blue", 0x2196F3},
    {"Dendro", "green", 0x49A74D},  // green 500 (#4CAF50) reads at 2.76:1
    {"Electro", "purple", 0x9C27B0},
    {"Anemo", "green 700", 0x388E3C},
    {"Cryo", "blue 100", 0x8097AB},  // blue 100 (#BBDEFB) reads at 1.39:1
    {"Geo", "yellow", 0xA29626},     // yellow 500 (#FFEB3B) reads at 1.21:1
}};

// The label colour of an element by its key ("Cryo"); black for a key that is not an element.
std::uint32_t elementColour(std::string_view element);

}  // namespace drovank
