#pragma once
// Bytes the game holds through C++ allocations right now, as morwick-drive's own operator new counts them.
#include <cstdint>

namespace Morwick::Drive {
int64_t OwnHeapBytes();
}
