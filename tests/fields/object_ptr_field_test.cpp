// The object-pointer field's own slots against the peer: its method table, each slot's request
// and reply bytes (sent by local-only fields too), its target found in the registry, refused
// proxy arguments, and what the field made for a link asks the server every time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fields/FieldFactory.h"
#include "fields/FieldObjects.h"
#include "platform/records/ForeignPlugin.h"
#include "platform/values/ValueTypes.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/OC_Gen_Table.h"
#include "schema/SchemaMakers.h"
#include "tests/support/fake_field.h"
#include "tests/support/method_tables.h"
#include "tests/support/peer_session.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

using P = OC_Gen_FldObjectPtr;
// Handles travel as four bytes, high byte first: this one appears in requests as 00 00 00 81, the
// table's as 00 00 00 51.
constexpr uint64_t kField = 0x81;
constexpr uint64_t kTable = 0x51;

// A table proxy with only its stub, registered by its maker.
class TargetTable final : public OC_Gen_Table, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(TargetTable)

 private:
  // Private, so code outside the class can neither delete a table nor put one on the stack; the
  // tests hold it through smart_ptr.
  ~TargetTable() override = default;
};
// QueryInterface answers by this list, not by the C++ base classes, and kInterfaceEnd has to close
// it. The I_Connectable entry is what makes this table acceptable to put_Target.
const INTERFACE_ITEM TargetTable::sInterfaces[] = {
    InterfaceEntry<TargetTable, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<TargetTable, OC_Gen_Table, I_Connectable>(),
    InterfaceEntry<TargetTable, OC_Gen_Table, I_Table>(),
    kInterfaceEnd,
};

// A table of another origin: it answers I_Table but no connectable part.
class ForeignTable final : public OC_Gen_Table, public ForeignPlugin_imp, noncopyable {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(ForeignTable)

 private:
  ~ForeignTable() override = default;
};
// Same base classes as TargetTable, but without the I_Connectable entry the table is refused as a
// proxy of another origin.
const INTERFACE_ITEM ForeignTable::sInterfaces[] = {
    InterfaceEntry<ForeignTable, OC_Gen_Table, I_Table>(),
    kInterfaceEnd,
};

class ObjectPtrField : public PeerSessionTest {
 protected:
  // A factory-made object-pointer field, local-only (its Init asks nothing).
  smart_ptr<I_FldObjectPtr> Field(uint64_t inHandle = kField) {
    smart_ptr<I_Buffered_Field> field =
        MakeFieldProxy(true, inHandle, nullptr, mConnection, kTypeObjectPtr, String());
    // Kept as the buffered field too, because tests ask mFields[0] for the I_Field part of the
    // field they got from here.
    mFields.push_back(field);
    return smart_ptr<I_FldObjectPtr>(
        static_cast<I_FldObjectPtr*>(field->QueryInterface(I_FldObjectPtr::kInterfaceId)));
  }
  void TearDown() override {
    // The fields were made on mConnection, so they are let go before the base class tears its
    // session down.
    mFields.clear();
    PeerSessionTest::TearDown();
  }
  void Answer(uint64_t inHandle, uint32_t inMethod, const peer::Bytes& inReply) {
    // The handler runs later, when the request arrives, so it captures its own copy of the reply
    // bytes.
    mTable.On(inHandle, inMethod, [inReply](peer::ParamReader&, peer::ParamWriter& out) {
      out.Raw(inReply);
    });
  }

  std::vector<smart_ptr<I_Buffered_Field>> mFields;
};

TEST(ObjectPtrMethodTable, ListsEverySlotOnceWithItsOwnId) {
  // Slots 4 to 11, both included: eight methods, each of which has a case in the next test.
  ExpectWholeTable("I_FldObjectPtr", P::kMethods, 4, 11);
}

TEST_F(ObjectPtrField, EachSlotSendsItsRequestAndReadsItsReplyAlsoWhenLocalOnly) {
  smart_ptr<I_FldObjectPtr> field = Field();
  // Held for the whole test: get_Target has to find this very object by the handle 0x51 in the
  // reply, and put_Target sends that handle.
  smart_ptr<I_Table> table = MakeProxy<TargetTable, I_Table>(kTable, mConnection);
  // A second handle, 0x82, lets the two-field request show the order of its arguments.
  smart_ptr<I_Buffered_Field> other =
      MakeFieldProxy(true, 0x82, nullptr, mConnection, kTypeLong, String());
  smart_ptr<I_Field> second(static_cast<I_Field*>(other->QueryInterface(I_Field::kInterfaceId)));
  struct Case {
    const char* name;
    // Makes the call and turns its result into text, so that slots of different types share one
    // struct; setters give an empty string.
    std::function<std::string()> call;
    uint32_t method;
    peer::Bytes request;
    peer::Bytes reply;
    std::string result;
  };
  // The numbers check width and sign. The reply FF F0 is 65520 unsigned and 65520 - 65536 = -16 as
  // i16, while 80 00 00 00 must stay positive as u32. Slot 5 comes twice: handle 0x51 gives the
  // registered table, handle 0 a null pointer.
  const std::vector<Case> kCases = {
      {"4 bool", [&] { field->ObjectPtrCall4(true); return std::string(); }, P::kObjectPtrCall4,
       {0x01}, {}, ""},
      {"5 a registered table", [&] { return field->get_Target().get() == table.get() ? "same" : "other"; },
       P::kGetTarget, {}, {0x00, 0x00, 0x00, 0x51}, "same"},
      {"5 handle 0", [&] { return field->get_Target() ? "table" : "null"; }, P::kGetTarget,
       {}, {0x00, 0x00, 0x00, 0x00}, "null"},
      {"6 table argument", [&] { field->put_Target(table); return std::string(); }, P::kPutTarget,
       {0x00, 0x00, 0x00, 0x51}, {}, ""},
      {"7 i16", [&] { return std::to_string(field->get_Property7()); }, P::kGetProperty7,
       {}, {0xFF, 0xF0}, "-16"},
      {"8 i16 argument", [&] { field->put_Property7(-2); return std::string(); }, P::kPutProperty7,
       {0xFF, 0xFE}, {}, ""},
      {"9 u32", [&] { return std::to_string(field->get_Property9()); }, P::kGetProperty9,
       {}, {0x80, 0x00, 0x00, 0x00}, "2147483648"},
      {"10 u32 argument", [&] { field->put_Property9(3); return std::string(); }, P::kPutProperty9,
       {0x00, 0x00, 0x00, 0x03}, {}, ""},
      {"11 two fields", [&] {
         // The field passes itself as the first argument, so the request carries 81 and then 82.
         smart_ptr<I_Field> self(static_cast<I_Field*>(mFields[0]->QueryInterface(I_Field::kInterfaceId)));
         field->ObjectPtrCall11(self, second);
         return std::string();
       }, P::kObjectPtrCall11, {0x00, 0x00, 0x00, 0x81, 0x00, 0x00, 0x00, 0x82}, {}, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Answer(kField, c.method, c.reply);
    const size_t before = Requests().size();
    EXPECT_EQ(c.call(), c.result);
    const std::vector<peer::Request> requests = Requests();
    // Exactly one request for each call, so finding the target table costs no second one. ASSERT
    // stops the test here, before back() could read an older request.
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().command, c.method);
    EXPECT_EQ(requests.back().target, kField);
    EXPECT_EQ(requests.back().params, c.request);
  }
}

TEST_F(ObjectPtrField, ANullProxyArgumentIsRefusedBeforeSending) {
  smart_ptr<I_FldObjectPtr> field = Field();
  smart_ptr<I_Field> self(static_cast<I_Field*>(mFields[0]->QueryInterface(I_Field::kInterfaceId)));
  EXPECT_EQ(Raised([&] { field->put_Target(nullptr); }).get_ErrorString().toUtf8(),
            "inTable == null");
  // The valid field takes the other position in each of these two calls, so each argument's own
  // null check is exercised.
  EXPECT_EQ(Raised([&] { field->ObjectPtrCall11(self, nullptr); }).get_ErrorCode(), err::kFeature);
  EXPECT_EQ(Raised([&] { field->ObjectPtrCall11(nullptr, self); }).get_ErrorCode(), err::kFeature);
  // Holds only because a local-only field asks nothing on Init; the refused calls must add nothing
  // either.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(ObjectPtrField, AProxyArgumentOfAnotherOriginIsRefusedBeforeSending) {
  smart_ptr<I_FldObjectPtr> field = Field();
  smart_ptr<I_Field> self(static_cast<I_Field*>(mFields[0]->QueryInterface(I_Field::kInterfaceId)));
  smart_ptr<I_Field> foreignField(new FakeField);
  // The error text names the parameter at fault, which tells the refusals of this test apart
  // although they share one message form.
  const xException table = Raised([&] { field->put_Target(smart_ptr<I_Table>(new ForeignTable)); });
  EXPECT_EQ(table.get_ErrorCode(), err::kFeature);
  EXPECT_EQ(table.get_ErrorString().toUtf8(), "inTable is not a proxy of this library");
  EXPECT_EQ(Raised([&] { field->ObjectPtrCall11(self, foreignField); }).get_ErrorString().toUtf8(),
            "inSecond is not a proxy of this library");
  EXPECT_EQ(Raised([&] { field->ObjectPtrCall11(foreignField, self); }).get_ErrorString().toUtf8(),
            "inFirst is not a proxy of this library");
  EXPECT_TRUE(Requests().empty());
}

// No field list describes the field a link of kind 0 is made as: its name, table and null
// state come from the server on every call.
TEST_F(ObjectPtrField, TheFieldOfALinkAsksItsNameTableAndNullStateEveryTime) {
  // Scripted before the link is made, because making it already sends this request; it is the
  // first command in the list below.
  mTable.On(kField, OC_Gen_Field::kGetNullable,
            [](peer::ParamReader&, peer::ParamWriter& out) { out.Bool(false); });
  smart_ptr<I_Link> link = MakeLinkProxy(kField, mConnection, 0);
  auto* field = static_cast<I_Field*>(link->QueryInterface(I_Field::kInterfaceId));
  ASSERT_NE(field, nullptr);
  smart_ptr<I_Table> table = MakeProxy<TargetTable, I_Table>(kTable, mConnection);
  Answer(kField, OC_Gen_Field::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'p'});
  const String& name = field->get_Name();
  Answer(kField, OC_Gen_Field::kGetName, {0x00, 0x00, 0x00, 0x01, 0x01, 'q'});
  // Both calls return the same String object, refilled from each reply. The reference taken while
  // the name was p therefore reads q now; a caller who needs the older name has to copy it.
  EXPECT_EQ(&field->get_Name(), &name);
  EXPECT_EQ(name.toUtf8(), "q");
  Answer(kField, OC_Gen_Field::kGetTable, {0x00, 0x00, 0x00, 0x51});
  EXPECT_EQ(field->get_Table().get(), table.get());
  Answer(kField, OC_Gen_Field::kGetIsNull, {0x01});
  EXPECT_TRUE(field->get_IsNull());
  std::vector<uint32_t> commands;
  for (const peer::Request& r : Requests()) commands.push_back(r.command);
  // The name appears twice, once for each get_Name call, so no earlier answer was reused. The
  // address check above compares two references and would not show that alone.
  EXPECT_EQ(commands, (std::vector<uint32_t>{OC_Gen_Field::kGetNullable, OC_Gen_Field::kGetName,
                                             OC_Gen_Field::kGetName, OC_Gen_Field::kGetTable,
                                             OC_Gen_Field::kGetIsNull}));
}

}  // namespace
}  // namespace zel::test
