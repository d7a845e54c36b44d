// The localizable part of databases, tables and text fields: zel::OC_Gen_Localizable, the
// generated stub of zel::I_Localizable (one remote call per slot, to the owner's handle), and
// zel::OC_Localizable_Imp, the hand-written part that answers the local slots without a lock
// and holds a converter.
//
// A localizable bound to no connection (the system localizable) cannot reach a server: every
// remote slot raises zel::xConnectionError 0x82000 and sends nothing.
#pragma once

#include <cstdint>

#include "platform/strings/I_Converter.h"
#include "platform/strings/I_Localizable.h"
#include "runtime/remote/Connectable.h"
#include "runtime/remote/LocalBodies.h"
#include "runtime/remote/ProxyMakers.h"
#include "runtime/remote/RemoteCall.h"

namespace zel {

class OC_Gen_Localizable : public I_Localizable, public OC_Connectable_Imp {
 public:
  static constexpr uint32_t kGetParentLocalizable = 0xC4781FBC;
  static constexpr uint32_t kPutParentLocalizable = 0x1D44DC8F;
  static constexpr uint32_t kGetProperty6 = 0x69F3E0B1;
  static constexpr uint32_t kPutProperty6 = 0xBB230CE4;
  static constexpr uint32_t kPutProperty6A = 0x3D907E36;
  static constexpr uint32_t kGetAttribute = 0xCDC39AC9;
  static constexpr uint32_t kPutAttribute = 0x240A7928;
  static constexpr uint32_t kGetProperty11 = 0x7A7433AB;
  static constexpr uint32_t kPutProperty11 = 0x135F7383;
  static constexpr uint32_t kPutProperty11A = 0x401EC7BC;
  static constexpr uint32_t kGetTextEncoding = 0x63E71E3D;
  static constexpr uint32_t kPutTextEncoding = 0x33751D0F;
  static constexpr uint32_t kPutTextEncodingA = 0x2EEAC12F;
  static constexpr uint32_t kMethod17 = 0xBC937711;
  static constexpr uint32_t kGetProperty18 = 0x06AAF381;
  static constexpr uint32_t kGetProperty19 = 0x57BAD3F8;
  static constexpr uint32_t kGetProperty20 = 0xFEF488A2;
  static constexpr uint32_t kGetProperty21 = 0x6AA07BB6;
  static constexpr uint32_t kGetProperty22 = 0xA123CEF1;
  static constexpr uint32_t kGetProperty23 = 0x0E0E0934;
  static constexpr uint32_t kGetProperty24 = 0x954DF78B;
  // Every slot after I_Unknown's, in slot order; 25 to 32 are answered on the client.
  static constexpr MethodSlot kMethods[] = {
      {4, kGetParentLocalizable}, {5, kPutParentLocalizable}, {6, kGetProperty6},
      {7, kPutProperty6},         {8, kPutProperty6A},        {9, kGetAttribute},
      {10, kPutAttribute},        {11, kGetProperty11},       {12, kPutProperty11},
      {13, kPutProperty11A},      {14, kGetTextEncoding},     {15, kPutTextEncoding},
      {16, kPutTextEncodingA},    {17, kMethod17},            {18, kGetProperty18},
      {19, kGetProperty19},       {20, kGetProperty20},       {21, kGetProperty21},
      {22, kGetProperty22},       {23, kGetProperty23},       {24, kGetProperty24},
      {25, kAnsweredLocally},     {26, kAnsweredLocally},     {27, kAnsweredLocally},
      {28, kAnsweredLocally},     {29, kAnsweredLocally},     {30, kAnsweredLocally},
      {31, kAnsweredLocally},     {32, kAnsweredLocally},
  };

  // Handle 0 gives null; so does a handle no proxy of this connection is registered under.
  smart_ptr<I_Localizable> get_ParentLocalizable() override {                        // 4
    return Remote<&I::get_ParentLocalizable, Object<MakeNullProxy<I_Localizable>>>(
        kGetParentLocalizable);
  }
  // The parent must be a localizable proxy of this library on the same session; anything else
  // raises xFeatureError 0xA000 and sends nothing.
  void put_ParentLocalizable(smart_ptr<I_Localizable> inParent, bool inFlag) override {  // 5
    Remote<&I::put_ParentLocalizable>(kPutParentLocalizable,
                                      arg::Proxy(inParent, "inParentLocalizable"), inFlag);
  }
  const char* get_Property6() override;                                               // 6
  void put_Property6(const String& inText) override {                                 // 7
    Remote<Overload<const String&>(&I::put_Property6)>(kPutProperty6, inText);
  }
  void put_Property6(const char* inText) override {                                   // 8
    Remote<Overload<const char*>(&I::put_Property6)>(kPutProperty6A, arg::TextA(inText));
  }
  int16_t get_Attribute(int16_t inCode) override {                                    // 9
    return Remote<&I::get_Attribute>(kGetAttribute, inCode);
  }
  void put_Attribute(int16_t inCode, int16_t inValue) override {                      // 10
    Remote<&I::put_Attribute>(kPutAttribute, inCode, inValue);
  }
  const String& get_Property11() override {                                           // 11
    return Remote<&I::get_Property11>(kGetProperty11);
  }
  void put_Property11(const String& inText) override {                                // 12
    Remote<Overload<const String&>(&I::put_Property11)>(kPutProperty11, inText);
  }
  void put_Property11(const char* inText) override {                                  // 13
    Remote<Overload<const char*>(&I::put_Property11)>(kPutProperty11A, arg::TextA(inText));
  }
  const String& get_TextEncoding() override {                                         // 14
    return Remote<&I::get_TextEncoding>(kGetTextEncoding);
  }
  void put_TextEncoding(const String& inName) override {                              // 15
    Remote<Overload<const String&>(&I::put_TextEncoding)>(kPutTextEncoding, inName);
  }
  void put_TextEncoding(const char* inName) override {                                // 16
    Remote<Overload<const char*>(&I::put_TextEncoding)>(kPutTextEncodingA, arg::TextA(inName));
  }
  void Method17(int16_t inValue) override { Remote<&I::Method17>(kMethod17, inValue); }  // 17
  bool get_Property18() override { return Remote<&I::get_Property18>(kGetProperty18); }  // 18
  bool get_Property19() override { return Remote<&I::get_Property19>(kGetProperty19); }  // 19
  bool get_Property20() override { return Remote<&I::get_Property20>(kGetProperty20); }  // 20
  bool get_Property21(int16_t inValue) override {                                     // 21
    return Remote<&I::get_Property21>(kGetProperty21, inValue);
  }
  bool get_Property22() override { return Remote<&I::get_Property22>(kGetProperty22); }  // 22
  bool get_Property23() override { return Remote<&I::get_Property23>(kGetProperty23); }  // 23
  bool get_Property24() override { return Remote<&I::get_Property24>(kGetProperty24); }  // 24
  // Answered here, after passing the connection lock.
  uint32_t get_Property25() override { return Passed(local::Zero<uint32_t>()); }     // 25
  I_Collator* get_Collator() override { return Passed<I_Collator*>(nullptr); }       // 26
  uint32_t get_Property27() override { return Passed(local::Zero<uint32_t>()); }     // 27
  I_Converter* get_Converter() override { return Passed<I_Converter*>(nullptr); }    // 28
  uint32_t get_Property29() override { return Passed(local::Zero<uint32_t>()); }     // 29
  uint32_t get_Property30() override { return Passed(local::Zero<uint32_t>()); }     // 30
  void Method31() override { local::PassConnectionLock(this); }                       // 31
  void Method32() override { local::PassConnectionLock(this); }                       // 32

 protected:
  OC_Gen_Localizable() = default;
  ~OC_Gen_Localizable() override = default;

 private:
  using I = I_Localizable;

  // The remote call of every remoted slot, refused before anything is sent when the part is
  // bound to no connection.
  template <auto Slot, class Shape = NaturalShape<Slot>, class... Args>
  typename ResultShape<Shape>::Type Remote(uint32_t inMethod, const Args&... inArgs) {
    RequireConnection();
    return Call<Slot, Shape>(this, inMethod, inArgs...);
  }
  void RequireConnection() const;
  template <class T>
  T Passed(T inAnswer) {
    local::PassConnectionLock(this);
    return inAnswer;
  }
};

// The part databases, tables and text fields carry. Its text getters keep their results in the
// part; the local slots answer without a lock. The converter is not counted and never freed
// here: only the system localizable sets it, and it owns it.
class OC_Localizable_Imp : public OC_Gen_Localizable {
 public:
  uint32_t get_Property25() override { return local::Zero<uint32_t>(); }          // 25
  I_Collator* get_Collator() override { return nullptr; }                         // 26
  uint32_t get_Property27() override { return local::Zero<uint32_t>(); }          // 27
  I_Converter* get_Converter() override { return mConverter; }                    // 28
  uint32_t get_Property29() override { return local::Zero<uint32_t>(); }          // 29
  uint32_t get_Property30() override { return local::Zero<uint32_t>(); }          // 30
  void Method31() override { local::Nothing(); }                                  // 31
  void Method32() override { local::Nothing(); }                                  // 32

 protected:
  OC_Localizable_Imp() = default;
  ~OC_Localizable_Imp() override = default;
  void put_Converter(I_Converter* inConverter) noexcept { mConverter = inConverter; }

 private:
  I_Converter* mConverter = nullptr;
};

}  // namespace zel
