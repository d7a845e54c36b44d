// The table's hand-written file operations.
#include "schema/TableFiles.h"

#include "schema/FileCalls.h"

namespace zel::table_files {

namespace {

using T = OC_Gen_Table;

// The Imports' overloads.
constexpr auto kImportWithResult =
    Overload<uint16_t, uint32_t, smart_ptr<I_Location>, smart_ptr<I_PropertyContainer>, uint32_t>(
        &I_Table::Import);
// The list holds the parameter types only, not the return type. The leading u16 of the other
// overload is what tells the two apart, as the bare name Import would be ambiguous here.
constexpr auto kImport =
    Overload<uint32_t, smart_ptr<I_Location>, smart_ptr<I_PropertyContainer>, uint32_t>(
        &I_Table::Import);

}  // namespace

bool Diagnose(const OC_Gen_Table& inTable, smart_ptr<I_Location> inLocation, uint16_t inLevel) {
  return CallDiagnose(inTable, T::kDiagnose, inLocation, inLevel);
}

void Dump(const OC_Gen_Table& inTable, smart_ptr<I_Location> inLocation, int8_t inKind,
          uint16_t inFirst, bool inFlag, uint16_t inSecond, const char* inText) {
  // Both u16 arguments go out as i16 with the same 16 bits, so 40000 travels as -25536.
  CallReceivingFile<&I_Table::Dump>(&inTable, T::kDump, inLocation, inKind,
                                    arg::SentAs<int16_t>(inFirst), inFlag, arg::SentAs<int16_t>(inSecond),
                                    arg::TextA(inText));
}

void LoadDump(const OC_Gen_Table& inTable, smart_ptr<I_Location> inLocation, int8_t inKind,
              const char* inText) {
  // The location serves three purposes, chosen by the server's level. At 849 the contents go
  // inside the request; at 860 the file goes up in chunks and neither contents nor path is
  // written; at 872 the chunks are joined by the path. The contents come before the kind here but
  // after it in Import, so the two argument lists must not be aligned.
  CallSendingFile<&I_Table::LoadDump>(&inTable, T::kLoadDump, inLocation, UploadFrom{inLocation},
                                      arg::ContentsBelow850(inLocation), inKind,
                                      arg::TextA(inText), arg::PathFrom872(inLocation));
}

uint32_t Export(const OC_Gen_Table& inTable, uint32_t inKind, smart_ptr<I_Location> inLocation,
                smart_ptr<I_PropertyContainer> inProperties) {
  // The value returned is the u32 that follows the file, so it is known only once the whole file
  // has been received.
  return CallReceivingFile<&I_Table::Export>(&inTable, T::kExport, inLocation, inKind,
                                             arg::Write<WritePropertyContainer>(inProperties));
}

smart_ptr<ImportResult> Import(const OC_Gen_Table& inTable, I_RecordBuffer* inRecords,
                               uint16_t inFirst, uint32_t inKind, smart_ptr<I_Location> inLocation,
                               smart_ptr<I_PropertyContainer> inProperties, uint32_t inLast) {
  // No contents argument is needed, since this upload goes in chunks at every level. The count is
  // set after the call without a lock taken here, unlike in the other Import.
  smart_ptr<ImportResult> result =
      CallSendingFile<kImportWithResult, Compound<ReadImportResult>, LevelsReleased>(
          &inTable, T::kImportWithResult, inLocation, UploadInChunksFrom{inLocation}, inFirst,
          inKind, arg::Write<WritePropertyContainer>(inProperties), inLast,
          arg::PathFrom872(inLocation));
  // No result says nothing of the count: the buffer keeps the one it has.
  if (result && inRecords != nullptr) inRecords->put_RecordCount(result->get_AsULong());
  return result;
}

uint32_t Import(const OC_Gen_Table& inTable, I_RecordBuffer* inRecords, uint32_t inKind,
                smart_ptr<I_Location> inLocation, smart_ptr<I_PropertyContainer> inProperties,
                uint32_t inLast) {
  // The count reaches the buffer before the lock is let go, as the reply's other readers do.
  HoldConnectionLock hold(inTable.Connection().get());
  const uint32_t count = CallSendingFile<kImport>(
      &inTable, T::kImport, inLocation, UploadFrom{inLocation}, inKind,
      arg::ContentsBelow850(inLocation), arg::Write<WritePropertyContainer>(inProperties), inLast,
      arg::PathFrom872(inLocation));
  // The hold lasts to the end of the function, so this runs under the lock. A count of 0 is stored
  // like any other, and if the call throws, the buffer is left untouched.
  if (inRecords != nullptr) inRecords->put_RecordCount(count);
  return count;
}

}  // namespace zel::table_files
