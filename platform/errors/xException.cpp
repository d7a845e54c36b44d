// The base exceptions: message assembly from parts, and the UTF-8 form for what().
#include "platform/errors/xException.h"

namespace zel {

namespace {

// Builds exception messages and keeps each in two forms, a String for get_ErrorString and UTF-8
// bytes for what(). The conversion is done once, at construction, so what() can stay noexcept and
// merely return a pointer. JoinParts skips null parts without a separator: "a", null, "b" gives
// "ab".
template <class Char>
String JoinParts(std::initializer_list<const Char*> inParts) {
  String message;
  for (const Char* part : inParts) {
    if (part != nullptr) message.append(part);
  }
  return message;
}

}  // namespace

xException::xException(uint32_t inCode, const char* inPart1, const char* inPart2,
                       const char* inPart3, const char* inPart4)
    : mCode(inCode),
      mMessage(JoinParts<char>({inPart1, inPart2, inPart3, inPart4})),
      mWhat(mMessage.toUtf8()) {}

xException::xException(uint32_t inCode, const char16_t* inPart1, const char16_t* inPart2,
                       const char16_t* inPart3, const char16_t* inPart4)
    : mCode(inCode),
      mMessage(JoinParts<char16_t>({inPart1, inPart2, inPart3, inPart4})),
      mWhat(mMessage.toUtf8()) {}

xException::xException(uint32_t inCode, const String& inMessage, I_Connection* inConnection)
    : mCode(inCode), mMessage(inMessage), mConnection(inConnection), mWhat(mMessage.toUtf8()) {}

xException::xException(const xException& inOther)
    : std::exception(inOther),
      mCode(inOther.mCode),
      mMessage(inOther.mMessage),
      mConnection(inOther.mConnection),
      mWhat(inOther.mWhat) {}

xException& xException::operator=(const xException& inOther) {
  mCode = inOther.mCode;
  mMessage = inOther.mMessage;
  // Copies the bare pointer without taking a reference, so the exception does not keep its
  // connection alive.
  mConnection = inOther.mConnection;
  mWhat = inOther.mWhat;
  return *this;
}

xException::~xException() = default;

String xException::get_ErrorString() const { return mMessage; }

const char* xException::what() const noexcept {
  // The pointer is into mWhat and ends with this exception or its next assignment.
  return mWhat.empty() ? "zel::xException" : mWhat.c_str();
}

}  // namespace zel

namespace zel::osql {

// The qualified name avoids virtual dispatch, which would call this override again without end.
String xOSQLException::get_ErrorString() const { return xException::get_ErrorString(); }

}  // namespace zel::osql
