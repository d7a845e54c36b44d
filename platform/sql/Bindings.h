// The values bound to the parameters of an SQL text: one row of values, or several rows that
// travel together with one execution.
#pragma once

#include "platform/containers/ArrayOfSmartPtrs.h"
#include "platform/values/I_Value.h"

namespace zel::osql {

using BindingRow = ArrayOfSmartPtrs<I_Value>;
using BindingRows = ArrayOfSmartPtrs<BindingRow>;

}  // namespace zel::osql
