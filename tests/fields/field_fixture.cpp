// The interface tables of the field tests' fakes.
#include "tests/fields/field_fixture.h"

namespace zel::test {

// Each row pairs an interface id with the cast that reaches that part of the fake, and the {0,
// nullptr} row closes a table, so new rows go above it.
const INTERFACE_ITEM FakeEnumType::sInterfaces[] = {
    {I_Type::kInterfaceId, &InterfaceCast<FakeEnumType, I_Type>},
    {I_Type_Enumerated::kInterfaceId, &InterfaceCast<FakeEnumType, I_Type_Enumerated>},
    {0, nullptr},
};

const INTERFACE_ITEM FakeDatabase::sInterfaces[] = {
    {I_Database::kInterfaceId, &InterfaceCast<FakeDatabase, I_Database>},
    {0, nullptr},
};

const INTERFACE_ITEM FakeTable::sInterfaces[] = {
    {I_Table::kInterfaceId, &InterfaceCast<FakeTable, I_Table>},
    {0, nullptr},
};

}  // namespace zel::test
