// The stub tests' fixture, their proxies and the texts of results.
#include "tests/schema/schema_fixture.h"

#include <utility>

#include "fields/FieldFactory.h"
#include "platform/values/ValueTypes.h"
#include "runtime/remote/ProxyMakers.h"
#include "schema/SchemaMakers.h"

namespace zel::test {

const INTERFACE_ITEM TableProbe::sInterfaces[] = {
    InterfaceEntry<TableProbe, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<TableProbe, OC_Gen_Table, I_Connectable>(),
    InterfaceEntry<TableProbe, OC_Gen_Table, I_Table>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM DatabaseProbe::sInterfaces[] = {
    InterfaceEntry<DatabaseProbe, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<DatabaseProbe, OC_Gen_Database, I_Connectable>(),
    InterfaceEntry<DatabaseProbe, OC_Gen_Database, I_Database>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM StorageProbe::sInterfaces[] = {
    InterfaceEntry<StorageProbe, ForeignPlugin_imp, I_ForeignPlugin>(),
    InterfaceEntry<StorageProbe, OC_Gen_Storage, I_Connectable>(),
    kInterfaceEnd,
};

const INTERFACE_ITEM TypeProbe::sInterfaces[] = {
    InterfaceEntry<TypeProbe, OC_Connectable_Imp, I_Connectable>(),
    InterfaceEntry<TypeProbe, I_Type>(),
    kInterfaceEnd,
};

std::string Text(bool inValue) { return inValue ? "true" : "false"; }

std::string Text(const String& inValue) { return inValue.toUtf8(); }

std::string Text(const smart_ptr<I_Set>& inSet) {
  if (!inSet) return "null";
  std::string text = "rows";
  for (uint32_t item = 1, seen = 0; seen < inSet->get_Count() && item < 0x10000; ++item) {
    if (!inSet->Include(item)) continue;
    text += " " + std::to_string(item);
    ++seen;
  }
  return text;
}

smart_ptr<I_Table> StubTest::Table(uint64_t inHandle) {
  return MakeProxy<TableProbe, I_Table>(inHandle, mConnection);
}

smart_ptr<I_Database> StubTest::Database(uint64_t inHandle) {
  return MakeProxy<DatabaseProbe, I_Database>(inHandle, mConnection);
}

smart_ptr<I_Storage> StubTest::Storage() {
  return MakeProxy<StorageProbe, I_Storage>(kStorage, mConnection);
}

smart_ptr<I_Field> StubTest::Field() {
  // Local-only: its Init asks the server nothing.
  smart_ptr<I_Buffered_Field> field =
      MakeFieldProxy(true, kField, nullptr, mConnection, kTypeLong, String());
  mFields.push_back(field);
  return smart_ptr<I_Field>(field.get());
}

smart_ptr<I_KeyValue> StubTest::KeyValue() {
  return MakeKeyValueProxy(kKeyValue, mConnection, 1);  // a plain store
}

smart_ptr<I_Link> StubTest::Link() {
  return MakeLinkProxy(kLink, mConnection, 1);  // a plain link
}

smart_ptr<I_Type> StubTest::Type() { return MakeProxy<TypeProbe, I_Type>(kType, mConnection); }

void StubTest::Answer(uint64_t inHandle, uint32_t inMethod, const Bytes& inReply) {
  mTable.On(inHandle, inMethod, [inReply](peer::ParamReader&, peer::ParamWriter& outReply) {
    if (!inReply.empty()) outReply.Raw(inReply);
  });
}

}  // namespace zel::test
