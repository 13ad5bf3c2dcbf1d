#pragma once
// The archives library keeps its types in namespace archives; the libraries below it are seen from there.
namespace core {}
namespace archives {
using namespace ::core;
} // namespace archives
