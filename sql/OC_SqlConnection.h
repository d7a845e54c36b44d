// osql::OC_SqlConnection: the proxy of the server's SQL connection object, to which the
// connection hands every osql::I_SqlConnection call, and its maker.
//
// The proxy's remote operations come with the SQL subsystem. Until then every slot raises
// zel::xFeatureError 0xA000 naming the operation, and the maker sends nothing.
#pragma once

#include "platform/connection/I_Connection.h"
#include "platform/core/RefCount.h"
#include "platform/core/SmartPtr.h"
#include "platform/sql/I_SqlConnection.h"

namespace zel::osql {

class OC_SqlConnection : public I_SqlConnection {
 public:
  static const INTERFACE_ITEM sInterfaces[];

  explicit OC_SqlConnection(smart_ptr<I_Connection> inConnection);
  ~OC_SqlConnection() override;

  smart_ptr<I_Cursor> SqlSelect(const String& inSql, uint16_t inLocation, uint16_t inKind,
                                uint16_t inOption, smart_ptr<BindingRow> inBindings) override;
  uint32_t SqlExecute(const String& inSql, smart_ptr<BindingRow> inBindings) override;
  smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLocation, uint16_t inKind,
                                  uint16_t inOption, smart_ptr<BindingRow> inBindings) override;
  smart_ptr<QueryResult> SqlQuery(const String& inSql, uint16_t inLeading, uint16_t inLocation,
                                  uint16_t inKind, uint16_t inOption,
                                  smart_ptr<BindingRow> inBindings) override;
  void put_Object(smart_ptr<I_SqlDatabase> inDatabase) override;
  smart_ptr<I_SqlDatabase> get_Object() override;
  const String& get_String10() override;
  int16_t get_Short11() override;
  const String& get_String12(uint16_t inIndex) override;
  uint32_t get_Long13(uint32_t inValue) override;
  uint32_t get_Long14(uint32_t inValue) override;

  I_Connection* get_Connection() const noexcept { return mConnection; }

  ZEL_COUNTED_OBJECT(OC_SqlConnection)

 private:
  // Not counted: the connection owns this proxy, so a counted reference back would keep both
  // alive for ever once the application let go of the connection.
  I_Connection* mConnection;
};

// A new proxy over the connection (the reference passed in is released), with the one reference
// that the caller owns. Registered with the connection when the library loads.
I_SqlConnection* MakeSqlConnectionProxy(smart_ptr<I_Connection> inConnection);

}  // namespace zel::osql
