// Loading a BLOB, text or picture field's data from a file on the client's disk and saving it
// to one, through the field's BLOB part (its WriteData and ReadData).
#pragma once

#include <cstdint>
#include <vector>

#include "fields/TextPolicies.h"
#include "platform/files/I_File.h"
#include "platform/files/I_Location.h"

namespace zel {

// The whole of an open file, read before anything is stored. A file of 4 GiB or more (more
// than a field's 32-bit length holds) raises xOSFileError kFileError naming inPath before
// anything is allocated, and so does one that ends before its length.
std::vector<char> ReadFieldFile(I_File& inFile, const String& inPath);

// Opens the file at the location, reads it whole and stores it with the part's WriteData.
// A failure closes the file and leaves the field's data as they were.
void LoadFieldFile(OC_Blob_imp_For_BufferedPolicy& ioBlob, smart_ptr<I_Location> inLocation);

// Creates (or empties) the file at the location and writes the data the field holds on the
// client, exactly LocalDataLength bytes (a text's without its terminator).
void SaveFieldFile(OC_Blob_imp_For_BufferedPolicy& ioBlob, smart_ptr<I_Location> inLocation);

}  // namespace zel
