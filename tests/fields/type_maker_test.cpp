// The type maker: the class by kind with its interface table, one count through every part,
// the registry entry made after the first reference (never by a constructor), an entry already
// there kept, and the enumerated load's error raised with the new proxy gone.
#include <vector>

#include "fields/OC_Type.h"
#include "fields/OC_Type_Enumerated.h"
#include "runtime/errors/Errors.h"
#include "tests/fields/type_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

class TypeMaker : public TypeTest {};

TEST_F(TypeMaker, APlainTypeAnswersItsTable) {
  smart_ptr<I_Type> type = Plain();
  auto* object = dynamic_cast<OC_Type*>(type.get());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(type->QueryInterface(301),
            static_cast<I_Connectable*>(static_cast<OC_Gen_Type*>(object)));
  EXPECT_EQ(type->QueryInterface(608), static_cast<I_ForeignPlugin*>(object));
  EXPECT_EQ(type->QueryInterface(2004), static_cast<I_Type*>(object));
  for (uint32_t id : {2006u, 401u, 601u, 0u}) EXPECT_EQ(type->QueryInterface(id), nullptr) << id;
  EXPECT_TRUE(Requests().empty());  // a plain type is made without asking the server
}

TEST_F(TypeMaker, AnEnumeratedTypeAnswersItsTableAndBothPartsShareHandleAndConnection) {
  ServeNames(kEnum, 0, {}, 0);
  smart_ptr<I_Type> type = Enumerated();
  auto* object = dynamic_cast<OC_Type_Enumerated*>(type.get());
  ASSERT_NE(object, nullptr);
  auto& enumPart = static_cast<OC_Gen_Type_Enumerated&>(*object);
  auto& typePart = static_cast<OC_Gen_Type&>(*object);
  EXPECT_EQ(type->QueryInterface(301), static_cast<I_Connectable*>(&enumPart));
  EXPECT_EQ(type->QueryInterface(608), static_cast<I_ForeignPlugin*>(object));
  EXPECT_EQ(type->QueryInterface(2004), static_cast<I_Type*>(object));
  EXPECT_EQ(type->QueryInterface(2006), static_cast<I_Type_Enumerated*>(&enumPart));
  EXPECT_EQ(type->QueryInterface(601), nullptr);
  EXPECT_EQ(enumPart.get_RemoteID(), kEnum);
  EXPECT_EQ(typePart.get_RemoteID(), kEnum);
  EXPECT_EQ(enumPart.Connection().get(), mConnection.get());
  EXPECT_EQ(typePart.Connection().get(), mConnection.get());
}

TEST_F(TypeMaker, EveryPartChangesTheOneCount) {
  ServeNames(kEnum, 0, {}, 0);
  I_Type* type = Enumerated().release();
  auto* enumerated = static_cast<I_Type_Enumerated*>(type->QueryInterface(2006));
  auto* plugin = static_cast<I_ForeignPlugin*>(type->QueryInterface(608));
  EXPECT_EQ(enumerated->AddRef(), 2u);  // QueryInterface took nothing
  EXPECT_EQ(plugin->AddRef(), 3u);
  EXPECT_EQ(type->Release(), 2u);
  EXPECT_EQ(plugin->Release(), 1u);
  EXPECT_EQ(enumerated->Release(), 0u);  // gone (AddressSanitizer sees a leak or a reuse)
  EXPECT_FALSE(Registered(kEnum));
}

TEST_F(TypeMaker, TheProxyIsEnteredByTheMakerAndLeavesWithItsLastReference) {
  {
    // Built without the maker, a proxy is in no registry: its constructor enters nothing.
    smart_ptr<OC_Type> bare(new OC_Type);
    static_cast<OC_Gen_Type&>(*bare).put_RemoteID(kType);
    static_cast<OC_Gen_Type&>(*bare).put_Connection(mConnection);
    EXPECT_FALSE(Registered(kType));
  }
  ServeNames(kEnum, 0, {}, 0);
  struct Case {
    const char* name;
    uint64_t handle;
    int32_t kind;
  };
  for (const Case& c : {Case{"plain", kType, kPlainKind}, Case{"enumerated", kEnum, kEnumKind}}) {
    SCOPED_TRACE(c.name);
    smart_ptr<I_Type> type = MakeTypeProxy(c.handle, mConnection, c.kind);
    smart_ptr<I_Connectable> found = Registered(c.handle);
    ASSERT_TRUE(found);
    EXPECT_EQ(found.get(), type->QueryInterface(301));  // the part the object answers for 301
    found.reset();
    type.reset();
    EXPECT_FALSE(Registered(c.handle));
  }
}

TEST_F(TypeMaker, AnEntryAlreadyThereStays) {
  smart_ptr<I_Type> first = Plain();
  smart_ptr<I_Type> second = Plain();
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(Registered(kType).get(), first->QueryInterface(301));
  second.reset();  // the duplicate was never entered, so it erases nothing
  EXPECT_EQ(Registered(kType).get(), first->QueryInterface(301));
}

TEST_F(TypeMaker, HandleZeroIsEnteredNowhere) {
  ProxyRegistry* registry = GetStubRegistry(mConnection);
  ASSERT_NE(registry, nullptr);
  smart_ptr<I_Type> kept = Plain(kOther);
  smart_ptr<I_Type> type = Plain(0);
  EXPECT_EQ(registry->get_Count(), 1u);
  type.reset();
  EXPECT_EQ(registry->get_Count(), 1u);
  EXPECT_TRUE(Registered(kOther));
}

TEST_F(TypeMaker, TheLoadsErrorLeavesTheMakerWithTheProxyGone) {
  struct Case {
    const char* name;
    uint32_t failing;
  };
  const Case kCases[] = {{"modification count", OC_Gen_Type::kGetModificationCount},
                         {"value names", OC_Gen_Type_Enumerated::kGetValueNames},
                         {"item count", OC_Gen_Type::kGetItemCount}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ServeNames(kEnum, 2, {"x"}, 1);
    mTable.OnError(kEnum, c.failing, 0x7040, "Type gone.");
    const xException error = Raised([&] { Enumerated(); });
    EXPECT_EQ(error.get_ErrorCode(), 0x7040u);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), "Type gone.");
    EXPECT_FALSE(Registered(kEnum));  // released, and out of the registry, before the error
  }
  // The handle is free for the next maker.
  ServeNames(kEnum, 2, {"x"}, 1);
  smart_ptr<I_Type> type = Enumerated();
  EXPECT_EQ(Registered(kEnum).get(), type->QueryInterface(301));
  EXPECT_EQ(AsEnumerated(type).GetValueName(1).toUtf8(), "x");
}

}  // namespace
}  // namespace zel::test
