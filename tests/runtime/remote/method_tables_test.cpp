// The method tables of the interfaces: every slot listed once in slot order, and no method id
// serving two slots. The checker itself is shown a table with each fault.
#include <gtest/gtest.h>

#include "runtime/locale/Localizable.h"
#include "runtime/notify/NotificationCenterMethods.h"
#include "runtime/remote/RemoteSlots.h"
#include "tests/support/method_tables.h"

namespace zel::test {
namespace {

TEST(MethodTables, EveryInterfaceListsEachSlotOnceWithItsOwnId) {
  EXPECT_EQ(FaultOf(OC_Gen_Localizable::kMethods), "") << "I_Localizable";
  EXPECT_EQ(FaultOf(center_methods::kMethods), "") << "I_NotificationCenter";
  // Every slot after I_Unknown's, up to the last one the interface declares.
  EXPECT_EQ(OC_Gen_Localizable::kMethods[0].slot, 4);
  EXPECT_EQ(std::size(OC_Gen_Localizable::kMethods), 32u - 4u + 1u);
  EXPECT_EQ(center_methods::kMethods[0].slot, 4);
  EXPECT_EQ(std::size(center_methods::kMethods), 10u - 4u + 1u);
}

TEST(MethodTables, ASharedIdOrAMissingSlotIsAFault) {
  constexpr MethodSlot kShared[] = {{4, 0x11}, {5, 0x22}, {6, 0x11}};
  constexpr MethodSlot kMissing[] = {{4, 0x11}, {6, 0x22}};
  constexpr MethodSlot kTwice[] = {{4, 0x11}, {4, 0x22}};
  constexpr MethodSlot kLocalSlots[] = {{4, 0x11}, {5, kAnsweredLocally}, {6, kAnsweredLocally}};
  EXPECT_EQ(FaultOf(kShared), "two slots share a method id");
  EXPECT_EQ(FaultOf(kMissing), "a slot is missing or listed twice");
  EXPECT_EQ(FaultOf(kTwice), "a slot is missing or listed twice");
  EXPECT_EQ(FaultOf(kLocalSlots), "");  // slots answered on the client share no id
}

}  // namespace
}  // namespace zel::test
