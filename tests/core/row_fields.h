#pragma once

// Naming a stored damage row (its three fields) in table-driven tests.

#include <gtest/gtest.h>

#include "state/state.h"

namespace drovank::test {

struct RowFields {
  double MyHomePageState::*nc;
  double MyHomePageState::*exp;
  double MyHomePageState::*c;
  const char* name;
};

#define ROW(prefix)                                                                    \
  ::drovank::test::RowFields {                                                         \
    &::drovank::MyHomePageState::prefix##nc, &::drovank::MyHomePageState::prefix##exp, \
        &::drovank::MyHomePageState::prefix##c, #prefix                                \
  }

struct Triple {
  double nc, exp, c;
};

// The row holds exactly these three doubles.
inline void expectRow(const MyHomePageState& s, const RowFields& row, Triple want) {
  SCOPED_TRACE(row.name);
  EXPECT_EQ(s.*row.nc, want.nc);
  EXPECT_EQ(s.*row.exp, want.exp);
  EXPECT_EQ(s.*row.c, want.c);
}

}  // namespace drovank::test
