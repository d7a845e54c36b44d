// The factory over every type code: the class it makes, the interface ids that class answers
// (and those it must not), the value object Init makes and the field's row element; and the
// codes without a class.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <vector>

#include "runtime/errors/Errors.h"
#include "tests/fields/field_fixture.h"
#include "tests/support/raised.h"

namespace zel::test {
namespace {

// How a field stores one row. Scalars are also checked by size, the other two by their type alone.
enum class ElementKind { kScalar, kBinaryRecord, kStringValue };

// What the test reads off the class a case names: whether a field is of that class, and the
// row element of its policy.
struct ClassProbe {
  // A plain function pointer, so that cases naming different classes fit in one array. The lambda
  // that fills it captures nothing and can therefore convert to it.
  bool (*isClass)(I_Unknown*);
  size_t elementSize;
  ElementKind elementKind;
};

// Turns a class known at compile time into values a table can hold. For the short policy, for
// example, it gives a class check, a size of 2 and kScalar. An element type that is neither
// BinaryRecord nor StringValue counts as a scalar, so a new kind of record needs its own branch
// here.
template <class Class>
ClassProbe Probe() {
  using Element = typename Class::Element;
  const ElementKind kind = std::is_same_v<Element, BinaryRecord>  ? ElementKind::kBinaryRecord
                           : std::is_same_v<Element, StringValue> ? ElementKind::kStringValue
                                                                  : ElementKind::kScalar;
  return {[](I_Unknown* inField) { return IsA<Class>(inField); }, sizeof(Element), kind};
}

// Every id some field class answers, and the ids no field answers.
const std::vector<uint32_t> kAllIds = {301, 502, 601, 603, 604, 606, 607, 608, 609, 610,
                                       611, 1001, 1002, 1003, 1004, 1008, 1101, 2001};

// Each case in the table answers these four ids, and the special kinds add their own, such as 609
// for the approximate ones. The order is of no account, as the test puts the ids in a set.
const std::vector<uint32_t> kPlain = {301, 608, 601, 502};

// The probe is derived from the class, while the element kind and scalar size are written out by
// hand, so a change of a policy's element type shows up as a mismatch.
struct Case {
  uint32_t code;
  ClassProbe probe;
  std::vector<uint32_t> ids;  // every id the class answers
  uint32_t valueType;         // what the value Init makes reports
  ElementKind element;
  // 0 for records and strings, where it isn't compared.
  size_t scalarSize;          // bytes of a scalar element
};

// From 0 to 40, each code is either a row here or in the list of refused codes further down. A
// code that gains a class has to move from that list to this table.
const Case kCases[] = {
    {2, Probe<OC_OField<OC_Bool_BufferedPolicy>>(), kPlain, 2, ElementKind::kScalar, 1},
    {3, Probe<OC_OField<OC_Byte_BufferedPolicy>>(), kPlain, 3, ElementKind::kScalar, 1},
    {4, Probe<OC_OField<OC_Short_BufferedPolicy>>(), kPlain, 4, ElementKind::kScalar, 2},
    {5, Probe<OC_OField<OC_UShort_BufferedPolicy>>(), kPlain, 5, ElementKind::kScalar, 2},
    {6, Probe<OC_OField<OC_Medium_BufferedPolicy>>(), kPlain, 6, ElementKind::kScalar, 4},
    {7, Probe<OC_OField<OC_UMedium_BufferedPolicy>>(), kPlain, 7, ElementKind::kScalar, 4},
    {8, Probe<OC_OField<OC_Long_BufferedPolicy>>(), kPlain, 8, ElementKind::kScalar, 4},
    {9, Probe<OC_OField<OC_ULong_BufferedPolicy>>(), kPlain, 9, ElementKind::kScalar, 4},
    {10, Probe<OC_OField<OC_LLong_BufferedPolicy>>(), kPlain, 10, ElementKind::kScalar, 8},
    {11, Probe<OC_OField<OC_ULLong_BufferedPolicy>>(), kPlain, 11, ElementKind::kScalar, 8},
    {12, Probe<OC_OApproximate<OC_Float_BufferedPolicy>>(), {301, 609, 601, 502, 608}, 12,
     ElementKind::kScalar, 4},
    {13, Probe<OC_OApproximate<OC_Double_BufferedPolicy>>(), {301, 609, 601, 502, 608}, 13,
     ElementKind::kScalar, 8},
    {16, Probe<OC_OField<OC_Date_BufferedPolicy>>(), kPlain, 16, ElementKind::kScalar, 4},
    {17, Probe<OC_OField<OC_Time_BufferedPolicy>>(), kPlain, 17, ElementKind::kScalar, 4},
    {18, Probe<OC_OField<OC_DateTime_BufferedPolicy>>(), kPlain, 18, ElementKind::kScalar, 8},
    {19, Probe<OC_OString<OC_String_BufferedPolicy>>(), {301, 608, 607, 601, 1004, 502}, 19,
     ElementKind::kStringValue, 0},
    {20, Probe<OC_OString<OC_VarChar_BufferedPolicy>>(), {301, 608, 607, 601, 1004, 502}, 20,
     ElementKind::kStringValue, 0},
    {21, Probe<OC_OField<OC_FixedBinary_BufferedPolicy>>(), kPlain, 21, ElementKind::kBinaryRecord, 0},
    {22, Probe<OC_OField<OC_VarBinary_BufferedPolicy>>(), kPlain, 22, ElementKind::kBinaryRecord, 0},
    {23, Probe<OC_OBlob<OC_Blob_BufferedPolicy>>(), {301, 608, 603, 601, 502}, 23,
     ElementKind::kBinaryRecord, 0},
    {24, Probe<OC_OText<OC_Text_BufferedPolicy>>(), {301, 608, 603, 601, 1004, 502, 607}, 24,
     ElementKind::kStringValue, 0},
    {25, Probe<OC_OPicture<OC_Picture_BufferedPolicy>>(), {301, 608, 603, 601, 502, 606}, 25,
     ElementKind::kBinaryRecord, 0},
    {28, Probe<OC_OField<OC_RecID_BufferedPolicy>>(), kPlain, 28, ElementKind::kScalar, 4},
    {29, Probe<OC_OField<OC_OID_BufferedPolicy>>(), kPlain, 29, ElementKind::kScalar, 8},
    {30, Probe<OC_OObjectPtr<OC_ObjectPtr_BufferedPolicy>>(), {301, 608, 604, 1001, 1002, 601, 502},
     30, ElementKind::kScalar, 4},
    // Without an enumerated type the value is the 16-bit Enum, whichever code was given.
    {33, Probe<OC_OField<OC_Enum_BufferedPolicy>>(), kPlain, 34, ElementKind::kScalar, 2},
    {34, Probe<OC_OField<OC_Enum_BufferedPolicy>>(), kPlain, 34, ElementKind::kScalar, 2},
    {37, Probe<OC_OField<OC_Money_BufferedPolicy>>(), kPlain, 37, ElementKind::kScalar, 8},
    {38, Probe<OC_OVariant<OC_Variant_BufferedPolicy>>(), {301, 608, 610, 601, 502}, 38,
     ElementKind::kBinaryRecord, 0},
    {39, Probe<OC_OArray<OC_Array_BufferedPolicy>>(), {301, 608, 611, 601, 502}, 39,
     ElementKind::kBinaryRecord, 0},
};

// Joins the fixture the other tests use with a parameter, so each case runs with a connection and
// registry of its own.
class FieldFactoryTest : public FieldTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FieldFactoryTest, MakesTheClassOfTheCodeWithItsInterfacesValueAndRows) {
  const Case& c = GetParam();
  // The handle is never 0, which would leave the field unregistered, and it differs by code: 8
  // gives 0x108. The registry lookup at the end uses the same sum.
  smart_ptr<I_Buffered_Field> field = Make(c.code, 0x100 + c.code);
  ASSERT_TRUE(field);
  EXPECT_TRUE(c.probe.isClass(field.get()));

  const std::set<uint32_t> answered(c.ids.begin(), c.ids.end());
  for (uint32_t id : kAllIds) {
    // Checked in both directions: for code 12, id 609 must answer and 610 must not. An interface
    // added to a class therefore fails here until its id is in the case.
    EXPECT_EQ(field->QueryInterface(id) != nullptr, answered.count(id) == 1) << "id " << id;
  }
  // 601 answers the field itself, whichever part is asked.
  EXPECT_EQ(field->QueryInterface(601), static_cast<I_Field*>(field.get()));
  // Asks through the encryptable part instead of the field. Both ways must give the same address,
  // since comparing the 601 pointers is how two parts are recognized as one object.
  auto* encryptable = static_cast<I_Unknown*>(field->QueryInterface(502));
  EXPECT_EQ(encryptable->QueryInterface(601), field->QueryInterface(601));

  ASSERT_TRUE(field->get_Value());
  EXPECT_EQ(field->get_Value()->get_Type(), c.valueType);
  // The field reports its value's type, not the code it was made with: made with 33 and no
  // enumerated type, it answers 34.
  EXPECT_EQ(field->get_Type(), c.valueType);
  EXPECT_EQ(field->get_TypeString(""), TypeCode2String(c.valueType, ""));

  EXPECT_EQ(c.probe.elementKind, c.element);
  if (c.element == ElementKind::kScalar) {
    EXPECT_EQ(c.probe.elementSize, c.scalarSize);
  }

  // A fresh field has no rows, and is registered under its handle.
  EXPECT_FALSE(field->get_HasRows());
  smart_ptr<I_Connectable> found = mRegistry->Find(0x100 + c.code);
  ASSERT_TRUE(found);
  // The registry hands out a different interface of the object, whose pointer may have another
  // address, so both sides are brought to 601 before they are compared.
  EXPECT_EQ(found->QueryInterface(601), field->QueryInterface(601));
}

// Names each case by its code, such as code8. The test library needs these names to be unique and
// free of punctuation, so a code may appear in the table only once.
INSTANTIATE_TEST_SUITE_P(EveryCode, FieldFactoryTest, ::testing::ValuesIn(kCases),
                         [](const auto& inInfo) { return "code" + std::to_string(inInfo.param.code); });

TEST_F(FieldTest, ACodeWithoutAClassRaisesAndBuildsNothing) {
  for (uint32_t code : {0u, 1u, 14u, 15u, 26u, 27u, 31u, 32u, 35u, 36u, 40u, 99u, 0xFFFFFFFFu}) {
    // The count without the reference taken to read it. It is measured anew for each code, so a
    // leak is reported for the code that caused it.
    const uint32_t before = mConnection->AddRef() - 1;
    mConnection->Release();
    // The handle 0x77 isn't 0, so a field that got as far as registering would show in the
    // registry count below.
    const xException error = Raised([&] { Make(code, 0x77); });
    EXPECT_EQ(error.get_ErrorCode(), err::kFeature) << code;
    String expected("Unsupported field type code ");
    // The message ends with the code in decimal, for example 14, which tells the caller which type
    // was refused.
    expected.addULong(code);
    EXPECT_EQ(error.get_ErrorString().toUtf8(), expected.toUtf8());
    EXPECT_EQ(mRegistry->get_Count(), 0u);
    EXPECT_EQ(mConnection->AddRef() - 1, before) << "the connection reference was kept";
    mConnection->Release();
  }
}

// Handle 0 stands for no server object. The field works as usual, but the registry has no entry
// for it, so any number of such fields can exist without competing for one handle.
TEST_F(FieldTest, AFieldOfAClientSideCursorIsBuiltButNotRegistered) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong, 0);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->get_Type(), 8u);
  EXPECT_EQ(mRegistry->get_Count(), 0u);
  EXPECT_EQ(mRegistry->Find(0), nullptr);
}

TEST_F(FieldTest, TheFactoryHandsOutTheOnlyReference) {
  smart_ptr<I_Buffered_Field> field = Make(kTypeLong, 0x10);
  // One reference for the smart pointer and one just taken make 2. The handle isn't 0, so the
  // field is also registered, and the registry's entry therefore holds no counted reference.
  EXPECT_EQ(field->AddRef(), 2u);
  EXPECT_EQ(field->Release(), 1u);
}

// An enumerated type of the database decides the width: up to 255 values 8-bit (33).
TEST_F(FieldTest, AnEnumFieldReportsTheCodeItsEnumeratedTypeChose) {
  smart_ptr<FakeDatabase> database(new FakeDatabase);
  // 3 values fit the 8-bit form and 300 don't, which puts the two types on either side of the
  // limit.
  database->mTypes["Small"] = smart_ptr<I_Type>(static_cast<I_Type*>(new FakeEnumType(3)));
  database->mTypes["Large"] = smart_ptr<I_Type>(static_cast<I_Type*>(new FakeEnumType(300)));
  smart_ptr<FakeTable> table(new FakeTable(smart_ptr<I_Database>(database.get())));
  const smart_ptr<I_Connection> connection(mConnection.get());
  // The code passed in is the opposite of the one expected, here and in the next line, so an
  // answer that merely echoed it would fail.
  EXPECT_EQ(table->MakeField(connection, 34, 0, String("Small"))->get_Type(), 33u);
  EXPECT_EQ(table->MakeField(connection, 33, 0, String("Large"))->get_Type(), 34u);
  // A name the database doesn't know raises nothing: the field falls back to the 16-bit 34, as it
  // does without a name.
  EXPECT_EQ(table->MakeField(connection, 33, 0, String("Missing"))->get_Type(), 34u);
  EXPECT_EQ(table->MakeField(connection, 33)->get_TypeString(""), TypeCode2String(34, ""));
  // Four fields were made and four lookups counted in all. The one made without a name is among
  // them, and a second lookup for any field would push the total past 4.
  EXPECT_EQ(database->mTypeLookups, 4u);
}

}  // namespace
}  // namespace zel::test
