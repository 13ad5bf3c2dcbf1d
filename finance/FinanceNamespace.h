#pragma once
// The finance library keeps its types in namespace finance; the libraries below it are seen from there.
namespace core {}
namespace trade {}
namespace finance {
using namespace ::core;
using namespace ::trade;
} // namespace finance
