// The localizable stub's slots that do more than one call: the kept single-byte text of slot
// 6, and the refusal of a part bound to no connection.
#include "runtime/locale/Localizable.h"

#include <memory>

#include "runtime/errors/Errors.h"

namespace zel {

namespace {

// Slot 6's result: the text read as newly allocated single-byte text, kept in the part's
// String for the operation (emptied by the caller before the request), and returned from
// there. The allocation is freed at once: the caller never owns the text.
struct KeptSingleByteText {
  using Type = const char*;
  static Type Read(const ReplyOf& inReply) {
    String& kept = inReply.mPart.StringResult(inReply.mMethod);
    const std::unique_ptr<char[]> text(inReply.mPacket.ReadNewStringA());
    if (text) kept = String(text.get());
    return kept.c_strA();
  }
};

}  // namespace

void OC_Gen_Localizable::RequireConnection() const {
  if (!Connection()) {
    throw xConnectionError(err::kNotConnected, "This localizable is bound to no connection.",
                           nullptr);
  }
}

// The text is emptied under the lock before the request, so a failed call leaves it empty.
const char* OC_Gen_Localizable::get_Property6() {
  RequireConnection();
  Thread_Mutex_Win* lock = ConnectionLockOf(Connection().get());
  MutexLock hold(*lock);
  StringResult(kGetProperty6) = String();
  return Remote<&I::get_Property6, KeptSingleByteText>(kGetProperty6);
}

}  // namespace zel
