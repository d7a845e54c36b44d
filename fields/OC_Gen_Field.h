// zel::OC_Gen_Field: the field-stub part of every field object, I_Buffered_Field (which
// extends I_Field) with a connectable part of its own. Its remote operations are not sent
// yet: every I_Field slot raises xFeatureError 0xA000 and sends nothing, except those the
// buffered policy answers from the field's own state (BufferedPolicy.h). I_Buffered_Field's
// slots are the policy's.
#pragma once

#include <cstdint>

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/files/I_Location.h"
#include "platform/records/PropertyContainer.h"
#include "platform/schema/I_IndexStyle.h"
#include "platform/schema/I_Table.h"
#include "platform/sets/I_Set.h"
#include "platform/sets/Range.h"
#include "platform/streams/Stream.h"
#include "platform/values/I_Value.h"
#include "runtime/remote/Connectable.h"
#include "schema/NotOffered.h"

namespace zel {

class OC_Gen_Field : public I_Buffered_Field, public OC_Connectable_Imp {
 public:
  using Set = smart_ptr<I_Set>;
  using Value = smart_ptr<I_Value>;

  void TableAction4(smart_ptr<I_Table>, uint32_t, uint16_t, smart_ptr<I_PropertyContainer>) override {  // 4
    NotOffered("I_Field::TableAction4");
  }
  void TableAction5(smart_ptr<I_Table>, uint32_t, uint16_t, smart_ptr<I_PropertyContainer>) override {  // 5
    NotOffered("I_Field::TableAction5");
  }
  void LocalAction6(smart_ptr<I_Unknown>, smart_ptr<I_Unknown>) override { NotOffered("I_Field::LocalAction6"); }  // 6
  bool get_Property7() override { NotOffered("I_Field::get_Property7"); }                          // 7
  void put_Property7(bool) override { NotOffered("I_Field::put_Property7"); }                      // 8
  Value get_DefaultValue() override { NotOffered("I_Field::get_DefaultValue"); }                   // 9
  void put_DefaultValue(Value) override { NotOffered("I_Field::put_DefaultValue"); }               // 10
  const String& get_DefaultExpression() override { NotOffered("I_Field::get_DefaultExpression"); }  // 11
  void put_DefaultExpression(const String&) override { NotOffered("I_Field::put_DefaultExpression"); }  // 12
  uint16_t get_ID() override { NotOffered("I_Field::get_ID"); }                                    // 13
  void put_ID(uint16_t) override { NotOffered("I_Field::put_ID"); }                                // 14
  smart_ptr<I_IndexStyle> get_IndexStyle() override { NotOffered("I_Field::get_IndexStyle"); }     // 15
  void put_IndexStyle(smart_ptr<I_IndexStyle>) override { NotOffered("I_Field::put_IndexStyle"); }  // 16
  bool get_IsMethod() override { NotOffered("I_Field::get_IsMethod"); }                            // 17
  bool get_IsReadOnly() override { NotOffered("I_Field::get_IsReadOnly"); }                        // 18
  uint32_t get_MaxLength() override { NotOffered("I_Field::get_MaxLength"); }                      // 19
  bool put_MaxLength(uint32_t) override { NotOffered("I_Field::put_MaxLength"); }                  // 20
  const String& get_MethodText() override { NotOffered("I_Field::get_MethodText"); }               // 21
  void put_MethodText(const String&) override { NotOffered("I_Field::put_MethodText"); }           // 22
  const String& get_Name() override { NotOffered("I_Field::get_Name"); }                           // 23
  void put_Name(const String&) override { NotOffered("I_Field::put_Name"); }                       // 24
  uint32_t get_RowIndex() override { NotOffered("I_Field::get_RowIndex"); }                        // 25
  uint64_t get_StorageSize() override { NotOffered("I_Field::get_StorageSize"); }                  // 26
  smart_ptr<I_Table> get_Table() override { NotOffered("I_Field::get_Table"); }                    // 27
  uint32_t get_Type() override { NotOffered("I_Field::get_Type"); }                                // 28
  String get_TypeString(const char*) override { NotOffered("I_Field::get_TypeString"); }           // 29
  smart_ptr<I_PropertyContainer> get_Properties() override { NotOffered("I_Field::get_Properties"); }  // 30
  bool get_Nullable() override { NotOffered("I_Field::get_Nullable"); }                            // 31
  void put_Nullable(bool) override { NotOffered("I_Field::put_Nullable"); }                        // 32
  bool get_Indexed() override { NotOffered("I_Field::get_Indexed"); }                              // 33
  void put_Indexed(bool) override { NotOffered("I_Field::put_Indexed"); }                          // 34
  bool get_Unique() override { NotOffered("I_Field::get_Unique"); }                                // 35
  void put_Unique(bool) override { NotOffered("I_Field::put_Unique"); }                            // 36
  bool get_Property37() override { NotOffered("I_Field::get_Property37"); }                        // 37
  uint16_t get_Property38() override { NotOffered("I_Field::get_Property38"); }                    // 38
  uint16_t get_Property39() override { NotOffered("I_Field::get_Property39"); }                    // 39
  bool get_IsNull() override { NotOffered("I_Field::get_IsNull"); }                                // 40
  void put_IsNull(bool, int16_t) override { NotOffered("I_Field::put_IsNull"); }                   // 41
  Value get_Value(int16_t) override { NotOffered("I_Field::get_Value"); }                          // 42
  Value get_Value() override { NotOffered("I_Field::get_Value"); }                                 // 43
  void put_Value(Value) override { NotOffered("I_Field::put_Value"); }                             // 44
  bool get_IsChanged() override { NotOffered("I_Field::get_IsChanged"); }                          // 45
  void put_IsChanged(bool) override { NotOffered("I_Field::put_IsChanged"); }                      // 46
  uint16_t get_Property47() override { NotOffered("I_Field::get_Property47"); }                    // 47
  int32_t get_Property48() override { NotOffered("I_Field::get_Property48"); }                     // 48
  bool get_Property49() override { NotOffered("I_Field::get_Property49"); }                        // 49
  void LocalAction50() override { NotOffered("I_Field::LocalAction50"); }                          // 50
  void Action51() override { NotOffered("I_Field::Action51"); }                                    // 51
  void SetBlank(int16_t) override { NotOffered("I_Field::SetBlank"); }                             // 52
  Set FindWithChar53(Value, char16_t, Set, int16_t) override { NotOffered("I_Field::FindWithChar53"); }  // 53
  Set FindWithChar54(Value, char16_t, Set, int16_t) override { NotOffered("I_Field::FindWithChar54"); }  // 54
  Set FindByValue55(Value, Set, int16_t) override { NotOffered("I_Field::FindByValue55"); }        // 55
  bool ValueExists(Value, Set, uint32_t*, int16_t) override { NotOffered("I_Field::ValueExists"); }  // 56
  Set FindValue(Value, Set, int16_t) override { NotOffered("I_Field::FindValue"); }                // 57
  Set FindByValue58(Value, Set, int16_t) override { NotOffered("I_Field::FindByValue58"); }        // 58
  Set FindValueLimited(Value, Set, uint32_t, int16_t) override { NotOffered("I_Field::FindValueLimited"); }  // 59
  uint32_t FindSingle(Value, Set, int16_t) override { NotOffered("I_Field::FindSingle"); }         // 60
  Set FindRange(smart_ptr<Range>, Set, int16_t) override { NotOffered("I_Field::FindRange"); }     // 61
  Set FindRangeLimited(smart_ptr<Range>, Set, uint32_t, int16_t) override {                        // 62
    NotOffered("I_Field::FindRangeLimited");
  }
  Set FindValues(smart_ptr<Values>, Set, int16_t) override { NotOffered("I_Field::FindValues"); }  // 63
  Set FindRanges(smart_ptr<Ranges>, Set, int16_t) override { NotOffered("I_Field::FindRanges"); }  // 64
  Set FindValuesAndRanges(smart_ptr<Values>, smart_ptr<Ranges>, Set, int16_t) override {           // 65
    NotOffered("I_Field::FindValuesAndRanges");
  }
  Set FindInSelection66(Set, int16_t) override { NotOffered("I_Field::FindInSelection66"); }       // 66
  Set FindInSelection67(Set, int16_t) override { NotOffered("I_Field::FindInSelection67"); }       // 67
  Set SelectionCall68(Set) override { NotOffered("I_Field::SelectionCall68"); }                    // 68
  Set FindInSelection69(Set, int16_t) override { NotOffered("I_Field::FindInSelection69"); }       // 69
  void Action70() override { NotOffered("I_Field::Action70"); }                                    // 70
  bool Diagnose(smart_ptr<I_Location>, int16_t) override { NotOffered("I_Field::Diagnose"); }      // 71
  bool Diagnose(smart_ptr<I_OStream>, int16_t) override { NotOffered("I_Field::Diagnose"); }       // 72
  void Action73() override { NotOffered("I_Field::Action73"); }                                    // 73
  void Action74() override { NotOffered("I_Field::Action74"); }                                    // 74
  void Action75() override { NotOffered("I_Field::Action75"); }                                    // 75
  void Action76() override { NotOffered("I_Field::Action76"); }                                    // 76

 protected:
  OC_Gen_Field() = default;
  ~OC_Gen_Field() override = default;
};

}  // namespace zel
