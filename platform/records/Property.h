// zel::I_Property (1603), one named property of a property container, and zel::CreateProperty.
// A property of kind 5 refers to an object (a proxy, sent as its remote handle); every other
// kind holds a value and travels as that value's own bytes (OwnBytes.h).
#pragma once

#include <cstdint>

#include "platform/core/Export.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/strings/String.h"
#include "platform/values/I_Value.h"

namespace zel {

enum PROPERTY_TYPE : uint32_t {
  kPropertyBoolean = 1,
  kPropertyLong = 2,
  kPropertyULong = 3,
  kPropertyString = 4,
  kPropertyObject = 5,
  kPropertyDouble = 6,
  kPropertyLLong = 7,
};

class I_Property : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1603;

  virtual const String& get_Name() const = 0;                     // 4
  virtual PROPERTY_TYPE get_Type() const = 0;                     // 5
  // The value of every kind but kPropertyObject (null there).
  virtual smart_ptr<I_Value> get_Value() const = 0;               // 6
  // kPropertyObject: the object, and the remote handle it arrived as (0 for none).
  virtual smart_ptr<I_Unknown> get_Object() const = 0;            // 7
  virtual void put_Object(smart_ptr<I_Unknown> inObject) = 0;     // 8
  virtual uint64_t get_RemoteID() const = 0;                      // 9
  virtual void put_RemoteID(uint64_t inHandle) = 0;               // 10
};

// A new property of that kind and name (its value not NULL, 0 or empty), or null for a kind
// this runtime does not know.
OSTRANA_EXPORT smart_ptr<I_Property> CreateProperty(PROPERTY_TYPE inType, const String& inName);

}  // namespace zel
