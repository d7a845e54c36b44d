// The proxy tests' fixture.
#include "tests/runtime/remote/proxy_fixture.h"

namespace zel::test {

void ProxyTest::Answer(uint32_t inMethod, const peer::ParamWriter& inParams, uint64_t inTarget) {
  // The lambda copies inParams, so a temporary writer may die before the first request is
  // answered.
  mTable.On(inTarget, inMethod, [inParams](peer::ParamReader&, peer::ParamWriter& outReply) {
    outReply = inParams;
  });
}

}  // namespace zel::test
