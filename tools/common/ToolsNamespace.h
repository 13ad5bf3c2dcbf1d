#pragma once
// The tools library keeps its types in namespace tools; the libraries below it are seen from there.
namespace core {}
namespace tools {
using namespace ::core;
} // namespace tools
