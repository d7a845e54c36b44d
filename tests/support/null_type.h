// zel::test::NullTypeSlots: every slot of I_Type answering nothing (0, false, an empty text,
// null), for the test types that stand for a type as an argument or answer only a few slots.
// The object part (QueryInterface and the counts) is the deriving class's.
#pragma once

#include <cstdint>

#include "platform/fields/I_Type.h"
#include "platform/schema/I_Database.h"

namespace zel::test {

class NullTypeSlots : public I_Type {
 public:
  int32_t get_ID() override { return 0; }
  uint32_t get_Property5() override { return 0; }
  smart_ptr<I_Database> get_Database() override { return nullptr; }
  bool get_Flag7() override { return false; }
  void put_Flag7(bool) override {}
  uint32_t get_ItemCount() override { return 0; }
  const String& get_Name() override { return String::sEmpty; }
  void put_Name(const String&) override {}
  bool get_Flag12() override { return false; }
  void put_Flag12(bool) override {}
  bool get_Flag14() override { return false; }
  void put_Flag14(bool) override {}
  uint32_t get_ModificationCount() override { return 0; }
  const String& get_Text17() override { return String::sEmpty; }
  void put_Text17(const String&) override {}
  void TypeAction19(smart_ptr<I_Type>) override {}
  smart_ptr<I_Type> get_RelatedType() override { return nullptr; }
  void TypeAction21(smart_ptr<I_Type>) override {}
  void TypeAction22(smart_ptr<I_Type>) override {}
  uint16_t get_ElementCount() override { return 0; }
  smart_ptr<I_Type> get_Element(uint16_t) override { return nullptr; }

 protected:
  ~NullTypeSlots() override = default;
};

}  // namespace zel::test
