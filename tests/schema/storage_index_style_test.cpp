// The storage stub and the index-style proxy against the peer: every slot's request and reply;
// the storage of an object-pointer field reached through its link view; the name each style
// keeps; the style's identity, registry entry and maker.
#include "platform/records/Property.h"
#include "platform/values/ValueTypes.h"
#include "fields/FieldFactory.h"
#include "tests/schema/schema_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

class StorageAndIndexStyle : public StubTest {
 protected:
  // The peer names the style on the handle.
  void NameStyle(uint64_t inHandle, const std::string& inName) {
    mTable.On(inHandle, OC_Gen_IndexStyle::kGetName,
              [inName](peer::ParamReader&, peer::ParamWriter& outReply) { outReply.StrA(inName); });
  }
};

std::string None() { return std::string(); }

TEST_F(StorageAndIndexStyle, EachStorageSlotSendsItsRequestAndReadsItsReply) {
  using S = OC_Gen_Storage;
  using I = I_Storage;
  const std::vector<SlotCase<I>> kCases = {
      {"4 get_Exists", [](I& s) { return Text(s.get_Exists()); }, S::kGetExists, {}, {0x01}, "true"},
      {"5 get_IsOpen", [](I& s) { return Text(s.get_IsOpen()); }, S::kGetIsOpen, {}, {0x00}, "false"},
      {"6 get_IsReadOnly", [](I& s) { return Text(s.get_IsReadOnly()); }, S::kGetIsReadOnly,
       {}, {0x01}, "true"},
      {"7 put_IsReadOnly", [](I& s) { s.put_IsReadOnly(true); return None(); }, S::kPutIsReadOnly,
       {0x01}, {}, ""},
      {"8 get_Size", [](I& s) { return Text(s.get_Size()); }, S::kGetSize,
       {}, {0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}, "8589934592"},  // u64
      {"9 Create", [](I& s) { s.Create(); return None(); }, S::kCreate, {}, {}, ""},
      {"10 Open", [](I& s) { s.Open(); return None(); }, S::kOpen, {}, {}, ""},
      // Asked again after Open: nothing is kept on the client.
      {"5 get_IsOpen after Open", [](I& s) { return Text(s.get_IsOpen()); }, S::kGetIsOpen,
       {}, {0x01}, "true"},
      {"11 Close", [](I& s) { s.Close(); return None(); }, S::kClose, {}, {}, ""},
      {"12 Flush", [](I& s) { s.Flush(); return None(); }, S::kFlush, {}, {}, ""},
      {"13 ThrowOut", [](I& s) { s.ThrowOut(); return None(); }, S::kThrowOut, {}, {}, ""},
  };
  RunCases(Storage(), kStorage, kCases);
}

TEST_F(StorageAndIndexStyle, AnObjectPointerFieldsLinkViewSendsTheStorageRequestOnItsHandle) {
  smart_ptr<I_Buffered_Field> field =
      MakeFieldProxy(true, 0x81, nullptr, mConnection, kTypeObjectPtr, String());
  auto* link = static_cast<I_Link*>(field->QueryInterface(I_Link::kInterfaceId));
  ASSERT_NE(link, nullptr);
  Answer(0x81, OC_Gen_Storage::kGetSize, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C});
  EXPECT_EQ(link->get_Size(), 12u);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].command, OC_Gen_Storage::kGetSize);
  EXPECT_EQ(Requests()[0].target, 0x81u);
}

TEST_F(StorageAndIndexStyle, EachIndexStyleSlotSendsItsRequestAndReadsItsReply) {
  using G = OC_Gen_IndexStyle;
  using I = I_IndexStyle;
  const std::vector<SlotCase<I>> kCases = {
      {"4 get_Property4", [](I& s) { return Text(s.get_Property4()); }, G::kGetProperty4,
       {}, {0x00, 0x00, 0x00, 0x09}, "9"},
      {"5 get_Name", [](I& s) { return Text(s.get_Name()); }, G::kGetName,
       {}, {0x00, 0x00, 0x00, 0x02, 0x01, 'i', 'x'}, "ix"},
      {"6 get_Property6", [](I& s) { return Text(s.get_Property6()); }, G::kGetProperty6,
       {}, {0x01}, "true"},
      {"7 put_Name", [](I& s) { s.put_Name(String("b")); return None(); }, G::kPutName,
       {0x00, 0x00, 0x00, 0x01, 0x01, 'b'}, {}, ""},
  };
  RunCases(MakeIndexStyleProxy(kStyle, mConnection), kStyle, kCases);
}

TEST_F(StorageAndIndexStyle, EachStyleKeepsTheNameItsOwnLastReadGave) {
  smart_ptr<I_IndexStyle> first = MakeIndexStyleProxy(kStyle, mConnection);
  smart_ptr<I_IndexStyle> second = MakeIndexStyleProxy(kOtherStyle, mConnection);
  NameStyle(kStyle, "first");
  NameStyle(kOtherStyle, "second");
  const String& firstName = first->get_Name();
  const String& secondName = second->get_Name();
  EXPECT_EQ(firstName.toUtf8(), "first");
  EXPECT_EQ(secondName.toUtf8(), "second");

  mTable.OnEmpty(kStyle, OC_Gen_IndexStyle::kPutName);
  first->put_Name(String("renamed"));
  EXPECT_EQ(firstName.toUtf8(), "first");  // until the next get_Name
  NameStyle(kStyle, "renamed");
  first->get_Name();
  EXPECT_EQ(firstName.toUtf8(), "renamed");

  mTable.OnError(kStyle, OC_Gen_IndexStyle::kGetName, 0x7003, "No such style.");
  EXPECT_EQ(Raised([&] { first->get_Name(); }).get_ErrorCode(), 0x7003u);
  EXPECT_EQ(firstName.toUtf8(), "renamed");
  EXPECT_EQ(secondName.toUtf8(), "second");
}

TEST_F(StorageAndIndexStyle, AStyleAnswersItsFourInterfacesAndLeavesTheMakerCountedOnce) {
  smart_ptr<I_IndexStyle> style = MakeIndexStyleProxy(kStyle, mConnection);
  EXPECT_EQ(style->AddRef(), 2u);  // the maker's one reference, and this
  EXPECT_EQ(style->Release(), 1u);
  EXPECT_EQ(style->QueryInterface(I_IndexStyle::kInterfaceId), static_cast<void*>(style.get()));
  auto* part = static_cast<I_Connectable*>(style->QueryInterface(I_Connectable::kInterfaceId));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->get_RemoteID(), kStyle);
  EXPECT_EQ(part->get_Connection().get(), mConnection.get());
  EXPECT_NE(style->QueryInterface(I_ForeignPlugin::kInterfaceId), nullptr);
  EXPECT_NE(style->QueryInterface(I_PropertyContainer::kInterfaceId), nullptr);
  EXPECT_EQ(style->QueryInterface(I_Table::kInterfaceId), nullptr);
  EXPECT_TRUE(Requests().empty());  // the property container is the client's own
}

TEST_F(StorageAndIndexStyle, ALookupFindsTheLiveStyleAndAReleasedOneIsMadeAgain) {
  smart_ptr<I_Database> database = Database();
  Answer(kDatabase, OC_Gen_Database::kGetIndexStyleByIndex, {0x00, 0x00, 0x00, 0x31});
  smart_ptr<I_IndexStyle> style = database->get_IndexStyle(uint32_t{1});
  ASSERT_TRUE(style);
  auto* properties =
      static_cast<I_PropertyContainer*>(style->QueryInterface(I_PropertyContainer::kInterfaceId));
  properties->Add(CreateProperty(kPropertyLong, String("kept")));

  smart_ptr<I_IndexStyle> again = database->get_IndexStyle(uint32_t{1});
  EXPECT_EQ(again.get(), style.get());  // the registered one, with what was put into it
  EXPECT_EQ(properties->get_Count(), 1u);

  // A creation makes a proxy without asking the registry.
  Answer(kDatabase, OC_Gen_Database::kCreateIndexStyle, {0x00, 0x00, 0x00, 0x31});
  smart_ptr<I_IndexStyle> created = database->CreateIndexStyle(String("n"), false);
  EXPECT_NE(created.get(), style.get());
  EXPECT_EQ(database->get_IndexStyle(uint32_t{1}).get(), style.get());  // the entry stayed

  style.reset();
  again.reset();
  smart_ptr<I_IndexStyle> fresh = database->get_IndexStyle(uint32_t{1});
  ASSERT_TRUE(fresh);
  auto* freshProperties =
      static_cast<I_PropertyContainer*>(fresh->QueryInterface(I_PropertyContainer::kInterfaceId));
  EXPECT_EQ(freshProperties->get_Count(), 0u);  // a new proxy: the old one left the registry
}

}  // namespace
}  // namespace zel::test
