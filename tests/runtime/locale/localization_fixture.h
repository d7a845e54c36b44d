// The localizable part as a table or a database carries it, on a connection open to the
// session peer, whose method table plays the localization settings of two server objects.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ostrana/Client.h"
#include "platform/records/ForeignPlugin.h"
#include "runtime/errors/Errors.h"
#include "runtime/locale/Localizable.h"
#include "runtime/remote/ProxyIdentity.h"
#include "tests/peer/localizable_methods.h"
#include "tests/peer/method_table.h"
#include "tests/peer/session_peer.h"
#include "tests/support/error_code.h"
#include "tests/support/peer_session.h"

namespace zel::test {

// A proxy whose only stub is the localizable part, as the owners of one hold it.
class LocalizableOwner final : public OC_Localizable_Imp, public ForeignPlugin_imp {
 public:
  static const INTERFACE_ITEM sInterfaces[];
  ZEL_PROXY_IDENTITY(LocalizableOwner)

 private:
  ~LocalizableOwner() override = default;
};

smart_ptr<I_Localizable> MakeLocalizableOwnerProxy(uint64_t inHandle,
                                                  smart_ptr<I_Connection> inConnection);

class LocalizationTest : public PeerSessionTest {
 protected:
  static constexpr uint64_t kTable = 0x51;
  static constexpr uint64_t kDatabase = 0x61;

  void SetUp() override;

  smart_ptr<I_Localizable> Owner(uint64_t inHandle) {
    return MakeLocalizableOwnerProxy(inHandle, mConnection);
  }

  std::shared_ptr<peer::LocalizableSettings> mTableSettings;
  std::shared_ptr<peer::LocalizableSettings> mDatabaseSettings;
};

}  // namespace zel::test
