// The policies of Float and Double: a scalar row, and an approximate part whose precision and
// scale a field with a server object asks for on every Init (two requests, in that order) and
// whose setters keep the value's settings in step with the server's.
#pragma once

#include <cstdint>
#include <utility>

#include "fields/OC_Gen_FieldKinds.h"
#include "fields/ScalarPolicies.h"
#include "runtime/remote/RemoteCall.h"

namespace zel {

template <class Element, uint32_t kCode>
class OC_ApproximatePolicy : public Element, public OC_Gen_FldApproximate {
 public:
  I_ValueApproximate* ApproximateView() const noexcept { return mApproximateView; }

  // I_FldApproximate, guarded: a local-only field answers from its value's settings and its
  // setters change nothing. A setter that the server accepted puts the same setting into the
  // value; one that failed leaves the value as it was.
  uint16_t get_Precision() override {                                   // 4
    if (!this->mLocalOnly) return OC_Gen_FldApproximate::get_Precision();
    return mApproximateView != nullptr ? mApproximateView->get_Precision() : uint16_t{0};
  }
  void put_Precision(uint16_t inValue) override {                       // 5
    if (this->mLocalOnly) return;
    OC_Gen_FldApproximate::put_Precision(inValue);
    if (mApproximateView != nullptr) mApproximateView->put_Precision(inValue);
  }
  uint16_t get_Scale() override {                                       // 6
    if (!this->mLocalOnly) return OC_Gen_FldApproximate::get_Scale();
    return mApproximateView != nullptr ? mApproximateView->get_Scale() : uint16_t{0};
  }
  void put_Scale(uint16_t inValue) override {                           // 7
    if (this->mLocalOnly) return;
    OC_Gen_FldApproximate::put_Scale(inValue);
    if (mApproximateView != nullptr) mApproximateView->put_Scale(inValue);
  }

  void put_Connection(smart_ptr<I_Connection> inConnection) override {   // 9
    Element::put_Connection(inConnection);
    static_cast<OC_Gen_FldApproximate&>(*this).OC_Connectable_Imp::put_Connection(std::move(inConnection));
  }
  void put_RemoteID(uint64_t inRemoteID) override {                      // 11
    Element::put_RemoteID(inRemoteID);
    static_cast<OC_Gen_FldApproximate&>(*this).OC_Connectable_Imp::put_RemoteID(inRemoteID);
  }

 protected:
  uint32_t KindCode() const override { return kCode; }
  // The requests are made after the current value took the new value object, so a failed
  // one leaves the field with that value and the factory's defaults in it.
  void AfterValue() override {
    mApproximateView = QueryAs<I_ValueApproximate>(this->mValue.get());
    if (this->mLocalOnly || mApproximateView == nullptr) return;
    const OC_Gen_FldApproximate* part = this;
    mApproximateView->put_Precision(Call<&I_FldApproximate::get_Precision>(part, kGetPrecision));
    mApproximateView->put_Scale(Call<&I_FldApproximate::get_Scale>(part, kGetScale));
  }

  I_ValueApproximate* mApproximateView = nullptr;  // the current value's, no reference of its own
};

using OC_Float_BufferedPolicy =
    OC_ApproximatePolicy<OC_ScalarPolicy<float, &I_Value::get_Float, &I_Value::put_Float>, kTypeFloat>;
using OC_Double_BufferedPolicy = OC_ApproximatePolicy<OC_DoubleElement, kTypeDouble>;

}  // namespace zel
