#pragma once
// The trade library keeps its types in namespace trade; the libraries below it are seen from there.
namespace core {}
namespace trade {
using namespace ::core;
} // namespace trade
