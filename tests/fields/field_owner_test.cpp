// A field and the table that owns it: the table is held without a reference, so a field kept
// after its table dies must not reach it again; a table that finds the field again binds it.
#include <gtest/gtest.h>

#include "tests/fields/field_fixture.h"

namespace zel::test {
namespace {

TEST_F(FieldTest, AFieldKeptAfterItsTableDiesAnswersNoTable) {
  smart_ptr<FakeDatabase> database(new FakeDatabase);
  auto* table = new FakeTable(smart_ptr<I_Database>(database.get()));
  table->AddRef();
  const smart_ptr<I_Connection> connection(mConnection.get());
  smart_ptr<I_Buffered_Field> date = table->MakeField(connection, kTypeDate);
  smart_ptr<I_Buffered_Field> enumField = table->MakeField(connection, kTypeEnum16);
  EXPECT_EQ(date->get_Table().get(), static_cast<I_Table*>(table));
  const uint32_t lookups = database->mTypeLookups;
  table->Release();  // the table detaches the fields it owns

  EXPECT_EQ(date->get_Table(), nullptr);
  // Init runs again without a table, and so without a database (ASan sees any use of the
  // table that is gone).
  date->put_CachedMaxLength(8);
  EXPECT_EQ(date->get_Value()->get_Type(), kTypeDate);
  enumField->put_CachedNullable(true);
  EXPECT_EQ(enumField->get_Type(), kTypeEnum16);
  EXPECT_EQ(database->mTypeLookups, lookups);
}

TEST_F(FieldTest, ATableThatFindsAFieldAgainBindsIt) {
  smart_ptr<FakeTable> first(new FakeTable);
  smart_ptr<FakeTable> second(new FakeTable);
  smart_ptr<I_Buffered_Field> field = first->MakeField(smart_ptr<I_Connection>(mConnection.get()),
                                                       kTypeLong);
  field->AttachOwner(second.get());
  EXPECT_EQ(field->get_Table().get(), static_cast<I_Table*>(second.get()));
  first.reset();  // not the owner any more: its detach changes nothing
  EXPECT_EQ(field->get_Table().get(), static_cast<I_Table*>(second.get()));
  field->DetachOwner(second.get());
  EXPECT_EQ(field->get_Table(), nullptr);
}

}  // namespace
}  // namespace zel::test
