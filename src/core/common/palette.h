#pragma once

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

}  // namespace drovank
