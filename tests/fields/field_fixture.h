// What the field tests stand on: a connection with a registry of live proxies and no server,
// a small table and database that hand out an enumerated type, and the fields the factory
// makes on them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "fields/FieldFactory.h"
#include "fields/FieldObjects.h"
#include "platform/core/RefCount.h"
#include "platform/fields/I_Type.h"
#include "platform/schema/I_Database.h"
#include "platform/schema/I_Table.h"
#include "runtime/remote/StubRegistry.h"
#include "schema/OC_Gen_Database.h"
#include "schema/OC_Gen_Table.h"
#include "tests/support/fake_connection.h"
#include "tests/support/null_type.h"

namespace zel::test {

// An enumerated type with a given number of values; it answers nothing else.
class FakeEnumType final : public NullTypeSlots, public I_Type_Enumerated {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  explicit FakeEnumType(uint32_t inItemCount) : mItemCount(inItemCount) {}

  uint32_t get_ItemCount() override { return mItemCount; }

  smart_ptr<Names> get_StringList4() override { return nullptr; }
  uint16_t get_Number5() override { return 0; }
  void put_Number5(uint16_t) override {}
  uint16_t get_Number7() override { return 0; }
  smart_ptr<Names> get_ValueNames() override { return nullptr; }
  smart_ptr<Names> get_StringList9(const String&) override { return nullptr; }
  const String& GetValueName(uint16_t) override { return mText; }
  const String& get_Text11(const String&, uint16_t) override { return mText; }
  uint16_t GetValueIndex(const String&) override { return 0; }
  uint16_t get_Number13(const String&, const String&) override { return 0; }
  void EnumAction14(const String&) override {}
  void EnumAction15(smart_ptr<Names>) override {}
  void EnumAction16(const String&, smart_ptr<Names>) override {}
  void EnumAction17(const String&) override {}
  void EnumAction18(const String&, const String&) override {}
  void EnumAction19(const String&, const String&, const String&) override {}

  ZEL_COUNTED_OBJECT(FakeEnumType)

 private:
  ~FakeEnumType() override = default;
  uint32_t mItemCount;
  String mText;
};

// A database whose named types are the test's; its other slots are the stub's, bound to no
// connection.
class FakeDatabase final : public OC_Gen_Database {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  std::map<std::string, smart_ptr<I_Type>> mTypes;
  uint32_t mTypeLookups = 0;

  using OC_Gen_Database::get_Type;
  smart_ptr<I_Type> get_Type(const String& inName) override {
    ++mTypeLookups;
    auto found = mTypes.find(inName.toUtf8());
    return found != mTypes.end() ? found->second : nullptr;
  }

  ZEL_COUNTED_OBJECT(FakeDatabase)

 private:
  ~FakeDatabase() override = default;
};

// A table that owns fields as a table does: it holds them without their knowing, and
// detaches each one when it dies. Its other slots are the stub's, bound to no connection.
class FakeTable final : public OC_Gen_Table {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  explicit FakeTable(smart_ptr<I_Database> inDatabase = nullptr) : mDatabase(std::move(inDatabase)) {}

  int32_t get_Property4() override { return 0; }
  const String& get_Name() override { return mName; }
  void put_Name(const String&) override {}
  smart_ptr<I_Database> get_Database() override { return mDatabase; }

  // A field the factory makes for this table, kept in its list.
  smart_ptr<I_Buffered_Field> MakeField(const smart_ptr<I_Connection>& inConnection,
                                        uint32_t inCode, uint64_t inHandle = 0,
                                        const String& inEnumTypeName = String()) {
    smart_ptr<I_Buffered_Field> field =
        MakeFieldProxy(true, inHandle, this, inConnection, inCode, inEnumTypeName);
    mFields.push_back(field);
    return field;
  }

  ZEL_COUNTED_OBJECT(FakeTable)

 private:
  ~FakeTable() override {
    for (auto& field : mFields) field->DetachOwner(this);
  }
  smart_ptr<I_Database> mDatabase;
  String mName;
  std::vector<smart_ptr<I_Buffered_Field>> mFields;
};

class FieldTest : public ::testing::Test {
 protected:
  FieldTest() {
    mConnection->mRegistry = mRegistry.get();
  }

  // A field of the code made by the factory, local-only, with no owner.
  smart_ptr<I_Buffered_Field> Make(uint32_t inCode, uint64_t inHandle = 0) {
    return MakeFieldProxy(true, inHandle, nullptr, smart_ptr<I_Connection>(mConnection.get()),
                          inCode, String());
  }

  smart_ptr<ProxyRegistry> mRegistry{new ProxyRegistry};
  smart_ptr<FakeConnection> mConnection{new FakeConnection};
};

template <class Class>
bool IsA(I_Unknown* inField) {
  return dynamic_cast<Class*>(inField) != nullptr;
}

// The field as its concrete class; a field of another class fails the test.
template <class Class>
Class* As(I_Unknown* inField) {
  auto* object = dynamic_cast<Class*>(inField);
  if (object == nullptr) throw std::logic_error("the field is not of the expected class");
  return object;
}

}  // namespace zel::test
