// A field object's identity: one count through every part, QueryInterface from its class's
// table, one handle and connection through every part of its value-policy group, its entry
// in the registry of live proxies, and a lookup racing its last release.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "tests/fields/field_fixture.h"

namespace zel::test {
namespace {

// Fields come from the factory, are cast to their concrete class with As, and are then compared
// part by part: by reference count, interface address, handle and connection, and registry entry.
// The group test takes a class's parts from kGroups, writes through one part and reads through the
// whole group. The registry tests look fields up in the fixture's shared mRegistry, so a reference
// that Find returned has to be dropped before a field can count as gone. The last test runs the
// same lookup against a release on a second thread.
TEST_F(FieldTest, EveryPartChangesTheOneCount) {
  // release() hands over the raw pointer together with its one count, so the test balances the
  // count by hand: 1, then 2 and 3 through two other parts, then 2, 1 and 0. After the last
  // Release all three pointers dangle.
  auto* field = MakeFieldProxy(true, 0, nullptr, smart_ptr<I_Connection>(mConnection.get()),
                               kTypeLong, String()).release();
  auto* encryptable = static_cast<I_Encryptable*>(field->QueryInterface(502));
  auto* plugin = static_cast<I_ForeignPlugin*>(field->QueryInterface(608));
  EXPECT_EQ(encryptable->AddRef(), 2u);
  EXPECT_EQ(plugin->AddRef(), 3u);
  EXPECT_EQ(field->QueryInterface(601), static_cast<I_Field*>(field));
  EXPECT_EQ(field->Release(), 2u);  // QueryInterface took nothing
  EXPECT_EQ(plugin->Release(), 1u);
  EXPECT_EQ(encryptable->Release(), 0u);  // the object is gone (ASan would see a leak or reuse)
}

// Each expected address is a static_cast from the concrete class. Base parts of one object sit at
// different addresses, so a table row that answers with the wrong part fails here even though it
// belongs to the same object.
TEST_F(FieldTest, TheTablesAnswerTheRightPart) {
  smart_ptr<I_Buffered_Field> text = Make(kTypeText);
  auto* textObject = As<OC_OText<OC_Text_BufferedPolicy>>(text.get());
  EXPECT_EQ(text->QueryInterface(607), static_cast<I_FldString*>(textObject));
  EXPECT_EQ(text->QueryInterface(603), static_cast<I_FldBlob*>(textObject));
  EXPECT_EQ(text->QueryInterface(606), nullptr);
  // 301 is the text policy's own BLOB part, the first connectable part.
  EXPECT_EQ(text->QueryInterface(301),
            static_cast<I_Connectable*>(static_cast<OC_Gen_FldBlob*>(textObject)));

  // A picture answers 603 with its blob interface, yet 301 gives the picture part and not the blob
  // part, unlike the text field above.
  smart_ptr<I_Buffered_Field> picture = Make(kTypePicture);
  auto* pictureObject = As<OC_OPicture<OC_Picture_BufferedPolicy>>(picture.get());
  EXPECT_EQ(picture->QueryInterface(603), static_cast<I_FldBlob*>(pictureObject));
  EXPECT_EQ(picture->QueryInterface(607), nullptr);
  EXPECT_EQ(picture->QueryInterface(301),
            static_cast<I_Connectable*>(static_cast<OC_Gen_FldPicture*>(pictureObject)));

  smart_ptr<I_Buffered_Field> pointer = Make(kTypeObjectPtr);
  auto* pointerObject = As<OC_OObjectPtr<OC_ObjectPtr_BufferedPolicy>>(pointer.get());
  EXPECT_EQ(pointer->QueryInterface(1001), static_cast<I_Link*>(&pointerObject->LinkPart()));
  EXPECT_EQ(pointer->QueryInterface(1004), nullptr);

  smart_ptr<I_Buffered_Field> money = Make(kTypeMoney);
  EXPECT_EQ(money->QueryInterface(609), nullptr);
}

// The handle is written once in each direction, 0x42 through the encryptable part and 0x43 through
// the field part, because forwarding from one part to the other does not prove the way back.
TEST_F(FieldTest, TheIdGoesToTheWholeValuePolicyGroupThroughAnyOfItsParts) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong);
  auto* object = As<OC_OField<OC_Long_BufferedPolicy>>(field.get());
  I_Connectable& fieldPart = object->FieldPart();
  I_Connectable& encryptablePart = object->EncryptablePart();
  encryptablePart.put_RemoteID(0x42);
  EXPECT_EQ(fieldPart.get_RemoteID(), 0x42u);
  fieldPart.put_RemoteID(0x43);
  EXPECT_EQ(encryptablePart.get_RemoteID(), 0x43u);
}

TEST_F(FieldTest, ATextFieldsFiveConnectablePartsShareTheHandleAndConnection) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeText, 0x55);
  auto* object = As<OC_OText<OC_Text_BufferedPolicy>>(field.get());
  // These are pointers to five separate base parts of one object, so the loop shows that the
  // handle given to the factory reached every one of them and not just the part that was
  // registered.
  const std::vector<OC_Connectable_Imp*> parts = {
      static_cast<OC_Gen_FldBlob*>(object), static_cast<OC_Gen_FldString*>(object),
      static_cast<OC_Localizable_Imp*>(object), static_cast<OC_Gen_Field*>(object),
      static_cast<OC_Gen_Encryptable*>(object)};
  for (OC_Connectable_Imp* part : parts) {
    EXPECT_EQ(part->get_RemoteID(), 0x55u);
    EXPECT_EQ(part->Connection().get(), mConnection.get());
  }
}

// The parts of a class's value-policy group, as connectable parts.
using GroupParts = std::vector<OC_Connectable_Imp*> (*)(I_Unknown*);

// Casts the field to Class, then goes through each listed part to its own connectable base. The
// step through Parts picks which of the object's several connectable bases is meant. As throws
// when the factory made another class, so a wrong row in kGroups stops the test.
template <class Class, class... Parts>
std::vector<OC_Connectable_Imp*> GroupOf(I_Unknown* inField) {
  Class* object = As<Class>(inField);
  return {static_cast<OC_Connectable_Imp*>(static_cast<Parts*>(object))...};
}

// Ties a type code to the function that lists the parts of the field made for it. Both must name
// the same class. The pointers the function returns point into the field and last only as long as
// it does.
struct GroupCase {
  uint32_t code;
  GroupParts parts;
};

// A row may list only parts that share one handle and connection. That is why the object pointer
// row stops at the field and encryptable parts: its link parts keep a handle of their own.
const GroupCase kGroups[] = {
    {kTypeLong, GroupOf<OC_OField<OC_Long_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable>},
    {kTypeFloat, GroupOf<OC_OApproximate<OC_Float_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                         OC_Gen_FldApproximate>},
    {kTypeVariant, GroupOf<OC_OVariant<OC_Variant_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                           OC_Gen_FldVariant>},
    {kTypeArray, GroupOf<OC_OArray<OC_Array_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                         OC_Gen_FldArray>},
    {kTypeVarChar, GroupOf<OC_OString<OC_VarChar_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                           OC_Localizable_Imp, OC_Gen_FldString>},
    {kTypeBlob, GroupOf<OC_OBlob<OC_Blob_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                        OC_Gen_FldBlob>},
    {kTypeText, GroupOf<OC_OText<OC_Text_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                        OC_Localizable_Imp, OC_Gen_FldString, OC_Gen_FldBlob>},
    {kTypePicture, GroupOf<OC_OPicture<OC_Picture_BufferedPolicy>, OC_Gen_Field, OC_Gen_Encryptable,
                           OC_Gen_FldBlob, OC_Gen_FldPicture>},
    {kTypeObjectPtr, GroupOf<OC_OObjectPtr<OC_ObjectPtr_BufferedPolicy>, OC_Gen_Field,
                             OC_Gen_Encryptable>},
};

// Through any part of the group, one call gives every part of it the same handle and the same
// connection.
TEST_F(FieldTest, EveryPartOfTheValuePolicyGroupSetsTheWholeGroup) {
  smart_ptr<FakeConnection> other(new FakeConnection);
  for (const GroupCase& c : kGroups) {
    smart_ptr<I_Buffered_Field> field = Make(c.code);
    const std::vector<OC_Connectable_Imp*> parts = c.parts(field.get());
    for (size_t through = 0; through < parts.size(); ++through) {
      // The id is new at every step, so a part that was skipped still shows the previous one: with
      // through at 1 the group must read 0x301, and a stale part would read 0x300.
      const uint64_t id = 0x300 + through;
      static_cast<I_Connectable*>(parts[through])->put_RemoteID(id);
      // The connection alternates for the same reason. The field starts on mConnection, so step 0
      // already moves it to other, step 1 moves it back, and no step sets the connection that is
      // already there.
      I_Connection* connection = through % 2 == 0 ? static_cast<I_Connection*>(other.get())
                                                   : static_cast<I_Connection*>(mConnection.get());
      static_cast<I_Connectable*>(parts[through])->put_Connection(smart_ptr<I_Connection>(connection));
      for (size_t part = 0; part < parts.size(); ++part) {
        EXPECT_EQ(parts[part]->get_RemoteID(), id) << c.code << ": through " << through << ", part " << part;
        EXPECT_EQ(parts[part]->Connection().get(), connection)
            << c.code << ": through " << through << ", part " << part;
      }
    }
  }
}

TEST_F(FieldTest, AnObjectPointerFieldKeepsItsLinkPartsApart) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeObjectPtr, 0x60);
  auto* object = As<OC_OObjectPtr<OC_ObjectPtr_BufferedPolicy>>(field.get());
  OC_Connectable_Imp& pointerPart = *static_cast<OC_Gen_FldObjectPtr*>(object);
  OC_Connectable_Imp& linkPart = object->LinkPart();
  OC_Connectable_Imp& link2Part = *static_cast<OC_Gen_Link2*>(object);
  OC_Connectable_Imp& storagePart = *static_cast<OC_Gen_Storage*>(object);
  OC_Connectable_Imp& fieldPart = object->FieldPart();
  OC_Connectable_Imp& encryptablePart = object->EncryptablePart();
  // All six parts start from the factory's handle 0x60. The writes below then use a new number
  // each time, so a handle that spills into another group can be traced to the write that caused
  // it.
  for (OC_Connectable_Imp* part : {&pointerPart, &linkPart, &link2Part, &storagePart, &fieldPart,
                                   &encryptablePart}) {
    EXPECT_EQ(part->get_RemoteID(), 0x60u);
    EXPECT_EQ(part->Connection().get(), mConnection.get());
  }

  // The pointer part changes alone: neither the link part nor the field part follows it to 0x61.
  static_cast<I_Connectable&>(pointerPart).put_RemoteID(0x61);
  EXPECT_EQ(pointerPart.get_RemoteID(), 0x61u);
  EXPECT_EQ(linkPart.get_RemoteID(), 0x60u);
  EXPECT_EQ(fieldPart.get_RemoteID(), 0x60u);

  static_cast<I_Connectable&>(fieldPart).put_RemoteID(0x62);
  EXPECT_EQ(fieldPart.get_RemoteID(), 0x62u);
  EXPECT_EQ(encryptablePart.get_RemoteID(), 0x62u);
  EXPECT_EQ(linkPart.get_RemoteID(), 0x60u);

  // The two link parts and the storage part move together to 0x63, while the value-policy group
  // keeps the 0x62 it was given before.
  static_cast<I_Connectable&>(link2Part).put_RemoteID(0x63);
  EXPECT_EQ(linkPart.get_RemoteID(), 0x63u);
  EXPECT_EQ(storagePart.get_RemoteID(), 0x63u);
  EXPECT_EQ(fieldPart.get_RemoteID(), 0x62u);
}

TEST_F(FieldTest, AFieldLeavesTheRegistryWhenItGoes) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeVarBinary, 0x70);
  smart_ptr<I_Connectable> found = mRegistry->Find(0x70);
  ASSERT_TRUE(found);
  // The two pointers have different interface types and may point at different parts, so both are
  // asked for interface 601 and those answers are compared.
  EXPECT_EQ(found->QueryInterface(601), field->QueryInterface(601));
  // Find returned a counted reference. Were it kept, field.reset() would not be the last release
  // and the entry would rightly still be there.
  found.reset();
  field.reset();
  EXPECT_EQ(mRegistry->Find(0x70), nullptr);
  EXPECT_EQ(mRegistry->get_Count(), 0u);
}

// A second field for a handle already registered is not entered, and going it leaves the
// first field's entry in place.
TEST_F(FieldTest, AFieldErasesOnlyItsOwnEntry) {
  smart_ptr<I_Buffered_Field> first = Make(kTypeLong, 0x71);
  smart_ptr<I_Buffered_Field> second = Make(kTypeLong, 0x71);
  smart_ptr<I_Connectable> found = mRegistry->Find(0x71);
  EXPECT_EQ(found->QueryInterface(601), first->QueryInterface(601));
  // The dying field has the handle 0x71 of an entry that belongs to another object, so erasing by
  // handle alone would lose the first field.
  second.reset();
  found = mRegistry->Find(0x71);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->QueryInterface(601), first->QueryInterface(601));
}

TEST_F(FieldTest, AnObjectPointerFieldIsRegisteredByItsLinkPart) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeObjectPtr, 0x72);
  auto* object = As<OC_OObjectPtr<OC_ObjectPtr_BufferedPolicy>>(field.get());
  smart_ptr<I_Connectable> found = mRegistry->Find(0x72);
  ASSERT_TRUE(found);
  // The other tests compare through interface 601. Here the address itself is compared, because
  // the point is which of the object's connectable parts was entered.
  EXPECT_EQ(found.get(), static_cast<I_Connectable*>(&object->LinkPart()));
  EXPECT_EQ(found->QueryInterface(1001), field->QueryInterface(1001));
  found.reset();
  field.reset();
  EXPECT_EQ(mRegistry->get_Count(), 0u);
}

// Lookups on one thread race the last Release of a field on another: a lookup either gets a
// counted, live field or nothing. Under ASan a field handed out while it is being destroyed
// shows as a use after free or a double delete.
TEST_F(FieldTest, ALookupNeverRevivesAFieldBeingDestroyed) {
  constexpr int kRounds = 500;
  for (int round = 0; round < kRounds; ++round) {
    // Every round has its own handle, from 0x1000 to 0x11F3, so an entry left behind by one round
    // cannot be taken for the field of the next.
    const uint64_t handle = 0x1000 + static_cast<uint64_t>(round);
    // The field's only count passes to the releasing thread. From the latch on, this thread may
    // reach the object only through what Find returns.
    I_Buffered_Field* field = Make(kTypeString, handle).release();
    std::latch start(2);
    // Set after Release has returned, it ends the lookup loop in rounds where the field went
    // before any lookup got it.
    std::atomic<bool> released{false};
    std::thread releaser([&] {
      start.arrive_and_wait();
      field->Release();
      released = true;
    });
    start.arrive_and_wait();
    smart_ptr<I_Connectable> found;
    while (!found && !released) found = mRegistry->Find(handle);
    // The lookup won the race: its count keeps the object alive whatever the other thread does, so
    // the handle and the type must still be readable.
    if (found) {
      EXPECT_EQ(found->get_RemoteID(), handle);
      auto* asField = static_cast<I_Field*>(found->QueryInterface(601));
      ASSERT_NE(asField, nullptr);
      EXPECT_EQ(asField->get_Type(), 19u);
    }
    // This may be the last reference, in which case the field is destroyed on this thread. Both
    // this reset and the join must come before the check that the entry is gone.
    found.reset();
    releaser.join();
    EXPECT_EQ(mRegistry->Find(handle), nullptr);
  }
  EXPECT_EQ(mRegistry->get_Count(), 0u);
}

}  // namespace
}  // namespace zel::test
