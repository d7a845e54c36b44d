// zel::test method-table checks shared by every stub's tests: FaultOf gives the checker's fault
// as text ("" for none), ExpectWholeTable checks that a table lists each slot once from its
// first to its last, and SharedIds gives the method ids that serve more than one slot across a
// set of tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "runtime/remote/RemoteSlots.h"

namespace zel::test {

template <size_t N>
std::string FaultOf(const MethodSlot (&inTable)[N]) {
  const char* fault = MethodTableFault(inTable);
  return fault != nullptr ? fault : "";
}

// No fault, and the slots run from inFirst to inLast.
template <size_t N>
void ExpectWholeTable(const char* inName, const MethodSlot (&inTable)[N], uint16_t inFirst,
                      uint16_t inLast) {
  SCOPED_TRACE(inName);
  EXPECT_EQ(FaultOf(inTable), "");
  EXPECT_EQ(inTable[0].slot, inFirst);
  EXPECT_EQ(inTable[N - 1].slot, inLast);
}

// Each id (slots answered locally have none) that stands for two slots or more, within one
// table or across them, in ascending order; empty when every id is an interface's own.
inline std::vector<uint32_t> SharedIds(
    std::initializer_list<std::span<const MethodSlot>> inTables) {
  std::vector<uint32_t> ids;
  for (std::span<const MethodSlot> methods : inTables) {
    for (const MethodSlot& row : methods) {
      if (row.id != kAnsweredLocally) ids.push_back(row.id);
    }
  }
  std::sort(ids.begin(), ids.end());
  std::vector<uint32_t> shared;
  for (size_t i = 1; i < ids.size(); ++i) {
    if (ids[i] == ids[i - 1] && (shared.empty() || shared.back() != ids[i])) {
      shared.push_back(ids[i]);
    }
  }
  return shared;
}

}  // namespace zel::test
