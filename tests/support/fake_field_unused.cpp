// The fake field's slots that record buffers never call: each does nothing or answers the
// empty result.
#include "tests/support/fake_field.h"

#include "platform/files/I_Location.h"
#include "platform/records/PropertyContainer.h"
#include "platform/schema/I_IndexStyle.h"
#include "platform/schema/I_Table.h"
#include "platform/sets/I_Set.h"
#include "platform/sets/Range.h"
#include "platform/streams/Stream.h"

namespace zel::test {

// Completes the fake field with slots that hold no state: setters drop what they are given,
// getters answer constants and searches find nothing. No argument is read, which is why the
// parameters have no names. Nothing links one slot to another, so a value put through a setter
// does not come back from the matching getter. A test that needs a slot to remember or compute
// something needs a different body for it.
void FakeField::TableAction4(smart_ptr<I_Table>, uint32_t, uint16_t, smart_ptr<I_PropertyContainer>) {}
void FakeField::TableAction5(smart_ptr<I_Table>, uint32_t, uint16_t, smart_ptr<I_PropertyContainer>) {}
void FakeField::LocalAction6(smart_ptr<I_Unknown>, smart_ptr<I_Unknown>) {}
bool FakeField::get_Property7() { return false; }
void FakeField::put_Property7(bool) {}
void FakeField::put_DefaultValue(smart_ptr<I_Value>) {}
void FakeField::put_DefaultExpression(const String&) {}
void FakeField::put_ID(uint16_t) {}
// A null pointer, not an object with default settings, so a caller must test the result before
// using it; get_Table and get_Properties answer the same way.
smart_ptr<I_IndexStyle> FakeField::get_IndexStyle() { return nullptr; }
void FakeField::put_IndexStyle(smart_ptr<I_IndexStyle>) {}
bool FakeField::get_IsReadOnly() { return false; }
uint32_t FakeField::get_MaxLength() { return 0; }
// The answer is false whatever the length: put_MaxLength(40) returns false and get_MaxLength still
// answers 0.
bool FakeField::put_MaxLength(uint32_t) { return false; }
// Returned by reference, so it needs an object that outlives the call. A temporary String here
// would leave the caller a dangling reference; get_TypeString can build one because it returns by
// value.
const String& FakeField::get_MethodText() { return mEmpty; }
void FakeField::put_MethodText(const String&) {}
void FakeField::put_Name(const String&) {}
uint64_t FakeField::get_StorageSize() { return 0; }
smart_ptr<I_Table> FakeField::get_Table() { return nullptr; }
String FakeField::get_TypeString(const char*) { return String(); }
smart_ptr<I_PropertyContainer> FakeField::get_Properties() { return nullptr; }
void FakeField::put_Nullable(bool) {}
bool FakeField::get_Indexed() { return false; }
void FakeField::put_Indexed(bool) {}
bool FakeField::get_Unique() { return false; }
void FakeField::put_Unique(bool) {}
bool FakeField::get_Property37() { return false; }
uint16_t FakeField::get_Property38() { return 0; }
uint16_t FakeField::get_Property39() { return 0; }
void FakeField::put_IsNull(bool, int16_t) {}
void FakeField::put_Value(smart_ptr<I_Value>) {}
uint16_t FakeField::get_Property47() { return 0; }
int32_t FakeField::get_Property48() { return 0; }
bool FakeField::get_Property49() { return false; }
void FakeField::LocalAction50() {}
void FakeField::Action51() {}
// Null rather than an empty set, and the set passed in is not handed back either. A caller that
// uses the result without a null check would dereference null. The same holds for the other
// searches that return a set.
smart_ptr<I_Set> FakeField::FindWithChar53(smart_ptr<I_Value>, char16_t, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindWithChar54(smart_ptr<I_Value>, char16_t, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindByValue55(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) { return nullptr; }
// The uint32_t is not written, so a caller's variable keeps its old value: one set to 5 before the
// call is still 5 after it.
bool FakeField::ValueExists(smart_ptr<I_Value>, smart_ptr<I_Set>, uint32_t*, int16_t) { return false; }
smart_ptr<I_Set> FakeField::FindValue(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindByValue58(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindValueLimited(smart_ptr<I_Value>, smart_ptr<I_Set>, uint32_t, int16_t) { return nullptr; }
uint32_t FakeField::FindSingle(smart_ptr<I_Value>, smart_ptr<I_Set>, int16_t) { return 0; }
smart_ptr<I_Set> FakeField::FindRange(smart_ptr<Range>, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindRangeLimited(smart_ptr<Range>, smart_ptr<I_Set>, uint32_t, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindValues(smart_ptr<Values>, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindRanges(smart_ptr<Ranges>, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindValuesAndRanges(smart_ptr<Values>, smart_ptr<Ranges>, smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindInSelection66(smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::FindInSelection67(smart_ptr<I_Set>, int16_t) { return nullptr; }
smart_ptr<I_Set> FakeField::SelectionCall68(smart_ptr<I_Set>) { return nullptr; }
smart_ptr<I_Set> FakeField::FindInSelection69(smart_ptr<I_Set>, int16_t) { return nullptr; }
void FakeField::Action70() {}
// The two overloads differ just in their first parameter, and both pointer types accept nullptr,
// so Diagnose(nullptr, 0) is ambiguous; the argument needs its type spelled out.
bool FakeField::Diagnose(smart_ptr<I_Location>, int16_t) { return false; }
bool FakeField::Diagnose(smart_ptr<I_OStream>, int16_t) { return false; }
void FakeField::Action73() {}
void FakeField::Action74() {}
void FakeField::Action75() {}
void FakeField::Action76() {}
// The cached setters store nothing either: put_CachedMaxLength(80) leaves get_MaxLength at 0, and
// put_CachedIndexed(true) leaves get_Indexed at false.
void FakeField::put_CachedMaxLength(uint32_t) {}
void FakeField::put_CachedIsMethod(bool) {}
void FakeField::put_CachedIndexed(bool) {}
void FakeField::put_CachedUnique(bool) {}
void FakeField::put_CachedID(uint16_t) {}
void FakeField::put_CachedStorageSize(uint64_t) {}
void FakeField::put_CachedStringFlag(bool) {}
void FakeField::put_CachedDefaultValue(smart_ptr<I_Value>) {}
void FakeField::put_CachedDefaultExpression(const String&) {}
void FakeField::put_CachedProperty47(uint16_t) {}
void FakeField::put_CachedProperty48(uint32_t) {}
void FakeField::put_CachedArrayParameters(uint32_t, uint32_t) {}

}  // namespace zel::test
