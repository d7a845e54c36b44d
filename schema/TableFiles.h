// The table's hand-written file operations (I_Table slots 64, 65 and 70 to 74), for the table
// proxy to answer those slots with; the generated stub answers them with its local defaults.
// Each takes the table's stub part and the slot's arguments, and moves its file as the server's
// level asks (FileCalls.h):
//
//   slot  operation            file                                   lock from the final reply
//   64    Diagnose (location)  inside the reply, at every level       every level released
//   65    Diagnose (object)    none: answers false, takes no lock     -
//   70    Dump                 down: chunks from 850, else the reply  every level released
//   71    LoadDump             up: chunks from 850, else the request; held
//                              its path from 872
//   72    Export               down, as Dump; the u32 after it        every level released
//   73    Import with result   up: chunks at every level (the second  every level released
//                              protocol from 871); its path from 872
//   74    Import               up, as LoadDump; the u32 after it      held
//
// The Imports give the count the server answers to the table's record buffer, when there is
// one (inRecords may be null); an Import with result that brings no result leaves the record
// count as it was. Import (slot 74) gives it before the lock is let go.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/records/OperationResults.h"
#include "platform/records/PropertyContainer.h"
#include "platform/streams/Stream.h"
#include "runtime/rows/RecordBuffer.h"
#include "schema/OC_Gen_Table.h"

namespace zel::table_files {

bool Diagnose(const OC_Gen_Table& inTable, smart_ptr<I_Location> inLocation, uint16_t inLevel);
inline bool Diagnose(smart_ptr<I_OStream> /*inStream*/, uint16_t /*inLevel*/) { return false; }
void Dump(const OC_Gen_Table& inTable, smart_ptr<I_Location> inLocation, int8_t inKind,
          uint16_t inFirst, bool inFlag, uint16_t inSecond, const char* inText);
void LoadDump(const OC_Gen_Table& inTable, smart_ptr<I_Location> inLocation, int8_t inKind,
              const char* inText);
uint32_t Export(const OC_Gen_Table& inTable, uint32_t inKind, smart_ptr<I_Location> inLocation,
                smart_ptr<I_PropertyContainer> inProperties);
smart_ptr<ImportResult> Import(const OC_Gen_Table& inTable, I_RecordBuffer* inRecords,
                               uint16_t inFirst, uint32_t inKind, smart_ptr<I_Location> inLocation,
                               smart_ptr<I_PropertyContainer> inProperties, uint32_t inLast);
uint32_t Import(const OC_Gen_Table& inTable, I_RecordBuffer* inRecords, uint32_t inKind,
                smart_ptr<I_Location> inLocation, smart_ptr<I_PropertyContainer> inProperties,
                uint32_t inLast);

}  // namespace zel::table_files
