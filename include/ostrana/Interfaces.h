// The interfaces an application holds the library's objects by: the connection and its
// notification center, SQL connections, databases and cursors, fields and types, values,
// sets, strings and converters, files and locations, compressors and streams. Each is
// reference counted: hold it in a smart_ptr.
#pragma once

#include "platform/compress/I_Compressor.h"
#include "platform/connection/I_Connectable.h"
#include "platform/connection/I_Connection.h"
#include "platform/connection/I_NotificationCenter.h"
#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/fields/I_Buffered_Field.h"
#include "platform/fields/I_Field.h"
#include "platform/fields/I_Type.h"
#include "platform/files/I_File.h"
#include "platform/files/I_Location.h"
#include "platform/sets/I_Set.h"
#include "platform/sql/I_Cursor.h"
#include "platform/sql/I_SqlConnection.h"
#include "platform/sql/I_SqlDatabase.h"
#include "platform/streams/Stream.h"
#include "platform/strings/I_Converter.h"
#include "platform/strings/I_Localizable.h"
#include "platform/strings/I_String.h"
#include "platform/strings/String.h"
#include "platform/values/I_Serializable.h"
#include "platform/values/I_Value.h"
