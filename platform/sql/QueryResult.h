// osql::QueryResult: the shared runtime's counted result of an SQL query: its flags, the values
// the query gave (a cursor, a bool, a u32, a String; each only when the reply carried it), the
// server's warnings, tunes and outputs, the last record id, and the date/time format in force.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/containers/ArrayOfClasses.h"
#include "platform/containers/Counted.h"
#include "platform/core/SmartPtr.h"
#include "platform/records/DTFormat.h"
#include "platform/sql/I_Cursor.h"
#include "platform/strings/String.h"

namespace zel::osql {

// The flags the server sends with a query result; the client passes them on.
using EQueryFlags = uint16_t;

class QueryResult final : public Counted<QueryResult> {
 public:
  using Texts = ArrayOfClasses<String>;

  QueryResult() = default;

  EQueryFlags get_Flags() const noexcept { return mFlags; }
  void SetFlags(EQueryFlags inFlags) noexcept { mFlags = inFlags; }

  const smart_ptr<I_Cursor>& get_AsCursor() const noexcept { return mCursor; }
  void put_AsCursor(smart_ptr<I_Cursor> inCursor) noexcept { mCursor = std::move(inCursor); }
  bool get_HasBoolean() const noexcept { return mHasBoolean; }
  bool get_AsBoolean() const noexcept { return mBoolean; }
  void put_AsBoolean(bool inValue) noexcept { mBoolean = inValue, mHasBoolean = true; }
  bool get_HasULong() const noexcept { return mHasULong; }
  uint32_t get_AsULong() const noexcept { return mULong; }
  void put_AsULong(uint32_t inValue) noexcept { mULong = inValue, mHasULong = true; }
  bool get_HasString() const noexcept { return mHasString; }
  const String& get_AsString() const noexcept { return mString; }
  void put_AsString(const String& inValue) { mString = inValue, mHasString = true; }

  const smart_ptr<Texts>& get_Warnings() const noexcept { return mWarnings; }
  void put_Warnings(smart_ptr<Texts> inTexts) noexcept { mWarnings = std::move(inTexts); }
  const smart_ptr<Texts>& get_Tunes() const noexcept { return mTunes; }
  void put_Tunes(smart_ptr<Texts> inTexts) noexcept { mTunes = std::move(inTexts); }
  const smart_ptr<Texts>& get_Outputs() const noexcept { return mOutputs; }
  void put_Outputs(smart_ptr<Texts> inTexts) noexcept { mOutputs = std::move(inTexts); }
  uint32_t get_LastRecID() const noexcept { return mLastRecID; }
  void put_LastRecID(uint32_t inRecID) noexcept { mLastRecID = inRecID; }

  // The date/time format the result was made under, read and written as a whole record.
  DTFormat& DateTimeFormat() noexcept { return mFormat; }
  const DTFormat& DateTimeFormat() const noexcept { return mFormat; }

 private:
  friend class Counted<QueryResult>;
  ~QueryResult() = default;

  EQueryFlags mFlags = 0;
  smart_ptr<I_Cursor> mCursor;
  bool mHasBoolean = false;
  bool mBoolean = false;
  bool mHasULong = false;
  uint32_t mULong = 0;
  bool mHasString = false;
  String mString;
  smart_ptr<Texts> mWarnings;
  smart_ptr<Texts> mTunes;
  smart_ptr<Texts> mOutputs;
  uint32_t mLastRecID = 0;
  DTFormat mFormat;
};

}  // namespace zel::osql
