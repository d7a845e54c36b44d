// zel::OC_Gen_Type and zel::OC_Gen_Type_Enumerated: the generated stubs of I_Type and
// I_Type_Enumerated, each an interface with a connectable part of its own. Every remote slot is
// one call to the part's handle; a type argument travels as its proxy's handle, and a type
// result is the registered proxy of its handle (refreshed) or a new one made by MakeTypeProxy
// from the i32 kind that follows the handle.
//
// Not built yet: I_Type slot 6 (a database, whose maker comes with the database proxy) raises
// xFeatureError 0xA000 and sends nothing.
#pragma once

#include <cstdint>

#include "fields/TypeMaker.h"
#include "platform/fields/I_Type.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"
#include "schema/SchemaMakers.h"

namespace zel {

class OC_Gen_Type : public I_Type, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetID = 0xB8C70D82;
  static constexpr uint32_t kGetProperty5 = 0x7CE75113;
  static constexpr uint32_t kGetDatabase = 0xC6D2FDC5;
  static constexpr uint32_t kGetFlag7 = 0x7ED5717A;
  static constexpr uint32_t kPutFlag7 = 0x7BB3382A;
  static constexpr uint32_t kGetItemCount = 0xB891A425;
  static constexpr uint32_t kGetName = 0xD9E47941;
  static constexpr uint32_t kPutName = 0xB983C9E8;
  static constexpr uint32_t kGetFlag12 = 0xFC89F476;
  static constexpr uint32_t kPutFlag12 = 0x4CD8A10B;
  static constexpr uint32_t kGetFlag14 = 0xBC67F1C1;
  static constexpr uint32_t kPutFlag14 = 0x76799412;
  static constexpr uint32_t kGetModificationCount = 0x56EF78A2;
  static constexpr uint32_t kGetText17 = 0x76B066C6;
  static constexpr uint32_t kPutText17 = 0x2FF5CD9B;
  static constexpr uint32_t kTypeAction19 = 0x7AC0B724;
  static constexpr uint32_t kGetRelatedType = 0xF941D947;
  static constexpr uint32_t kTypeAction21 = 0xB3A2FFD9;
  static constexpr uint32_t kTypeAction22 = 0xF741376F;
  static constexpr uint32_t kGetElementCount = 0x42E519D4;
  static constexpr uint32_t kGetElement = 0x019C0DBD;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetID},          {5, kGetProperty5},  {6, kGetDatabase},
      {7, kGetFlag7},       {8, kPutFlag7},      {9, kGetItemCount},
      {10, kGetName},       {11, kPutName},      {12, kGetFlag12},
      {13, kPutFlag12},     {14, kGetFlag14},    {15, kPutFlag14},
      {16, kGetModificationCount},               {17, kGetText17},
      {18, kPutText17},     {19, kTypeAction19}, {20, kGetRelatedType},
      {21, kTypeAction21},  {22, kTypeAction22}, {23, kGetElementCount},
      {24, kGetElement},
  };

  int32_t get_ID() override { return Call<&I::get_ID>(this, kGetID); }                     // 4
  uint32_t get_Property5() override { return Call<&I::get_Property5>(this, kGetProperty5); }  // 5
  smart_ptr<I_Database> get_Database() override {                                            // 6
    return Call<&I::get_Database, Object<MakeDatabaseProxy>>(this, kGetDatabase);
  }
  bool get_Flag7() override { return Call<&I::get_Flag7>(this, kGetFlag7); }               // 7
  void put_Flag7(bool inValue) override { Call<&I::put_Flag7>(this, kPutFlag7, inValue); }  // 8
  uint32_t get_ItemCount() override { return Call<&I::get_ItemCount>(this, kGetItemCount); }  // 9
  const String& get_Name() override { return Call<&I::get_Name>(this, kGetName); }        // 10
  void put_Name(const String& inName) override {                                            // 11
    Call<&I::put_Name>(this, kPutName, inName);
  }
  bool get_Flag12() override { return Call<&I::get_Flag12>(this, kGetFlag12); }            // 12
  void put_Flag12(bool inValue) override { Call<&I::put_Flag12>(this, kPutFlag12, inValue); }  // 13
  bool get_Flag14() override { return Call<&I::get_Flag14>(this, kGetFlag14); }            // 14
  void put_Flag14(bool inValue) override { Call<&I::put_Flag14>(this, kPutFlag14, inValue); }  // 15
  uint32_t get_ModificationCount() override {                                               // 16
    return Call<&I::get_ModificationCount>(this, kGetModificationCount);
  }
  const String& get_Text17() override { return Call<&I::get_Text17>(this, kGetText17); }  // 17
  void put_Text17(const String& inText) override {                                          // 18
    Call<&I::put_Text17>(this, kPutText17, inText);
  }
  void TypeAction19(smart_ptr<I_Type> inType) override {                                    // 19
    Call<&I::TypeAction19>(this, kTypeAction19, arg::Proxy(inType, "inType"));
  }
  smart_ptr<I_Type> get_RelatedType() override {                                            // 20
    return Call<&I::get_RelatedType, Object<MakeTypeProxy>>(this, kGetRelatedType);
  }
  void TypeAction21(smart_ptr<I_Type> inType) override {                                    // 21
    Call<&I::TypeAction21>(this, kTypeAction21, arg::Proxy(inType, "inType"));
  }
  void TypeAction22(smart_ptr<I_Type> inType) override {                                    // 22
    Call<&I::TypeAction22>(this, kTypeAction22, arg::Proxy(inType, "inType"));
  }
  uint16_t get_ElementCount() override {                                                    // 23
    return Call<&I::get_ElementCount>(this, kGetElementCount);
  }
  smart_ptr<I_Type> get_Element(uint16_t inIndex) override {                                // 24
    return Call<&I::get_Element, Object<MakeTypeProxy>>(this, kGetElement, inIndex);
  }

 protected:
  OC_Gen_Type() = default;
  ~OC_Gen_Type() override = default;

 private:
  using I = I_Type;
};

class OC_Gen_Type_Enumerated : public I_Type_Enumerated, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetStringList4 = 0xB544A721;
  static constexpr uint32_t kGetNumber5 = 0xA0D256CD;
  static constexpr uint32_t kPutNumber5 = 0x3DD9A175;
  static constexpr uint32_t kGetNumber7 = 0xBDED108C;
  static constexpr uint32_t kGetValueNames = 0xAEB9BE05;
  static constexpr uint32_t kGetStringList9 = 0x8D7799B7;
  static constexpr uint32_t kGetValueName = 0x248C10BF;
  static constexpr uint32_t kGetText11 = 0x62FBF9FA;
  static constexpr uint32_t kGetValueIndex = 0xA20C3E21;
  static constexpr uint32_t kGetNumber13 = 0x48A3324C;
  static constexpr uint32_t kEnumAction14 = 0xF0462F64;
  static constexpr uint32_t kEnumAction15 = 0xC354643F;
  static constexpr uint32_t kEnumAction16 = 0xCD84CB49;
  static constexpr uint32_t kEnumAction17 = 0xAE25CC44;
  static constexpr uint32_t kEnumAction18 = 0xD29A31DB;
  static constexpr uint32_t kEnumAction19 = 0x4AE68DC7;
  // Every slot after I_Unknown's, in slot order.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetStringList4}, {5, kGetNumber5},    {6, kPutNumber5},     {7, kGetNumber7},
      {8, kGetValueNames},  {9, kGetStringList9}, {10, kGetValueName}, {11, kGetText11},
      {12, kGetValueIndex}, {13, kGetNumber13},  {14, kEnumAction14},  {15, kEnumAction15},
      {16, kEnumAction16},  {17, kEnumAction17}, {18, kEnumAction18},  {19, kEnumAction19},
  };

  smart_ptr<Names> get_StringList4() override {                                             // 4
    return Call<&I::get_StringList4, Compound<ReadStringArray>>(this, kGetStringList4);
  }
  uint16_t get_Number5() override { return Call<&I::get_Number5>(this, kGetNumber5); }     // 5
  void put_Number5(uint16_t inValue) override {                                             // 6
    Call<&I::put_Number5>(this, kPutNumber5, inValue);
  }
  uint16_t get_Number7() override { return Call<&I::get_Number7>(this, kGetNumber7); }     // 7
  smart_ptr<Names> get_ValueNames() override {                                              // 8
    return Call<&I::get_ValueNames, Compound<ReadStringArray>>(this, kGetValueNames);
  }
  smart_ptr<Names> get_StringList9(const String& inText) override {                         // 9
    return Call<&I::get_StringList9, Compound<ReadStringArray>>(this, kGetStringList9, inText);
  }
  const String& GetValueName(uint16_t inValue) override {                                   // 10
    return Call<&I::GetValueName>(this, kGetValueName, inValue);
  }
  const String& get_Text11(const String& inText, uint16_t inValue) override {               // 11
    return Call<&I::get_Text11>(this, kGetText11, inText, inValue);
  }
  uint16_t GetValueIndex(const String& inName) override {                                   // 12
    return Call<&I::GetValueIndex>(this, kGetValueIndex, inName);
  }
  uint16_t get_Number13(const String& inFirst, const String& inSecond) override {           // 13
    return Call<&I::get_Number13>(this, kGetNumber13, inFirst, inSecond);
  }
  void EnumAction14(const String& inText) override {                                        // 14
    Call<&I::EnumAction14>(this, kEnumAction14, inText);
  }
  void EnumAction15(smart_ptr<Names> inNames) override {                                    // 15
    Call<&I::EnumAction15>(this, kEnumAction15, arg::Write<WriteStringArray>(inNames));
  }
  void EnumAction16(const String& inText, smart_ptr<Names> inNames) override {              // 16
    Call<&I::EnumAction16>(this, kEnumAction16, inText, arg::Write<WriteStringArray>(inNames));
  }
  void EnumAction17(const String& inText) override {                                        // 17
    Call<&I::EnumAction17>(this, kEnumAction17, inText);
  }
  void EnumAction18(const String& inFirst, const String& inSecond) override {               // 18
    Call<&I::EnumAction18>(this, kEnumAction18, inFirst, inSecond);
  }
  void EnumAction19(const String& inFirst, const String& inSecond,
                    const String& inThird) override {                                       // 19
    Call<&I::EnumAction19>(this, kEnumAction19, inFirst, inSecond, inThird);
  }

 protected:
  OC_Gen_Type_Enumerated() = default;
  ~OC_Gen_Type_Enumerated() override = default;

 private:
  using I = I_Type_Enumerated;
};

}  // namespace zel
