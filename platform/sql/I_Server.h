// osql::I_Server (1905, the number the SQL database answers too): the server itself, for an
// administrator: its version, users and passwords, connected clients, served databases, file
// downloads, and two requests after which the client closes its connection.
//
// Where a slot comes in two forms, the second takes NUL-terminated UTF-16 texts in place of
// Strings; both travel alike.
#pragma once

#include <cstdint>

#include "platform/core/SmartPtr.h"
#include "platform/core/Unknown.h"
#include "platform/files/I_Location.h"
#include "platform/sql/I_ClientInfo.h"
#include "platform/sql/I_DatabaseInfo.h"
#include "platform/strings/String.h"

namespace zel::osql {

// What Method31 fills in when the server answers true.
struct ServerRecord31 {
  String mString;
  bool mBool = false;
};

class I_Server : public I_Unknown {
 public:
  static constexpr uint32_t kInterfaceId = 1905;

  virtual const String& get_VersionString() = 0;                                          // 4
  virtual const String& get_String5(const String& inText) = 0;                            // 5
  virtual const String& get_String5(const char16_t* inText) = 0;                          // 6
  virtual int32_t Method7(const String& inFirst, const String& inSecond) = 0;             // 7
  virtual int32_t Method7(const char16_t* inFirst, const char16_t* inSecond) = 0;         // 8
  virtual int32_t get_Long9() = 0;                                                        // 9
  virtual void Method10(const String& inFirst, const String& inSecond) = 0;               // 10
  virtual void Method10(const char16_t* inFirst, const char16_t* inSecond) = 0;           // 11
  virtual bool Method12(const String& inText) = 0;                                        // 12
  virtual bool Method12(const char16_t* inText) = 0;                                      // 13
  virtual void Method14(const String& inText) = 0;                                        // 14
  virtual void Method15(const String& inFirst, const String& inSecond) = 0;               // 15
  virtual void Method15(const char16_t* inFirst, const char16_t* inSecond) = 0;           // 16
  virtual bool Method17(const String& inText) = 0;                                        // 17
  virtual bool Method17(const char16_t* inText) = 0;                                      // 18
  virtual uint16_t get_Short19() = 0;                                                     // 19
  virtual uint16_t get_Short20() = 0;                                                     // 20
  // A served database by name or by number; null when the server has none.
  virtual smart_ptr<I_DatabaseInfo> GetDatabaseInfo(const String& inName) = 0;            // 21
  virtual smart_ptr<I_DatabaseInfo> GetDatabaseInfo(uint16_t inNumber) = 0;               // 22
  // A connected client by number; null when the server names none.
  virtual smart_ptr<I_ClientInfo> GetClientInfo(uint16_t inNumber) = 0;                   // 23
  // A user name with its password (which travels as the login's digest, or as text to a
  // server of version 3.0), and a flag.
  virtual void Method24(const String& inUser, const String& inPassword, bool inFlag) = 0;  // 24
  virtual void Method24(const char16_t* inUser, const char16_t* inPassword,
                        bool inFlag) = 0;                                                 // 25
  virtual void Method26(const String& inText) = 0;                                        // 26
  virtual void Method26(const char16_t* inText) = 0;                                      // 27
  // A user name with its password, as Method24 sends them.
  virtual void Method28(const String& inUser, const String& inPassword) = 0;              // 28
  virtual void Method28(const char16_t* inUser, const char16_t* inPassword) = 0;          // 29
  virtual uint32_t get_Long30() = 0;                                                      // 30
  // True with the record filled in, or false with the record untouched.
  virtual bool Method31(uint32_t inNumber, ServerRecord31& outRecord) = 0;                // 31
  virtual void Method32(uint32_t inNumber) = 0;                                           // 32
  // Each sends its request and closes the connection at once, without awaiting a reply.
  virtual void Method33(uint16_t inFirst, uint32_t inSecond) = 0;                         // 33
  virtual bool Method34(uint16_t inFirst, uint32_t inSecond) = 0;                         // 34
  virtual void Method35(const String& inText) = 0;                                        // 35
  // The files the server lists for the source, each downloaded into the folder under the
  // name the server gave it.
  virtual void DownloadFiles(const String& inSource, uint32_t inNumber, const String& inText,
                             smart_ptr<I_Location> inFolder) = 0;                         // 36
  virtual void Method37() = 0;                                                            // 37
};

}  // namespace zel::osql
