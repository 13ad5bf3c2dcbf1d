#pragma once
// The system library (the program's own windows) keeps its types in namespace sys; core is seen from there.
namespace core {}
namespace sys {
using namespace ::core;
} // namespace sys
