// The database's hand-written file operations (I_Database slots 93, 94 and 98 to 100), for the
// database proxy to answer those slots with; the generated stub answers them with its local
// defaults. Each takes the database's stub part and the slot's arguments, and moves its file as
// the server's level asks (FileCalls.h):
//
//   slot  operation                file                                 lock from the reply
//   93    Diagnose (location)      inside the reply, at every level     every level released
//   94    Diagnose (stream)        none; the stream is only let go of   every level released
//   98    Dump                     down: chunks from 850, else the      every level released
//                                  reply
//   99    LoadDump with result     up: chunks from 850, else the        every level released
//                                  request; its path from 872
//   100   LoadDump                 up, as slot 99                       held
//
// In both loads the first location is the dump file that goes up; the second travels as its
// path only.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/files/I_Location.h"
#include "platform/records/OperationResults.h"
#include "platform/streams/Stream.h"
#include "schema/OC_Gen_Database.h"

namespace zel::database_files {

bool Diagnose(const OC_Gen_Database& inDatabase, smart_ptr<I_Location> inLocation,
              uint16_t inLevel);
bool Diagnose(const OC_Gen_Database& inDatabase, smart_ptr<I_OStream> inStream,
              uint16_t inLevel);
void Dump(const OC_Gen_Database& inDatabase, smart_ptr<I_Location> inLocation, int8_t inKind,
          uint16_t inFirst, bool inFlag, uint16_t inSecond, const char* inText);
smart_ptr<DumpResult> LoadDump(const OC_Gen_Database& inDatabase, uint16_t inValue,
                               smart_ptr<I_Location> inDumpFile, smart_ptr<I_Location> inSecond,
                               int8_t inKind, const char* inText);
void LoadDump(const OC_Gen_Database& inDatabase, smart_ptr<I_Location> inDumpFile,
              smart_ptr<I_Location> inSecond, uint8_t inKind, const char* inText);

}  // namespace zel::database_files
