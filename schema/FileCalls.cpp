// The file operations' shared steps that are no templates.
#include "schema/FileCalls.h"

#include "runtime/errors/Errors.h"

namespace zel {

void RequireFileToSend(const smart_ptr<I_Location>& inFile) {
  RequireLocation(inFile);
  if (!inFile->get_Exists()) throw xOSFileError(err::kFileMissing, inFile->get_Path().c_strA());
}

bool CallDiagnose(const OC_Connectable_Imp& inPart, uint32_t inMethod,
                  const smart_ptr<I_Location>& inLocation, uint16_t inLevel) {
  RemoteExchange exchange(inPart, inMethod);
  exchange.Request().PutI16(static_cast<int16_t>(inLevel));
  exchange.Request().PutBool(inLocation != nullptr);
  exchange.Send();
  exchange.Receive();
  ReleaseAllLevels released(exchange.Lock());
  exchange.Check();
  const bool result = exchange.Reply().mPacket.ReadBool();
  if (inLocation) ReadFileContents(&exchange.Reply().mPacket, inLocation);
  return result;
}

}  // namespace zel
