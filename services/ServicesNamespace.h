#pragma once
// The services library keeps its types in namespace services; the libraries below it are seen from there.
namespace core {}
namespace archives {}
namespace services {
using namespace ::core;
using namespace ::archives;
} // namespace services
