// peer::FieldDescription: one field as a table's or cursor's reply describes it, written in
// the peer's own codec with the items each protocol level adds: from 867 the type name, from
// 869 the default expression, from 880 Property47 (and Property48 when it is not 0), from 881
// the two array parameters. The remote form starts with the field's handle; the local form
// (a client-side cursor's) has none.
//
//   peer::FieldDescription d;
//   d.name = "Amount"; d.type = 5; d.nullable = true;
//   peer::WriteFieldDescription(out, d, 0x378, /*remote*/ true);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tests/peer/wire_codec.h"

namespace peer {

// The levels at which a description gains items.
inline constexpr uint16_t kTypeNameLevel = 867;
inline constexpr uint16_t kDefaultExpressionLevel = 869;
inline constexpr uint16_t kProperty47Level = 880;
inline constexpr uint16_t kArrayParametersLevel = 881;

struct FieldDescription {
  uint64_t handle = 0;  // the remote form's first item
  std::string name;
  uint32_t type = 0;
  bool nullable = false;
  uint32_t maxLength = 0;
  bool isMethod = false;
  bool indexed = false;
  bool unique = false;
  uint16_t id = 0;
  uint64_t storageSize = 0;
  bool stringFlag = false;
  std::optional<std::string> typeName;                       // 867 and later
  std::optional<std::pair<uint32_t, uint32_t>> arrayParameters;  // 881 and later
  // The default value in the compound value format, as written bytes (one absent value, the
  // byte 00, when empty).
  Bytes defaultValue;
  std::string defaultExpression;  // 869 and later
  uint16_t property47 = 0;        // 880 and later
  int32_t property48 = 0;         // 880 and later, only when property47 is not 0
};

// Appends the description's items at that level, each one parameter.
void WriteFieldDescription(ParamWriter& ioOut, const FieldDescription& inField, uint16_t inLevel,
                           bool inRemoteForm);

}  // namespace peer
