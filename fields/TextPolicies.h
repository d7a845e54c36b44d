// The policies of the text and BLOB kinds: String and VarChar (zel::StringValue rows, a
// localizable part), Blob and Picture (rows whose bytes the BLOB operations read and write in
// place) and Text, which is both.
#pragma once

#include <cstdint>
#include <utility>

#include "fields/BufferedPolicy.h"
#include "fields/OC_Gen_FieldKinds.h"
#include "platform/values/ValueTypes.h"
#include "runtime/locale/Localizable.h"

namespace zel {

// The BLOB part, with a local-only flag of its own (which guards the BLOB operations).
class OC_Blob_imp_For_BufferedPolicy : public OC_Gen_FldBlob {
 public:
  virtual void put_LocalOnly(bool inLocalOnly) { mBlobLocalOnly = inLocalOnly; }
  bool get_BlobLocalOnly() const noexcept { return mBlobLocalOnly; }

 protected:
  OC_Blob_imp_For_BufferedPolicy() = default;
  ~OC_Blob_imp_For_BufferedPolicy() override = default;

 private:
  bool mBlobLocalOnly = false;
};

// Blob: only the NULL state moves between row and value.
class OC_Blob_BufferedPolicy : public OC_Blob_imp_For_BufferedPolicy,
                               public OC_BufferedPolicy<BinaryRecord> {
 public:
  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    OC_BufferedPolicy::put_Connection(inConnection);
    static_cast<OC_Gen_FldBlob&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    OC_BufferedPolicy::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldBlob&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

  // The BLOB form: the NULL flag, then (not NULL) a u32 length and the bytes, straight from
  // and into the current row. A length beyond what the reply still holds raises 0x82515
  // before anything is allocated or changed; with no current row the bytes are passed over.
  bool ReadValue(I_PacketRcv* inReply, bool inAdvance) override;                 // 97
  void WriteValue(I_PacketSnd* inRequest) override;                              // 98

 protected:
  uint32_t KindCode() const override { return kTypeBlob; }
  void BeforeValue() override { put_LocalOnly(mLocalOnly); }
  bool SendsDefaultValueWhenLocal() const override { return true; }
  void LoadElement(I_Value&, const BinaryRecord&) override {}
  void StoreElement(I_Value&, BinaryRecord&) override {}
};

class OC_Picture_BufferedPolicy : public OC_Gen_FldPicture, public OC_Blob_BufferedPolicy {
 public:
  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    OC_Blob_BufferedPolicy::put_Connection(inConnection);
    static_cast<OC_Gen_FldPicture&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    OC_Blob_BufferedPolicy::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldPicture&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

 protected:
  uint32_t KindCode() const override { return kTypePicture; }
};

class OC_String_BufferedPolicy : public OC_Gen_FldString,
                                 public OC_Localizable_Imp,
                                 public OC_BufferedPolicy<StringValue> {
 public:
  void put_CachedStringFlag(bool inFlag) override { mCachedStringFlag = inFlag; }  // 88
  uint32_t get_MaxLength() override { return mValue ? mValue->get_MaxChars() : 0; }  // 19
  bool CachedStringFlag() const noexcept { return mCachedStringFlag; }

  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    OC_BufferedPolicy::put_Connection(inConnection);
    static_cast<OC_Localizable_Imp&>(*this).OC_Connectable_Imp::put_Connection(inConnection);
    static_cast<OC_Gen_FldString&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    OC_BufferedPolicy::put_RemoteID(inRemoteID);
    static_cast<OC_Localizable_Imp&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldString&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

  // I_Localizable (TextLocalizable.cpp): a local-only field answers without a request (no
  // parent, no text, attribute -1, false, setters do nothing); any other forwards to its
  // localizable part. The text encoding is "UTF-16" either way, without a request.
  smart_ptr<I_Localizable> get_ParentLocalizable() override;                         // 4
  void put_ParentLocalizable(smart_ptr<I_Localizable> inParent, bool inFlag) override;  // 5
  const char* get_Property6() override;                                              // 6
  void put_Property6(const String& inText) override;                                 // 7
  void put_Property6(const char* inText) override;                                   // 8
  int16_t get_Attribute(int16_t inCode) override;                                    // 9
  void put_Attribute(int16_t inCode, int16_t inValue) override;                      // 10
  const String& get_Property11() override;                                           // 11
  void put_Property11(const String& inText) override;                                // 12
  void put_Property11(const char* inText) override;                                  // 13
  const String& get_TextEncoding() override;                                         // 14
  void put_TextEncoding(const String& inName) override;                              // 15
  void put_TextEncoding(const char* inName) override;                                // 16
  void Method17(int16_t inValue) override;                                           // 17
  using OC_BufferedPolicy::Method17;  // the encryptable slot of the same name (guarded)
  bool get_Property18() override;                                                    // 18
  bool get_Property19() override;                                                    // 19
  bool get_Property20() override;                                                    // 20
  bool get_Property21(int16_t inValue) override;                                     // 21
  bool get_Property22() override;                                                    // 22
  bool get_Property23() override;                                                    // 23
  bool get_Property24() override;                                                    // 24

 protected:
  uint32_t KindCode() const override { return kTypeString; }
  smart_ptr<I_Value> MakeValue() override {
    return internal::CreateValue(KindCode(), NullableFlag(), &mMaxLength,
                                 static_cast<I_Localizable*>(this), true);
  }
  void AfterValue() override;
  void LoadElement(I_Value& ioValue, const StringValue& inElement) override;
  void StoreElement(I_Value& ioValue, StringValue& ioElement) override;

 private:
  bool mCachedStringFlag = false;
};

class OC_VarChar_BufferedPolicy : public OC_String_BufferedPolicy {
 protected:
  uint32_t KindCode() const override { return kTypeVarChar; }
};

class OC_Text_BufferedPolicy : public OC_Blob_imp_For_BufferedPolicy,
                               public OC_String_BufferedPolicy {
 public:
  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    OC_String_BufferedPolicy::put_Connection(inConnection);
    static_cast<OC_Gen_FldBlob&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    OC_String_BufferedPolicy::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldBlob&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

 protected:
  uint32_t KindCode() const override { return kTypeText; }
  void BeforeValue() override { put_LocalOnly(mLocalOnly); }
};

}  // namespace zel
