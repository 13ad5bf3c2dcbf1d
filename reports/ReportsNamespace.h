#pragma once
// The reports library keeps its types in namespace reports; the libraries below it are seen from there.
namespace core {}
namespace reports {
using namespace ::core;
} // namespace reports
