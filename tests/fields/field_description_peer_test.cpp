// The peer's field descriptions at each level gate, as literal bytes: what a table's or
// cursor's reply carries for one field (the table code reads them).
#include <gtest/gtest.h>

#include <vector>

#include "tests/peer/field_description.h"

namespace peer {
namespace {

TEST(PeerFieldDescription, EachLevelGateAddsItsItems) {
  FieldDescription d;
  d.handle = 0x51;
  d.name = "A";
  d.type = 5;
  d.nullable = true;
  d.maxLength = 4;
  d.id = 3;
  d.storageSize = 8;
  d.typeName = "T";
  d.arrayParameters = std::pair<uint32_t, uint32_t>{2, 9};
  d.defaultExpression = "x";
  d.property47 = 1;
  d.property48 = -1;
  const Bytes common = {
      0x00, 0x00, 0x00, 0x51,                          // handle (remote form)
      0x00, 0x00, 0x00, 0x01, 0x01, 'A',               // name
      0x00, 0x00, 0x00, 0x05,                          // type code
      0x01,                                            // nullable
      0x00, 0x00, 0x00, 0x04,                          // maximum length
      0x00, 0x00, 0x00,                                // is-method, indexed, unique
      0x00, 0x03,                                      // field id
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08,  // storage size
      0x00,                                            // string flag
  };
  const Bytes typeName = {0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 'T'};          // 867
  const Bytes arrays = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x09};  // 881
  const Bytes noDefault = {0x00};                                           // absent value
  const Bytes expression = {0x00, 0x00, 0x00, 0x01, 0x01, 'x'};              // 869
  const Bytes property47 = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};             // 880
  auto cat = [](std::vector<Bytes> inParts) {
    Bytes all;
    for (const Bytes& part : inParts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    uint16_t level;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {866, cat({common, noDefault})},
      {867, cat({common, typeName, noDefault})},
      {869, cat({common, typeName, noDefault, expression})},
      {880, cat({common, typeName, noDefault, expression, property47})},
      {881, cat({common, typeName, arrays, noDefault, expression, property47})},
  };
  for (const Case& c : cases) {
    ParamWriter out;
    WriteFieldDescription(out, d, c.level, true);
    EXPECT_EQ(out.bytes(), c.bytes) << c.level;
  }
  ParamWriter local;
  WriteFieldDescription(local, d, 866, false);
  EXPECT_EQ(local.bytes(), cat({Bytes(common.begin() + 4, common.end()), noDefault}))
      << "the local form has no handle";
}

}  // namespace
}  // namespace peer
