// zel::xException, the base of every exception of the system (a u32 code and a message), and
// osql::xOSQLException, the base of the SQL-level ones.
//
// The part-list constructors build the message from the parts that are given (a null part is
// skipped), in their order. what() gives the message as UTF-8.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/core/Export.h"
#include "platform/strings/String.h"

namespace zel {

class I_Connection;

namespace err {
// A malformed frame: a reply that does not hold what it claims. Defined here, below every
// reader of a reply, so that the platform's readers and the library's raise the one code.
inline constexpr uint32_t kMalformedFrame = 0x82515;
}  // namespace err

class OSTRANA_EXPORT xException : public std::exception {
 public:
  xException(uint32_t inCode, const char* inPart1 = nullptr, const char* inPart2 = nullptr,
             const char* inPart3 = nullptr, const char* inPart4 = nullptr);
  xException(uint32_t inCode, const char16_t* inPart1, const char16_t* inPart2 = nullptr,
             const char16_t* inPart3 = nullptr, const char16_t* inPart4 = nullptr);
  xException(uint32_t inCode, const String& inMessage, I_Connection* inConnection);
  xException(const xException& inOther);
  xException& operator=(const xException& inOther);
  ~xException() override;                                 // 0

  virtual String get_ErrorString() const;                 // 1
  virtual void Reserved2() const {}                       // 2: does nothing

  uint32_t get_ErrorCode() const noexcept { return mCode; }
  I_Connection* get_Connection() const noexcept { return mConnection; }
  const char* what() const noexcept override;

 private:
  uint32_t mCode;
  String mMessage;
  I_Connection* mConnection = nullptr;  // not counted: names where the error came from
  std::string mWhat;
};

}  // namespace zel

namespace zel::osql {

class OSTRANA_EXPORT xOSQLException : public xException {
 public:
  using xException::xException;
  String get_ErrorString() const override;
};

}  // namespace zel::osql

namespace osql = zel::osql;
