// The factories of the shared runtime's objects that an application makes itself: values of
// each kind, properties and property containers, and the sets of record numbers.
#pragma once

#include "platform/records/Property.h"
#include "platform/records/PropertyContainer.h"
#include "platform/sets/ArraySet.h"
#include "platform/sets/BitSet.h"
#include "platform/sets/RowSet.h"
#include "platform/values/ValueFactory.h"
