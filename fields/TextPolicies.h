// The policies of the text and BLOB kinds: String and VarChar (zel::StringValue rows, a
// localizable part), Blob and Picture (rows whose bytes the BLOB operations read and write in
// place) and Text, which is both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "fields/BufferedPolicy.h"
#include "fields/OC_Gen_FieldKinds.h"
#include "platform/pictures/MemoryBlock.h"
#include "platform/values/ValueTypes.h"
#include "runtime/locale/Localizable.h"
#include "runtime/remote/LocalBodies.h"

namespace zel {

// The BLOB part, with a local-only flag of its own: its remote slots are gated on that flag
// (a gated slot sends nothing and gives its local answer while the flag is set). The data
// slots are the kinds' own (BlobData.cpp).
class OC_Blob_imp_For_BufferedPolicy : public OC_Gen_FldBlob {
 public:
  bool get_Flag4() override { return mBlobLocalOnly ? local::False() : OC_Gen_FldBlob::get_Flag4(); }  // 4
  void put_Flag4(bool inValue) override {                                           // 5
    if (!mBlobLocalOnly) OC_Gen_FldBlob::put_Flag4(inValue);
  }
  void put_DataSize(uint32_t inSize) override {                                     // 7
    if (!mBlobLocalOnly) OC_Gen_FldBlob::put_DataSize(inSize);
  }
  uint32_t get_Property8() override {                                               // 8
    return mBlobLocalOnly ? local::Zero<uint32_t>() : OC_Gen_FldBlob::get_Property8();
  }
  uint32_t get_Property9() override {                                               // 9
    return mBlobLocalOnly ? local::Zero<uint32_t>() : OC_Gen_FldBlob::get_Property9();
  }
  void put_Property9(uint32_t inValue) override {                                   // 10
    if (!mBlobLocalOnly) OC_Gen_FldBlob::put_Property9(inValue);
  }
  bool BlobCall16(uint32_t inValue) override {                                      // 16
    return mBlobLocalOnly ? local::False() : OC_Gen_FldBlob::BlobCall16(inValue);
  }
  void BlobAction17() override {                                                    // 17
    if (!mBlobLocalOnly) OC_Gen_FldBlob::BlobAction17();
  }
  virtual void put_LocalOnly(bool inLocalOnly) { mBlobLocalOnly = inLocalOnly; }   // 18
  bool get_BlobLocalOnly() const noexcept { return mBlobLocalOnly; }

  // Not a slot: the bytes of the data held on the client (BLOB and picture: the current row's;
  // text: the current value's text without its terminator), which is what ToFile writes.
  virtual uint32_t LocalDataLength() = 0;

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
  // and into the current row; a NULL value empties the row. A length beyond what the reply
  // still holds raises 0x82515 before anything is allocated or changed; with no current row
  // the bytes are passed over.
  bool ReadValue(I_PacketRcv* inReply, bool inAdvance) override;                 // 97
  void WriteValue(I_PacketSnd* inRequest) override;                              // 98

  // I_FldBlob on the current row, with no request. Without a current row there is no data:
  // the size and reads answer 0 and DeleteData does nothing, but WriteData raises
  // xFeatureError 0xA000 "no row buffer" rather than drop the bytes.
  uint32_t get_DataSize() override;                                              // 6
  void DeleteData() override;                                                    // 11
  uint32_t ReadData(void* outBuffer, uint32_t inSize) override;                  // 12
  void WriteData(const void* inBytes, uint32_t inLength) override;               // 13
  uint32_t LocalDataLength() override { return get_DataSize(); }

 protected:
  uint32_t KindCode() const override { return kTypeBlob; }
  void BeforeValue() override { put_LocalOnly(mLocalOnly); }
  bool SendsDefaultValueWhenLocal() const override { return true; }
  void LoadElement(I_Value&, const BinaryRecord&) override {}
  void StoreElement(I_Value&, BinaryRecord&) override {}
};

// The picture part. Its remote slots are guarded on the value policy's local-only flag, which
// it asks through PictureLocalOnly (the part cannot be the policy: the picture's get_Property4
// and the encryptable part's differ in their result).
class OC_Picture_imp_For_BufferedPolicy : public OC_Gen_FldPicture {
 public:
  uint16_t get_Property4() override {                                               // 4
    return PictureLocalOnly() ? local::Zero<uint16_t>() : OC_Gen_FldPicture::get_Property4();
  }
  void put_Property4(uint16_t inValue) override {                                   // 5
    if (!PictureLocalOnly()) OC_Gen_FldPicture::put_Property4(inValue);
  }
  int16_t get_Property6() override {                                                // 6
    return PictureLocalOnly() ? local::Zero<int16_t>() : OC_Gen_FldPicture::get_Property6();
  }
  bool LocalCheck11() override { return local::False(); }                           // 11

 protected:
  OC_Picture_imp_For_BufferedPolicy() = default;
  ~OC_Picture_imp_For_BufferedPolicy() override = default;
  virtual bool PictureLocalOnly() const noexcept = 0;
};

// Picture: a BLOB whose data are handed over as pictures (PictureData.cpp). Format codes:
// kPictureFormat_PICT, _Raw, _JPEG and _TIFF (I_FieldKinds.h).
class OC_Picture_BufferedPolicy : public OC_Picture_imp_For_BufferedPolicy,
                                  public OC_Blob_BufferedPolicy {
 public:
  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    OC_Blob_BufferedPolicy::put_Connection(inConnection);
    static_cast<OC_Gen_FldPicture&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    OC_Blob_BufferedPolicy::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldPicture&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

  // The current row's bytes converted to a packed bitmap; null when there are none or they
  // are no picture.
  DIBHandle GetDIB() override;                                                      // 7
  // Format 20 only: the current row's own bytes and their length (left as they were when
  // there are none).
  bool GetData(int32_t inFormat, uint32_t inUnused, const uint8_t** outBytes,
               uint32_t* outLength) override;                                       // 8
  // Formats 1, 20 and 21 convert the bitmap and store the file (false when the conversion
  // or the store fails); format 10 stores the block's bytes as they are, with the block
  // locked only for the copy. A block of 4 GiB or more does not fit a row and is refused.
  bool PutDIB(DIBHandle inDIB, uint32_t inFormat, uint16_t inQuality) override;     // 9
  // Format 20 only: stores the inLength bytes at inData (false when the store fails).
  bool PutData(const void* inData, uint32_t inLength, uint32_t inUnused1, uint32_t inUnused2,
               int32_t inFormat) override;                                          // 10

 protected:
  uint32_t KindCode() const override { return kTypePicture; }
  bool PictureLocalOnly() const noexcept override { return mLocalOnly; }
};

// Stores the inSize bytes of a format-10 block through the BLOB part. A block of 4 GiB or
// more is refused (false) before a byte is read; with no bytes it answers false.
bool StoreRawBlock(I_FldBlob& ioBlob, const void* inBytes, size_t inSize);

class OC_String_BufferedPolicy : public OC_Gen_FldString,
                                 public OC_Localizable_Imp,
                                 public OC_BufferedPolicy<StringValue> {
 public:
  void put_CachedStringFlag(bool inFlag) override { mCachedStringFlag = inFlag; }  // 88
  uint32_t get_MaxLength() override { return mValue ? mValue->get_MaxChars() : 0; }  // 19
  bool CachedStringFlag() const noexcept { return mCachedStringFlag; }

  // I_FldString: the flag is answered from the cache; the rest is guarded (a local-only field
  // sends nothing: the searches answer null, StringCall10 an empty String).
  bool get_Flag4() override { return mCachedStringFlag; }                           // 4
  // Sent, then the server's flag is asked back and cached.
  void put_Flag4(bool inValue) override;                                            // 5
  // Local: whether the current row's element holds single-byte text (false with no row).
  bool get_Flag6() override;                                                        // 6
  smart_ptr<I_Set> FindString7(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,  // 7
                               int16_t inMode) override {
    if (mLocalOnly) return nullptr;
    return OC_Gen_FldString::FindString7(std::move(inValue), std::move(inSelection), inMode);
  }
  smart_ptr<I_Set> FindString8(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,  // 8
                               int16_t inMode) override {
    if (mLocalOnly) return nullptr;
    return OC_Gen_FldString::FindString8(std::move(inValue), std::move(inSelection), inMode);
  }
  smart_ptr<I_Set> FindString9(smart_ptr<I_Value> inValue, smart_ptr<I_Set> inSelection,  // 9
                               int16_t inMode) override {
    if (mLocalOnly) return nullptr;
    return OC_Gen_FldString::FindString9(std::move(inValue), std::move(inSelection), inMode);
  }
  String StringCall10(const String& inText) override {                              // 10
    return mLocalOnly ? String() : OC_Gen_FldString::StringCall10(inText);
  }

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
  // localizable part. The text encoding is "UTF-16" either way, without a request, and
  // Method17 is sent either way.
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

// Text: its BLOB data are the current value's text, one byte per character when the value
// holds single-byte text and two (a UTF-16 unit, low byte first) otherwise.
class OC_Text_BufferedPolicy : public OC_Blob_imp_For_BufferedPolicy,
                               public OC_String_BufferedPolicy {
 public:
  uint32_t get_DataSize() override {                                                // 6: gated
    return get_BlobLocalOnly() ? local::Zero<uint32_t>() : OC_Gen_FldBlob::get_DataSize();
  }
  void DeleteData() override;                                                       // 11
  // The text with its terminator, or as much of it as inSize holds; 0 for a NULL value.
  uint32_t ReadData(void* outBuffer, uint32_t inSize) override;                     // 12
  // The bytes become the text. The value's storage is sized to them first, and no more than
  // it holds is copied; UTF-16 text takes whole units only, so an odd last byte is dropped and
  // the text stays terminated. Bytes from the value's own storage are taken before it is sized.
  void WriteData(const void* inBytes, uint32_t inLength) override;                  // 13
  uint32_t LocalDataLength() override;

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
