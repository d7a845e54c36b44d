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

  // Handle 0 gives null; so does a handle no proxy of this connection is registered under.
  smart_ptr<I_Localizable> get_ParentLocalizable() override {                       // 4
    return Remote<Object<MakeNullProxy<I_Localizable>>>(kGetParentLocalizable);
  }
  // The parent must be a localizable part of this library on the same connection; anything
  // else raises xFeatureError 0xA000 and sends nothing.
  void put_ParentLocalizable(smart_ptr<I_Localizable> inParent, bool inFlag) override;  // 5
  const char* get_Property6() override;                                              // 6
  void put_Property6(const String& inText) override { Remote<void>(kPutProperty6, inText); }  // 7
  void put_Property6(const char* inText) override {                                  // 8
    Remote<void>(kPutProperty6A, arg::TextA{inText});
  }
  int16_t get_Attribute(int16_t inCode) override { return Remote<int16_t>(kGetAttribute, inCode); }  // 9
  void put_Attribute(int16_t inCode, int16_t inValue) override {                     // 10
    Remote<void>(kPutAttribute, inCode, inValue);
  }
  const String& get_Property11() override { return Remote<String>(kGetProperty11); }  // 11
  void put_Property11(const String& inText) override { Remote<void>(kPutProperty11, inText); }  // 12
  void put_Property11(const char* inText) override {                                 // 13
    Remote<void>(kPutProperty11A, arg::TextA{inText});
  }
  const String& get_TextEncoding() override { return Remote<String>(kGetTextEncoding); }  // 14
  void put_TextEncoding(const String& inName) override { Remote<void>(kPutTextEncoding, inName); }  // 15
  void put_TextEncoding(const char* inName) override {                               // 16
    Remote<void>(kPutTextEncodingA, arg::TextA{inName});
  }
  void Method17(int16_t inValue) override { Remote<void>(kMethod17, inValue); }      // 17
  bool get_Property18() override { return Remote<bool>(kGetProperty18); }            // 18
  bool get_Property19() override { return Remote<bool>(kGetProperty19); }            // 19
  bool get_Property20() override { return Remote<bool>(kGetProperty20); }            // 20
  bool get_Property21(int16_t inValue) override { return Remote<bool>(kGetProperty21, inValue); }  // 21
  bool get_Property22() override { return Remote<bool>(kGetProperty22); }            // 22
  bool get_Property23() override { return Remote<bool>(kGetProperty23); }            // 23
  bool get_Property24() override { return Remote<bool>(kGetProperty24); }            // 24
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
  // The remote call of every remoted slot, refused before anything is sent when the part is
  // bound to no connection.
  template <class Shape, class... Args>
  typename ResultShape<Shape>::Type Remote(uint32_t inMethod, const Args&... inArgs) {
    RequireConnection();
    return Call<Shape>(this, inMethod, inArgs...);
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
