#pragma once

// Theme ids of the ten characters: the id the page hands to every rebuild.
namespace drovank::test {

inline constexpr int kGanyu = 0;
inline constexpr int kYoimiya = 1;
inline constexpr int kAyaka = 2;
inline constexpr int kRaiden = 3;
inline constexpr int kHutao = 4;
inline constexpr int kEula = 5;
inline constexpr int kItto = 6;
inline constexpr int kXiao = 7;
inline constexpr int kZhongli = 8;
inline constexpr int kYae = 9;

}  // namespace drovank::test
