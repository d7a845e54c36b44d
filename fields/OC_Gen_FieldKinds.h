// The stub parts of the field kinds: zel::OC_Gen_FldString, OC_Gen_FldBlob, OC_Gen_FldPicture,
// OC_Gen_FldObjectPtr, OC_Gen_FldApproximate, OC_Gen_FldVariant and OC_Gen_FldArray, each its
// kind's interface with a connectable part of its own. Every remote slot is one call to the
// part's handle, sent unconditionally: only the value policies look at the local-only flags.
// A slot with no method id passes the connection lock, releases its counted arguments and
// gives its default (0, null, false or nothing).
//
// The object-pointer kind's stub has a file of its own (OC_Gen_FldObjectPtr.h).
#pragma once

#include <cstdint>

#include "fields/OC_Gen_FldObjectPtr.h"
#include "fields/OC_Gen_Field.h"
#include "platform/fields/I_FieldKinds.h"
#include "runtime/packets/CompoundValues.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/RemoteCall.h"
#include "runtime/remote/RemoteSlots.h"

namespace zel {


class OC_Gen_FldString : public I_FldString, public OC_Connectable_Imp {
  using Set = smart_ptr<I_Set>;
  using Value = smart_ptr<I_Value>;

 public:
  static constexpr uint32_t kGetFlag4 = 0xD71868FC;
  static constexpr uint32_t kPutFlag4 = 0xF152D59A;
  static constexpr uint32_t kGetFlag6 = 0x86AE0993;
  static constexpr uint32_t kFindString7 = 0xA910E2C0;
  static constexpr uint32_t kFindString8 = 0xA5CECCDE;
  static constexpr uint32_t kFindString9 = 0x10CDBACF;
  static constexpr uint32_t kStringCall10 = 0x7F14B9E3;

  static constexpr MethodSlot kMethods[] = {
      {4, kGetFlag4},    {5, kPutFlag4},    {6, kGetFlag6},      {7, kFindString7},
      {8, kFindString8}, {9, kFindString9}, {10, kStringCall10},
  };

  bool get_Flag4() override { return Call<&I::get_Flag4>(this, kGetFlag4); }              // 4
  void put_Flag4(bool inValue) override { Call<&I::put_Flag4>(this, kPutFlag4, inValue); }  // 5
  bool get_Flag6() override { return Call<&I::get_Flag6>(this, kGetFlag6); }              // 6
  Set FindString7(Value inValue, Set inSelection, int16_t inMode) override {              // 7
    return Call<&I::FindString7, Compound<ReadRowSet>>(
        this, kFindString7, arg::Write<&zel::WriteValue>(inValue),
        arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindString8(Value inValue, Set inSelection, int16_t inMode) override {              // 8
    return Call<&I::FindString8, Compound<ReadRowSet>>(
        this, kFindString8, arg::Write<&zel::WriteValue>(inValue),
        arg::Write<WriteSet>(inSelection), inMode);
  }
  Set FindString9(Value inValue, Set inSelection, int16_t inMode) override {              // 9
    return Call<&I::FindString9, Compound<ReadRowSet>>(
        this, kFindString9, arg::Write<&zel::WriteValue>(inValue),
        arg::Write<WriteSet>(inSelection), inMode);
  }
  // A new String each call, not one kept in the proxy.
  String StringCall10(const String& inText) override {                                    // 10
    return Call<&I::StringCall10, field_wire::StringCopy>(this, kStringCall10, inText);
  }

 protected:
  OC_Gen_FldString() = default;
  ~OC_Gen_FldString() override = default;

 private:
  using I = I_FldString;
};

class OC_Gen_FldBlob : public I_FldBlob, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetFlag4 = 0xEDB7C341;
  static constexpr uint32_t kPutFlag4 = 0x496C0077;
  static constexpr uint32_t kGetDataSize = 0x4D4D3F19;
  static constexpr uint32_t kPutDataSize = 0x1EE92118;
  static constexpr uint32_t kGetProperty8 = 0xD1928DA5;
  static constexpr uint32_t kGetProperty9 = 0x50D2D3BC;
  static constexpr uint32_t kPutProperty9 = 0x0C3B315E;
  static constexpr uint32_t kDeleteData = 0x0F6520E8;
  static constexpr uint32_t kBlobCall16 = 0x865C44AD;
  static constexpr uint32_t kBlobAction17 = 0x8E405287;

  static constexpr MethodSlot kMethods[] = {
      {4, kGetFlag4},        {5, kPutFlag4},        {6, kGetDataSize},     {7, kPutDataSize},
      {8, kGetProperty8},    {9, kGetProperty9},    {10, kPutProperty9},   {11, kDeleteData},
      {12, kAnsweredLocally}, {13, kAnsweredLocally}, {14, kAnsweredLocally},
      {15, kAnsweredLocally}, {16, kBlobCall16},    {17, kBlobAction17},
  };

  bool get_Flag4() override { return Call<&I::get_Flag4>(this, kGetFlag4); }              // 4
  void put_Flag4(bool inValue) override { Call<&I::put_Flag4>(this, kPutFlag4, inValue); }  // 5
  uint32_t get_DataSize() override { return Call<&I::get_DataSize>(this, kGetDataSize); }  // 6
  void put_DataSize(uint32_t inSize) override {                                           // 7
    Call<&I::put_DataSize>(this, kPutDataSize, inSize);
  }
  uint32_t get_Property8() override { return Call<&I::get_Property8>(this, kGetProperty8); }  // 8
  uint32_t get_Property9() override { return Call<&I::get_Property9>(this, kGetProperty9); }  // 9
  void put_Property9(uint32_t inValue) override {                                         // 10
    Call<&I::put_Property9>(this, kPutProperty9, inValue);
  }
  void DeleteData() override { Call<&I::DeleteData>(this, kDeleteData); }                 // 11
  uint32_t ReadData(void*, uint32_t) override { return Passed(local::Zero<uint32_t>()); }  // 12
  void WriteData(const void*, uint32_t) override { local::PassConnectionLock(this); }     // 13
  void FromFile(smart_ptr<I_Location>) override { local::PassConnectionLock(this); }      // 14
  void ToFile(smart_ptr<I_Location>) override { local::PassConnectionLock(this); }        // 15
  bool BlobCall16(uint32_t inValue) override {                                            // 16
    return Call<&I::BlobCall16>(this, kBlobCall16, inValue);
  }
  void BlobAction17() override { Call<&I::BlobAction17>(this, kBlobAction17); }           // 17

 protected:
  OC_Gen_FldBlob() = default;
  ~OC_Gen_FldBlob() override = default;

 private:
  using I = I_FldBlob;
  template <class T>
  T Passed(T inAnswer) {
    local::PassConnectionLock(this);
    return inAnswer;
  }
};

class OC_Gen_FldPicture : public I_FldPicture, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetProperty4 = 0x0A30264E;
  static constexpr uint32_t kPutProperty4 = 0x37F400AB;
  static constexpr uint32_t kGetProperty6 = 0x4C950834;

  static constexpr MethodSlot kMethods[] = {
      {4, kGetProperty4},    {5, kPutProperty4},    {6, kGetProperty6},    {7, kAnsweredLocally},
      {8, kAnsweredLocally}, {9, kAnsweredLocally}, {10, kAnsweredLocally}, {11, kAnsweredLocally},
  };

  uint16_t get_Property4() override { return Call<&I::get_Property4>(this, kGetProperty4); }  // 4
  void put_Property4(uint16_t inValue) override {                                         // 5
    Call<&I::put_Property4>(this, kPutProperty4, inValue);
  }
  int16_t get_Property6() override { return Call<&I::get_Property6>(this, kGetProperty6); }  // 6
  DIBHandle GetDIB() override { return Passed(DIBHandle()); }                             // 7
  bool GetData(int32_t, uint32_t, const uint8_t**, uint32_t*) override {                  // 8
    return Passed(local::False());
  }
  bool PutDIB(DIBHandle, uint32_t, uint16_t) override { return Passed(local::False()); }  // 9
  bool PutData(const void*, uint32_t, uint32_t, uint32_t, int32_t) override {            // 10
    return Passed(local::False());
  }
  bool LocalCheck11() override { return Passed(local::False()); }                         // 11

 protected:
  OC_Gen_FldPicture() = default;
  ~OC_Gen_FldPicture() override = default;

 private:
  using I = I_FldPicture;
  template <class T>
  T Passed(T inAnswer) {
    local::PassConnectionLock(this);
    return inAnswer;
  }
};

class OC_Gen_FldApproximate : public I_FldApproximate, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetPrecision = 0xA6085363;
  static constexpr uint32_t kPutPrecision = 0xFB63DC05;
  static constexpr uint32_t kGetScale = 0xCD55861E;
  static constexpr uint32_t kPutScale = 0xE3A9CD30;

  static constexpr MethodSlot kMethods[] = {
      {4, kGetPrecision}, {5, kPutPrecision}, {6, kGetScale}, {7, kPutScale},
  };

  uint16_t get_Precision() override { return Call<&I::get_Precision>(this, kGetPrecision); }  // 4
  void put_Precision(uint16_t inValue) override {                                         // 5
    Call<&I::put_Precision>(this, kPutPrecision, inValue);
  }
  uint16_t get_Scale() override { return Call<&I::get_Scale>(this, kGetScale); }          // 6
  void put_Scale(uint16_t inValue) override { Call<&I::put_Scale>(this, kPutScale, inValue); }  // 7

 protected:
  OC_Gen_FldApproximate() = default;
  ~OC_Gen_FldApproximate() override = default;

 private:
  using I = I_FldApproximate;
};

class OC_Gen_FldArray : public I_FldArray, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetFlag4 = 0x5F78E2A0;
  static constexpr uint32_t kPutFlag4 = 0x1E7889BE;
  static constexpr uint32_t kGetProperty6 = 0xD9C6F0E7;
  static constexpr uint32_t kPutProperty6 = 0x5E28B128;
  static constexpr uint32_t kGetProperty8 = 0x3DFD15AB;
  static constexpr uint32_t kPutProperty8 = 0xB4A9E6C1;

  static constexpr MethodSlot kMethods[] = {
      {4, kGetFlag4},     {5, kPutFlag4},     {6, kGetProperty6},
      {7, kPutProperty6}, {8, kGetProperty8}, {9, kPutProperty8},
  };

  bool get_Flag4() override { return Call<&I::get_Flag4>(this, kGetFlag4); }              // 4
  void put_Flag4(bool inValue) override { Call<&I::put_Flag4>(this, kPutFlag4, inValue); }  // 5
  uint32_t get_Property6() override { return Call<&I::get_Property6>(this, kGetProperty6); }  // 6
  void put_Property6(uint32_t inValue) override {                                         // 7
    Call<&I::put_Property6>(this, kPutProperty6, inValue);
  }
  uint32_t get_Property8() override { return Call<&I::get_Property8>(this, kGetProperty8); }  // 8
  void put_Property8(uint32_t inValue) override {                                         // 9
    Call<&I::put_Property8>(this, kPutProperty8, inValue);
  }

 protected:
  OC_Gen_FldArray() = default;
  ~OC_Gen_FldArray() override = default;

 private:
  using I = I_FldArray;
};

class OC_Gen_FldVariant : public I_FldVariant, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetFlag4 = 0xD0185443;
  static constexpr uint32_t kPutFlag4 = 0x15F0B95C;

  static constexpr MethodSlot kMethods[] = {{4, kGetFlag4}, {5, kPutFlag4}};

  bool get_Flag4() override { return Call<&I::get_Flag4>(this, kGetFlag4); }              // 4
  void put_Flag4(bool inValue) override { Call<&I::put_Flag4>(this, kPutFlag4, inValue); }  // 5

 protected:
  OC_Gen_FldVariant() = default;
  ~OC_Gen_FldVariant() override = default;

 private:
  using I = I_FldVariant;
};

}  // namespace zel
