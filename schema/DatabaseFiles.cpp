// The database's hand-written file operations.
#include "schema/DatabaseFiles.h"

#include "schema/FileCalls.h"

namespace zel::database_files {

namespace {

using D = OC_Gen_Database;

constexpr auto kDiagnoseToStream = Overload<smart_ptr<I_OStream>, uint16_t>(&I_Database::Diagnose);
constexpr auto kLoadDumpWithResult =
    Overload<uint16_t, smart_ptr<I_Location>, smart_ptr<I_Location>, int8_t, const char*>(
        &I_Database::LoadDump);
constexpr auto kLoadDump =
    Overload<smart_ptr<I_Location>, smart_ptr<I_Location>, uint8_t, const char*>(
        &I_Database::LoadDump);

}  // namespace

bool Diagnose(const OC_Gen_Database& inDatabase, smart_ptr<I_Location> inLocation,
              uint16_t inLevel) {
  return CallDiagnose(inDatabase, D::kDiagnose, inLocation, inLevel);
}

bool Diagnose(const OC_Gen_Database& inDatabase, smart_ptr<I_OStream> /*inStream*/,
              uint16_t inLevel) {
  return Call<kDiagnoseToStream, bool, LevelsReleased>(
      &inDatabase, D::kDiagnoseToStream, arg::Unsent<smart_ptr<I_OStream>>(),
      arg::SentAs<int16_t>(inLevel));
}

void Dump(const OC_Gen_Database& inDatabase, smart_ptr<I_Location> inLocation, int8_t inKind,
          uint16_t inFirst, bool inFlag, uint16_t inSecond, const char* inText) {
  CallReceivingFile<&I_Database::Dump>(&inDatabase, D::kDump, inLocation, inKind,
                                       arg::SentAs<int16_t>(inFirst), inFlag,
                                       arg::SentAs<int16_t>(inSecond), arg::TextA(inText));
}

smart_ptr<DumpResult> LoadDump(const OC_Gen_Database& inDatabase, uint16_t inValue,
                               smart_ptr<I_Location> inDumpFile, smart_ptr<I_Location> inSecond,
                               int8_t inKind, const char* inText) {
  return CallSendingFile<kLoadDumpWithResult, Compound<ReadDumpResult>, LevelsReleased>(
      &inDatabase, D::kLoadDumpWithResult, inDumpFile, UploadFrom{inDumpFile},
      arg::SentAs<uint32_t>(inValue), arg::ContentsBelow850(inDumpFile), arg::LocationPath(inSecond),
      inKind, arg::TextA(inText), arg::PathFrom872(inDumpFile));
}

void LoadDump(const OC_Gen_Database& inDatabase, smart_ptr<I_Location> inDumpFile,
              smart_ptr<I_Location> inSecond, uint8_t inKind, const char* inText) {
  CallSendingFile<kLoadDump>(&inDatabase, D::kLoadDump, inDumpFile, UploadFrom{inDumpFile},
                             arg::ContentsBelow850(inDumpFile), arg::LocationPath(inSecond),
                             arg::SentAs<int8_t>(inKind), arg::TextA(inText),
                             arg::PathFrom872(inDumpFile));
}

}  // namespace zel::database_files
