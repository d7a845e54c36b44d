// Operations the call helper must refuse at compile time, one per value of CHECK; CHECK 0 is
// the same stub with every operation right, which must compile. compile_checks.cmake runs the
// compiler on each and expects the refusal's own message.
#include <cstdint>

#include "platform/files/I_Location.h"
#include "runtime/remote/RemoteCall.h"

namespace zel::check {

class I_Other : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 0x7F11;
  virtual void put_Handle(uint64_t inHandle) = 0;
};

class I_Check : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 0x7F10;
  virtual int16_t get_Small() = 0;
  virtual void put_Small(int16_t inValue) = 0;
  virtual void put_Handle(uint64_t inHandle) = 0;
  virtual smart_ptr<I_Check> get_Child() = 0;
  virtual void Load(smart_ptr<I_Location> inFile, smart_ptr<I_Location> inOther, bool inFlag) = 0;
};

// A location sent as its path.
struct PathOf {
  using Params = remote::Types<smart_ptr<I_Location>>;
  void Put(I_PacketSnd& ioPacket) const { ioPacket.PutString(mLocation->get_Path()); }
  const smart_ptr<I_Location>& mLocation;
};

smart_ptr<I_Check> MakeCheckProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection);
smart_ptr<I_Other> MakeOtherProxy(uint64_t inHandle, smart_ptr<I_Connection> inConnection);

enum class Mode : int32_t { kFirst, kSecond };

class OC_Gen_Check : public I_Check, public OC_Connectable_Imp {
 public:
  int16_t get_Small() override {
#if CHECK == 1  // a 4-byte read for an i16 slot
    return Call<&I_Check::get_Small, int32_t>(this, 1);
#else
    return Call<&I_Check::get_Small>(this, 1);
#endif
  }
  void put_Small(int16_t inValue) override {
#if CHECK == 2  // an i32 wire form for an i16 parameter
    Call<&I_Check::put_Small>(this, 2, static_cast<int32_t>(inValue));
#elif CHECK == 3  // a literal 0 (an int) for an i16 parameter
    Call<&I_Check::put_Small>(this, 2, 0);
#elif CHECK == 8  // As<> naming another width than the i16 parameter's
    Call<&I_Check::put_Small>(this, 2, arg::As<int32_t>(inValue));
#elif CHECK == 11  // SentAs<> given a value of another type than the i16 parameter's
    Call<&I_Check::put_Small>(this, 2, arg::SentAs<int32_t>(static_cast<int32_t>(inValue)));
#else
    Call<&I_Check::put_Small>(this, 2, inValue);
    Call<&I_Check::put_Small>(this, 2, arg::As<int16_t>(Mode::kSecond));  // an enum, converted
    Call<&I_Check::put_Small>(this, 2, arg::SentAs<int32_t>(inValue));  // the i16 sent as i32
#endif
  }
  void put_Handle(uint64_t inHandle) override {
#if CHECK == 4  // a literal 0 for a u64 parameter
    Call<&I_Check::put_Handle>(this, 3, 0);
#elif CHECK == 7  // a slot of an interface this stub does not answer
    Call<&I_Other::put_Handle>(this, 3, inHandle);
#elif CHECK == 9  // As<> narrowing a u64 parameter to 32 bits
    Call<&I_Check::put_Handle>(this, 3, arg::As<uint32_t>(inHandle));
#else
    Call<&I_Check::put_Handle>(this, 3, inHandle);
    Call<&I_Check::put_Handle>(this, 3, arg::As<uint64_t>(uint32_t{7}));  // a narrower variable, widened
#endif
  }
  smart_ptr<I_Check> get_Child() override {
#if CHECK == 5  // a maker of another interface than the slot's smart_ptr
    return Call<&I_Check::get_Child, Object<MakeOtherProxy>>(this, 4);
#elif CHECK == 6  // an object made with every level of the lock released
    return Call<&I_Check::get_Child, Object<MakeCheckProxy>, LevelsReleased>(this, 4);
#else
    return Call<&I_Check::get_Child, Object<MakeCheckProxy>>(this, 4);
#endif
  }
  void Load(smart_ptr<I_Location> inFile, smart_ptr<I_Location> inOther, bool inFlag) override {
#if CHECK == 10  // the second location left out: only the first travels in the transfer
    CallWithTransfer<&I_Check::Load>(this, 5, UploadFrom{inFile}, inFlag);
#else
    CallWithTransfer<&I_Check::Load>(this, 5, UploadFrom{inFile}, PathOf{inOther}, inFlag);
#endif
  }
};

}  // namespace zel::check
